// The pens the map is drawn with. Pens of the pixel canvas are plain values
// that can't fail to be made; they are still made only while the map window
// is built, never by a static initialiser.
#pragma once

#include "gfx/canvas.h"

// In the order the map window keeps them.
struct MapPens {
    HxPen trails;           // dark red, dotted
    HxPen narrowRail;       // railroads in a hex of narrow gauge (the stock black pen)
    HxPen wideRail;         // railroads in a hex of wide gauge
    HxPen narrowLightRail;  // light railroads, narrow gauge
    HxPen wideLightRail;    // light railroads, wide gauge
    HxPen markOutline;      // outline of a marked hex
    HxPen selectOutline;    // outline of the selected hex
    HxPen eraseOutline;     // draws an outline away again
};

void MakeMapPens(MapPens &pens);

// The pen of unit paths; null until CreateReplayPen, which the map window's
// construction calls after the glyph font.
extern HxPen *ReplayPen;
void CreateReplayPen();
void FreeReplayPen();
