// The commands after a combat on a real frame: Advance, Destroy/Make
// cadre, Move To Repl. Pool and Cancel Orders, with the unit list.
#include "framefixture.h"

#include "model/airunit.h"
#include "model/hex.h"
#include "model/hit.h"
#include "model/replpool.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/unit.h"
#include "rules/combat.h"

#include <string>
#include <vector>

namespace {

// Each test runs on a real frame in the combat phase of turn 2 of November 41, with the Axis both
// current and phasing; the tests reach the frame's unit list and map through the two fields below.
class CombatCommandTest : public FrameTest {
  protected:
    // MakeFrame has to run before the unit window and the map are fetched, because both pointers
    // come from the frame it builds.
    void SetUp() override {
        FrameTest::SetUp();
        MakeFrame();
        list = frame->GetUnitWindow();
        map = frame->GetMap();
        Phase = PHASE_COMBAT;
        CurrentPlayer = PhasingPlayer = SIDE_AXIS;
        Year = 41;
        Month = 11;
        Turn = 2;
    }
    void TearDown() override {
        // The list stays null if SetUp stopped before it was fetched, so the selection is cleared
        // only when a list exists.
        if (list)
            list->UnselectAll();
        FrameTest::TearDown();
    }
    // Builds a division that is not placed on any hex, with defense 3 and MA 6; only the attack
    // and the side vary between tests.
    static MyUnit *Unit(int attack, int side = SIDE_AXIS) {
        auto *u = new MyUnit;
        u->SetType(20);
        u->SetSide(side);
        u->SetSize(SIZE_DIVISION);
        u->SetAttack(attack);
        u->SetDefense(3);
        u->SetMA(6);
        return u;
    }
    // Lists the hex and selects every row.
    void SelectAll(int c, int r, const std::vector<Counter *> &counters) {
        // Lists the counters for the hex, then marks every row, so the selection holds all of
        // them.
        ListHex(c, r, counters);
        for (int i = 0; i < list->GetRowCount(); ++i)
            list->SelectRow(i, 1);
    }
    // Compares row counters by pointer, so it tells whether this exact counter still has a row; an
    // empty list gives false.
    bool Listed(Counter *cnt) const {
        for (int i = 0; i < list->GetRowCount(); ++i)
            if (list->GetRowCounter(i) == cnt)
                return true;
        return false;
    }

