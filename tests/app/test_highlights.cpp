// The View menu's highlights on a real map window: which hexes each kind
// marks, that the marks cover exactly the hexes in view, and that they stay
// until a repaint.
#include "tests/app/smallmap.h"
#include "mapview/mymap.h"
#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/misc.h"
#include "model/sit.h"
#include "model/unit.h"

#include <set>
#include <utility>
#include <vector>

namespace {

using Hex = std::pair<int, int>;

class HighlightTest : public SmallMapTest {
  protected:
    void SetUp() override {
        SmallMapTest::SetUp();
        ClearMap(12, 8);
        cur = wxPoint(-1, -1);
    }

    static MyUnit *Unit(int type, int size = SIZE_DIVISION) {
        auto *u = new MyUnit();
        u->SetSide(SIDE_AXIS);
        u->SetType(type);
        u->SetSize(size);
        u->SetAttack(4);
        return u;
    }

    static MyAirUnit *Air(int flags = 0) {
        auto *a = new MyAirUnit();
        a->SetSide(SIDE_AXIS);
        if (flags)
            a->SetFlag(flags);
        return a;
    }

    void Put(Hex h, Counter *k) { map->GetSit(h.first, h.second)->InsertCounter(k); }

    // Whether the red mark covers the middle of the hex's left edge, at
    // zoom 1 without scrolling. Marked hexes never share that edge: they
    // lie two columns apart.
    bool Marked(Hex h) { return map->GetBuffer().GetPixel(32 * h.first + 16 * (h.second & 1), 32 * h.second + 16) == HX_RED; }
};

TEST_F(HighlightTest, EachKindMarksTheHexesHoldingIt) {
    // Hexes two columns apart, in the odd rows.
    const Hex empty{0, 1}, armour{2, 1}, artillery{4, 1}, cadre{6, 1}, landed{8, 1}, flying{10, 1};
    const Hex illegal{0, 3}, motorized{2, 3}, construction{4, 3}, railroad{6, 3}, aborted{8, 3}, truck{10, 3};
    const Hex airbase{0, 5}, inoperative{2, 5}, selectedOnly{4, 5};
    Put(armour, Unit(UT_ARMOR));
    Put(artillery, Unit(4, SIZE_BRIGADE));
    MyUnit *reduced = Unit(20);
    reduced->SetFlag(UF_HAS_CADRE | UF_REDUCED);
    Put(cadre, reduced);
    Put(landed, Air());
    Put(flying, Air(AF_FLYING));
    for (int i = 0; i < 6; ++i)
        Put(illegal, Unit(20));
    MyUnit *lorried = Unit(20);
    lorried->SetMotorized(1);
    Put(motorized, lorried);
    Put(construction, Unit(13, SIZE_BRIGADE));
    Put(railroad, Unit(51, SIZE_REGIMENT));
    Put(aborted, Air(AF_ABORTED));
    Put(truck, Unit(UT_TRUCK, SIZE_BATTALION));
    Put(airbase, new MyMisc(MISC_PERM_AF3));
    Put(inoperative, Air(AF_INOPERATIVE));
    // The selected hex's only armour is held by the unit list.
    cur = wxPoint(selectedOnly.first, selectedOnly.second);
    LineSelected = Unit(UT_ARMOR);

    const struct {
        int kind;
        std::set<Hex> marked;
    } cases[] = {
        {1, {armour}},
        {2, {artillery}},
        {3, {cadre}},
        {4, {landed, flying, aborted, inoperative}},
        {5, {flying}},
        {6, {illegal}},
        {7, {motorized}},
        {8, {construction}},
        {9, {railroad}},
        {10, {aborted}},
        {11, {truck}},
        {12, {airbase}},
        {13, {inoperative}},
        {0, {}},
        {14, {}},
    };
    const std::vector<Hex> all{empty,        armour,   artillery, cadre,   landed,  flying,      illegal,     motorized,
                               construction, railroad, aborted,   truck,   airbase, inoperative, selectedOnly};
    for (const auto &c : cases) {
        map->GetBuffer().Clear(HX_WHITE);
        map->CmShowHexesWith(c.kind);
        for (const Hex &h : all)
            EXPECT_EQ(c.marked.count(h) == 1, Marked(h))
                << "kind " << c.kind << " hex " << h.first << "," << h.second;
    }
}

TEST_F(HighlightTest, MarksOfTwoRunsStayUntilARepaint) {
    if (!RuntimeHasArt())
        GTEST_SKIP() << "no generated art";
    Put({2, 1}, Unit(UT_ARMOR));
    Put({6, 3}, Air());
    PaintNow();
    map->CmShowHexesWith(1);
    map->CmShowHexesWith(4);
    EXPECT_TRUE(Marked({2, 1}));
    EXPECT_TRUE(Marked({6, 3}));
    map->RepaintMap();
    PaintNow();
    EXPECT_FALSE(Marked({2, 1}));
    EXPECT_FALSE(Marked({6, 3}));
}

TEST_F(HighlightTest, WeatherZoneMarksItsHexes) {
    map->GetHex(2, 1)->SetWeatherZone(3);
    map->GetHex(6, 3)->SetWeatherZone(3);
    map->GetHex(4, 1)->SetWeatherZone(6);
    map->GetBuffer().Clear(HX_WHITE);
    map->CmShowWeatherZone(3);
    EXPECT_TRUE(Marked({2, 1}));
    EXPECT_TRUE(Marked({6, 3}));
    EXPECT_FALSE(Marked({4, 1}));
    EXPECT_FALSE(Marked({8, 1}));
}

TEST_F(HighlightTest, RangeIsTheHexesInViewAtEveryZoom) {
    for (float zoom : {0.5f, 1.0f, 2.0f}) {
        ResizeMap(100, 100);
        map->SetZoom(zoom);
        map->SetMapScrollbars(0, 0);
        int w, h;
        map->GetClientSize(&w, &h);
        int c0, r0, c1, r1;
        map->GetVisibleRange(&c0, &r0, &c1, &r1);
        EXPECT_EQ(0, c0) << zoom;
        EXPECT_EQ(0, r0) << zoom;
        // The last row and column shown, even in part, are in; the next
        // ones are not.
        const int right = (int)((w - 1) * zoom), bottom = (int)((h - 1) * zoom);
        EXPECT_TRUE(32 * r1 <= bottom && bottom < 32 * (r1 + 1)) << zoom << " row " << r1;
        const int shift = 16 * (r1 & 1);
        EXPECT_TRUE(32 * c1 + shift <= right && right < 32 * (c1 + 1) + shift) << zoom << " column " << c1;
    }
    // A map smaller than the window ends the range.
    ResizeMap(3, 2);
    map->SetZoom(1.0f);
    map->SetMapScrollbars(0, 0);
    int c0, r0, c1, r1;
    map->GetVisibleRange(&c0, &r0, &c1, &r1);
    EXPECT_EQ(std::make_pair(2, 1), std::make_pair(c1, r1));
}

TEST_F(HighlightTest, ScrolledViewStartsAtTheFirstHexShown) {
    ResizeMap(100, 100);
    map->SetZoom(1.0f);
    map->SetMapScrollbars(32 * 10 + 5, 32 * 20 + 5);
    int c0, r0, c1, r1;
    map->GetVisibleRange(&c0, &r0, &c1, &r1);
    EXPECT_EQ(20, r0);
    EXPECT_EQ(10, c0);
    for (int r = 0; r < 100; ++r)
        map->GetHex(12, r)->SetWeatherZone(2);
    map->GetBuffer().Clear(HX_WHITE);
    map->CmShowWeatherZone(2);
    // Hex (12, 20) is shown 2 * 32 - 5 pixels right of the window's edge.
    EXPECT_EQ(HX_RED, map->GetBuffer().GetPixel(59, 16 - 5));
}

}  // namespace
