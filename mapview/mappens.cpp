/*
 * Fills a MapPens with the map window's pens by value, and keeps the replay pen on the heap behind
 * ReplayPen, which CreateReplayPen replaces and FreeReplayPen deletes and nulls.
 */
#include "mapview/mappens.h"

HxPen *ReplayPen = nullptr;

void MakeMapPens(MapPens &pens) {
    pens.trails = HxPen(HxColour(150, 0, 0), 1, HX_DOT);
    pens.narrowRail = HxPen(HX_BLACK, 1, HX_SOLID);
    pens.wideRail = HxPen(HxColour(0, 0, 150), 1, HX_SOLID);
    pens.narrowLightRail = HxPen(HxColour(0, 0, 0), 1, HX_LONG_DASH);
    pens.wideLightRail = HxPen(HxColour(0, 0, 150), 1, HX_LONG_DASH);
    pens.markOutline = HxPen(HX_RED, 3, HX_SOLID);
    pens.selectOutline = HxPen(HX_BLACK, 4, HX_SOLID);
    pens.eraseOutline = HxPen(HX_WHITE, 4, HX_SOLID);
}

void CreateReplayPen() {
    // The old pen goes first, so calling CreateReplayPen again does not leak; deleting null does
    // nothing.
    delete ReplayPen;
    ReplayPen = new HxPen(HxColour(0, 0, 140), 3, HX_SOLID);
}

void FreeReplayPen() {
    delete ReplayPen;
    ReplayPen = nullptr;
}
