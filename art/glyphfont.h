// The built-in bitmap font of counter strengths (`GlyphBitmaps`): slots 0 to
// 9 hold the digits, slot 10 the minus sign, slots 65 to 90 the capitals by
// their character code; K, O, Q, W and Y show the minus sign. Every other
// slot is empty (null). Glyphs are canvases 7 pixels high, black ink on white.
#pragma once

class HxCanvas;

const int GLYPH_SLOTS = 127;
const int GLYPH_MINUS = 10;

extern HxCanvas *GlyphBitmaps[GLYPH_SLOTS];

// Makes the glyphs into the table (freeing any made before). Called by the
// map window's construction, after the toolkit started.
void CreateGlyphFont();
// Empties the table.
void FreeGlyphFont();
// The glyph in a slot; null for an empty slot, a slot out of range, or
// before the font is made.
const HxCanvas *GetGlyph(int slot);
