// Layers 9 to 15 of the map: roads, railroads and trails, forts and
// escarpments, borders, hex owners, cities and map texts, ports and broken
// bridges.
#include "mapview/paintterrain.h"
#include "model/hex.h"
#include "model/hextype.h"
#include "model/sit.h"

#include <algorithm>

namespace {

// Pen colour of the two short lines drawn where a road without a railroad crosses a water side; it
// takes the place of the road picture there.
const HxColour ROAD_BLACK(0, 0, 0);

// A picture at a place and size relative to the hex's corner.
struct FeaturePlace {
    // dir is the side tested, slot the bitmap drawn, x and y its offset from the hex cell's
    // corner, and w and h the size it is put at.
    int dir, slot, x, y, w, h;
};

}  // namespace

// Only the SE, SW and W sides are tested, and each side draws at most one feature. A road with no
// railroad on a water side gets the crossing lines. Otherwise the first match wins, in this order:
// light railroad, railroad, road picture, trail. Rails and trails are lines from the hex centre
// (16,16) to the neighbour's centre.
void MapPainter::RoadHex(const MyHex &hex, const MySit &sit, int x, int y) {
    const MapPens &pens = map.pens;
    const MapBitmaps &b = *map.bitmaps;
    // Gauge 1 selects the wide rail pens; any other gauge value selects the narrow ones.
    const bool wide = sit.GetGauge() == 1;
    struct RoadSide {
        int dir;
        int cross[8];       // the two lines of a road crossing water
        int endX, endY;     // the neighbour's centre
        int slot, px, py, pw, ph;  // the road picture
    };
    // All offsets are from the cell corner (x, y). For example, the SE rail runs from (16,16) to
    // (32,48), and the SE road picture is put at (16,16) at 16 by 32.
    const RoadSide sides[3] = {
        {DIR_SE, {25, 25, 31, 34, 21, 28, 27, 37}, 32, 48, MB_SE_ROAD, 16, 16, 16, 32},
        {DIR_SW, {7, 25, 1, 34, 11, 28, 5, 37}, 0, 48, MB_SW_ROAD, 0, 16, 16, 32},
        {DIR_W, {4, 13, -5, 13, 4, 19, -5, 19}, -16, 16, MB_W_ROAD, -16, 13, 32, 6},
    };
    for (const RoadSide &s : sides) {
        const HxPen *pen = nullptr;
        // The continue skips the feature chain below, so nothing else is drawn on that side.
        if (hex.HasRoad(s.dir) && !hex.HasRailroad(s.dir) && hex.GetWaterSide(s.dir)) {
            dc.SetPen(HxPen(ROAD_BLACK));
            Line(x + s.cross[0], y + s.cross[1], x + s.cross[2], y + s.cross[3]);
            Line(x + s.cross[4], y + s.cross[5], x + s.cross[6], y + s.cross[7]);
            continue;
        }
        // A road is drawn as a picture with HX_AND rather than a pen line, so pen stays null and
        // no line follows.
        if (hex.HasLightRailroad(s.dir))
            pen = wide ? &pens.wideLightRail : &pens.narrowLightRail;
        else if (hex.HasRailroad(s.dir))
            pen = wide ? &pens.wideRail : &pens.narrowRail;
        else if (hex.HasRoad(s.dir))
            Put(b.Get(s.slot), x + s.px, y + s.py, s.pw, s.ph, HX_AND);
        else if (hex.HasTrail(s.dir))
            pen = &pens.trails;
        // For example, the W side ends at (x-16, y+16), the centre of the western neighbour.
        if (pen) {
            dc.SetPen(*pen);
            Line(x + 16, y + 16, x + s.endX, y + s.endY);
        }
    }
}

// Nothing is drawn from zoom step 6 on. Rows are walked bottom to top, and the walk includes row
// r0-1 (clamped at 0): SE and SW lines reach y+48, which is a row below their hex, so hexes just
// above the range still draw into it.
void MapPainter::PaintRoads(const HexRange &h) {
    if (map.GetZoom() >= 6)
        return;
    for (int r = h.r1; r >= std::max(h.r0 - 1, 0); --r)
        for (int c = h.wc0; c < h.wc1; ++c) {
            const MyHex &hex = *map.GetHex(c, r);
            // Hexes with no railroad, road or trail are skipped before their situation is fetched.
            if (hex.AnyRailroad() || hex.AnyRoad() || hex.AnyTrail())
                RoadHex(hex, *map.GetSit(c, r), HexCellX(c, r), HexCellY(r));
        }
}

