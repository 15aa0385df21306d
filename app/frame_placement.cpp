// The frame's hex, unit and map information commands and the commands that
// put new counters and construction on the map: each is the map window's
// operation.
#include "app/hxm.h"

#include "mapview/mymap.h"
#include "model/misc.h"

void MyFrame::CmHexInfo(wxCommandEvent &) {
    if (map)
        map->CmHexInfo();
}
void MyFrame::CmUnitInfo(wxCommandEvent &) {
    if (map)
        map->CmUnitInfo();
}
void MyFrame::CmToggleAttackSupply(wxCommandEvent &) {
    if (map)
        map->CmToggleAttackSupply();
}
void MyFrame::CmMapInfo(wxCommandEvent &) {
    if (map)
        map->CmMapInfo();
}
void MyFrame::CmNewUnit(wxCommandEvent &) {
    if (map)
        map->CmNewUnit();
}
void MyFrame::CmNewAirGroup(wxCommandEvent &) {
    if (map)
        map->CmNewAirGroup();
}
void MyFrame::CmNewResourcePoints(wxCommandEvent &) {
    if (map)
        map->CmNewResourcePoints();
}
void MyFrame::CmNewShip(wxCommandEvent &) {
    if (map)
        map->CmNewShip(12);
}
void MyFrame::CmBuildFort(wxCommandEvent &) {
    if (map)
        map->AddMisc(MISC_FORT);
}
void MyFrame::CmBuildAirfield(wxCommandEvent &) {
    if (map)
        map->AddMisc(MISC_PERM_AF3);
}
void MyFrame::CmBuildTempAirfield(wxCommandEvent &) {
    if (map)
        map->AddMisc(MISC_TEMP_AF);
}
void MyFrame::CmMulberry(wxCommandEvent &) {
    if (map)
        map->AddMisc(MISC_MULBERRY);
}
void MyFrame::CmBalloonBarrage(wxCommandEvent &) {
    if (map)
        map->AddMisc(MISC_BALLOON_BARRAGE);
}
void MyFrame::CmContestedHex(wxCommandEvent &) {
    if (map)
        map->AddMisc(MISC_CONTESTED);
}

void MyFrame::CmNoOp(wxCommandEvent &) {
    // Id 137 belongs to no menu item, tool or popup entry. An event that
    // carries it anyway ends here, handled, instead of travelling on to the
    // application's handlers.
}
