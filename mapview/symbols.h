// Symbols composed in a nationality's colours: the active air group, the
// ship and the four corps markers, each 18 x 13 pixels.
#pragma once

#include "gfx/canvas.h"
#include "model/nationalities.h"

const int SYMBOL_WIDTH = 18;
const int SYMBOL_HEIGHT = 13;

// Each returns a new symbol that the caller owns: lines in the pen colour
// on the fill colour.
HxCanvas *CreateActiveAirgrpBitmap(HxColour pen, HxColour fill);
HxCanvas *CreateShipBitmap(HxColour pen, HxColour fill);
// A corps marker of a class (CORPS_INFANTRY ... CORPS_ARMOUR). The frame is
// black whatever the line colour; a class outside 0 to 3 gets the frame only.
HxCanvas *CreateCCBitmap(HxColour line, HxColour fill, int symbolClass);

// The corps marker of a ground nationality, composed in its symbol and
// background colours the first time it is asked for and kept in the
// nationality's record. Null for a side, nationality or class outside the
// tables.
HxCanvas *CorpsMarker(int side, int nat, int symbolClass);

// The air and ship symbols are composed when their tables are filled:
// ComposeAirSymbols(CreateActiveAirgrpBitmap) and
// ComposeShipSymbols(CreateShipBitmap).

// The shapes, drawn with the canvas's current pen and brush. Lines leave
// out their end point.
void DrawSymbolFrame(HxCanvas &dc);
void DrawAirSymbol(HxCanvas &dc);
void DrawShipSymbol(HxCanvas &dc);
void DrawInfantrySymbol(HxCanvas &dc);
void DrawArmourSymbol(HxCanvas &dc);
void DrawMixedSymbol(HxCanvas &dc);
void DrawMechSymbol(HxCanvas &dc);
