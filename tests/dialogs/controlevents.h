// Acting on a dialog's controls as the user would. Under the test hook no
// click reaches a control, and setting a radio button, a check box or a
// list choice sends no event: these set the control and send its event.
#pragma once

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>

#include <string>
#include <vector>

inline void SendCommand(wxWindow *control, wxEventType type, int value) {
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(value);
    control->GetEventHandler()->ProcessEvent(event);
}

inline void Choose(wxRadioButton *button) {
    button->SetValue(true);
    SendCommand(button, wxEVT_RADIOBUTTON, 1);
}

inline void Tick(wxCheckBox *box, bool on) {
    box->SetValue(on);
    SendCommand(box, wxEVT_CHECKBOX, on ? 1 : 0);
}

inline void Pick(wxChoice *list, int pos) {
    list->SetSelection(pos);
    SendCommand(list, wxEVT_CHOICE, pos);
}

// The entries of a list, as the program's bytes.
inline std::vector<std::string> EntriesOf(const wxChoice *list) {
    std::vector<std::string> out;
    for (unsigned i = 0; i < list->GetCount(); ++i)
        out.push_back(std::string(list->GetString(i).mb_str(wxConvISO8859_1)));
    return out;
}

inline std::string ChosenText(const wxChoice *list) {
    const int sel = list->GetSelection();
    return sel == wxNOT_FOUND ? std::string() : std::string(list->GetString(sel).mb_str(wxConvISO8859_1));
}
