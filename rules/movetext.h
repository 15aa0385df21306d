// The texts and questions the moves and the movement commands share.
#pragma once

#include <string>

class Counter;

// The counter's long text as the moves name it (detail 0).
std::string MoveLongText(Counter *cnt);
// The toolkit's default caption of a message box.
const char *const DEFAULT_CAPTION = "Message";

// A yes/no box; true only for yes.
bool AskYesNo(const std::string &question, const char *caption = "HXM");
// The box with the toolkit's default caption and an OK button.
void ShowDefaultCaption(const std::string &text);
// A counter with construction orders asks to cancel them; false after a
// No, with the orders kept. A yes clears them at once.
bool CancelConstruction(Counter *cnt);
