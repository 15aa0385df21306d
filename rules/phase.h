// Helpers of the phase work that the map commands share.
#pragma once

#include <string>

// A message box with the toolkit's default caption "Message" and an OK
// button; the text is bytes.
void ShowPlainMessage(const std::string &text);
