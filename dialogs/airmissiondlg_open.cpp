// The Assign Mission command's use of the Air Mission dialog.
#include "dialogs/airmissiondlg.h"
#include "mapview/mymap.h"

int MyMap::AskAirMission(int preset, int *mission, int *jettison) {
    AirMissionDlg dlg(this);
    // Every field starts from the preset: a choice of an earlier dialog
    // would otherwise come back as the new mission after a bare OK.
    PresetAirMission(AirMissionDlgData, preset);
    if (dlg.ShowModal() != wxID_OK)
        return 0;
    dlg.StoreValues();
    *mission = AirMissionCode(AirMissionDlgData);
    *jettison = AirMissionDlgData.jettison;
    return 1;
}
