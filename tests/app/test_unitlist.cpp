// The unit list on a real frame and map: listing, selecting and unselecting
// counters between the selected hex's stack and LineSelected, the mouse,
// the row limit, removal from play and the popup menu.
#include "framefixture.h"

#include "dialogs/unitdlg.h"
#include "model/airunit.h"
#include "model/hit.h"
#include "model/pts.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/unit.h"
#include "tests/dialogs/dlgexpect.h"

#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Each test gets a real frame, its unit list and its map, with the game in the movement phase.
class UnitListTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        MakeFrame();
        list = frame->GetUnitWindow();
        map = frame->GetMap();
        Phase = PHASE_MOVEMENT;
    }

    void TearDown() override {
        // Whatever a test left selected goes back into the map, which frees
        // it with the frame.
        if (list)
            list->UnselectAll();
        FrameTest::TearDown();
    }

    // A ground unit of the side with its id as short text.
    static MyUnit *Unit(const char *id, int side = SIDE_AXIS, int size = 6) {
        auto *u = new MyUnit;
        u->SetId(id);
        u->SetSide(side);
        u->SetSize(size);
        return u;
    }

    // Hands the counters to ListHex for hex (c, r); tests then read the hex's stack back with
    // Stack to learn the order of the rows.
    void Select(int c, int r, const std::vector<Counter *> &counters) { ListHex(c, r, counters); }


    // Sends the event straight to the list's own handler, at x 60 and 10 pixels into the row;
    // m_leftDown tells the handler whether the button is held, which separates a drag from a plain
    // move.
    void Mouse(wxEventType type, int row, bool leftDown) {
        wxMouseEvent ev(type);
        ev.SetPosition(wxPoint(60, row * UNIT_ROW_HEIGHT + 10));
        ev.m_leftDown = leftDown;
        ev.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(ev);
    }

    MyUnitWindow *list = nullptr;
    MyMap *map = nullptr;
};

TEST_F(UnitListTest, SelectingPushesOnLineSelectedAndUnselectingRestoresStackOrder) {
    // Sizes apart, so that stack order alone decides where each goes back.
    Select(5, 5, {Unit("A", SIDE_AXIS, 9), Unit("B", SIDE_AXIS, 8), Unit("C", SIDE_AXIS, 7), Unit("D", SIDE_AXIS, 6)});
    const std::vector<Counter *> stack = Stack(5, 5);
    // One row for each counter, in stack order.
    ASSERT_EQ(4, list->GetRowCount());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(stack[i], list->GetRowCounter(i));

    // Rows 0, 2 and 1 are selected in that order and LineSelected reads 1, 2, 0, so each newly
    // selected counter is pushed on the head of the chain.
    list->SelectRow(0, 0);
    list->SelectRow(2, 0);
    list->SelectRow(1, 0);
    list->SelectRow(1, 0);  // already selected: nothing more
    EXPECT_EQ((std::vector<Counter *>{stack[1], stack[2], stack[0]}), Chain(LineSelected));
    EXPECT_EQ(3, list->CountSelected());
    // Selected counters leave the hex's stack, so only D is left there.
    EXPECT_EQ(std::vector<Counter *>{stack[3]}, Stack(5, 5));
    // modified reads 1 after three selections.
    EXPECT_EQ(1, map->modified);

    // Row 2's counter comes out of the middle of the chain; UnselectAll then returns the rest, and
    // the stack is again A, B, C, D whatever order they came back in.
    list->UnselectRow(2, 0);
    EXPECT_EQ((std::vector<Counter *>{stack[1], stack[0]}), Chain(LineSelected));
    list->UnselectAll();
    EXPECT_EQ(nullptr, LineSelected);
    EXPECT_EQ(stack, Stack(5, 5));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(0, list->IsRowSelected(i));
}

TEST_F(UnitListTest, SelectAllTakesOnlyTheOwnSide) {
    // With the Allied player current, select-all takes the two Allied rows of the mixed stack and
    // skips both Axis ones.
    CurrentPlayer = SIDE_ALLIED;
    Select(2, 3, {Unit("ax1"), Unit("al1", SIDE_ALLIED), Unit("ax2"), Unit("al2", SIDE_ALLIED)});
    Send(CM_SELECTALL);
    ASSERT_EQ(2, list->CountSelected());
    for (Counter *c = LineSelected; c; c = c->GetNext())
        EXPECT_EQ(SIDE_ALLIED, c->GetSide());
    Send(CM_UNSELECTALL);
    EXPECT_EQ(nullptr, LineSelected);
    // Unselect-all has put the two back, so all four are in the hex again.
    EXPECT_EQ(4u, Stack(2, 3).size());
}

