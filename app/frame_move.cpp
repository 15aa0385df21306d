// The frame's commands that move the selected units one hex, from the Move
// menu, the tool bar and the numeric keypad, and the unit mover panel: each
// is the map window's.
#include "app/hxm.h"

#include "mapview/mymap.h"

void MyFrame::CmMoveEast(wxCommandEvent &) {
    if (map)
        map->CmMoveEast();
}

void MyFrame::CmMoveNortheast(wxCommandEvent &) {
    if (map)
        map->CmMoveNortheast();
}

void MyFrame::CmMoveSoutheast(wxCommandEvent &) {
    if (map)
        map->CmMoveSoutheast();
}

void MyFrame::CmMoveWest(wxCommandEvent &) {
    if (map)
        map->CmMoveWest();
}

void MyFrame::CmMoveNorthwest(wxCommandEvent &) {
    if (map)
        map->CmMoveNorthwest();
}

void MyFrame::CmMoveSouthwest(wxCommandEvent &) {
    if (map)
        map->CmMoveSouthwest();
}

void MyFrame::CmUnitMover(wxCommandEvent &) {
    if (map)
        map->CmUnitMover();
}
