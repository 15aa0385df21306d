/*
 * Edits a note's caption and its text of several lines through the shared NoteDlgData record. The
 * caller fills the record after constructing the dialog. OnInitDialog copies the record into the
 * fields, and StoreValues copies the fields back after OK. DialogActive is set while the dialog is
 * up and cleared by the destructor.
 */
#include "dialogs/notedlg.h"

#include "dialogs/dlgfields.h"
#include "dialogs/dlgprotocol.h"
#include "mapview/appstate.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

NoteDlgRecord NoteDlgData;

wxBEGIN_EVENT_TABLE(NoteDlg, wxDialog)
    EVT_INIT_DIALOG(NoteDlg::OnInitDialog)
wxEND_EVENT_TABLE()

NoteDlg::NoteDlg(wxWindow *parent) : wxDialog(parent, wxID_ANY, "Note") {
    auto *top = new wxBoxSizer(wxVERTICAL);

    auto *captionRow = new wxBoxSizer(wxHORIZONTAL);
    captionRow->Add(new wxStaticText(this, wxID_ANY, "Caption"), 0, wxALL | wxALIGN_CENTRE_VERTICAL, 5);
    captionField = new wxTextCtrl(this, ID_NOTE_CAPTION);
    // A caption keeps 49 characters.
    FitFieldTo(captionField, "Reinforcements arrive at Tessik on turn 12 (Axis)");
    captionRow->Add(captionField, 0, wxALL, 5);
    top->Add(captionRow, 0, wxALL, 5);

    // The 220 x 140 size sets the text box's starting height. Its width follows the caption row.
    textField = new wxTextCtrl(this, ID_NOTE_TEXT, "", wxDefaultPosition, wxSize(220, 140), wxTE_MULTILINE);
    // As wide as the caption's row.
    top->Add(textField, 0, wxALL | wxEXPAND, 5);

    AddButtonRow(this, top);
    FinishDialogLayout(this, top);
}

NoteDlg::~NoteDlg() { DialogActive = 0; }

void NoteDlg::OnInitDialog(wxInitDialogEvent &) {
    // The fields are filled here rather than in the constructor, so a record filled after
    // construction still shows.
    captionField->SetValue(RecordText(NoteDlgData.caption));
    textField->SetValue(RecordText(NoteDlgData.text));
    DialogActive = 1;
}

void NoteDlg::StoreValues() {
    // Only the field contents go to the record, and the note itself is changed by the caller.
    StoreRecordText(NoteDlgData.caption, captionField->GetValue());
    StoreRecordText(NoteDlgData.text, textField->GetValue());
}
