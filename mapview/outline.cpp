// The outline of the selected hex and the red outline of a marked hex,
// drawn into the back buffer over the painted map and shown at once.
#include "mapview/mymap.h"

#include <algorithm>

namespace {

// The six corners of the outline from the cell's top-left corner, in map
// pixels: it reaches 3 pixels above and below the cell.
const HxPoint corners[6] = {{0, 3}, {16, -3}, {32, 3}, {32, 29}, {16, 35}, {0, 29}};

}  // namespace

wxRect MyMap::DrawOutline(int x, int y, const HxPen &pen) {
    // View positions are map pixels; the buffer is in window pixels.
    HxPen scaled = pen;
    scaled.width = std::max(1, (int)(pen.width / zoom));
    HxPoint pts[6];
    int left = 0, top = 0, right = 0, bottom = 0;
    for (int i = 0; i < 6; ++i) {
        pts[i].x = (int)((x + corners[i].x) / zoom);
        pts[i].y = (int)((y + corners[i].y) / zoom);
        left = i ? std::min(left, pts[i].x) : pts[i].x;
        right = i ? std::max(right, pts[i].x) : pts[i].x;
        top = i ? std::min(top, pts[i].y) : pts[i].y;
        bottom = i ? std::max(bottom, pts[i].y) : pts[i].y;
    }
    buffer.SetPen(scaled);
    for (int i = 0; i < 6; ++i)
        buffer.DrawLine(pts[i].x, pts[i].y, pts[(i + 1) % 6].x, pts[(i + 1) % 6].y);
    // A pen of width w covers w / 2 pixels on one side of the line and
    // w - w / 2 - 1 on the other; the end points of a line are not drawn,
    // but each is the start of the next.
    const int m = scaled.width / 2 + 1;
    return wxRect(left - m, top - m, right - left + 2 * m + 1, bottom - top + 2 * m + 1);
}

void MyMap::HiliteHex(int c, int r, int mark) {
    int x = c, y = r;
    HexToPixel(x, y);
    if (!mark) {
        hiliteX = c;
        hiliteY = r;
    }
    ShowBufferRect(DrawOutline(x, y, mark ? pens.markOutline : pens.selectOutline));
}

void MyMap::UnhiliteHex() {
    int x = cur.x, y = cur.y;
    HexToPixel(x, y);
    wxRect area = DrawOutline(x, y, pens.eraseOutline);
    hiliteX = hiliteY = -1;
    // The map under the white lines is painted again: the hex and its
    // neighbours' edges, and at least all the outline covered at any zoom.
    const int wx = (int)(x / zoom), wy = (int)(y / zoom);
    area.Union(wxRect(wx - 32, wy - 32, 96, 96));
    Refresh(false, &area);
}
