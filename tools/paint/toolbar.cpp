// Tool bar pictures, 20 x 20, in full colour on the light grey of a tool
// bar. Each command gets a pictogram of its own; the families share
// elements (a counter, a plane, a ship, a train, a flag) so that related
// commands look related and a plus, minus or cross tells them apart.
#include "tools/paint/art.h"
#include "tools/paint/hexgeo.h"

#include <cmath>
#include <map>
#include <functional>

namespace paint {

namespace {

// kBg is also the colour several pictures paint over earlier shapes with to cut notches, gaps and
// holes, because PaintTool clears every canvas to it first.
const Col kBg(236, 236, 236), kInk(30, 30, 30), kWhite(255, 255, 255);
const Col kRed(210, 30, 30), kGreen(30, 150, 50), kBlue(40, 90, 200), kDark(60, 60, 60);
const Col kTan(214, 190, 130), kAxisGrey(149, 162, 116);

// Draws the shaft to (x2, y2), then a triangular head whose tip sits 1.5 px past the end point and
// whose back corners lie 3.6 px behind it, 0.6 rad either side of the shaft. For (1,10)→(12,10): a
// = 0, tip (13.5,10), back corners about (9.0,12.0) and (9.0,8.0).
void arrow(HxCanvas &c, double x1, double y1, double x2, double y2, Col col, double width = 1.6) {
    ThickLine(c, x1, y1, x2, y2, width, col);
    double a = std::atan2(y2 - y1, x2 - x1), s = 3.6;
    Polygon(c,
            {{x2 + std::cos(a) * 1.5, y2 + std::sin(a) * 1.5},
             {x2 - std::cos(a - 0.6) * s, y2 - std::sin(a - 0.6) * s},
             {x2 - std::cos(a + 0.6) * s, y2 - std::sin(a + 0.6) * s}},
            col);
}

// A unit counter with an infantry box, top-left at (x, y), 11 x 10.
void counter(HxCanvas &c, int x, int y, Col face = kAxisGrey) {
    // The 11 x 10 face is filled before the frame so the outline stays on top. The inner 7 x 5
    // frame and the two diagonals from (x+2,y+2) to (x+8,y+6), and the mirrored pair, make the
    // infantry cross.
    Fill(c, x, y, 11, 10, face);
    Frame(c, x, y, 11, 10, kInk);
    Frame(c, x + 2, y + 2, 7, 5, kInk);
    Line(c, x + 2, y + 2, x + 8, y + 6, kInk);
    Line(c, x + 8, y + 2, x + 2, y + 6, kInk);
}

// A plane seen from above, nose pointing at angle a (0 = up), centred.
void plane(HxCanvas &c, double cx, double cy, double s, double a, Col col) {
    // Rotates a model point by a, scales it by s and moves it to (cx, cy). With y growing
    // downward, the nose point (0,-6) lands at (cx, cy-6s) for a = 0 and at (cx+6s, cy) for a =
    // π/2, so the nose points right.
    auto rot = [&](double x, double y) {
        return Pt{cx + (x * std::cos(a) - y * std::sin(a)) * s, cy + (x * std::sin(a) + y * std::cos(a)) * s};
    };
    // Fuselage is 1.8 units wide and 12 long. Wings span ±7 with a forward point at (0,-2.5). The
    // tailplane sits at the rear, between y = 4 and 6.2.
    Polygon(c, {rot(-0.9, -6), rot(0.9, -6), rot(0.9, 6), rot(-0.9, 6)}, col);
    Polygon(c, {rot(-7, 0), rot(0, -2.5), rot(7, 0), rot(7, 1.6), rot(-7, 1.6)}, col);
    Polygon(c, {rot(-3, 5), rot(0, 4), rot(3, 5), rot(3, 6.2), rot(-3, 6.2)}, col);
}

void ship(HxCanvas &c, int x, int y, Col col) {
    // The hull trapezoid spans x..x+14 and rows y+4..y+7. The funnel top reaches y-1, one row
    // above the given y.
    Polygon(c, {{(double)x, y + 4.0}, {x + 14.0, y + 4.0}, {x + 12.0, y + 7.0}, {x + 2.0, y + 7.0}}, col);
    Fill(c, x + 5, y + 1, 4, 3, col);
    Fill(c, x + 6, y - 1, 2, 2, col);
}

void rail_car(HxCanvas &c, int x, int y, Col col) {
    // The body is 12 x 6 with two pale windows. The wheels hang below at rows y+6 and y+7, so the
    // whole car is 8 rows tall.
    Fill(c, x, y, 12, 6, col);
    Fill(c, x + 1, y + 1, 3, 2, Col(200, 220, 240));
    Fill(c, x + 5, y + 1, 3, 2, Col(200, 220, 240));
    Fill(c, x + 2, y + 6, 2, 2, kInk);
    Fill(c, x + 8, y + 6, 2, 2, kInk);
}

void rail(HxCanvas &c, int y, Col col) {
    Line(c, 1, y, 18, y, col);
    Line(c, 1, y + 3, 18, y + 3, col);
    // The brown sleepers run from y-1 to y+4 and so cross both rails.
    for (int x = 2; x <= 17; x += 3)
        Line(c, x, y - 1, x, y + 4, Col(130, 90, 50));
    // Redrawing the rails after the sleepers puts them back on top where the sleepers crossed
    // them.
    Line(c, 1, y, 18, y, col);
    Line(c, 1, y + 3, 18, y + 3, col);
}

void runway(HxCanvas &c, bool dashed) {
    // The grey trapezoid is narrow at the top, giving the strip perspective.
    Polygon(c, {{2, 17}, {7, 5}, {13, 5}, {18, 17}}, Col(120, 120, 120));
    for (int y = 7; y <= 15; y += 3)
        Line(c, 10, y, 10, y + (dashed ? 0 : 1), kWhite);
    if (dashed)
        for (int y = 6; y <= 16; y += 2) {
            // Every second row gets a background pixel one pixel inside each sloped edge, giving a
            // dashed border. Integer division sets the offset: at y = 6, (17-6)*5/12 = 4, so the
            // notches fall at x = 7 and 13; at y = 16 the offset is 0, so they fall at 3 and 17.
            c.SetPixel(3 + (17 - y) * 5 / 12, y, kBg);
            c.SetPixel(17 - (17 - y) * 5 / 12, y, kBg);
        }
}

void badge(HxCanvas &c, char sign) {
    // A round badge at the bottom right: plus (green), minus or cross (red).
    Col col = sign == '+' ? kGreen : kRed;
    // Any sign other than '+' gets a red disc, and any sign other than '+' or '-' gets the cross.
    Disc(c, 15, 15, 4.6, col);
    if (sign == '+') {
        // Both bars are 7 px long and run from 12 to 18, so they cross at the disc centre (15,15).
        Fill(c, 12, 15, 7, 1, kWhite);
        Fill(c, 15, 12, 1, 7, kWhite);
    } else if (sign == '-') {
        Fill(c, 12, 15, 7, 1, kWhite);
    } else {
        ThickLine(c, 13, 13, 17, 17, 1.4, kWhite);
        ThickLine(c, 17, 13, 13, 17, 1.4, kWhite);
    }
}

void hexagon(HxCanvas &c, double cx, double cy, double r, Col fill, Col edge) {
    std::vector<Pt> p;
    for (int i = 0; i < 6; ++i) {
        // The first vertex is at π/6 and each following one is π/3 further on. With y pointing
        // down, one vertex lies straight below the centre and one straight above, so the hexagon
        // has a point at top and bottom. The outline is drawn after the fill so the edge stays
        // visible.
        double a = M_PI / 6 + i * M_PI / 3;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    Polygon(c, p, fill);
    Outline(c, p, edge);
}

void flag(HxCanvas &c, int x, int y, Col field) {
    // The pole runs 14 px down from (x, y). The 8 x 6 framed field hangs from its top on the
    // right.
    Line(c, x, y, x, y + 13, kInk);
    Fill(c, x + 1, y, 8, 6, field);
    Frame(c, x + 1, y, 8, 6, kInk);
}

void mine(HxCanvas &c, double cx, double cy, Col col) {
    Disc(c, cx, cy, 4, col);
    // Eight spikes sit every 45°, each running from radius 3, inside the body, out to 5.6. Their
    // ends are rounded to whole pixels.
    for (int k = 0; k < 8; ++k) {
        double a = k * M_PI / 4;
        Line(c, (int)std::lround(cx + 3 * std::cos(a)), (int)std::lround(cy + 3 * std::sin(a)),
             (int)std::lround(cx + 5.6 * std::cos(a)), (int)std::lround(cy + 5.6 * std::sin(a)), col);
    }
}

void burst(HxCanvas &c, double cx, double cy, double r) {
    std::vector<Pt> p;
    for (int i = 0; i < 16; ++i) {
        // The points alternate between full and half radius, giving an 8-pointed star. Using sin
        // for x and -cos for y puts the first tip straight above the centre. For r = 4 the tips
        // reach 4, the notches 2, and the yellow core has radius 1.2.
        double a = i * M_PI / 8, rr = i % 2 ? r * 0.5 : r;
        p.push_back({cx + rr * std::sin(a), cy - rr * std::cos(a)});
    }
    Polygon(c, p, Col(240, 120, 20));
    Disc(c, cx, cy, r * 0.3, Col(255, 230, 60));
}

void magnifier(HxCanvas &c, char sign) {
    Disc(c, 8, 8, 5.5, Col(220, 235, 250));
    // The ring is drawn over the pale lens disc, and the handle runs to the bottom right.
    Ring(c, 8, 8, 5.5, 1.6, kDark);
    ThickLine(c, 12, 12, 17, 17, 2.6, kDark);
    // The minus bar is always drawn. A '+' only adds the vertical bar, so any other sign shows a
    // minus.
    Fill(c, 5, 7, 7, 2, kInk);
    if (sign == '+')
        Fill(c, 7, 5, 2, 7, kInk);
}

void label(HxCanvas &c, const std::string &s, int y, Col col) {
    // Centres the text on x = 10 with integer halving of its width, so a text 7 px wide starts at
    // x = 7.
    Text(c, 10 - TextWidth(s) / 2, y, s, col);
}

void page(HxCanvas &c) {
    // The sheet's top-right corner is cut from (12,1) to (16,5). The two following lines draw the
    // fold along the cut.
    Polygon(c, {{4, 1}, {12, 1}, {16, 5}, {16, 18}, {4, 18}}, kWhite);
    Outline(c, {{4, 1}, {12, 1}, {16, 5}, {16, 18}, {4, 18}}, kDark);
    Line(c, 12, 1, 12, 5, kDark);
    Line(c, 12, 5, 16, 5, kDark);
}

using Draw = std::function<void(HxCanvas &)>;

const std::map<std::string, Draw> &tools() {
    // The table is built once, on the first call, and reused afterwards. Lookups go by command
    // name, and the map keeps its own key order whatever the listing order. Each entry draws onto
    // a canvas that PaintTool has already cleared to kBg.
    static const std::map<std::string, Draw> t = {
        {"aa",
         [](HxCanvas &c) {
             ThickLine(c, 4, 16, 12, 6, 2.2, kDark);
             Fill(c, 2, 15, 7, 3, kDark);
             burst(c, 15, 4, 4);
         }},
        {"activateair",
         [](HxCanvas &c) {
             plane(c, 8, 9, 1.0, 0, kBlue);
             ThickLine(c, 11, 15, 13, 18, 1.8, kGreen);
             ThickLine(c, 13, 18, 18, 11, 1.8, kGreen);
         }},
        {"admin",
         [](HxCanvas &c) {
             Fill(c, 1, 12, 18, 4, Col(170, 170, 170));
             for (int x = 2; x < 18; x += 4)
                 Line(c, x, 14, x + 1, 14, kWhite);
             arrow(c, 2, 7, 16, 7, kBlue, 2.0);
             label(c, "A", 0, kInk);
         }},
        {"advance",
         [](HxCanvas &c) {
             // The hexagon is drawn first so the arrow lies on top where it enters it.
             hexagon(c, 13, 10, 6, Col(250, 220, 200), kRed);
             arrow(c, 1, 10, 12, 10, kGreen, 2.2);
         }},
        {"aircombat",
         [](HxCanvas &c) {
             // The noses point along about (5.7,1.8) and (-5.7,-1.8), so the two planes face each
             // other.
             plane(c, 6, 7, 0.7, M_PI / 2 + 0.3, kBlue);
             plane(c, 14, 13, 0.7, -M_PI / 2 + 0.3, kRed);
             burst(c, 10, 3, 2.5);
         }},
        {"assignplane",
         [](HxCanvas &c) {
             plane(c, 7, 8, 0.9, 0.5, kBlue);
             Ring(c, 15, 15, 3.5, 1.2, kRed);
             c.SetPixel(15, 15, kRed);
         }},
        {"bomb",
         [](HxCanvas &c) {
             Ellipse(c, 10, 10, 3.5, 6, kDark);
             Polygon(c, {{7, 2}, {13, 2}, {11, 5}, {9, 5}}, kDark);
             burst(c, 10, 17, 3);
         }},
        {"changeside",
         [](HxCanvas &c) {
             Fill(c, 2, 3, 9, 8, kAxisGrey);
             Frame(c, 2, 3, 9, 8, kInk);
             // The second box is drawn after the first, so it covers their overlap.
             Fill(c, 9, 9, 9, 8, Col(205, 133, 63));
             Frame(c, 9, 9, 9, 8, kInk);
             arrow(c, 12, 3, 16, 6, kInk, 1.2);
             arrow(c, 7, 17, 3, 14, kInk, 1.2);
         }},
        {"chowner",
         [](HxCanvas &c) {
             flag(c, 3, 3, kAxisGrey);
             flag(c, 10, 5, Col(205, 133, 63));
         }},
        {"combat",
         [](HxCanvas &c) {
             ThickLine(c, 3, 3, 16, 16, 1.8, kDark);
             ThickLine(c, 16, 3, 3, 16, 1.8, kDark);
             ThickLine(c, 3, 12, 7, 16, 1.6, Col(150, 100, 40));
             ThickLine(c, 16, 12, 12, 16, 1.6, Col(150, 100, 40));
             Disc(c, 10, 9.5, 1.6, kRed);
         }},
        {"destroyunit",
         [](HxCanvas &c) {
             counter(c, 2, 3);
             badge(c, 'x');
         }},
        {"editunit",
         [](HxCanvas &c) {
             counter(c, 2, 3);
             ThickLine(c, 9, 17, 17, 9, 2.4, Col(230, 170, 40));
             ThickLine(c, 15, 11, 17, 9, 2.4, Col(240, 140, 140));
             c.SetPixel(8, 18, kInk);
         }},
        {"filenew",
         [](HxCanvas &c) {
             page(c);
             Disc(c, 6, 14, 3, Col(250, 210, 40));
         }},
        {"fileopen",
         [](HxCanvas &c) {
             // The back of the folder is drawn first, then the front flap over it with its own
             // outline.
             Polygon(c, {{1, 5}, {7, 5}, {9, 7}, {17, 7}, {17, 16}, {1, 16}}, Col(220, 180, 80));
             Polygon(c, {{4, 10}, {19, 10}, {16, 17}, {1, 17}}, Col(245, 210, 110));
             Outline(c, {{4, 10}, {19, 10}, {16, 17}, {1, 17}}, Col(140, 100, 30));
         }},
        {"filesave",
         [](HxCanvas &c) {
             Fill(c, 2, 2, 16, 16, kBlue);
             Fill(c, 5, 2, 10, 6, kWhite);
             Fill(c, 11, 3, 2, 4, kBlue);
             Fill(c, 5, 11, 10, 7, Col(220, 220, 220));
             Frame(c, 2, 2, 16, 16, Shade(kBlue, 0.6));
         }},
        {"fromship",
         [](HxCanvas &c) {
             // A water band fills the lower half. The ship sits above it, a land patch sits bottom
             // right, and the arrow runs from ship to land; toship mirrors this with land at the
             // top left.
             Fill(c, 0, 9, 20, 11, Col(150, 190, 230));
             ship(c, 1, 4, kDark);
             Fill(c, 13, 15, 7, 5, Col(200, 180, 120));
             arrow(c, 9, 8, 15, 15, kGreen, 1.8);
         }},
        {"fromtrain",
         [](HxCanvas &c) {
             rail_car(c, 1, 3, Col(150, 60, 40));
             arrow(c, 9, 12, 17, 17, kGreen, 1.8);
         }},
        {"hexowner",
         [](HxCanvas &c) {
             hexagon(c, 10, 11, 8, Col(230, 230, 200), kDark);
             flag(c, 8, 4, Col(205, 133, 63));
         }},
        {"hitaf",
         [](HxCanvas &c) {
             runway(c, false);
             burst(c, 10, 10, 5.5);
         }},
        {"hitrail",
         [](HxCanvas &c) {
             rail(c, 9, kDark);
             burst(c, 10, 10, 5.5);
         }},
        {"land",
         [](HxCanvas &c) {
             Fill(c, 1, 17, 18, 2, Col(120, 120, 120));
             // At π/2 + 0.5 the nose points right and down toward the ground strip. takeoff uses
             // π/2 - 0.6, which points it right and up.
             plane(c, 10, 8, 0.85, M_PI / 2 + 0.5, kBlue);
             arrow(c, 3, 4, 6, 12, kGreen, 1.2);
         }},
        {"laymine",
         [](HxCanvas &c) {
             Fill(c, 0, 12, 20, 8, Col(150, 190, 230));
             mine(c, 8, 10, kInk);
             badge(c, '+');
         }},
        {"moveunits",
         [](HxCanvas &c) {
             counter(c, 5, 5);
             // Each arrow starts just outside the counter and points away from it along one axis.
             arrow(c, 10, 4, 10, 1, kGreen, 1.4);
             arrow(c, 10, 16, 10, 18, kGreen, 1.4);
             arrow(c, 4, 10, 1, 10, kGreen, 1.4);
             arrow(c, 16, 10, 18, 10, kGreen, 1.4);
         }},
        {"mpminus",
         [](HxCanvas &c) {
             label(c, "MP", 3, kInk);
             label(c, "-1", 11, kRed);
         }},
        {"mpminus30",
         [](HxCanvas &c) {
             label(c, "MP", 3, kInk);
             label(c, "-30", 11, kRed);
         }},
        {"mpplus",
         [](HxCanvas &c) {
             label(c, "MP", 3, kInk);
             label(c, "+1", 11, kGreen);
         }},
        {"newairunit",
         [](HxCanvas &c) {
             plane(c, 8, 8, 1.0, 0, kBlue);
             badge(c, '+');
         }},
        {"newfort",
         [](HxCanvas &c) {
             hexagon(c, 8, 8, 6, Col(200, 200, 200), kInk);
             hexagon(c, 8, 8, 3, Col(120, 120, 120), kInk);
             badge(c, '+');
         }},
        {"newship",
         [](HxCanvas &c) {
             ship(c, 1, 6, kDark);
             badge(c, '+');
         }},
        {"newunit",
         [](HxCanvas &c) {
             counter(c, 2, 3);
             badge(c, '+');
         }},
        {"permaf", [](HxCanvas &c) { runway(c, false); }},
        {"regauge",
         [](HxCanvas &c) {
             Line(c, 1, 4, 18, 4, kDark);
             Line(c, 1, 8, 18, 8, kDark);
             Line(c, 1, 12, 18, 12, Col(40, 40, 150));
             Line(c, 1, 18, 18, 18, Col(40, 40, 150));
             arrow(c, 15, 9, 15, 16, kRed, 1.2);
             arrow(c, 5, 15, 5, 9, kRed, 1.2);
         }},
        {"removeunit",
         [](HxCanvas &c) {
             counter(c, 2, 3);
             badge(c, '-');
         }},
        {"repaint",
         [](HxCanvas &c) {
             Ring(c, 10, 10, 6.5, 2.2, kGreen);
             // The ring's top-right part is erased with a background square, and the arrowhead is
             // placed in that gap.
             Fill(c, 13, 2, 7, 7, kBg);
             Polygon(c, {{12, 1}, {18, 5}, {12, 9}}, kGreen);
         }},
        {"repair",
         [](HxCanvas &c) {
             ThickLine(c, 4, 16, 12, 8, 3, kDark);
             Disc(c, 13.5, 6.5, 4, kDark);
             // A background polygon cuts the jaw opening into the wrench head.
             Polygon(c, {{13, 2}, {17, 2}, {18, 6}, {14, 7}}, kBg);
         }},
        {"replpool",
         [](HxCanvas &c) {
             // Each counter is drawn after the one above and to its right, so the lower-left one
             // ends up in front.
             counter(c, 7, 1);
             counter(c, 4, 5);
             counter(c, 1, 9);
         }},
        {"rmowner",
         [](HxCanvas &c) {
             flag(c, 5, 3, kWhite);
             badge(c, 'x');
         }},
        {"rp",
         [](HxCanvas &c) {
             Ring(c, 10, 10, 7, 1.4, kInk);
             // Only columns 3..10 inside radius 7 are inked, which fills the left half of the
             // ring.
             for (int y = 3; y <= 17; ++y)
                 for (int x = 3; x <= 10; ++x)
                     if (std::hypot(x - 10, y - 10) <= 7)
                         c.SetPixel(x, y, kInk);
         }},
        {"setupmode",
         [](HxCanvas &c) {
             Disc(c, 10, 10, 7, kDark);
             for (int k = 0; k < 8; ++k) {
                 double a = k * M_PI / 4;
                 // Eight teeth sit at radius 7.5, just outside the body. The background disc drawn
                 // afterwards punches the hole.
                 Disc(c, 10 + 7.5 * std::cos(a), 10 + 7.5 * std::sin(a), 1.8, kDark);
             }
             Disc(c, 10, 10, 3, kBg);
         }},
        {"setweather",
         [](HxCanvas &c) {
             Disc(c, 7, 7, 4, Col(250, 200, 30));
             Ellipse(c, 12, 12, 6, 3.5, Col(200, 210, 225));
             Ellipse(c, 10, 10, 3.5, 3, Col(220, 228, 240));
             Line(c, 7, 16, 6, 18, kBlue);
             Line(c, 11, 16, 10, 18, kBlue);
             Line(c, 15, 16, 14, 18, kBlue);
         }},
        {"showpath",
         [](HxCanvas &c) {
             for (int k = 0; k < 5; ++k)
                 Fill(c, 2 + k * 3, 16 - k * 2, 2, 2, Col(0, 0, 140));
             arrow(c, 15, 7, 17, 3, Col(0, 0, 140), 1.6);
         }},
        {"stage",
         [](HxCanvas &c) {
             plane(c, 9, 8, 0.8, M_PI / 2, kBlue);
             arrow(c, 2, 16, 17, 16, kGreen, 1.6);
         }},
        {"strat",
         [](HxCanvas &c) {
             rail_car(c, 2, 11, Col(150, 60, 40));
             arrow(c, 1, 5, 17, 5, kBlue, 2.0);
             Line(c, 1, 3, 1, 7, kBlue);
         }},
        {"tactical",
         [](HxCanvas &c) {
             counter(c, 1, 9);
             arrow(c, 8, 8, 16, 2, kBlue, 2.0);
         }},
        {"takeoff",
         [](HxCanvas &c) {
             Fill(c, 1, 17, 18, 2, Col(120, 120, 120));
             plane(c, 10, 9, 0.85, M_PI / 2 - 0.6, kBlue);
             arrow(c, 3, 14, 6, 6, kGreen, 1.2);
         }},
        {"teleport",
         [](HxCanvas &c) {
             counter(c, 1, 10);
             for (int k = 0; k < 4; ++k)
                 Fill(c, 6 + k * 3, 8 - k * 2, 1, 1, kDark);
             Polygon(c, {{16, 0}, {17, 3}, {20, 4}, {17, 5}, {16, 8}, {15, 5}, {12, 4}, {15, 3}},
                     Col(240, 180, 20));
         }},
        {"tempaf", [](HxCanvas &c) { runway(c, true); }},
        {"toship",
         [](HxCanvas &c) {
             Fill(c, 0, 9, 20, 11, Col(150, 190, 230));
             ship(c, 5, 10, kDark);
             Fill(c, 0, 0, 7, 9, Col(200, 180, 120));
             arrow(c, 3, 3, 9, 9, kGreen, 1.8);
         }},
        {"totrain",
         [](HxCanvas &c) {
             rail_car(c, 7, 10, Col(150, 60, 40));
             arrow(c, 1, 2, 9, 9, kGreen, 1.8);
         }},
        {"undomove",
         [](HxCanvas &c) {
             for (int y = 0; y < 20; ++y)
                 for (int x = 0; x < 20; ++x) {
                     double d = std::hypot(x - 10, y - 11);
                     // Keeps pixels within 1.1 of radius 6 around (10,11) that lie in the upper
                     // half or the lower-right quarter. This leaves the lower-left quarter open,
                     // and the arrowhead centred at x = 4 = 10 - 6 sits on the arc's open end.
                     if (std::fabs(d - 6) < 1.1 && (y < 11 || x > 10))
                         c.SetPixel(x, y, Col(200, 120, 20));
                 }
             Polygon(c, {{0, 11}, {8, 11}, {4, 16}}, Col(200, 120, 20));
         }},
        {"zoomin", [](HxCanvas &c) { magnifier(c, '+'); }},
        {"zoomout", [](HxCanvas &c) { magnifier(c, '-'); }},
        {"sweepmine",
         [](HxCanvas &c) {
             Fill(c, 0, 12, 20, 8, Col(150, 190, 230));
             mine(c, 8, 10, kInk);
             badge(c, 'x');
         }},
    };
    return t;
}

}  // namespace

void PaintTool(HxCanvas &c, const std::string &name) {
    // Clearing first means a name missing from the table yields a plain grey tile. Both calls to
    // tools() return the same static map, so comparing the iterator with its end() is valid.
    c.Clear(kBg);
    auto it = tools().find(name);
    if (it != tools().end())
        it->second(c);
}

}  // namespace paint
