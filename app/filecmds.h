// What the scenario file commands share with their tests.
#pragma once

#include <string>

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

// What a new game starts from: the map, chart and table files, the date and
// the side that plays first.
struct NewGameChoice {
    std::string mapFile = "kald.map";
    std::string crtFile = "qv.crt";
    std::string tecFile = "qv.tec";
    int year = 41, month = 5, turn = 2;
    int player = 0;
};
