// Changes of a hex stack through the map window, the strength a hex shows,
// the area a one-hex repaint covers and the recalculation of the map.
#include "common/mapwindow.h"

#include "mapview/mymap.h"
#include "mapview/paintsettings.h"
#include "mapview/stackcounters.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/sit.h"

#include <functional>

// Inside the counters' namespace rather than importing it, so their names
// stay out of whatever else is compiled with this file.
namespace stacktest {
namespace {

class StackTest : public MapWindowTest {
  protected:
    void SetUp() override {
        MapWindowTest::SetUp();
        ShowAxisAtt = ShowAlliedAtt = 1;
        LineSelected = nullptr;
    }
    void TearDown() override {
        // The selection belongs to no hex here: free it by hand.
        while (LineSelected) {
            Counter *next = LineSelected->GetNext();
            delete LineSelected;
            LineSelected = next;
        }
        cur = wxPoint(-1, -1);
        ShowAxisAtt = ShowAlliedAtt = 1;
        MapWindowTest::TearDown();
    }
    MySit *Sit(int c, int r) { return map->GetSit(c, r); }
    // Selects the counters of the chain, as the unit list does.
    void Select(Counter *c) {
        c->SetNext(LineSelected);
        LineSelected = c;
    }
};

TEST_F(StackTest, RefusedCallsSayWhyAndChangeNothing) {
    ResizeMap(5, 4);
    cur = wxPoint(-1, -1);
    Unit unit(1, 1);
    struct Case {
        const char *name;
        std::function<void(MyMap *)> call;
        std::string text, caption;
    } cases[] = {
        {"remove null from cur", [](MyMap *m) { m->RemoveUnitFromCurHex(nullptr); }, "No unit!",
         "MyMap::RemoveUnitFromCurHex"},
        {"remove from no cur", [&](MyMap *m) { m->RemoveUnitFromCurHex(&unit); },
         "No hex selected!\n\ncur.x=-1\ncur.y=-1", "MyMap::RemoveUnitFromCurHex"},
        {"insert null into cur", [](MyMap *m) { m->InsertUnitToCurHex(nullptr); }, "No unit!",
         "MyMap::InsertUnitToCurHex"},
        {"insert into no cur", [&](MyMap *m) { m->InsertUnitToCurHex(&unit); },
         "No hex selected!\n\ncur.x=-1\ncur.y=-1", "MyMap::InsertUnitToCurHex"},
        {"remove null", [](MyMap *m) { m->RemoveUnit(1, 1, nullptr); }, "No unit!", "MyMap::RemoveUnit"},
        {"remove past width", [&](MyMap *m) { m->RemoveUnit(5, 0, &unit); }, "Invalid hex!", "MyMap::RemoveUnit"},
        {"insert null", [](MyMap *m) { m->InsertUnit(1, 1, nullptr); }, "No unit!", "MyMap::InsertUnit"},
        {"insert past height", [&](MyMap *m) { m->InsertUnit(0, 4, &unit); }, "Invalid hex!",
         "MyMap::InsertUnit"},
        {"insert left of map", [&](MyMap *m) { m->InsertUnit(-1, 0, &unit); }, "Invalid hex!",
         "MyMap::InsertUnit"},
        {"paint no cur", [](MyMap *m) { m->PaintCurHex(); }, "No hex selected!", "MyMap::PaintCurHex"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        map->modified = 0;
        wxTEST_DIALOG(c.call(map), ExpectMessage(c.text, c.caption, wxOK, wxID_OK));
        EXPECT_EQ(0, map->modified);
    }
    for (int r = 0; r < 4; ++r)
        for (int col = 0; col < 5; ++col)
            EXPECT_EQ(nullptr, Sit(col, r)->GetStack());
}

TEST_F(StackTest, SelectedHexOffASmallerMapIsRefused) {
    // A selection left from a bigger map: its stack doesn't exist.
    ResizeMap(5, 4);
    cur = wxPoint(7, 2);
    Unit unit(1, 1);
    EXPECT_EQ(0, map->IsCurHexValid());
    wxTEST_DIALOG(map->InsertUnitToCurHex(&unit), ExpectMessage("No hex selected!\n\ncur.x=7\ncur.y=2",
                                                                 "MyMap::InsertUnitToCurHex", wxOK, wxID_OK));
    wxTEST_DIALOG(map->RemoveUnitFromCurHex(&unit), ExpectMessage("No hex selected!\n\ncur.x=7\ncur.y=2",
                                                                   "MyMap::RemoveUnitFromCurHex", wxOK, wxID_OK));
    wxTEST_DIALOG(map->PaintCurHex(), ExpectMessage("No hex selected!", "MyMap::PaintCurHex", wxOK, wxID_OK));
    EXPECT_EQ(0, map->modified);
}

TEST_F(StackTest, EdgesOfTheMapAreAccepted) {
    ResizeMap(5, 4);
    const wxPoint hexes[] = {{0, 0}, {4, 0}, {0, 3}, {4, 3}};
    for (const wxPoint &h : hexes) {
        SCOPED_TRACE(testing::Message() << h.x << "," << h.y);
        Unit *unit = new Unit(3, 1);
        map->InsertUnit(h.x, h.y, unit);
        EXPECT_EQ(unit, Sit(h.x, h.y)->GetStack());
        map->RemoveUnit(h.x, h.y, unit);
        EXPECT_EQ(nullptr, Sit(h.x, h.y)->GetStack());
        delete unit;
        cur = h;
        EXPECT_EQ(1, map->IsCurHexValid());
    }
}

TEST_F(StackTest, InsertIntoAHexShowsTheNewTotalAtOnce) {
    ResizeMap(8, 8);
    PaintNow();
    map->InsertUnit(5, 4, new Unit(4, 2));
    map->InsertUnit(5, 4, new Unit(3, 2));
    EXPECT_EQ(7, Sit(5, 4)->GetShownStrength());
    EXPECT_EQ(1, Sit(5, 4)->HasUnitsPresent());
    EXPECT_EQ(1, map->modified);
    // The hex is to be painted again, and nothing else.
    EXPECT_EQ(wxRect(159, 127, 34, 34), map->GetDirtyRegion().GetBox());

    // Removing leaves the shown total until someone repaints.
    Counter *top = Sit(5, 4)->GetStack();
    map->modified = 0;
    map->RemoveUnit(5, 4, top);
    EXPECT_EQ(1, map->modified);
    EXPECT_EQ(7, Sit(5, 4)->GetShownStrength());
    map->PaintHex(5, 4);
    EXPECT_EQ(3, Sit(5, 4)->GetShownStrength());
    delete top;
}

TEST_F(StackTest, InsertIntoTheSelectedHexLeavesTheRepaintToTheCaller) {
    ResizeMap(8, 8);
    PaintNow();
    cur = wxPoint(2, 3);
    Unit *unit = new Unit(5, 1);
    map->InsertUnitToCurHex(unit);
    EXPECT_EQ(unit, Sit(2, 3)->GetStack());
    EXPECT_EQ(1, map->modified);
    EXPECT_EQ(0, Sit(2, 3)->GetShownStrength());
    EXPECT_TRUE(map->GetDirtyRegion().IsEmpty());
    map->PaintCurHex();
    EXPECT_EQ(5, Sit(2, 3)->GetShownStrength());
    EXPECT_FALSE(map->GetDirtyRegion().IsEmpty());

    map->modified = 0;
    map->RemoveUnitFromCurHex(unit);
    EXPECT_EQ(nullptr, Sit(2, 3)->GetStack());
    EXPECT_EQ(1, map->modified);
    delete unit;
}

TEST_F(StackTest, ShownStrengthByOwnerAndSettings) {
    ResizeMap(8, 1);
    struct Case {
        int owner, axisAtt, alliedAtt, shown;
    } cases[] = {
        // attack 1.5 + 1.5 = 3 (summed, then truncated once), defence 2 + 2.5 = 4
        {SIDE_AXIS, 1, 1, 3},   {SIDE_AXIS, 0, 1, 4},    {SIDE_ALLIED, 1, 1, 3},
        {SIDE_ALLIED, 1, 0, 4}, {SIDE_NEUTRAL, 1, 1, 4}, {SIDE_NEUTRAL, 0, 0, 4},
    };
    int col = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "owner " << c.owner << " settings " << c.axisAtt << c.alliedAtt);
        ShowAxisAtt = c.axisAtt;
        ShowAlliedAtt = c.alliedAtt;
        // The owner is set first: it can't change under ground units.
        Sit(col, 0)->SetOwner(c.owner);
        map->InsertUnit(col, 0, new Unit(1.5f, 2.0f));
        map->InsertUnit(col, 0, new Unit(1.5f, 2.5f));
        EXPECT_EQ(c.shown, Sit(col, 0)->GetShownStrength());
        ++col;
    }
}

TEST_F(StackTest, OnlyTheSelectedHexCountsTheSelection) {
    ResizeMap(4, 4);
    struct Case {
        int owner, shownCur, shownOther;
    } cases[] = {
        {SIDE_AXIS, 7, 2},
        // The defence shown: nothing in the hex supports the selected unit,
        // which counts half.
        {SIDE_NEUTRAL, 5, 3},
    };
    int row = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.owner);
        Sit(1, row)->SetOwner(c.owner);
        Sit(2, row)->SetOwner(c.owner);
        map->InsertUnit(1, row, new Unit(2, 3));
        map->InsertUnit(2, row, new Unit(2, 3));
        cur = wxPoint(1, row);
        Select(new Unit(5, 4));
        map->UpdateHexStack(1, row);
        map->UpdateHexStack(2, row);
        EXPECT_EQ(c.shownCur, Sit(1, row)->GetShownStrength());
        EXPECT_EQ(c.shownOther, Sit(2, row)->GetShownStrength());
        delete LineSelected;
        LineSelected = nullptr;
        ++row;
    }
    // Selected ground units make the hex show ground units although its
    // stack has none.
    Select(new Unit(5, 4));
    cur = wxPoint(3, 3);
    map->UpdateHexStack(3, 3);
    EXPECT_EQ(1, Sit(3, 3)->HasUnitsPresent());
}

