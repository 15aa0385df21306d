// Status markers, notes and the removal of combat reports; units changing
// sides one by one or by nationality; the zoom and scroll commands. On a
// real frame, whose map window and unit list the commands use.
#include "framemapfixture.h"

#include "app/nationpairs.h"
#include "dialogs/notedlg.h"
#include "dialogs/ptsdlg.h"
#include "model/airunit.h"
#include "model/note.h"
#include "model/pts.h"
#include "model/replpool.h"
#include "model/ship.h"
#include "model/unit.h"
#include "common/messagelog.h"
#include "tests/dialogs/dlgexpect.h"

#include <wx/choicdlg.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace {

class MarkerCommandTest : public FrameMapTest {
  protected:
    // Builds a ground unit with id "1", the given side and nationality, and size 6 unless told
    // otherwise. The caller hands it on to the map or the list.
    static MyUnit *Ground(int side, int nat, int size = 6) {
        auto *u = new MyUnit;
        u->SetId("1");
        u->SetSide(side);
        u->SetNationality(nat);
        u->SetSize(size);
        return u;
    }
    // The flying flag decides whether a converted air group takes the hex's ownership with it; see
    // ChangeUnitSide.
    static MyAirUnit *Air(int side, int nat, int flying) {
        auto *a = new MyAirUnit;
        a->SetSide(side);
        a->SetNationality(nat);
        a->SetFlying(flying);
        return a;
    }
    static MyShip *Ship(int side, int nat) {
        auto *s = new MyShip;
        s->SetSide(side);
        s->SetNationality(nat);
        return s;
    }
    static MyNote *Note(int type) { return new MyNote(type); }

    // Lists the hex's counters as a click does and selects all of them; the
    // last one listed heads LineSelected.
    void SelectAllOf(int c, int r, const std::vector<Counter *> &counters) {
        // GetRowCounter returns null past the last row, which ends the loop.
        ListHex(c, r, counters);
        for (int i = 0; list->GetRowCounter(i); ++i)
            list->SelectRow(i, 1);
    }

};

// ---- status markers and notes ----

TEST_F(MarkerCommandTest, NewMarkerOrNoteThroughItsDialog) {
    // Each of the two dialogs is tried with OK and with Cancel, and a fresh unit and map are used
    // for each case.
    const struct {
        bool marker;
        int answer;
    } cases[] = {{true, wxID_OK}, {true, wxID_CANCEL}, {false, wxID_OK}, {false, wxID_CANCEL}};
    for (const auto &k : cases) {
        SCOPED_TRACE(testing::Message() << (k.marker ? "marker " : "note ") << k.answer);
        Counter *unit = Ground(SIDE_AXIS, 0);
        ListHex(2, 1, {unit});
        map->modified = 0;
        if (k.marker) {
            wxTEST_DIALOG(Send(CM_STATUSMARKER), ExpectDlg<PtsDlg>([&](PtsDlg *d) {
                              d->InitDialog();
                              d->GetCaptionField()->SetValue("Dug in");
                              d->GetPointsField()->SetValue("2");
                              return k.answer;
                          }));
        } else {
            wxTEST_DIALOG(Send(CM_TEXTNOTE), ExpectDlg<NoteDlg>([&](NoteDlg *d) {
                              d->InitDialog();
                              d->GetCaptionField()->SetValue("Plan");
                              d->GetTextField()->SetValue("Hold the bridge");
                              return k.answer;
                          }));
        }
        const std::vector<Counter *> stack = Stack(2, 1);
        if (k.answer != wxID_OK) {
            EXPECT_EQ(std::vector<Counter *>{unit}, stack);
            EXPECT_EQ(std::vector<Counter *>{unit}, Rows());
            EXPECT_EQ(0, map->modified);
        } else {
            ASSERT_EQ(2u, stack.size());
            // The new counter is found whichever end of the stack it landed on, since the test
            // does not fix the order.
            Counter *added = stack[0] == unit ? stack[1] : stack[0];
            // The list shows the unit first and the new counter after it.
            EXPECT_EQ((std::vector<Counter *>{unit, added}), Rows());
            EXPECT_EQ(1, map->modified);
            if (k.marker) {
                ASSERT_EQ(CNT_PTS, added->GetKind());
                EXPECT_STREQ("Dug in", static_cast<MyPts *>(added)->GetCaption());
                EXPECT_EQ(2, static_cast<MyPts *>(added)->GetPoints());
            } else {
                ASSERT_EQ(CNT_NOTE, added->GetKind());
                EXPECT_EQ(NOTE_TEXT, static_cast<MyNote *>(added)->GetType());
                EXPECT_STREQ("Hold the bridge", static_cast<MyNote *>(added)->GetText());
            }
        }
        // The list is cleared before the map is rebuilt, so no row is left naming a counter of the
        // old map.
        list->Clear();
        map->FreeMap();
        map->AllocMap();
    }
}

