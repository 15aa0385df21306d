// Layers 16 and 17 of the map: what stands in a hex (its top ground unit,
// a stack box, an old-style flag, air groups, ships or the most important
// marker) and the status marks over it; the stack box, the flagpole and the
// movement-range overlay.
#include "mapview/paintsettings.h"
#include "mapview/paintterrain.h"
#include "mapview/symbols.h"
#include "model/counter.h"
#include "model/gamestate.h"
#include "model/nationalities.h"
#include "model/ship.h"
#include "model/sit.h"
#include "model/texttoken.h"
#include "model/unittypes.h"

#include <wx/font.h>
#include <wx/gdicmn.h>

#include <cstdio>
#include <memory>

namespace {

// Colours of a hex's ground nationality; a hex owned by neither side, or a
// nationality outside the table, is drawn in black on white.
struct GroundColours {
    // These black-on-white defaults stay unless ColoursOf finds a used table entry.
    HxColour symbol = HX_BLACK, background = HX_WHITE, text = HX_BLACK;
};

bool IsSide(int side) { return side == SIDE_AXIS || side == SIDE_ALLIED; }

// Returns the defaults for an owner that is neither side, and for a subtype whose short and long
// names are both empty.
GroundColours ColoursOf(int owner, int nat) {
    GroundColours g;
    if (!IsSide(owner))
        return g;
    const SubType &t = GetSubType(owner, nat);
    if (!t.shortName[0] && !t.longName[0])
        return g;
    g.symbol = t.symbolColour;
    g.background = t.bgColour;
    g.text = t.textColour;
    return g;
}

// The corps-marker class shown for an armour-effects class.
int CorpsClassOf(int aec) {
    switch (aec) {
    case 1: return CORPS_ARMOUR;
    case 2: return CORPS_MECH;
    case 3:
    case 5: return CORPS_MIXED;
    default: return CORPS_INFANTRY;
    }
}

// Follows the GetNext chain and returns null for an empty chain or when no counter has that kind.
Counter *FirstOfKind(Counter *chain, int kind) {
    for (Counter *c = chain; c; c = c->GetNext())
        if (c->GetKind() == kind)
            return c;
    return nullptr;
}

// Each comparison adds 1 or 0 to the count.
int CountKind(Counter *chain, int kind) {
    int n = 0;
    for (Counter *c = chain; c; c = c->GetNext())
        n += c->GetKind() == kind;
    return n;
}

// The first ship of the hex, or of the selection for the selected hex.
Counter *FirstShip(MySit &sit, bool isCur) {
    // The hex's own ship wins; only for the selected hex does an empty hex fall back to the first
    // ship of LineSelected.
    Counter *ship = sit.GetFirstShip();
    return ship || !isCur ? ship : FirstOfKind(LineSelected, CNT_SHIP);
}

int ShipNationality(Counter *ship) {
    // Gives 0 when the counter is not a MyShip.
    const MyShip *s = dynamic_cast<const MyShip *>(ship);
    return s ? s->GetNationality() : 0;
}

}  // namespace

// Draws a pole two pixels wide and 13 long with the current pen, in canvas coordinates, which is
// why callers subtract ox and oy.
void DrawFlagpole(HxCanvas *dc, int x, int y) {
    dc->DrawLine(x, y, x, y + 12);
    dc->DrawLine(x + 1, y, x + 1, y + 12);
}

// Fills a 26 by 25 box in the background colour. It then colours the class's unit symbol through
// its mask in the symbol colour: classes 0, 1, 2 and 5 use unit types 20, 3, 27 and 30, and any
// other class gets no symbol. Next it draws the pole and writes the number, shifted left as the
// number grows: 7 at x+12, 42 at x+10, 150 at x+9.
void DrawStackBox(HxCanvas *dc, int x, int y, HxColour symbol, HxColour background, HxColour text, int aecClass,
                  int number) {
    dc->SetPen(HxPen(background));
    dc->SetBrush(HxBrush(background));
    dc->DrawRectangle(x + 1, y + 1, 26, 25);
    int type = -1;
    switch (aecClass) {
    case 0: type = 20; break;  // Infantry
    case 1: type = 3; break;   // Armored/Panzer
    case 2: type = 27; break;  // Mechanized
    case 5: type = 30; break;  // Mixed
    }
    // The symbol is coloured only when the unit type has a symbol bitmap.
    if (type >= 0 && GetUnitType(type).symbol)
        dc->ColourThroughMask(x + 7, y + 5, 13, 11, *GetUnitType(type).symbol, 0, 0, symbol);
    dc->SetPen(HxPen(symbol));
    dc->DrawLine(x + 6, y + 5, x + 6, y + 25);
    dc->DrawLine(x + 7, y + 16, x + 7, y + 25);
    dc->SetTextBackground(background);
    dc->SetTextForeground(text);
    const int tx = number < 10 ? x + 12 : number < 100 ? x + 10 : x + 9;
    DrawGlyphText(dc, tx, y + 17, int2str(number));
}

