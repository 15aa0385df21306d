// The map painter's drawing in map pixels and the order of its layers.
#include "mapview/painter.h"

#include "mapview/mymap.h"
#include "mapview/paintfonts.h"

#include <wx/font.h>

#include <algorithm>

namespace {

// Fill colour for the area outside the map.
const HxColour MARGIN_GREY(192, 192, 192);

// Shared by every painter; while it is null, Record, RecordInk and Text keep nothing.
std::vector<PaintedBox> *paintRecord = nullptr;

}  // namespace

// The font starts null, so Text draws nothing until SetFont or PaintLayers sets one.
MapPainter::MapPainter(MyMap &map, HxCanvas &dc, int originX, int originY)
    : map(map), dc(dc), ox(originX), oy(originY), font(nullptr) {}

// Map pixels become canvas pixels by subtracting the origin. For example, x 330 with ox 320 is
// drawn at canvas column 10.
void MapPainter::Put(const HxCanvas *bmp, int x, int y, int w, int h, HxRop rop, int sx, int sy) {
    if (bmp)
        dc.Blit(x - ox, y - oy, w, h, *bmp, sx, sy, rop);
}

void MapPainter::PutOwn(const HxCanvas *bmp, int x, int y, HxRop rop) {
    if (bmp)
        dc.Blit(x - ox, y - oy, bmp->GetWidth(), bmp->GetHeight(), *bmp, 0, 0, rop);
}

void MapPainter::Masked(const HxCanvas *pic, const HxCanvas *mask, int x, int y, int w, int h) {
    // Picture XOR, mask AND, picture XOR: the map where the mask is white,
    // the picture where it is black.
    if (!pic || !mask)
        return;
    // Where the mask is white, the AND keeps map XOR picture and the second XOR restores the map.
    // Where it is black, the AND clears the pixel and the second XOR leaves the picture. The three
    // steps must stay in this order.
    Put(pic, x, y, w, h, HX_XOR);
    Put(mask, x, y, w, h, HX_AND);
    Put(pic, x, y, w, h, HX_XOR);
}

void MapPainter::Line(int x1, int y1, int x2, int y2) { dc.DrawLine(x1 - ox, y1 - oy, x2 - ox, y2 - oy); }

void MapPainter::Fill(int x, int y, int w, int h, HxColour c) { dc.FillRect(x - ox, y - oy, w, h, c); }

void MapPainter::Text(const char *text, int x, int y, PaintedBox::Kind kind) {
    if (!font)
        return;
    dc.DrawText(text, x - ox, y - oy, *font);
    // To find the ink, the text is drawn again in black on a scratch canvas of its own extent, and
    // that canvas is scanned.
    if (paintRecord) {
        int w, h;
        Extent(text, &w, &h);
        if (w <= 0 || h <= 0)
            return;
        HxCanvas cell(w, h);
        cell.SetTextForeground(HX_BLACK);
        cell.DrawText(text, 0, 0, *font);
        RecordInk(kind, cell, 0, 0, w, h, x, y, text);
    }
}

void SetPaintRecord(std::vector<PaintedBox> *record) { paintRecord = record; }

void MapPainter::Record(PaintedBox::Kind kind, int x, int y, int w, int h) {
    if (paintRecord)
        paintRecord->push_back({kind, x, y, w, h, ""});
}

void MapPainter::RecordInk(PaintedBox::Kind kind, const HxCanvas &bmp, int sx, int sy, int w, int h, int x, int y,
                           const char *text) {
    if (!paintRecord)
        return;
    // The ink is what isn't white: the box around it.
    w = std::min(w, bmp.GetWidth() - sx);
    h = std::min(h, bmp.GetHeight() - sy);
    // Nothing inked leaves x1 at -1, so no box is added. Ink in columns 3 to 5 and rows 2 to 4
    // gives the box (x + 3, y + 2, 3, 3).
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (bmp.GetPixel(sx + i, sy + j) != HX_WHITE) {
                x0 = std::min(x0, i);
                x1 = std::max(x1, i);
                y0 = std::min(y0, j);
                y1 = std::max(y1, j);
            }
    if (x1 >= 0)
        paintRecord->push_back({kind, x + x0, y + y0, x1 - x0 + 1, y1 - y0 + 1, text});
}

// Both sizes are 0 when no font is set.
void MapPainter::Extent(const char *text, int *w, int *h) const {
    *w = *h = 0;
    if (font)
        HxCanvas::GetTextExtent(text, *font, w, h);
}

void MapPainter::PaintMargins(const HexRange &h) {
    const int right = 32 * map.width, bottom = 32 * map.height;
    const int cw = dc.GetWidth(), ch = dc.GetHeight();
    // Right of the map and below it, as far as the canvas reaches; the
    // last hex of each odd row is drawn over the first half of it.
    if (ox + cw > right)
        Fill(right, oy, ox + cw - right, ch, MARGIN_GREY);
    if (oy + ch > bottom)
        Fill(ox, bottom, cw, oy + ch - bottom, MARGIN_GREY);
    // h.r0 | 1 is the first odd row at or after r0 (4 gives 5). Odd rows start 16 pixels right,
    // leaving a gap at their left that is filled grey.
    if (ox < 16)
        for (int r = h.r0 | 1; r <= h.r1; r += 2)
            Fill(0, 32 * r, 16, 32, MARGIN_GREY);
}

// Each layer paints over the ones before it. Transparent text and the plain 8 font are set first,
// so every call starts from the same state.
void MapPainter::PaintLayers(const HexRange &h) {
    dc.SetTextOpaque(false);
    dc.SetTextBackground(HX_WHITE);
    font = &MapFont8();
    PaintTerrain(h);
    PaintBlends(h);
    PaintRivers(h);
    PaintWaterSides(h);
    PaintRelief(h);
    PaintRoads(h);
    PaintEscarpments(h);
    PaintBorders(h);
    PaintOwners(h);
    PaintCities(h);
    PaintPorts(h);
    PaintBrokenBridges(h);
    PaintStacks(h);
    PaintStatusMarks(h);
}
