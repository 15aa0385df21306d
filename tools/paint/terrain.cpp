// Terrain tiles: 32 x 32 pictures that fill a hex's map cell, one per
// terrain type and weather. The standard set draws the terrain symbols of a
// printed map on a pale ground and a faint hex grid; the alternative set
// paints each terrain in its own colour with a texture.
#include "tools/paint/art.h"
#include "tools/paint/hexgeo.h"

#include <cmath>
#include <vector>

namespace paint {

namespace {

// Terrain type codes.
enum {
    // The order matches the file-name table in draw_map's tile_name in sheet.cpp, from 0 (none) to
    // 32 (icing sea).
    T_NONE, T_CLEAR, T_ROUGH, T_WOODS, T_WOODEDROUGH, T_FOREST, T_MOUNTAIN, T_SWAMP, T_SEA, T_LAKE,
    T_WOODEDLAKE, T_BOCAGE, T_CANAL, T_GLACIER, T_TUNDRA, T_RAVINES, T_RWATER, T_SALTDESERT, T_SALTLAKE,
    T_SALTMARSH, T_SAND, T_STONYDESERT, T_WOODEDSWAMP, T_JUNGLE, T_JUNGLEROUGH, T_JUNGLEMNT, T_JUNGLESWAMP,
    T_INTRAVINES, T_ATOLL, T_SMALLISLAND, T_INTIRRIGATION, T_EXTRAVINES, T_ICINGSEA
};

// Colours of one weather in one tile set.
struct Pal {
    // crown is tree foliage, floor the forest ground, relief the mountain faces, reed the marsh
    // grass. snowcap is used only when snowy is set, that is only in snow.
    Col ground, crown, floor, rock, relief, water, reed, snowcap;
    bool snowy;
    bool vkr;
};

// Any weather other than mud, snow or frost gets the clear colours. Each branch assigns the whole
// struct, including snowy and vkr. The alternative set then replaces the ground of clear, mud and
// frost, keeping snow's, and darkens water for every weather.
Pal palette(int weather, const Style &st) {
    Pal p;
    p.vkr = st.vkr;
    p.snowy = weather == WX_SNOW;
    switch (weather) {
    case WX_MUD:
        p = {Col(186, 160, 118), Col(86, 118, 58), Col(120, 128, 78), Col(112, 84, 54), Col(156, 124, 88),
             Col(92, 132, 176), Col(78, 110, 70), Col(0, 0, 0), false, st.vkr};
        break;
    case WX_SNOW:
        p = {Col(246, 247, 250), Col(66, 110, 82), Col(214, 226, 222), Col(132, 134, 146), Col(200, 204, 216),
             Col(178, 204, 230), Col(120, 140, 130), Col(255, 255, 255), true, st.vkr};
        break;
    case WX_FROST:
        p = {Col(214, 224, 220), Col(70, 118, 92), Col(150, 180, 160), Col(122, 118, 116), Col(182, 176, 168),
             Col(156, 194, 224), Col(96, 130, 110), Col(240, 244, 250), false, st.vkr};
        break;
    default:
        p = {Col(228, 230, 186), Col(72, 142, 56), Col(126, 176, 98), Col(150, 110, 66), Col(188, 158, 116),
             Col(94, 150, 212), Col(70, 128, 88), Col(0, 0, 0), false, st.vkr};
        break;
    }
    if (st.vkr) {
        // Fuller colours: the ground of clear weather is a meadow green.
        if (weather == WX_CLEAR)
            p.ground = Col(196, 214, 150);
        else if (weather == WX_MUD)
            p.ground = Col(168, 138, 96);
        else if (weather == WX_FROST)
            p.ground = Col(196, 212, 206);
        p.water = Shade(p.water, 0.9);
    }
    return p;
}

// Holds references, so the canvas and palette must outlive the Tile. seed varies the noise from
// tile to tile, and all coordinates are pixels of the 32 x 32 cell.
struct Tile {
    HxCanvas &c;
    const Pal &p;
    int seed;