TEST_F(MarkerCommandTest, MarkerCommandsNeedASelectedHex) {
    // With no hex chosen, all three commands stop at the same message.
    for (int id : {CM_STATUSMARKER, CM_TEXTNOTE, CM_REMOVECOUNTER})
        wxTEST_DIALOG(Send(id), ExpectMessage("Select hex first!", "HXM", wxOK, wxID_OK));
    // Once a hex is current, Remove Counter gives a different refusal instead.
    cur = wxPoint(1, 1);
    wxTEST_DIALOG(Send(CM_REMOVECOUNTER), ExpectMessage("You shouldn't be here (use 'Remove Unit' command instead)!",
                                                        "Message", wxOK, wxID_OK));
}

// ---- combat reports ----

TEST_F(MarkerCommandTest, RemoveAllCombatReports) {
    std::vector<Counter *> here;
    for (int i = 0; i < 25; ++i)
        here.push_back(Note(NOTE_COMBAT_REPORT + i % 4));
    Counter *plainNote = Note(NOTE_TEXT);
    here.push_back(plainNote);
    Counter *selectedReport = Note(NOTE_BOMBING_REPORT);
    here.push_back(selectedReport);
    ListHex(2, 2, here);
    for (int i = 0; list->GetRowCounter(i); ++i)
        if (list->GetRowCounter(i) == selectedReport)
            list->SelectRow(i, 1);
    ASSERT_EQ(selectedReport, LineSelected);
    map->InsertUnit(4, 0, Note(NOTE_NAVAL_COMBAT_REPORT));
    map->InsertUnit(4, 0, Note(NOTE_AIR_COMBAT_REPORT));
    map->modified = 0;

    // Answering No removes nothing in either hex and leaves the map unmodified.
    wxTEST_DIALOG(Send(CM_REMOVEALLCOMBATREPORTS), ExpectMessage("Really remove ALL air and ground combat reports?",
                                                                 "HXM", wxYES_NO, wxID_NO));
    EXPECT_EQ(26u, Stack(2, 2).size());
    EXPECT_EQ(2u, Stack(4, 0).size());
    EXPECT_EQ(0, map->modified);

    wxTEST_DIALOG(Send(CM_REMOVEALLCOMBATREPORTS), ExpectMessage("Really remove ALL air and ground combat reports?",
                                                                 "HXM", wxYES_NO, wxID_YES));
    // Answering Yes clears the reports from both hexes and keeps the plain text note. The selected
    // report leaves the hex but stays listed and selected.
    EXPECT_EQ(std::vector<Counter *>{plainNote}, Stack(2, 2));
    EXPECT_EQ(std::vector<Counter *>{}, Stack(4, 0));
    EXPECT_EQ(selectedReport, LineSelected);
    EXPECT_EQ((std::vector<Counter *>{plainNote, selectedReport}), Rows());
    EXPECT_EQ(1, map->modified);
}

// ---- one counter at a time to the other side ----

