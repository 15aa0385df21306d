// Editing a ground unit through its properties dialog.
#include "model/unit.h"

#include <wx/msgdlg.h>

char LastUnitTypeName[100];
char LastUnitNationalityName[100];

int MyUnit::Edit() {
    if (IsHiddenPartisan()) {
        wxMessageBox("You can't edit partisan unit while partisans are hidden!\n"
                     "Un-hide partisans by 'Options->Show/Hide Partisans'\n"
                     "command (requires password)",
                     "HXM", wxOK);
        return 0;
    }
    // The unit properties dialog is not there yet: until it is, no edit is
    // ever confirmed and the unit stays as it is.
    return 0;
}
