// Text in toolkit fonts. Font metrics differ between systems, so these look
// at where ink lands and in which colour, never at exact pixels.
#include "canvastest.h"
#include "common/hxmtest.h"

#include <wx/font.h>

#include <algorithm>

namespace {

const HxColour PAPER(250, 250, 250);

class CanvasText : public ::testing::Test {
  protected:
    wxFont font{wxFontInfo(12).Family(wxFONTFAMILY_SWISS).Bold()};
};

TEST_F(CanvasText, InkLandsInTheForegroundWithinTheExtent) {
    int tw = 0, th = 0;
    HxCanvas::GetTextExtent("Hex 12", font, &tw, &th);
    ASSERT_GT(tw, 0);
    ASSERT_GT(th, 0);
    HxCanvas cv(tw + 20, th + 20, PAPER);
    cv.SetTextForeground(HX_RED);
    cv.SetTextBackground(HX_BLACK);
    cv.DrawText("Hex 12", 10, 10, font);
    const int ink = CountColour(cv, HX_RED, 10, 10, tw, th);
    EXPECT_GT(ink, 20);
    EXPECT_EQ(ink, CountColour(cv, HX_RED));  // none outside the extent
    EXPECT_EQ(cv.GetWidth() * cv.GetHeight() - ink, CountColour(cv, PAPER));  // transparent background
}

TEST_F(CanvasText, OpaqueTextFillsItsExtentWithTheBackground) {
    int tw = 0, th = 0;
    HxCanvas::GetTextExtent("Mud", font, &tw, &th);
    HxCanvas cv(tw + 4, th + 4, PAPER);
    const HxColour bg(0, 90, 0);
    cv.SetTextForeground(HX_WHITE);
    cv.SetTextBackground(bg);
    cv.SetTextOpaque(true);
    cv.DrawText("Mud", 2, 2, font);
    const int ink = CountColour(cv, HX_WHITE);
    EXPECT_GT(ink, 10);
    EXPECT_EQ(tw * th - ink, CountColour(cv, bg, 2, 2, tw, th));
    EXPECT_EQ(cv.GetWidth() * cv.GetHeight() - tw * th, CountColour(cv, PAPER));
}

TEST_F(CanvasText, ExtentFollowsTheText) {
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0, w0 = -1, h0 = -1;
    HxCanvas::GetTextExtent("Kald", font, &w1, &h1);
    HxCanvas::GetTextExtent("Kald Kald", font, &w2, &h2);
    EXPECT_GT(w2, 2 * w1);
    EXPECT_EQ(h1, h2);
    HxCanvas::GetTextExtent("Kald\nKald Kald", font, &w0, &h0);
    EXPECT_EQ(w2, w0);  // a line break starts a second line
    EXPECT_EQ(2 * h1, h0);
    HxCanvas::GetTextExtent("", font, &w0, &h0);
    EXPECT_EQ(0, w0);
    EXPECT_EQ(0, h0);
}

// A Latin-1 byte is a character of its own, not an invalid UTF-8 sequence
// that comes out as nothing.
TEST_F(CanvasText, LatinOneBytesAreDrawn) {
    int tw = 0, th = 0;
    HxCanvas::GetTextExtent("\xC9", font, &tw, &th);
    ASSERT_GT(tw, 0);
    HxCanvas cv(tw, th, PAPER);
    cv.DrawText("\xC9", 0, 0, font);
    EXPECT_GT(CountColour(cv, HX_BLACK), 5);
}

TEST_F(CanvasText, ClipAppliesToText) {
    int tw = 0, th = 0;
    HxCanvas::GetTextExtent("WWW", font, &tw, &th);
    HxCanvas cv(tw, th, PAPER);
    cv.SetClip(0, 0, tw / 3, th);
    cv.DrawText("WWW", 0, 0, font);
    EXPECT_GT(CountColour(cv, HX_BLACK), 0);
    EXPECT_EQ(0, CountColour(cv, HX_BLACK, tw / 3, 0, tw - tw / 3, th));
}

}  // namespace

// The stem of a tall letter in the map's smallest font is a line of ink,
// also where the toolkit draws it as two light grey columns.
TEST(CanvasSmallText, TallLettersKeepTheirStems) {
    const wxFont small(wxFontInfo(6).Family(wxFONTFAMILY_SWISS));
    for (const char *letter : {"l", "d", "b", "h", "k", "I"}) {
        int tw = 0, th = 0;
        HxCanvas::GetTextExtent(letter, small, &tw, &th);
        ASSERT_GT(tw, 0) << letter;
        HxCanvas cv(tw, th, PAPER);
        cv.DrawText(letter, 0, 0, small);
        int longest = 0;
        for (int x = 0; x < tw; ++x)
            for (int y = 0, run = 0; y < th; ++y) {
                run = cv.GetPixel(x, y) == HX_BLACK ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        EXPECT_GE(longest, th / 2) << "letter " << letter << " in a " << tw << "x" << th << " cell";
    }
}
