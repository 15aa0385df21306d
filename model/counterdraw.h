// Drawing steps the counter pictures share.
#pragma once

class HxCanvas;
class wxFont;
struct HxColour;

const int COUNTER_WIDTH = 28;
const int COUNTER_HEIGHT = 27;

// The white marker box with its black one-pixel frame, 28 x 27 at x, y.
void DrawMarkerBox(HxCanvas *dc, int x, int y);
// The picture's ground in one colour: with outline the framed 28 x 27 box,
// without only the inner 26 x 25 box, unframed.
void DrawCounterGround(HxCanvas *dc, int x, int y, int outline, const HxColour &bg);
// Text in a toolkit font, centred on cx by its width, its top at y.
void DrawTextCentred(HxCanvas *dc, const char *text, int cx, int y, const wxFont &font);
// Text in the glyph font, centred on cx by its width, its top at y.
void DrawGlyphTextCentred(HxCanvas *dc, int cx, int y, const char *text);
// Copies w x h pixels of the bitmap to x, y as they are; a missing bitmap
// draws nothing.
void DrawCounterBitmap(HxCanvas *dc, int x, int y, int w, int h, const HxCanvas *bmp);