TEST_F(MarkerCommandTest, ChangeUnitSide) {
    // ownerBefore sets both the hex owner and the counter's side. A natAfter of -1 skips the
    // nationality check for counters that have none.
    const struct {
        const char *name;
        Counter *(*make)();
        int ownerBefore;
        bool converted;
        int natAfter, sideAfter, ownerAfter;
    } cases[] = {
        {"Soviet ground unit", [] { return (Counter *)Ground(SIDE_AXIS, 27); }, SIDE_AXIS, true, 0, SIDE_ALLIED,
         SIDE_ALLIED},
        {"French air group on the ground", [] { return (Counter *)Air(SIDE_ALLIED, 7, 0); }, SIDE_ALLIED, true, 19,
         SIDE_AXIS, SIDE_AXIS},
        {"Soviet air group flying", [] { return (Counter *)Air(SIDE_ALLIED, 0, 1); }, SIDE_ALLIED, true, 14, SIDE_AXIS,
         SIDE_ALLIED},
        {"Soviet Naval ship", [] { return (Counter *)Ship(SIDE_AXIS, 17); }, SIDE_AXIS, true, 0, SIDE_ALLIED,
         SIDE_AXIS},
        {"Wehrmacht unit", [] { return (Counter *)Ground(SIDE_AXIS, 0); }, SIDE_AXIS, false, 0, SIDE_AXIS, SIDE_AXIS},
        {"status marker", [] { return (Counter *)new MyPts; }, SIDE_AXIS, false, -1, SIDE_AXIS, SIDE_AXIS},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        list->UnselectAll();
        list->Clear();
        map->FreeMap();
        map->AllocMap();
        map->GetSit(3, 1)->SetOwner(k.ownerBefore);
        // make builds a new counter for each case, and the map was rebuilt just above.
        Counter *cnt = k.make();
        cnt->SetSide(k.ownerBefore);
        SelectAllOf(3, 1, {cnt});
        ASSERT_EQ(cnt, LineSelected);
        map->modified = 0;
        // The MessageLog captures each message box shown while it lives, in log.shown.
        MessageLog log;
        Send(CM_CHANGEUNITSIDE);
        std::vector<std::string> expected;
        char text[COUNTER_TEXT_SIZE];
        cnt->GetLongText(text, 0);
        // A converted counter gets its long text with two spaces before "is now". An unconvertible
        // unit gets the no-counterpart message, and any other kind, such as the status marker,
        // gets none.
        if (k.converted)
            expected.push_back(std::string("HXM|") + text + "  is now " + (k.sideAfter ? "allied" : "axis") + " unit");
        else if (cnt->GetKind() == CNT_UNIT)
            expected.push_back("HXM|There is no corresponding allied nationality/group for Wehrmacht");
        EXPECT_EQ(expected, log.shown);
        if (k.natAfter >= 0) {
            // The nationality is read through the concrete type that GetKind picks.
            EXPECT_EQ(k.natAfter, cnt->GetKind() == CNT_SHIP ? static_cast<MyShip *>(cnt)->GetNationality()
                                                             : cnt->GetKind() == CNT_UNIT
                                                                   ? static_cast<MyUnit *>(cnt)->GetNationality()
                                                                   : static_cast<MyAirUnit *>(cnt)->GetNationality());
        }
        EXPECT_EQ(k.sideAfter, cnt->GetSide());
        EXPECT_EQ(k.ownerAfter, map->GetSit(3, 1)->GetOwner());
        EXPECT_EQ(k.converted ? 1 : 0, map->modified);
    }
}

TEST_F(MarkerCommandTest, ChangeUnitSideTakesEachSelectedCounterInListOrder) {
    MyUnit *soviet = Ground(SIDE_AXIS, 27, 9), *german = Ground(SIDE_AXIS, 0, 8);
    MyShip *ship = Ship(SIDE_AXIS, 2);
    SelectAllOf(0, 0, {soviet, german, ship});
    // The expected order is the chain LineSelected heads, and the messages must follow it one per
    // counter.
    const std::vector<Counter *> order = Chain(LineSelected);
    MessageLog log;
    Send(CM_CHANGEUNITSIDE);
    ASSERT_EQ(3u, log.shown.size());
    for (size_t i = 0; i < order.size(); ++i) {
        char text[COUNTER_TEXT_SIZE];
        order[i]->GetLongText(text, 0);
        const std::string msg = order[i] == german
                                    ? "HXM|There is no corresponding allied nationality/group for Wehrmacht"
                                    : std::string("HXM|") + text + "  is now allied unit";
        EXPECT_EQ(msg, log.shown[i]);
    }
    EXPECT_EQ(SIDE_ALLIED, soviet->GetSide());
    EXPECT_EQ(SIDE_AXIS, german->GetSide());
    // The ship converts along with the Soviet unit, taking its counterpart nationality, while the
    // German unit stays Axis.
    EXPECT_EQ(15, ship->GetNationality());
}

