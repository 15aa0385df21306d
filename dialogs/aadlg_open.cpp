// The AA command's use of the Fire AA dialog.
#include "dialogs/aadlg.h"
#include "dialogs/dlgprotocol.h"
#include "mapview/mymap.h"
#include "rules/airops.h"

#include "model/hxmmessage.h"

int MyMap::AskAAShot(const std::string &target, int points, int modifier, AAShot *shot) {
    StoreRecordText(AADlgData.targetDescription, wxString(target.c_str(), wxConvISO8859_1));
    StoreRecordText(AADlgData.aaStrength, wxString(StrPrintf("%d", points)));
    StoreRecordText(AADlgData.dieModifier, wxString(StrPrintf("%d", modifier)));
    AADlg dlg(this);
    if (dlg.ShowModal() != wxID_OK)
        return 0;
    dlg.StoreValues();
    shot->points = RecordNumber(AADlgData.aaStrength);
    shot->modifier = RecordNumber(AADlgData.dieModifier);
    shot->manual = AADlgData.manualDieRoll;
    // An empty or unreadable die reads 0, and so counts as 1.
    shot->die1 = clamp(RecordNumber(AADlgData.firstDie), 1, 6);
    shot->die2 = clamp(RecordNumber(AADlgData.secondDie), 1, 6);
    return 1;
}
