// The replacement pool window: titles, the scroll rows of a pool, picking an
// entry by a click, and the three buttons that change or hand out entries.
#include "dialogs/airunitdlg.h"
#include "dialogs/repldlg.h"
#include "dialogs/unitdlg.h"
#include "gfx/canvas.h"
#include "mapview/appstate.h"
#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/nationalities.h"
#include "model/replpool.h"
#include "model/unit.h"
#include "tests/dialogs/controlevents.h"
#include "tests/dialogs/dlgexpect.h"

#include <wx/scrolbar.h>

namespace {

// SetUp makes Axis the current player and resets DialogActive, the add-air-unit record and the
// Last* values, so dialogs opened by Add start from the same state in every test.
class ReplDlgTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        DialogActive = 0;
        CurrentPlayer = SIDE_AXIS;
        MyAddAirUnitData = MyAddAirUnitRecord();
        LastAirType = LastAirNationality = LastCapabilityCode = 0;
    }

    // n ground units in the Axis pool, entry i with attack i % 100.
    static void FillPool(int n, CounterPool &pool = ReplPools[SIDE_AXIS]) {
        for (int i = 0; i < n; ++i) {
            auto *u = new MyUnit();
            u->SetSide(SIDE_AXIS);
            u->SetAttack(i % 100);
            u->SetSize(SIZE_DIVISION);
            pool.Add(u);
        }
    }

    // A left-button press goes straight to the dialog's handler. No real mouse is needed, and the
    // coordinates are the ones the grid tests use.
    static void Click(ReplDlg *d, int x, int y) {
        wxMouseEvent event(wxEVT_LEFT_DOWN);
        event.m_x = x;
        event.m_y = y;
        event.SetEventObject(d);
        d->GetEventHandler()->ProcessEvent(event);
    }

    // A button command is sent to the child with that id, as a click on it would send.
    static void Press(ReplDlg *d, int id) { SendCommand(d->FindWindow(id), wxEVT_BUTTON, 0); }

    // The event carries the position the bar kept after SetThumbPosition, not pos. So 1000 arrives
    // as the last allowed first row, for example 26 - 10 = 16 for a range of 26.
    static void ScrollTo(ReplDlg *d, int pos) {
        wxScrollBar *bar = d->GetScrollBar();
        bar->SetThumbPosition(pos);
        wxScrollEvent event(wxEVT_SCROLL_THUMBRELEASE, ID_REPL_SCROLL, bar->GetThumbPosition(), wxVERTICAL);
        event.SetEventObject(bar);
        bar->GetEventHandler()->ProcessEvent(event);
    }

    // The info text shows the selected entry's long text, and it is empty when nothing is
    // selected.
    static std::string Info(ReplDlg *d) { return Bytes(d->GetInfoText()->GetLabel()); }
};

// The frame title is fixed at construction. InitDialog replaces it with one naming the side and
// whether the pool is the air pool.
TEST_F(ReplDlgTest, TitleFollowsTheSideAndThePool) {
    const struct {
        int side, air;
        const char *title;
    } cases[] = {{SIDE_AXIS, 0, "Axis replacement pool"},       {SIDE_AXIS, 1, "Axis air replacement pool"},
                 {SIDE_ALLIED, 0, "Allied replacement pool"},   {SIDE_ALLIED, 1, "Allied air replacement pool"},
                 {SIDE_NEUTRAL, 0, "Neutral replacement pool"}, {SIDE_NEUTRAL, 1, "Neutral air replacement pool"}};
    for (const auto &c : cases) {
        CurrentPlayer = c.side;
        ReplDlg dlg(frame);
        dlg.SetAirPool(c.air);
        EXPECT_EQ("Replacement Pool", Bytes(dlg.GetTitle()));
        wxTEST_DIALOG(dlg.ShowModal(), ExpectDlg<ReplDlg>([&](ReplDlg *d) {
                          d->InitDialog();
                          EXPECT_EQ(c.title, Bytes(d->GetTitle()));
                          // A side without pools shows an empty one.
                          Click(d, 20, 14);
                          EXPECT_EQ(-1, d->GetSelectedIndex());
                          return wxID_CANCEL;
                      }));
        EXPECT_EQ(nullptr, dlg.GetSelectedUnit());
    }
}