TEST_F(MarkerCommandTest, ChangeUnitSideNeedsSelectedCounters) {
    // The message comes first with no hex at all, then with a hex listed but no row selected.
    wxTEST_DIALOG(Send(CM_CHANGEUNITSIDE), ExpectMessage("Select some units first", "HXM", wxOK, wxID_OK));
    ListHex(1, 1, {Ground(SIDE_AXIS, 27)});
    wxTEST_DIALOG(Send(CM_CHANGEUNITSIDE), ExpectMessage("Select some units first", "HXM", wxOK, wxID_OK));
}

TEST(NationPairs, CounterpartsBothWays) {
    const struct {
        int table, side, nat, counterpart;
    } cases[] = {
        {NATION_GROUND, 0, 40, 12}, {NATION_GROUND, 1, 12, 40}, {NATION_GROUND, 0, 0, -1}, {NATION_GROUND, 1, 59, -1},
        {NATION_AIR, 0, 19, 7},     {NATION_AIR, 1, 30, 8},     {NATION_AIR, 0, 0, -1},    {NATION_SHIP, 0, 15, 23},
        {NATION_SHIP, 1, 0, 17},    {NATION_SHIP, 1, 1, -1},    {NATION_GROUND, 2, 4, -1}, {3, 0, 4, -1},
    };
    // CounterpartNationality(table, side, nat) maps both ways, for example ground side 0 40→12 and
    // side 1 12→40. It returns -1 for a nation with no pair, for side 2 and for table 3.
    for (const auto &c : cases)
        EXPECT_EQ(c.counterpart, CounterpartNationality(c.table, c.side, c.nat))
            << c.table << " " << c.side << " " << c.nat;
}

// ---- a whole nationality to the other side ----

// Picks a row of the nationality list, or cancels it for -1; keeps what the
// list offered.
ExpectDlg<wxSingleChoiceDialog> ChooseNationality(int row, std::vector<std::string> *offered = nullptr) {
    // The dialog must carry the title "HXM" and the single prompt text. When asked, the list box's
    // entries are copied in order before a row is picked.
    return ExpectDlg<wxSingleChoiceDialog>([=](wxSingleChoiceDialog *d) {
        EXPECT_EQ("HXM", Bytes(d->GetTitle()));
        EXPECT_EQ(std::vector<std::string>{"Select nationality"}, TextsOf(d));
        if (offered)
            for (wxWindow *w : d->GetChildren())
                if (auto *box = dynamic_cast<wxListBox *>(w))
                    for (unsigned i = 0; i < box->GetCount(); ++i)
                        offered->push_back(Bytes(box->GetString(i)));
        // A row of -1 cancels the dialog instead of picking anything.
        if (row < 0)
            return wxID_CANCEL;
        d->SetSelection(row);
        return wxID_OK;
    });
}

TEST_F(MarkerCommandTest, ConvertNationalityLeavesSelectedAndPooledUnits) {
    MyUnit *inHex = Ground(SIDE_ALLIED, 0), *elsewhere = Ground(SIDE_ALLIED, 0);
    MyUnit *french = Ground(SIDE_ALLIED, 12), *german = Ground(SIDE_AXIS, 0);
    MyUnit *selected = Ground(SIDE_ALLIED, 0), *pooled = Ground(SIDE_ALLIED, 0);
    map->InsertUnit(0, 0, inHex);
    map->InsertUnit(0, 0, french);
    map->InsertUnit(5, 3, elsewhere);
    map->InsertUnit(5, 3, german);
    map->GetSit(5, 3)->SetOwner(SIDE_ALLIED);
    SelectAllOf(2, 2, {selected});
    ASSERT_EQ(1, ReplPools[SIDE_ALLIED].Add(pooled));
    map->modified = 0;

    // Cancelling the choice converts nothing and leaves the map unmodified.
    wxTEST_DIALOG(map->CmConvertNationality(SIDE_AXIS), ChooseNationality(-1));
    EXPECT_EQ(SIDE_ALLIED, inHex->GetSide());
    EXPECT_EQ(0, map->modified);

    std::vector<std::string> offered;
    wxTEST_DIALOG(Send(CM_CONVERTNATIONALITYTOAXIS), ChooseNationality(9, &offered));
    // The list offers one row per ground pair; row 9 is the one chosen here.
    ASSERT_EQ((size_t)GROUND_PAIRS, offered.size());
    EXPECT_EQ("Finnish", offered[0]);
    EXPECT_EQ("Soviet", offered[9]);
    EXPECT_EQ("French", offered[18]);  // the Allied name of the row
    // Both placed units of the chosen nationality convert, in whichever hex they stand.
    for (MyUnit *u : {inHex, elsewhere}) {
        EXPECT_EQ(SIDE_AXIS, u->GetSide());
        EXPECT_EQ(27, u->GetNationality());
    }
    // The unit in the selected list, the pooled one and the one of another nationality are all
    // left as they were.
    for (MyUnit *u : {selected, pooled, french}) {
        EXPECT_EQ(SIDE_ALLIED, u->GetSide());
        EXPECT_NE(27, u->GetNationality());
    }
    EXPECT_EQ(selected, LineSelected);
    // The Axis unit of nationality 0 keeps its nationality, since only the other side's units are
    // taken.
    EXPECT_EQ(0, german->GetNationality());
    // Ground units hold the hex: its owner stays.
    EXPECT_EQ(SIDE_ALLIED, map->GetSit(5, 3)->GetOwner());
    EXPECT_EQ(1, map->modified);
}

