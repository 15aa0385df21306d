// Layers 13 to 15 of the map: cities and map texts with their names,
// ports, and broken bridges.
#include "mapview/paintfonts.h"
#include "mapview/paintterrain.h"
#include "model/hex.h"
#include "model/sit.h"

#include <cstring>

namespace {

// A hex shows at most this many of its cities; the map reader reports a
// hex with more.
const int MAX_CITIES_SHOWN = 6;

// FIXED puts the name at the look's line, in map pixels below the cell's top; BELOW_SYMBOL adds
// the symbol's vertical offset dy to that line; NO_NAME draws no name at all.
enum LineKind { FIXED, BELOW_SYMBOL, NO_NAME };
enum FontKind { PLAIN8, BOLD10, PLAIN6 };

// What a city kind shows: its symbol transfers (up to three), where its
// name goes and in which font.
struct Transfer {
    // CityHex skips any transfer whose slot is negative.
    int slot;  // -1: none
    HxRop rop;
    int x, y, w, h;
    // When set, CityHex adds the dx and dy from SymbolOffset to the transfer's box; otherwise the
    // box stays fixed in the cell.
    bool offset;  // moved by the city's symbol position
};

struct CityLook {
    Transfer t[3];
    LineKind lineKind;
    int line;
    FontKind font;
};

// Fills the unused transfer entries; only its slot of -1 matters, since CityHex reads nothing else
// of a skipped transfer.
const Transfer NONE = {-1, HX_COPY, 0, 0, 0, 0, false};

CityLook LookOf(unsigned kind) {
    const Transfer fortress = {MB_FORTRESS, HX_AND, 8, 8, 16, 16, false};
    const Transfer background = {MB_CITYBGND, HX_COPY, 5, 5, 22, 22, false};
    switch (kind) {
    case CITY_REFERENCE:
        return {{{MB_DOTCITY, HX_AND, 10, 10, 12, 12, false},
                 {MB_DOTCITY, HX_OR_INVERT, 10, 10, 12, 12, false},
                 {MB_REFCITY, HX_AND, 10, 10, 12, 12, false}},
                FIXED, 21, PLAIN8};
    case CITY_DOT: return {{{MB_DOTCITY, HX_AND, 10, 10, 12, 12, false}, NONE, NONE}, FIXED, 21, PLAIN8};
    case CITY_PARTIAL_HEX:
        // The 22 x 22 background is copied first so the 28 x 28 hex symbol is ANDed over it. The
        // name line is 24 for a partial hex and 30 for a full hex.
        return {{background, {MB_PARTIALHEX, HX_AND, 2, 2, 28, 28, false}, NONE}, FIXED, 24, BOLD10};
    case CITY_FULL_HEX: return {{background, {MB_FULLHEX, HX_AND, 2, 2, 28, 28, false}, NONE}, FIXED, 30, BOLD10};
    case CITY_FORTRESS:
    case CITY_FORTRESS2:
    // The fortress box has no offset, so the symbol stays put, yet BELOW_SYMBOL still moves the
    // name line by the city's dy.
    case CITY_NEW_FORTRESS: return {{fortress, NONE, NONE}, BELOW_SYMBOL, 19, PLAIN6};
    case CITY_WESTWALL1:
    case CITY_WESTWALL2:
    case CITY_WESTWALL3:
    case CITY_WESTWALL4: return {{{MB_WESTWALL, HX_AND, 8, 8, 16, 16, false}, NONE, NONE}, FIXED, 21, PLAIN6};
    case CITY_OUVRAGE:
    case CITY_OUVRAGE2: return {{{MB_OUVRAGE, HX_AND, 8, 8, 16, 16, false}, NONE, NONE}, NO_NAME, 0, PLAIN6};
    case CITY_POINT:
        // At symbol position 2 (dx 0, dy 9), the 4 x 4 point lands at (x + 14, y + 23) and the
        // name line becomes 9 + 19 = 28.
        return {{{MB_POINT_CITY, HX_AND, 14, 14, 4, 4, true}, NONE, NONE}, BELOW_SYMBOL, 19, PLAIN6};
    case CITY_REFERENCE_POINT:
        return {{{MB_REFPOINT, HX_AND, 13, 13, 5, 5, true}, NONE, NONE}, BELOW_SYMBOL, 19, PLAIN6};
    case CITY_MAPTEXT_BIG: return {{NONE, NONE, NONE}, FIXED, 21, BOLD10};
    case CITY_IRON:
        return {{{MB_IRONREFPT, HX_AND, 10, 10, 12, 12, true}, NONE, NONE}, BELOW_SYMBOL, 19, PLAIN6};
    case CITY_COAL:
        return {{{MB_COALREFPT, HX_AND, 10, 10, 12, 12, true}, NONE, NONE}, BELOW_SYMBOL, 19, PLAIN6};
    // Copied rather than ANDed, so CityHex records the oasis's whole 12 x 12 box rather than its
    // ink.
    case CITY_OASIS: return {{{MB_OASIS, HX_COPY, 10, 10, 12, 12, true}, NONE, NONE}, BELOW_SYMBOL, 19, PLAIN6};
    case CITY_OLD_FORTRESS:
        return {{{MB_OLDFORTRESS, HX_AND, 8, 8, 16, 16, false}, NONE, NONE}, BELOW_SYMBOL, 19, PLAIN6};
    case CITY_GREAT_FORTRESS:
        return {{{MB_GREATFORTRESS, HX_AND, 8, 8, 16, 16, false}, NONE, NONE}, BELOW_SYMBOL, 19, PLAIN6};
    default: return {{NONE, NONE, NONE}, FIXED, 21, PLAIN6};
    }
}

// The symbol's offset for a keypad position.
void SymbolOffset(int pos, int *dx, int *dy) {
    // The table is indexed by keypad digit: 7 to 9 lift the symbol 9 pixels, 1 to 3 lower it 9, 4
    // and 6 shift it 8 sideways, and 5 leaves it centred.
    static const int offsets[10][2] = {{0, 0}, {-6, 9}, {0, 9}, {6, 9}, {-8, 0},
                                       {0, 0}, {8, 0},  {-6, -9}, {0, -9}, {6, -9}};
    // Any position outside 1 to 9 uses entry 0, which has no offset.
    const int i = pos >= 1 && pos <= 9 ? pos : 0;
    *dx = offsets[i][0];
    *dy = offsets[i][1];
}

// The name's offset from the hex's centre line for a keypad position.
void LabelOffset(int pos, int w, int h, int gap, int *hx, int *vy) {
    // One line step is the text height plus a pixel. For example, position 8 with w 40 and h 10
    // gives hx -20 and vy -22: the name is centred two steps above the line.
    const int h1 = h + 1;
    switch (pos) {
    case 1: *hx = -w; *vy = 0; break;
    case 3: *hx = 0; *vy = 0; break;
    case 4: *hx = -(w + gap); *vy = -h1; break;
    case 5: *hx = -(w / 2); *vy = -h1; break;
    case 6: *hx = gap; *vy = -h1; break;
    case 7: *hx = -w; *vy = -2 * h1; break;
    case 8: *hx = -(w / 2); *vy = -2 * h1; break;
    case 9: *hx = 0; *vy = -2 * h1; break;
    default: *hx = -(w / 2); *vy = 0; break;
    }
}

// PLAIN8, and any value not listed, gives the plain 8 font.
const wxFont &FontOf(FontKind k) {
    switch (k) {
    case BOLD10: return MapFontBold10();
    case PLAIN6: return MapFont6();
    default: return MapFont8();
    }
}

}  // namespace

