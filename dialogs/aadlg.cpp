/*
 * Builds the Fire AA dialog and moves its values to and from the global AADlgData record. The
 * opener fills the record; ShowModal runs OnInitDialog, which copies the record into the controls
 * and restores the last die-roll choice from AAManualDieRoll. After OK the opener calls
 * StoreValues to copy the fields back. The radio buttons keep the die fields enabled only for a
 * manual roll, and DialogActive is 1 from initialisation until the dialog is destroyed.
 */
#include "dialogs/aadlg.h"

#include "dialogs/dlgprotocol.h"
#include "dialogs/dlgfields.h"
#include "mapview/appstate.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

AADlgDataRecord AADlgData;
// Starts at 0, so the first Fire AA dialog of a run selects the computer roll.
int AAManualDieRoll = 0;

wxBEGIN_EVENT_TABLE(AADlg, wxDialog)
    EVT_INIT_DIALOG(AADlg::OnInitDialog)
    EVT_RADIOBUTTON(ID_AA_COMPUTER, AADlg::OnComputerDieRoll)
    EVT_RADIOBUTTON(ID_AA_MANUAL, AADlg::OnManualDieRoll)
wxEND_EVENT_TABLE()

namespace {

const int LABEL_GAP = 25;
// The description's frame is at least this wide.
const int AA_DESCRIPTION_WIDTH = 380;

// A number field as wide as the widest number it takes.
wxTextCtrl *SmallField(wxWindow *parent, int id, const char *widest) {
    // FitFieldTo sizes the field from the sample text: "255" for strength, "-10" for the modifier,
    // "6" for each die.
    auto *field = new wxTextCtrl(parent, id, "");
    FitFieldTo(field, widest);
    return field;
}

}  // namespace

