// Unit type symbols, ship silhouettes and corps markers: black ink on
// white. A unit symbol is the NATO-style box (13 x 11) with its marks,
// composed from a recipe of space-separated marks:
//   X  infantry cross          O  armour oval           e  engineer inside the oval
//   rings2  bicycle wheels
//   d  small dot (in an oval)
//   D  artillery dot           Dbig  heavy dot          D2  two dots
//   Dlow  dot below the middle ring  ring round a heavy dot
//   /  cavalry slash           //  two slashes          E  engineer
//   V  antitank                dome  air defence        tri  mountain peak
//   tri2  two peaks            canopy  parachute        wave  water
//   wheels  two wheels         Ob  low oval (tracks)    skis  skis
//   shoes  snowshoes           track  railway           wing  glider
//   spear  assault point       bat  battlements         batlow  low battlements
//   arrow  machine gun         arrow2  two arrows       mortar mortarS mortarH  mortars
//   chevron  rocket            anchor  anchor           bolt  lightning
//   flame  flame               gas  gas cloud           bar  bar across
//   underline  low bar         dotlow  small low dot    ringlow  small low ring
//   target  sight ring         diag  corner ties        truck  truck
//   vrocket  V-weapon          hull  boat hull          frame2  inner frame
//   corners  corner blocks     nobox  no outer box
//   T:ABC  letters in the middle, Tt:ABC  letters at the top, L:A / R:A  a
//   letter in the left / right gap of the cross.
#include "tools/paint/art.h"

#include <cmath>
#include <sstream>

