// The air commands of the frame: each is the map window's.
#include "app/hxm.h"

#include "mapview/mymap.h"

// Calls the map window's take-off command, and does nothing while no map window exists; every
// command in this file follows that pattern.
void MyFrame::CmTakeoff(wxCommandEvent &) {
    if (map)
        map->CmTakeoff();
}

// A second command id with the same effect: it calls the same CmTakeoff of the map window.
void MyFrame::CmTakeoff2(wxCommandEvent &) {
    if (map)
        map->CmTakeoff();
}

void MyFrame::CmStage(wxCommandEvent &) {
    if (map)
        map->CmStage();
}

void MyFrame::CmLand(wxCommandEvent &) {
    if (map)
        map->CmLand();
}

void MyFrame::CmCapToInterception(wxCommandEvent &) {
    if (map)
        map->CmCapToInterception();
}

void MyFrame::CmCapToEscort(wxCommandEvent &) {
    if (map)
        map->CmCapToEscort();
}

void MyFrame::CmNavalPatrol(wxCommandEvent &) {
    if (map)
        map->CmNavalPatrol();
}

void MyFrame::CmToggleOperative(wxCommandEvent &) {
    if (map)
        map->CmToggleOperative();
}

void MyFrame::CmAssignMission(wxCommandEvent &) {
    if (map)
        map->CmAssignMission();
}

void MyFrame::CmResolveBombing(wxCommandEvent &) {
    if (map)
        map->CmResolveBombing();
}

void MyFrame::CmFightAirCombat(wxCommandEvent &) {
    if (map)
        map->CmFightAirCombat();
}

// Unlike its neighbours, it calls FireAA rather than a Cm-named operation of the map window.
void MyFrame::CmFireAA(wxCommandEvent &) {
    if (map)
        map->FireAA();
}
