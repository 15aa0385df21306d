// The map painter's entry: draws the map layers of the hexes under each
// rectangle (window pixels) into the back buffer. At full size the layers
// draw straight into the buffer; at any other zoom step they draw at full
// size into a scratch canvas, band by band, which is scaled into the
// buffer. Either way nothing outside the rectangle changes.
#include "mapview/mymap.h"

#include "mapview/painter.h"
#include "mapview/resources.h"
#include "model/gamestate.h"

#include <algorithm>

namespace {

// Light grey of the area outside the map.
const HxColour MAP_MARGIN_GREY(192, 192, 192);

// Largest scratch band, in pixels: bounds the memory of a paint at the
// smallest zoom steps.
const long MAX_BAND_PIXELS = 1L << 21;

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

HexRange HexRangeOf(int x0, int y0, int x1, int y1, int width, int height) {
    // Computed in map pixels, so that no zoom step loses a hex to the
    // rounding of a window cell.
    HexRange h;
    h.c0 = std::max(FloorDiv(x0, 32) - 1, 0);
    h.c1 = std::min(FloorDiv(x1, 32) + 2, width);
    h.r0 = std::max(FloorDiv(y0, 32) - 1, 0);
    h.r1 = std::min(FloorDiv(y1, 32) + 1, height - 1);
    h.wr0 = std::max(h.r0 - 1, 0);
    h.wr1 = std::min(h.r1 + 1, height - 1);
    h.wc0 = std::max(h.c0 - 1, 0);
    h.wc1 = std::min(h.c1 + 1, width);
    return h;
}

void MyMap::PaintMapArea(const std::vector<wxRect> &rects) {
    if (Phase == PHASE_NOGAME) {
        PaintNoGame(rects);
        return;
    }
    int vx, vy;
    GetViewStart(&vx, &vy);
    const int originX = (int)(vx * zoom), originY = (int)(vy * zoom);
    for (const wxRect &r : rects)
        PaintWindowRect(r, originX, originY);
    const int wasRedraw = rangeRedraw;
    rangeRedraw = 0;
    if (wasRedraw && IsCurHexValid()) {
        // The hexes around the selection again, over the range just shown.
        int x = cur.x, y = cur.y;
        HexToPixel(x, y);
        const wxRect around((int)(x / zoom) - 33, (int)(y / zoom) - 33, 98, 98);
        Refresh(false, &around);
    }
    if (hiliteX >= 0 && hiliteY >= 0)
        HiliteHex(hiliteX, hiliteY, 0);
    PaintPathOverlays();
}

void MyMap::PaintNoGame(const std::vector<wxRect> &rects) {
    const HxCanvas *info = bitmaps ? bitmaps->Get(MB_INFOBOX) : nullptr;
    const int w = buffer.GetWidth(), h = buffer.GetHeight();
    for (const wxRect &r : rects) {
        buffer.SetClip(r.x, r.y, r.width, r.height);
        buffer.FillRect(0, 0, w, h, HX_WHITE);
        if (info)
            buffer.Blit(w / 2 - info->GetWidth() / 2, h / 2 - info->GetHeight() / 2, info->GetWidth(),
                        info->GetHeight(), *info, 0, 0);
        buffer.ResetClip();
    }
}

void MyMap::PaintWindowRect(const wxRect &rect, int originX, int originY) {
    if (rect.IsEmpty())
        return;
    buffer.SetClip(rect.x, rect.y, rect.width, rect.height);
    if (zoom == 1.0f) {
        MapPainter painter(*this, buffer, originX, originY);
        const int x0 = originX + rect.x, y0 = originY + rect.y;
        const HexRange range = HexRangeOf(x0, y0, x0 + rect.width, y0 + rect.height, width, height);
        painter.PaintMargins(range);
        PaintRange(painter, range);
        buffer.ResetClip();
        return;
    }
    // Window pixels in steps whose map size is whole (two at 0.5 and 1.5),
    // so that the scaling maps each window pixel on the map pixel it shows.
    const int step = (zoom == 0.5f || zoom == 1.5f) ? 2 : 1;
    const int ax0 = FloorDiv(rect.x, step) * step, ay0 = FloorDiv(rect.y, step) * step;
    int ax1 = FloorDiv(rect.GetRight() + step, step) * step, ay1 = FloorDiv(rect.GetBottom() + step, step) * step;
    // Beyond the map everything is grey: filled here, not drawn large.
    const int mapRight = (int)((32 * width + 16 - originX) / zoom) + step;
    const int mapBottom = (int)((32 * height + 8 - originY) / zoom) + step;
    if (ax1 > mapRight) {
        buffer.FillRect(mapRight, ay0, ax1 - mapRight, ay1 - ay0, MAP_MARGIN_GREY);
        ax1 = std::max(ax0, FloorDiv(mapRight, step) * step);
    }
    if (ay1 > mapBottom) {
        buffer.FillRect(ax0, mapBottom, ax1 - ax0, ay1 - ay0, MAP_MARGIN_GREY);
        ay1 = std::max(ay0, FloorDiv(mapBottom, step) * step);
    }
    const int mapW = (int)((ax1 - ax0) * zoom);
    if (mapW > 0 && ay1 > ay0) {
        // Bands of whole steps, each at most MAX_BAND_PIXELS at full size.
        int bandRows = (int)(MAX_BAND_PIXELS / mapW / zoom);
        bandRows = std::max(step, bandRows / step * step);
        for (int wy = ay0; wy < ay1; wy += bandRows) {
            const int wh = std::min(bandRows, ay1 - wy);
            const int mx = originX + (int)(ax0 * zoom), my = originY + (int)(wy * zoom);
            const int mapH = (int)(wh * zoom);
            if (mapH <= 0)
                continue;
            scratch.Create(mapW, mapH, MAP_MARGIN_GREY);
            MapPainter painter(*this, scratch, mx, my);
            const HexRange range = HexRangeOf(mx, my, mx + mapW, my + mapH, width, height);
            painter.PaintMargins(range);
            PaintRange(painter, range);
            buffer.StretchBlit(ax0, wy, ax1 - ax0, wh, scratch, 0, 0, mapW, mapH);
        }
    }
    buffer.ResetClip();
}

void MyMap::PaintRange(MapPainter &painter, const HexRange &range) {
    if (range.c0 >= range.c1 || range.r0 > range.r1)
        return;
    // While the range display shows itself first, the map under it stays.
    if (rangeRedraw != 1)
        painter.PaintLayers(range);
    DrawReachOverlay(painter, range.c0, range.r0, range.c1, range.r1);
}
