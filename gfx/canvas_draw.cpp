// Lines, points, rectangles, polygons and ellipses drawn pixel-exact, without
// antialiasing.
#include "gfx/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Dash patterns counted in pixels along the line: a dotted pen sets every
// other pixel, a long-dash pen draws 6 pixels and leaves 3.
bool PatternOn(HxPenStyle style, int step) {
    switch (style) {
    case HX_DOT:
        return step % 2 == 0;
    case HX_LONG_DASH:
        return step % 9 < 6;
    case HX_SOLID:
        return true;
    case HX_TRANSPARENT_PEN:
        break;
    }
    return false;
}

// One pixel of a pen: a square of the pen's width centred on it.
void Stamp(HxCanvas &c, const HxPen &pen, int x, int y) {
    if (pen.width <= 1)
        c.SetPixel(x, y, pen.colour);
    else
        c.FillRect(x - pen.width / 2, y - pen.width / 2, pen.width, pen.width, pen.colour);
}

// Bresenham from the first point to the second, the second excluded. The
// dash pattern goes on from `step`, so that a polyline's pattern runs on
// across its corners.
void PenLine(HxCanvas &c, const HxPen &pen, int x1, int y1, int x2, int y2, int &step) {
    const int ddx = std::abs(x2 - x1), ddy = -std::abs(y2 - y1);
    const int incX = x1 < x2 ? 1 : -1, incY = y1 < y2 ? 1 : -1;
    int err = ddx + ddy;
    int x = x1, y = y1;
    while (x != x2 || y != y2) {
        if (PatternOn(pen.style, step++))
            Stamp(c, pen, x, y);
        const int e2 = 2 * err;
        if (e2 >= ddy) {
            err += ddy;
            x += incX;
        }
        if (e2 <= ddx) {
            err += ddx;
            y += incY;
        }
    }
}

// Closed outline through the points (already offset).
void PenOutline(HxCanvas &c, const HxPen &pen, const std::vector<HxPoint> &pts) {
    if (pen.style == HX_TRANSPARENT_PEN || pts.empty())
        return;
    int step = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const HxPoint &a = pts[i], &b = pts[(i + 1) % pts.size()];
        PenLine(c, pen, a.x, a.y, b.x, b.y, step);
    }
    if (step == 0)  // every point the same: the outline is that point
        Stamp(c, pen, pts[0].x, pts[0].y);
}

// Fills the pixels inside the polygon (even-odd rule), the points taken as
// pixel centres, left and top edges in, right and bottom edges out: a square
// (0,0)-(4,4) fills 4 x 4 pixels, its outline then closes it to 5 x 5
// without a gap, and polygons sharing an edge don't overlap.
void FillPolygon(HxCanvas &c, const std::vector<HxPoint> &pts, HxColour colour) {
    if (pts.size() < 3)
        return;
    int top = pts[0].y, bottom = pts[0].y;
    for (const HxPoint &p : pts) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    std::vector<double> xs;
    for (int y = top; y < bottom; ++y) {
        xs.clear();
        for (size_t i = 0; i < pts.size(); ++i) {
            const HxPoint &a = pts[i], &b = pts[(i + 1) % pts.size()];
            if ((a.y <= y) != (b.y <= y))
                xs.push_back(a.x + (double)(y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            const int from = (int)std::ceil(xs[i]), to = (int)std::ceil(xs[i + 1]);
            if (to > from)
                c.FillRect(from, y, to - from, 1, colour);
        }
    }
}

}  // namespace

void HxCanvas::DrawLine(int x1, int y1, int x2, int y2) {
    if (pen.style == HX_TRANSPARENT_PEN)
        return;
    int step = 0;
    PenLine(*this, pen, x1, y1, x2, y2, step);
}

void HxCanvas::DrawPoint(int x, int y) {
    if (pen.style != HX_TRANSPARENT_PEN)
        SetPixel(x, y, pen.colour);
}

void HxCanvas::DrawRectangle(int x, int y, int rw, int rh) {
    if (rw <= 0 || rh <= 0)
        return;
    if (pen.style == HX_TRANSPARENT_PEN) {
        if (!brush.transparent)
            FillRect(x, y, rw, rh, brush.colour);
        return;
    }
    if (!brush.transparent)
        FillRect(x + 1, y + 1, rw - 2, rh - 2, brush.colour);
    const int r = x + rw - 1, b = y + rh - 1;
    PenOutline(*this, pen, {{x, y}, {r, y}, {r, b}, {x, b}});
}

void HxCanvas::FillRect(int x, int y, int rw, int rh, HxColour c) {
    if (!ClipRect(x, y, rw, rh))
        return;
    for (int j = 0; j < rh; ++j) {
        uint8_t *d = At(x, y + j);
        for (int i = 0; i < rw; ++i, d += 3) {
            d[0] = c.r;
            d[1] = c.g;
            d[2] = c.b;
        }
    }
}

void HxCanvas::DrawPolygon(int n, const HxPoint *points, int dx, int dy) {
    if (n <= 0 || !points)
        return;
    std::vector<HxPoint> pts(points, points + n);
    for (HxPoint &p : pts) {
        p.x += dx;
        p.y += dy;
    }
    if (!brush.transparent)
        FillPolygon(*this, pts, brush.colour);
    PenOutline(*this, pen, pts);
}

// A pixel belongs to the ellipse when its centre lies inside the ellipse
// through the box's outer pixel centres widened by half a pixel; the rim is
// every such pixel with a side neighbour outside.
void HxCanvas::DrawEllipse(int x, int y, int ew, int eh) {
    if (ew <= 0 || eh <= 0)
        return;
    const double rx = ew / 2.0, ry = eh / 2.0;
    const double cx = (ew - 1) / 2.0, cy = (eh - 1) / 2.0;
    auto inside = [&](int i, int j) {
        if (i < 0 || j < 0 || i >= ew || j >= eh)
            return false;
        const double dx = (i - cx) / rx, dy = (j - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
    if (!brush.transparent)
        for (int j = 0; j < eh; ++j)
            for (int i = 0; i < ew; ++i)
                if (inside(i, j))
                    SetPixel(x + i, y + j, brush.colour);
    if (pen.style == HX_TRANSPARENT_PEN)
        return;
    for (int j = 0; j < eh; ++j)
        for (int i = 0; i < ew; ++i)
            if (inside(i, j) && (!inside(i - 1, j) || !inside(i + 1, j) || !inside(i, j - 1) || !inside(i, j + 1)))
                Stamp(*this, pen, x + i, y + j);
}
