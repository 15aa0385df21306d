// Moves made with the mouse in the real frame: a click-to-move that moves
// nothing leaves the unit list and the selection as they were, and hit
// markers never travel with the counters that move.
#include "framemapfixture.h"

#include "dialogs/takeoffdlg.h"
#include "model/airunit.h"
#include "model/hex.h"
#include "model/hextype.h"
#include "model/hit.h"
#include "model/rulevalues.h"
#include "model/unit.h"

#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Answers No to every question, OK to every note and Cancel to every other
// dialog; keeps "caption|text" of each message box and "dialog" of others.
class RefuseEverything : public wxModalDialogHook {
  public:
    RefuseEverything() { Register(); }
    ~RefuseEverything() override { Unregister(); }
    std::vector<std::string> shown;

  protected:
    int Enter(wxDialog *dlg) override {
        if (auto *m = dynamic_cast<wxMessageDialog *>(dlg)) {
            shown.push_back(Bytes(m->GetCaption()) + "|" + Bytes(m->GetMessage()));
            return m->GetMessageDialogStyle() & wxYES_NO ? wxID_NO : wxID_OK;
        }
        shown.push_back(dynamic_cast<TakeOffDlg *>(dlg) ? "takeoff dialog" : "dialog");
        return wxID_CANCEL;
    }
    void Exit(wxDialog *) override {}
};

// A 6 x 4 map of clear Axis hexes in clear weather, clicked with the mouse.
class ClickMoveTest : public FrameMapTest {
  protected:
    void SetUp() override {
        FrameMapTest::SetUp();
        for (int r = 0; r < map->height; ++r)
            for (int c = 0; c < map->width; ++c) {
                map->GetHex(c, r)->SetTerrainType(TERRAIN_CLEAR);
                map->GetHex(c, r)->SetWeatherZone(1);
                map->GetSit(c, r)->SetOwner(SIDE_AXIS);
                map->GetSit(c, r)->SetGauge(0);
            }
        for (int z = 0; z < WEATHER_ZONES; ++z)
            Weather[z] = WEATHER_CLEAR;
        map->SetZoom(1.0f);
        map->Scroll(0, 0);
        ClickToMove = 1;
        GrayHexes = 1;
        TeleportMode = 0;
        OnDemandAirMissions = 1;
        NewAFCapacitySystem = 1;
        AllowUxAdminMove = 0;
        NoGaugeChk = 0;
    }
    void TearDown() override {
        TeleportMode = 0;
        map->SetMovementMode(0);
        FrameMapTest::TearDown();
    }

  public:
    // Public for the setups of case tables.
    using FrameMapTest::map;

    // A left press and release at the centre of the hex.
    void LeftClick(int c, int r) {
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent e(type);
            e.m_x = 32 * c + 16 * (r & 1) + 16;
            e.m_y = 32 * r + 16;
            e.m_leftDown = type == wxEVT_LEFT_DOWN;
            e.SetEventObject(map);
            map->ProcessWindowEvent(e);
        }
    }

    // Clicks the hex and selects the rows of the counters; the reach of the
    // selection is shown.
    void SelectIn(int c, int r, const std::vector<Counter *> &counters) {
        LeftClick(c, r);
        ASSERT_EQ(wxPoint(c, r), cur);
        for (Counter *k : counters)
            for (int i = 0; i < list->GetRowCount(); ++i)
                if (list->GetRowCounter(i) == k)
                    list->SelectRow(i, 0);
    }

    // Each row's counter with its selected mark.
    std::vector<std::pair<Counter *, int>> MarkedRows() const {
        std::vector<std::pair<Counter *, int>> out;
        for (int i = 0; i < list->GetRowCount(); ++i)
            out.emplace_back(list->GetRowCounter(i), list->IsRowSelected(i));
        return out;
    }

    MyUnit *Infantry(int c, int r) {
        auto *u = new MyUnit;
        u->SetType(20);
        u->SetSize(SIZE_DIVISION);
        u->SetSide(SIDE_AXIS);
        u->SetAttack(4);
        u->SetDefense(4);
        u->SetMA(6);
        u->SetMP(6);
        u->SetPosition(c, r);
        map->InsertUnit(c, r, u);
        return u;
    }

    MyAirUnit *Fighter(int c, int r) {
        auto *a = new MyAirUnit;
        a->SetName("JG_2");
        a->SetAttack(3);
        a->SetDefense(4);
        a->SetMA(12);
        a->SetMP(12);
        a->SetSide(SIDE_AXIS);
        a->SetPosition(c, r);
        map->InsertUnit(c, r, a);
        return a;
    }

    // Nothing selected, nothing listed, no counter on the map.
    void EmptyMap() {
        list->UnselectAll();
        list->Clear();
        for (int r = 0; r < map->height; ++r)
            for (int c = 0; c < map->width; ++c)
                while (Counter *x = map->GetSit(c, r)->GetStack()) {
                    map->RemoveUnit(c, r, x);
                    delete x;
                }
        cur = wxPoint(-1, -1);
        TeleportMode = 0;
    }

    static Counter *HitMarkerIn(Counter *chain) {
        for (Counter *k = chain; k; k = k->GetNext())
            if (k->GetKind() == CNT_HIT)
                return k;
        return nullptr;
    }
};

