/*
 * Draws the parts that counter pictures share on an HxCanvas: the ground box with or without its
 * frame, text centred in a toolkit or glyph font, and bitmap copies.
 */
#include "model/counterdraw.h"

#include "gfx/canvas.h"
#include "model/texttoken.h"

void DrawMarkerBox(HxCanvas *dc, int x, int y) {
    dc->SetPen(HxPen(HX_BLACK));
    dc->SetBrush(HxBrush(HX_WHITE));
    dc->DrawRectangle(x, y, COUNTER_WIDTH, COUNTER_HEIGHT);
}

void DrawCounterGround(HxCanvas *dc, int x, int y, int outline, const HxColour &bg) {
    dc->SetBrush(HxBrush(bg));
    if (outline) {
        dc->SetPen(HxPen(HX_BLACK));
        dc->DrawRectangle(x, y, COUNTER_WIDTH, COUNTER_HEIGHT);
    } else {
        // The pen takes the ground colour too, so the inner box shows no edge and the outer
        // one-pixel ring is left as it was.
        dc->SetPen(HxPen(bg));
        dc->DrawRectangle(x + 1, y + 1, COUNTER_WIDTH - 2, COUNTER_HEIGHT - 2);
    }
}

// The left edge is cx minus half the width, rounded down: text 15 pixels wide centred on 14 starts
// at 7.
void DrawTextCentred(HxCanvas *dc, const char *text, int cx, int y, const wxFont &font) {
    int w = 0, h = 0;
    HxCanvas::GetTextExtent(text, font, &w, &h);
    dc->DrawText(text, cx - w / 2, y, font);
}

void DrawGlyphTextCentred(HxCanvas *dc, int cx, int y, const char *text) {
    DrawGlyphText(dc, cx - GetGlyphTextWidth(text) / 2, y, text);
}

void DrawCounterBitmap(HxCanvas *dc, int x, int y, int w, int h, const HxCanvas *bmp) {
    if (bmp && bmp->IsOk())
        dc->Blit(x, y, w, h, *bmp, 0, 0);
}