void MapPainter::CityHex(const MyHex &hex, int x, int y) {
    const MapBitmaps &b = *map.bitmaps;
    // Names are drawn only below zoom 4; symbols are drawn at every zoom.
    const bool names = map.GetZoom() < 4;
    int count = 0;
    // The loop stops at the end of the hex's list or after six cities, whichever comes first.
    for (const MyCity *city = hex.GetCities(); city && count < MAX_CITIES_SHOWN; city = city->GetNext(), ++count) {
        int dx, dy;
        SymbolOffset(city->GetSymbolPos(), &dx, &dy);
        const CityLook look = LookOf(city->GetKind());
        for (const Transfer &t : look.t)
            if (t.slot >= 0) {
                // For example, a point city at keypad 9 (dx 6, dy -9) puts its box at (x + 20, y +
                // 5).
                const int sx = x + t.x + (t.offset ? dx : 0), sy = y + t.y + (t.offset ? dy : 0);
                const HxCanvas *symbol = b.Get(t.slot);
                Put(symbol, sx, sy, t.w, t.h, t.rop);
                // A copied picture covers its whole box; the others change
                // the map only where they aren't white.
                if (t.rop == HX_COPY)
                    Record(PaintedBox::SYMBOL, sx, sy, t.w, t.h);
                else if (symbol)
                    RecordInk(PaintedBox::SYMBOL, *symbol, 0, 0, t.w, t.h, sx, sy);
            }
        // The symbols are already drawn; only the name is skipped, including for a city named "-".
        if (look.lineKind == NO_NAME || !names || !strcmp(city->GetName(), "-"))
            continue;
        // The font must be set before Extent, which measures in the current font. It stays set
        // after the loop ends.
        SetFont(FontOf(look.font));
        int w, h, hx, vy;
        Extent(city->GetName(), &w, &h);
        // The gap matters only for positions 4 and 6: 4 pixels for a point city, 8 for every other
        // kind.
        LabelOffset(city->GetLabelPos(), w, h, city->GetKind() == CITY_POINT ? 4 : 8, &hx, &vy);
        const int line = look.lineKind == BELOW_SYMBOL ? dy + look.line : look.line;
        // x + 16 is the centre of the 32-pixel cell, the line LabelOffset measures from.
        Text(city->GetName(), x + 16 + hx, y + line + vy, PaintedBox::NAME);
    }
}