namespace paint {

namespace {

const Col kInk(0, 0, 0), kWhite(255, 255, 255);

void px(HxCanvas &c, int x, int y) {
    c.SetPixel(x, y, kInk);
}

void hline(HxCanvas &c, int x1, int x2, int y) {
    Line(c, x1, y, x2, y, kInk);
}

void vline(HxCanvas &c, int x, int y1, int y2) {
    Line(c, x, y1, x, y2, kInk);
}

void oval(HxCanvas &c, int top, int bottom, int left, int right) {
    hline(c, left + 1, right - 1, top);
    hline(c, left + 1, right - 1, bottom);
    vline(c, left, top + 1, bottom - 1);
    vline(c, right, top + 1, bottom - 1);
}

void dot(HxCanvas &c, int cx, int cy) {
    Fill(c, cx - 1, cy - 1, 3, 3, kInk);
}

void mortar(HxCanvas &c, char kind) {
    vline(c, 6, 2, kind == 'S' ? 7 : 6);
    px(c, 5, 3);
    px(c, 7, 3);
    px(c, 4, 4);
    px(c, 8, 4);
    if (kind == 'H')
        Fill(c, 5, 7, 3, 2, kInk);
    else if (kind != 'S')
        Ring(c, 6, 8, 1.2, 0.8, kInk);
}

void letters(HxCanvas &c, const std::string &s, int x, int y) {
    Text(c, x, y, s, kInk);
}

void mark(HxCanvas &c, const std::string &m) {
    if (m == "X") {
        Line(c, 1, 1, 11, 9, kInk);
        Line(c, 11, 1, 1, 9, kInk);
    } else if (m == "O") {
        oval(c, 3, 7, 3, 9);
    } else if (m == "e") {
        hline(c, 5, 7, 5);
        px(c, 5, 6);
        px(c, 7, 6);
    } else if (m == "D") {
        dot(c, 6, 5);
    } else if (m == "d") {
        hline(c, 5, 7, 5);
        px(c, 6, 4);
        px(c, 6, 6);
    } else if (m == "Dbig") {
        Disc(c, 6, 5, 2.3, kInk);
    } else if (m == "D2") {
        dot(c, 4, 5);
        dot(c, 8, 5);
    } else if (m == "Dlow") {
        dot(c, 6, 8);
    } else if (m == "ring") {
        Ring(c, 6, 5, 3.6, 0.9, kInk);
    } else if (m == "/") {
        Line(c, 1, 9, 11, 1, kInk);
    } else if (m == "//") {
        Line(c, 1, 7, 8, 1, kInk);
        Line(c, 4, 9, 11, 3, kInk);
    } else if (m == "E") {
        hline(c, 3, 9, 4);
        vline(c, 3, 5, 6);
        vline(c, 6, 5, 6);
        vline(c, 9, 5, 6);
    } else if (m == "V") {
        Line(c, 1, 9, 6, 1, kInk);
        Line(c, 6, 1, 11, 9, kInk);
    } else if (m == "dome") {
        for (int y = 4; y <= 9; ++y)
            for (int x = 1; x <= 11; ++x)
                if (std::fabs(std::hypot(x - 6.0, y - 9.5) - 4.6) < 0.55)
                    px(c, x, y);
    } else if (m == "tri") {
        px(c, 6, 7);
        hline(c, 5, 7, 8);
        hline(c, 4, 8, 9);
    } else if (m == "tri2") {
        px(c, 4, 7);
        hline(c, 3, 5, 8);
        hline(c, 2, 6, 9);
        px(c, 8, 7);
        hline(c, 7, 9, 8);
        hline(c, 6, 10, 9);
    } else if (m == "canopy") {
        hline(c, 5, 7, 1);
        px(c, 4, 2);
        px(c, 8, 2);
    } else if (m == "wave") {
        static const int ys[] = {9, 8, 8, 9, 9, 8, 8, 9, 9};
        for (int i = 0; i < 9; ++i)
            px(c, 2 + i, ys[i]);
    } else if (m == "rings2") {
        Ring(c, 3.5, 8, 1.3, 0.9, kInk);
        Ring(c, 8.5, 8, 1.3, 0.9, kInk);
    } else if (m == "wheels") {
        Fill(c, 3, 8, 2, 2, kInk);
        Fill(c, 8, 8, 2, 2, kInk);
    } else if (m == "Ob") {
        hline(c, 4, 8, 7);
        hline(c, 4, 8, 9);
        px(c, 3, 8);
        px(c, 9, 8);
    } else if (m == "skis") {
        hline(c, 2, 5, 9);
        hline(c, 7, 10, 9);
        px(c, 1, 8);
        px(c, 6, 8);
    } else if (m == "shoes") {
        EllipseRing(c, 3.5, 8, 1.5, 1, kInk);
        EllipseRing(c, 8.5, 8, 1.5, 1, kInk);
    } else if (m == "track") {
        hline(c, 2, 10, 8);
        for (int x = 3; x <= 9; x += 2) {
            px(c, x, 7);
            px(c, x, 9);
        }
    } else if (m == "wing") {
        hline(c, 4, 8, 2);
        px(c, 6, 1);
        px(c, 6, 3);
    } else if (m == "spear") {
        px(c, 6, 1);
        hline(c, 5, 7, 2);
    } else if (m == "bat" || m == "batlow") {
        int y = m == "bat" ? 6 : 9;
        hline(c, 1, 11, y);
        for (int x = 1; x <= 11; x += 4) {
            Fill(c, x, y - 2, 2, 2, kInk);
        }
    } else if (m == "arrow") {
        vline(c, 6, 2, 8);
        px(c, 5, 3);
        px(c, 7, 3);
        px(c, 4, 4);
        px(c, 8, 4);
    } else if (m == "arrow2") {
        for (int x : {4, 8}) {
            vline(c, x, 2, 8);
            px(c, x - 1, 3);
            px(c, x + 1, 3);
        }
    } else if (m == "mortar" || m == "mortarS" || m == "mortarH") {
        mortar(c, m.size() > 6 ? m[6] : 'M');
    } else if (m == "chevron") {
        px(c, 6, 1);
        px(c, 5, 2);
        px(c, 7, 2);
        px(c, 4, 3);
        px(c, 8, 3);
    } else if (m == "anchor") {
        px(c, 6, 4);
        hline(c, 5, 7, 5);
        vline(c, 6, 5, 9);
        px(c, 4, 8);
        px(c, 8, 8);
        hline(c, 5, 7, 9);
    } else if (m == "bolt") {
        Line(c, 7, 1, 4, 5, kInk);
        hline(c, 4, 8, 5);
        Line(c, 8, 5, 5, 9, kInk);
    } else if (m == "flame") {
        px(c, 6, 4);
        px(c, 5, 5);
        px(c, 7, 5);
        px(c, 6, 6);
    } else if (m == "gas") {
        hline(c, 2, 3, 1);
        hline(c, 1, 4, 2);
        hline(c, 8, 9, 1);
        hline(c, 7, 10, 2);
    } else if (m == "bar") {
        hline(c, 1, 11, 5);
    } else if (m == "underline") {
        hline(c, 2, 10, 8);
    } else if (m == "dotlow") {
        Fill(c, 6, 8, 1, 2, kInk);
        px(c, 5, 9);
        px(c, 7, 9);
    } else if (m == "ringlow") {
        Ring(c, 6, 8, 1.1, 0.8, kInk);
    } else if (m == "target") {
        Ring(c, 9.5, 5, 1.6, 0.8, kInk);
    } else if (m == "diag") {
        Line(c, 1, 1, 3, 3, kInk);
        Line(c, 11, 1, 9, 3, kInk);
        Line(c, 1, 9, 3, 7, kInk);
        Line(c, 11, 9, 9, 7, kInk);
    } else if (m == "truck") {
        Fill(c, 2, 3, 6, 4, kInk);
        Fill(c, 8, 5, 3, 2, kInk);
        Fill(c, 3, 7, 2, 2, kInk);
        Fill(c, 8, 7, 2, 2, kInk);
    } else if (m == "vrocket") {
        vline(c, 6, 1, 8);
        Fill(c, 5, 3, 3, 5, kInk);
        px(c, 4, 8);
        px(c, 8, 8);
        px(c, 4, 7);
        px(c, 8, 7);
    } else if (m == "hull") {
        hline(c, 2, 10, 4);
        hline(c, 3, 9, 5);
        hline(c, 4, 8, 6);
    } else if (m == "frame2") {
        Frame(c, 1, 1, 11, 9, kInk);
    } else if (m == "corners") {
        Fill(c, 1, 1, 2, 2, kInk);
        Fill(c, 10, 1, 2, 2, kInk);
        Fill(c, 1, 8, 2, 2, kInk);
        Fill(c, 10, 8, 2, 2, kInk);
    } else if (m.rfind("T:", 0) == 0) {
        std::string s = m.substr(2);
        letters(c, s, 7 - (TextWidth(s) + 1) / 2, 3);
    } else if (m.rfind("Tt:", 0) == 0) {
        std::string s = m.substr(3);
        letters(c, s, 7 - (TextWidth(s) + 1) / 2, 1);
    } else if (m.rfind("L:", 0) == 0) {
        letters(c, m.substr(2), 1, 3);
    } else if (m.rfind("R:", 0) == 0) {
        letters(c, m.substr(2), 9, 3);
    }
}

}  // namespace

void PaintUnitSymbol(HxCanvas &c, const char *recipe) {
    c.Clear(kWhite);
    std::istringstream in(recipe);
    std::string m;
    bool box = true;
    while (in >> m) {
        if (m == "nobox")
            box = false;
        else
            mark(c, m);
    }
    if (box)
        Frame(c, 0, 0, 13, 11, kInk);
}

void PaintShip(HxCanvas &c, ShipClass cls) {
    c.Clear(kWhite);
    switch (cls) {
    case SH_WARSHIP:  // battleship: long hull, two turrets, tower, funnel
        Polygon(c, {{0, 6}, {16, 6}, {14, 9}, {2, 9}}, kInk);
        Fill(c, 2, 4, 3, 2, kInk);
        Fill(c, 12, 4, 3, 2, kInk);
        Fill(c, 6, 3, 5, 3, kInk);
        Fill(c, 7, 1, 2, 2, kInk);
        Line(c, 5, 4, 1, 3, kInk);
        Line(c, 11, 4, 16, 3, kInk);
        break;
    case SH_CRUISER:
        Polygon(c, {{1, 6}, {16, 6}, {14, 9}, {3, 9}}, kInk);
        Fill(c, 3, 5, 2, 1, kInk);
        Fill(c, 12, 5, 2, 1, kInk);
        Fill(c, 6, 3, 4, 3, kInk);
        Fill(c, 7, 2, 1, 1, kInk);
        Fill(c, 9, 2, 1, 1, kInk);
        break;
    case SH_DESTROYER:
        Polygon(c, {{2, 7}, {16, 7}, {14, 9}, {3, 9}}, kInk);
        Fill(c, 6, 5, 4, 2, kInk);
        Fill(c, 7, 3, 1, 2, kInk);
        Fill(c, 10, 4, 1, 3, kInk);
        break;
    case SH_AUXSHIP:
        Polygon(c, {{3, 7}, {14, 7}, {13, 9}, {4, 9}}, kInk);
        Fill(c, 7, 4, 3, 3, kInk);
        Line(c, 5, 2, 5, 6, kInk);
        break;
    case SH_LC:  // landing craft: box hull with a ramp
        Fill(c, 3, 6, 11, 3, kInk);
        Line(c, 13, 6, 16, 4, kInk);
        Line(c, 13, 7, 16, 5, kInk);
        Fill(c, 3, 4, 2, 2, kInk);
        break;
    case SH_SUBMARINE:
        Ellipse(c, 8.5, 7, 8, 1.6, kInk);
        Fill(c, 7, 4, 3, 2, kInk);
        Line(c, 8, 2, 8, 3, kInk);
        break;
    case SH_CARRIER:
        Fill(c, 0, 5, 17, 2, kInk);
        Polygon(c, {{2, 7}, {15, 7}, {13, 9}, {4, 9}}, kInk);
        Fill(c, 11, 2, 2, 3, kInk);
        break;
    case SH_CARGO:
        Polygon(c, {{1, 6}, {16, 6}, {15, 9}, {2, 9}}, kInk);
        Fill(c, 10, 3, 3, 3, kInk);
        Fill(c, 11, 1, 1, 2, kInk);
        Line(c, 4, 2, 4, 5, kInk);
        Line(c, 7, 2, 7, 5, kInk);
        Line(c, 3, 3, 8, 3, kInk);
        break;
    }
}

void PaintCorpsMarker(HxCanvas &c, int cls) {
    c.Clear(kWhite);
    Frame(c, 0, 0, 18, 13, kInk);
    auto box = [&] { Frame(c, 4, 4, 10, 5, kInk); };
    switch (cls) {
    case 0:
        Line(c, 1, 1, 16, 11, kInk);
        Line(c, 16, 1, 1, 11, kInk);
        break;
    case 1:
        box();
        Line(c, 4, 4, 1, 1, kInk);
        Line(c, 13, 4, 16, 1, kInk);
        Line(c, 4, 8, 1, 11, kInk);
        Line(c, 13, 8, 16, 11, kInk);
        break;
    case 2:
        Line(c, 1, 1, 16, 11, kInk);
        Line(c, 16, 1, 1, 11, kInk);
        Fill(c, 5, 5, 8, 3, kWhite);
        box();
        break;
    default:
        box();
        break;
    }
}

}  // namespace paint
