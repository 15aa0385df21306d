// The Takeoff command's use of the Takeoff dialog.
#include "dialogs/takeoffdlg.h"
#include "mapview/mymap.h"

int MyMap::AskTakeoffTask(int *mission, int *extended, int *night, int *jettison) {
    TakeOffDlg dlg(this);
    TakeOffDlgDataRecord &d = TakeOffDlgData;
    // The task fields are cleared first, so no task from an earlier takeoff can carry over into
    // the result.
    d.bombingTransport = d.combatAirPatrol = d.escort = d.interception = d.transfer = d.stage = 0;
    if (dlg.ShowModal() != wxID_OK)
        return 0;
    // StoreValues must run before TakeoffMission, which reads the record it writes.
    dlg.StoreValues();
    *mission = TakeoffMission(d);
    *extended = d.extendedRange;
    *night = d.nightMission;
    *jettison = d.jettison;
    return 1;
}
