// Zoom steps, scroll ranges and centring the view on a hex.
#include "common/mapwindow.h"

#include "mapview/mymap.h"

#include <cstdlib>

namespace {

class ZoomTest : public MapWindowTest {
  protected:
    // Returns the scroll line counts of both axes as one size, so each case compares a single
    // value.
    wxSize ScrollRange() const { return wxSize(map->GetScrollLines(wxHORIZONTAL), map->GetScrollLines(wxVERTICAL)); }
};

TEST_F(ZoomTest, ScrollRangeOfTheMapAtEachFactor) {
    // The range is the map's pixel size divided by the factor and truncated: at 1.5, 1280 / 1.5 =
    // 853.3 gives 853 and 1283 / 1.5 = 855.3 gives 855; at 2.0, 1283 / 2 = 641.5 gives 641.
    struct Case {
        float zoom;
        int w, h;
    } cases[] = {{1.0f, 1280, 1283}, {1.5f, 853, 855}, {0.5f, 2560, 2566}, {2.0f, 640, 641}};
    // Checked before any SetZoom, so construction must already set the range for factor 1.
    EXPECT_EQ(wxSize(1280, 1283), ScrollRange()) << "right after construction";
    for (const Case &k : cases) {
        map->SetZoom(k.zoom);
        EXPECT_EQ(wxSize(k.w, k.h), ScrollRange()) << k.zoom;
    }
}

TEST_F(ZoomTest, StepsInAndOut) {
    // The steps run 0.5, 1, 1.5, 2, 4, 8, 16. At either end a step changes nothing and repaints
    // nothing. A factor off the list, such as 3.0, goes to 1.0 either way. Step 0 always returns
    // to 1.0 and repaints, even from 1.0.
    struct Case {
        float from;
        int step;
        float to;
        bool repaints;
    } cases[] = {
        {0.5f, -1, 0.5f, false}, {0.5f, 1, 1.0f, true}, {1.0f, -1, 0.5f, true}, {1.0f, 1, 1.5f, true},
        {1.5f, -1, 1.0f, true},  {1.5f, 1, 2.0f, true}, {2.0f, -1, 1.5f, true}, {2.0f, 1, 4.0f, true},
        {4.0f, -1, 2.0f, true},  {4.0f, 1, 8.0f, true}, {8.0f, -1, 4.0f, true}, {8.0f, 1, 16.0f, true},
        {16.0f, -1, 8.0f, true}, {16.0f, 1, 16.0f, false}, {3.0f, -1, 1.0f, true}, {3.0f, 1, 1.0f, true},
        {16.0f, 0, 1.0f, true},  {0.5f, 0, 1.0f, true},  {1.0f, 0, 1.0f, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.from << " step " << k.step);
        map->SetZoom(k.from);
        // Painting empties the dirty region, so the check after Zoom sees only what the zoom
        // itself invalidated.
        PaintNow();
        ASSERT_TRUE(map->GetDirtyRegion().IsEmpty());
        map->Zoom(k.step);
        EXPECT_EQ(k.to, map->GetZoom());
        EXPECT_EQ(k.repaints, !map->GetDirtyRegion().IsEmpty());
    }
    // Out and in again comes back.
    map->SetZoom(2.0f);
    map->Zoom(1);
    map->Zoom(-1);
    EXPECT_EQ(2.0f, map->GetZoom());
}

TEST_F(ZoomTest, ZoomKeepsTheMapPixelAtTheTopLeftCorner) {
    ResizeMap(200, 200);
    map->SetMapScrollbars(1600, 960);
    const struct {
        int step;
        float zoom;
    } steps[] = {{1, 1.5f}, {1, 2.0f}, {1, 4.0f}, {-1, 2.0f}, {-1, 1.5f}, {-1, 1.0f}, {-1, 0.5f}, {0, 1.0f}};
    // Each step may lose what the truncation to a window pixel loses.
    float mapX = 1600, mapY = 960;
    for (const auto &s : steps) {
        map->Zoom(s.step);
        ASSERT_EQ(s.zoom, map->GetZoom());
        int vx, vy;
        map->GetViewStart(&vx, &vy);
        // The view start times the factor is the top-left map pixel; at 1.5, 1600 becomes window
        // pixel 1066, which is map pixel 1599, within 1.5.
        EXPECT_NEAR(mapX, vx * s.zoom, s.zoom) << s.zoom;
        EXPECT_NEAR(mapY, vy * s.zoom, s.zoom) << s.zoom;
        // Each step is compared with the previous result, not with 1600, because the loss from
        // truncation is carried forward.
        mapX = vx * s.zoom;
        mapY = vy * s.zoom;
    }
}

TEST_F(ZoomTest, CentringPutsTheHexInTheMiddleAtEveryFactor) {
    ResizeMap(400, 400);
    int w, h;
    map->GetClientSize(&w, &h);
    for (float z : ZoomSteps) {
        map->SetZoom(z);
        for (int r : {240, 241}) {
            map->CenterOnHex(140, r);
            int x = 140, y = r;
            map->HexToPixel(x, y);
            // The cell's centre in window pixels.
            const int cx = (int)((x + 16) / z), cy = (int)((y + 16) / z);
            EXPECT_LE(std::abs(cx - w / 2), 1) << "zoom " << z << " row " << r;
            EXPECT_LE(std::abs(cy - h / 2), 1) << "zoom " << z << " row " << r;
        }
    }
}

TEST_F(ZoomTest, CentringNearTheCornersStaysOnTheMap) {
    map->SetMapScrollbars(600, 600);
    map->CenterOnHex(1, 1);
    int vx, vy;
    map->GetViewStart(&vx, &vy);
    EXPECT_EQ(0, vx);
    EXPECT_EQ(0, vy);

    PaintNow();
    int w, h;
    map->GetClientSize(&w, &h);
    map->CenterOnHex(39, 39);
    map->GetViewStart(&vx, &vy);
    // Centring on the last hex clamps the view so that the window's right edge meets the map's
    // 1280-pixel width.
    EXPECT_EQ(1280 - w, vx);
    EXPECT_EQ(1283 - h, vy);
}

}  // namespace
