/*
 * Builds the "Roll two dies" dialog and turns its fields into die values. The opener sets the
 * description and die count before ShowModal. OnInitDialog clears both fields, shows the
 * description, widening its field to fit, and enables the second field and label only when the
 * count is not 1. OnRandom writes rolls into the fields. ReadDice parses each field, rolls an
 * empty one and clamps the result to 1..6. DialogActive is set at init and cleared by the
 * destructor.
 */
#include "dialogs/die2dlg.h"

#include "dialogs/dlgfields.h"
#include "dialogs/dlgprotocol.h"
#include "mapview/appstate.h"
#include "rules/dice.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <cstring>

#include "dialogs/die2dlgart.xpm"

wxBEGIN_EVENT_TABLE(Die2Dlg, wxDialog)
    EVT_INIT_DIALOG(Die2Dlg::OnInitDialog)
    EVT_BUTTON(ID_DIE2_RANDOM, Die2Dlg::OnRandom)
wxEND_EVENT_TABLE()

namespace {

// At most 99 characters of a field are parsed.
const int DIE_TEXT_MAX = 99;

// A typed die as the C library reads a number; an empty field is rolled.
int read_die(const wxTextCtrl *field) {
    const std::string text(field->GetValue().Left(DIE_TEXT_MAX).mb_str(wxConvISO8859_1));
    // atoi gives 0 for text that is not a number, which clamp_die then raises to 1. So "abc" reads
    // as 1, "9" as 6, and an empty field as a fresh roll.
    return text.empty() ? rolldie() : atoi(text.c_str());
}

// Limits a die to 1..6, so 0 becomes 1 and 8 becomes 6.
int clamp_die(int d) { return d < 1 ? 1 : d > 6 ? 6 : d; }

// The description field is at least as wide as this text, and as wide as
// its own.
const char *const Die2DescriptionRoom = "Bomb with 6 pts, +0 die mod. Needs 8 to hit.";

}  // namespace

Die2Dlg::Die2Dlg(wxWindow *parent) : wxDialog(parent, wxID_ANY, "Roll two dies") {
    auto *top = new wxBoxSizer(wxVERTICAL);
    auto *frame = new wxStaticBoxSizer(wxVERTICAL, this, "");
    wxWindow *in = frame->GetStaticBox();
    auto *grid = new wxFlexGridSizer(2);
    // The two-column grid holds the picture beside the description on its first row, and a blank
    // cell beside the dice fields on its second.
    grid->Add(new wxStaticBitmap(in, wxID_ANY, wxBitmap(twodice_xpm), wxDefaultPosition, wxSize(32, 32)), 0,
              wxALL, BORDER);
    descriptionField =
        new wxTextCtrl(in, ID_DIE2_DESCRIPTION, "Description", wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    FitFieldTo(descriptionField, Die2DescriptionRoom);
    grid->Add(descriptionField, 0, wxALL | wxALIGN_CENTRE_VERTICAL, BORDER);
    grid->Add(new wxStaticText(in, wxID_ANY, ""), 0, wxALL, BORDER);
    auto *dice = new wxFlexGridSizer(2);
    firstField = new wxTextCtrl(in, ID_DIE2_FIRST, "");
    secondLabel = new wxStaticText(in, ID_DIE2_SECOND_LABEL, "Second dieroll:");
    secondField = new wxTextCtrl(in, ID_DIE2_SECOND, "");
    // Each die field is sized to one digit.
    FitFieldTo(firstField, "6");
    FitFieldTo(secondField, "6");
    dice->Add(new wxStaticText(in, wxID_ANY, "First dieroll:"), 0, wxALL | wxALIGN_CENTRE_VERTICAL, BORDER);
    dice->Add(firstField, 0, wxALL, BORDER);
    dice->Add(secondLabel, 0, wxALL | wxALIGN_CENTRE_VERTICAL, BORDER);
    dice->Add(secondField, 0, wxALL, BORDER);
    grid->Add(dice, 0, wxALL, 0);
    frame->Add(grid, 0, wxALL, 0);
    top->Add(frame, 0, wxEXPAND | wxALL, BORDER);

    auto *buttons = new wxBoxSizer(wxHORIZONTAL);
    randomButton = new wxButton(this, ID_DIE2_RANDOM, "Random");
    buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, BORDER);
    buttons->Add(randomButton, 0, wxALL, BORDER);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, BORDER);
    top->Add(buttons, 0, wxALIGN_CENTRE | wxALL, BORDER);
    FinishDialogLayout(this, top);
}

Die2Dlg::~Die2Dlg() { DialogActive = 0; }

void Die2Dlg::SetDescription(const char *text) {
    // strncpy leaves the buffer unterminated when the text fills it, so the last byte is set to 0.
    // Text longer than 199 characters is cut.
    strncpy(description, text, DIE2_DESCRIPTION_SIZE - 1);
    description[DIE2_DESCRIPTION_SIZE - 1] = 0;
}

void Die2Dlg::OnInitDialog(wxInitDialogEvent &) {
    firstField->SetFocus();
    // Both fields are emptied at every showing, so a die the player does not type is rolled by
    // ReadDice.
    firstField->SetValue("");
    secondField->SetValue("");
    descriptionField->SetValue(wxString(description, wxConvISO8859_1));
    // The field grows with a longer description, so that it shows whole.
    WidenFieldFor(descriptionField, descriptionField->GetValue());
    RefitDialog(this);
    // Any count other than 1 enables the second die.
    secondField->Enable(dieCount != 1);
    secondLabel->Enable(dieCount != 1);
    DialogActive = 1;
}

void Die2Dlg::OnRandom(wxCommandEvent &) {
    firstField->SetValue(wxString::Format("%d", rolldie()));
    // The second field is filled only when the count is 2 or more.
    if (dieCount >= 2)
        secondField->SetValue(wxString::Format("%d", rolldie()));
}

void Die2Dlg::ReadDice() {
    // The second die is read, and rolled when empty, in one-die mode too.
    die1 = read_die(firstField);
    die2 = read_die(secondField);
    die1 = clamp_die(die1);
    die2 = clamp_die(die2);
}
