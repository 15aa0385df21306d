/*
 * Checks MyUnit::Draw by drawing each unit at X, Y onto a 40 by 40 canvas filled with UNTOUCHED,
 * then comparing the pixels of one colour inside a region with an expected set. SetUp replaces the
 * size and RE mark bitmaps with blank ones that each carry one pixel at a place of its own. It
 * gives the type symbols simple shapes and sets one palette for both sides and nationalities 0 and
 * 8. That way every expectation can be written as rectangles, offsets, or glyph_ink references
 * drawn with the same glyph font on a separate canvas.
 */
#include "unitfixture.h"

#include "gfx/canvas.h"
#include "art/glyphfont.h"
#include "mapview/resources.h"
#include "model/gamestate.h"
#include "model/rulevalues.h"
#include "model/texttoken.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using PixelSet = std::set<std::pair<int, int>>;

// The palette SetUp gives the units; each part of the picture is found by which of these colours
// it is drawn in.
const HxColour SYMBOL(0, 0, 200);
const HxColour TEXT(90, 60, 0);
const HxColour BACKGROUND(230, 230, 150);
// Fill of the test canvas: a pixel still in this colour was not drawn.
const HxColour UNTOUCHED(255, 0, 255);
const HxColour RED(255, 0, 0);
const HxColour DARK_BLUE(0, 0, 100);
const HxColour GREEN(0, 150, 0);

// The picture is drawn at X, Y on a canvas wide enough for the status boxes
// that stick out to the right.
const int X = 3, Y = 4;

// Collects the coordinates of every pixel of one colour inside the rectangle rx, ry, rw by rh.
PixelSet pixels_of(const HxCanvas &c, HxColour colour, int rx, int ry, int rw, int rh) {
    PixelSet s;
    for (int y = ry; y < ry + rh; ++y)
        for (int x = rx; x < rx + rw; ++x)
            if (c.GetPixel(x, y) == colour)
                s.insert({x, y});
    return s;
}

// Where the glyph font puts its ink for the text at x, y.
PixelSet glyph_ink(const char *text, int x, int y) {
    // Black ink on a separate white canvas isolates the glyph pixels; the font must be loaded when
    // this is called.
    HxCanvas ref(60, 50, HX_WHITE);
    ref.SetTextForeground(HX_BLACK);
    ref.SetTextBackground(HX_WHITE);
    DrawGlyphText(&ref, x, y, text);
    return pixels_of(ref, HX_BLACK, 0, 0, 60, 50);
}

// Centres on column X + 14 of the 28-pixel picture, rounding half the width down: a text 13 wide,
// such as "2-4", starts at X + 8.
PixelSet centred_ink(const char *text, int y) { return glyph_ink(text, X + 14 - GetGlyphTextWidth(text) / 2, y); }

PixelSet rect_pixels(int x, int y, int w, int h) {
    PixelSet s;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            s.insert({i, j});
    return s;
}

// Moves each offset by x0, y0; places the dot and ring patterns of the support mark.
PixelSet shifted(std::vector<std::pair<int, int>> offsets, int x0, int y0) {
    PixelSet s;
    for (auto &o : offsets)
        s.insert({x0 + o.first, y0 + o.second});
    return s;
}