TEST_F(UnitListTest, UnselectedCountersDropIntoTheHexSelectedThen) {
    Select(1, 1, {Unit("A"), Unit("B")});
    Counter *a = list->GetRowCounter(0);
    list->SelectRow(0, 0);
    // The selection travels to another hex, as a teleport does.
    cur = wxPoint(7, 8);
    list->UnselectRow(0, 0);
    // A lands in (7, 8), the hex cur names at the moment it is unselected, not in (1, 1), where B
    // stays alone.
    EXPECT_EQ(std::vector<Counter *>{a}, Stack(7, 8));
    EXPECT_EQ(1u, Stack(1, 1).size());
}

TEST_F(UnitListTest, ACounterPutBackWithoutASelectedHexGoesHome) {
    Select(4, 6, {Unit("A"), Unit("B")});
    const std::vector<Counter *> stack = Stack(4, 6);
    list->SelectRow(1, 0);
    // (-1, -1) means no hex is selected.
    cur = wxPoint(-1, -1);
    list->UnselectAll();  // no message: nothing is lost
    EXPECT_EQ(nullptr, LineSelected);
    // The counter is back in (4, 6) in its old place in the stack.
    EXPECT_EQ(stack, Stack(4, 6));
}

TEST_F(UnitListTest, ACounterOfNoStackOfTheSelectedHexIsNotPickedUp) {
    Select(4, 6, {Unit("A")});
    // The stray is listed as row 1 but lies in (9, 9), outside the stack of the selected hex (4,
    // 6), so selecting its row is refused and it is left where it is.
    MyUnit *stray = Unit("S");
    map->InsertUnit(9, 9, stray);
    list->AddUnit(stray);
    list->SelectRow(1, 0);
    EXPECT_EQ(0, list->IsRowSelected(1));
    EXPECT_EQ(nullptr, LineSelected);
    EXPECT_EQ(std::vector<Counter *>{stray}, Stack(9, 9));
}

TEST_F(UnitListTest, PressAndDragPaintASelection) {
    Select(3, 3, {Unit("A"), Unit("B"), Unit("C"), Unit("D")});
    // The press selects row 0 and starts a drag; moves with the button held over rows 1 and 2
    // select those rows as well.
    Mouse(wxEVT_LEFT_DOWN, 0, true);
    Mouse(wxEVT_MOTION, 1, true);
    Mouse(wxEVT_MOTION, 2, true);
    Mouse(wxEVT_MOTION, 3, false);  // button up: no drag
    Mouse(wxEVT_MOTION, 9, true);   // no counter there
    EXPECT_EQ((std::vector<int>{1, 1, 1, 0}),
              (std::vector<int>{list->IsRowSelected(0), list->IsRowSelected(1), list->IsRowSelected(2),
                                list->IsRowSelected(3)}));
    // A press on a selected row unselects it, and the drag goes on
    // unselecting.
    Mouse(wxEVT_LEFT_DOWN, 1, true);
    // A drag that began by unselecting keeps unselecting: row 2 goes, and row 3, already
    // unselected, stays so.
    Mouse(wxEVT_MOTION, 2, true);
    Mouse(wxEVT_MOTION, 3, true);
    EXPECT_EQ((std::vector<int>{1, 0, 0, 0}),
              (std::vector<int>{list->IsRowSelected(0), list->IsRowSelected(1), list->IsRowSelected(2),
                                list->IsRowSelected(3)}));
    EXPECT_EQ(std::vector<Counter *>{list->GetRowCounter(0)}, Chain(LineSelected));
}

