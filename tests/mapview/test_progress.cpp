// The progress box of the file readers, drawn into the back buffer.
#include "common/mapwindow.h"

#include "mapview/mymap.h"

namespace {

// The fixture paints the window and then clears the back buffer to white, so any pixel that is not
// white comes from the progress drawing. left and top sit 100 and 50 pixels before the client
// centre, and At reads pixels relative to that corner. For example, a 400 x 300 client area gives
// left 100 and top 100.
class ProgressTest : public MapWindowTest {
  protected:
    void SetUp() override {
        MapWindowTest::SetUp();
        PaintNow();
        map->GetBuffer().Clear(HX_WHITE);
        int w, h;
        map->GetClientSize(&w, &h);
        left = w / 2 - 100;
        top = h / 2 - 50;
    }
    HxColour At(int x, int y) { return map->GetBuffer().GetPixel(left + x, top + y); }
    int left = 0, top = 0;
};

// The box is 200 x 80 with black corners and a grey face. The bar spans about x 49 to 151 and y 30
// to 50, with a dark top and left edge, a light bottom and right edge, and a white inside.
TEST_F(ProgressTest, BoxWithASunkenBar) {
    map->DrawProgress("Loading map...");
    const HxColour grey(192, 192, 192), dark(60, 60, 60), light(230, 230, 230);
    EXPECT_EQ(HX_BLACK, At(0, 0));
    EXPECT_EQ(HX_BLACK, At(199, 79));
    EXPECT_EQ(HX_WHITE, At(200, 40)) << "the box is 200 x 80";
    EXPECT_EQ(grey, At(5, 60));
    EXPECT_EQ(dark, At(49, 40));
    EXPECT_EQ(dark, At(100, 30));
    EXPECT_EQ(light, At(151, 40));
    EXPECT_EQ(light, At(100, 50));
    EXPECT_EQ(HX_WHITE, At(50, 31));
    EXPECT_EQ(HX_WHITE, At(149, 48));
    // The caption is written in black somewhere right of left + 30.
    int ink = 0;
    // Black pixels are counted in the band above the bar, from x 28 onwards. More than 20 of them
    // shows that a caption was written.
    for (int y = 8; y < 30; ++y)
        for (int x = 28; x < 200; ++x)
            ink += At(x, y) == HX_BLACK;
    EXPECT_GT(ink, 20);
    EXPECT_TRUE(map->GetDirtyRegion().IsEmpty()) << "shown as drawn, not painted over";
}

// Row r of 4 reaches x 50 + 25 * r. So row 0 marks columns 49 and 50, row 1 marks columns 74 and
// 75, and row 3 reaches 125. Each mark runs from y 32 to 47, just inside the bar.
TEST_F(ProgressTest, BarFillsByRows) {
    map->DrawProgress("Loading scenario...");
    map->ProgressRow(0, 4);  // left + 50, and the pixel before it
    map->ProgressRow(1, 4);  // left + 75
    map->ProgressRow(1, 4);  // same place: nothing new
    for (int x : {49, 50, 74, 75}) {
        EXPECT_EQ(HX_BLACK, At(x, 32)) << x;
        EXPECT_EQ(HX_BLACK, At(x, 47)) << x;
        EXPECT_NE(HX_BLACK, At(x, 31)) << x;
        EXPECT_NE(HX_BLACK, At(x, 48)) << x;
    }
    // Column 51 lies between marks, 73 lies just before one, and 76 and 100 lie beyond the last
    // mark. All stay white, so a call draws only the columns at its own position, not a solid run
    // from the left.
    for (int x : {51, 73, 76, 100})
        EXPECT_EQ(HX_WHITE, At(x, 40)) << x;
    map->ProgressRow(3, 4);
    EXPECT_EQ(HX_BLACK, At(125, 40));
}

}  // namespace