class UnitDraw : public UnitTest {
  protected:
    void SetUp() override {
        UnitTest::SetUp();
        CreateGlyphFont();
        // The global mark bitmaps are saved here because the loop below replaces them, and
        // TearDown puts them back.
        for (int i = 0; i < SYM_COUNT; ++i)
            savedSymbols[i] = SymbolBitmaps[i];
        // Each size and RE mark sets one pixel of its own in its first two
        // rows, so the picture tells which mark was drawn and where.
        for (int slot = SYM_COMPANY; slot <= SYM_3RE; ++slot) {
            int idx = slot - SYM_COMPANY;
            HxCanvas *mark = Bitmap(16, 5);
            // Slot idx inks column idx % 8 of row idx / 8, so the slot nine after SYM_COMPANY inks
            // 1, 1.
            mark->SetPixel(idx % 8, idx / 8, HX_BLACK);
            SymbolBitmaps[slot] = mark;
        }
        HxCanvas *mnt = Bitmap(13, 11);
        // Only the bottom-right pixel of the mountain mask is inked, so it shows at offset 12, 10
        // of the symbol box.
        mnt->SetPixel(12, 10, HX_BLACK);
        SymbolBitmaps[SYM_MNTMASK] = mnt;

        // The infantry symbol is a block inside a white border; the reserve
        // and training symbols ink one corner each.
        HxCanvas *inf = Bitmap(13, 11);
        // A 9 by 7 block from 2, 2 of the 13 by 11 bitmap, shared by type 20, armour and
        // partisans.
        inf->FillRect(2, 2, 9, 7, HX_BLACK);
        UnitTypes[20].symbol = inf;
        UnitTypes[UT_ARMOR].symbol = inf;
        UnitTypes[UT_PARTISAN].symbol = inf;
        UnitTypes[UT_RESERVE].symbol = Bitmap(13, 11);
        UnitTypes[UT_RESERVE].symbol->SetPixel(0, 0, HX_BLACK);
        UnitTypes[UT_TRAINING].symbol = Bitmap(13, 11);
        UnitTypes[UT_TRAINING].symbol->SetPixel(12, 0, HX_BLACK);

        // Only nationalities 0 and 8 are coloured, the two the tests give their units.
        for (int side = 0; side < 2; ++side)
            for (int nat : {0, 8}) {
                SubTypes[side][nat].symbolColour = SYMBOL;
                SubTypes[side][nat].textColour = TEXT;
                SubTypes[side][nat].bgColour = BACKGROUND;
            }
        canvas.Create(40, 40, UNTOUCHED);
    }
    void TearDown() override {
        // Restored in TearDown, so the globals no longer point at bitmaps that owned releases when
        // the fixture is destroyed.
        for (int i = 0; i < SYM_COUNT; ++i)
            SymbolBitmaps[i] = savedSymbols[i];
        FreeGlyphFont();
        UnitTest::TearDown();
    }

    HxCanvas *Bitmap(int w, int h) {
        // Bitmaps start white and stay alive in owned for the whole test.
        owned.push_back(std::make_unique<HxCanvas>(w, h, HX_WHITE));
        return owned.back().get();
    }

    void Draw(MyUnit &u, int outline = 1) {
        // Recreating the canvas clears whatever an earlier Draw in the same test left.
        canvas.Create(40, 40, UNTOUCHED);
        u.Draw(&canvas, X, Y, outline);
    }

    // The symbol-coloured pixels of the mark rows, where nothing else draws.
    PixelSet MarkPixels() { return pixels_of(canvas, SYMBOL, X + 6, Y + 1, 15, 2); }
    // The single pixel that slot's mark leaves when drawn with its left edge at x and its top at Y
    // + 1.
    static PixelSet MarkAt(int slot, int x) {
        int idx = slot - SYM_COMPANY;
        return {{x + idx % 8, Y + 1 + idx / 8}};
    }
    // Strength-text rows: 26 columns from X + 1 and, unless told otherwise, nine rows from Y + 18.
    PixelSet TextInk(int rows = 9) { return pixels_of(canvas, TEXT, X + 1, Y + 18, 26, rows); }

    HxCanvas canvas;
    HxCanvas *savedSymbols[SYM_COUNT] = {};
    std::vector<std::unique_ptr<HxCanvas>> owned;
};

