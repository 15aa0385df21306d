// The "Construct Properties" dialog: the construct type of a construction
// marker, one of nine radio buttons.
#pragma once

#include "model/misc.h"

#include <wx/dialog.h>

class wxInitDialogEvent;
class wxRadioButton;

// The dialog's transfer record. Its temporary airfield choice has no
// button: it only carries a temporary airfield's type through the dialog.
extern MiscChoices MiscDlgData;

// Ids of the radio buttons.
enum {
    ID_MISC_FORT = 1,
    ID_MISC_PERM_AF3 = 2,
    ID_MISC_PERM_AF12 = 4,
    ID_MISC_PERM_AF6 = 5,
    ID_MISC_PERM_AF9 = 6,
    ID_MISC_IMPROVED_FORT = 7,
    ID_MISC_FIELDWORKS = 8,
    ID_MISC_ENTRENCHMENT = 9,
    ID_MISC_ZEPPELIN_BASE = 10
};

class MiscDlg : public wxDialog {
  public:
    explicit MiscDlg(wxWindow *parent);

    // The record's choices into the buttons; a record with no choice of a
    // button shows none chosen.
    void OnInitDialog(wxInitDialogEvent &event);
    // The buttons into the record; its temporary airfield choice stays.
    void StoreValues();

    static const int Buttons = 9;
    wxRadioButton *GetButton(int i) const { return buttons[i]; }

  private:
    wxRadioButton *buttons[Buttons];
    wxRadioButton *none;

    wxDECLARE_EVENT_TABLE();
};
