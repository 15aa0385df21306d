#include "app/shell.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <cerrno>
#include <cstring>

namespace {

bool LaunchDesktopBrowser(const wxString &address) { return wxLaunchDefaultBrowser(address); }

BrowserLauncher browserLauncher = LaunchDesktopBrowser;

// The launchers only say whether they failed. When the system left no
// reason, the browser itself was not found.
int LaunchFailure() {
    int code = errno;
    return code != 0 ? code : ENOENT;
}

int LaunchBrowser(const wxString &address) {
    wxLogNull quiet;
    errno = 0;
    return browserLauncher(address) ? 0 : LaunchFailure();
}

}  // namespace

BrowserLauncher SetBrowserLauncher(BrowserLauncher launcher) {
    BrowserLauncher old = browserLauncher;
    browserLauncher = launcher ? launcher : LaunchDesktopBrowser;
    return old;
}

int ShellOpenPage(const wxString &path) {
    // The browser runs detached and would only complain in a window of its
    // own, so a missing page is caught here.
    if (!wxFileExists(path))
        return ENOENT;
    wxFileName page(path);
    page.MakeAbsolute();
    return LaunchBrowser(wxFileName::FileNameToURL(page));
}

int ShellOpenAddress(const wxString &address) { return LaunchBrowser(address); }

wxString ShellErrorText(int code) {
    return wxString(strerror(code)).Left(200);
}