TEST_F(UnitDraw, FrameOrInnerArea) {
    MyUnit u;
    Make(u, 0, 20, 0, SIZE_NONE, 4, 4, 3);
    // With an outline the picture covers 28 by 27 pixels, with black corners at X, Y and X + 27, Y
    // + 26.
    Draw(u, 1);
    EXPECT_EQ(HX_BLACK, canvas.GetPixel(X, Y));
    EXPECT_EQ(HX_BLACK, canvas.GetPixel(X + 27, Y + 26));
    EXPECT_EQ(BACKGROUND, canvas.GetPixel(X + 1, Y + 1));
    EXPECT_EQ(UNTOUCHED, canvas.GetPixel(X + 28, Y + 27));
    // Drawing leaves the text foreground black, whatever colours the picture used.
    EXPECT_EQ(HX_BLACK, canvas.GetTextForeground());

    Draw(u, 0);
    // Without an outline the one-pixel border stays untouched: 28*27 - 26*25 = 756 - 650 = 106
    // pixels.
    EXPECT_EQ(28u * 27u - 26u * 25u, pixels_of(canvas, UNTOUCHED, X, Y, 28, 27).size());
    EXPECT_EQ(UNTOUCHED, canvas.GetPixel(X, Y + 10));
    EXPECT_EQ(UNTOUCHED, canvas.GetPixel(X + 27, Y + 10));
    EXPECT_EQ(BACKGROUND, canvas.GetPixel(X + 1, Y + 1));
    EXPECT_EQ(BACKGROUND, canvas.GetPixel(X + 26, Y + 25));
    EXPECT_EQ(HX_BLACK, canvas.GetTextForeground());
}

// A file may hold numbers outside the tables: the picture comes out in the
// empty record's colours, without a symbol.
TEST_F(UnitDraw, TypeAndNationalityOutsideTheTables) {
    MyUnit u;
    // Type 250 and nationality 200 lie past the ends of the tables.
    Make(u, 1, 250, 200, SIZE_DIVISION, 4, 4, 3);
    Draw(u);
    EXPECT_EQ(0u, pixels_of(canvas, BACKGROUND, X, Y, 28, 27).size());
    EXPECT_EQ(HX_BLACK, canvas.GetPixel(X + 13, Y + 10));
}

TEST_F(UnitDraw, TypeSymbolWithOverlays) {
    MyUnit u;
    Make(u, 0, 20, 0, SIZE_NONE, 4, 4, 3);
    Draw(u);
    // The symbol box is 13 by 11 at X + 7, Y + 6, so the block at 2, 2 of the bitmap lands at X +
    // 9, Y + 8.
    EXPECT_EQ(rect_pixels(X + 9, Y + 8, 9, 7), pixels_of(canvas, SYMBOL, X + 7, Y + 6, 13, 11));

    u.SetFlag(UF_RESERVE | UF_TRAINING | UF_MOUNTAIN);
    Draw(u);
    // Reserve inks the box's top-left corner, training its top-right at X + 19, Y + 6, and the
    // mountain mask its bottom-right at X + 19, Y + 16.
    PixelSet expected = rect_pixels(X + 9, Y + 8, 9, 7);
    expected.insert({X + 7, Y + 6});
    expected.insert({X + 19, Y + 6});
    expected.insert({X + 19, Y + 16});
    EXPECT_EQ(expected, pixels_of(canvas, SYMBOL, X + 7, Y + 6, 13, 11));

    // A type without a symbol leaves the box in the background colour.
    UnitTypes[20].symbol = nullptr;
    u.ClearFlag(UF_RESERVE | UF_TRAINING | UF_MOUNTAIN);
    Draw(u);
    EXPECT_EQ(13u * 11u, pixels_of(canvas, BACKGROUND, X + 7, Y + 6, 13, 11).size());
}

