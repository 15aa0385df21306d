// The "Fire AA" dialog: the plane the AA of a hex fires at, the AA points
// and die modifier (both editable), and the choice between dice rolled by
// the computer and dice typed in.
#pragma once

#include <wx/dialog.h>

class wxCommandEvent;
class wxInitDialogEvent;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

const int AA_TEXT_SIZE = 255;

// The transfer record. The opener writes the strength, the modifier and
// the description; the die texts are only the dialog's, so each showing
// offers the dice typed in the previous one.
struct AADlgDataRecord {
    char aaStrength[AA_TEXT_SIZE];
    char firstDie[AA_TEXT_SIZE];
    char dieModifier[AA_TEXT_SIZE];
    char targetDescription[AA_TEXT_SIZE];
    int computerDieRoll;
    int manualDieRoll;
    char secondDie[AA_TEXT_SIZE];
};
extern AADlgDataRecord AADlgData;

// The last die-roll choice made in any Fire AA dialog (1 manual), kept for
// the rest of the run.
extern int AAManualDieRoll;

enum {
    ID_AA_STRENGTH = 1,
    ID_AA_FIRST_DIE = 2,
    ID_AA_DIE_MODIFIER = 3,
    ID_AA_FIRST_LABEL = 4,
    ID_AA_DESCRIPTION = 5,
    ID_AA_COMPUTER = 6,
    ID_AA_MANUAL = 7,
    ID_AA_SECOND_LABEL = 8,
    ID_AA_SECOND_DIE = 9
};

class AADlg : public wxDialog {
  public:
    explicit AADlg(wxWindow *parent);
    ~AADlg() override;

    void OnInitDialog(wxInitDialogEvent &event);
    void OnComputerDieRoll(wxCommandEvent &event);
    void OnManualDieRoll(wxCommandEvent &event);
    // After OK: every field of the record but the description.
    void StoreValues();
    // The die fields and their labels are for a manual roll only.
    void UpdateDieFields();

  private:
    wxTextCtrl *strengthField, *firstDieField, *modifierField, *secondDieField;
    wxStaticText *firstLabel, *secondLabel, *description;
    wxRadioButton *computerButton, *manualButton;

    wxDECLARE_EVENT_TABLE();
};
