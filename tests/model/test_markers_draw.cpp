// The marker pictures, read back pixel by pixel.
#include "countertest.h"

#include "art/counterfont.h"
#include "model/hit.h"
#include "model/misc.h"
#include "model/pts.h"
#include "model/rp.h"

namespace {

class MarkerPictureTest : public CounterPictureTest {
  protected:
    // Whether the picture is the bare marker box: black frame, white inside.
    bool EmptyBox() const {
        // The box is 28 x 27 with its corner at (x, y). The white inside is 26 x 25. The black
        // frame is the two full rows plus the two side columns without their corners: 2 * 28 + 2 *
        // 25 = 106. Everything else on the 40 x 40 canvas, 1600 - 756 = 844 pixels, must still be
        // paper.
        return CountColour(cv, HX_WHITE, x + 1, y + 1, 26, 25) == 26 * 25 &&
               CountColour(cv, HX_BLACK, x, y, 28, 27) == 2 * 28 + 2 * 25 &&
               CountColour(cv, TEST_PAPER) == 40 * 40 - 28 * 27;
    }
    // Unequal, nonzero offsets catch a picture drawn from the canvas origin or with x and y
    // swapped.
    const int x = 5, y = 6;
};

TEST_F(MarkerPictureTest, ResourcePointsHalfFilledCircleAndPoints) {
    MyRP rp;
    rp.SetPoints(7);
    rp.Draw(&cv, x, y, 0);  // markers are framed whatever the outline says
    EXPECT_EQ(HX_BLACK, cv.GetPixel(x, y));
    // Column 13, rows 4 to 12, is black, and so is column 8, rows 7 to 9. The open right half is
    // told apart by white at column 16 and the rim at column 18.
    for (int row = 4; row < 13; ++row)
        EXPECT_EQ(HX_BLACK, cv.GetPixel(x + 13, y + row)) << row;
    for (int row = 7; row < 10; ++row)
        EXPECT_EQ(HX_BLACK, cv.GetPixel(x + 8, y + row)) << row;
    EXPECT_EQ(HX_BLACK, cv.GetPixel(x + 10, y + 5));
    EXPECT_EQ(HX_WHITE, cv.GetPixel(x + 16, y + 8));  // the right half stays open
    EXPECT_EQ(HX_BLACK, cv.GetPixel(x + 18, y + 8));
    // The points are centred on column 14, with their top row 13 below the box corner.
    EXPECT_TRUE(TextAt(CentredX("7", CounterFont7(), x + 14), y + 13, "7", CounterFont7(), HX_BLACK));
}

TEST_F(MarkerPictureTest, FortAndAirfields) {
    MyMisc fort(MISC_FORT);
    fort.Draw(&cv, x, y, 1);
    // These five black points and the two white ones sample the fort symbol. They are not a full
    // picture of it.
    for (auto p : {HxPoint{13, 5}, HxPoint{19, 9}, HxPoint{19, 12}, HxPoint{8, 12}, HxPoint{16, 7}})
        EXPECT_EQ(HX_BLACK, cv.GetPixel(x + p.x, y + p.y)) << p.x << "," << p.y;
    EXPECT_EQ(HX_WHITE, cv.GetPixel(x + 13, y + 11));
    EXPECT_EQ(HX_WHITE, cv.GetPixel(x + 4, y + 20));

    struct Case {
        int type;
        const char *capacity;
        int textX;
    } cases[] = {{2, "3", 6}, {3, "6", 6}, {4, "9", 6}, {5, "12", 4}};
    // The capacity box has a black frame at (2, 3) and (12, 13) with white just inside it. The
    // text starts at column 6 for one digit and at column 4 for "12".
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        cv.Clear(TEST_PAPER);
        MyMisc af(c.type);
        af.Draw(&cv, x, y, 1);
        EXPECT_EQ(HX_BLACK, cv.GetPixel(x + 20, y + 12));  // the runways
        EXPECT_EQ(HX_BLACK, cv.GetPixel(x + 15, y + 18));
        EXPECT_EQ(HX_BLACK, cv.GetPixel(x + 2, y + 3));  // the capacity box
        EXPECT_EQ(HX_BLACK, cv.GetPixel(x + 12, y + 13));
        EXPECT_EQ(HX_WHITE, cv.GetPixel(x + 3, y + 4));
        EXPECT_TRUE(GlyphTextAt(x + c.textX, y + 5, c.capacity, HX_BLACK, HX_WHITE));
    }

