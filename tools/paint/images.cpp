// Pictures of the images folder: map markers, status marks, size marks,
// side emblems, hit and mine markers, report notes and the picture shown
// while no game is loaded.
#include "tools/paint/art.h"
#include "tools/paint/hexgeo.h"

#include <cmath>
#include <algorithm>
#include <cstring>

namespace paint {

namespace {

// Paints the small pictures chosen by PaintImage. Each case of its switch draws shapes with the
// shared drawing helpers at coordinates fixed for the picture's listed size. The helpers in the
// anonymous namespace hold parts that several cases reuse: a framed chit, a plane seen from above,
// a mine, a star burst, a ruled note sheet, a lettered supply mark and a hexagon trace. infobox
// builds a whole scene from tiles, a unit symbol and a size mark. PaintSizeMark separately turns a
// short text recipe into a row of size marks.
const Col kWhite(255, 255, 255), kBlack(0, 0, 0), kRed(210, 20, 20), kPaper(250, 248, 236);
const Col kAxisField(176, 184, 156), kAlliedField(226, 200, 150);

// A map marker: a small chit with a dark frame.
void chit(HxCanvas &c, Col face = Col(255, 255, 255)) {
    // Clears the whole canvas, so anything a case drew before calling chit is lost; the frame
    // follows the canvas edges whatever its size.
    c.Clear(face);
    Frame(c, 0, 0, c.GetWidth(), c.GetHeight(), Col(40, 40, 40));
}

// s scales every offset: the fuselage spans 10 * s vertically, the wings 12 * s across just below
// centre and the tailplane 5 * s across near the bottom, so at s = 0.9 the wings are about 11
// pixels wide.
void plane_top(HxCanvas &c, double cx, double cy, double s, Col col) {
    // Seen from above, nose up.
    ThickLine(c, cx, cy - 5 * s, cx, cy + 5 * s, 1.6 * s, col);
    Polygon(c, {{cx - 6 * s, cy + 0.5 * s}, {cx, cy - 2 * s}, {cx + 6 * s, cy + 0.5 * s}, {cx + 6 * s, cy + 1.8 * s},
                {cx - 6 * s, cy + 1.8 * s}},
            col);
    Polygon(c, {{cx - 2.5 * s, cy + 5 * s}, {cx, cy + 3.5 * s}, {cx + 2.5 * s, cy + 5 * s}, {cx + 2.5 * s, cy + 5.8 * s},
                {cx - 2.5 * s, cy + 5.8 * s}},
            col);
}

void mine(HxCanvas &c, Col col) {
    c.Clear(kWhite);
    // Fixed coordinates: a disc of radius 3.6 at (6.5, 6) with eight spikes 45 degrees apart, each
    // running from radius 3 to 5.4 and rounded to whole pixels.
    Disc(c, 6.5, 6, 3.6, col);
    for (int k = 0; k < 8; ++k) {
        double a = k * M_PI / 4;
        Line(c, (int)std::lround(6.5 + 3 * std::cos(a)), (int)std::lround(6 + 3 * std::sin(a)),
             (int)std::lround(6.5 + 5.4 * std::cos(a)), (int)std::lround(6 + 5.4 * std::sin(a)), col);
    }
}

void burst(HxCanvas &c, double cx, double cy, double r1, double r2, Col outer, Col inner) {
    std::vector<Pt> p;
    // The 16 points alternate between r1 on even indices and r2 on odd ones, starting straight
    // above the centre (sine for x, minus cosine for y), so r1 > r2 gives eight spikes; the inner
    // disc has 60 percent of r2.
    for (int i = 0; i < 16; ++i) {
        double a = i * M_PI / 8;
        double r = i % 2 ? r2 : r1;
        p.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
    }
    Polygon(c, p, outer);
    Disc(c, cx, cy, r2 * 0.6, inner);
}

void sheet(HxCanvas &c) {
    c.Clear(kWhite);
    // The five-point outline cuts the top-right corner from (13, 1) to (17, 5), and the two lines
    // after it draw the inner edges of the folded corner.
    Polygon(c, {{3, 1}, {13, 1}, {17, 5}, {17, 19}, {3, 19}}, kPaper);
    Outline(c, {{3, 1}, {13, 1}, {17, 5}, {17, 19}, {3, 19}}, Col(60, 60, 60));
    Line(c, 13, 1, 13, 5, Col(60, 60, 60));
    Line(c, 13, 5, 17, 5, Col(60, 60, 60));
}

void note_lines(HxCanvas &c, int from, int to) {
    // Rules every second row from from to to inclusive, between x = 5 and 14; note_lines(c, 15,
    // 17) gives rows 15 and 17.
    for (int y = from; y <= to; y += 2)
        Line(c, 5, y, 14, y, Col(150, 150, 170));
}

void supply_mark(HxCanvas &c, const char *letter, Col ink, Col field) {
    c.Clear(field);
    Frame(c, 0, 0, c.GetWidth(), c.GetHeight(), kBlack);
    // The letter starts at (width - 3) / 2, so on an 11-pixel-wide mark it starts at x = 4.
    Text(c, (c.GetWidth() - 3) / 2, 2, letter, ink);
}

// A hexagon fort trace centred on (cx, cy).
void fort_trace(HxCanvas &c, double cx, double cy, double r, double width, Col col) {
    std::vector<Pt> p;
    for (int i = 0; i < 6; ++i) {
        // Starting at 30 degrees and stepping 60 puts corners straight above and below the centre,
        // so the left and right sides are vertical.
        double a = M_PI / 6 + i * M_PI / 3;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    // The modulo closes the trace from the sixth corner back to the first.
    for (int i = 0; i < 6; ++i)
        ThickLine(c, p[i].x, p[i].y, p[(i + 1) % 6].x, p[(i + 1) % 6].y, width, col);
}

// Big letters of the title, 5 x 5 cells.
void title(HxCanvas &c, int x, int y, int cell, Col col) {
    static const char *rows[3][5] = {{"#...#", "#...#", "#####", "#...#", "#...#"},
                                     {"#...#", ".#.#.", "..#..", ".#.#.", "#...#"},
                                     {"#...#", "##.##", "#.#.#", "#...#", "#...#"}};
    // Each letter is 5 cells wide with one blank cell after it, so letter k starts 6 * k cells
    // right of x and the three span 17 cells, the width infobox centres on.
    for (int k = 0; k < 3; ++k)
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 5; ++i)
                if (rows[k][r][i] == '#')
                    Fill(c, x + (k * 6 + i) * cell, y + r * cell, cell, cell, col);
}

void infobox(HxCanvas &c) {
    const int w = c.GetWidth(), h = c.GetHeight();
    c.Clear(kPaper);
    // A patch of map: tiles laid out as the map lays out its cells.
    static const int types[3][6] = {{8, 8, 1, 3, 5, 5}, {8, 1, 1, 2, 6, 6}, {8, 1, 3, 1, 6, 13}};
    Style st;
    HxCanvas tile;
    const int mx = 8, my = 60;
    // Columns run from -1 to 6 so that the shifted rows still cover both edges of the picture.
    for (int r = 0; r < 3; ++r)
        for (int col = -1; col < 7; ++col) {
            // The clamp makes column -1 repeat entry 0 and column 6 repeat entry 5 of the row.
            PaintTile(tile, types[r][std::max(0, std::min(col, 5))], WX_CLEAR, st);
            // Odd rows shift 16 pixels, half a tile, and every tile starts 16 pixels left of mx +
            // 32 * col, so column -1 of row 0 starts at 8 - 32 - 16 = -40.
            c.Blit(mx + 32 * col + 16 * (r % 2) - 16, my + 32 * r, 32, 32, tile, 0, 0, HX_COPY);
        }
    // A counter on the map.
    HxCanvas sym(13, 11), size(11, 4);
    PaintUnitSymbol(sym, "X O");
    PaintSizeMark(size, "XX");
    // Puts the counter 2 pixels inside the tile at column 2 of the shifted row 1: x = 8 + 64 + 16
    // - 16 + 2 = 74, y = 60 + 32 + 2 = 94.
    int cx = mx + 32 * 2 + 16 - 16 + 2, cy = my + 32 + 2;
    Fill(c, cx, cy, 28, 27, Col(149, 162, 116));
    Frame(c, cx, cy, 28, 27, kBlack);
    // Both marks are AND-blitted, so their white pixels keep the counter colour and only their
    // dark ink shows.
    c.Blit(cx + 7, cy + 6, 13, 11, sym, 0, 0, HX_AND);
    c.Blit(cx + 8, cy + 1, 11, 4, size, 0, 0, HX_AND);
    Text(c, cx + 9, cy + 19, "8-6", kBlack);
    // The strip above the map patch is cleared again before the title and the rule under it are
    // drawn.
    Fill(c, 0, 0, w, my, kPaper);
    title(c, w / 2 - 17 * 5 / 2, 14, 5, Col(60, 50, 40));
    Fill(c, 20, 48, w - 40, 1, Col(170, 160, 130));
    Frame(c, 0, 0, w, h, Col(90, 80, 60));
    Frame(c, 2, 2, w - 4, h - 4, Col(170, 160, 130));
}

}  // namespace

// The canvas starts white, so cases that neither clear it nor call chit draw on a white ground; an
// Image value missing from the switch leaves the canvas plain white.
void PaintImage(HxCanvas &c, Image im) {
    const int w = c.GetWidth(), h = c.GetHeight();
    c.Clear(kWhite);
    switch (im) {
    case IM_INFOBOX:
        infobox(c);
        break;
    case IM_AIRUNIT:
        chit(c, Col(176, 196, 222));
        plane_top(c, w / 2.0, h / 2.0 - 0.5, 0.9, kBlack);
        break;
    case IM_TARGET:
        Ring(c, 5.5, 5.5, 4.2, 1.2, kRed);
        Line(c, 5, 0, 5, 11, kRed);
        Line(c, 6, 0, 6, 11, kRed);
        Line(c, 0, 5, 11, 5, kRed);
        Line(c, 0, 6, 11, 6, kRed);
        break;
    case IM_AIRTARGET:
        Ring(c, 5.5, 5.5, 5.0, 1.0, Col(20, 60, 200));
        plane_top(c, 5.5, 5.5, 0.7, Col(20, 60, 200));
        break;
    case IM_AXIS:
        c.Clear(Col(150, 150, 150));
        Fill(c, 3, 1, 4, 8, kWhite);
        Fill(c, 1, 3, 8, 4, kWhite);
        Fill(c, 4, 1, 2, 8, kBlack);
        Fill(c, 1, 4, 8, 2, kBlack);
        Frame(c, 0, 0, 10, 10, Col(60, 60, 60));
        break;
    case IM_ALLIED: {
        c.Clear(Col(40, 70, 160));
        std::vector<Pt> p;
        for (int i = 0; i < 10; ++i) {
            double a = i * M_PI / 5, r = i % 2 ? 1.8 : 4.6;
            p.push_back({4.5 + r * std::sin(a), 5 - r * std::cos(a)});
        }
        Polygon(c, p, kWhite);
        Frame(c, 0, 0, 10, 10, Col(20, 30, 80));
        break;
    }
    case IM_UNITBGND:
        for (int y = 0; y < h; ++y)
            Fill(c, 0, y, w, 1, Mix(Col(60, 100, 180), Col(24, 48, 120), y / (double)(h - 1)));
        Fill(c, 0, 0, w, 1, Col(120, 160, 220));
        break;
    case IM_MAPFORT:
        chit(c);
        fort_trace(c, 9, 9, 6, 2, kBlack);
        break;
    case IM_MAPIMPFORT:
        chit(c);
        fort_trace(c, 9, 9, 6.5, 2, kBlack);
        fort_trace(c, 9, 9, 3, 1.5, kBlack);
        break;
    case IM_PERMAF:
    case IM_TEMPAF:
        chit(c);
        // An airfield: runways in a ring, the temporary one a single strip.
        Ring(c, 9, 9, 6.8, 1.2, im == IM_PERMAF ? kBlack : Col(120, 120, 120));
        ThickLine(c, 4, 13, 14, 5, 2.2, kBlack);
        if (im == IM_PERMAF) {
            ThickLine(c, 4, 6, 14, 12, 2.2, kBlack);
            ThickLine(c, 9, 3, 9, 15, 2.2, kBlack);
        }
        break;
    case IM_MAPNOTE:
        chit(c, kPaper);
        for (int y = 5; y <= 13; y += 2)
            Line(c, 4, y, 14, y, Col(90, 90, 120));
        Line(c, 4, 15, 10, 15, Col(90, 90, 120));
        break;
    case IM_MAPRP:
        chit(c);
        Ring(c, 9, 9, 5.5, 1.2, kBlack);
        // Blacks out every pixel with x up to 9 within 5.5 of the centre, so the left half of the
        // ringed disc is solid and the right half stays white.
        for (int y = 3; y <= 15; ++y)
            for (int x = 3; x <= 9; ++x)
                if (std::hypot(x - 9, y - 9) <= 5.5)
                    c.SetPixel(x, y, kBlack);
        break;
    case IM_MAPSP:
        chit(c);
        Ring(c, 9, 9, 6.5, 1.2, Col(20, 90, 20));
        Text(c, 6, 7, "SP", Col(20, 90, 20));
        break;
    case IM_MAPHIT:
        chit(c);
        burst(c, 9, 9, 7.5, 4, kRed, Col(255, 210, 40));
        break;
    case IM_MAPENT:
        chit(c);
        // Four zigzag teeth start at x = 2, 6, 10 and 14, each rising from row 11 to a peak at row
        // 7 two pixels to the right.
        for (int x = 2; x <= 16; x += 4) {
            Line(c, x, 11, x + 2, 7, Col(110, 70, 30));
            Line(c, x + 2, 7, x + 4, 11, Col(110, 70, 30));
        }
        Fill(c, 2, 12, 15, 2, Col(110, 70, 30));
        break;
    case IM_MAPFIELD:
        chit(c);
        for (int k = 0; k < 4; ++k)
            Ellipse(c, 3.5 + k * 4, 11, 2, 1.5, Col(160, 130, 80));
        for (int k = 0; k < 3; ++k)
            Ellipse(c, 5.5 + k * 4, 8.5, 2, 1.5, Col(190, 160, 100));
        Line(c, 2, 13, 16, 13, Col(90, 70, 40));
        break;
    case IM_ZEPBASE:
        chit(c);
        Ellipse(c, 8, 7, 6, 2.5, Col(150, 150, 160));
        EllipseRing(c, 8, 7, 6, 2.5, kBlack);
        Fill(c, 7, 10, 3, 1, kBlack);
        Line(c, 15, 4, 15, 16, kBlack);
        Line(c, 3, 15, 16, 15, kBlack);
        break;
    case IM_BAL_BARRAGE:
        chit(c);
        for (int k = 0; k < 3; ++k) {
            // Balloons sit at x = 4, 9 and 14, alternating between rows 5 and 7, each with a cable
            // from two rows below it down to row 16.
            double x = 4 + k * 5, y = 5 + (k % 2) * 2;
            Ellipse(c, x, y, 2, 1.5, Col(140, 140, 150));
            Line(c, (int)x, (int)y + 2, (int)x, 16, kBlack);
        }
        break;
    case IM_CONTEST:
        chit(c);
        Polygon(c, {{2, 2}, {16, 2}, {2, 16}}, Col(176, 184, 156));
        Polygon(c, {{16, 3}, {16, 16}, {3, 16}}, Col(226, 180, 110));
        Text(c, 8, 7, "?", kBlack);
        Fill(c, 8, 7, 3, 1, kBlack);
        Fill(c, 10, 8, 1, 1, kBlack);
        Fill(c, 9, 9, 1, 1, kBlack);
        Fill(c, 9, 11, 1, 1, kBlack);
        Frame(c, 0, 0, w, h, Col(40, 40, 40));
        break;
    case IM_SUPPLYDEPOT:
        chit(c);
        Fill(c, 3, 9, 6, 6, Col(170, 130, 70));
        Fill(c, 10, 9, 6, 6, Col(170, 130, 70));
        Fill(c, 6, 3, 6, 6, Col(190, 150, 90));
        Frame(c, 3, 9, 6, 6, kBlack);
        Frame(c, 10, 9, 6, 6, kBlack);
        Frame(c, 6, 3, 6, 6, kBlack);
        break;
    case IM_DESTROYED:
        Line(c, 9, 2, 9, 14, kBlack);
        Line(c, 6, 5, 12, 5, kBlack);
        Ring(c, 9, 2.5, 1.3, 0.8, kBlack);
        Line(c, 3, 11, 9, 15, kBlack);
        Line(c, 15, 11, 9, 15, kBlack);
        // The red cross is drawn last so it lies over the black figure.
        ThickLine(c, 1.5, 1.5, 16.5, 16.5, 2.2, kRed);
        ThickLine(c, 16.5, 1.5, 1.5, 16.5, 2.2, kRed);
        break;
    case IM_SMALLHIT:
        burst(c, 3.5, 3.5, 3.8, 2, kRed, Col(255, 200, 0));
        break;
    case IM_CDHIT:
        // A coastal battery over the sea.
        Fill(c, 0, 11, 15, 4, Col(110, 160, 220));
        Ellipse(c, 7, 10, 5, 3.5, Col(130, 130, 120));
        Fill(c, 2, 10, 11, 2, Col(130, 130, 120));
        ThickLine(c, 9, 7, 14, 4, 1.5, kBlack);
        EllipseRing(c, 7, 10, 5, 3.5, kBlack);
        break;
    case IM_HARPLANE:
        plane_top(c, 6.5, 5.5, 0.95, Col(40, 40, 40));
        c.SetPixel(12, 1, kRed);
        c.SetPixel(13, 2, kRed);
        break;
    case IM_AXMINE:
        mine(c, kBlack);
        break;
    case IM_ALMINE:
        mine(c, Col(30, 60, 170));
        break;
    case IM_MULBERRY:
        c.Clear(Col(170, 200, 235));
        for (int k = 0; k < 5; ++k)
            Fill(c, 1 + k * 3, 2 + std::abs(2 - k), 3, 2, Col(110, 110, 110));
        Fill(c, 8, 6, 2, 9, Col(140, 120, 90));
        Fill(c, 5, 13, 8, 2, Col(140, 120, 90));
        Frame(c, 0, 0, w, h, Col(60, 60, 60));
        break;
    case IM_NOTE:
        sheet(c);
        note_lines(c, 7, 17);
        break;
    case IM_GNDREPORT: {
        sheet(c);
        note_lines(c, 15, 17);
        HxCanvas sym(13, 11);
        PaintUnitSymbol(sym, "X");
        // AND-blitting leaves the sheet untouched wherever the symbol is white.
        c.Blit(4, 3, 13, 11, sym, 0, 0, HX_AND);
        break;
    }
    case IM_AIRREPORT:
        sheet(c);
        note_lines(c, 15, 17);
        plane_top(c, 10, 8, 0.75, Col(30, 60, 150));
        break;
    case IM_NAVREPORT: {
        sheet(c);
        note_lines(c, 15, 17);
        HxCanvas ship(17, 10);
        PaintShip(ship, SH_DESTROYER);
        // The ship's black ink is recoloured before the AND blit, and only 16 of its 17 columns
        // are copied onto the sheet.
        Replace(ship, kBlack, Col(30, 60, 150));
        c.Blit(2, 3, 16, 10, ship, 0, 0, HX_AND);
        break;
    }
    case IM_NOSUPPLY:
        supply_mark(c, "U", kRed, kAlliedField);
        break;
    case IM_AXNOSUPPLY:
        supply_mark(c, "U", kRed, kAxisField);
        break;
    case IM_SPCSUPPLY:
        supply_mark(c, "S", Col(20, 40, 200), kAlliedField);
        break;
    case IM_AXISSPCSUPPLY:
        supply_mark(c, "S", Col(20, 40, 200), kAxisField);
        break;
    case IM_ISOLATED:
        supply_mark(c, "I", kBlack, kAlliedField);
        break;
    case IM_AXISISOLATED:
        supply_mark(c, "I", kBlack, kAxisField);
        break;
    }
}

// A recipe starting with RE draws one to three solid 3 by 5 bars, chosen by the digit after RE;
// any other digit, or none (which reads the string's terminating null), draws nothing.
void PaintSizeMark(HxCanvas &c, const char *recipe) {
    const Col ink = kBlack;
    c.Clear(kWhite);
    const int w = c.GetWidth();
    std::string r = recipe;
    if (r.rfind("RE", 0) == 0) {
        int n = r[2] - '0';
        // Row n - 1 lists the left columns of n bars, with -1 marking an unused slot: RE2 fills
        // columns 2..4 and 8..10.
        static const int cols[3][3] = {{5, -1, -1}, {2, 8, -1}, {0, 5, 10}};
        for (int k = 0; k < 3; ++k)
            if (n >= 1 && n <= 3 && cols[n - 1][k] >= 0)
                Fill(c, cols[n - 1][k], 0, 3, 5, ink);
        return;
    }
    if (r == "cadre") {
        Frame(c, 3, 0, 7, 4, ink);
        return;
    }
    // A leading [ is stripped and later adds vertical bars at both edges; divgr is drawn as XX
    // with a horizontal line through row 1.
    bool group = !r.empty() && r[0] == '[';
    bool divgr = r == "divgr";
    if (group)
        r = r.substr(1);
    if (divgr)
        r = "XX";
    // A 3 by 4 X whose left column is x: corner pixels on rows 0 and 3 and the middle column on
    // rows 1 and 2.
    auto draw_x = [&](int x) {
        c.SetPixel(x, 0, ink);
        c.SetPixel(x + 2, 0, ink);
        c.SetPixel(x + 1, 1, ink);
        c.SetPixel(x + 1, 2, ink);
        c.SetPixel(x, 3, ink);
        c.SetPixel(x + 2, 3, ink);
    };
    int n = (int)r.size();
    int centre = (w - 1) / 2;
    if (r[0] == 'I') {
        for (int k = 0; k < n; ++k)
            Line(c, centre - (n - 1) + 2 * k, 0, centre - (n - 1) + 2 * k, 3, ink);
    } else {
        // Every other character becomes an X, 4 pixels apart: for XX the width is 7, and with
        // centre 5 the X's start at x = 2 and 6, covering 2..8.
        int width = 4 * n - 1;
        for (int k = 0; k < n; ++k)
            draw_x(centre - width / 2 + 4 * k);
    }
    if (group) {
        Line(c, 0, 0, 0, 3, ink);
        Line(c, w - 1, 0, w - 1, 3, ink);
    }
    if (divgr)
        Line(c, 0, 1, w - 1, 1, ink);
}

}  // namespace paint