// The range is the number of 10-entry rows plus one, but never below 10. For example, 99 entries
// give 10, 105 give 11 and 250 give 26. With 10 rows shown, the last first row is range - 10,
// which is 16 for 250 entries.
TEST_F(ReplDlgTest, ScrollRowsFollowThePoolSize) {
    const struct {
        int entries, range, lastPos;
    } cases[] = {{0, 10, 0}, {99, 10, 0}, {100, 11, 1}, {105, 11, 1}, {250, 26, 16}};
    for (const auto &c : cases) {
        ReplPools[SIDE_AXIS].Clear();
        FillPool(c.entries);
        ReplDlg dlg(frame);
        wxTEST_DIALOG(dlg.ShowModal(), ExpectDlg<ReplDlg>([&](ReplDlg *d) {
                          d->InitDialog();
                          wxScrollBar *bar = d->GetScrollBar();
                          EXPECT_EQ(c.range, bar->GetRange()) << c.entries;
                          EXPECT_EQ(10, bar->GetThumbSize());
                          EXPECT_EQ(5, bar->GetPageSize());
                          ScrollTo(d, 1000);
                          EXPECT_EQ(c.lastPos, d->GetFirstRow()) << c.entries;
                          return wxID_CANCEL;
                      }));
    }
}

// Cells are 30 pixels square, 10 to a row, starting at (20, 14). At scroll 0, (115, 79) is column
// 3 and row 2, which is entry 23. At scroll 1 the rows move by 10, so (50, 284) is entry (9 + 1) *
// 10 + 1 = 101. Point (200, 284) would be entry 106, which is past entry 104, so the click gives
// -1.
TEST_F(ReplDlgTest, ClickPicksTheEntryUnderIt) {
    FillPool(105);
    ReplDlg dlg(frame);
    dlg.InitDialog();
    const struct {
        int scroll, x, y, index;
    } cases[] = {
        {0, 115, 79, 23}, {0, 20, 14, 0},    {0, 319, 313, 99}, {1, 20, 14, 10},   {1, 115, 79, 33},
        {1, 50, 284, 101}, {1, 110, 284, 103}, {1, 200, 284, -1}, {1, 319, 313, -1},
    };
    for (const auto &c : cases) {
        ScrollTo(&dlg, c.scroll);
        Click(&dlg, c.x, c.y);
        EXPECT_EQ(c.index, dlg.GetSelectedIndex()) << c.x << "," << c.y << " at " << c.scroll;
        // Empty when no entry is picked, so a click off the entries must also clear the info text.
        char text[COUNTER_TEXT_SIZE] = "";
        if (c.index >= 0)
            ReplPools[SIDE_AXIS].GetUnit(c.index)->GetLongText(text, 0);
        EXPECT_EQ(text, Info(&dlg));
    }
    // Outside the grid a click changes nothing: not the next row's entry at
    // the right, not a row below the shown ones.
    ScrollTo(&dlg, 0);
    // Entry 23 is picked first, so the clicks below must leave it selected.
    Click(&dlg, 115, 79);
    for (const wxPoint &p : {wxPoint(330, 79), wxPoint(115, 330), wxPoint(5, 79), wxPoint(115, 5)}) {
        Click(&dlg, p.x, p.y);
        EXPECT_EQ(23, dlg.GetSelectedIndex()) << p.x << "," << p.y;
    }
    // A new dialog with nothing picked stays that way after clicks outside the grid.
    ReplDlg fresh(frame);
    fresh.InitDialog();
    Click(&fresh, 330, 79);
    Click(&fresh, 115, 330);
    EXPECT_EQ(-1, fresh.GetSelectedIndex());
    EXPECT_EQ("", Info(&fresh));
}