// A click that moves nothing: whatever refused or cancelled the step, the
// list keeps the hex's other counters and every row's selected mark, and
// the selection stays in its hex.
TEST_F(ClickMoveTest, AMoveThatMovesNothingKeepsTheUnitList) {
    const int HC = 2, HR = 1, TC = 3, TR = 1;  // the target is east of the home hex
    struct Case {
        const char *what;
        int movementMode;
        // Places and returns the counters to select; the other counters of
        // the hex stay unselected.
        std::function<std::vector<Counter *>(ClickMoveTest &)> place;
        // Run once the reach is shown: makes the step fail.
        std::function<void(ClickMoveTest &, const std::vector<Counter *> &)> spoil;
        const char *shown;  // the start of the first dialog shown; "" for none
    } cases[] = {
        {"tactical: not enough MP's", 0, [](ClickMoveTest &t) { return std::vector<Counter *>{t.Infantry(HC, HR)}; },
         [](ClickMoveTest &, const std::vector<Counter *> &s) { s[0]->SetMP(0); }, "HXM|Not enough MP's"},
        {"tactical: attack order kept", 0,
         [](ClickMoveTest &t) { return std::vector<Counter *>{t.Infantry(HC, HR)}; },
         [](ClickMoveTest &, const std::vector<Counter *> &s) { s[0]->SetAttackDir(DIR_NW); },
         "HXM|The following unit has been ordered to attack"},
        {"air: takeoff cancelled", 0, [](ClickMoveTest &t) { return std::vector<Counter *>{t.Fighter(HC, HR)}; },
         [](ClickMoveTest &, const std::vector<Counter *> &) {}, "takeoff dialog"},
        {"air: inoperative", 0, [](ClickMoveTest &t) { return std::vector<Counter *>{t.Fighter(HC, HR)}; },
         [](ClickMoveTest &, const std::vector<Counter *> &s) { static_cast<MyAirUnit *>(s[0])->SetOperative(0); },
         "HXM|"},
        {"air: no MP left, no message", 0,
         [](ClickMoveTest &t) { return std::vector<Counter *>{t.Fighter(HC, HR)}; },
         [](ClickMoveTest &, const std::vector<Counter *> &s) { s[0]->SetMP(0); }, ""},
        {"ship: no water", 0,
         [](ClickMoveTest &t) {
             MyUnit *u = t.Infantry(HC, HR);
             u->SetOnShip(1);
             return std::vector<Counter *>{u};
         },
         [](ClickMoveTest &, const std::vector<Counter *> &) {}, "Movement failed|Ship movement: no water"},
        {"administrative: out of supply, No", 1,
         [](ClickMoveTest &t) { return std::vector<Counter *>{t.Infantry(HC, HR)}; },
         [](ClickMoveTest &, const std::vector<Counter *> &s) {
             static_cast<MyUnit *>(s[0])->SetSupply(SUPPLY_OUT);
         },
         "HXM|The following unit is out of supply"},
        {"strategic rail: wrong gauge, No", 2,
         [](ClickMoveTest &t) {
             // The railroad crosses the west side of the target hex.
             MyHex *h = t.map->GetHex(TC, TR);
             h->SetFeatureByte(HB_ROAD, h->GetFeatureByte(HB_ROAD) | DIR_W);
             return std::vector<Counter *>{t.Infantry(HC, HR)};
         },
         [](ClickMoveTest &t, const std::vector<Counter *> &) { t.map->GetSit(TC, TR)->SetGauge(1); },
         "HXM|Strategic movement: wrong rail gauge"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        map->SetMovementMode(k.movementMode);
        const std::vector<Counter *> selected = k.place(*this);
        Infantry(HC, HR);
        map->InsertUnit(HC, HR, new MyHit(HIT_AIRFIELD));
        SelectIn(HC, HR, selected);
        ASSERT_NE(0, map->GetSit(TC, TR)->GetMoveCost()) << "the target lies within the reach";
        k.spoil(*this, selected);
        const auto rows = MarkedRows();
        const std::vector<Counter *> selection = Chain(LineSelected), stack = Stack(HC, HR);
        ASSERT_EQ(3u, rows.size());
        {
            RefuseEverything answers;
            LeftClick(TC, TR);
            if (*k.shown) {
                ASSERT_FALSE(answers.shown.empty());
                EXPECT_EQ(0u, answers.shown[0].find(k.shown)) << answers.shown[0];
            } else {
                EXPECT_TRUE(answers.shown.empty());
            }
        }
        EXPECT_EQ(wxPoint(HC, HR), cur);
        EXPECT_EQ(selection, Chain(LineSelected));
        EXPECT_EQ(stack, Stack(HC, HR));
        EXPECT_EQ(rows, MarkedRows());
        EXPECT_TRUE(Stack(TC, TR).empty());
        EmptyMap();
    }
}

// An enemy hex within reach has no way back to the selected hex: the click
// selects it as a greyed hex would, and the list shows its stack with
// nothing selected.
TEST_F(ClickMoveTest, AClickWithoutAWayListsTheClickedHex) {
    MyUnit *u = Infantry(2, 1);
    u->SetMP(20);  // enough to reach into the enemy hex
    Infantry(2, 1);
    map->GetSit(3, 1)->SetOwner(SIDE_ALLIED);
    MyUnit *enemy = Infantry(3, 1);
    enemy->SetSide(SIDE_ALLIED);
    SelectIn(2, 1, {u});
    ASSERT_FALSE(map->GetSit(3, 1)->IsGrayed());
    RefuseEverything answers;
    LeftClick(3, 1);
    EXPECT_TRUE(answers.shown.empty());
    EXPECT_EQ(wxPoint(3, 1), cur);
    EXPECT_EQ(nullptr, LineSelected);
    EXPECT_EQ(2u, Stack(2, 1).size());
    EXPECT_EQ(Stack(3, 1), Rows());
    for (const auto &row : MarkedRows())
        EXPECT_EQ(0, row.second);
}

// "Select all" on a hex with an airfield-hits marker and a unit: the unit
// moves, by teleport or by a one-hex move, and the marker stays in its hex,
// unselected.
TEST_F(ClickMoveTest, HitMarkersStayInTheirHex) {
    struct Case {
        const char *what;
        std::function<void(ClickMoveTest &)> move;
        wxPoint to;
    } cases[] = {
        {"teleport",
         [](ClickMoveTest &t) {
             TeleportMode = 1;
             t.LeftClick(4, 2);
         },
         wxPoint(4, 2)},
        {"one hex east", [](ClickMoveTest &t) { t.map->MoveUnits(DIR_E); }, wxPoint(2, 1)},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        MyUnit *u = Infantry(1, 1);
        map->GetSit(1, 1)->SetAFHits(2);
        map->UpdateHitMarkers(1, 1);
        Counter *hit = HitMarkerIn(map->GetSit(1, 1)->GetStack());
        ASSERT_TRUE(hit);
        LeftClick(1, 1);
        Send(CM_SELECTALL);
        ASSERT_EQ(2u, Chain(LineSelected).size());
        {
            RefuseEverything answers;
            k.move(*this);
            EXPECT_TRUE(answers.shown.empty()) << answers.shown[0];
        }
        EXPECT_EQ(k.to, cur);
        EXPECT_EQ(std::vector<Counter *>{u}, Chain(LineSelected));
        EXPECT_EQ(std::vector<Counter *>{hit}, Stack(1, 1));
        EXPECT_EQ(nullptr, HitMarkerIn(map->GetSit(k.to.x, k.to.y)->GetStack()));
        for (const auto &row : MarkedRows())
            EXPECT_NE(hit, row.first);
        EmptyMap();
    }
}

}  // namespace