TEST_F(UnitListTest, AHundredRowsAndNoMore) {
    // One more unit than the list has rows for.
    std::vector<Counter *> units;
    for (int i = 0; i < 101; ++i)
        units.push_back(Unit("u"));
    for (Counter *u : units)
        map->InsertUnit(8, 8, u);
    cur = wxPoint(8, 8);
    // Listing the 101-counter stack fills 100 rows and then shows the stacking limit message.
    wxTEST_DIALOG(list->AddUnits(map->GetSit(8, 8)->GetStack()),
                  ExpectMessage("Absolute stacking limit reached\nPlease report to the author", "HXM", wxOK, wxID_OK));
    EXPECT_EQ(100, list->GetRowCount());
    // Adding a single counter to a full list is refused with the shorter message, and the count
    // stays 100.
    wxTEST_DIALOG(list->AddUnit(units[0]), ExpectMessage("Absolute stacking limit reached!", "HXM", wxOK, wxID_OK));
    EXPECT_EQ(100, list->GetRowCount());

    // The hundredth row takes a click like any other; below it nothing.
    list->Scroll(0, 2700);
    // The scrolled position of the list's origin, added to a y within the rows, gives the y of
    // that point in the window.
    const int top = list->CalcScrolledPosition(wxPoint(0, 0)).y;
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetEventObject(list);
    // The first press lands 5 pixels into the hundredth row and the second 5 pixels past it, where
    // there is no row, so exactly one row ends up selected.
    for (int y : {99 * UNIT_ROW_HEIGHT + 5, 100 * UNIT_ROW_HEIGHT + 5}) {
        press.SetPosition(wxPoint(60, y + top));
        list->GetEventHandler()->ProcessEvent(press);
    }
    EXPECT_EQ(1, list->IsRowSelected(99));
    EXPECT_EQ(1, list->CountSelected());
}

TEST_F(UnitListTest, RemovingRowsClosesTheGap) {
    Select(2, 2, {Unit("A"), Unit("B"), Unit("C"), Unit("D")});
    const std::vector<Counter *> rows = Stack(2, 2);
    list->SelectRow(1, 0);
    list->SelectRow(3, 0);

    MyUnit other;
    // A counter that is not in the list brings this message and leaves all four rows in place.
    wxTEST_DIALOG(list->RemoveUnit(&other),
                  ExpectMessage("MyUnitWindow::RemoveUnit: Unit not fount", "HXM", wxOK, wxID_OK));
    EXPECT_EQ(4, list->GetRowCount());

    // The rows below close up: B moves to row 0 and keeps its selection, and row 3 is now empty.
    list->RemoveUnit(rows[0]);
    EXPECT_EQ(3, list->GetRowCount());
    EXPECT_EQ(rows[1], list->GetRowCounter(0));
    EXPECT_EQ(1, list->IsRowSelected(0));
    EXPECT_EQ(nullptr, list->GetRowCounter(3));

    // The rows are now B (selected), C and D (selected); C is dropped, and a sum of 2 shows that
    // both B and D are still selected.
    list->RemoveUnselectedUnits();
    ASSERT_EQ(2, list->GetRowCount());
    EXPECT_EQ(rows[1], list->GetRowCounter(0));
    EXPECT_EQ(rows[3], list->GetRowCounter(1));
    EXPECT_EQ(1, list->IsRowSelected(0) + list->IsRowSelected(1) - 1);
    // UnselectAll runs before Clear, so the two selected counters are back in the stack before
    // every row is dropped.
    list->UnselectAll();
    list->Clear();
    EXPECT_EQ(0, list->GetRowCount());
    EXPECT_EQ(4u, Stack(2, 2).size());  // the list never touches the stack
}

TEST_F(UnitListTest, ReleasingTheMapGivesTheSelectionBackAndEmptiesTheList) {
    Select(2, 2, {Unit("A"), Unit("B")});
    list->SelectRow(0, 0);
    // Freeing the map puts the selected counter back and empties the list.
    map->FreeMap();
    EXPECT_EQ(nullptr, LineSelected);
    EXPECT_EQ(0, list->GetRowCount());
    // A new map is made, so the frame is left with one as at the start.
    map->AllocMap();
}