// With old symbols, draws the shown strength and a corps marker on a flagpole. Otherwise it counts
// the combat units, adding the selection's units in the selected hex. A count above 1 with corps
// markers on draws a stack box; anything else draws the top unit with depth lines.
void MapPainter::GroundHex(int c, int r, MySit &sit, int x, int y) {
    const bool selected = c == cur.x && r == cur.y && LineSelected;
    const int owner = sit.GetOwner(), nat = sit.GetTopNationality();
    const GroundColours colours = ColoursOf(owner, nat);
    char text[16];
    // Sixteen bytes hold any int in decimal with its sign and terminator.
    snprintf(text, sizeof text, "%d", sit.GetShownStrength());
    if (OldMapSymbols) {
        int tw, th;
        Extent(text, &tw, &th);
        if (!TransparentText) {
            dc.SetPen(HxPen(HX_WHITE));
            dc.SetBrush(HxBrush(HX_WHITE));
            // Calls straight on dc take canvas coordinates, hence the - ox and - oy; Put, Text and
            // Record are given the map position.
            dc.DrawRectangle(x + 9 - ox, y + 14 - oy, tw + 2, th + 1);
        }
        const int strength = sit.GetShownStrength();
        Text(text, strength < 10 ? x + 12 : strength < 100 ? x + 10 : x + 9, y + 16);
        const int cls = CorpsClassOf(sit.GetStackAEC());
        if (IsSide(owner)) {
            Put(CorpsMarker(owner, nat, cls), x + 6, y + 4, 18, 13);
        } else {
            // For a hex owned by neither side, a marker bitmap is made for this call alone in the
            // default colours, and unique_ptr frees it after the Put.
            std::unique_ptr<HxCanvas> neutral(CreateCCBitmap(colours.symbol, colours.background, cls));
            Put(neutral.get(), x + 6, y + 4, 18, 13);
        }
        Record(PaintedBox::COUNTER, x + 6, y + 4, 18, 13);
        dc.SetPen(HxPen(HX_BLACK));
        DrawFlagpole(&dc, x + 6 - ox, y + 16 - oy);
        return;
    }
    int count = sit.CountCombatUnits();
    Counter *top = sit.GetFirstUnit();
    // In the selected hex, the selection's units add to the count and give the top unit when the
    // hex has none of its own.
    if (selected) {
        count += CountKind(LineSelected, CNT_UNIT);
        if (!top)
            top = FirstOfKind(LineSelected, CNT_UNIT);
    }
    if (!top)
        return;
    dc.SetPen(HxPen(HX_BLACK));
    // The box shows the stack's shown strength, not the unit count.
    if (count > 1 && UseCorpsMarkers) {
        DrawStackBox(&dc, x + 2 - ox, y + 2 - oy, colours.symbol, colours.background, colours.text,
                     sit.GetStackAEC(), sit.GetShownStrength());
        Record(PaintedBox::COUNTER, x + 3, y + 3, 26, 25);
        // DrawStackBox left the stack's colours as text colours, so black on white is restored for
        // later text.
        dc.SetTextForeground(HX_BLACK);
        dc.SetTextBackground(HX_WHITE);
        if (sit.CountOtherCounters() > 0)
            DepthLines(x, y, BOX_DEPTH);
        return;
    }
    TopWithDepth(top, sit, x, y, GROUND_DEPTH);
}

