// The air combat command's use of the Air Combat dialog.
#include "dialogs/aircombatdlg.h"
#include "mapview/mymap.h"

// Loads the three groups into the dialog in order and runs it; every plane the dialog recorded as
// lost is appended to removed, after OK or cancel alike, and ShowModal's code is returned.
int MyMap::RunAirCombat(const std::vector<Counter *> &missionForce, const std::vector<Counter *> &escorts,
                        const std::vector<Counter *> &interceptors, std::vector<Counter *> *removed) {
    AirCombatDlg dlg(this);
    for (Counter *k : missionForce)
        dlg.AddMissionPlane(k);
    for (Counter *k : escorts)
        dlg.AddEscort(k);
    for (Counter *k : interceptors)
        dlg.AddInterceptor(k);
    const int code = dlg.ShowModal();
    for (int i = 0; i < dlg.GetRemovedCount(); ++i)
        removed->push_back(dlg.GetRemoved(i));
    return code;
}
