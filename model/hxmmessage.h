// Message boxes of the data-file readers. Their texts carry file names and
// file contents, which are bytes (Latin-1); the caption is the program's.
#pragma once

#include <string>

// printf into a string of any length; numbers in the C locale.
std::string StrPrintf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

// A message box captioned "HXM" with an OK button and the given icon style
// (wxICON_ERROR, wxICON_INFORMATION; none by default).
void ShowHxmMessage(const std::string &text, long icon = 0);
// The same with the error icon.
void ShowHxmError(const std::string &text);
// A message box of byte text with its caption and style (buttons and
// icon); the answer (wxOK, wxYES, wxNO ...).
int ShowMessageBox(const std::string &text, const char *caption, long style);
