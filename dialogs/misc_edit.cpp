// Editing a construction marker through the construct dialog.
#include "dialogs/miscdlg.h"
#include "mapview/mymap.h"

#include <wx/msgdlg.h>

// A mulberry skips the dialog and still returns 1. Any other marker returns 0 after Cancel and is
// left unchanged.
int MyMisc::Edit() {
    if (GetType() == MISC_MULBERRY) {
        wxMessageBox("Mulberry does not have any editable properties", "HXM", wxOK);
        return 1;
    }
    MiscDlg dlg(TheMap);
    // The record has to be filled before ShowModal, because OnInitDialog reads it from there.
    MiscDlgData = GetChoices();
    if (dlg.ShowModal() != wxID_OK)
        return 0;
    dlg.StoreValues();
    TakeChoices(MiscDlgData);
    return 1;
}
