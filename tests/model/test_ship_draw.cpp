// The ship's and the fleet's counter pictures, read back pixel by pixel.
#include "countertest.h"

#include "art/counterfont.h"
#include "model/ship.h"

namespace {

// Colour entry [1][3] gets the test colours, and side 1 with nationality 3 selects it, so every
// drawing uses TEST_FG on TEST_BG. The default ship is class 5 with 8-4-2 gunnery and AA 3.
class ShipPictureTest : public CounterPictureTest {
  protected:
    void SetUp() override {
        CounterPictureTest::SetUp();
        ShipSubTypes[1][3].fgColour = TEST_FG;
        ShipSubTypes[1][3].bgColour = TEST_BG;
        ship.SetSide(1);
        ship.SetNationality(3);
        ship.SetClass(5);
        ship.SetGunnery(8, 4, 2);
        ship.SetShipAA(3);
    }

    // A 17 x 10 silhouette, white but for a black 4 x 3 block at 2, 2.
    static void Silhouette(int slot) {
        // The block is 12 black pixels in all, and the tests count 12 foreground pixels to find
        // the silhouette.
        HxCanvas *s = Solid(SymbolBitmaps[slot], 17, 10, HX_WHITE);
        s->FillRect(2, 2, 4, 3, HX_BLACK);
    }

    MyShip ship;
    const int x = 5, y = 6;
};

TEST_F(ShipPictureTest, ShipShowsItsSilhouetteGunneryAndAA) {
    Silhouette(SYM_WARSHIP);
    // With frame flag 1, corners (0, 0) and (27, 26) are black. The silhouette sits at offset (7,
    // 6), so its block at (2, 2) covers x+9..x+12 and y+8..y+10 in the foreground colour.
    ship.Draw(&cv, x, y, 1);
    EXPECT_EQ(HX_BLACK, cv.GetPixel(x, y));
    EXPECT_EQ(HX_BLACK, cv.GetPixel(x + 27, y + 26));
    EXPECT_EQ(TEST_BG, cv.GetPixel(x + 1, y + 1));
    // The silhouette's ink in the foreground colour, its white leaves the ground.
    EXPECT_EQ(12, CountColour(cv, TEST_FG, x + 7, y + 6, 17, 10));
    EXPECT_EQ(TEST_FG, cv.GetPixel(x + 9, y + 8));
    EXPECT_EQ(TEST_FG, cv.GetPixel(x + 12, y + 10));
    EXPECT_EQ(TEST_BG, cv.GetPixel(x + 7, y + 6));
    // Gunnery text is centred on x+14 at y+17, and the AA value is drawn at offset (2, 2).
    EXPECT_TRUE(GlyphTextAt(x + 14 - GetGlyphTextWidth("8-4-2") / 2, y + 17, "8-4-2", TEST_FG, TEST_BG));
    EXPECT_TRUE(GlyphTextAt(x + 2, y + 2, "3", TEST_FG, TEST_BG));
    EXPECT_EQ(HX_BLACK, cv.GetTextForeground());

    cv.Clear(TEST_PAPER);
    // Without the frame flag the border pixels keep the paper colour.
    ship.Draw(&cv, x, y, 0);
    EXPECT_EQ(TEST_PAPER, cv.GetPixel(x, y));
    EXPECT_EQ(TEST_BG, cv.GetPixel(x + 1, y + 1));
    EXPECT_EQ(TEST_PAPER, cv.GetPixel(x + 27, y + 26));
}

// Each class draws the silhouette of its group.
TEST_F(ShipPictureTest, SilhouetteByClassGroup) {
    struct Case {
        int code, slot;
    } cases[] = {
        {0, SYM_CARRIER},   {3, SYM_CARRIER},   {4, SYM_WARSHIP},  {8, SYM_WARSHIP},   {9, SYM_CRUISER},
        {12, SYM_CRUISER},  {13, SYM_DESTROYER}, {17, SYM_DESTROYER}, {18, SYM_AUXSHIP}, {20, SYM_LC},
        {21, SYM_AUXSHIP},  {22, SYM_CARGOSHIP}, {24, SYM_AUXSHIP}, {25, SYM_SUBMARINE}, {27, SYM_SUBMARINE},
    };
    // Each case deletes its bitmap after drawing, so a class drawing from another group's slot
    // finds no silhouette and the count of 12 fails.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        Silhouette(c.slot);
        ship.SetClass(c.code);
        cv.Clear(TEST_PAPER);
        ship.Draw(&cv, x, y, 1);
        EXPECT_EQ(12, CountColour(cv, TEST_FG, x + 7, y + 6, 17, 10));
        delete SymbolBitmaps[c.slot];
        SymbolBitmaps[c.slot] = nullptr;
    }
}

// Landing craft and naval transports show no gunnery; a missing silhouette
// leaves the ground.
TEST_F(ShipPictureTest, TransportsShowOnlyTheirAA) {
    // Codes 20 and 22 put no foreground in the gunnery row or the silhouette area, yet still show
    // AA 3.
    for (int code : {20, 22}) {
        cv.Clear(TEST_PAPER);
        ship.SetClass(code);
        ship.Draw(&cv, x, y, 1);
        EXPECT_EQ(0, CountColour(cv, TEST_FG, x + 1, y + 16, 26, 10)) << code;
        EXPECT_EQ(0, CountColour(cv, TEST_FG, x + 7, y + 6, 17, 10)) << code;
        EXPECT_TRUE(GlyphTextAt(x + 2, y + 2, "3", TEST_FG, TEST_BG));
    }
}

TEST_F(ShipPictureTest, FleetShowsItsNameAndStrength) {
    ship.SetClass(FLEET_BASE + 3);
    ship.SetName("Force H");
    ship.SetHits(0, 4);
    ship.Draw(&cv, x, y, 1);
    // The fleet name is drawn in CounterFont6, centred on x+14 at y+9. Strength text sits below at
    // y+19: FLEET_BASE + 3 shows "(4)" from SetHits(0, 4), and FLEET_BASE + 6 shows "BB4".
    EXPECT_TRUE(TextAt(CentredX("Force H", CounterFont6(), x + 14), y + 9, "Force H", CounterFont6(), TEST_FG));
    EXPECT_TRUE(GlyphTextAt(x + 14 - GetGlyphTextWidth("(4)") / 2, y + 19, "(4)", TEST_FG, TEST_BG));
    EXPECT_TRUE(GlyphTextAt(x + 2, y + 2, "3", TEST_FG, TEST_BG));

    cv.Clear(TEST_PAPER);
    ship.SetClass(FLEET_BASE + 6);
    ship.Draw(&cv, x, y, 1);
    EXPECT_TRUE(GlyphTextAt(x + 14 - GetGlyphTextWidth("BB4") / 2, y + 19, "BB4", TEST_FG, TEST_BG));
}

TEST_F(ShipPictureTest, UnknownClassOrNationalityDrawsNothing) {
    Silhouette(SYM_AUXSHIP);
    // Classes outside both tables and nationalities SHIP_NATIONALITIES and 255 draw nothing, so
    // all 40 x 40 pixels stay paper even with the auxiliary silhouette loaded.
    for (int code : {28, 49, 66, 255}) {
        ship.SetClass(code);
        ship.Draw(&cv, x, y, 1);
    }
    ship.SetClass(5);
    for (int nat : {SHIP_NATIONALITIES, 255}) {
        ship.SetNationality(nat);
        ship.Draw(&cv, x, y, 1);
    }
    EXPECT_EQ(40 * 40, CountColour(cv, TEST_PAPER));
}

}  // namespace
