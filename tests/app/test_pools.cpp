// Bringing a unit back from the replacement pools onto the selected hex: the
// refusals, the owner, what the unit forgets, and when it leaves the pool.
#include "tests/app/smallmap.h"
#include "dialogs/repldlg.h"
#include "mapview/mymap.h"
#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/replpool.h"
#include "model/sit.h"
#include "model/unit.h"
#include "tests/dialogs/controlevents.h"
#include "tests/dialogs/dlgexpect.h"

namespace {

// Helpers shared by the pool tests: a unit that carries movement state the rebuild must clear, a
// driver for the pool window, and a lookup of the selected hex and its stack.
class PoolCommandTest : public SmallMapTest {
  protected:

    // A unit that has moved: flags, rail remainder and a path.
    static MyUnit *MovedUnit(int side = SIDE_AXIS) {
        // Each setter here gives the unit state that RebuiltUnitTakesTheHexAndForgetsItsMoves
        // later expects to be cleared; position (3, 3) differs from the target hex (1, 1), so the
        // position check proves the unit was moved.
        auto *u = new MyUnit();
        u->SetSide(side);
        u->SetType(20);
        u->SetSize(SIZE_DIVISION);
        u->SetPosition(3, 3);
        u->SetRailRemainder(5);
        u->SetUsedTacticalMove(1);
        u->SetUsedStrategicMove(1);
        u->SetUsedAdminMove(1);
        u->SetHalfMP(1);
        // A non-empty replay gives the unit a recorded path, which the rebuild is expected to
        // drop.
        u->SetReplay("abc");
        return u;
    }

    // In the shown pool window: picks the entry and presses Rebuild Unit.
    static int Pick(ReplDlg *d, int index) {
        // The window is initialised before the click, so the click and the Rebuild button act on a
        // set-up window.
        d->InitDialog();
        wxMouseEvent click(wxEVT_LEFT_DOWN);
        // Entries sit on a grid ten wide, REPL_PITCH apart; index 13 gives column 3 and row 1, so
        // x = REPL_LEFT + 3 * REPL_PITCH and y = REPL_TOP + REPL_PITCH.
        click.m_x = REPL_LEFT + REPL_PITCH * (index % 10);
        click.m_y = REPL_TOP + REPL_PITCH * (index / 10);
        d->GetEventHandler()->ProcessEvent(click);
        SendCommand(d->FindWindow(ID_REPL_REBUILD), wxEVT_BUTTON, 0);
        // The dialog's return code after Rebuild is handed back to wxTEST_DIALOG as the modal
        // result.
        return d->GetReturnCode();
    }

    // Opens the pool window of the kind, picks the entry and rebuilds it.
    void Rebuild(int air, int index) {
        // The index is captured by value, so the lambda stays valid while wxTEST_DIALOG runs it.
        auto pick = [index](ReplDlg *d) { return Pick(d, index); };
        if (air) {
            wxTEST_DIALOG(map->CmAirReplacementPool(), ExpectDlg<ReplDlg>(pick));
        } else {
            wxTEST_DIALOG(map->CmReplacementPool(), ExpectDlg<ReplDlg>(pick));
        }
    }

    // Follows cur, so every test that moves cur also moves which hex this reads.
    MySit *Sit() { return map->GetSit(cur.x, cur.y); }

