// Text tokens of the scenario file and the strength texts in the glyph font.
#include "common/hxmtest.h"
#include "gfx/canvas.h"
#include "art/glyphfont.h"
#include "model/texttoken.h"

#include <cstring>
#include <string>

namespace {

using TextTokenTest = HxmTest;

TEST_F(TextTokenTest, TwoLineNameBecomesOneTokenAndBack) {
    char buf[] = "7th Pz\nDiv A";
    // text2token works in place: blanks become underscores and the newline becomes the byte \xA4,
    // so the two-line name holds no white space and reads as one token.
    text2token(buf);
    EXPECT_STREQ("7th_Pz\xA4" "Div_A", buf);
    token2text(buf);
    EXPECT_STREQ("7th Pz\nDiv A", buf);
}

TEST_F(TextTokenTest, UnderscoreComesBackAsBlank) {
    char buf[] = "Kampf_Gr 1";
    text2token(buf);
    // An underscore already in the text reads back the same as a converted blank, so after the
    // round trip it comes back as a blank.
    token2text(buf);
    EXPECT_STREQ("Kampf Gr 1", buf);
    // Both functions accept a null pointer; the test only needs the calls to return.
    text2token(nullptr);
    token2text(nullptr);
}

TEST_F(TextTokenTest, HasText) {
    // Null, empty and blank-or-tab text count as no text, while a newline or an underscore counts
    // as text.
    struct Case {
        const char *text;
        int want;
    } cases[] = {
        {nullptr, 0}, {"", 0}, {"  \t ", 0}, {" a", 1}, {"\n", 1}, {"_", 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.want, hastext(c.text)) << (c.text ? c.text : "(null)");
}

TEST_F(TextTokenTest, IntToString) {
    // The most negative int is written out in full; it is spelled -2147483647 - 1 because the
    // literal 2147483648 does not fit an int.
    EXPECT_STREQ("-2147483648", int2str(-2147483647 - 1));
    // The result is copied into a std::string before the next call, so the check of "12" holds
    // even if int2str reuses its returned storage.
    const std::string first = int2str(12);
    EXPECT_STREQ("0", int2str(0));
    EXPECT_EQ("12", first);
}

const HxColour FG(200, 0, 0), BG(0, 0, 200), PAPER(255, 255, 255);

class GlyphTextTest : public HxmTest {
  protected:
    void SetUp() override {
        HxmTest::SetUp();
        CreateGlyphFont();
        cv.SetTextForeground(FG);
        cv.SetTextBackground(BG);
    }
    void TearDown() override {
        FreeGlyphFont();
        HxmTest::TearDown();
    }
    // A fresh canvas with the text drawn at x 2, y 1.
    HxCanvas Drawn(const char *text) {
        // PAPER is neither text colour, so any pixel the drawing leaves alone can be told apart.
        HxCanvas c(40, 9, PAPER);
        c.SetTextForeground(FG);
        c.SetTextBackground(BG);
        DrawGlyphText(&c, 2, 1, text);
        return c;
    }
    static bool Same(const HxCanvas &a, const HxCanvas &b) {
        return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() &&
               memcmp(a.Data(), b.Data(), (size_t)a.GetWidth() * a.GetHeight() * 3) == 0;
    }
    HxCanvas cv{40, 9, PAPER};
};

TEST_F(GlyphTextTest, Widths) {
    struct Case {
        const char *text;
        int width;
    } cases[] = {
        {"12-3", 17}, {"2-4", 13}, {"+2-4", 14}, {"AR", 13}, {"K1", 7}, {"a b", 3}, {"", 0}, {nullptr, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.width, GetGlyphTextWidth(c.text)) << (c.text ? c.text : "(null)");
}

// The pen advances as the text measures: what follows "12-3" lands at +17.
TEST_F(GlyphTextTest, DrawingAdvancesAsTheTextMeasures) {
    HxCanvas whole = Drawn("12-38");
    HxCanvas parts = Drawn("12-3");
    DrawGlyphText(&parts, 2 + GetGlyphTextWidth("12-3"), 1, "8");
    EXPECT_TRUE(Same(whole, parts));
    EXPECT_EQ(PAPER, whole.GetPixel(2 + 22, 4));  // nothing beyond the 8

    // A leading '+' adds one to the measured width but leaves no ink and does not move the rest of
    // the text.
    EXPECT_TRUE(Same(Drawn("2-4"), Drawn("+2-4")));
    EXPECT_TRUE(Same(Drawn("-1"), Drawn("K1")));  // K shows the minus sign
    EXPECT_TRUE(Same(Drawn(""), Drawn("a b+")));
}

TEST_F(GlyphTextTest, InkInTextColourRestInBackgroundColoursKept) {
    DrawGlyphText(&cv, 2, 1, "8");
    int ink = 0, rest = 0;
    // The digit's cell is the 4 by 7 block from x 2, y 1, 28 pixels in all, and each of them must
    // be ink in FG or background in BG.
    for (int y = 1; y < 8; ++y)
        for (int x = 2; x < 6; ++x) {
            const HxColour c = cv.GetPixel(x, y);
            ink += c == FG;
            rest += c == BG;
        }
    EXPECT_GT(ink, 0);
    EXPECT_EQ(28, ink + rest);
    EXPECT_EQ(PAPER, cv.GetPixel(6, 4));  // the gap to the next digit is left alone
    EXPECT_EQ(PAPER, cv.GetPixel(3, 0));
    EXPECT_EQ(FG, cv.GetTextForeground());
    EXPECT_EQ(BG, cv.GetTextBackground());
}

TEST_F(GlyphTextTest, WithoutTheFontNothingIsDrawnAndDigitsKeepTheirPitch) {
    // Widths are still measured with the font freed, but drawing then changes no pixel.
    FreeGlyphFont();
    EXPECT_EQ(17, GetGlyphTextWidth("12-3"));
    EXPECT_EQ(2, GetGlyphTextWidth("AB"));
    DrawGlyphText(&cv, 0, 0, "12-3 AB");
    EXPECT_TRUE(Same(HxCanvas(40, 9, PAPER), cv));
    DrawGlyphText(nullptr, 0, 0, "1");
}

}  // namespace
