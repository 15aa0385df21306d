// Opening a page or a web address with the desktop's web browser, as a user
// would by clicking a link.
#pragma once

#include <wx/string.h>

// Each returns 0 when the browser was started, else a system error code
// (errno) saying why not. A missing page is ENOENT.
// A local page (path relative to the working folder, or absolute) goes to
// the browser as a file address, so a folder name with spaces or other
// special characters arrives whole.
int ShellOpenPage(const wxString &path);
int ShellOpenAddress(const wxString &address);

// The system's text for an error code, at most 200 characters.
wxString ShellErrorText(int code);

// What hands an address to the browser and says whether it started. Tests
// put in their own to see what would be opened without starting anything;
// it returns the one it replaces.
using BrowserLauncher = bool (*)(const wxString &address);
BrowserLauncher SetBrowserLauncher(BrowserLauncher launcher);