    // Compares pointers, so it finds the exact counter object in the hex, not merely one with
    // equal fields.
    bool InStack(Counter *cnt) {
        for (Counter *k = Sit()->GetStack(); k; k = k->GetNext())
            if (k == cnt)
                return true;
        return false;
    }
};

TEST_F(PoolCommandTest, RebuildNeedsAHexThatIsNotTheEnemys) {
    MyUnit *u = MovedUnit();
    ReplPools[SIDE_AXIS].Add(u);
    // (-1, -1) stands for no selected hex; the window still opens, and only picking an entry
    // brings the refusal.
    cur = wxPoint(-1, -1);
    auto pick = [](ReplDlg *d) { return Pick(d, 0); };
    wxTEST_DIALOG(map->CmReplacementPool(), ExpectDlg<ReplDlg>(pick),
                  ExpectMessage("You haven't selected hex, can't restore unit", "Message", wxOK, wxID_OK));
    // The air pool window also opens without a hex; cancelling it must leave the ground pool
    // untouched.
    wxTEST_DIALOG(map->CmAirReplacementPool(), ExpectDlg<ReplDlg>([](ReplDlg *d) {
                      d->InitDialog();
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(1, ReplPools[SIDE_AXIS].GetCount());

    cur = wxPoint(1, 1);
    // An Allied-owned hex holding an Allied unit is enemy occupied for the Axis unit being
    // rebuilt.
    Sit()->SetOwner(SIDE_ALLIED);
    Sit()->InsertCounter(MovedUnit(SIDE_ALLIED));
    wxTEST_DIALOG(map->CmReplacementPool(), ExpectDlg<ReplDlg>(pick),
                  ExpectMessage("You can't rebuild units to enemy occupied hex", "Message", wxOK, wxID_OK));
    EXPECT_EQ(1, ReplPools[SIDE_AXIS].GetCount());
    // The refusal leaves the same object at index 0; it neither removes it nor puts a copy there.
    EXPECT_EQ(u, ReplPools[SIDE_AXIS].GetUnit(0));

    // Closing the window rebuilds nothing.
    wxTEST_DIALOG(map->CmReplacementPool(), ExpectDlg<ReplDlg>([](ReplDlg *d) {
                      d->InitDialog();
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(1, ReplPools[SIDE_AXIS].GetCount());
}

TEST_F(PoolCommandTest, RebuiltUnitTakesTheHexAndForgetsItsMoves) {
    // ownerAfter is the hex owner expected after the rebuild, given the starting owner and whether
    // an own unit was already there.
    const struct {
        const char *name;
        int owner;
        bool ownUnit;
        int ownerAfter;
    } cases[] = {
        {"empty enemy-owned hex", SIDE_ALLIED, false, SIDE_AXIS},
        {"own hex", SIDE_AXIS, false, SIDE_AXIS},
        // Ground units in the hex keep its owner.
        {"enemy-owned hex with an own unit", SIDE_ALLIED, true, SIDE_ALLIED},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The map is rebuilt for each case, so one case's owner and stack can't leak into the
        // next.
        ClearMap(4, 4);
        cur = wxPoint(1, 1);
        Sit()->SetOwner(c.owner);
        if (c.ownUnit)
            Sit()->InsertCounter(MovedUnit());
        // Zeroed so the later check for 1 counts only the rebuild.
        map->modified = 0;
        ReplPools[SIDE_AXIS].Add(MovedUnit());
        MyUnit *u = MovedUnit();
        // u is the middle of three pooled units and is picked by index 1, so the checks show that
        // exactly that entry leaves and the count falls from 3 to 2.
        ReplPools[SIDE_AXIS].Add(u);
        ReplPools[SIDE_AXIS].Add(MovedUnit());
        Rebuild(0, 1);

        EXPECT_EQ(c.ownerAfter, Sit()->GetOwner());
        EXPECT_TRUE(InStack(u));
        int x, y;
        u->GetPosition(&x, &y);
        EXPECT_EQ(wxPoint(1, 1), wxPoint(x, y));
        // Passes when the unit has no replay record, or when its first entry is empty.
        EXPECT_FALSE(u->HasReplayRecord() && u->GetReplay(0));
        EXPECT_EQ(0, u->GetRailRemainder());
        EXPECT_EQ(0, u->HasUsedTacticalMove());
        EXPECT_EQ(0, u->HasUsedStrategicMove());
        EXPECT_EQ(0, u->HasUsedAdminMove());
        EXPECT_EQ(0, u->HasHalfMP());
        EXPECT_EQ(1, map->modified);
        ASSERT_EQ(2, ReplPools[SIDE_AXIS].GetCount());
        EXPECT_NE(u, ReplPools[SIDE_AXIS].GetUnit(0));
        EXPECT_NE(u, ReplPools[SIDE_AXIS].GetUnit(1));
        // The two leftover units are cleared, so the next case again starts with three.
        ReplPools[SIDE_AXIS].Clear();
    }
}

TEST_F(PoolCommandTest, RebuiltAirGroupTakesTheHexAndLosesItsPath) {
    auto *a = new MyAirUnit();
    a->SetSide(SIDE_AXIS);
    a->SetFlying(1);
    a->SetPosition(3, 3);
    a->SetReplay("ab");
    // Flying state and MP are set so the test can show they survive the rebuild, unlike a ground
    // unit's moves.
    a->SetMP(7);
    AirReplPools[SIDE_AXIS].Add(a);
    // Air groups are rebuilt into enemy hexes too, and take no hex.
    Sit()->SetOwner(SIDE_ALLIED);
    Sit()->InsertCounter(MovedUnit(SIDE_ALLIED));
    Rebuild(1, 0);
    EXPECT_EQ(0, AirReplPools[SIDE_AXIS].GetCount());
    EXPECT_TRUE(InStack(a));
    int x, y;
    a->GetPosition(&x, &y);
    EXPECT_EQ(wxPoint(1, 1), wxPoint(x, y));
    EXPECT_FALSE(a->HasReplayRecord() && a->GetReplay(0));
    EXPECT_EQ(1, a->IsFlying());
    EXPECT_EQ(7, a->GetMP());
    // Placing the air group does not change the hex owner.
    EXPECT_EQ(SIDE_ALLIED, Sit()->GetOwner());
}

}  // namespace
