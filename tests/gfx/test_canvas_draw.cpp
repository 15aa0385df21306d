// Lines, rectangles and polygons, pixel by pixel.
#include "canvastest.h"
#include "common/hxmtest.h"

#include <string>

namespace {

// The pixels of row y from x 0 to the canvas width, '#' for colour c.
std::string Row(const HxCanvas &cv, int y, HxColour c) {
    std::string s;
    for (int x = 0; x < cv.GetWidth(); ++x)
        s += cv.GetPixel(x, y) == c ? '#' : '.';
    return s;
}

std::string Column(const HxCanvas &cv, int x, HxColour c) {
    std::string s;
    for (int y = 0; y < cv.GetHeight(); ++y)
        s += cv.GetPixel(x, y) == c ? '#' : '.';
    return s;
}

TEST(CanvasLine, StylesAndTheExcludedEndPoint) {
    struct Case {
        HxPenStyle style;
        const char *row;
    } cases[] = {
        {HX_SOLID, "#################..."},
        {HX_DOT, "#.#.#.#.#.#.#.#.#..."},
        {HX_LONG_DASH, "######...######....."},
        {HX_TRANSPARENT_PEN, "...................."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        HxCanvas cv(20, 3, HX_WHITE);
        cv.SetPen(HxPen(HX_RED, 1, c.style));
        cv.DrawLine(0, 1, 17, 1);
        EXPECT_EQ(c.row, Row(cv, 1, HX_RED));
        EXPECT_EQ(0, CountColour(cv, HX_RED, 0, 0, 20, 1) + CountColour(cv, HX_RED, 0, 2, 20, 1));
    }
}

TEST(CanvasLine, DirectionsAndSlopes) {
    HxCanvas cv(8, 8, HX_WHITE);
    cv.SetPen(HxPen(HX_BLACK));
    cv.DrawLine(5, 6, 5, 1);  // upwards: (5,1) excluded
    EXPECT_EQ("..#####.", Column(cv, 5, HX_BLACK));

    cv.Clear(HX_WHITE);
    cv.DrawLine(0, 0, 4, 4);  // diagonal
    EXPECT_EQ(4, CountColour(cv, HX_BLACK));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(HX_BLACK, cv.GetPixel(i, i));

    cv.Clear(HX_WHITE);
    cv.DrawLine(0, 0, 6, 2);  // each pixel on the row nearest the true line
    EXPECT_EQ("##......", Row(cv, 0, HX_BLACK));
    EXPECT_EQ("..###...", Row(cv, 1, HX_BLACK));
    EXPECT_EQ(".....#..", Row(cv, 2, HX_BLACK));

    cv.Clear(HX_WHITE);
    cv.DrawLine(3, 3, 3, 3);  // no length, nothing drawn
    EXPECT_EQ(0, CountColour(cv, HX_BLACK));
}

TEST(CanvasLine, WidePenIsCentredOnTheLine) {
    HxCanvas cv(10, 10, HX_WHITE);
    cv.SetPen(HxPen(HX_RED, 3));
    cv.DrawLine(2, 5, 7, 5);
    EXPECT_EQ("....###...", Column(cv, 4, HX_RED));
    EXPECT_EQ(".#######..", Row(cv, 5, HX_RED));  // squares around x 2..6

    cv.Clear(HX_WHITE);
    cv.SetPen(HxPen(HX_RED, 4));
    cv.DrawLine(5, 2, 5, 7);
    EXPECT_EQ("...####...", Row(cv, 4, HX_RED));
}

TEST(CanvasLine, PointIsOnePixelInThePen) {
    HxCanvas cv(3, 3, HX_WHITE);
    cv.SetPen(HxPen(HX_RED, 3));
    cv.DrawPoint(1, 1);
    EXPECT_EQ(1, CountColour(cv, HX_RED));
    cv.SetPen(HxPen(HX_BLACK, 1, HX_TRANSPARENT_PEN));
    cv.DrawPoint(0, 0);
    EXPECT_EQ(HX_WHITE, cv.GetPixel(0, 0));
}

TEST(CanvasRectangle, OutlineInPenInsideInBrush) {
    const HxColour fill(0, 200, 0);
    HxCanvas cv(8, 6, HX_WHITE);
    cv.SetPen(HxPen(HX_BLACK));
    cv.SetBrush(HxBrush(fill));
    cv.DrawRectangle(1, 1, 5, 4);  // 5 x 4 including the outline
    EXPECT_EQ(".#####..", Row(cv, 1, HX_BLACK));
    EXPECT_EQ(".#...#..", Row(cv, 2, HX_BLACK));
    EXPECT_EQ(".#####..", Row(cv, 4, HX_BLACK));
    EXPECT_EQ(6, CountColour(cv, fill));
    EXPECT_EQ(6, CountColour(cv, fill, 2, 2, 3, 2));

    cv.Clear(HX_WHITE);
    cv.SetBrush(HxBrush::Transparent());
    cv.DrawRectangle(1, 1, 5, 4);
    EXPECT_EQ(14, CountColour(cv, HX_BLACK));
    EXPECT_EQ(6, CountColour(cv, HX_WHITE, 2, 2, 3, 2));

    cv.Clear(HX_WHITE);
    cv.SetBrush(HxBrush(fill));
    cv.SetPen(HxPen(HX_BLACK, 1, HX_TRANSPARENT_PEN));
    cv.DrawRectangle(1, 1, 5, 4);  // without outline the brush fills it all
    EXPECT_EQ(20, CountColour(cv, fill, 1, 1, 5, 4));
    EXPECT_EQ(20, CountColour(cv, fill));

    cv.Clear(HX_WHITE);
    cv.SetPen(HxPen(HX_BLACK));
    cv.DrawRectangle(2, 2, 1, 1);
    EXPECT_EQ(1, CountColour(cv, HX_BLACK));
}

TEST(CanvasRectangle, FillRectLeavesPenAndBrushAndIsClipped) {
    HxCanvas cv(6, 6, HX_WHITE);
    cv.SetClip(2, 2, 10, 10);
    cv.FillRect(0, 0, 4, 4, HX_RED);
    EXPECT_EQ(4, CountColour(cv, HX_RED));
    EXPECT_EQ(4, CountColour(cv, HX_RED, 2, 2, 2, 2));
    cv.SetClip(0, 0, 0, 0);
    cv.SetPixel(0, 0, HX_RED);
    EXPECT_EQ(HX_WHITE, cv.GetPixel(0, 0));
}

TEST(CanvasPolygon, FilledWithTheBrushAndOutlinedWithThePen) {
    const HxColour fill(0, 0, 200);
    const HxPoint square[4] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    HxCanvas cv(10, 10, HX_WHITE);
    cv.SetPen(HxPen(HX_BLACK, 1, HX_TRANSPARENT_PEN));
    cv.SetBrush(HxBrush(fill));
    cv.DrawPolygon(4, square, 3, 2);
    EXPECT_EQ(16, CountColour(cv, fill, 3, 2, 4, 4));
    EXPECT_EQ(16, CountColour(cv, fill));

    cv.Clear(HX_WHITE);
    cv.SetPen(HxPen(HX_BLACK));
    cv.SetBrush(HxBrush::Transparent());
    cv.DrawPolygon(4, square, 3, 2);
    EXPECT_EQ(16, CountColour(cv, HX_BLACK));  // the ring through the corners
    EXPECT_EQ(9, CountColour(cv, HX_WHITE, 4, 3, 3, 3));

    // A triangle: each row filled between its edges, the outline closed.
    const HxPoint tri[3] = {{0, 0}, {8, 0}, {0, 8}};
    cv.Clear(HX_WHITE);
    cv.SetBrush(HxBrush(fill));
    cv.DrawPolygon(3, tri);
    EXPECT_EQ("#########.", Row(cv, 0, HX_BLACK));
    EXPECT_EQ("#", Row(cv, 8, HX_BLACK).substr(0, 1));
    EXPECT_EQ(".#####....", Row(cv, 2, fill));
    EXPECT_EQ(HX_BLACK, cv.GetPixel(6, 2));
    EXPECT_EQ(HX_WHITE, cv.GetPixel(7, 2));
}

}  // namespace