TEST_F(StackTest, OneHexRepaintCoversTheHexAtEveryZoom) {
    ResizeMap(20, 20);
    EXPECT_EQ(wxRect(159, 127, 34, 34), map->HexPaintRect(5, 4));
    for (float zoom : ZoomSteps) {
        SCOPED_TRACE(zoom);
        map->SetZoom(zoom);
        const int hexes[][2] = {{5, 4}, {6, 5}, {0, 0}, {19, 19}};
        for (const auto &h : hexes) {
            int x = h[0], y = h[1];
            map->HexToPixel(x, y);
            const wxRect rect = map->HexPaintRect(h[0], h[1]);
            // Every window pixel that shows part of the cell.
            const int left = (int)(x / zoom), top = (int)(y / zoom);
            const int right = (int)((x + 31) / zoom), bottom = (int)((y + 31) / zoom);
            EXPECT_TRUE(rect.Contains(wxRect(wxPoint(left, top), wxPoint(right, bottom))))
                << h[0] << "," << h[1] << " rect " << rect.x << "," << rect.y << " " << rect.width << "x"
                << rect.height;
        }
    }
}

TEST_F(StackTest, RepaintMapMarksGroundAndAirTargets) {
    ResizeMap(6, 6);
    PhasingPlayer = SIDE_AXIS;
    Phase = PHASE_COMBAT;
    // An Axis unit in (2, 2) attacks east into (3, 2), which is Allied.
    Unit *attacker = new Unit(4, 4);
    attacker->dir = DIR_E;
    Sit(2, 2)->SetOwner(SIDE_AXIS);
    map->InsertUnit(2, 2, attacker);
    Sit(3, 2)->SetOwner(SIDE_ALLIED);
    // A plane with a mission over (4, 4), one without over (5, 5).
    map->InsertUnit(4, 4, new Air(1));
    map->InsertUnit(5, 5, new Air(0));
    // A stale mark is cleared.
    Sit(0, 0)->SetTarget(1);
    Sit(0, 0)->SetAirTarget(1);
    map->RepaintMap();
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            SCOPED_TRACE(testing::Message() << c << "," << r);
            EXPECT_EQ(c == 3 && r == 2, Sit(c, r)->IsTarget());
            EXPECT_EQ(c == 4 && r == 4, Sit(c, r)->IsAirTarget());
        }
    // In the reaction phase the other side attacks: an Axis hex is then a
    // target, an Allied one isn't.
    Phase = PHASE_REACTION;
    EXPECT_EQ(0, map->IsAttackTarget(3, 2));
    Sit(3, 2)->SetOwner(SIDE_AXIS);
    EXPECT_EQ(1, map->IsAttackTarget(3, 2));
    // The whole window is to be painted.
    int w, h;
    map->GetClientSize(&w, &h);
    EXPECT_TRUE(map->GetDirtyRegion().Contains(wxRect(0, 0, w, h)) == wxInRegion);
}

TEST_F(StackTest, SelectedPlaneMakesTheSelectedHexAnAirTarget) {
    ResizeMap(4, 4);
    Select(new Air(6));
    cur = wxPoint(1, 2);
    EXPECT_EQ(1, map->HasAirMission(1, 2));
    EXPECT_EQ(0, map->HasAirMission(2, 2));
    EXPECT_EQ(0, map->HasAirMission(9, 9));
}

}  // namespace
}  // namespace stacktest