// A hex with any fortified side draws only its fort pictures and returns. Its escarpments and
// impassable escarpments are then not drawn.
void MapPainter::EscarpmentHex(const MyHex &hex, int x, int y) {
    const MapBitmaps &b = *map.bitmaps;
    if (hex.AnyFortifiedSide()) {
        static const FeaturePlace forts[6] = {
            {DIR_NW, MB_NW_FORT, 5, 4, 12, 7},   {DIR_NE, MB_NE_FORT, 16, 4, 12, 7},
            {DIR_E, MB_E_FORT, 26, 11, 4, 11},   {DIR_SE, MB_SE_FORT, 16, 22, 12, 7},
            {DIR_SW, MB_SW_FORT, 5, 22, 12, 7},  {DIR_W, MB_W_FORT, 3, 11, 4, 11},
        };
        for (const FeaturePlace &p : forts)
            if (hex.HasFortifiedSide(p.dir))
                Put(b.Get(p.slot), x + p.x, y + p.y, p.w, p.h, HX_AND);
        return;
    }
    // This table serves both escarpment kinds. The escarpment colour is masked through the side's
    // picture, and impassable escarpments put the same picture with HX_AND.
    static const FeaturePlace escarpments[6] = {
        {DIR_NW, MB_NW_ESCARPMENT, 5, 1, 12, 7},  {DIR_NE, MB_NE_ESCARPMENT, 16, 1, 12, 7},
        {DIR_E, MB_E_ESCARPMENT, 27, 7, 4, 20},   {DIR_SE, MB_SE_ESCARPMENT, 16, 25, 12, 7},
        {DIR_SW, MB_SW_ESCARPMENT, 5, 25, 12, 7}, {DIR_W, MB_W_ESCARPMENT, 2, 7, 4, 20},
    };
    if (hex.AnyEscarpment())
        for (const FeaturePlace &p : escarpments)
            if (hex.HasEscarpment(p.dir))
                Masked(b.Get(MB_ESCCOLOR), b.Get(p.slot), x + p.x, y + p.y, p.w, p.h);
    if (hex.GetImpEscarpmentBits())
        for (const FeaturePlace &p : escarpments)
            if (hex.HasImpEscarpment(p.dir)) {
                // Impassable escarpments on the E and W sides are put 3 pixels wide instead of 4,
                // which cuts the picture to its left three columns.
                const int w = (p.dir == DIR_E || p.dir == DIR_W) ? 3 : p.w;
                Put(b.Get(p.slot), x + p.x, y + p.y, w, p.h, HX_AND);
            }
}

// Only hexes carrying the escarpment flag are visited further, over the plain range rather than
// the wide one.
void MapPainter::PaintEscarpments(const HexRange &h) {
    ForHexes(map, RECT_HEXES(h), [&](const MyHex &hex, int, int, int x, int y) {
        if (hex.HasEscarpmentFlag())
            EscarpmentHex(hex, x, y);
    });
}

// There are two passes over the wide range. The first draws national borders (bits 16 SW, 8 SE, 32
// W) and the second draws inner borders (bits 2, 1, 4), so every inner border lies over all
// national ones. These bits match the table in RiverHex.
void MapPainter::PaintBorders(const HexRange &h) {
    const MapBitmaps &b = *map.bitmaps;
    dc.SetTextBackground(HX_WHITE);
    dc.SetTextForeground(HX_BLACK);
    // A side with a river shows its border through the river's picture.
    ForHexes(map, WIDE_HEXES(h), [&](const MyHex &hex, int, int, int x, int y) {
        const int f = hex.GetBorderFlags();
        if (!f)
            return;
        // For example, f = 16|2 draws the SW national border in the first pass and masks the SW
        // inner border over it in the second.
        if ((f & 16) && !hex.HasRiver(DIR_SW))
            Put(b.Get(MB_SW_BORDER), x, y + 29, 16, 6, HX_AND);
        if ((f & 8) && !hex.HasRiver(DIR_SE))
            Put(b.Get(MB_SE_BORDER), x + 16, y + 29, 16, 6, HX_AND);
        // The W border is put 3 pixels into the western neighbour, with no raster operation given.
        if ((f & 32) && !hex.HasRiver(DIR_W))
            Put(b.Get(MB_W_BORDER), x - 3, y + 2, 4, 28);
    });
    ForHexes(map, WIDE_HEXES(h), [&](const MyHex &hex, int, int, int x, int y) {
        const int f = hex.GetBorderFlags();
        if (!f)
            return;
        // The inner border colour is masked through the national border picture, so it takes
        // exactly that shape.
        if ((f & 2) && !hex.HasRiver(DIR_SW))
            Masked(b.Get(MB_SW_IBORDER), b.Get(MB_SW_BORDER), x, y + 29, 16, 6);
        if ((f & 1) && !hex.HasRiver(DIR_SE))
            Masked(b.Get(MB_SE_IBORDER), b.Get(MB_SE_BORDER), x + 16, y + 29, 16, 6);
        if ((f & 4) && !hex.HasRiver(DIR_W))
            PutOwn(b.Get(MB_W_IBORDER), x - 3, y + 2);
    });
}

// Nothing is drawn with the owner setting off or from zoom step 5 on. Sea hexes are skipped. Owner
// 0 gets the Axis symbol and owner 1 the Allied symbol; any other owner value draws nothing.
void MapPainter::PaintOwners(const HexRange &h) {
    if (!map.showHexOwners || map.GetZoom() >= 5)
        return;
    ForHexes(map, RECT_HEXES(h), [&](const MyHex &hex, int c, int r, int x, int y) {
        if (hex.GetTerrainType() == TERRAIN_SEA)
            return;
        const int owner = map.GetSit(c, r)->GetOwner();
        if (owner == 0 || owner == 1)
            Put(SymbolBitmap(owner == 0 ? SYM_AXIS : SYM_ALLIED), x + 21, y + 21, 10, 10);
    });
}
