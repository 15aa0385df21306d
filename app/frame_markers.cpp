// The main frame's marker, note, side, search, report, zoom and scroll
// commands: each is the map window's operation.
#include "app/hxm.h"

#include "mapview/mymap.h"

void MyFrame::CmStatusMarker(wxCommandEvent &) {
    if (map)
        map->CmStatusMarker();
}
void MyFrame::CmTextNote(wxCommandEvent &) {
    if (map)
        map->CmTextNote();
}
void MyFrame::CmRemoveCounter(wxCommandEvent &) {
    if (map)
        map->CmRemoveCounter();
}
// Converts nationality to Axis by passing 0; the Allied command below passes 1.
void MyFrame::CmConvertNationalityToAxis(wxCommandEvent &) {
    if (map)
        map->CmConvertNationality(0);
}
void MyFrame::CmConvertNationalityToAllied(wxCommandEvent &) {
    if (map)
        map->CmConvertNationality(1);
}
void MyFrame::CmChangeUnitSide(wxCommandEvent &) {
    if (map)
        map->CmChangeUnitSide();
}
// The search commands share CmSearch: 0 searches hexes, 1 cities and 2 units, and Search Again
// passes -1.
void MyFrame::CmSearchHex(wxCommandEvent &) {
    if (map)
        map->CmSearch(0);
}
void MyFrame::CmSearchCity(wxCommandEvent &) {
    if (map)
        map->CmSearch(1);
}
void MyFrame::CmSearchUnit(wxCommandEvent &) {
    if (map)
        map->CmSearch(2);
}
void MyFrame::CmSearchAgain(wxCommandEvent &) {
    if (map)
        map->CmSearch(-1);
}
void MyFrame::CmRemoveAllCombatReports(wxCommandEvent &) {
    if (map)
        map->CmRemoveAllCombatReports();
}
// Zoom in passes -1, zoom out passes 1, and 100% passes 0.
void MyFrame::CmZoomIn(wxCommandEvent &) {
    if (map)
        map->Zoom(-1);
}
void MyFrame::CmZoomOut(wxCommandEvent &) {
    if (map)
        map->Zoom(1);
}
void MyFrame::CmZoom100(wxCommandEvent &) {
    if (map)
        map->Zoom(0);
}
// Scroll directions are keypad digits: 8 up, 2 down, 4 left and 6 right, the same codes the
// selection commands use.
void MyFrame::CmScrollUp(wxCommandEvent &) {
    if (map)
        map->CmScroll(8);
}
void MyFrame::CmScrollDown(wxCommandEvent &) {
    if (map)
        map->CmScroll(2);
}
void MyFrame::CmScrollLeft(wxCommandEvent &) {
    if (map)
        map->CmScroll(4);
}
void MyFrame::CmScrollRight(wxCommandEvent &) {
    if (map)
        map->CmScroll(6);
}
