/*
 * Implements the drawing helpers with per-pixel SetPixel and GetPixel calls on an HxCanvas, except
 * MaskedBlit, which uses the canvas's Blit. Filled shapes test each pixel centre of a bounding box
 * against a distance or inside test. Small 1e-9 tolerances let centres lying exactly on an edge be
 * drawn. Line, Outline and EllipseRing give one-pixel outlines, and Text draws a built-in 3 x 5
 * font through Fill. The colour helpers round and clamp each channel through clamp8.
 */
#include "tools/paint/draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace paint {

// Rounds to the nearest integer, then clamps to 0..255, so scaled or extrapolated values saturate
// instead of wrapping.
static uint8_t clamp8(double v) {
    return (uint8_t)std::max(0.0, std::min(255.0, std::round(v)));
}

// Linear per-channel blend: e.g. red 0 to 200 at t = 0.25 gives 50. A t outside 0..1 extrapolates
// and is then clamped.
Col Mix(Col a, Col b, double t) {
    return Col(clamp8(a.r + (b.r - a.r) * t), clamp8(a.g + (b.g - a.g) * t), clamp8(a.b + (b.b - a.b) * t));
}

Col Shade(Col c, double f) {
    return Col(clamp8(c.r * f), clamp8(c.g * f), clamp8(c.b * f));
}

// Hashes the three integers with wrapping unsigned 32-bit arithmetic and keeps the low 24 bits
// divided by 2^24, so the result lies in [0, 1) and equal inputs always give equal values.
double Noise(int x, int y, int seed) {
    uint32_t h = (uint32_t)x * 374761393u + (uint32_t)y * 668265263u + (uint32_t)seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / 16777216.0;
}

void Fill(HxCanvas &c, int x, int y, int w, int h, Col col) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            c.SetPixel(i, j, col);
}

// Four one-pixel fills along the edges; the corner pixels are set twice.
void Frame(HxCanvas &c, int x, int y, int w, int h, Col col) {
    Fill(c, x, y, w, 1, col);
    Fill(c, x, y + h - 1, w, 1, col);
    Fill(c, x, y, 1, h, col);
    Fill(c, x + w - 1, y, 1, h, col);
}