TEST_F(UnitDraw, WheelsAndTextRowOfMotorizedUnits) {
    // Two 3 by 2 wheels on row Y + 17, at X + 9 and X + 16.
    const PixelSet wheels = [] {
        PixelSet s = rect_pixels(X + 9, Y + 17, 3, 2);
        PixelSet r = rect_pixels(X + 16, Y + 17, 3, 2);
        s.insert(r.begin(), r.end());
        return s;
    }();

    MyUnit inf;
    Make(inf, 1, 20, 8, SIZE_NONE, 5, 4, 8);
    inf.SetMotorized(1);
    Draw(inf);
    EXPECT_EQ(wheels, pixels_of(canvas, SYMBOL, X + 1, Y + 17, 26, 3));
    // The wheels push the strength text down to start at Y + 19.
    EXPECT_EQ(centred_ink("5-4-8", Y + 19), TextInk());

    // The armoured type is motorized by itself: no wheels, text a row higher.
    MyUnit pz;
    Make(pz, 1, UT_ARMOR, 8, SIZE_NONE, 5, 4, 8);
    pz.SetMotorized(1);
    Draw(pz);
    EXPECT_TRUE(pixels_of(canvas, SYMBOL, X + 1, Y + 17, 26, 3).empty());
    EXPECT_EQ(centred_ink("5-4-8", Y + 18), TextInk());
}

TEST_F(UnitDraw, StrengthTexts) {
    // Equal attack and defence collapse to one number, and rail-only units show R in place of the
    // allowance. Transports, HQs, positional AA and trucks show only the allowance, and a reduced
    // truck adds D.
    struct Case {
        const char *what;
        int type, size;
        uint32_t flags;
        int att, def, ma;
        const char *text;  // as the glyph font draws it
    } cases[] = {
        {"equal strengths", 20, SIZE_NONE, 0, 4, 4, 3, "4-3"},
        {"three numbers", 20, SIZE_NONE, 0, 12, 4, 3, "12-4-3"},
        {"rail only", 20, SIZE_NONE, UF_RAIL_ONLY, 5, 5, 3, "5-R"},
        {"rail only, two strengths", 20, SIZE_NONE, UF_RAIL_ONLY, 5, 2, 3, "5-2-R"},
        {"empty transport", UT_TRANSPORT, SIZE_NONE, 0, 0, 0, 6, "6"},
        {"HQ", 20, SIZE_CORPS_HQ, 0, 0, 0, 7, "7"},
        {"positional AA", UT_POS_HEAVY_AA, SIZE_NONE, 0, 0, 0, 0, "0"},
        {"truck", UT_TRUCK, SIZE_NONE, 0, 0, 0, 9, "9"},
        {"depleted truck", UT_TRUCK, SIZE_NONE, UF_REDUCED, 0, 0, 9, "9D"},
    };
    for (const auto &c : cases) {
        MyUnit u;
        Make(u, 1, c.type, 8, c.size, c.att, c.def, c.ma);
        u.SetFlag(c.flags);
        Draw(u);
        EXPECT_EQ(centred_ink(c.text, Y + 18), TextInk()) << c.what;
    }
}

// The glyph font has no '+': a loaded transport is centred by the width of
// its whole text but shows only the rest.
TEST_F(UnitDraw, TransportStrengthsWithPlusSigns) {
    struct Case {
        int att, def;
        const char *text, *drawn;
    } cases[] = {{2, 2, "+2-6", "2-6"}, {2, 1, "+2+1-6", "21-6"}};
    for (const auto &c : cases) {
        MyUnit u;
        Make(u, 1, UT_TRANSPORT, 8, SIZE_NONE, c.att, c.def, 6);
        Draw(u);
        EXPECT_EQ(glyph_ink(c.drawn, X + 14 - GetGlyphTextWidth(c.text) / 2, Y + 18), TextInk()) << c.text;
    }
}

