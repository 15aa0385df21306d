// Ellipses inscribed in their box.
#include "canvastest.h"
#include "common/hxmtest.h"

namespace {

TEST(CanvasEllipse, CircleTouchesTheBoxMiddlesAndLeavesItsCorners) {
    const HxColour fill(0, 0, 200);
    HxCanvas cv(20, 20, HX_WHITE);
    cv.SetPen(HxPen(HX_BLACK));
    cv.SetBrush(HxBrush(fill));
    cv.DrawEllipse(3, 2, 11, 11);
    // Rim at the middle of each side of the box, nothing outside it.
    EXPECT_EQ(HX_BLACK, cv.GetPixel(3, 7));
    EXPECT_EQ(HX_BLACK, cv.GetPixel(13, 7));
    EXPECT_EQ(HX_BLACK, cv.GetPixel(8, 2));
    EXPECT_EQ(HX_BLACK, cv.GetPixel(8, 12));
    EXPECT_EQ(0, CountColour(cv, HX_BLACK, 0, 0, 20, 2) + CountColour(cv, HX_BLACK, 0, 13, 20, 7));
    EXPECT_EQ(0, CountColour(cv, HX_BLACK, 0, 0, 3, 20) + CountColour(cv, HX_BLACK, 14, 0, 6, 20));
    // Corners of the box stay, the centre is filled.
    EXPECT_EQ(HX_WHITE, cv.GetPixel(3, 2));
    EXPECT_EQ(HX_WHITE, cv.GetPixel(13, 12));
    EXPECT_EQ(fill, cv.GetPixel(8, 7));
    // Mirror images left to right and top to bottom.
    for (int j = 0; j < 11; ++j)
        for (int i = 0; i < 11; ++i) {
            EXPECT_EQ(cv.GetPixel(3 + i, 2 + j), cv.GetPixel(13 - i, 2 + j));
            EXPECT_EQ(cv.GetPixel(3 + i, 2 + j), cv.GetPixel(3 + i, 12 - j));
        }
    // The rim is closed: no filled pixel touches the white outside.
    for (int j = 2; j < 13; ++j)
        for (int i = 3; i < 14; ++i)
            if (cv.GetPixel(i, j) == fill) {
                EXPECT_NE(HX_WHITE, cv.GetPixel(i - 1, j));
                EXPECT_NE(HX_WHITE, cv.GetPixel(i + 1, j));
                EXPECT_NE(HX_WHITE, cv.GetPixel(i, j - 1));
                EXPECT_NE(HX_WHITE, cv.GetPixel(i, j + 1));
            }
}

TEST(CanvasEllipse, TransparentPenOrBrushDrawsOnlyTheOther) {
    const HxColour fill(0, 0, 200);
    HxCanvas cv(12, 12, HX_WHITE);
    cv.SetPen(HxPen(HX_BLACK, 1, HX_TRANSPARENT_PEN));
    cv.SetBrush(HxBrush(fill));
    cv.DrawEllipse(0, 0, 12, 8);
    EXPECT_EQ(0, CountColour(cv, HX_BLACK));
    EXPECT_EQ(fill, cv.GetPixel(0, 4));
    EXPECT_EQ(0, CountColour(cv, fill, 0, 8, 12, 4));

    cv.Clear(HX_WHITE);
    cv.SetPen(HxPen(HX_BLACK));
    cv.SetBrush(HxBrush::Transparent());
    cv.DrawEllipse(0, 0, 12, 8);
    EXPECT_EQ(HX_WHITE, cv.GetPixel(6, 4));
    EXPECT_EQ(HX_BLACK, cv.GetPixel(0, 4));
    cv.DrawEllipse(0, 0, 0, 5);  // an empty box draws nothing
}

}  // namespace
