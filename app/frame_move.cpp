// The frame's commands that move the selected units one hex, from the Move
// menu, the tool bar and the numeric keypad, the unit mover panel, and the
// movement commands on the selected units (undo, trains, ships, overstack,
// MP adjustment): each is the map window's.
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

void MyFrame::CmUndoMovement(wxCommandEvent &) {
    if (map)
        map->CmUndoMovement();
}

void MyFrame::CmBoardTrain(wxCommandEvent &) {
    if (map)
        map->CmBoardTrain();
}

void MyFrame::CmLeaveTrain(wxCommandEvent &) {
    if (map)
        map->CmLeaveTrain();
}

void MyFrame::CmBoardShip(wxCommandEvent &) {
    if (map)
        map->CmBoardShip();
}

void MyFrame::CmLeaveShip(wxCommandEvent &) {
    if (map)
        map->CmLeaveShip();
}

void MyFrame::CmEnterOverstack(wxCommandEvent &) {
    if (map)
        map->CmEnterOverstack();
}

void MyFrame::CmLeaveOverstack(wxCommandEvent &) {
    if (map)
        map->CmLeaveOverstack();
}

void MyFrame::CmIncreaseMP(wxCommandEvent &) {
    if (map)
        map->CmIncreaseMP();
}

void MyFrame::CmDecreaseMP(wxCommandEvent &) {
    if (map)
        map->CmDecreaseMP();
}
