// Map symbols: cities, fortresses, resources, ports and the small overlays
// of the map. City and fortress symbols are AND-drawn (dark ink on white);
// ports, the oasis, the city background and the bridge hit are copied.
#include "tools/paint/art.h"
#include "tools/paint/hexgeo.h"

#include <cmath>

namespace paint {

namespace {

const Col kWhite(255, 255, 255), kBlack(0, 0, 0);
const Col kCityRed(226, 150, 140);

std::vector<Pt> star(double cx, double cy, double r1, double r2, int points, double rot) {
    std::vector<Pt> p;
    for (int i = 0; i < points * 2; ++i) {
        double a = rot + i * M_PI / points;
        double r = i % 2 ? r2 : r1;
        p.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
    }
    return p;
}

// An anchor centred on (cx, top..top+9).
void anchor(HxCanvas &c, int cx, int top, Col col) {
    c.SetPixel(cx, top, col);
    c.SetPixel(cx - 1, top + 1, col);
    c.SetPixel(cx + 1, top + 1, col);
    c.SetPixel(cx, top + 2, col);
    Line(c, cx - 2, top + 3, cx + 2, top + 3, col);
    Line(c, cx, top + 2, cx, top + 8, col);
    Line(c, cx - 3, top + 6, cx - 1, top + 8, col);
    Line(c, cx + 3, top + 6, cx + 1, top + 8, col);
    c.SetPixel(cx - 3, top + 5, col);
    c.SetPixel(cx + 3, top + 5, col);
}

// A port badge: a coloured field with a border and a white anchor.
void port_badge(HxCanvas &c, Col field, Col border, Col ink, bool ring) {
    int w = c.GetWidth(), h = c.GetHeight();
    c.Clear(field);
    Frame(c, 0, 0, w, h, border);
    if (ring)
        Frame(c, 1, 1, w - 2, h - 2, Mix(border, kWhite, 0.5));
    anchor(c, w / 2, (h - 9) / 2, ink);
}

}  // namespace

void PaintMapSymbol(HxCanvas &c, MapSymbol sym, const Style &st) {
    const int w = c.GetWidth(), h = c.GetHeight();
    c.Clear(kWhite);
    switch (sym) {
    case MS_DOTCITY:
        Disc(c, 5.5, 5.5, 3.6, kBlack);
        break;
    case MS_REFCITY:
        // Drawn over the dot city's disc made white: a ring with a centre.
        Ring(c, 5.5, 5.5, 3.4, 1.0, kBlack);
        Fill(c, 5, 5, 2, 2, kBlack);
        break;
    case MS_POINTCITY:
        Disc(c, 1.5, 1.5, 2.0, kBlack);
        break;
    case MS_REFPOINT:
        Ring(c, 2, 2, 2, 0.9, kBlack);
        c.SetPixel(2, 2, kBlack);
        break;
    case MS_CITYBGND:
        c.Clear(kCityRed);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (x % 5 == 2 || y % 5 == 2)
                    c.SetPixel(x, y, Mix(kCityRed, kWhite, 0.45));
        break;
    case MS_PARTIALHEX:
    case MS_FULLHEX: {
        // Over the city background copied to (3, 3) .. (24, 24) of this picture.
        if (sym == MS_FULLHEX) {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    double d = HexInside(x + 2, y + 2);
                    if (d >= 2.5 && d < 3.5)
                        c.SetPixel(x, y, kBlack);
                    else if (d >= 3.5)
                        c.SetPixel(x, y, kCityRed);
                }
        }
        Frame(c, 3, 3, 22, 22, kBlack);
        // Blocks of houses.
        static const int blocks[][2] = {{6, 6}, {11, 6}, {16, 6}, {6, 11}, {16, 11}, {11, 16}, {16, 16}, {6, 16}};
        for (auto &b : blocks)
            Fill(c, b[0] + 1, b[1] + 1, 2, 2, Col(120, 40, 30));
        if (sym == MS_PARTIALHEX)
            Fill(c, 19, 19, 5, 5, kWhite);  // the city doesn't fill its corner
        break;
    }
    case MS_IRON:
        // Crossed hammers.
        Line(c, 2, 9, 8, 3, kBlack);
        Line(c, 3, 9, 9, 3, kBlack);
        Line(c, 9, 9, 3, 3, kBlack);
        Line(c, 8, 9, 2, 3, kBlack);
        Fill(c, 1, 1, 3, 2, kBlack);
        Fill(c, 8, 1, 3, 2, kBlack);
        break;
    case MS_COAL:
        Polygon(c, {{3, 2}, {8, 1}, {10, 5}, {9, 9}, {4, 10}, {1, 6}}, kBlack);
        c.SetPixel(5, 4, Col(160, 160, 160));
        c.SetPixel(6, 4, Col(160, 160, 160));
        break;
    case MS_OASIS:
        c.Clear(Col(240, 220, 150));
        Ellipse(c, 5.5, 9, 4.5, 1.8, Col(70, 140, 210));
        Line(c, 6, 8, 5, 3, Col(120, 80, 40));
        Line(c, 2, 4, 5, 2, Col(40, 130, 40));
        Line(c, 5, 2, 9, 3, Col(40, 130, 40));
        Line(c, 3, 1, 7, 1, Col(40, 130, 40));
        c.SetPixel(2, 5, Col(40, 130, 40));
        c.SetPixel(9, 4, Col(40, 130, 40));
        break;
    case MS_FORTRESS:
        Polygon(c, star(7.5, 7.5, 7.4, 3.6, 5, 0), kBlack);
        Disc(c, 7.5, 8, 1.6, kWhite);
        break;
    case MS_GREATFORTRESS:
        Ring(c, 7.5, 7.5, 7.0, 1.2, kBlack);
        Polygon(c, star(7.5, 7.5, 5.6, 2.6, 5, 0), kBlack);
        break;
    case MS_NEWFORTRESS:
        Outline(c, {{7.5, 0.5}, {14, 4.5}, {14, 11}, {7.5, 15}, {1, 11}, {1, 4.5}}, kBlack);
        Outline(c, {{7.5, 2.5}, {12, 5.5}, {12, 10}, {7.5, 13}, {3, 10}, {3, 5.5}}, kBlack);
        break;
    case MS_OLDFORTRESS:
        Frame(c, 3, 5, 10, 9, kBlack);
        Frame(c, 4, 6, 8, 7, kBlack);
        for (int x = 3; x <= 11; x += 4)
            Fill(c, x, 2, 2, 3, kBlack);
        Fill(c, 7, 10, 2, 3, kBlack);
        break;
    case MS_OUVRAGE:
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double d = std::hypot(x - 7.5, y - 11.0);
                if (y <= 11 && d <= 6.5)
                    c.SetPixel(x, y, kBlack);
            }
        Fill(c, 1, 12, 14, 2, kBlack);
        Fill(c, 5, 8, 6, 1, kWhite);  // the gun slit
        break;
    case MS_WESTWALL:
        // The saw-tooth line of a fortified line, with dragon's teeth before it.
        for (int k = 0; k < 7; ++k)
            ThickLine(c, k * 2.5, k % 2 ? 4 : 9, (k + 1) * 2.5, k % 2 ? 9 : 4, 1.6, kBlack);
        for (int k = 0; k < 4; ++k)
            Polygon(c, {{1.5 + k * 4, 14}, {3.0 + k * 4, 11.5}, {4.5 + k * 4, 14}}, kBlack);
        break;
    case MS_ESCCOLOR:
        c.Clear(st.vkr ? Col(140, 70, 30) : Col(170, 90, 40));
        break;
    case MS_HEXMASK:
        // AND-drawn over a hex from 2 pixels above its cell: a chequer of
        // black over the hex greys it out, the rest stays white.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (HexInside(x, y - 2) >= 0 && (x + y) % 2 == 0)
                    c.SetPixel(x, y, kBlack);
        break;
    case MS_BRIDGEHIT:
        c.Clear(Col(255, 230, 80));
        Frame(c, 0, 0, w, h, kBlack);
        ThickLine(c, 2, 2, w - 3, h - 3, 1.8, Col(210, 0, 0));
        ThickLine(c, w - 3, 2, 2, h - 3, 1.8, Col(210, 0, 0));
        break;
    case MS_PORT_MINOR:
        // Hit markers show only its top-left 9 x 11: the anchor lies there.
        c.Clear(Col(190, 214, 240));
        Frame(c, 0, 0, w, h, Col(30, 60, 130));
        anchor(c, 5, 1, Col(30, 60, 130));
        break;
    case MS_PORT_STANDARD:
        port_badge(c, Col(40, 80, 170), Col(20, 40, 100), kWhite, false);
        break;
    case MS_PORT_MAJOR:
        port_badge(c, Col(30, 60, 150), Col(240, 200, 40), kWhite, false);
        break;
    case MS_PORT_GREAT:
        port_badge(c, Col(170, 30, 40), Col(240, 200, 40), kWhite, true);
        break;
    case MS_PORT_ANCHORAGE:
        port_badge(c, kWhite, Col(40, 80, 170), Col(40, 80, 170), false);
        break;
    case MS_PORT_MARGINAL:
        c.Clear(Col(190, 214, 240));
        Frame(c, 0, 0, w, h, Col(110, 140, 180));
        anchor(c, w / 2, 2, Col(110, 140, 180));
        for (int x = 2; x < w - 2; x += 2)
            c.SetPixel(x, h - 2, Col(110, 140, 180));
        break;
    case MS_PORT_STRONG:
        c.Clear(Col(90, 90, 90));
        for (int x = 0; x < w; x += 3)
            Fill(c, x, 0, 2, 2, Col(150, 150, 150));
        break;
    case MS_PORT_ARTIFICIAL:
        c.Clear(Col(200, 120, 40));
        for (int x = 1; x < w; x += 3)
            c.SetPixel(x, 0, Col(240, 180, 100));
        break;
    }
}

}  // namespace paint