// Integer error-term stepping (Bresenham): each step moves x, y or both by one. The loop sets a
// pixel before testing for the end, so both end points are drawn.
void Line(HxCanvas &c, int x1, int y1, int x2, int y2, Col col) {
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        c.SetPixel(x1, y1, col);
        if (x1 == x2 && y1 == y2)
            break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

// Projects p onto the segment, clamps the projection to the ends and measures to that point; a
// zero-length segment gives the distance to a. E.g. p = (2, 2), a = (0, 0), b = (4, 0): t = 0.5,
// nearest point (2, 0), distance 2.
double SegDist(Pt p, Pt a, Pt b) {
    double vx = b.x - a.x, vy = b.y - a.y;
    double len2 = vx * vx + vy * vy;
    double t = len2 > 0 ? ((p.x - a.x) * vx + (p.y - a.y) * vy) / len2 : 0;
    t = std::max(0.0, std::min(1.0, t));
    double qx = a.x + t * vx - p.x, qy = a.y + t * vy - p.y;
    return std::sqrt(qx * qx + qy * qy);
}

void ThickLine(HxCanvas &c, double x1, double y1, double x2, double y2, double width, Col col) {
    // The box is grown by the full width on each side, more than the width/2 reach of the test, so
    // no qualifying pixel falls outside it.
    int x0 = (int)std::floor(std::min(x1, x2) - width), xe = (int)std::ceil(std::max(x1, x2) + width);
    int y0 = (int)std::floor(std::min(y1, y2) - width), ye = (int)std::ceil(std::max(y1, y2) + width);
    for (int y = y0; y <= ye; ++y)
        for (int x = x0; x <= xe; ++x)
            if (SegDist({(double)x, (double)y}, {x1, y1}, {x2, y2}) <= width / 2)
                c.SetPixel(x, y, col);
}

void Polygon(HxCanvas &c, const std::vector<Pt> &pts, Col col) {
    if (pts.size() < 3)
        return;
    double miny = pts[0].y, maxy = pts[0].y;
    for (const Pt &p : pts) {
        miny = std::min(miny, p.y);
        maxy = std::max(maxy, p.y);
    }
    // Scanline fill at each integer y. An edge counts as a crossing with a half-open rule (lower
    // end included, upper end excluded), so a shared vertex counts once. Horizontal edges never
    // match, so the division below never divides by zero.
    for (int y = (int)std::floor(miny); y <= (int)std::ceil(maxy); ++y) {
        std::vector<double> xs;
        double yc = y;
        for (size_t i = 0; i < pts.size(); ++i) {
            Pt a = pts[i], b = pts[(i + 1) % pts.size()];
            if ((a.y <= yc && b.y > yc) || (b.y <= yc && a.y > yc))
                xs.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        // Crossings are filled in sorted pairs (even-odd rule). E.g. the square (0,0), (4,0),
        // (4,4), (0,4) fills rows 0 to 3, columns 0 to 4: row 4 touches only the upper ends of the
        // side edges and gets no crossings.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = (int)std::ceil(xs[i] - 1e-9); x <= (int)std::floor(xs[i + 1] + 1e-9); ++x)
                c.SetPixel(x, y, col);
    }
}

void Outline(HxCanvas &c, const std::vector<Pt> &pts, Col col) {
    for (size_t i = 0; i < pts.size(); ++i) {
        // Corners are rounded to whole pixels, and the last point joins back to the first; a
        // single point draws one pixel and an empty list draws nothing.
        Pt a = pts[i], b = pts[(i + 1) % pts.size()];
        Line(c, (int)std::lround(a.x), (int)std::lround(a.y), (int)std::lround(b.x), (int)std::lround(b.y), col);
    }
}

void Disc(HxCanvas &c, double cx, double cy, double r, Col col) {
    Ellipse(c, cx, cy, r, r, col);
}

void Ring(HxCanvas &c, double cx, double cy, double r, double width, Col col) {
    // Scans a box reaching one pixel beyond the radius and sets pixels whose centre lies within
    // width/2 of the circle.
    for (int y = (int)std::floor(cy - r - 1); y <= (int)std::ceil(cy + r + 1); ++y)
        for (int x = (int)std::floor(cx - r - 1); x <= (int)std::ceil(cx + r + 1); ++x) {
            double d = std::hypot(x - cx, y - cy);
            if (std::fabs(d - r) <= width / 2)
                c.SetPixel(x, y, col);
        }
}

void Ellipse(HxCanvas &c, double cx, double cy, double rx, double ry, Col col) {
    for (int y = (int)std::floor(cy - ry); y <= (int)std::ceil(cy + ry); ++y)
        for (int x = (int)std::floor(cx - rx); x <= (int)std::ceil(cx + rx); ++x) {
            // Normalised coordinates: a centre is inside when u^2 + v^2 <= 1.
            double u = (x - cx) / rx, v = (y - cy) / ry;
            if (u * u + v * v <= 1.0 + 1e-9)
                c.SetPixel(x, y, col);
        }
}

void EllipseRing(HxCanvas &c, double cx, double cy, double rx, double ry, Col col) {
    // Pixels inside the ellipse with a 4-neighbour outside it.
    auto inside = [&](int x, int y) {
        double u = (x - cx) / rx, v = (y - cy) / ry;
        return u * u + v * v <= 1.0 + 1e-9;
    };
    for (int y = (int)std::floor(cy - ry) - 1; y <= (int)std::ceil(cy + ry) + 1; ++y)
        for (int x = (int)std::floor(cx - rx) - 1; x <= (int)std::ceil(cx + rx) + 1; ++x)
            if (inside(x, y) && (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1)))
                c.SetPixel(x, y, col);
}

// Exact colour match over the whole canvas.
void Replace(HxCanvas &c, Col from, Col to) {
    for (int y = 0; y < c.GetHeight(); ++y)
        for (int x = 0; x < c.GetWidth(); ++x)
            if (c.GetPixel(x, y) == from)
                c.SetPixel(x, y, to);
}

// ---- font ----

namespace {
// Five rows of three characters each, with '#' marking a lit pixel.
struct Glyph {
    char ch;
    const char *rows[5];
};

const Glyph kGlyphs[] = {
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {".##", "#..", "#..", "#..", ".##"}}, {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'E', {"###", "#..", "##.", "#..", "###"}}, {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'G', {".##", "#..", "#.#", "#.#", ".##"}}, {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {'I', {"###", ".#.", ".#.", ".#.", "###"}}, {'J', {"..#", "..#", "..#", "#.#", ".#."}},
    {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}}, {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'M', {"#.#", "###", "###", "#.#", "#.#"}}, {'N', {"##.", "#.#", "#.#", "#.#", "#.#"}},
    {'O', {".#.", "#.#", "#.#", "#.#", ".#."}}, {'P', {"##.", "#.#", "##.", "#..", "#.."}},
    {'Q', {".#.", "#.#", "#.#", "##.", ".##"}}, {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}}, {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}}, {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {'W', {"#.#", "#.#", "###", "###", "#.#"}}, {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}}, {'Z', {"###", "..#", ".#.", "#..", "###"}},
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"##.", "..#", ".#.", "#..", "###"}}, {'3', {"##.", "..#", ".#.", "..#", "##."}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "##.", "..#", "##."}},
    {'6', {".##", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "##."}},
    {'_', {"...", "...", "...", "...", "###"}}, {'-', {"...", "...", "###", "...", "..."}},
    {'+', {"...", ".#.", "###", ".#.", "..."}}, {'.', {"...", "...", "...", "...", ".#."}},
    {'/', {"..#", "..#", ".#.", "#..", "#.."}}, {':', {"...", ".#.", "...", ".#.", "..."}},
    {'(', {".#.", "#..", "#..", "#..", ".#."}}, {')', {".#.", "..#", "..#", "..#", ".#."}},
    {'\'', {".#.", ".#.", "...", "...", "..."}}, {'x', {"...", "#.#", ".#.", "#.#", "..."}},
};

