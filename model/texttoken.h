// Small text helpers every counter kind uses: names and texts as one
// whitespace-free token of the scenario file, integers as text, and the
// strength texts of counter pictures in the built-in glyph font.
#pragma once

class HxCanvas;

// In place: every blank becomes '_', then every line break the byte 0xA4.
void text2token(char *buf);
// In place: every '_' becomes a blank, then every byte 0xA4 a line break.
void token2text(char *buf);
// 0 for null, "" or a text of only blanks and tabs; else 1.
int hastext(const char *text);
// The number as "%d" in a static buffer that the next call overwrites.
char *int2str(int value);
// Width in pixels of the text as DrawGlyphText lays it out.
int GetGlyphTextWidth(const char *text);
// Draws the text in the glyph font, the first cell's top left corner at x, y:
// ink in the canvas's text colour, the rest of each glyph in its text
// background colour. Characters without a glyph draw nothing.
void DrawGlyphText(HxCanvas *dc, int x, int y, const char *text);
