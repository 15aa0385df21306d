// Hexside pictures. Each is drawn at a fixed place relative to the cell of
// the hex that owns the side, so the line of the hexside has a fixed place
// in the picture:
// - river places (rivers, canals, wadis, ice, borders): the southwest side
//   runs from (0, 0) to (16, 6), the southeast side from (0, 6) to (16, 0),
//   the west side down column 3 (column 4 for wadis, 3 for borders);
// - blend and relief places (water, masks, blends, relief): southwest from
//   (0, 5) to (16, 11), southeast from (0, 11) to (16, 5), west down column 8;
// - glacier and salt desert blocks: southwest from (0, 1) to (16, 7),
//   southeast from (0, 7) to (16, 1), west down column 8 or 5.
// Pictures copied as plain rectangles keep the clear ground colour around
// their band; masks are black where the picture shows; AND-drawn marks are
// dark ink on white.
#include "tools/paint/art.h"
#include "tools/paint/hexgeo.h"

#include <cmath>

namespace paint {

namespace {

const Col kWhite(255, 255, 255), kBlack(0, 0, 0);

// The hexside line of a picture, in its own coordinates.
struct Seg {
    Pt a, b;
};

Seg river_line(Side s, int h) {
    switch (s) {
    case S_SW:
        return {{0, 0}, {16, 6}};
    case S_SE:
        return {{0, 6}, {16, 0}};
    default:
        return {{3, 1}, {3, (double)h - 1}};
    }
}

Seg blend_line(Side s) {
    switch (s) {
    case S_SW:
        return {{0, 5}, {16, 11}};
    case S_SE:
        return {{0, 11}, {16, 5}};
    default:
        return {{8, 1}, {8, 27}};
    }
}

Seg block_line(Side s, double wcol) {
    switch (s) {
    case S_SW:
        return {{0, 1}, {16, 7}};
    case S_SE:
        return {{0, 7}, {16, 1}};
    default:
        return {{wcol, 1}, {wcol, 27}};
    }
}

// Position along the segment (0 at a) and distance from it.
struct Where {
    double along, dist, side;  // side: signed offset, positive right of a->b
};

Where where(const Seg &g, double x, double y) {
    double vx = g.b.x - g.a.x, vy = g.b.y - g.a.y, len = std::hypot(vx, vy);
    double ux = vx / len, uy = vy / len;
    double rx = x - g.a.x, ry = y - g.a.y;
    return {rx * ux + ry * uy, SegDist({x, y}, g.a, g.b), rx * -uy + ry * ux};
}

// Paints each pixel by a function of its place relative to the line.
template <class F> void band(HxCanvas &c, const Seg &g, F f) {
    for (int y = 0; y < c.GetHeight(); ++y)
        for (int x = 0; x < c.GetWidth(); ++x) {
            Col col;
            if (f(where(g, x, y), x, y, col))
                c.SetPixel(x, y, col);
        }
}

// A watercourse: core colour within hw of the line, a lighter rim outside it.
void watercourse(HxCanvas &c, const Seg &g, double hw, Col core, Col rim, Col bg) {
    c.Clear(bg);
    band(c, g, [&](Where w, int, int, Col &col) {
        if (w.dist <= hw)
            col = core;
        else if (w.dist <= hw + 0.9)
            col = rim;
        else
            return false;
        return true;
    });
}

// Dash pattern along a line: dash 4, gap 2, dot 1, gap 2.
bool dash_dot(double along) {
    double t = std::fmod(along + 900.0, 9.0);
    return t < 4.0 || (t >= 6.0 && t < 7.0);
}

// Relief sides: a chain of peaks along the side on a slope shading that
// fades into the clear ground at the corners of the picture.
void relief(HxCanvas &c, const Seg &g, SideKind kind, const Style &st) {
    const Col land = LandColour(st);
    Col body, lit, dark;
    switch (kind) {
    case HS_HIGHMNT:
    case HS_HIGHMNTPASS:
        body = Col(168, 150, 140), lit = Col(214, 204, 198), dark = Col(84, 66, 60);
        break;
    case HS_KARST:
        body = Col(190, 190, 178), lit = Col(226, 226, 216), dark = Col(110, 110, 100);
        break;
    default:
        body = Col(200, 164, 112), lit = Col(232, 206, 160), dark = Col(116, 78, 40);
        break;
    }
    if (st.vkr) {
        body = Shade(body, 0.9);
        dark = Shade(dark, 0.85);
    }
    const bool pass = kind == HS_HIGHMNTPASS;
    band(c, g, [&](Where w, int x, int y, Col &col) {
        double t = std::max(0.0, std::min(1.0, (w.dist - 2.0) / 5.0));
        col = Mix(body, land, t);
        if (Noise(x, y, 41) < 0.12 && t < 0.8)
            col = Shade(col, 0.93);
        return true;
    });
    const bool upright = g.a.x == g.b.x;
    const double len = std::hypot(g.b.x - g.a.x, g.b.y - g.a.y);
    const double ux = (g.b.x - g.a.x) / len, uy = (g.b.y - g.a.y) / len;
    const bool high = kind == HS_HIGHMNT || pass;
    const double step = upright ? (high ? 5.0 : 4.5) : (high ? 4.5 : 4.0);
    const double hw = high ? 2.6 : 2.2, ht = high ? 4.0 : 3.2;
    for (double t = step / 2 - 1; t <= len + 1; t += step) {
        double cx = g.a.x + ux * t, cy = g.a.y + uy * t;
        if (pass && std::fabs(t - len / 2) < 3.5)
            continue;
        if (kind == HS_KARST) {
            // Rounded limestone knobs with a sink hole beside each.
            Ellipse(c, cx, cy, 1.8, 1.4, lit);
            c.SetPixel((int)std::lround(cx + 0.5), (int)std::lround(cy + 0.5), dark);
            c.SetPixel((int)std::lround(cx - 1.5), (int)std::lround(cy + 2), dark);
            continue;
        }
        double base = cy + ht / 2;
        Polygon(c, {{cx, base - ht}, {cx, base}, {cx - hw, base}}, lit);
        Polygon(c, {{cx, base - ht}, {cx + hw, base}, {cx, base}}, dark);
        if (high) {
            c.SetPixel((int)std::lround(cx), (int)std::lround(base - ht), Col(255, 255, 255));
            c.SetPixel((int)std::lround(cx - 0.6), (int)std::lround(base - ht + 1), Col(255, 255, 255));
        }
    }
    if (pass) {
        // A track through the gap in the chain.
        double cx = g.a.x + ux * len / 2, cy = g.a.y + uy * len / 2;
        for (int k = -3; k <= 3; k += 2)
            c.SetPixel((int)std::lround(cx - uy * k), (int)std::lround(cy + ux * k), Col(120, 60, 30));
    }
}

// Escarpments and fortified sides: a line near the hexside and ticks (or
// battlements) on the side toward the hex's middle.
void edge_mark(HxCanvas &c, Side s, bool fort) {
    c.Clear(kWhite);
    Pt a, b, tooth;
    const double k = 0.35, m = 0.94;
    switch (s) {
    case S_NW:
        a = {0, 4.2}, b = {11, 0.1}, tooth = {k, m};
        break;
    case S_NE:
        a = {0, 0.1}, b = {11, 4.2}, tooth = {-k, m};
        break;
    case S_SE:
        a = {0, 6.2}, b = {11, 2.1}, tooth = {-k, -m};
        break;
    case S_SW:
        a = {0, 2.1}, b = {11, 6.2}, tooth = {k, -m};
        break;
    case S_W:
        a = {0, 0}, b = {0, (double)c.GetHeight() - 1}, tooth = {1, 0};
        break;
    default:
        a = {2, 0}, b = {2, (double)c.GetHeight() - 1}, tooth = {-1, 0};
        break;
    }
    Line(c, (int)std::lround(a.x), (int)std::lround(a.y), (int)std::lround(b.x), (int)std::lround(b.y), kBlack);
    double len = std::hypot(b.x - a.x, b.y - a.y);
    double step = fort ? 4.0 : 3.0;
    for (double t = 1.0; t <= len - 0.5; t += step) {
        double px = a.x + (b.x - a.x) * t / len, py = a.y + (b.y - a.y) * t / len;
        if (fort) {
            for (double d = 0; d <= 2.0; d += 0.5)
                for (double e = -0.5; e <= 1.0; e += 0.5)
                    c.SetPixel((int)std::lround(px + tooth.x * d + (b.x - a.x) / len * e),
                               (int)std::lround(py + tooth.y * d + (b.y - a.y) / len * e), kBlack);
        } else {
            Line(c, (int)std::lround(px), (int)std::lround(py), (int)std::lround(px + tooth.x * 2.2),
                 (int)std::lround(py + tooth.y * 2.2), kBlack);
        }
    }
}

// A terrain texture sampled as it lies on the map around the side.
void texture(HxCanvas &c, int type, Side s, const Style &st) {
    HxCanvas tile;
    PaintTile(tile, type, WX_CLEAR, st, false);
    int ox = s == S_W ? 24 : (s == S_SE ? 16 : 0), oy = s == S_W ? 2 : 24;
    for (int y = 0; y < c.GetHeight(); ++y)
        for (int x = 0; x < c.GetWidth(); ++x)
            c.SetPixel(x, y, tile.GetPixel((x + ox) % 32, (y + oy) % 32));
}

// The band of a blend or water side: solid within 3 pixels of the side,
// ragged out to 4.5.
bool in_blend_band(Where w, int x, int y) {
    if (w.dist <= 3.0)
        return true;
    return w.dist <= 4.5 && Noise(x, y, 31) < (4.5 - w.dist) / 1.5;
}

}  // namespace

void PaintHexside(HxCanvas &c, SideKind kind, Side s, const Style &st) {
    const Col land = LandColour(st), water = WaterColour(st);
    const Col rim = Mix(water, kWhite, 0.45);
    const int h = c.GetHeight();
    const double wide = st.vkr ? 0.25 : 0.0;  // the alternative set has bolder rivers

    switch (kind) {
    case HS_RIVER:
        watercourse(c, river_line(s, h), 0.9 + wide, water, rim, land);
        break;
    case HS_MAJOR_RIVER:
        watercourse(c, river_line(s, h), 1.7 + wide, Shade(water, 0.85), rim, land);
        break;
    case HS_MINRIVER_ICE:  // rivers freeze in snow: on the snow ground
        watercourse(c, river_line(s, h), 0.9 + wide, Col(224, 240, 255), Col(110, 160, 214), SnowColour(st));
        break;
    case HS_MAJRIVER_ICE:
        watercourse(c, river_line(s, h), 1.7 + wide, Col(224, 240, 255), Col(110, 160, 214), SnowColour(st));
        break;
    case HS_BORDER_RIVER:
    case HS_IBORDER_RIVER: {
        Seg g = river_line(s, h);
        watercourse(c, g, 0.9 + wide, water, rim, land);
        Col mark = kind == HS_BORDER_RIVER ? kBlack : Col(200, 70, 190);
        // The border runs along the river's rim, as on a printed map.
        band(c, g, [&](Where w, int, int, Col &col) {
            if (w.dist > 0.9 + wide && w.dist <= 2.0 + wide && w.side > 0 && dash_dot(w.along)) {
                col = mark;
                return true;
            }
            return false;
        });
        break;
    }
    case HS_CANAL:
        watercourse(c, river_line(s, h), 0.6, Shade(water, 0.7), Mix(water, kWhite, 0.3), land);
        break;
    case HS_MINOR_CANAL: {
        Seg g = river_line(s, h);
        c.Clear(land);
        band(c, g, [&](Where w, int, int, Col &col) {
            if (w.dist > 0.6 || std::fmod(w.along + 300.0, 4.0) >= 2.5)
                return false;
            col = Shade(water, 0.75);
            return true;
        });
        break;
    }
    case HS_WADI: {
        Seg g = s == S_W ? Seg{{4, 1}, {4, (double)h - 1}} : river_line(s, h);
        c.Clear(land);
        band(c, g, [&](Where w, int, int, Col &col) {
            if (w.dist <= 0.7 && std::fmod(w.along + 300.0, 4.0) < 2.5)
                col = Col(150, 100, 50);
            else if (w.dist <= 1.9)
                col = Col(222, 196, 140);
            else
                return false;
            return true;
        });
        break;
    }
    case HS_GLACIER:
    case HS_SALTDESERT: {
        // Copied as whole blocks: the ice or salt fills the block, with a
        // line along the side itself.
        Seg g = block_line(s, kind == HS_GLACIER ? 8 : 5);
        bool ice = kind == HS_GLACIER;
        Col fill = ice ? Col(232, 242, 252) : Col(236, 232, 222);
        Col line = ice ? Col(110, 160, 210) : Col(170, 160, 140);
        band(c, g, [&](Where w, int x, int y, Col &col) {
            col = Noise(x, y, ice ? 5 : 13) < 0.15 ? Mix(fill, line, 0.3) : fill;
            if (w.dist < 0.6 && std::fmod(w.along + 300.0, 5.0) < 3.0)
                col = line;
            return true;
        });
        break;
    }
    case HS_MOUNTAIN:
    case HS_HIGHMNT:
    case HS_HIGHMNTPASS:
    case HS_KARST:
        relief(c, blend_line(s), kind, st);
        break;
    case HS_WATER:
    case HS_RWATER: {
        Col fill = kind == HS_WATER ? water : Mix(water, Col(150, 160, 160), 0.45);
        Col fleck = Mix(fill, kWhite, 0.35);
        // The flecks lie where they would on the map, so neighbouring
        // pictures join.
        int ox = s == S_W ? 24 : (s == S_SE ? 16 : 0), oy = s == S_W ? 2 : 24;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < c.GetWidth(); ++x) {
                int mx = x + ox, my = y + oy;
                bool dot = kind == HS_WATER ? (mx + 2 * my) % 7 == 0 && my % 3 == 0 : (mx % 5 == 0 && my % 4 == 2);
                c.SetPixel(x, y, dot ? fleck : fill);
            }
        break;
    }
    case HS_MASK: {
        Seg g = blend_line(s);
        c.Clear(kWhite);
        band(c, g, [&](Where w, int x, int y, Col &col) {
            if (!in_blend_band(w, x, y))
                return false;
            col = kBlack;
            return true;
        });
        break;
    }
    case HS_CLEAR_BLEND: {
        // Drawn with OR: black leaves the map alone, the band lightens it
        // toward the clear ground.
        Seg g = blend_line(s);
        c.Clear(kBlack);
        band(c, g, [&](Where w, int x, int y, Col &col) {
            if (!in_blend_band(w, x, y))
                return false;
            col = land;
            return true;
        });
        break;
    }
    case HS_ROUGH_BLEND:
        texture(c, 2, s, st);
        break;
    case HS_FOREST_BLEND:
        texture(c, 5, s, st);
        break;
    case HS_WOODS_BLEND:
        texture(c, 3, s, st);
        break;
    case HS_BORDER:
    case HS_IBORDER: {
        // The national border is the AND-drawn mask; the inner border is its
        // colour picture shown through it, so both share one pattern.
        bool copied = s == S_W;
        Seg g = s == S_W ? Seg{{2.5, 0}, {2.5, (double)h - 1}} : river_line(s, h);
        Col mark = kind == HS_BORDER ? kBlack : Col(200, 70, 190);
        c.Clear(copied ? land : kWhite);
        band(c, g, [&](Where w, int, int, Col &col) {
            if (w.dist > 0.8 || !dash_dot(w.along))
                return false;
            col = mark;
            return true;
        });
        break;
    }
    case HS_ESCARPMENT:
        edge_mark(c, s, false);
        break;
    case HS_FORT:
        edge_mark(c, s, true);
        break;
    case HS_ROAD: {
        Seg g = s == S_SE ? Seg{{0, 0}, {16, 32}} : s == S_SW ? Seg{{16, 0}, {0, 32}} : Seg{{0, 3}, {32, 3}};
        c.Clear(kWhite);
        band(c, g, [&](Where w, int, int, Col &col) {
            if (w.dist > 0.85)
                return false;
            col = Col(190, 0, 0);
            return true;
        });
        break;
    }
    }
}

}  // namespace paint
