// The own hexsides of a hex (southwest, southeast, west) with the places
// their pictures go to, shared by the terrain and feature layers.
#pragma once

#include "mapview/mymap.h"
#include "mapview/painter.h"
#include "mapview/resources.h"

struct OwnSide {
    int dir;                 // direction bit
    HexsideOrientation hs;   // offset from the first slot of a hexside family
    int bx, by, bw, bh;      // blend place and size
    int rx, ry;              // river place
    int lx, ly;              // relief place
    int mask, clear, rough, forest, woods;  // blend pictures
};

// Southwest, southeast, west: the order of the blend, river and relief
// layers.
extern const OwnSide OwnSides[3];

// The slot of a hexside family's picture for a side.
inline int SideSlot(int firstSlot, const OwnSide &s) { return firstSlot + s.hs; }

// Calls f(hex, c, r, x, y) for the hexes of rows r1 up to r0, each row
// from c0 to c1 - 1; x, y is the corner of the hex's cell.
template <class F> void ForHexes(MyMap &map, int r0, int r1, int c0, int c1, F f) {
    for (int r = r1; r >= r0; --r)
        for (int c = c0; c < c1; ++c)
            f(*map.GetHex(c, r), c, r, HexCellX(c, r), HexCellY(r));
}

// The rectangle's hexes and the widened ones of a range, as ForHexes takes
// them.
#define RECT_HEXES(h) h.r0, h.r1, h.c0, h.c1
#define WIDE_HEXES(h) h.wr0, h.wr1, h.wc0, h.wc1