// Only one picture is drawn. The first table entry the hex has wins and returns. Otherwise mines
// are drawn, with Axis mines taking precedence, and their count written below. Failing that comes
// a note, then points, then hit 0, in that order.
void MapPainter::MarkerHex(MySit &sit, int x, int y) {
    const MapBitmaps &b = *map.bitmaps;
    struct Marker {
        // A pointer to the MySit test for the marker; it is called through sit.*has.
        int (MySit::*has)() const;
        const HxCanvas *pic;
    };
    const Marker pictures[] = {
        {&MySit::HasFort, b.Get(MB_MAPFORT)},
        {&MySit::HasAirfield, b.Get(MB_PERMAF)},
        {&MySit::HasMulberry, b.Get(MB_MAPFORT)},
        {&MySit::HasFieldworks, SymbolBitmap(SYM_MAPFIELD)},
        {&MySit::HasImprovedFort, SymbolBitmap(SYM_MAPIMPFORT)},
        {&MySit::HasEntrenchment, SymbolBitmap(SYM_MAPENT)},
        {&MySit::HasZeppelinBase, SymbolBitmap(SYM_ZEPBASE)},
        {&MySit::HasBalloonBarrage, SymbolBitmap(SYM_BAL_BARRAGE)},
        {&MySit::HasContestedMarker, SymbolBitmap(SYM_CONTEST)},
    };
    for (const Marker &m : pictures) {
        if (!(sit.*m.has)())
            continue;
        Put(m.pic, x + 6, y + 4, 19, 19);
        Record(PaintedBox::COUNTER, x + 6, y + 4, 19, 19);
        // Comparing member pointers picks out the Mulberry row, which reuses the fort picture and
        // then adds the Mulberry symbol over it.
        if (m.has == &MySit::HasMulberry)
            Put(SymbolBitmap(SYM_MULBERRY), x + 7, y + 7, 17, 12, HX_COPY, 1, 1);
        return;
    }
    const int axisMines = sit.GetAxisMines(), alliedMines = sit.GetAlliedMines();
    if (axisMines > 0 || alliedMines > 0) {
        if (axisMines > 0)
            Put(SymbolBitmap(SYM_AXMINE), x + 9, y + 3, 14, 12, HX_AND);
        else
            Masked(SymbolBitmap(SYM_ALMINE), SymbolBitmap(SYM_AXMINE), x + 9, y + 3, 14, 12);
        Record(PaintedBox::COUNTER, x + 9, y + 3, 14, 12);
        Text(int2str(axisMines > 0 ? axisMines : alliedMines), x + 16, y + 15);
        return;
    }
    // Put is called even when pic is null; only the Record call is guarded.
    const HxCanvas *pic = sit.HasNote() ? b.Get(MB_MAPNOTE)
                          : sit.HasPts() ? b.Get(MB_MAPSP)
                          : sit.HasHit(0) ? b.Get(MB_MAPHIT)
                                          : nullptr;
    Put(pic, x + 6, y + 4, 19, 19);
    if (pic)
        Record(PaintedBox::COUNTER, x + 6, y + 4, 19, 19);
}

// One thing is drawn per hex, chosen in this order: ground units (or any selection in the selected
// hex), air units, ships, and finally markers.
void MapPainter::StackHex(int c, int r, MySit &sit, int x, int y) {
    const bool isCur = c == cur.x && r == cur.y;
    if (sit.HasUnitsPresent() || (isCur && LineSelected)) {
        GroundHex(c, r, sit, x, y);
        return;
    }
    if (sit.HasAirUnits()) {
        if (OldMapSymbols) {
            const HxCanvas *symbol = GetAirSubType(sit.GetAirSide(), sit.GetTopNationality()).activeSymbol;
            dc.SetPen(HxPen(HX_BLACK));
            Record(PaintedBox::COUNTER, x + 5, y + 3, 19, 15);
            // With other counters present, the symbol moves one pixel up and left and gets a right
            // and bottom edge two pixels thick.
            if (!sit.HasMisc()) {
                Put(symbol, x + 6, y + 4, 18, 13);
                DrawFlagpole(&dc, x + 6 - ox, y + 16 - oy);
            } else {
                Put(symbol, x + 5, y + 3, 18, 13);
                Line(x + 23, y + 5, x + 23, y + 16);
                Line(x + 23, y + 16, x + 7, y + 16);
                Line(x + 23, y + 5, x + 23, y + 17);
                Line(x + 23, y + 17, x + 7, y + 17);
                DrawFlagpole(&dc, x + 5 - ox, y + 16 - oy);
            }
            return;
        }
        // New-style air groups and ships share the depth kind that adds the extra bottom line.
        TopWithDepth(sit.GetFirstAirUnit(), sit, x, y, AIR_SHIP_DEPTH);
        return;
    }
    if (Counter *ship = FirstShip(sit, isCur)) {
        if (OldMapSymbols) {
            Put(GetShipSubType(ship->GetSide(), ShipNationality(ship)).symbol, x + 6, y + 4, 18, 13);
            Record(PaintedBox::COUNTER, x + 6, y + 4, 18, 13);
            return;
        }
        TopWithDepth(sit.GetFirstShip(), sit, x, y, AIR_SHIP_DEPTH);
        return;
    }
    MarkerHex(sit, x, y);
}