TEST_F(UnitDraw, SizeMarks) {
    const uint32_t CADRE = UF_HAS_CADRE | UF_REDUCED;
    // Army marks start at X + 6 and all others at X + 8; SIZE_NOT_SET draws the company mark and
    // SIZE_NONE none. Only side 0 cadre divisions and divisional groupings take
    // SYM_DIVISIONGRUPPE.
    struct Case {
        const char *what;
        int side, type, size;
        uint32_t flags;
        int slot, x;  // slot -1: no mark
    } cases[] = {
        {"division HQ", 1, 20, SIZE_DIVISION_HQ, 0, SYM_DIVISION, X + 8},
        {"corps HQ", 1, 20, SIZE_CORPS_HQ, 0, SYM_CORPS, X + 8},
        {"army HQ", 1, 20, SIZE_ARMY_HQ, 0, SYM_ARMY, X + 6},
        {"company", 1, 20, SIZE_COMPANY, 0, SYM_COMPANY, X + 8},
        {"battalion grouping", 1, 20, SIZE_BATTALION_GRP, 0, SYM_BATTALION_GRP, X + 8},
        {"battalion", 1, 20, SIZE_BATTALION, 0, SYM_BATTALION, X + 8},
        {"regimental grouping", 1, 20, SIZE_REGIMENT_GRP, 0, SYM_REGIMENT_GRP, X + 8},
        {"regiment", 1, 20, SIZE_REGIMENT, 0, SYM_REGIMENT, X + 8},
        {"brigade grouping", 1, 20, SIZE_BRIGADE_GRP, 0, SYM_BRIGADE_GRP, X + 8},
        {"brigade", 1, 20, SIZE_BRIGADE, 0, SYM_BRIGADE, X + 8},
        {"divisional grouping", 1, 20, SIZE_DIVISIONAL_GRP, 0, SYM_DIVISIONAL, X + 8},
        {"division", 1, 20, SIZE_DIVISION, 0, SYM_DIVISION, X + 8},
        {"corps", 1, 20, SIZE_CORPS, 0, SYM_CORPS, X + 8},
        {"army", 1, 20, SIZE_ARMY, 0, SYM_ARMY, X + 6},
        {"size not set", 1, 20, SIZE_NOT_SET, 0, SYM_COMPANY, X + 8},
        {"no size", 1, 20, SIZE_NONE, 0, -1, 0},
        {"German cadre division", 0, 20, SIZE_DIVISION, CADRE, SYM_DIVISIONGRUPPE, X + 8},
        {"German cadre divisional grouping", 0, 20, SIZE_DIVISIONAL_GRP, CADRE, SYM_DIVISIONGRUPPE, X + 8},
        {"British cadre corps", 1, 20, SIZE_CORPS, CADRE, SYM_CADRE, X + 8},
        {"German cadre army", 0, 20, SIZE_ARMY, CADRE, SYM_CADRE, X + 6},
        {"reduced division without cadre", 0, 20, SIZE_DIVISION, UF_REDUCED, SYM_DIVISION, X + 8},
        {"port fortification", 1, UT_PORT_FORT, SIZE_DIVISION, 0, -1, 0},
        {"positional AA", 1, UT_POS_LIGHT_AA, SIZE_DIVISION, 0, -1, 0},
        {"truck", 1, UT_TRUCK, SIZE_DIVISION, 0, -1, 0},
        {"fortified area", 1, UT_FORTIFIED_AREA, SIZE_DIVISION, 0, -1, 0},
    };
    for (const auto &c : cases) {
        MyUnit u;
        // Side 0 gets nationality 0 and side 1 nationality 8, the two that SetUp colours.
        Make(u, c.side, c.type, c.side == 0 ? 0 : 8, c.size, 1, 1, 1);
        u.SetFlag(c.flags);
        Draw(u);
        // MarkPixels covers rows Y + 1 and Y + 2, where each mark's single pixel falls.
        EXPECT_EQ(c.slot < 0 ? PixelSet() : MarkAt(c.slot, c.x), MarkPixels()) << c.what;
    }
}