TEST_F(UnitListTest, RemoveFromPlay) {
    struct Case {
        const char *name;
        // The reply to the question; in the enemy case no question is asked and the value is not
        // used.
        int answer;
        bool withEnemy;
        bool removed;
    };
    const Case cases[] = {
        {"yes", wxID_YES, false, true},
        {"no", wxID_NO, false, false},
        {"an enemy among them", 0, true, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        list->UnselectAll();
        // Each case starts with nothing selected and a fresh map.
        map->FreeMap();
        map->AllocMap();
        // The third counter is Allied only in the enemy case.
        Select(2, 2, {Unit("own1"), Unit("own2"), Unit("foe", k.withEnemy ? SIDE_ALLIED : SIDE_AXIS)});
        // The enemy (if any) is selected last, so it heads the list.
        for (int i = 0; i < 3; ++i)
            if (list->GetRowCounter(i)->GetSide() == SIDE_AXIS)
                list->SelectRow(i, 0);
        // Rows already selected are left as they are, so this loop adds only the third counter.
        for (int i = 0; i < 3; ++i)
            list->SelectRow(i, 0);
        if (k.withEnemy) {
            // An enemy in the selection makes the command refuse before it asks anything, and
            // nothing is removed.
            wxTEST_DIALOG(Send(CM_REMOVEFROMPLAY), ExpectMessage("You can't delete enemy units!", "HXM", wxOK, wxID_OK));
        } else {
            // The question lists the long texts (second argument 0) in LineSelected order, head
            // first, and its title gives the count 3.
            char a[COUNTER_TEXT_SIZE], b[COUNTER_TEXT_SIZE], c[COUNTER_TEXT_SIZE];
            Counter *first = LineSelected;
            first->GetLongText(a, 0);
            first->GetNext()->GetLongText(b, 0);
            first->GetNext()->GetNext()->GetLongText(c, 0);
            const std::string question =
                std::string(a) + "\n" + b + "\n" + c + "\n\nThese units will be permanently removed from the play!";
            wxTEST_DIALOG(Send(CM_REMOVEFROMPLAY),
                          ExpectMessage(question, "Really delete these 3 units?!", wxYES_NO, k.answer));
        }
        // On yes the three counters leave both the selection and the list; on no, or after the
        // refusal, all three stay selected and listed.
        EXPECT_EQ(k.removed ? 0 : 3, list->CountSelected());
        EXPECT_EQ(k.removed ? 0 : 3, list->GetRowCount());
        // Either way the hex stack is empty, since the selected counters are out of it.
        EXPECT_EQ(0u, Stack(2, 2).size());
    }
}

TEST_F(UnitListTest, RemovingAHitMarkerTellsThatTheHitsStay) {
    // A marker takes the side of its hex's owner.
    map->GetSit(6, 6)->SetOwner(SIDE_AXIS);
    // The hex holds 2 airfield hits before its marker is removed.
    map->GetSit(6, 6)->SetAFHits(2);
    auto *hit = new MyHit(HIT_AIRFIELD);
    Select(6, 6, {hit});
    list->SelectRow(0, 0);
    char text[COUNTER_TEXT_SIZE];
    hit->GetLongText(text, 0);
    // A single counter gets the singular title, and after yes a note follows telling that the hits
    // stay.
    wxTEST_DIALOG(Send(CM_REMOVEFROMPLAY),
                  ExpectMessage(std::string(text) + "\n\nThese units will be permanently removed from the play!",
                                "Really delete this fine unit?!", wxYES_NO, wxID_YES),
                  ExpectMessage("NOTE: hits won't disappear even if you remove the hit counter.\nTo actually remove "
                                "hits use Hex-menu in the setup mode.",
                                "Message", wxOK, wxID_OK));
    EXPECT_EQ(0, list->GetRowCount());
    // The row is gone, but the hex still has its 2 hits.
    EXPECT_EQ(2, map->GetSit(6, 6)->GetAFHits());
}

TEST_F(UnitListTest, EditUnitStopsAtTheFirstEnemy) {
    Select(2, 2, {Unit("own"), Unit("foe", SIDE_ALLIED)});
    list->SelectRow(0, 0);
    // The foe is selected last, so it heads LineSelected; the refusal is the only dialog expected,
    // and no editor is opened.
    list->SelectRow(1, 0);
    wxTEST_DIALOG(Send(CM_EDITUNIT), ExpectMessage("You can't edit enemy units!", "HXM", wxOK, wxID_OK));
}

TEST_F(UnitListTest, RightClickSelectsTheRowAloneOnlyInAGame) {
    Select(2, 2, {Unit("A"), Unit("B"), Unit("C")});
    list->SelectRow(0, 0);
    list->SelectRow(1, 0);
    Phase = PHASE_NOGAME;
    // Outside a game a right click returns -1 and leaves both selected rows as they were.
    EXPECT_EQ(-1, list->SelectForPopup(2 * UNIT_ROW_HEIGHT + 3));
    EXPECT_EQ(2, list->CountSelected());
    Phase = PHASE_COMBAT;
    // In combat a y below the three rows returns -1.
    EXPECT_EQ(-1, list->SelectForPopup(5 * UNIT_ROW_HEIGHT + 3));
    // A y inside row 2 returns 2 and leaves that row's counter alone in the selection.
    EXPECT_EQ(2, list->SelectForPopup(2 * UNIT_ROW_HEIGHT + 3));
    EXPECT_EQ(std::vector<Counter *>{list->GetRowCounter(2)}, Chain(LineSelected));
}

TEST_F(UnitListTest, DoubleClickEditsInSetupAndInitialElseDescribes) {
    struct Case {
        const char *name;
        int phase;
        int side;
        bool describes;
    };
    const Case cases[] = {
        {"own unit in setup", PHASE_SETUP, SIDE_AXIS, false},
        {"own unit in initial", PHASE_INITIAL, SIDE_AXIS, false},
        {"enemy unit in setup", PHASE_SETUP, SIDE_ALLIED, true},
        {"own unit in movement", PHASE_MOVEMENT, SIDE_AXIS, true},
    };
    // One unit serves every case; only the phase and its side change between them.
    MyUnit *u = Unit("dbl");
    Select(2, 2, {u});
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Phase = k.phase;
        u->SetSide(k.side);
        char text[COUNTER_TEXT_SIZE];
        u->GetLongText(text, 1);
        if (k.describes) {
            // The description is the unit's long text with second argument 1, in a plain message
            // box.
            wxTEST_DIALOG(Mouse(wxEVT_LEFT_DCLICK, 0, false), ExpectMessage(text, "Unit info", wxOK, wxID_OK));
        } else {
            // The editor opens only for an own unit in setup or initial, and is dismissed with
            // Cancel.
            wxTEST_DIALOG(Mouse(wxEVT_LEFT_DCLICK, 0, false), wxExpectDismissableModal<MyUnitDlg>(wxID_CANCEL));
        }
        // Sent outside wxTEST_DIALOG because a double click on an empty row must open nothing.
        Mouse(wxEVT_LEFT_DCLICK, 3, false);      // no counter there: nothing
    }
}

