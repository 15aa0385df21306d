// The map window right after it is built, its map storage and its back
// buffer.
#include "common/mapwindow.h"

#include "mapview/mymap.h"
#include "model/counter.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/hextype.h"
#include "model/nationalities.h"
#include "model/sit.h"
#include "model/unittypes.h"

namespace {

// A counter that counts its destructions.
class CountedCounter : public Counter {
  public:
    // The destructor bumps the shared count, so a test can tell how many counters FreeMap
    // destroyed; Edit and GetShortText are stubs that only fill Counter's overrides.
    explicit CountedCounter(int *deleted) : deleted(deleted) { kind = CNT_RP; }
    ~CountedCounter() override { ++*deleted; }
    int Edit() override { return 0; }
    void GetShortText(char *s) override { s[0] = 0; }

  private:
    // Points at a counter local to the test, so this object must be destroyed before that test
    // returns.
    int *deleted;
};

class MyMapTest : public MapWindowTest {};

TEST_F(MyMapTest, StartsWithAnEmptyMapAndNoSelection) {
    EXPECT_EQ(map, TheMap);
    EXPECT_EQ(40, map->width);
    EXPECT_EQ(40, map->height);
    // Every one of the 40x40 hexes is checked, not a sample: none may have a city, a non-clear
    // terrain or a stack.
    int cities = 0, counters = 0, notClear = 0;
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 40; ++c) {
            cities += map->GetHex(c, r)->GetCities() != nullptr;
            notClear += map->GetHex(c, r)->GetTerrainType() != TERRAIN_CLEAR;
            counters += map->GetSit(c, r)->GetStack() != nullptr;
        }
    EXPECT_EQ(0, cities);
    EXPECT_EQ(0, notClear);
    EXPECT_EQ(0, counters);
    // (-1, -1) serves as "no hex" for both the current hex and the highlight.
    EXPECT_EQ(wxPoint(-1, -1), cur);
    int hc, hr;
    map->GetHighlightedHex(&hc, &hr);
    EXPECT_EQ(-1, hc);
    EXPECT_EQ(-1, hr);
    EXPECT_EQ(1.0f, map->GetZoom());
    EXPECT_EQ(1, CMV);
    EXPECT_EQ(0, map->modified);
    EXPECT_EQ(0, map->scenarioNamed);
    EXPECT_EQ(0, map->showHexOwners);
    EXPECT_EQ(0, map->movementMode);
    EXPECT_TRUE(map->cmPassword.empty());
    for (int b : map->lastRangeBudget)
        EXPECT_EQ(NO_RANGE_BUDGET, b);
    // Samples one element of each loss table to check that the tables start at zero.
    EXPECT_EQ(0, map->losses[41][5][1][0]);
    EXPECT_EQ(0, map->isolatedLosses[99][11][1][1]);
    EXPECT_EQ(nullptr, map->unitMover);
    // The built-in chart gave the crossing costs.
    EXPECT_NE(0, map->tec.hexsides.river);
}

TEST_F(MyMapTest, WithTheRuntimeArtNothingIsAsked) {
    // Skipped when the runtime folder has no art; otherwise loading must ask no bitmap questions
    // and must fill a terrain tile and the unit, air and ship symbols.
    if (!RuntimeHasArt())
        GTEST_SKIP() << "the runtime folder has no bitmaps yet";
    EXPECT_EQ(std::vector<std::string>(), bitmapQuestions.texts);
    EXPECT_NE(nullptr, HexTypes[TERRAIN_CLEAR].tiles[TILE_CLEAR]);
    EXPECT_NE(nullptr, GetUnitType(3).symbol);
    EXPECT_NE(nullptr, GetAirSubType(0, 0).activeSymbol);
    EXPECT_NE(nullptr, GetShipSubType(1, 0).symbol);
}

TEST_F(MyMapTest, HexesOnAndOffTheMap) {
    ResizeMap(3, 2);
    struct Case {
        int c, r;
        bool on;
    } cases[] = {{0, 0, true}, {2, 1, true}, {3, 1, false}, {2, 2, false}, {-1, 0, false}, {0, -1, false}};
    for (const Case &k : cases) {
        EXPECT_EQ(k.on, map->IsOnMap(k.c, k.r) != 0) << k.c << "," << k.r;
        EXPECT_EQ(k.on, map->GetHex(k.c, k.r) != nullptr) << k.c << "," << k.r;
        EXPECT_EQ(k.on, map->GetSit(k.c, k.r) != nullptr) << k.c << "," << k.r;
    }
    // Rows of width records: the last hex of the first row is not the first
    // of the second.
    EXPECT_NE(map->GetHex(2, 0), map->GetHex(0, 1));
    // The hexes are stored row by row in one block, so (2, 0) lies two records after (0, 0).
    EXPECT_EQ(map->GetHex(0, 0) + 2, map->GetHex(2, 0));
}