// RenderPool draws onto a grid-sized canvas filled with (1, 2, 3), so any pixel left that colour
// was not drawn.
TEST_F(ReplDlgTest, ShownRowsAreDrawnWithTheSelectionFramed) {
    FillPool(105);
    ReplDlg dlg(frame);
    dlg.InitDialog();
    ScrollTo(&dlg, 1);
    Click(&dlg, 115, 79);  // entry 33
    HxCanvas canvas(REPL_GRID_WIDTH, REPL_GRID_HEIGHT, HxColour(1, 2, 3));
    dlg.RenderPool(canvas);
    // Entry 33 sits in shown row 2, column 3; its frame is black around it.
    EXPECT_EQ(HX_BLACK, canvas.GetPixel(20 + 90 - 2, 14 + 60 - 2));
    EXPECT_EQ(HxColour(1, 2, 3), canvas.GetPixel(20 + 90 - 3, 14 + 60 - 3));
    // The last entry, 104, is in shown row 9, column 4; nothing after it.
    EXPECT_NE(HxColour(1, 2, 3), canvas.GetPixel(20 + 120 + 5, 14 + 270 + 5));
    EXPECT_EQ(HxColour(1, 2, 3), canvas.GetPixel(20 + 150 + 5, 14 + 270 + 5));
}

TEST_F(ReplDlgTest, DeleteAsksThenRemovesTheEntryForGood) {
    FillPool(12);
    ReplDlg dlg(frame);
    dlg.InitDialog();
    // With nothing selected, Delete does nothing and asks nothing. No message is expected here.
    Press(&dlg, ID_REPL_DELETE);  // nothing selected: no question
    EXPECT_EQ(12, ReplPools[SIDE_AXIS].GetCount());

    // x = 20 + 4 * 30 is column 4 of row 0, which is index 4.
    Click(&dlg, 20 + 4 * 30, 14);  // the 5th
    const std::string question = "This will permanently remove selected unit, are you sure?";
    wxTEST_DIALOG(Press(&dlg, ID_REPL_DELETE), ExpectMessage(question, "HXM", wxYES_NO, wxID_NO));
    // Answering No keeps the entry and keeps it selected.
    EXPECT_EQ(12, ReplPools[SIDE_AXIS].GetCount());
    EXPECT_EQ(4, dlg.GetSelectedIndex());

    wxTEST_DIALOG(Press(&dlg, ID_REPL_DELETE), ExpectMessage(question, "HXM", wxYES_NO, wxID_YES));
    ASSERT_EQ(11, ReplPools[SIDE_AXIS].GetCount());
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(i < 4 ? i : i + 1, ReplPools[SIDE_AXIS].GetUnit(i)->GetAttack()) << i;
    EXPECT_EQ(-1, dlg.GetSelectedIndex());
    EXPECT_EQ("", Info(&dlg));
}

// At scroll 1, (20, 284) is entry 100 each time, because each delete moves the next entry into its
// place. Five deletes leave 100 entries, so the range is 100 / 10 + 1 = 11 and row 1 stays first.
TEST_F(ReplDlgTest, DeletingPastTheLastRowsKeepsTheViewOnThePool) {
    FillPool(105);
    ReplDlg dlg(frame);
    dlg.InitDialog();
    ScrollTo(&dlg, 1);
    const std::string question = "This will permanently remove selected unit, are you sure?";
    for (int i = 0; i < 5; ++i) {
        Click(&dlg, 20, 284);  // entry 100
        wxTEST_DIALOG(Press(&dlg, ID_REPL_DELETE), ExpectMessage(question, "HXM", wxYES_NO, wxID_YES));
    }
    EXPECT_EQ(11, dlg.GetScrollBar()->GetRange());
    EXPECT_EQ(1, dlg.GetFirstRow());
    // At scroll 1, column 9 of shown row 8 is entry 99.
    Click(&dlg, 290, 254);  // entry 99
    wxTEST_DIALOG(Press(&dlg, ID_REPL_DELETE), ExpectMessage(question, "HXM", wxYES_NO, wxID_YES));
    EXPECT_EQ(99, ReplPools[SIDE_AXIS].GetCount());
    // With 99 entries the range falls to 10, so the first row is pulled back to 0 to keep the view
    // within the pool.
    EXPECT_EQ(10, dlg.GetScrollBar()->GetRange());
    EXPECT_EQ(0, dlg.GetScrollBar()->GetThumbPosition());
    EXPECT_EQ(0, dlg.GetFirstRow());
}