AADlg::AADlg(wxWindow *parent) : wxDialog(parent, wxID_ANY, "Fire AA") {
    auto *top = new wxBoxSizer(wxVERTICAL);
    auto *frame = new wxStaticBoxSizer(wxVERTICAL, this, "");
    // Controls are made children of the frame's static box so they are drawn inside it.
    wxWindow *in = frame->GetStaticBox();

    auto *descriptionFrame = new wxStaticBoxSizer(wxVERTICAL, in, "");
    description = new wxStaticText(descriptionFrame->GetStaticBox(), ID_AA_DESCRIPTION, "");
    description->SetMinSize(wxSize(AA_DESCRIPTION_WIDTH, -1));
    descriptionFrame->Add(description, 0, wxALL, BORDER);
    frame->Add(descriptionFrame, 0, wxALL, BORDER);

    auto *strengthRow = new wxBoxSizer(wxHORIZONTAL);
    strengthField = SmallField(in, ID_AA_STRENGTH, "255");
    modifierField = SmallField(in, ID_AA_DIE_MODIFIER, "-10");
    strengthRow->Add(new wxStaticText(in, wxID_ANY, " "), 0, wxALL, BORDER);
    strengthRow->Add(new wxStaticText(in, wxID_ANY, "AA strength"), 0,
                     wxLEFT | wxALIGN_CENTRE_VERTICAL, LABEL_GAP);
    strengthRow->Add(strengthField, 0, wxALL, BORDER);
    strengthRow->Add(new wxStaticText(in, wxID_ANY, "Die modifier"), 0,
                     wxLEFT | wxALIGN_CENTRE_VERTICAL, LABEL_GAP);
    strengthRow->Add(modifierField, 0, wxALL, BORDER);
    frame->Add(strengthRow, 0, wxALL, BORDER);

    auto *diceRow = new wxBoxSizer(wxHORIZONTAL);
    diceRow->Add(new wxStaticText(in, wxID_ANY, " "), 0, wxALL, BORDER);
    auto *choice = new wxBoxSizer(wxVERTICAL);
    // wxRB_GROUP starts the group, so the manual button made next is exclusive with this one.
    computerButton =
        new wxRadioButton(in, ID_AA_COMPUTER, "Computer die roll", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    manualButton = new wxRadioButton(in, ID_AA_MANUAL, "Manual die roll");
    choice->Add(computerButton, 0, wxALL, BORDER);
    choice->Add(manualButton, 0, wxALL, BORDER);
    // Two columns: each row holds a die label and its field.
    auto *dice = new wxFlexGridSizer(2);
    firstLabel = new wxStaticText(in, ID_AA_FIRST_LABEL, "1st die roll");
    firstDieField = SmallField(in, ID_AA_FIRST_DIE, "6");
    secondLabel = new wxStaticText(in, ID_AA_SECOND_LABEL, "2nd die roll");
    secondDieField = SmallField(in, ID_AA_SECOND_DIE, "6");
    dice->Add(firstLabel, 0, wxALL | wxALIGN_CENTRE_VERTICAL, BORDER);
    dice->Add(firstDieField, 0, wxALL, BORDER);
    dice->Add(secondLabel, 0, wxALL | wxALIGN_CENTRE_VERTICAL, BORDER);
    dice->Add(secondDieField, 0, wxALL, BORDER);
    choice->Add(dice, 0, wxALL, BORDER);
    diceRow->Add(choice, 0, wxALL, BORDER);
    diceRow->Add(new wxStaticText(in, wxID_ANY,
                                  "NOTE: HXM doest NOT include AA strength\nof any naval units to precalculated "
                                  "strength.\nYou must add them manually (just edit the\n'AA strength' field)."),
                 0, wxALL, BORDER);
    frame->Add(diceRow, 0, wxALL, BORDER);

    top->Add(frame, 0, wxALL, BORDER);
    AddButtonRow(this, top);
    FinishDialogLayout(this, top);
}

// Keys typed into the fields are the fields': no main-window command.
AADlg::~AADlg() { DialogActive = 0; }

void AADlg::OnInitDialog(wxInitDialogEvent &) {
    strengthField->SetValue(RecordText(AADlgData.aaStrength));
    firstDieField->SetValue(RecordText(AADlgData.firstDie));
    secondDieField->SetValue(RecordText(AADlgData.secondDie));
    modifierField->SetValue(RecordText(AADlgData.dieModifier));
    description->SetLabelText(RecordText(AADlgData.targetDescription));
    // A plane's long description widens the dialog: it is shown whole, as
    // it was given.
    description->SetMinSize(wxSize(std::max(AA_DESCRIPTION_WIDTH, description->GetBestSize().x), -1));
    // Example: a best width of 520 makes the minimum 520, while a short description keeps 380; the
    // dialog is refitted after that change.
    RefitDialog(this);
    (AAManualDieRoll == 1 ? manualButton : computerButton)->SetValue(true);
    // Runs after the saved choice has been set on the radio buttons, so the die fields match it.
    UpdateDieFields();
    DialogActive = 1;
}

void AADlg::OnComputerDieRoll(wxCommandEvent &) {
    // The radio button has already changed when this runs, so UpdateDieFields reads the new
    // choice.
    UpdateDieFields();
    AAManualDieRoll = 0;
}

void AADlg::OnManualDieRoll(wxCommandEvent &) {
    UpdateDieFields();
    AAManualDieRoll = 1;
}

void AADlg::UpdateDieFields() {
    const bool manual = manualButton->GetValue();
    // Enabled for a manual roll, greyed for a computer roll.
    for (wxWindow *w : {(wxWindow *)firstLabel, (wxWindow *)firstDieField, (wxWindow *)secondLabel,
                        (wxWindow *)secondDieField})
        w->Enable(manual);
}

void AADlg::StoreValues() {
    StoreRecordText(AADlgData.aaStrength, strengthField->GetValue());
    StoreRecordText(AADlgData.firstDie, firstDieField->GetValue());
    StoreRecordText(AADlgData.secondDie, secondDieField->GetValue());
    StoreRecordText(AADlgData.dieModifier, modifierField->GetValue());
    // Both flags come from the radio group, so after initialisation exactly one of them is 1.
    AADlgData.computerDieRoll = computerButton->GetValue() ? 1 : 0;
    AADlgData.manualDieRoll = manualButton->GetValue() ? 1 : 0;
}