    void px(int x, int y, Col col) { c.SetPixel(x, y, col); }
    Col at(int x, int y) const { return c.GetPixel(x, y); }

    // Fills the whole cell with a colour and a faint grain.
    void ground(Col col, double grain = 0.05) {
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // The brightness factor is 1 + 2·grain·(Noise − 0.5), so a grain of 0 gives a flat
                // colour.
                double n = Noise(x, y, seed) - 0.5;
                px(x, y, Shade(col, 1.0 + n * grain * 2));
            }
    }
    // A second colour sprinkled over a share of the pixels.
    void speckle(Col col, double share, int s) {
        // s shifts the seed so each sprinkled layer gets its own pattern; share is the threshold
        // against the noise.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (Noise(x, y, seed + s) < share)
                    px(x, y, col);
    }

    // Trunk pixels go two and three rows below the centre. A dark disc under a smaller disc
    // shifted up-left shades the lower right, and snow goes only on the upper left when the
    // palette is snowy.
    void tree(int x, int y) {
        Col crown = p.crown, dark = Shade(p.crown, 0.6), light = Mix(p.crown, Col(255, 255, 255), 0.3);
        px(x, y + 3, Col(90, 64, 40));
        px(x, y + 2, Col(90, 64, 40));
        Disc(c, x, y, 2.6, dark);
        Disc(c, x - 0.4, y - 0.4, 2.1, crown);
        px(x - 1, y - 1, light);
        if (p.snowy) {
            px(x - 1, y - 2, p.snowcap);
            px(x, y - 2, p.snowcap);
            px(x - 2, y - 1, p.snowcap);
        }
    }
    // Triangle with its apex 4 pixels above and its base 2 below the point, outlined on the right
    // and base only.
    void conifer(int x, int y) {
        Col crown = Shade(p.crown, 0.85), dark = Shade(p.crown, 0.55);
        Polygon(c, {{(double)x, y - 4.0}, {x + 3.0, y + 2.0}, {x - 3.0, y + 2.0}}, crown);
        Line(c, x, y - 4, x + 3, y + 2, dark);
        Line(c, x - 3, y + 2, x + 3, y + 2, dark);
        px(x, y + 3, Col(90, 64, 40));
        if (p.snowy) {
            px(x, y - 3, p.snowcap);
            px(x - 1, y - 1, p.snowcap);
            px(x + 1, y, p.snowcap);
        }
    }
    void palm(int x, int y) {
        Col frond = Col(20, 90, 30), lit = Col(120, 190, 80), trunk = Col(130, 96, 50);
        Line(c, x, y, x, y + 4, trunk);
        Line(c, x - 3, y + 1, x - 1, y - 1, frond);
        Line(c, x + 1, y - 1, x + 3, y + 1, frond);
        Line(c, x - 3, y - 2, x + 3, y - 2, frond);
        px(x, y - 1, frond);
        px(x, y - 3, frond);
        px(x - 1, y - 2, lit);
        px(x + 1, y - 2, lit);
    }
    void rock(int x, int y) {
        Col r = p.rock, dark = Shade(p.rock, 0.6), light = Mix(p.rock, Col(255, 255, 255), 0.35);
        px(x, y, r);
        px(x + 1, y, r);
        px(x - 1, y + 1, r);
        px(x, y + 1, r);
        px(x + 1, y + 1, dark);
        px(x + 2, y + 1, dark);
        px(x, y - 1, light);
        px(x + 1, y - 1, light);
        px(x - 1, y + 2, dark);
        px(x, y + 2, dark);
        px(x + 1, y + 2, dark);
    }
    void hachure(int x, int y) {
        Col dark = Shade(p.rock, 0.75);
        px(x, y, dark);
        px(x + 1, y - 1, dark);
        px(x + 2, y - 1, dark);
        px(x + 3, y, dark);
    }
    // The left face is lit and the right is dark. A cap of h/3 rows, widening by w/h pixels per
    // row, is drawn when it snows or the peak is at least 9 tall. So mountains() caps its 12- and
    // 9-tall peaks in every weather and the 8-tall one only in snow; at w 8, h 12, row 3 spans ±2
    // pixels.
    void peak(double x, double y, double w, double h) {
        Col face = p.relief, dark = Shade(p.relief, 0.62);
        Col lit = p.snowy ? p.relief : Mix(p.relief, Col(255, 255, 255), 0.45);
        Polygon(c, {{x, y - h}, {x, y}, {x - w, y}}, lit);
        Polygon(c, {{x, y - h}, {x + w, y}, {x, y}}, dark);
        Line(c, (int)std::lround(x - w), (int)std::lround(y), (int)std::lround(x), (int)std::lround(y - h),
             Shade(face, 0.5));
        Line(c, (int)std::lround(x), (int)std::lround(y - h), (int)std::lround(x + w), (int)std::lround(y),
             Shade(face, 0.4));
        if (p.snowy || h >= 9) {
            Col cap = p.snowy ? Col(255, 255, 255) : Col(246, 246, 250);
            for (int j = 0; j < (int)(h / 3); ++j)
                for (double i = -j * w / h; i <= j * w / h; i += 1)
                    px((int)std::lround(x + i), (int)std::lround(y - h + j + 1), cap);
        }
    }
    // Seven blade pixels above a 7-pixel water line one row below the point.
    void tuft(int x, int y) {
        Col g = p.reed, w = p.water;
        px(x, y, g);
        px(x, y - 1, g);
        px(x, y - 2, g);
        px(x - 1, y - 1, g);
        px(x - 2, y - 2, g);
        px(x + 1, y - 1, g);
        px(x + 2, y - 2, g);
        Line(c, x - 3, y + 1, x + 3, y + 1, w);
    }
    void dash(int x, int y, int len, Col col) { Line(c, x, y, x + len - 1, y, col); }
    void wave(int x, int y, Col col) {
        px(x, y + 1, col);
        px(x + 1, y, col);
        px(x + 2, y, col);
        px(x + 3, y + 1, col);
        px(x + 4, y + 1, col);
        px(x + 5, y, col);
    }
    void stone(int x, int y) {
        Col s = Mix(p.rock, Col(200, 200, 200), 0.4);
        px(x, y, s);
        px(x + 1, y, s);
        px(x, y + 1, Shade(s, 0.7));
        px(x + 1, y + 1, Shade(s, 0.6));
    }
    // A gully: a jagged line with side branches.
    void gully(const std::vector<Pt> &pts, Col col) {
        for (size_t i = 0; i + 1 < pts.size(); ++i)
            Line(c, (int)pts[i].x, (int)pts[i].y, (int)pts[i + 1].x, (int)pts[i + 1].y, col);
    }
    // The outline is found by drawing the ring on a white scratch canvas and copying its black
    // pixels as edge. When dashed, ring pixels alternate two on, two off in row-by-row scan order,
    // not in order along the outline.
    void lake(double cx, double cy, double rx, double ry, Col fill, Col edge, bool dashed) {
        Ellipse(c, cx, cy, rx, ry, fill);
        HxCanvas ring(32, 32, Col(255, 255, 255));
        EllipseRing(ring, cx, cy, rx, ry, Col(0, 0, 0));
        int k = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (ring.GetPixel(x, y) == Col(0, 0, 0) && (!dashed || (k++ / 2) % 2 == 0))
                    px(x, y, edge);
    }
};

// Tree positions spread over the hex, clear of its edges.
const int kTrees[][2] = {{9, 8},  {17, 5},  {24, 9},  {6, 16},  {14, 13}, {22, 16},
                         {27, 20}, {10, 23}, {18, 21}, {15, 28}, {4, 24}, {24, 26}};
const int kRocks[][2] = {{7, 9}, {19, 7}, {12, 16}, {24, 14}, {6, 22}, {17, 24}, {26, 22}};

// Takes the first count positions of kTrees, at most 12.
void woods(Tile &t, int count) {
    for (int i = 0; i < count && i < 12; ++i)
        t.tree(kTrees[i][0], kTrees[i][1]);
}

void sparse_woods(Tile &t) {
    static const int pos[][2] = {{9, 9}, {21, 8}, {15, 17}, {8, 24}, {24, 22}};
    for (auto &q : pos)
        t.tree(q[0], q[1]);
}

// Each rock gets a hachure 3 to the right and 4 below; at most 7.
void rocks(Tile &t, int count) {
    for (int i = 0; i < count && i < 7; ++i) {
        t.rock(kRocks[i][0], kRocks[i][1]);
        t.hachure(kRocks[i][0] + 3, kRocks[i][1] + 4);
    }
}

void mountains(Tile &t) {
    t.peak(16, 17, 8, 12);
    t.peak(8, 26, 6, 8);
    t.peak(24, 27, 6, 9);
}

void swamp(Tile &t) {
    static const int pos[][2] = {{8, 9}, {20, 7}, {14, 15}, {25, 15}, {7, 21}, {19, 23}, {12, 28}, {26, 26}};
    for (auto &q : pos)
        t.tuft(q[0], q[1]);
}

// Covers the whole tile, replacing any ground already drawn.
void sea(Tile &t, Col water) {
    t.ground(water, 0.03);
    Col crest = Mix(water, Col(255, 255, 255), 0.35);
    static const int pos[][2] = {{4, 6}, {19, 4}, {10, 14}, {24, 13}, {3, 22}, {17, 23}, {25, 29}, {8, 29}};
    for (auto &q : pos)
        t.wave(q[0], q[1], crest);
}

// Pixels within half a pixel of the hex outline move toward dark brown by strength: 0 leaves them
// unchanged, 1 replaces them.
void hexgrid(Tile &t, double strength) {
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (GridDistance(x, y) <= 0.5)
                t.px(x, y, Mix(t.at(x, y), Col(60, 56, 50), strength));
}

}  // namespace