TEST_F(MarkerCommandTest, ConvertNationalityTakesAirGroupsOfTheNationsAirPair) {
    const struct {
        const char *name;
        int to, row;
        int airNat, flying;  // an air group of the other side, alone in its hex
        int natAfter, sideAfter, ownerAfter;
    } cases[] = {
        {"Soviet", SIDE_AXIS, 9, 0, 0, 14, SIDE_AXIS, SIDE_AXIS},
        {"Soviet, flying", SIDE_AXIS, 9, 0, 1, 14, SIDE_AXIS, SIDE_ALLIED},
        {"Soviet Guards take only their own", SIDE_AXIS, 10, 0, 0, 0, SIDE_ALLIED, SIDE_ALLIED},
        {"Soviet NKVD has no air", SIDE_AXIS, 11, 0, 0, 0, SIDE_ALLIED, SIDE_ALLIED},
        {"French Metropolitan takes French", SIDE_ALLIED, 18, 19, 0, 7, SIDE_ALLIED, SIDE_ALLIED},
        {"French Colonial has no air", SIDE_ALLIED, 20, 19, 0, 19, SIDE_AXIS, SIDE_AXIS},
    };
    // In each case a single air group of the side opposite k.to holds its hex. The chosen row's
    // air pair decides whether it converts, a flying group leaves the hex owner as it was, and
    // rows with no air pair leave it alone.
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        map->FreeMap();
        map->AllocMap();
        // 1 - k.to is the side opposite the target side.
        MyAirUnit *air = Air(1 - k.to, k.airNat, k.flying);
        map->InsertUnit(4, 1, air);
        map->GetSit(4, 1)->SetOwner(1 - k.to);
        wxTEST_DIALOG(map->CmConvertNationality(k.to), ChooseNationality(k.row));
        EXPECT_EQ(k.natAfter, air->GetNationality());
        EXPECT_EQ(k.sideAfter, air->GetSide());
        EXPECT_EQ(k.ownerAfter, map->GetSit(4, 1)->GetOwner());
    }
}

// ---- zoom and scroll ----

TEST_F(MarkerCommandTest, ZoomCommandsStepThroughTheZoomLevels) {
    const struct {
        int id;
        float zoom;
    } steps[] = {{CM_ZOOMIN, 0.5f}, {CM_ZOOMIN, 0.5f}, {CM_ZOOM100, 1.0f}, {CM_ZOOMOUT, 1.5f},
                 {CM_ZOOMOUT, 2.0f}, {CM_ZOOMIN, 1.5f}, {CM_ZOOM100, 1.0f}};
    // Zooming in twice gives 0.5 both times, so zooming in stops at 0.5, and zooming out goes 1.5
    // then 2.0. These values are exact in binary, which lets EXPECT_EQ compare the floats
    // directly.
    for (const auto &s : steps) {
        Send(s.id);
        EXPECT_EQ(s.zoom, map->GetZoom()) << s.id;
    }
}

TEST_F(MarkerCommandTest, ScrollCommandsAreNotThereYet) {
    for (int id : {CM_SCROLLUP, CM_SCROLLDOWN, CM_SCROLLLEFT, CM_SCROLLRIGHT})
        wxTEST_DIALOG(Send(id), ExpectMessage("Scroll: TODO", "HXM", wxOK, wxID_OK));
}

}  // namespace
