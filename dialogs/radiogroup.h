// Radio groups that can show no choice. On GTK a group always has one
// button on, and turning a button off does nothing; so such a group gets one
// more button, never shown, that is on while none of the others is.
#pragma once

class wxRadioButton;
class wxWindow;

// The hidden "none" button of the group whose buttons were created last
// under this parent. Create it right after them, before any other radio
// button of the parent.
wxRadioButton *AddNoChoiceButton(wxWindow *parent);

// Turns on the button at `chosen` among the group's `count` buttons, or the
// group's "none" button when `chosen` is outside them.
void ShowRadioChoice(wxRadioButton *const *buttons, int count, int chosen, wxRadioButton *none);