// For the alternative set this is the meadow green that palette substitutes for clear weather.
Col LandColour(const Style &st) {
    return palette(WX_CLEAR, st).ground;
}

Col SnowColour(const Style &st) {
    return palette(WX_SNOW, st).ground;
}

Col WaterColour(const Style &st) {
    return palette(WX_CLEAR, st).water;
}

// Recreates the canvas at 32 x 32, so earlier contents are lost. The seed is type·7 + weather,
// plus 100 for the alternative set, so type 3 gets 21 + weather. The grid is drawn last, over
// every symbol.
void PaintTile(HxCanvas &c, int type, int weather, const Style &st, bool grid) {
    c.Create(32, 32);
    const Pal p = palette(weather, st);
    Tile t{c, p, type * 7 + weather + (st.vkr ? 100 : 0)};
    const bool v = st.vkr;
    const Col white(255, 255, 255);

    // The ground under the symbols: the alternative set tints it by terrain.
    Col g = p.ground;
    // The tinted ground g matters only to the cases below that start from g; forest, sea and the
    // desert types use their own colours.
    if (v) {
        switch (type) {
        case T_ROUGH:
        case T_WOODEDROUGH:
            g = Mix(g, p.rock, 0.35);
            break;
        case T_WOODS:
        case T_WOODEDLAKE:
        case T_WOODEDSWAMP:
            g = Mix(g, p.crown, 0.35);
            break;
        case T_MOUNTAIN:
            g = Mix(g, p.relief, 0.6);
            break;
        case T_SWAMP:
            g = Mix(g, p.reed, 0.3);
            break;
        default:
            break;
        }
    }

    switch (type) {
    case T_NONE:
        t.ground(Col(196, 196, 196), 0.0);
        // Lighter diagonal stripes wherever x + y is a multiple of 6.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if ((x + y) % 6 == 0)
                    t.px(x, y, Col(176, 176, 176));
        break;
    case T_CLEAR:
        // The alternative set uses stronger grain and twice as many speckles or more.
        t.ground(g, v ? 0.08 : 0.04);
        t.speckle(Mix(g, p.crown, 0.35), v ? 0.06 : 0.025, 1);
        if (weather == WX_MUD) {
            // Wheel ruts and puddles.
            Col rut = Shade(g, 0.72);
            Line(c, 4, 11, 12, 9, rut);
            Line(c, 18, 21, 27, 19, rut);
            Line(c, 7, 24, 13, 23, rut);
            Ellipse(c, 21, 9, 2.5, 1.2, Mix(p.water, white, 0.3));
            Ellipse(c, 10, 18, 2, 1, Mix(p.water, white, 0.3));
            Ellipse(c, 24, 26, 1.5, 1, Mix(p.water, white, 0.3));
        } else if (weather == WX_FROST) {
            // Hoar frost crystals.
            static const int pos[][2] = {{7, 8}, {20, 7}, {13, 15}, {25, 16}, {6, 23}, {18, 25}};
            for (auto &q : pos) {
                t.px(q[0], q[1], white);
                t.px(q[0] - 1, q[1], Mix(g, white, 0.6));
                t.px(q[0] + 1, q[1], Mix(g, white, 0.6));
                t.px(q[0], q[1] - 1, Mix(g, white, 0.6));
                t.px(q[0], q[1] + 1, Mix(g, white, 0.6));
            }
        }
        break;
    case T_ROUGH:
        t.ground(Mix(g, p.rock, v ? 0.1 : 0.12), v ? 0.1 : 0.05);
        rocks(t, 7);
        break;
    case T_WOODS:
        t.ground(g, 0.05);
        if (v)
            t.speckle(Mix(g, p.crown, 0.5), 0.15, 2);
        woods(t, v ? 12 : 8);
        break;
    case T_WOODEDROUGH:
        t.ground(Mix(g, p.rock, 0.12), 0.05);
        rocks(t, 7);
        sparse_woods(t);
        break;
    case T_FOREST: {
        // Uses the forest floor instead of g, so the tint above never reaches forests.
        t.ground(p.floor, v ? 0.12 : 0.06);
        static const int pos[][2] = {{5, 5},   {12, 3},  {19, 5},  {26, 4},  {8, 11},  {16, 10}, {24, 11},
                                     {4, 18},  {12, 17}, {20, 17}, {28, 17}, {8, 24},  {16, 23}, {24, 24},
                                     {4, 29},  {12, 29}, {20, 29}, {28, 29}};
        int i = 0;
        for (auto &q : pos) {
            // Every third position, starting with the second (i = 1, 4, 7 and so on), gets a
            // conifer; the rest get broadleaf trees.
            if (i++ % 3 == 1)
                t.conifer(q[0], q[1]);
            else
                t.tree(q[0], q[1]);
        }
        break;
    }
    case T_MOUNTAIN:
        t.ground(Mix(g, p.relief, 0.3), 0.05);
        mountains(t);
        break;
    case T_SWAMP:
        t.ground(g, 0.05);
        t.speckle(Mix(g, p.water, 0.35), 0.08, 3);
        swamp(t);
        break;
    case T_SEA:
        sea(t, p.water);
        break;
    case T_LAKE:
        t.ground(g, 0.04);
        // In snow the lake is mixed less toward white, so it stays darker than the snowy ground.
        t.lake(16, 16, 11, 8, Mix(p.water, white, p.snowy ? 0.2 : 0.4), Shade(p.water, 0.7), true);
        break;
    case T_WOODEDLAKE:
        t.ground(g, 0.04);
        t.lake(16, 17, 9, 6, Mix(p.water, white, p.snowy ? 0.2 : 0.4), Shade(p.water, 0.7), true);
        t.tree(8, 6);
        t.tree(18, 5);
        t.tree(26, 10);
        t.tree(5, 25);
        t.tree(16, 27);
        t.tree(26, 25);
        break;
    case T_BOCAGE: {
        t.ground(Mix(g, Col(170, 200, 120), 0.25), 0.04);
        Col hedge = Shade(p.crown, 0.8);
        Line(t.c, 1, 12, 31, 9, hedge);
        Line(t.c, 1, 22, 31, 24, hedge);
        Line(t.c, 10, 0, 12, 31, hedge);
        Line(t.c, 22, 0, 20, 31, hedge);
        // Dark dots every 4 pixels along each hedge; 12 − i·3/31 follows the slope of the hedge
        // from (1, 12) to (31, 9).
        for (int i = 0; i < 32; i += 4) {
            t.px(i, 12 - i * 3 / 31, Shade(hedge, 0.7));
            t.px(11 + i / 16, i, Shade(hedge, 0.7));
            t.px(21 - i / 16, i + 2, Shade(hedge, 0.7));
            t.px(i + 2, 22 + i / 15, Shade(hedge, 0.7));
        }
        break;
    }
    case T_CANAL: {
        t.ground(Mix(g, Col(160, 200, 120), 0.2), 0.04);
        Col w = Shade(p.water, 0.85);
        // Horizontal channels at rows 6, 15 and 24; vertical ones at columns 3, 14 and 25.
        for (int k = 6; k < 32; k += 9)
            Line(t.c, 0, k, 31, k, w);
        for (int k = 3; k < 32; k += 11)
            Line(t.c, k, 0, k, 31, w);
        break;
    }
    case T_GLACIER: {
        t.ground(Col(236, 244, 252), 0.04);
        Col crev = Col(120, 170, 210);
        t.gully({{5, 8}, {9, 10}, {13, 8}, {17, 11}}, crev);
        t.gully({{15, 17}, {19, 15}, {23, 18}, {27, 16}}, crev);
        t.gully({{4, 22}, {8, 25}, {12, 23}}, crev);
        t.gully({{17, 26}, {21, 28}, {25, 25}}, crev);
        break;
    }
    case T_TUNDRA: {
        t.ground(Col(206, 212, 190), 0.06);
        t.speckle(Col(150, 150, 120), 0.05, 4);
        static const int pos[][2] = {{8, 9}, {22, 8}, {15, 17}, {7, 24}, {24, 23}};
        for (auto &q : pos) {
            Col b = Col(120, 110, 80);
            t.px(q[0], q[1], b);
            t.px(q[0] - 1, q[1] - 1, b);
            t.px(q[0] + 1, q[1] - 1, b);
            t.px(q[0] - 2, q[1], b);
            t.px(q[0] + 2, q[1], b);
        }
        break;
    }
    case T_RAVINES:
    case T_INTRAVINES:
    case T_EXTRAVINES: {
        // Exterior ravines use redder loess and darker cuts; the other two variants share colours.
        Col loess = type == T_EXTRAVINES ? Col(200, 140, 104) : Col(226, 204, 140);
        Col cut = type == T_EXTRAVINES ? Col(110, 50, 30) : Col(150, 104, 54);
        t.ground(loess, 0.06);
        t.gully({{3, 7}, {8, 9}, {12, 7}, {17, 10}, {22, 8}, {28, 10}}, cut);
        t.gully({{8, 9}, {9, 13}}, cut);
        t.gully({{17, 10}, {16, 14}}, cut);
        t.gully({{3, 20}, {9, 18}, {14, 21}, {20, 19}, {25, 22}, {29, 20}}, cut);
        t.gully({{14, 21}, {13, 25}}, cut);
        t.gully({{25, 22}, {26, 26}}, cut);
        // The two ravine variants other than plain ravines add four more gullies between and above
        // the main pair.
        if (type != T_RAVINES) {
            t.gully({{5, 14}, {10, 15}, {12, 14}}, cut);
            t.gully({{20, 14}, {24, 15}, {28, 14}}, cut);
            t.gully({{6, 27}, {11, 28}, {16, 27}, {21, 29}}, cut);
            t.gully({{9, 2}, {14, 3}, {19, 2}}, cut);
        }
        if (type == T_EXTRAVINES) {
            // Deep cuts: a second, darker line beside each main gully.
            t.gully({{3, 8}, {8, 10}, {12, 8}, {17, 11}, {22, 9}, {28, 11}}, Shade(cut, 0.6));
            t.gully({{3, 21}, {9, 19}, {14, 22}, {20, 20}, {25, 23}, {29, 21}}, Shade(cut, 0.6));
        }
        break;
    }
    case T_RWATER: {
        Col w = Mix(p.water, Col(150, 160, 160), 0.45);
        t.ground(w, 0.03);
        // Light dots every 4 pixels on every fourth row, shifted by 2 on alternate rows: row 2
        // starts at x 0, row 6 at x 2.
        for (int y = 2; y < 32; y += 4)
            for (int x = (y / 4) % 2 * 2; x < 32; x += 4)
                t.px(x, y, Mix(w, white, 0.45));
        break;
    }
    case T_SALTDESERT:
    case T_SALTLAKE:
    case T_SALTMARSH: {
        Col salt = Col(232, 230, 222);
        t.ground(salt, 0.03);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if ((x - y + 64) % 5 == 0 && Noise(x, y, 9) < 0.6)
                    t.px(x, y, Col(196, 192, 180));
        if (type == T_SALTLAKE)
            t.lake(16, 16, 11, 8, Col(206, 220, 228), Col(120, 140, 160), true);
        if (type == T_SALTMARSH) {
            static const int pos[][2] = {{8, 9}, {21, 8}, {14, 17}, {25, 18}, {7, 24}, {19, 27}};
            for (auto &q : pos) {
                Col gr = Col(110, 130, 100);
                t.px(q[0], q[1], gr);
                t.px(q[0], q[1] - 1, gr);
                t.px(q[0] - 1, q[1] - 2, gr);
                t.px(q[0] + 1, q[1] - 2, gr);
                t.dash(q[0] - 2, q[1] + 1, 5, Col(150, 170, 190));
            }
        }
        break;
    }
    case T_SAND: {
        Col sand = Col(240, 220, 150);
        t.ground(sand, 0.05);
        t.speckle(Col(200, 170, 100), 0.08, 5);
        // Crescent dunes: a lit crest and its shadow.
        Col crest = Col(252, 238, 190), shadow = Col(200, 160, 90);
        static const int pos[][2] = {{5, 8}, {17, 6}, {11, 16}, {22, 18}, {5, 25}, {17, 27}};
        for (auto &q : pos) {
            Line(t.c, q[0], q[1] + 1, q[0] + 2, q[1], crest);
            Line(t.c, q[0] + 3, q[1], q[0] + 6, q[1] + 1, crest);
            Line(t.c, q[0] + 1, q[1] + 2, q[0] + 6, q[1] + 2, shadow);
        }
        break;
    }
    case T_STONYDESERT: {
        t.ground(Col(222, 196, 150), 0.06);
        static const int pos[][2] = {{6, 7}, {14, 5}, {22, 8}, {27, 14}, {9, 13}, {18, 14}, {4, 20},
                                     {13, 21}, {23, 20}, {8, 27}, {18, 27}, {26, 26}};
        for (auto &q : pos)
            t.stone(q[0], q[1]);
        break;
    }
    case T_WOODEDSWAMP:
        t.ground(g, 0.05);
        t.speckle(Mix(g, p.water, 0.35), 0.08, 3);
        t.tuft(14, 15);
        t.tuft(8, 27);
        t.tuft(25, 19);
        t.tuft(5, 9);
        t.tree(10, 8);
        t.tree(21, 7);
        t.tree(18, 24);
        t.tree(6, 18);
        t.tree(26, 27);
        break;
    case T_JUNGLE:
    case T_JUNGLEROUGH:
    case T_JUNGLEMNT:
    case T_JUNGLESWAMP: {
        Col jungle = Col(70, 150, 70);
        t.ground(jungle, 0.06);
        t.speckle(Col(50, 124, 50), 0.1, 6);
        if (type == T_JUNGLE) {
            static const int pos[][2] = {{8, 8}, {20, 6}, {14, 15}, {26, 15}, {6, 22}, {18, 24}, {27, 26}};
            for (auto &q : pos)
                t.palm(q[0], q[1]);
        } else if (type == T_JUNGLEROUGH) {
            t.palm(9, 8);
            t.palm(22, 18);
            t.palm(10, 25);
            // A second Tile on the same canvas, with a copied palette and the same seed, draws the
            // rocks in sandy colours without changing t's palette.
            Pal rp = p;
            rp.rock = Col(180, 140, 90);
            Tile r{c, rp, t.seed};
            rocks(r, 7);
        } else if (type == T_JUNGLEMNT) {
            // The same approach recolours the mountain faces for the jungle mountain tile.
            Pal mp = p;
            mp.relief = Col(150, 136, 96);
            Tile m{c, mp, t.seed};
            mountains(m);
            t.palm(5, 8);
            t.palm(27, 9);
        } else {
            t.speckle(Col(80, 140, 170), 0.08, 7);
            t.tuft(8, 10);
            t.tuft(20, 8);
            t.tuft(14, 18);
            t.tuft(25, 20);
            t.tuft(9, 26);
            t.palm(22, 27);
            t.palm(5, 17);
        }
        break;
    }
    case T_ATOLL: {
        sea(t, p.water);
        Ellipse(c, 16, 16, 11, 9, Col(236, 220, 160));
        Ellipse(c, 16, 16, 8, 6, Mix(p.water, white, 0.45));
        t.px(9, 10, Col(40, 130, 50));
        t.px(23, 11, Col(40, 130, 50));
        t.px(16, 24, Col(40, 130, 50));
        t.px(7, 18, Col(40, 130, 50));
        break;
    }
    case T_SMALLISLAND: {
        sea(t, p.water);
        Ellipse(c, 16, 17, 7, 5, Col(236, 220, 160));
        Ellipse(c, 16, 16.5, 5, 3.5, Col(100, 160, 80));
        t.tree(15, 16);
        break;
    }
    case T_INTIRRIGATION: {
        Col field1 = Col(170, 210, 110), field2 = Col(200, 220, 130);
        // Checkerboard of 8 x 8 fields in two greens.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                t.px(x, y, ((x / 8) + (y / 8)) % 2 ? field1 : field2);
        Col w = Shade(p.water, 0.9);
        // Water lines on rows and columns 0, 8, 16 and 24 separate the fields.
        for (int k = 0; k < 32; k += 8) {
            Line(c, 0, k, 31, k, w);
            Line(c, k, 0, k, 31, w);
        }
        break;
    }
    case T_ICINGSEA: {
        sea(t, p.water);
        Col ice = Col(236, 244, 252);
        Ellipse(c, 9, 10, 3, 2, ice);
        Ellipse(c, 22, 8, 2, 1.5, ice);
        Ellipse(c, 16, 19, 4, 2, ice);
        Ellipse(c, 7, 25, 2, 1.5, ice);
        Ellipse(c, 25, 25, 3, 2, ice);
        break;
    }
    default:
        // Magenta marks any type outside the enum.
        t.ground(Col(255, 0, 255), 0.0);
        break;
    }

    if (grid)
        hexgrid(t, v ? 0.16 : 0.38);
}

}  // namespace paint