TEST_F(UnitListTest, DoubleClickInSetupEditsTheUnitAndItsRowShowsIt) {
    Phase = PHASE_SETUP;
    MyUnit *u = Unit("ed", SIDE_AXIS, SIZE_BATTALION);
    u->SetType(20);
    u->SetAttack(3);
    u->SetDefense(3);
    u->SetMA(4);
    Select(2, 2, {u});
    // The row picture before any edit, to compare against.
    const HxCanvas before = list->GetRowsPicture();
    auto edit = [](const char *attack, int answer) {
        // The expectation initialises the dialog, types the attack and picks the division size,
        // then sends the list box event a user's choice would send, and closes with the given
        // answer.
        return ExpectDlg<MyUnitDlg>([=](MyUnitDlg *d) {
            d->InitDialog();
            dynamic_cast<wxTextCtrl *>(d->FindWindow(ID_UD_ATTACK))->SetValue(attack);
            auto *size = dynamic_cast<wxListBox *>(d->FindWindow(ID_UD_SIZE));
            size->SetSelection(SIZE_DIVISION);
            wxCommandEvent ev(wxEVT_LISTBOX, ID_UD_SIZE);
            ev.SetEventObject(size);
            size->GetEventHandler()->ProcessEvent(ev);
            return answer;
        });
    };

    // Cancel keeps attack 3 and the battalion size, and the row picture is equal byte for byte at
    // 3 bytes per pixel.
    wxTEST_DIALOG(Mouse(wxEVT_LEFT_DCLICK, 0, false), edit("9", wxID_CANCEL));
    EXPECT_EQ(3, u->GetFullAttack());
    EXPECT_EQ(SIZE_BATTALION, u->GetSize());
    EXPECT_EQ(0, std::memcmp(before.Data(), list->GetRowsPicture().Data(), before.GetWidth() * before.GetHeight() * 3));

    // OK stores attack 9 and the division size, and the row is redrawn, so the picture differs.
    wxTEST_DIALOG(Mouse(wxEVT_LEFT_DCLICK, 0, false), edit("9", wxID_OK));
    EXPECT_EQ(9, u->GetFullAttack());
    EXPECT_EQ(SIZE_DIVISION, u->GetSize());
    EXPECT_NE(0, std::memcmp(before.Data(), list->GetRowsPicture().Data(), before.GetWidth() * before.GetHeight() * 3));
}

