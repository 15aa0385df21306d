// The "Roll two dies" dialog: one or two die rolls typed by the player, or
// rolled by the "Random" button; a field left empty is rolled when read.
// Its data stays in the dialog object, filled and read by the opener.
#pragma once

#include <wx/dialog.h>

class wxButton;
class wxCommandEvent;
class wxInitDialogEvent;
class wxStaticText;
class wxTextCtrl;

enum { ID_DIE2_FIRST = 1, ID_DIE2_SECOND = 2, ID_DIE2_DESCRIPTION = 3, ID_DIE2_RANDOM = 4, ID_DIE2_SECOND_LABEL = 5 };
const int DIE2_DESCRIPTION_SIZE = 200;

class Die2Dlg : public wxDialog {
  public:
    explicit Die2Dlg(wxWindow *parent);
    ~Die2Dlg() override;

    // Shown at the next opening; at most 199 characters are kept.
    void SetDescription(const char *text);
    // 1 puts the dialog in one-die mode.
    void SetOneDie(int count) { dieCount = count; }
    void OnInitDialog(wxInitDialogEvent &event);
    void OnRandom(wxCommandEvent &event);
    // After OK: both dice from their fields, each 1 to 6.
    void ReadDice();
    int GetDie1() const { return die1; }
    int GetDie2() const { return die2; }

  private:
    int die1 = 1, die2 = 1;
    int dieCount = 2;
    char description[DIE2_DESCRIPTION_SIZE] = "";
    wxTextCtrl *firstField, *secondField, *descriptionField;
    wxButton *randomButton;
    wxStaticText *secondLabel;

    wxDECLARE_EVENT_TABLE();
};
