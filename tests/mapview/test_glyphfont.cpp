// The built-in glyph font: which slots hold what, and the glyphs' shape.
#include "common/hxmtest.h"
#include "gfx/canvas.h"
#include "art/glyphfont.h"

#include <string>

namespace {

class GlyphFontTest : public HxmTest {
  protected:
    void SetUp() override {
        HxmTest::SetUp();
        CreateGlyphFont();
    }
    void TearDown() override {
        FreeGlyphFont();
        HxmTest::TearDown();
    }
};

TEST_F(GlyphFontTest, SlotsAndWidths) {
    struct Case {
        int slot, width;
    } cases[] = {
        {0, 4},   {1, 3},   {2, 4},   {9, 4},   {GLYPH_MINUS, 2}, {'A', 5}, {'C', 4}, {'I', 4}, {'J', 4},
        {'M', 5}, {'R', 6}, {'X', 5}, {'Z', 4}, {'K', 2},         {'Y', 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.slot);
        const HxCanvas *g = GetGlyph(c.slot);
        ASSERT_NE(nullptr, g);
        EXPECT_EQ(c.width, g->GetWidth());
        EXPECT_EQ(7, g->GetHeight());
    }
    for (int slot : {11, 48, 64, 91, (int)'a', 126, 127, -1, 255})
        EXPECT_EQ(nullptr, GetGlyph(slot)) << slot;
    for (char ch : {'K', 'O', 'Q', 'W', 'Y'})
        EXPECT_EQ(GlyphBitmaps[GLYPH_MINUS], GlyphBitmaps[(int)ch]) << ch;
}

// Each glyph is black ink on white, and no two characters share a shape
// (the stand-ins for missing letters apart).
TEST_F(GlyphFontTest, GlyphsAreDistinctInkOnWhite) {
    std::string shapes[GLYPH_SLOTS];
    for (int slot = 0; slot < GLYPH_SLOTS; ++slot) {
        const HxCanvas *g = GetGlyph(slot);
        if (!g || (slot != GLYPH_MINUS && g == GetGlyph(GLYPH_MINUS)))
            continue;
        std::string &s = shapes[slot];
        for (int y = 0; y < g->GetHeight(); ++y)
            for (int x = 0; x < g->GetWidth(); ++x) {
                const HxColour c = g->GetPixel(x, y);
                EXPECT_TRUE(c == HX_BLACK || c == HX_WHITE) << slot;
                s += c == HX_BLACK ? '#' : '.';
            }
        EXPECT_NE(std::string::npos, s.find('#')) << slot;
        for (int other = 0; other < slot; ++other)
            EXPECT_NE(shapes[other], s) << slot << " looks like " << other;
    }
}

TEST_F(GlyphFontTest, MadeAgainAndFreedCleanly) {
    CreateGlyphFont();  // frees the first set; a double free stops the sanitizer build
    EXPECT_NE(nullptr, GetGlyph(5));
    FreeGlyphFont();
    for (int slot = 0; slot < GLYPH_SLOTS; ++slot)
        EXPECT_EQ(nullptr, GetGlyph(slot));
    FreeGlyphFont();
}

}  // namespace
