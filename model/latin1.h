// Text the program holds as bytes (Latin-1: names, file contents) turned
// into the toolkit's strings.
#pragma once

#include <wx/string.h>

#include <string>

inline wxString Latin1(const char *bytes) { return wxString(bytes ? bytes : "", wxConvISO8859_1); }
inline wxString Latin1(const std::string &bytes) { return wxString(bytes.c_str(), wxConvISO8859_1); }