    cv.Clear(TEST_PAPER);
    MyMisc temp(MISC_TEMP_AF);
    temp.Draw(&cv, x, y, 1);
    EXPECT_EQ(HX_BLACK, cv.GetPixel(x + 18, y + 10));
    EXPECT_EQ(HX_BLACK, cv.GetPixel(x + 14, y + 13));
    // The temporary airfield has its runways in other places and no capacity box, so (2, 3) stays
    // white.
    EXPECT_EQ(HX_WHITE, cv.GetPixel(x + 2, y + 3));
}

TEST_F(MarkerPictureTest, ConstructionBitmapsAndUnknownTypes) {
    const HxColour colour(90, 60, 200);
    Solid(SymbolBitmaps[SYM_MULBERRY], 19, 16, colour);
    MyMisc mulberry(MISC_MULBERRY);
    mulberry.Draw(&cv, x, y, 1);
    // Solid fills the bitmap with one colour. Counting that colour both inside the expected 19 x
    // 16 rectangle at (4, 7) and over the whole canvas shows the bitmap is drawn once, unscaled,
    // in that place.
    EXPECT_EQ(19 * 16, CountColour(cv, colour, x + 4, y + 7, 19, 16));
    EXPECT_EQ(19 * 16, CountColour(cv, colour));

    struct Case {
        int type, slot;
    } cases[] = {{13, SYM_MAPFIELD},  {14, SYM_MAPENT},  {15, SYM_MAPIMPFORT},
                 {16, SYM_BAL_BARRAGE}, {17, SYM_ZEPBASE}, {18, SYM_CONTEST}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        cv.Clear(TEST_PAPER);
        Solid(SymbolBitmaps[c.slot], 19, 19, colour);
        MyMisc m(c.type);
        m.Draw(&cv, x, y, 1);
        EXPECT_EQ(19 * 19, CountColour(cv, colour, x + 4, y + 4, 19, 19));
        EXPECT_EQ(19 * 19, CountColour(cv, colour));
        // Deleting and nulling the slot means the following draw meets an empty slot.
        delete SymbolBitmaps[c.slot];
        SymbolBitmaps[c.slot] = nullptr;
        // A missing bitmap leaves the box empty.
        cv.Clear(TEST_PAPER);
        m.Draw(&cv, x, y, 1);
        EXPECT_TRUE(EmptyBox());
    }
    // Types with no construction picture, including 0 and 255, leave the bare box.
    for (int type : {0, 7, 9, 11, 19, 255}) {
        cv.Clear(TEST_PAPER);
        MyMisc m(type);
        m.Draw(&cv, x, y, 1);
        EXPECT_TRUE(EmptyBox()) << type;
    }
}

