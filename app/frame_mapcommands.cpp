// The frame's repair, hex value, supply and bridge commands: each is the map
// window's operation.
#include "app/hxm.h"

#include "mapview/mymap.h"

namespace {

// Calls a member function that takes no arguments on the map window, and does nothing when there
// is no map window, which keeps each handler below to one line. For example, CmRepair becomes
// map->CmRepair(). Only non-const members that take no arguments and return void fit this pointer
// type; an operation with arguments needs its own handler body, as in the other frame command
// files.
void OnMap(MyMap *map, void (MyMap::*op)()) {
    if (map)
        (map->*op)();
}

}  // namespace

// Each handler below passes its map window operation of the same name to OnMap.
void MyFrame::CmRepair(wxCommandEvent &) { OnMap(map, &MyMap::CmRepair); }
void MyFrame::CmRebuildPort(wxCommandEvent &) { OnMap(map, &MyMap::CmRebuildPort); }
void MyFrame::CmCancelAttack(wxCommandEvent &) { OnMap(map, &MyMap::CmCancelAttack); }
void MyFrame::CmCancelAirAttack(wxCommandEvent &) { OnMap(map, &MyMap::CmCancelAirAttack); }
void MyFrame::CmAirbaseHits(wxCommandEvent &) { OnMap(map, &MyMap::CmAirbaseHits); }
void MyFrame::CmAirbaseUsage(wxCommandEvent &) { OnMap(map, &MyMap::CmAirbaseUsage); }
void MyFrame::CmPortHits(wxCommandEvent &) { OnMap(map, &MyMap::CmPortHits); }
void MyFrame::CmPortUsage(wxCommandEvent &) { OnMap(map, &MyMap::CmPortUsage); }
void MyFrame::CmCDHits(wxCommandEvent &) { OnMap(map, &MyMap::CmCDHits); }
// Axis and Allied mines are two separate map window operations, not one operation with a side
// argument.
void MyFrame::CmAxisMines(wxCommandEvent &) { OnMap(map, &MyMap::CmAxisMines); }
void MyFrame::CmAlliedMines(wxCommandEvent &) { OnMap(map, &MyMap::CmAlliedMines); }
void MyFrame::CmHarassmentHits(wxCommandEvent &) { OnMap(map, &MyMap::CmHarassmentHits); }
void MyFrame::CmDestroyPort(wxCommandEvent &) { OnMap(map, &MyMap::CmDestroyPort); }
void MyFrame::CmLayMine(wxCommandEvent &) { OnMap(map, &MyMap::CmLayMine); }
void MyFrame::CmSweepMine(wxCommandEvent &) { OnMap(map, &MyMap::CmSweepMine); }
void MyFrame::CmNewAttackMarker(wxCommandEvent &) { OnMap(map, &MyMap::CmNewAttackMarker); }
void MyFrame::CmNewDefenceMarker(wxCommandEvent &) { OnMap(map, &MyMap::CmNewDefenceMarker); }
void MyFrame::CmMinus30MP(wxCommandEvent &) { OnMap(map, &MyMap::CmMinus30MP); }
void MyFrame::CmBreakBridge(wxCommandEvent &) { OnMap(map, &MyMap::CmBreakBridge); }
void MyFrame::CmRepairBridge(wxCommandEvent &) { OnMap(map, &MyMap::CmRepairBridge); }
// The three supply toggles and the two status updates are plain map window operations as well; any
// selection they need is read by the map window itself.
void MyFrame::CmToggleUnsupplied(wxCommandEvent &) { OnMap(map, &MyMap::CmToggleUnsupplied); }
void MyFrame::CmToggleSpecialSupply(wxCommandEvent &) { OnMap(map, &MyMap::CmToggleSpecialSupply); }
void MyFrame::CmToggleIsolated(wxCommandEvent &) { OnMap(map, &MyMap::CmToggleIsolated); }
void MyFrame::CmUpdateSupplyStatus(wxCommandEvent &) { OnMap(map, &MyMap::CmUpdateSupplyStatus); }
void MyFrame::CmUpdateIsolationStatus(wxCommandEvent &) { OnMap(map, &MyMap::CmUpdateIsolationStatus); }
