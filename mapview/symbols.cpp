/*
 * Composes the 18 x 13 unit symbols on canvases. NewSymbol makes a canvas filled with the fill
 * colour and sets the pen and brush, the frame rectangle is drawn with that brush, and the shape
 * functions then draw rows and lines over it with the current pen. CorpsMarker keeps each composed
 * corps marker in the slot CorpsMarkerSlot gives and builds it only when that slot is still empty.
 */
#include "mapview/symbols.h"

namespace {

// A horizontal line on row y. Because lines leave out their end point, Row(dc, 1, 7, 11) colours x
// 7 to 10.
void Row(HxCanvas &dc, int y, int x1, int x2) { dc.DrawLine(x1, y, x2, y); }

// The symbol's bitmap with pen and brush set, ready for the shapes.
HxCanvas *NewSymbol(HxColour pen, HxColour fill) {
    // The brush is the fill colour as well, so the frame's inside stays the same colour as the
    // background.
    HxCanvas *dc = new HxCanvas(SYMBOL_WIDTH, SYMBOL_HEIGHT, fill);
    dc->SetPen(HxPen(pen, 1, HX_SOLID));
    dc->SetBrush(HxBrush(fill));
    return dc;
}

}  // namespace

void DrawSymbolFrame(HxCanvas &dc) { dc.DrawRectangle(0, 0, SYMBOL_WIDTH, SYMBOL_HEIGHT); }

void DrawAirSymbol(HxCanvas &dc) {
    Row(dc, 1, 7, 11);
    Row(dc, 2, 7, 11);
    Row(dc, 3, 1, 17);
    Row(dc, 4, 1, 17);
    Row(dc, 5, 2, 16);
    for (int y = 6; y <= 9; ++y)
        Row(dc, y, 7, 11);
    Row(dc, 10, 5, 13);
    Row(dc, 11, 4, 14);
}

void DrawShipSymbol(HxCanvas &dc) {
    for (int y = 1; y <= 4; ++y)
        Row(dc, y, 8, 9);
    // Rows 4 to 6 hold two or three separate pieces each, so some rows are drawn in more than one
    // call.
    Row(dc, 4, 12, 13);
    Row(dc, 5, 6, 7);
    Row(dc, 5, 8, 10);
    Row(dc, 5, 12, 14);
    Row(dc, 6, 2, 5);
    Row(dc, 6, 7, 10);
    Row(dc, 6, 12, 14);
    Row(dc, 7, 3, 5);
    Row(dc, 7, 7, 15);
    Row(dc, 8, 0, 19);
    Row(dc, 9, 1, 19);
    Row(dc, 10, 2, 16);
}

void DrawInfantrySymbol(HxCanvas &dc) {
    dc.DrawLine(1, 1, 17, 12);
    dc.DrawLine(18, 0, 0, 12);
}

void DrawArmourSymbol(HxCanvas &dc) {
    dc.DrawLine(13, 4, 4, 4);
    dc.DrawLine(4, 4, 4, 8);
    dc.DrawLine(4, 8, 13, 8);
    dc.DrawLine(13, 8, 13, 4);
}

void DrawMixedSymbol(HxCanvas &dc) {
    DrawArmourSymbol(dc);
    // Short diagonals run from just inside the rectangle's corners to the corners of the symbol.
    dc.DrawLine(12, 4, 17, 0);
    dc.DrawLine(5, 4, 0, 0);
    dc.DrawLine(5, 8, 0, 12);
    dc.DrawLine(12, 8, 17, 12);
}

void DrawMechSymbol(HxCanvas &dc) {
    dc.DrawLine(0, 0, 17, 12);
    dc.DrawLine(0, 12, 17, 0);
    DrawArmourSymbol(dc);
}

HxCanvas *CreateActiveAirgrpBitmap(HxColour pen, HxColour fill) {
    HxCanvas *dc = NewSymbol(pen, fill);
    DrawSymbolFrame(*dc);
    DrawAirSymbol(*dc);
    return dc;
}

HxCanvas *CreateShipBitmap(HxColour pen, HxColour fill) {
    HxCanvas *dc = NewSymbol(pen, fill);
    DrawSymbolFrame(*dc);
    DrawShipSymbol(*dc);
    return dc;
}

HxCanvas *CreateCCBitmap(HxColour line, HxColour fill, int symbolClass) {
    // The frame is drawn with a black pen. The pen switches to the line colour only after the
    // frame, so only the class shape uses it.
    HxCanvas *dc = NewSymbol(HX_BLACK, fill);
    DrawSymbolFrame(*dc);
    dc->SetPen(HxPen(line, 1, HX_SOLID));
    switch (symbolClass) {
    case CORPS_INFANTRY: DrawInfantrySymbol(*dc); break;
    case CORPS_MIXED: DrawMixedSymbol(*dc); break;
    case CORPS_MECH: DrawMechSymbol(*dc); break;
    case CORPS_ARMOUR: DrawArmourSymbol(*dc); break;
    default: break;
    }
    return dc;
}

HxCanvas *CorpsMarker(int side, int nat, int symbolClass) {
    HxCanvas **slot = CorpsMarkerSlot(side, nat, symbolClass);
    if (!slot)
        return nullptr;
    // The marker is built only once. Later calls return the same canvas, which the slot keeps, so
    // every caller shares it.
    if (!*slot) {
        const SubType &sub = GetSubType(side, nat);
        *slot = CreateCCBitmap(sub.symbolColour, sub.bgColour, symbolClass);
    }
    return *slot;
}