const Glyph *find_glyph(char ch) {
    // Lower-case letters are folded to upper case, except 'x', which has its own glyph in the
    // table.
    if (ch != 'x' && ch >= 'a' && ch <= 'z')
        ch = (char)(ch - 'a' + 'A');
    // Linear search; a character missing from the table gives nullptr.
    for (const Glyph &g : kGlyphs)
        if (g.ch == ch)
            return &g;
    return nullptr;
}
}  // namespace

int TextWidth(const std::string &s, int scale) {
    // Each glyph takes 3 columns plus a 1-column gap, with no gap after the last. E.g. "AB" at
    // scale 2 is (2 * 4 - 1) * 2 = 14 pixels.
    return s.empty() ? 0 : ((int)s.size() * 4 - 1) * scale;
}

void Text(HxCanvas &c, int x, int y, const std::string &s, Col col, int scale) {
    for (size_t i = 0; i < s.size(); ++i) {
        const Glyph *g = find_glyph(s[i]);
        // An unknown character draws nothing but still takes its place, because the position comes
        // from the index i.
        if (!g)
            continue;
        // Each lit font cell becomes a scale x scale square, so in "AB" at scale 2 the B starts 8
        // pixels right of x.
        for (int r = 0; r < 5; ++r)
            for (int k = 0; k < 3; ++k)
                if (g->rows[r][k] == '#')
                    Fill(c, x + ((int)i * 4 + k) * scale, y + r * scale, scale, scale, col);
    }
}

void MaskedBlit(HxCanvas &dst, int dx, int dy, int w, int h, const HxCanvas &pic, const HxCanvas &mask) {
    // Where the mask is black, the AND clears the pixel and the second XOR leaves the picture.
    // Where the mask is white, the AND keeps dst ^ pic and the second XOR restores dst.
    dst.Blit(dx, dy, w, h, pic, 0, 0, HX_XOR);
    dst.Blit(dx, dy, w, h, mask, 0, 0, HX_AND);
    dst.Blit(dx, dy, w, h, pic, 0, 0, HX_XOR);
}

}  // namespace paint