TEST_F(MyMapTest, FreeingDestroysCitiesAndCountersAndForgetsTheSelection) {
    int deleted = 0;
    map->GetHex(3, 4)->AppendCity(new MyCity);
    // Two counters in one stack and a third in the far corner: FreeMap must reach every stack.
    map->GetSit(3, 4)->AppendCounter(new CountedCounter(&deleted));
    map->GetSit(3, 4)->AppendCounter(new CountedCounter(&deleted));
    map->GetSit(39, 39)->AppendCounter(new CountedCounter(&deleted));
    cur = wxPoint(3, 4);
    map->HiliteHex(3, 4, 0);

    map->FreeMap();
    EXPECT_EQ(3, deleted);
    // FreeMap drops the storage but keeps width and height; the caller sets a new size before
    // calling AllocMap.
    EXPECT_EQ(40, map->width) << "the size stays until the caller sets the new one";
    EXPECT_EQ(nullptr, map->GetHex(0, 0));
    EXPECT_EQ(wxPoint(-1, -1), cur);
    int hc, hr;
    map->GetHighlightedHex(&hc, &hr);
    EXPECT_EQ(-1, hc);
    EXPECT_EQ(-1, hr);

    map->width = map->height = 1;
    // A 1x1 allocation gives a fresh, empty hex, and (1, 0) is already off the map.
    map->AllocMap();
    ASSERT_NE(nullptr, map->GetHex(0, 0));
    EXPECT_EQ(nullptr, map->GetHex(0, 0)->GetCities());
    EXPECT_EQ(nullptr, map->GetSit(0, 0)->GetStack());
    EXPECT_EQ(nullptr, map->GetHex(1, 0));
}

TEST_F(MyMapTest, RepaintRequestsAreLeftToThePainter) {
    PaintNow();
    // PaintNow empties the dirty region; RefreshRect only adds to it, and the painting is left for
    // later.
    EXPECT_TRUE(map->GetDirtyRegion().IsEmpty());
    const wxRect r(10, 20, 30, 40);
    map->RefreshRect(r, false);
    EXPECT_EQ(wxInRegion, map->GetDirtyRegion().Contains(r));
    PaintNow();
    EXPECT_TRUE(map->GetDirtyRegion().IsEmpty());

    // Scrolling moves the buffer with the view and leaves the strip brought
    // into view to the painter.
    HxCanvas &buf = map->GetBuffer();
    buf.Clear(HX_WHITE);
    buf.SetPixel(50, 150, HX_RED);
    // Scrolling by (10, 100) shifts the buffer's content by (-10, -100): the red pixel at (50,
    // 150) moves to (40, 50). The bottom 100 rows and the right 10 columns that come into view
    // become dirty, and the rest does not.
    map->Scroll(10, 100);
    EXPECT_EQ(HX_RED, buf.GetPixel(40, 50));
    EXPECT_EQ(HX_WHITE, buf.GetPixel(50, 150));
    const int bw = buf.GetWidth(), bh = buf.GetHeight();
    EXPECT_EQ(wxInRegion, map->GetDirtyRegion().Contains(wxRect(0, bh - 100, bw, 100)));
    EXPECT_EQ(wxInRegion, map->GetDirtyRegion().Contains(wxRect(bw - 10, 0, 10, bh)));
    EXPECT_EQ(wxOutRegion, map->GetDirtyRegion().Contains(wxRect(0, 0, bw - 10, bh - 100)));
    PaintNow();
    EXPECT_TRUE(map->GetDirtyRegion().IsEmpty());

    // What is drawn into the buffer is shown as it is.
    map->ShowBufferRect(r);
    EXPECT_TRUE(map->GetDirtyRegion().IsEmpty());
    PaintNow();

    // The buffer follows the window's size, and all of a new one is painted.
    map->SetSize(300, 200);
    PaintNow();
    int w, h;
    map->GetClientSize(&w, &h);
    EXPECT_EQ(w, map->GetBuffer().GetWidth());
    EXPECT_EQ(h, map->GetBuffer().GetHeight());
    EXPECT_TRUE(map->GetDirtyRegion().IsEmpty());
}

TEST_F(MyMapTest, DestroyingTheWindowForgetsIt) {
    // Deleting the frame destroys the map window with it, which must clear TheMap; a new frame
    // takes its place, and map is cleared because the window it pointed to is gone.
    delete frame;
    frame = new wxFrame(nullptr, wxID_ANY, "HXM");
    EXPECT_EQ(nullptr, TheMap);
    map = nullptr;
}

}  // namespace
