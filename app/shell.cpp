#include "app/shell.h"

#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <cerrno>
#include <cstring>

namespace {

// The launchers only say whether they failed. When the system left no
// reason, the opener itself was not found.
int LaunchFailure() {
    int code = errno;
    return code != 0 ? code : ENOENT;
}

}  // namespace

int ShellOpenFile(const wxString &path) {
    // The desktop opener runs detached and would only complain in a window
    // of its own, so a missing file is caught here.
    if (!wxFileExists(path) && !wxDirExists(path))
        return ENOENT;
    wxLogNull quiet;
    errno = 0;
    return wxLaunchDefaultApplication(path) ? 0 : LaunchFailure();
}

int ShellOpenAddress(const wxString &address) {
    wxLogNull quiet;
    errno = 0;
    return wxLaunchDefaultBrowser(address) ? 0 : LaunchFailure();
}

wxString ShellErrorText(int code) {
    return wxString(strerror(code)).Left(200);
}