void MapPainter::PaintCities(const HexRange &h) {
    ForHexes(map, WIDE_HEXES(h), [&](const MyHex &hex, int, int, int x, int y) {
        if (hex.GetCities())
            CityHex(hex, x, y);
    });
}

// Everything is placed relative to the cell shifted by the port direction's offset. Each mark's
// whole box is recorded, even when its bitmap is missing and Put draws nothing.
void MapPainter::PortHex(const MyHex &hex, int x, int y) {
    int dx, dy;
    GetPortOffset(hex.GetPortDirection(), &dx, &dy);
    x += dx;
    y += dy;
    if (hex.GetPortKind() == PORTKIND_STRONG_NATURAL) {
        Put(PortBitmap(PB_STRONG), x + 10, y, 11, 4);
        Record(PaintedBox::SYMBOL, x + 10, y, 11, 4);
    } else if (hex.GetPortKind() == PORTKIND_ARTIFICIAL) {
        Put(PortBitmap(PB_ARTIFICAL), x + 10, y + 17, 11, 2);
        Record(PaintedBox::SYMBOL, x + 10, y + 17, 11, 2);
    }
    struct Symbol {
        int slot, x, w, h;
    };
    // The table is indexed by port type; entry 0 is never read, because only types 1 to 6 draw a
    // symbol.
    static const Symbol symbols[7] = {{-1, 0, 0, 0},
                                      {PB_ZANTHMINOR, 9, 13, 14},
                                      {PB_STANDARD, 10, 11, 13},
                                      {PB_MAJOR, 10, 11, 13},
                                      {PB_GREAT, 10, 11, 13},
                                      {PB_ANCHORAGE, 10, 11, 13},
                                      {PB_MARGINAL, 9, 13, 14}};
    const int type = hex.GetPortType();
    if (type >= 1 && type <= 6) {
        const Symbol &s = symbols[type];
        Put(PortBitmap(s.slot), x + s.x, y + 3, s.w, s.h);
        Record(PaintedBox::SYMBOL, x + s.x, y + 3, s.w, s.h);
    }
}

void MapPainter::PaintPorts(const HexRange &h) {
    // Only hexes with a nonzero port type are visited.
    ForHexes(map, RECT_HEXES(h), [&](const MyHex &hex, int, int, int x, int y) {
        if (hex.GetPortType())
            PortHex(hex, x, y);
    });
}

// Each hex marks breaks on only its west, south-west and south-east sides, with a 10 x 10 hit
// picture placed over that edge.
void MapPainter::PaintBrokenBridges(const HexRange &h) {
    const HxCanvas *hit = map.bitmaps->Get(MB_HIT);
    ForHexes(map, RECT_HEXES(h), [&](const MyHex &, int c, int r, int x, int y) {
        const MySit &sit = *map.GetSit(c, r);
        if (!sit.AnyBridgeBreak())
            return;
        if (sit.GetBridgeBreak(DIR_W))
            Put(hit, x - 3, y + 12, 10, 10);
        if (sit.GetBridgeBreak(DIR_SW))
            Put(hit, x + 4, y + 28, 10, 10);
        if (sit.GetBridgeBreak(DIR_SE))
            Put(hit, x + 19, y + 28, 10, 10);
    });
    // Both settings stay in force for the layers PaintLayers calls after this one.
    SetFont(MapFontBold8());
    dc.SetBrush(HxBrush(HX_WHITE));
}
