// The symbols composed in a nationality's colours, read back pixel by pixel.
#include "common/hxmtest.h"

#include "gfx/canvas.h"
#include "mapview/symbols.h"

#include <memory>
#include <string>

namespace {

// PEN and FILL differ from each other and from black, so each pixel maps to exactly one letter.
const HxColour PEN(10, 20, 30);
const HxColour FILL(200, 180, 160);

// '#' the pen colour, '.' the fill colour, 'k' black.
void ExpectPicture(const HxCanvas &c, const char *const rows[SYMBOL_HEIGHT], HxColour ink) {
    // A wrong size stops the check before any pixel is read. Any colour other than ink, fill or
    // black becomes '?', so a failing row shows where and how it differs.
    ASSERT_EQ(SYMBOL_WIDTH, c.GetWidth());
    ASSERT_EQ(SYMBOL_HEIGHT, c.GetHeight());
    for (int y = 0; y < SYMBOL_HEIGHT; ++y) {
        std::string got;
        for (int x = 0; x < SYMBOL_WIDTH; ++x) {
            HxColour p = c.GetPixel(x, y);
            got += p == ink ? '#' : p == FILL ? '.' : p == HX_BLACK ? 'k' : '?';
        }
        EXPECT_EQ(rows[y], got) << "row " << y;
    }
}

// The air-group symbol is 18 x 13 and is drawn only in the pen and fill colours.
TEST(ComposedSymbols, ActiveAirGroup) {
    const char *const rows[] = {
        "##################", "#......####......#", "#......####......#", "##################",
        "##################", "#.##############.#", "#......####......#", "#......####......#",
        "#......####......#", "#......####......#", "#....########....#", "#...##########...#",
        "##################",
    };
    std::unique_ptr<HxCanvas> c(CreateActiveAirgrpBitmap(PEN, FILL));
    ExpectPicture(*c, rows, PEN);
}

TEST(ComposedSymbols, Ship) {
    const char *const rows[] = {
        "##################", "#.......#........#", "#.......#........#", "#.......#........#",
        "#.......#...#....#", "#.....#.##..##...#", "#.###..###..##...#", "#..##..########..#",
        "##################", "##################", "#.##############.#", "#................#",
        "##################",
    };
    std::unique_ptr<HxCanvas> c(CreateShipBitmap(PEN, FILL));
    ExpectPicture(*c, rows, PEN);
}

// The corps marker uses a black frame in place of the pen border. The armour class adds a
// pen-coloured box from x 4 to 13 and y 4 to 8.
TEST(ComposedSymbols, ArmourCorpsMarkerIsABoxInABlackFrame) {
    const char *const rows[] = {
        "kkkkkkkkkkkkkkkkkk", "k................k", "k................k", "k................k",
        "k...##########...k", "k...#........#...k", "k...#........#...k", "k...#........#...k",
        "k...##########...k", "k................k", "k................k", "k................k",
        "kkkkkkkkkkkkkkkkkk",
    };
    std::unique_ptr<HxCanvas> c(CreateCCBitmap(PEN, FILL, CORPS_ARMOUR));
    ExpectPicture(*c, rows, PEN);
}

// The diagonals follow the canvas's line rasteriser: only pixels well off
// the ideal line's rounding points are looked at.
TEST(ComposedSymbols, CorpsMarkerClassesDifferByTheirLines) {
    // Each case gives a marker class and whether its box and its cross lines are expected.
    struct Case {
        int cls;
        bool box, cross;
    } cases[] = {
        {CORPS_INFANTRY, false, true},
        {CORPS_MIXED, true, false},
        {CORPS_MECH, true, true},
        {9, false, false},  // no class: the frame only
    };
    for (const Case &k : cases) {
        std::unique_ptr<HxCanvas> c(CreateCCBitmap(PEN, FILL, k.cls));
        SCOPED_TRACE(k.cls);
        EXPECT_EQ(HX_BLACK, c->GetPixel(9, 12));  // frame, bottom edge
        EXPECT_EQ(k.box, c->GetPixel(8, 4) == PEN);
        EXPECT_EQ(k.box, c->GetPixel(4, 6) == PEN);
        EXPECT_EQ(k.cross, c->GetPixel(7, 5) == PEN);   // the diagonal from the top left
        EXPECT_EQ(k.cross, c->GetPixel(10, 5) == PEN);  // the diagonal from the top right
        EXPECT_EQ(FILL, c->GetPixel(9, 1));
        // Class 9 is no known class, so every pixel inside the frame must still be fill.
        if (k.cls == 9) {
            for (int y = 1; y < SYMBOL_HEIGHT - 1; ++y)
                for (int x = 1; x < SYMBOL_WIDTH - 1; ++x)
                    ASSERT_EQ(FILL, c->GetPixel(x, y)) << x << "," << y;
        }
    }
}

// SubTypes[1][5] is global, so it is saved and later restored. Its cached armour marker is cleared
// so that the first call has to build one from symbolColour and bgColour.
TEST(ComposedSymbols, CorpsMarkerIsMadeOnceInTheNationalitysColours) {
    SubType saved = SubTypes[1][5];
    SubTypes[1][5].symbolColour = PEN;
    SubTypes[1][5].bgColour = FILL;
    SubTypes[1][5].corpsMarkers[CORPS_ARMOUR] = nullptr;

    HxCanvas *first = CorpsMarker(1, 5, CORPS_ARMOUR);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(PEN, first->GetPixel(4, 4));
    EXPECT_EQ(FILL, first->GetPixel(1, 1));
    // After the symbol colour is changed, the call still returns the stored marker unchanged,
    // which shows the marker is kept in SubTypes rather than rebuilt.
    SubTypes[1][5].symbolColour = HX_RED;  // a kept marker is not made again
    EXPECT_EQ(first, CorpsMarker(1, 5, CORPS_ARMOUR));
    EXPECT_EQ(first, SubTypes[1][5].corpsMarkers[CORPS_ARMOUR]);

    // Side 2, nationality GROUND_NATIONALITIES and class CORPS_CLASSES each lie outside the
    // tables, and each gives null.
    EXPECT_EQ(nullptr, CorpsMarker(2, 5, CORPS_ARMOUR));
    EXPECT_EQ(nullptr, CorpsMarker(1, GROUND_NATIONALITIES, CORPS_ARMOUR));
    EXPECT_EQ(nullptr, CorpsMarker(1, 5, CORPS_CLASSES));

    // The test deletes the marker it built before putting back the saved entry.
    delete first;
    SubTypes[1][5] = saved;
}

// The nationality tables compose their symbols through these routines.
TEST(ComposedSymbols, NationalitiesGetSymbolsInTheirOwnColours) {
    // The create functions are passed in and used for every nationality. Nationalities with an
    // empty name are skipped. In both pictures, pixel (8, 1) is in the pen colour and (1, 1) is
    // fill, so those two pixels show the nationality's own colours.
    ComposeAirSymbols(CreateActiveAirgrpBitmap);
    ComposeShipSymbols(CreateShipBitmap);
    for (int side = 0; side < 2; ++side) {
        for (int nat = 0; nat < AirNationalitiesInUse(side); ++nat) {
            const AirSubType &a = GetAirSubType(side, nat);
            if (!a.name[0])
                continue;
            ASSERT_NE(nullptr, a.activeSymbol) << side << "/" << nat;
            EXPECT_EQ(a.textColour, a.activeSymbol->GetPixel(8, 1));
            EXPECT_EQ(a.bgColour, a.activeSymbol->GetPixel(1, 1));
        }
        for (int nat = 0; nat < ShipNationalitiesInUse(side); ++nat) {
            const ShipSubType &sh = GetShipSubType(side, nat);
            if (!sh.name[0])
                continue;
            ASSERT_NE(nullptr, sh.symbol) << side << "/" << nat;
            EXPECT_EQ(sh.fgColour, sh.symbol->GetPixel(8, 1));
            EXPECT_EQ(sh.bgColour, sh.symbol->GetPixel(1, 1));
        }
    }
    // The composed symbols of every nationality are released so that no later test sees them.
    FreeNationalitySymbols();
}

}  // namespace
