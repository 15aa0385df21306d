// What the scenario file commands share with their tests.
#pragma once

class wxString;

// The file selectors: title, default file name and filter.
struct FileSelector {
    const char *title;
    const char *defaultFile;
    const char *filter;
};
extern const FileSelector OpenSelector, SaveAsSelector, CRTSelector, TECSelector;

// Puts the path at the top of the recent files; the entries above its old
// place move down by one, and when it was not listed the fifth falls out.
void PushRecentFile(const wxString &path);
