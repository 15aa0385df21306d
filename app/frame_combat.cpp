// The ground combat commands of the frame: each is the map window's.
#include "app/hxm.h"

#include "mapview/mymap.h"

void MyFrame::CmViewCRT(wxCommandEvent &) {
    if (map)
        map->ShowCRT();
}

void MyFrame::CmCancelOrders(wxCommandEvent &) {
    if (map)
        map->CmCancelOrders();
}

// Resolves combat through the map window with the argument 0.
void MyFrame::CmResolveCombat(wxCommandEvent &) {
    if (map)
        map->ResolveCombat(0);
}

void MyFrame::CmCombatInfo(wxCommandEvent &) {
    if (map)
        map->CmCombatInfo();
}

void MyFrame::CmAdvance(wxCommandEvent &) {
    if (map)
        map->CmAdvance();
}

// Destroying units and moving them to the replacement pool share CmDestroyUnits: this command
// passes 1 and the next one passes 0.
void MyFrame::CmDestroyUnits(wxCommandEvent &) {
    if (map)
        map->CmDestroyUnits(1);
}

void MyFrame::CmMoveToReplPool(wxCommandEvent &) {
    if (map)
        map->CmDestroyUnits(0);
}
