// Block transfers: raster modes, clipping, masks, scaling, glyphs.
#include "canvastest.h"
#include "common/hxmtest.h"

namespace {

const HxColour SRC(0xCC, 0xF0, 0x00);
const HxColour DST(0xAA, 0x0F, 0xFF);

// Bytewise, with SRC CC F0 00 and DST AA 0F FF: AND gives 88 00 00, XOR gives 66 FF FF, and
// OR_INVERT gives DST | ~SRC = BB 0F FF.
TEST(CanvasBlit, EachModeCombinesSourceIntoDestination) {
    struct Case {
        HxRop rop;
        HxColour want;
    } cases[] = {
        {HX_COPY, HxColour(0xCC, 0xF0, 0x00)},      {HX_AND, HxColour(0x88, 0x00, 0x00)},
        {HX_OR, HxColour(0xEE, 0xFF, 0xFF)},        {HX_XOR, HxColour(0x66, 0xFF, 0xFF)},
        {HX_OR_INVERT, HxColour(0xBB, 0x0F, 0xFF)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rop);
        HxCanvas src(4, 4, SRC), dst(6, 6, DST);
        // A 3 x 2 block is copied to (1,2), so 6 pixels change and the other 30 keep DST.
        dst.Blit(1, 2, 3, 2, src, 1, 1, c.rop);
        EXPECT_EQ(6, CountColour(dst, c.want, 1, 2, 3, 2));
        EXPECT_EQ(36 - 6, CountColour(dst, DST));
    }
}

TEST(CanvasBlit, SourcePositionIsHonoured) {
    HxCanvas src(3, 1, HX_WHITE), dst(3, 1, HX_BLACK);
    src.SetPixel(2, 0, HX_RED);
    // Reading from source x = 2 gives the red pixel, not the white one at x = 0.
    dst.Blit(0, 0, 1, 1, src, 2, 0);
    EXPECT_EQ(HX_RED, dst.GetPixel(0, 0));
    EXPECT_EQ(HX_BLACK, dst.GetPixel(1, 0));
}

TEST(CanvasBlit, ClippedToBothCanvasesAndTheClipRectangle) {
    HxCanvas src(4, 4, HX_RED);
    HxCanvas dst(6, 6, HX_WHITE);
    dst.Blit(-2, -2, 4, 4, src, 0, 0);  // only the bottom right 2 x 2 lands
    EXPECT_EQ(4, CountColour(dst, HX_RED));
    EXPECT_EQ(4, CountColour(dst, HX_RED, 0, 0, 2, 2));

    dst.Clear(HX_WHITE);
    // Source columns 2 and 3 exist, and rows from -1 start one row down: 2 x 4 = 8 red pixels at
    // columns 0 and 1, rows 1 to 4.
    dst.Blit(0, 0, 6, 6, src, 2, -1);  // source rectangle hangs off the source
    EXPECT_EQ(8, CountColour(dst, HX_RED, 0, 1, 2, 4));
    EXPECT_EQ(8, CountColour(dst, HX_RED));

    dst.Clear(HX_WHITE);
    // The 2 x 3 clip passes only 6 pixels; after ResetClip the whole 4 x 4 source lands, giving
    // 16.
    dst.SetClip(1, 1, 2, 3);
    dst.Blit(0, 0, 6, 6, src, 0, 0);
    EXPECT_EQ(6, CountColour(dst, HX_RED, 1, 1, 2, 3));
    EXPECT_EQ(6, CountColour(dst, HX_RED));
    dst.ResetClip();
    dst.Blit(0, 0, 6, 6, src, 0, 0);
    EXPECT_EQ(16, CountColour(dst, HX_RED));
}

TEST(CanvasBlit, OverlappingCopyWithinOneCanvasReadsTheOriginal) {
    HxCanvas cv(4, 1, HX_WHITE);
    for (int x = 0; x < 4; ++x)
        cv.SetPixel(x, 0, HxColour((uint8_t)x, 0, 0));
    // The copy shifts right by one within the same canvas. Copying pixel by pixel from the left
    // would smear value 0 across the row, instead of giving each pixel its left neighbour's
    // original value.
    cv.Blit(1, 0, 3, 1, cv, 0, 0);
    for (int x = 1; x < 4; ++x)
        EXPECT_EQ(HxColour((uint8_t)(x - 1), 0, 0), cv.GetPixel(x, 0));
}

// The symbol: black ink in the left column, white elsewhere.
TEST(CanvasBlit, ColourThroughMaskPaintsInkAndKeepsTheRest) {
    HxCanvas symbol(2, 2, HX_WHITE);
    symbol.SetPixel(0, 0, HX_BLACK);
    symbol.SetPixel(0, 1, HX_BLACK);
    HxCanvas dst(3, 3, DST);
    const HxColour blue(0, 0, 200);
    // Black ink pixels of the symbol take blue; white pixels leave the destination's own colour.
    dst.ColourThroughMask(1, 1, 2, 2, symbol, 0, 0, blue);
    EXPECT_EQ(blue, dst.GetPixel(1, 1));
    EXPECT_EQ(blue, dst.GetPixel(1, 2));
    EXPECT_EQ(DST, dst.GetPixel(2, 1));
    EXPECT_EQ(DST, dst.GetPixel(2, 2));
    EXPECT_EQ(DST, dst.GetPixel(0, 0));
}

TEST(CanvasBlit, MaskBlitCopiesOnlyWhereTheMaskIsWhite) {
    HxCanvas src(3, 1, HX_RED), mask(3, 1, HX_WHITE), dst(4, 1, DST);
    mask.SetPixel(1, 0, HX_BLACK);
    dst.MaskBlit(0, 0, 4, 1, src, 0, 0, mask, 0, 0);
    EXPECT_EQ(HX_RED, dst.GetPixel(0, 0));
    EXPECT_EQ(DST, dst.GetPixel(1, 0));
    EXPECT_EQ(HX_RED, dst.GetPixel(2, 0));
    EXPECT_EQ(DST, dst.GetPixel(3, 0));  // beyond the source

    // Clipping the destination keeps source and mask in step.
    dst.Clear(DST);
    // Destination x = -1 is clipped. Pixel 0 therefore takes source and mask pixel 1, which is the
    // black hole, while pixel 1 takes pixel 2, which is red.
    dst.MaskBlit(-1, 0, 3, 1, src, 0, 0, mask, 0, 0);
    EXPECT_EQ(DST, dst.GetPixel(0, 0));  // mask pixel 1 is a hole
    EXPECT_EQ(HX_RED, dst.GetPixel(1, 0));
}

// A 2 x 2 source of four colours scaled by whole and fractional factors.
TEST(CanvasBlit, StretchIsNearestNeighbour) {
    const HxColour q[4] = {HxColour(1, 0, 0), HxColour(2, 0, 0), HxColour(3, 0, 0), HxColour(4, 0, 0)};
    HxCanvas src(2, 2);
    for (int i = 0; i < 4; ++i)
        src.SetPixel(i % 2, i / 2, q[i]);

    // Each source pixel becomes an f x f block: f = 3 gives 9 pixels per quadrant.
    for (int f : {1, 2, 3, 16}) {
        SCOPED_TRACE(f);
        HxCanvas dst(2 * f, 2 * f, HX_WHITE);
        dst.StretchBlit(0, 0, 2 * f, 2 * f, src, 0, 0, 2, 2);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(f * f, CountColour(dst, q[i], (i % 2) * f, (i / 2) * f, f, f));
    }

    // Halving a 4 x 4 checker of 2 x 2 blocks leaves one pixel per block.
    HxCanvas big(4, 4);
    big.StretchBlit(0, 0, 4, 4, src, 0, 0, 2, 2);
    HxCanvas half(2, 2, HX_WHITE);
    half.StretchBlit(0, 0, 2, 2, big, 0, 0, 4, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(q[i], half.GetPixel(i % 2, i / 2));

    // A zoom of 1.5 maps 3 source pixels onto 2.
    HxCanvas row(3, 1);
    row.SetPixel(0, 0, q[0]);
    row.SetPixel(1, 0, q[1]);
    row.SetPixel(2, 0, q[2]);
    HxCanvas two(2, 1, HX_WHITE);
    // Destination pixel 1 takes source pixel 1, not 2, so the 3-to-2 mapping keeps q[0] and q[1]
    // and drops q[2].
    two.StretchBlit(0, 0, 2, 1, row, 0, 0, 3, 1);
    EXPECT_EQ(q[0], two.GetPixel(0, 0));
    EXPECT_EQ(q[1], two.GetPixel(1, 0));
}

TEST(CanvasBlit, StretchTakesTheRasterModeAndTheClip) {
    HxCanvas src(1, 1, HxColour(0x0F, 0, 0)), dst(4, 4, HxColour(0xF0, 0, 0));
    dst.SetClip(0, 0, 2, 4);
    // 0x0F OR 0xF0 gives 0xFF. Only the 2 x 4 clip area takes it (8 pixels); the right two columns
    // keep 0xF0.
    dst.StretchBlit(0, 0, 4, 4, src, 0, 0, 1, 1, HX_OR);
    EXPECT_EQ(8, CountColour(dst, HxColour(0xFF, 0, 0)));
    EXPECT_EQ(8, CountColour(dst, HxColour(0xF0, 0, 0), 2, 0, 2, 4));
}

TEST(CanvasBlit, GlyphInkInTextColourAndTheRestInTextBackground) {
    HxCanvas glyph(2, 1, HX_WHITE);
    glyph.SetPixel(0, 0, HX_BLACK);
    HxCanvas dst(4, 1, DST);
    const HxColour fg(10, 20, 30), bg(200, 210, 220);
    dst.SetTextForeground(fg);
    dst.SetTextBackground(bg);
    dst.SetTextOpaque(false);  // glyphs are opaque whatever the text mode
    // The glyph's black pixel takes the text colour and its white pixel the text background;
    // pixels outside the glyph keep DST.
    dst.DrawGlyph(glyph, 1, 0);
    EXPECT_EQ(DST, dst.GetPixel(0, 0));
    EXPECT_EQ(fg, dst.GetPixel(1, 0));
    EXPECT_EQ(bg, dst.GetPixel(2, 0));
    EXPECT_EQ(DST, dst.GetPixel(3, 0));
}

}  // namespace