// Add in the air pool opens the air-unit editor. OK puts one air counter for the current side into
// the Axis air pool, stamped with Year, Month and Turn. The ground pool is left alone.
TEST_F(ReplDlgTest, AddUnitPutsTheEditedCounterInThePool) {
    Year = 1942;
    Month = 5;
    Turn = 1;
    ReplDlg air(frame);
    air.SetAirPool(1);
    air.InitDialog();
    wxTEST_DIALOG(Press(&air, ID_REPL_ADD), ExpectDlg<MyAddAirUnit>([](MyAddAirUnit *d) {
                      d->InitDialog();
                      return wxID_OK;
                  }));
    ASSERT_EQ(1, AirReplPools[SIDE_AXIS].GetCount());
    EXPECT_EQ(CNT_AIRUNIT, AirReplPools[SIDE_AXIS].GetUnit(0)->GetKind());
    EXPECT_EQ(SIDE_AXIS, AirReplPools[SIDE_AXIS].GetUnit(0)->GetSide());
    EXPECT_EQ(1942, AirReplPools[SIDE_AXIS].GetYear(0));
    EXPECT_EQ(5, AirReplPools[SIDE_AXIS].GetMonth(0));
    EXPECT_EQ(1, AirReplPools[SIDE_AXIS].GetTurn(0));
    EXPECT_EQ(0, ReplPools[SIDE_AXIS].GetCount());

    // A cancelled editor adds nothing.
    wxTEST_DIALOG(Press(&air, ID_REPL_ADD), ExpectDlg<MyAddAirUnit>([](MyAddAirUnit *) { return wxID_CANCEL; }));
    EXPECT_EQ(1, AirReplPools[SIDE_AXIS].GetCount());

    ReplDlg ground(frame);
    ground.InitDialog();
    // The ground pool opens the ground unit editor instead.
    wxTEST_DIALOG(Press(&ground, ID_REPL_ADD), ExpectDlg<MyUnitDlg>([](MyUnitDlg *) { return wxID_CANCEL; }));
    EXPECT_EQ(0, ReplPools[SIDE_AXIS].GetCount());
}

// The air pool is filled to REPL_POOL_SIZE. The editor's OK is then refused with a message, and
// the count and scroll range stay at their full-pool values.
TEST_F(ReplDlgTest, FullPoolRefusesTheNewCounterWithAMessage) {
    FillPool(REPL_POOL_SIZE, AirReplPools[SIDE_AXIS]);
    ReplDlg dlg(frame);
    dlg.SetAirPool(1);
    dlg.InitDialog();
    wxTEST_DIALOG(Press(&dlg, ID_REPL_ADD),
                  ExpectDlg<MyAddAirUnit>([](MyAddAirUnit *d) {
                      d->InitDialog();
                      return wxID_OK;
                  }),
                  ExpectMessage("Replacement pool is full, can't add unit", "HXM", wxOK, wxID_OK));
    EXPECT_EQ(REPL_POOL_SIZE, AirReplPools[SIDE_AXIS].GetCount());
    EXPECT_EQ(REPL_POOL_SIZE / 10 + 1, dlg.GetScrollBar()->GetRange());
}

// Rebuild with nothing picked shows a message and leaves the dialog open. After entry 2 is picked
// (x = 20 + 2 * 30), Rebuild ends the dialog with wxID_OK. The picked unit is handed out and is
// still in the pool.
TEST_F(ReplDlgTest, RebuildHandsOutThePickedCounterStillInThePool) {
    FillPool(3);
    ReplDlg dlg(frame);
    int result = 0;
    wxTEST_DIALOG(result = dlg.ShowModal(), ExpectDlg<ReplDlg>([](ReplDlg *d) {
                      d->InitDialog();
                      wxTEST_DIALOG(Press(d, ID_REPL_REBUILD),
                                    ExpectMessage("Select unit to rebuild first!", "HXM", wxOK, wxID_OK));
                      EXPECT_EQ(nullptr, d->GetSelectedUnit());
                      Click(d, 20 + 2 * 30, 14);
                      Press(d, ID_REPL_REBUILD);
                      // The handler returns the code Rebuild set, so the outer call reports what
                      // the button chose.
                      return d->GetReturnCode();
                  }));
    EXPECT_EQ(wxID_OK, result);
    EXPECT_EQ(ReplPools[SIDE_AXIS].GetUnit(2), dlg.GetSelectedUnit());
    EXPECT_EQ(3, ReplPools[SIDE_AXIS].GetCount());
}

}  // namespace
