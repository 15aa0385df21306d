/*
 * Adds a hidden radio button that stands for no choice. It also turns on either the chosen button
 * of a group or that hidden one.
 */
#include "dialogs/radiogroup.h"

#include <wx/radiobut.h>

wxRadioButton *AddNoChoiceButton(wxWindow *parent) {
    auto *none = new wxRadioButton(parent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0,
                                   wxDefaultValidator, "none");
    // Hidden, it still belongs to the group, so turning it on turns the visible buttons off.
    none->Hide();
    return none;
}

void ShowRadioChoice(wxRadioButton *const *buttons, int count, int chosen, wxRadioButton *none) {
    if (chosen >= 0 && chosen < count)
        buttons[chosen]->SetValue(true);
    else
        none->SetValue(true);
}