// A null top draws nothing. Otherwise the counter is drawn and recorded at a 2-pixel inset, and
// depth lines follow only when the hex holds more than one counter.
void MapPainter::TopWithDepth(Counter *top, MySit &sit, int x, int y, DepthKind depth) {
    if (!top)
        return;
    top->Draw(&dc, x + 2 - ox, y + 2 - oy, 0);
    Record(PaintedBox::COUNTER, x + 2, y + 2, 28, 27);
    if (sit.CountCounters() > 1)
        DepthLines(x, y, depth);
}

// Draws a right edge two pixels thick at x+28 and x+29 from y+5 to y+28, and a bottom line at y+28
// from x+5. The bottom line runs to x+30 for a stack box and to x+29 otherwise.
void MapPainter::DepthLines(int x, int y, DepthKind depth) {
    dc.SetPen(HxPen(HX_BLACK));
    Line(x + 29, y + 5, x + 29, y + 28);
    Line(x + 28, y + 5, x + 28, y + 28);
    // An air group's or ship's picture is a pixel lower at its foot.
    if (depth == AIR_SHIP_DEPTH)
        Line(x + 5, y + 27, x + 29, y + 27);
    Line(x + 5, y + 28, depth == BOX_DEPTH ? x + 30 : x + 29, y + 28);
}

void MapPainter::PaintStacks(const HexRange &h) {
    ForHexes(map, WIDE_HEXES(h), [&](const MyHex &, int c, int r, int x, int y) {
        StackHex(c, r, *map.GetSit(c, r), x, y);
    });
}

// The target mark needs CMV to be set. Supply 2 gives the no-supply picture, supply 1 the
// special-supply picture, and any other value neither. Owner SIDE_AXIS picks the Axis pictures,
// and every other owner picks the other set.
void MapPainter::StatusHex(const MySit &sit, int x, int y) {
    const MapBitmaps &b = *map.bitmaps;
    if (CMV && sit.IsTarget())
        Put(b.Get(MB_TARGET), x + 20, y, 12, 12);
    if (sit.IsAirTarget())
        Put(b.Get(MB_AIRTARGET), x + 8, y, 12, 12);
    if (sit.GetHarassmentHits() > 0)
        Text(int2str(sit.GetHarassmentHits()), x + 6, y);
    const bool axis = sit.GetOwner() == SIDE_AXIS;
    if (sit.GetSupply() == 2)
        Put(b.Get(axis ? MB_AXNOSUPPLY : MB_NOSUPPLY), x + 2, y + 20, 10, 9);
    else if (sit.GetSupply() == 1)
        Put(b.Get(axis ? MB_AXISSPCSUPPLY : MB_SPCSUPPLY), x + 2, y + 20, 10, 9);
    if (sit.IsIsolated())
        Put(b.Get(axis ? MB_AXISISOLATED : MB_ISOLATED), x + 11, y + 20, 6, 9);
}

void MapPainter::PaintStatusMarks(const HexRange &h) {
    ForHexes(map, WIDE_HEXES(h),
             [&](const MyHex &, int c, int r, int x, int y) { StatusHex(*map.GetSit(c, r), x, y); });
}

// With GrayHexes off, nothing is drawn, not even the movement numbers. Rows are walked bottom to
// top over columns c0 to cEnd-1, and hexes without a situation are skipped.
void MyMap::DrawReachOverlay(MapPainter &p, int c0, int r0, int cEnd, int r1) {
    if (!GrayHexes)
        return;
    p.SetFont(*wxSWISS_FONT);
    const HxCanvas *mask = SymbolBitmap(SYM_HEXMASK);
    HxCanvas &dc = p.Canvas();
    for (int r = r1; r >= r0; --r)
        for (int c = c0; c < cEnd; ++c) {
            const MySit *sit = GetSit(c, r);
            if (!sit)
                continue;
            const int x = HexCellX(c, r), y = HexCellY(r);
            // Only the low 14 bits are the cost; for example, 0x4005 gives 5. Only values 1 to 99
            // are written.
            const int v = sit->GetMoveCost() & 0x3fff;
            if (ShowMpsOnMap && v >= 1 && v <= 99) {
                const char *text = int2str(v);
                int tw, th;
                p.Extent(text, &tw, &th);
                dc.SetPen(HxPen(HX_WHITE));
                dc.SetBrush(HxBrush(HX_WHITE));
                // The white box sits under the text in canvas coordinates, one pixel left of it
                // and two pixels wider.
                dc.DrawRectangle(x - 1 - p.OriginX(), y - p.OriginY(), tw + 2, th);
                p.Text(text, x, y);
            }
            if (sit->IsGrayed())
                p.Put(mask, x, y - 2, 32, 35, HX_AND);
        }
}