    // Both are null until SetUp fetches them from the frame.
    MyUnitWindow *list = nullptr;
    MyMap *map = nullptr;
};

TEST_F(CombatCommandTest, AdvanceIntoTheConqueredHex) {
    MyUnit *east = Unit(4);
    east->SetAttackDir(DIR_E);
    MyUnit *stays = Unit(3);
    MyUnit *blocked = Unit(2);
    blocked->SetAttackDir(DIR_W);
    MyUnit *enemy = Unit(1, SIDE_ALLIED);
    map->InsertUnit(4, 5, enemy);
    // The hex east of (5,5) is empty but Allied; after the advance it must be Axis, which shows
    // the advance took the hex.
    map->GetSit(6, 5)->SetOwner(SIDE_ALLIED);
    SelectAll(5, 5, {east, stays, blocked});
    Send(CM_ADVANCE);
    EXPECT_EQ(east, map->GetSit(6, 5)->GetFirstUnit());
    EXPECT_EQ(SIDE_AXIS, map->GetSit(6, 5)->GetOwner());
    EXPECT_EQ('a', east->GetReplay(0));
    EXPECT_EQ(0, east->GetAttackDir());
    EXPECT_FALSE(Listed(east));
    // Into an enemy hex nobody advances; without orders nobody moves.
    EXPECT_EQ((std::vector<Counter *>{blocked, stays}), std::vector<Counter *>({LineSelected, LineSelected->GetNext()}));
    // The refused unit keeps its attack order, while the unit that advanced has its order cleared.
    EXPECT_EQ(DIR_W, blocked->GetAttackDir());
    EXPECT_TRUE(Listed(stays) && Listed(blocked));
}

TEST_F(CombatCommandTest, AdvanceNeedsThePhasingPlayerAndARailroadForRailOnlyUnits) {
    MyUnit *rail = Unit(4);
    rail->SetAttackDir(DIR_E);
    rail->SetFlag(UF_RAIL_ONLY);
    SelectAll(5, 5, {rail});
    // With the Allies current, the command changes nothing and shows no message.
    CurrentPlayer = SIDE_ALLIED;
    Send(CM_ADVANCE);
    EXPECT_EQ(rail, LineSelected);
    CurrentPlayer = SIDE_AXIS;
    wxTEST_DIALOG(Send(CM_ADVANCE),
                  ExpectMessage("Rail-only units can only advance via railroad", "Message", wxOK, wxID_OK));
    EXPECT_EQ(rail, LineSelected);
    EXPECT_EQ(nullptr, map->GetSit(6, 5)->GetFirstUnit());
}

// Destroy/Make cadre twice: first the cadre (loss 3), then the cadre
// itself (loss 2), both in the slot of turn II of December 41, which is
// the first of January 42. Move To Repl. Pool records nothing.
TEST_F(CombatCommandTest, DestroyMakeCadreAndMoveToThePool) {
    MyUnit *u = Unit(5);
    u->SetFlag(UF_HAS_CADRE);
    u->SetCadreAttack(2);
    SelectAll(5, 5, {u});
    // The text is read before the command, because the expected messages name the unit as it was
    // before the reduction.
    const std::string full = CombatText(u);
    wxTEST_DIALOG(Send(CM_DESTROYUNITS),
                  ExpectMessage("Really reduce to cadre this unit:\n" + full, "HXM", wxYES_NO, wxID_YES),
                  ExpectMessage("Unit reduced to cadre:\n" + full, "HXM", wxOK, wxID_OK));
    // Losses start at 3, the attack of 5 less the cadre attack of 2; after the cadre is destroyed
    // they reach 5.
    EXPECT_EQ(3, map->losses[42][0][0][SIDE_AXIS]);
    EXPECT_TRUE(Listed(u));
    EXPECT_EQ(nullptr, LineSelected);

    // Reduction leaves the unit listed but unselected, so its row is selected again before the
    // second command.
    list->SelectRow(0, 1);
    const std::string cadre = CombatText(u);
    wxTEST_DIALOG(Send(CM_DESTROYUNITS),
                  ExpectMessage("Really destroy and move to replacement pool this unit:\n" + cadre, "HXM", wxYES_NO,
                                wxID_YES),
                  ExpectMessage("Unit destroyed:\n" + cadre, "HXM", wxOK, wxID_OK));
    EXPECT_EQ(5, map->losses[42][0][0][SIDE_AXIS]);
    EXPECT_FALSE(Listed(u));
    EXPECT_EQ(0, list->GetRowCount());
    EXPECT_EQ(u, ReplPools[SIDE_AXIS].GetUnit(0));

    MyUnit *v = Unit(6);
    SelectAll(5, 5, {v});
    const std::string text = CombatText(v);
    wxTEST_DIALOG(Send(CM_MOVETOREPLPOOL),
                  ExpectMessage("Really move to replacement pool (without recording losses):\n" + text, "HXM",
                                wxYES_NO, wxID_NO));
    // Answering No leaves the unit on its hex and in the list.
    EXPECT_EQ(v, map->GetSit(5, 5)->GetFirstUnit());
    EXPECT_TRUE(Listed(v));
    list->SelectRow(0, 1);
    wxTEST_DIALOG(Send(CM_MOVETOREPLPOOL),
                  ExpectMessage("Really move to replacement pool (without recording losses):\n" + text, "HXM",
                                wxYES_NO, wxID_YES),
                  ExpectMessage("Unit destroyed:\n" + text, "HXM", wxOK, wxID_OK));
    // The losses stay at 5, and the unit takes the pool slot after the first one.
    EXPECT_EQ(5, map->losses[42][0][0][SIDE_AXIS]);
    EXPECT_EQ(v, ReplPools[SIDE_AXIS].GetUnit(1));
    EXPECT_FALSE(Listed(v));
}

TEST_F(CombatCommandTest, DestroyRefusesHitMarkersAndWantsASelection) {
    wxTEST_DIALOG(Send(CM_DESTROYUNITS), ExpectMessage("Select unit(s) first!", "HXM", wxOK, wxID_OK));
    auto *hit = new MyHit(1);
    SelectAll(5, 5, {hit});
    wxTEST_DIALOG(Send(CM_DESTROYUNITS),
                  ExpectMessage("You can't destroy hit markers. Markers will \ndisappear when you repair the damage.",
                                "HXM", wxOK, wxID_OK));
    // The refused marker stays at the head of the hex stack and keeps its row.
    EXPECT_EQ(hit, map->GetSit(5, 5)->GetStack());
    EXPECT_TRUE(Listed(hit));
}

// A counter destroyed while selected leaves both the selection and the
// list, whoever destroys it.
TEST_F(CombatCommandTest, ADestroyedSelectedCounterHasNoRow) {
    MyUnit *a = Unit(4), *b = Unit(3);
    SelectAll(5, 5, {a, b});
    Phase = PHASE_MOVEMENT;
    // The call returns 1, and the destroyed unit leaves the selection chain, leaving b as the only
    // selected counter and the only row.
    EXPECT_EQ(1, map->DestroyUnit(a, 1));
    EXPECT_FALSE(Listed(a));
    EXPECT_EQ(b, LineSelected);
    EXPECT_EQ(nullptr, b->GetNext());
    EXPECT_EQ(1, list->GetRowCount());
    EXPECT_EQ(nullptr, map->GetSit(5, 5)->GetStack());
}

TEST_F(CombatCommandTest, CancelOrders) {
    wxTEST_DIALOG(Send(CM_CANCELORDERS), ExpectMessage("Select unit(s) first!", "HXM", wxOK, wxID_OK));
    MyUnit *u = Unit(4);
    u->SetAttackDir(DIR_NE);
    u->SetOrders(ORDERS_FORT);
    auto *plane = new MyAirUnit;
    plane->SetNavalPatrol(1);
    plane->SetOrders(6);
    SelectAll(5, 5, {u, plane});
    Send(CM_CANCELORDERS);
    // The ground unit loses both its attack direction and its orders. The plane loses its naval
    // patrol but keeps its orders value.
    EXPECT_EQ(0, u->GetAttackDir());
    EXPECT_EQ(ORDERS_NONE, u->GetOrders());
    EXPECT_EQ(0, plane->IsNavalPatrol());
    EXPECT_EQ(6, plane->GetOrders());
}

TEST_F(CombatCommandTest, ViewCRTShowsTheTableInUse) {
    // The message text is built by the map's own table, so the test follows whichever table is
    // loaded.
    wxTEST_DIALOG(Send(CM_VIEWCRT), ExpectMessage(map->crt.CRTText(), "HXM", wxOK, wxID_OK));
}

}  // namespace