TEST_F(MarkerPictureTest, HitMarkersWithTheirCounts) {
    MyHit af(HIT_AIRFIELD);
    af.SetCount(3);
    af.Draw(&cv, x, y, 1);
    EXPECT_EQ(HX_BLACK, cv.GetPixel(x + 14, y + 8));
    EXPECT_EQ(HX_BLACK, cv.GetPixel(x + 9, y + 11));
    EXPECT_EQ(HX_BLACK, cv.GetPixel(x + 9, y + 5));
    // The airfield hit count is centred on column 14 at row 14.
    EXPECT_TRUE(TextAt(CentredX("3", CounterFont7(), x + 14), y + 14, "3", CounterFont7(), HX_BLACK));

    // The damaged thing, the count beside it and the small hit mark after
    // the count.
    const HxColour thing(90, 60, 200), mark(250, 120, 0);
    Solid(SymbolBitmaps[SYM_SMALLHIT], 8, 8, mark);
    struct Case {
        // bx, by, bw and bh place the damaged thing's bitmap. countX is the centre of the count.
        // markX is where the hit mark starts, before half the count's width is added. A markX of 0
        // means the type shows no mark, as with both mine types.
        int type, bx, by, bw, bh, countX, markX;
    } cases[] = {
        {HIT_PORT, 10, 3, 9, 11, 10, 13},
        {HIT_COASTAL, 7, 2, 15, 15, 10, 14},
        {HIT_HARASSMENT, 7, 3, 14, 12, 10, 13},
        {HIT_AXIS_MINES, 7, 4, 14, 12, 14, 0},
        {HIT_ALLIED_MINES, 7, 4, 14, 12, 14, 0},
    };
    Solid(PortBitmaps[PB_ZANTHMINOR], 9, 11, thing);
    Solid(SymbolBitmaps[SYM_CDHIT], 15, 15, thing);
    Solid(SymbolBitmaps[SYM_HARPLANE], 14, 12, thing);
    Solid(SymbolBitmaps[SYM_AXMINE], 14, 12, thing);
    Solid(SymbolBitmaps[SYM_ALMINE], 14, 12, thing);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        cv.Clear(TEST_PAPER);
        MyHit h(c.type);
        h.SetCount(12);
        h.Draw(&cv, x, y, 1);
        // The first and last columns of the bitmap's top row carry its colour, and the columns
        // just outside are white. This fixes both its left edge and its width.
        EXPECT_EQ(thing, cv.GetPixel(x + c.bx, y + c.by));
        EXPECT_EQ(thing, cv.GetPixel(x + c.bx + c.bw - 1, y + c.by));
        EXPECT_EQ(HX_WHITE, cv.GetPixel(x + c.bx - 1, y + c.by));
        EXPECT_EQ(HX_WHITE, cv.GetPixel(x + c.bx + c.bw, y + c.by));
        EXPECT_TRUE(TextAt(CentredX("12", CounterFont7(), x + c.countX), y + 14, "12", CounterFont7(), HX_BLACK));
        if (c.markX) {
            int w = 0, h2 = 0;
            HxCanvas::GetTextExtent("12", CounterFont7(), &w, &h2);
            // The mark's 8 x 8 = 64 pixels sit at markX plus half the width of "12", at row 16.
            // For a port hit that is column 13 + w / 2. The whole-canvas count shows there is only
            // one mark.
            EXPECT_EQ(64, CountColour(cv, mark, x + c.markX + w / 2, y + 16, 8, 8));
            EXPECT_EQ(64, CountColour(cv, mark));
        } else {
            EXPECT_EQ(0, CountColour(cv, mark));
        }
    }

    // A destroyed port shows no count.
    cv.Clear(TEST_PAPER);
    Solid(SymbolBitmaps[SYM_DESTROYED], 18, 18, thing);
    MyHit port(HIT_PORT_DESTROYED);
    port.Draw(&cv, x, y, 1);
    // The 18 x 18 symbol sits at (5, 5). No black at all inside the frame means no count text was
    // drawn.
    EXPECT_EQ(18 * 18, CountColour(cv, thing, x + 5, y + 5, 18, 18));
    EXPECT_EQ(0, CountColour(cv, HX_BLACK, x + 1, y + 1, 26, 25));

    // Types with no hit picture leave the bare box.
    for (int type : {0, 8, 9, 11, 255}) {
        cv.Clear(TEST_PAPER);
        MyHit h(type);
        h.Draw(&cv, x, y, 1);
        EXPECT_TRUE(EmptyBox()) << type;
    }
}

TEST_F(MarkerPictureTest, StatusMarkerPointsInACircle) {
    MyPts p;
    p.SetPoints(5);
    // The outline argument is 0 here, yet the frame pixel at (x, y) is black.
    p.Draw(&cv, x, y, 0);
    EXPECT_EQ(HX_BLACK, cv.GetPixel(x, y));
    // The rim is tested at columns 2 and 25 on row 14 and at row 2 on column 14, with white just
    // outside it at (3, 3) and (1, 14).
    EXPECT_EQ(HX_BLACK, cv.GetPixel(x + 2, y + 14));  // the circle's rim
    EXPECT_EQ(HX_BLACK, cv.GetPixel(x + 25, y + 14));
    EXPECT_EQ(HX_BLACK, cv.GetPixel(x + 14, y + 2));
    EXPECT_EQ(HX_WHITE, cv.GetPixel(x + 3, y + 3));  // outside it
    EXPECT_EQ(HX_WHITE, cv.GetPixel(x + 1, y + 14));
    int w = 0, h = 0;
    HxCanvas::GetTextExtent("5", CounterFont7(), &w, &h);
    // The number is centred on (14, 13) by taking half of its measured width and height away.
    EXPECT_TRUE(TextAt(x + 14 - w / 2, y + 13 - h / 2, "5", CounterFont7(), HX_BLACK));
    // After drawing, the canvas text colour is left black.
    EXPECT_EQ(HX_BLACK, cv.GetTextForeground());
}

}  // namespace