TEST_F(UnitDraw, TransportsShowTheirCapacity) {
    const struct {
        // re2 is twice the unit's own RE: 2 RE gives the two-RE mark and 3 RE the three-RE mark,
        // while 0, 1 and 2.5 RE all give the one-RE mark, drawn from X + 7.
        int re2, slot;
    } cases[] = {{4, SYM_2RE}, {6, SYM_3RE}, {2, SYM_1RE}, {0, SYM_1RE}, {5, SYM_1RE}};
    for (int type : {UT_TRANSPORT, UT_TRANSPORT2, UT_TRANSPORT3})
        for (const auto &c : cases) {
            MyUnit u;
            Make(u, 1, type, 8, SIZE_DIVISION, 0, 0, 6);
            u.SetCustomRE(c.re2 * 0.5f);
            Draw(u);
            EXPECT_EQ(MarkAt(c.slot, X + 7), MarkPixels()) << type << " " << c.re2;
        }
}

TEST_F(UnitDraw, CadreBelowDivisionIsStruckThrough) {
    MyUnit u;
    Make(u, 1, 20, 8, SIZE_BRIGADE, 1, 1, 1);
    u.SetFlag(UF_HAS_CADRE | UF_REDUCED);
    Draw(u);
    // A cadre brigade is crossed by an 11-pixel line from X + 8 on row Y + 3; a cadre division is
    // not.
    EXPECT_EQ(rect_pixels(X + 8, Y + 3, 11, 1), pixels_of(canvas, SYMBOL, X + 6, Y + 3, 15, 1));

    u.SetSize(SIZE_DIVISION);
    Draw(u);
    EXPECT_TRUE(pixels_of(canvas, SYMBOL, X + 6, Y + 3, 15, 1).empty());
}

TEST_F(UnitDraw, HQStaff) {
    MyUnit u;
    Make(u, 1, 20, 8, SIZE_CORPS_HQ, 0, 0, 7);
    // Without the type symbol its block stays out of the columns the staff is checked in.
    UnitTypes[20].symbol = nullptr;
    Draw(u);
    // A 20-pixel column at X + 6 from Y + 6, and beside it a 9-pixel column at X + 7 from Y + 17.
    PixelSet staff = rect_pixels(X + 6, Y + 6, 1, 20);
    PixelSet second = rect_pixels(X + 7, Y + 17, 1, 9);
    staff.insert(second.begin(), second.end());
    EXPECT_EQ(staff, pixels_of(canvas, SYMBOL, X + 1, Y + 6, 8, 21));
}

