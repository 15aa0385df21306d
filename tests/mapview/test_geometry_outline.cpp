// The outline of the selected hex and of a marked hex, drawn into the back
// buffer, and its erasing.
#include "common/mapwindow.h"

#include "mapview/mymap.h"

namespace {

class OutlineTest : public MapWindowTest {
  protected:
    void SetUp() override {
        MapWindowTest::SetUp();
        PaintNow();
        map->GetBuffer().Clear(HX_WHITE);
    }
    HxColour At(int x, int y) { return map->GetBuffer().GetPixel(x, y); }
};

TEST_F(OutlineTest, SelectionOutlineOfEvenAndOddRows) {
    struct Case {
        int c, r;
        int left, top;  // cell corner in window pixels
    } cases[] = {{2, 2, 64, 64}, {1, 1, 48, 32}};
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.c << "," << k.r);
        map->GetBuffer().Clear(HX_WHITE);
        map->HiliteHex(k.c, k.r, 0);
        const int x = k.left, y = k.top;
        // The vertical sides, 4 pixels wide around x and x + 32.
        for (int dx : {-2, -1, 0, 1}) {
            EXPECT_EQ(HX_BLACK, At(x + dx, y + 16));
            EXPECT_EQ(HX_BLACK, At(x + 32 + dx, y + 16));
        }
        EXPECT_EQ(HX_WHITE, At(x - 3, y + 16));
        EXPECT_EQ(HX_WHITE, At(x + 2, y + 16));
        EXPECT_EQ(HX_WHITE, At(x + 34, y + 16));
        // The top and bottom corners, 3 pixels beyond the cell.
        EXPECT_EQ(HX_BLACK, At(x + 16, y - 3));
        EXPECT_EQ(HX_BLACK, At(x + 16, y + 35));
        EXPECT_EQ(HX_WHITE, At(x + 16, y + 16));
        int hc, hr;
        map->GetHighlightedHex(&hc, &hr);
        EXPECT_EQ(k.c, hc);
        EXPECT_EQ(k.r, hr);
    }
}

TEST_F(OutlineTest, MarkedOutlineIsRedAndNotRemembered) {
    map->HiliteHex(2, 2, 0);
    map->GetBuffer().Clear(HX_WHITE);
    map->HiliteHex(4, 2, 1);
    EXPECT_EQ(HX_RED, At(128, 80));
    EXPECT_EQ(HX_RED, At(160, 80));
    int hc, hr;
    map->GetHighlightedHex(&hc, &hr);
    EXPECT_EQ(2, hc);
    EXPECT_EQ(2, hr);
}

TEST_F(OutlineTest, OutlineFollowsScrollingAndZoom) {
    ResizeMap(100, 100);
    map->SetZoom(2.0f);
    map->SetMapScrollbars(320, 640);  // window pixels (160, 320)
    PaintNow();
    map->GetBuffer().Clear(HX_WHITE);
    map->HiliteHex(12, 22, 0);  // map pixel (384, 704): window (32, 32)
    EXPECT_EQ(HX_BLACK, At(32, 40));
    EXPECT_EQ(HX_BLACK, At(48, 40));
    EXPECT_EQ(HX_WHITE, At(40, 40));
    EXPECT_EQ(HX_WHITE, At(50, 40));
}

// Erasing paints the map again over the whole outline, however large the
// hex is shown; the outline is drawn white at once and the hex is no
// longer the highlighted one.
TEST_F(OutlineTest, ErasingRepaintsAllTheOutlineAtEveryFactor) {
    for (float z : ZoomSteps) {
        SCOPED_TRACE(z);
        map->SetZoom(z);
        map->SetMapScrollbars(0, 0);
        cur = wxPoint(5, 4);
        PaintNow();
        HxCanvas &buf = map->GetBuffer();
        buf.Clear(HX_WHITE);
        map->HiliteHex(5, 4, 0);
        std::vector<wxPoint> inked;
        for (int y = 0; y < buf.GetHeight(); ++y)
            for (int x = 0; x < buf.GetWidth(); ++x)
                if (buf.GetPixel(x, y) != HX_WHITE)
                    inked.push_back(wxPoint(x, y));
        ASSERT_FALSE(inked.empty());

        PaintNow();
        map->UnhiliteHex();
        const wxRegion &dirty = map->GetDirtyRegion();
        int missed = 0;
        for (const wxPoint &p : inked) {
            EXPECT_EQ(HX_WHITE, buf.GetPixel(p.x, p.y));
            if (dirty.Contains(p) != wxInRegion)
                ++missed;
        }
        EXPECT_EQ(0, missed) << "of " << inked.size() << " outline pixels";
        int hc, hr;
        map->GetHighlightedHex(&hc, &hr);
        EXPECT_EQ(-1, hc);
        EXPECT_EQ(-1, hr);
    }
}

TEST_F(OutlineTest, ErasingTakesTheSelectedHexNotTheHighlightedOne) {
    map->HiliteHex(2, 2, 0);
    cur = wxPoint(4, 2);
    map->HiliteHex(4, 2, 1);
    map->UnhiliteHex();
    EXPECT_EQ(HX_WHITE, At(128, 80));
    EXPECT_EQ(HX_BLACK, At(64, 80));
    int hc, hr;
    map->GetHighlightedHex(&hc, &hr);
    EXPECT_EQ(-1, hc);
}

}  // namespace