// Turns the items into labels, with "-" for each separator, and deletes the menu, so it owns
// whatever menu it is given.
std::vector<std::string> Labels(wxMenu *menu) {
    std::vector<std::string> out;
    for (wxMenuItem *item : menu->GetMenuItems())
        out.push_back(item->IsSeparator() ? "-" : Bytes(item->GetItemLabel()));
    delete menu;
    return out;
}

TEST_F(UnitListTest, PopupMenuFollowsTheCounterAndThePhase) {
    const std::vector<std::string> common = {
        "Select All", "Unselect All", "-", "Unit Info...", "Edit Unit...", "Destroy To Repl. Pool...",
        "Move To Repl. Pool...", "Remove From Play..."};
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> all = common;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // These counters are locals that are never put on a map; the menu is built from each counter
    // alone together with Phase, AttackSup and PhasingPlayer.
    MyUnit builder;
    builder.SetType(13 /* construction */);
    builder.SetSide(SIDE_AXIS);
    MyUnit attacker;
    attacker.SetType(UT_ARMOR);
    attacker.SetSide(SIDE_ALLIED);
    attacker.SetOrders(ORDERS_FORT);
    MyAirUnit flying, grounded;
    flying.SetFlying(1);
    MyPts marker(PTS_ATTACK);

    struct Case {
        const char *name;
        Counter *counter;
        int phase;
        int attackSup;
        std::vector<std::string> labels;
    };
    const std::vector<std::string> overstack = {"-", "Enter Overstack", "Leave Overstack"};
    // A marker gets only the common items; a builder in movement with AttackSup 0 gets the train
    // and rail items; in combat a phasing builder gets Toggle Attack Supply only while AttackSup
    // is 1; the Allied attacker, not phasing, gets Cancel Orders and no toggle.
    const Case cases[] = {
        {"marker", &marker, PHASE_MOVEMENT, 1, common},
        {"flying air group", &flying, PHASE_MOVEMENT, 1, with({"-", "Land"})},
        {"air group on the ground", &grounded, PHASE_COMBAT, 1,
         with({"-", "Toggle Air Group Operative Status"})},
        {"builder in movement", &builder, PHASE_MOVEMENT, 0,
         with({"-", "Enter Overstack", "Leave Overstack", "-", "&Board Train", "&Leave Train", "-", "&Break Rail",
               "&Damage Airfield", "-", "Build Temp. Airfield..."})},
        {"builder in setup", &builder, PHASE_SETUP, 1,
         with({"-", "Enter Overstack", "Leave Overstack", "-", "Build Temp. Airfield...", "Build Fort...",
               "Build/Augment Airfield...", "Rebuild Port"})},
        {"builder in initial", &builder, PHASE_INITIAL, 1,
         with({"-", "Enter Overstack", "Leave Overstack", "-", "Build Fort...", "Build/Augment Airfield...",
               "Rebuild Port"})},
        {"phasing unit with attack supply", &builder, PHASE_COMBAT, 1,
         with({"-", "Toggle Attack Supply", "-", "Enter Overstack", "Leave Overstack"})},
        {"attack supply rule off", &builder, PHASE_COMBAT, 0, with(overstack)},
        {"unit with orders, not phasing", &attacker, PHASE_COMBAT, 1,
         with({"-", "Enter Overstack", "Leave Overstack", "-", "Cancel Orders"})},
    };
    // Axis is phasing in every case, so the Allied attacker is the only counter of a player who is
    // not phasing.
    PhasingPlayer = SIDE_AXIS;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Phase = k.phase;
        AttackSup = k.attackSup;
        EXPECT_EQ(k.labels, Labels(MakeUnitPopupMenu(k.counter)));
    }
}

}  // namespace
