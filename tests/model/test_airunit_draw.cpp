// The air group's counter picture, read back pixel by pixel.
#include "countertest.h"

#include "model/airunit.h"
#include "art/counterfont.h"

namespace {

class AirUnitPictureTest : public CounterPictureTest {
  protected:
    void SetUp() override {
        CounterPictureTest::SetUp();
        AirSubTypes[0][37].textColour = TEST_FG;
        AirSubTypes[0][37].bgColour = TEST_BG;
        a.SetSide(0);
        a.SetNationality(37);
    }
    MyAirUnit a;
    const int x = 5, y = 6;
};

TEST_F(AirUnitPictureTest, GroundWithAndWithoutFrame) {
    a.Draw(&cv, x, y, 1);
    EXPECT_EQ(HX_BLACK, cv.GetPixel(x, y));
    EXPECT_EQ(HX_BLACK, cv.GetPixel(x + 27, y + 26));
    EXPECT_EQ(TEST_BG, cv.GetPixel(x + 1, y + 1));
    EXPECT_EQ(TEST_PAPER, cv.GetPixel(x + 28, y + 27));

    cv.Clear(TEST_PAPER);
    a.Draw(&cv, x, y, 0);
    EXPECT_EQ(TEST_PAPER, cv.GetPixel(x, y));
    EXPECT_EQ(TEST_BG, cv.GetPixel(x + 1, y + 1));
    EXPECT_EQ(TEST_BG, cv.GetPixel(x + 26, y + 25));
    EXPECT_EQ(TEST_PAPER, cv.GetPixel(x + 27, y + 26));
    EXPECT_EQ(HX_BLACK, cv.GetTextForeground());
}

// A jet fighter with a capability code: strengths across the top, the type
// centred between them, tactical bombing, code letter and range below.
TEST_F(AirUnitPictureTest, OperativeGroupWithCapabilityCode) {
    a.SetAirType(AIR_FIGHTER);
    a.SetSpecialCapability(AIR_SPECIAL_JET);
    a.SetAttack(4);
    a.SetDefense(5);
    a.SetTacticalBombing(1);
    a.SetCapabilityCode(9);
    a.SetRange(12);
    a.Draw(&cv, x, y, 1);
    EXPECT_TRUE(GlyphTextAt(x + 2, y + 2, "4", TEST_FG, TEST_BG));
    EXPECT_TRUE(GlyphTextAt(x + 22, y + 2, "5", TEST_FG, TEST_BG));
    EXPECT_TRUE(GlyphTextAt(x + 14 - GetGlyphTextWidth("JF") / 2, y + 2, "JF", TEST_FG, TEST_BG));
    EXPECT_TRUE(GlyphTextAt(x + 2, y + 18, "1", TEST_FG, TEST_BG));
    EXPECT_TRUE(GlyphTextAt(x + 14 - GetGlyphTextWidth("I") / 2, y + 18, "I", TEST_FG, TEST_BG));
    EXPECT_TRUE(GlyphTextAt(x + 28 - GetGlyphTextWidth("12"), y + 18, "12", TEST_FG, TEST_BG));
}

// Without a code the bombing and the range sit one pixel further in; a
// strategic value follows the tactical one and its dash; two-digit attack
// and defence move the type and the defence.
TEST_F(AirUnitPictureTest, BomberWithStrategicBombingAndNoCode) {
    a.SetAirType(AIR_HEAVY_BOMBER);
    a.SetAttack(10);
    a.SetDefense(11);
    a.SetTacticalBombing(3);
    a.SetStrategicBombing(6);
    a.SetRange(9);
    a.Draw(&cv, x, y, 0);
    EXPECT_TRUE(GlyphTextAt(x + 2, y + 2, "10", TEST_FG, TEST_BG));
    EXPECT_TRUE(GlyphTextAt(x + 19, y + 2, "11", TEST_FG, TEST_BG));
    // The type is centred one pixel further right; the defence, drawn after
    // it, covers the edge of its last letter.
    EXPECT_TRUE(GlyphTextAt(x + 15 - GetGlyphTextWidth("HB") / 2, y + 2, "H", TEST_FG, TEST_BG));
    EXPECT_TRUE(GlyphTextAt(x + 2, y + 18, "3", TEST_FG, TEST_BG));
    EXPECT_TRUE(GlyphTextAt(x + GetGlyphTextWidth("3-"), y + 18, "6", TEST_FG, TEST_BG));
    EXPECT_TRUE(GlyphTextAt(x + 28 - (GetGlyphTextWidth("9") + 1), y + 18, "9", TEST_FG, TEST_BG));

    cv.Clear(TEST_PAPER);
    a.SetStrategicBombing(0);
    a.Draw(&cv, x, y, 0);
    EXPECT_TRUE(GlyphTextAt(x + 3, y + 18, "3", TEST_FG, TEST_BG));
}

TEST_F(AirUnitPictureTest, NameInTextFormCentredUnderTheStrengths) {
    a.SetName("Me 109");
    a.Draw(&cv, x, y, 1);
    EXPECT_TRUE(TextAt(CentredX("Me 109", CounterFont6(), x + 14), y + 8, "Me 109", CounterFont6(), TEST_FG));
}

// An inoperative group shows its name as stored and "Inop.", no strengths;
// an aborted one is crossed out.
TEST_F(AirUnitPictureTest, InoperativeAndAborted) {
    a.SetName("Me 109");
    a.SetAttack(4);
    a.SetOperative(0);
    a.Draw(&cv, x, y, 1);
    EXPECT_TRUE(TextAt(CentredX("Me_109", CounterFont6(), x + 14), y + 6, "Me_109", CounterFont6(), TEST_FG));
    EXPECT_TRUE(TextAt(x + 5, y + 14, "Inop.", CounterFont7(), TEST_FG));
    EXPECT_EQ(0, CountColour(cv, TEST_FG, x + 1, y + 1, 26, 4));
    EXPECT_EQ(TEST_BG, cv.GetPixel(x + 3, y + 3));

    cv.Clear(TEST_PAPER);
    a.SetAborted(1);
    a.Draw(&cv, x, y, 1);
    for (int i : {3, 12, 24}) {
        EXPECT_EQ(TEST_FG, cv.GetPixel(x + i, y + i)) << i;
        EXPECT_EQ(TEST_FG, cv.GetPixel(x + i, y + 27 - i)) << i;
    }
    EXPECT_EQ(HX_BLACK, cv.GetTextForeground());
}

TEST_F(AirUnitPictureTest, NationalityOutsideTheTableDrawsNothing) {
    a.SetNationality(AIR_NATIONALITIES);
    a.Draw(&cv, x, y, 1);
    a.SetNationality(127);
    a.Draw(&cv, x, y, 0);
    EXPECT_EQ(40 * 40, CountColour(cv, TEST_PAPER));
}

}  // namespace
