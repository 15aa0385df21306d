// Opening a file or a web address with the desktop's own program for it,
// as a user would by double-clicking it.
#pragma once

#include <wx/string.h>

// Each returns 0 when the opener was started, else a system error code
// (errno) saying why not. A missing file is ENOENT.
int ShellOpenFile(const wxString &path);
int ShellOpenAddress(const wxString &address);

// The system's text for an error code, at most 200 characters.
wxString ShellErrorText(int code);
