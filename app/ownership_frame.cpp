// The main frame's ownership, gauge and damage commands: each is the map
// window's operation.
#include "app/hxm.h"

#include "mapview/mymap.h"
#include "model/gamestate.h"

namespace {

// Runs op only when a map window exists, so every command below does nothing while there is no map
// window.
template <typename Op>
void OnMap(MyMap *map, Op op) {
    if (map)
        op(map);
}

}  // namespace

void MyFrame::CmChangeHexOwner(wxCommandEvent &) { OnMap(map, [](MyMap *m) { m->CmChangeHexOwner(); }); }
// Hands SIDE_NEUTRAL straight to the map's SetOwner instead of going through one of the map's Cm
// commands.
void MyFrame::CmMakeHexNeutral(wxCommandEvent &) { OnMap(map, [](MyMap *m) { m->SetOwner(SIDE_NEUTRAL); }); }
// The three All commands differ only in the side they pass to CmSetOwnerAll; the Visible commands
// below do the same with CmSetOwnerVisible.
void MyFrame::CmAllToAxis(wxCommandEvent &) { OnMap(map, [](MyMap *m) { m->CmSetOwnerAll(SIDE_AXIS); }); }
void MyFrame::CmAllToAllied(wxCommandEvent &) { OnMap(map, [](MyMap *m) { m->CmSetOwnerAll(SIDE_ALLIED); }); }
void MyFrame::CmAllToNeutral(wxCommandEvent &) { OnMap(map, [](MyMap *m) { m->CmSetOwnerAll(SIDE_NEUTRAL); }); }
void MyFrame::CmVisibleToAxis(wxCommandEvent &) { OnMap(map, [](MyMap *m) { m->CmSetOwnerVisible(SIDE_AXIS); }); }
void MyFrame::CmVisibleToAllied(wxCommandEvent &) {
    OnMap(map, [](MyMap *m) { m->CmSetOwnerVisible(SIDE_ALLIED); });
}
void MyFrame::CmVisibleToNeutral(wxCommandEvent &) {
    OnMap(map, [](MyMap *m) { m->CmSetOwnerVisible(SIDE_NEUTRAL); });
}
// The gauge and damage commands pass no arguments, so the map window's own methods decide what
// they act on.
void MyFrame::CmRegaugeRail(wxCommandEvent &) { OnMap(map, [](MyMap *m) { m->CmRegaugeRail(); }); }
void MyFrame::CmBreakRailroad(wxCommandEvent &) { OnMap(map, [](MyMap *m) { m->CmBreakRailroad(); }); }
void MyFrame::CmDamageAirbase(wxCommandEvent &) { OnMap(map, [](MyMap *m) { m->CmDamageAirbase(); }); }
void MyFrame::CmRestoreAFCapacity(wxCommandEvent &) { OnMap(map, [](MyMap *m) { m->CmRestoreAFCapacity(); }); }