TEST_F(UnitDraw, AANumberMovesTheSupportMark) {
    // The dot has 12 pixels and the ring only its 8 outer ones, both as offsets from x0 and row Y
    // + 2.
    const std::vector<std::pair<int, int>> dot = {{0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}, {2, 1},
                                                  {-1, 2}, {0, 2}, {1, 2}, {2, 2}, {0, 3}, {1, 3}};
    const std::vector<std::pair<int, int>> ring = {{0, 0}, {1, 0}, {-1, 1}, {2, 1}, {-1, 2}, {2, 2}, {0, 3}, {1, 3}};
    const uint32_t CADRE = UF_HAS_CADRE | UF_REDUCED;
    // An AA number moves the support mark 20 columns right, the dot from X + 3 to X + 23, and
    // takes its old place at X + 2. Self support beats unsupported, and a cadre unsupported by its
    // own flag, a cadre brigade, a truck and a self-supported fortified area show no mark.
    struct Case {
        const char *what;
        int type, size;
        uint32_t flags;
        int aa;
        int mark;  // 0 none, 1 dot, 2 ring
        int x0;
    } cases[] = {
        {"self supported", 20, SIZE_BRIGADE, UF_SELF_SUPPORTED, 0, 1, X + 3},
        {"self supported with AA", 20, SIZE_BRIGADE, UF_SELF_SUPPORTED, 3, 1, X + 23},
        {"unsupported", 20, SIZE_DIVISION, UF_UNSUPPORTED, 0, 2, X + 2},
        {"unsupported with AA", 20, SIZE_DIVISION, UF_UNSUPPORTED, 2, 2, X + 22},
        {"self supported wins", 20, SIZE_DIVISION, UF_UNSUPPORTED | UF_SELF_SUPPORTED, 0, 1, X + 3},
        {"cadre division", 20, SIZE_DIVISION, CADRE, 0, 1, X + 3},
        {"cadre division unsupported", 20, SIZE_DIVISION, CADRE | UF_CADRE_UNSUPPORTED, 0, 0, 0},
        {"cadre brigade", 20, SIZE_BRIGADE, CADRE, 0, 0, 0},
        {"truck", UT_TRUCK, SIZE_DIVISION, UF_SELF_SUPPORTED, 0, 0, 0},
        {"fortified area", UT_FORTIFIED_AREA, SIZE_NONE, UF_SELF_SUPPORTED, 0, 0, 0},
        {"fortified area unsupported", UT_FORTIFIED_AREA, SIZE_NONE, UF_SELF_SUPPORTED | UF_UNSUPPORTED, 0, 2, X + 2},
        {"plain", 20, SIZE_BRIGADE, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        MyUnit u;
        Make(u, 1, c.type, 8, c.size, 1, 1, 1);
        u.SetFlag(c.flags);
        u.SetAA(c.aa);
        // Both AA fields get the same number, so the expected text holds whichever of them the
        // drawing reads.
        u.SetCadreAA(c.aa);
        Draw(u);
        PixelSet expected;
        if (c.mark)
            expected = shifted(c.mark == 1 ? dot : ring, c.x0, Y + 2);
        // Left and right of the size mark's columns.
        PixelSet drawn = pixels_of(canvas, SYMBOL, X + 1, Y + 2, 5, 4);
        PixelSet right = pixels_of(canvas, SYMBOL, X + 21, Y + 2, 6, 4);
        drawn.insert(right.begin(), right.end());
        EXPECT_EQ(expected, drawn) << c.what;
        if (c.aa) {
            std::string aa = std::to_string(c.aa);
            // The AA number is drawn in the text colour at X + 2, Y + 2.
            EXPECT_EQ(glyph_ink(aa.c_str(), X + 2, Y + 2), pixels_of(canvas, TEXT, X + 1, Y + 1, 26, 9)) << c.what;
        } else {
            EXPECT_TRUE(pixels_of(canvas, TEXT, X + 1, Y + 1, 26, 9).empty()) << c.what;
        }
    }
}

TEST_F(UnitDraw, OutOfSupplyBoxes) {
    // The number is the count halved and rounded up, at least 1 and at most 4: 0 gives U1, 7 and
    // 15 give U4. Odd counts are dark blue when player 0 is phasing and red when player 1 is, even
    // counts the other way round.
    struct Case {
        int count, phasing;
        const char *text;
        HxColour colour;
    } cases[] = {
        {1, 0, "U1", DARK_BLUE}, {2, 0, "U1", RED},       {3, 0, "U2", DARK_BLUE}, {4, 0, "U2", RED},
        {7, 0, "U4", DARK_BLUE}, {15, 1, "U4", RED},      {1, 1, "U1", RED},       {4, 1, "U2", DARK_BLUE},
        {0, 1, "U1", DARK_BLUE},
    };
    for (const auto &c : cases) {
        MyUnit u;
        Make(u, 1, 20, 8, SIZE_NONE, 1, 1, 1);
        u.SetSupply(SUPPLY_OUT);
        u.SetOutOfSupplyCount(c.count);
        PhasingPlayer = c.phasing;
        Draw(u);
        // The box is a 13 by 13 black frame from X + 19, Y to X + 31, Y + 12, white inside and
        // sticking out right of the 28-pixel picture.
        EXPECT_EQ(HX_BLACK, canvas.GetPixel(X + 19, Y)) << c.count;
        EXPECT_EQ(HX_BLACK, canvas.GetPixel(X + 31, Y + 12)) << c.count;
        EXPECT_EQ(HX_WHITE, canvas.GetPixel(X + 20, Y + 1)) << c.count;
        EXPECT_EQ(UNTOUCHED, canvas.GetPixel(X + 32, Y + 12)) << c.count;
        EXPECT_EQ(glyph_ink(c.text, X + 21, Y + 2), pixels_of(canvas, c.colour, X + 20, Y + 1, 11, 11))
            << c.count << " phasing " << c.phasing;
    }

    MyUnit special;
    Make(special, 1, 20, 8, SIZE_NONE, 1, 1, 1);
    special.SetSupply(SUPPLY_SPECIAL);
    special.SetOutOfSupplyCount(3);
    Draw(special);
    // Special supply shows no box, even with a count of 3.
    EXPECT_EQ(UNTOUCHED, canvas.GetPixel(X + 31, Y + 12));
}

TEST_F(UnitDraw, IsolatedAndAttackSupplyBoxes) {
    MyUnit u;
    Make(u, 1, 20, 8, SIZE_NONE, 1, 1, 1);
    u.SetIsolated(1);
    u.SetAttackSupply(1);
    // AttackSup is a global switch: while it is off, the unit's attack supply draws nothing.
    AttackSup = 0;
    Draw(u);
    EXPECT_EQ(HX_BLACK, canvas.GetPixel(X + 19, Y + 13));
    EXPECT_EQ(HX_BLACK, canvas.GetPixel(X + 31, Y + 25));
    EXPECT_EQ(glyph_ink("I", X + 24, Y + 15), pixels_of(canvas, HX_BLACK, X + 20, Y + 14, 11, 11));
    EXPECT_EQ(BACKGROUND, canvas.GetPixel(X + 9, Y + 5));  // no attack-supply box

    AttackSup = 1;
    Draw(u);
    // With the switch on, the attack-supply box is framed out to X + 9 and Y + 9.
    EXPECT_EQ(HX_BLACK, canvas.GetPixel(X + 9, Y + 5));
    EXPECT_EQ(HX_BLACK, canvas.GetPixel(X + 5, Y + 9));
    // The letter is ordinary text: some of its pixels are green or blend
    // towards it, the rest of the box is white.
    int inked = 0;
    for (int y = Y + 1; y < Y + 9; ++y)
        for (int x = X + 1; x < X + 9; ++x)
            inked += canvas.GetPixel(x, y) != HX_WHITE;
    EXPECT_GT(inked, 0);
    EXPECT_EQ(HX_BLACK, canvas.GetTextForeground());

    u.SetAttackSupply(0);
    Draw(u);
    EXPECT_EQ(BACKGROUND, canvas.GetPixel(X + 9, Y + 5));
}

TEST_F(UnitDraw, HiddenPartisanShowsOnlySymbolAndAllowance) {
    MyUnit u;
    Make(u, 1, UT_PARTISAN, 8, SIZE_BRIGADE, 2, 3, 4);
    u.SetAA(2);
    u.SetFlag(UF_SELF_SUPPORTED);
    u.SetSupply(SUPPLY_OUT);
    u.SetIsolated(1);
    // A hidden partisan keeps only its symbol and P followed by its allowance, with no strengths,
    // AA, support mark or status boxes.
    Draw(u);
    PixelSet symbol = rect_pixels(X + 9, Y + 8, 9, 7);
    EXPECT_EQ(symbol, pixels_of(canvas, SYMBOL, X, Y, 28, 27));
    EXPECT_EQ(centred_ink("P4", Y + 18), pixels_of(canvas, TEXT, X, Y, 28, 27));
    EXPECT_EQ(UNTOUCHED, canvas.GetPixel(X + 31, Y + 12));  // no status boxes
    EXPECT_EQ(HX_BLACK, canvas.GetTextForeground());

    // Showing partisans again and clearing isolation brings back the full strength text.
    HidePartisans = 0;
    u.SetIsolated(0);
    Draw(u);
    EXPECT_EQ(centred_ink("2-3-4", Y + 18), TextInk(7));
}

}  // namespace
