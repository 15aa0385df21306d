// The command table and the commands the frame carries out itself.
#include "framefixture.h"

#include "model/rulevalues.h"
#include "tests/dialogs/dlgexpect.h"

#include <wx/textdlg.h>

#include <cstdlib>
#include <map>
#include <set>

namespace {

// Every command id the program routes.
const int allIds[] = {
    // File
    24331, 24332, 11943, 24333, 24334, 24357, 24358, 24359, 24360, 24361, 24310,
    // Options
    103, 113, 129, 11868, 11910, 112, 24356, 11853, 11887, 11881, 11880, 11883, 11909, 11911, 24364, 101, 11850,
    24353, 24354,
    // View
    24349, 24350, 24351, 24342, 24341, 24340, 24343, 24, 11888, 11884, 24352, 11931, 11905, 11907, 11933, 11934,
    11936, 11930, 11906, 11904, 11913, 11935, 24347, 24346, 11912, 11914, 11915, 11916, 11917, 11918, 11919,
    // Hex
    130, 11889, 11875, 11876, 11932, 24362, 24363, 14, 17, 11866, 11870, 11871, 133, 20, 11885, 11886, 11857, 11858,
    11859, 11860, 11863, 11865, 11862, 11877, 11900,
    // Units
    109, 116, 132, 136, 115, 11852, 24348, 110, 11856, 11847, 11947,
    // Move
    111, 138, 135, 139, 4, 1, 2, 5, 6, 3, 11903, 11902, 18, 19, 11894, 11895, 11896, 11897, 8,
    // Fly
    21, 11846, 11848, 23, 11844, 11845, 22, 11920, 11922,
    // Orders
    11873, 140, 11851, 11854, 134, 121, 123, 122, 124, 11864,
    // Misc
    131, 11842, 11843, 114, 11940, 11941, 11942, 11938, 11937, 11939, 11921, 11869, 11867,
    // Help
    2001, 2010, 2009,
    // Tools and popups only
    0, 11898, 11899, 11901, 107, 15, 16, 11849,
    // Routed although nothing sends them
    13, 104, 117, 118, 119, 120, 125, 126, 127, 128, 137, 11855, 11874, 11893, 11892, 11908, 11924, 11946, 11948,
};

// Derives from the frame only to reach the protected static event table that wxWidgets declares
// for it.
struct FrameTable : MyFrame {
    static const wxEventTable &Table() { return sm_eventTable; }
};

// Walks the static table up to its wxEVT_NULL terminator. Each menu entry must route one id rather
// than a range. A multiset is used so that a duplicated or missing id makes the comparison fail,
// and any event type other than menu, close and size counts as a failure.
TEST(CommandTable, OneEntryForEachOf178IdsPlusCloseAndSize) {
    std::multiset<int> routed;
    int close = 0, size = 0;
    for (const wxEventTableEntry *e = FrameTable::Table().entries; e->m_eventType != wxEVT_NULL; ++e) {
        if (e->m_eventType == wxEVT_MENU) {
            EXPECT_EQ(wxID_ANY, e->m_lastId) << e->m_id;
            routed.insert(e->m_id);
        } else if (e->m_eventType == wxEVT_CLOSE_WINDOW) {
            ++close;
        } else if (e->m_eventType == wxEVT_SIZE) {
            ++size;
        } else {
            ADD_FAILURE() << "entry of event type " << e->m_eventType;
        }
    }
    EXPECT_EQ(1, close);
    EXPECT_EQ(1, size);
    const std::multiset<int> expected(std::begin(allIds), std::end(allIds));
    // Checks the expected list itself, so a miscounted list fails here rather than looking like a
    // routing fault.
    EXPECT_EQ(178u, expected.size());
    EXPECT_EQ(expected, routed);
}

using CommandTest = FrameTest;

TEST_F(CommandTest, APopupItemOfTheMapReachesTheFrame) {
    MakeFrame();
    wxCommandEvent ev(wxEVT_MENU, CM_TELEPORT);
    // The event is sent to the map, not the frame; command events travel up the parent chain, so
    // the frame's table has to handle it.
    frame->GetMap()->GetEventHandler()->ProcessEvent(ev);
    EXPECT_EQ(1, TeleportMode);
}

TEST_F(CommandTest, TeleportFromTheMenuPressesTheTool) {
    Phase = PHASE_SETUP;
    MakeFrame();
    Send(CM_TELEPORT);
    EXPECT_EQ(1, TeleportMode);
    EXPECT_TRUE(Tools()->GetToolState(CM_TELEPORT));
    // Clearing the mode through the application resets both the flag and the pressed tool.
    wxGetApp().ClearTeleportMode();
    EXPECT_EQ(0, TeleportMode);
    EXPECT_FALSE(Tools()->GetToolState(CM_TELEPORT));
}

TEST_F(CommandTest, ViewTogglesFlipTheirStateAndMarks) {
    Phase = PHASE_MOVEMENT;
    MakeFrame();
    Send(CM_SHOWHEXOWNERS);
    EXPECT_EQ(1, frame->GetMap()->showHexOwners);
    EXPECT_TRUE(Tools()->GetToolState(CM_SHOWHEXOWNERS));
    EXPECT_TRUE(Bar()->IsChecked(CM_SHOWHEXOWNERS));
    Send(CM_SHOWPATHS);
    // Paths start shown, so a single toggle turns them off together with the tool and the mark.
    EXPECT_EQ(0, ShowPaths);
    EXPECT_FALSE(Tools()->GetToolState(CM_SHOWPATHS));
    EXPECT_FALSE(Bar()->IsChecked(CM_SHOWPATHS));
    CMV = 1;
    // Unchecks the item before sending, as a real click would. After the cancelled prompt the
    // handler must put the check back.
    Bar()->Check(CM_SHOWCOMBATMARKERS, false);  // the click's own flip
    // A cancelled password prompt leaves the markers shown.
    wxTEST_DIALOG(Send(CM_SHOWCOMBATMARKERS),
                  ExpectDlg<wxPasswordEntryDialog>([](wxPasswordEntryDialog *) { return wxID_CANCEL; }));
    EXPECT_TRUE(Bar()->IsChecked(CM_SHOWCOMBATMARKERS));
}

TEST_F(CommandTest, ShowPartisansAsksBeforeUnhiding) {
    MakeFrame();
    HidePartisans = 1;
    // The item is checked as a click on the unchecked item would leave it. Answering No must undo
    // that flip and keep the partisans hidden.
    Bar()->Check(CM_SHOWPARTISANS, true);  // the click's own flip
    wxTEST_DIALOG(Send(CM_SHOWPARTISANS),
                  ExpectMessage("Are you sure you want to un-hide all partisans?", "HXM", wxYES_NO, wxID_NO));
    EXPECT_EQ(1, HidePartisans);
    EXPECT_FALSE(Bar()->IsChecked(CM_SHOWPARTISANS));

    wxTEST_DIALOG(Send(CM_SHOWPARTISANS),
                  ExpectMessage("Are you sure you want to un-hide all partisans?", "HXM", wxYES_NO, wxID_YES));
    EXPECT_EQ(0, HidePartisans);
    EXPECT_TRUE(Bar()->IsChecked(CM_SHOWPARTISANS));

    // Here the item is left checked, with no flip beforehand, and the handler unchecks it itself.
    Send(CM_SHOWPARTISANS);  // hiding asks nothing
    EXPECT_EQ(1, HidePartisans);
    EXPECT_FALSE(Bar()->IsChecked(CM_SHOWPARTISANS));
}

TEST_F(CommandTest, MovementModesCheckExactlyTheCurrentOne) {
    Phase = PHASE_MOVEMENT;
    MakeFrame();
    const struct {
        int id;
        int mode;
    } modes[] = {{CM_ADMINISTRATIVEMOVEMENT, 1}, {CM_STRATEGICRAILMOVEMENT, 2}, {CM_TACTICALMOVEMENT, 0},
                 {CM_TACTICALMOVEMENT, 0}};
    for (const auto &m : modes) {
        Bar()->Check(m.id, !Bar()->IsChecked(m.id));  // the click's own flip
        Send(m.id);
        EXPECT_EQ(m.mode, MovementMode);
        EXPECT_EQ(m.mode, frame->GetMap()->movementMode);
        for (int id : {CM_TACTICALMOVEMENT, CM_ADMINISTRATIVEMOVEMENT, CM_STRATEGICRAILMOVEMENT}) {
            EXPECT_EQ(id == m.id, Bar()->IsChecked(id)) << m.id << " checks " << id;
            EXPECT_EQ(id == m.id, Tools()->GetToolState(id)) << m.id << " presses " << id;
        }
    }
}

TEST_F(CommandTest, RollADieShowsTheRoll) {
    MakeFrame();
    // The two expected rolls hold only for the rand sequence of the C library in use.
    srand(1);  // the sequence of an unseeded run
    wxTEST_DIALOG(Send(CM_ROLLDIE), ExpectMessage("Die roll: 2", "HXM", wxOK, wxID_OK));
    wxTEST_DIALOG(Send(CM_ROLLDIE), ExpectMessage("Die roll: 5", "HXM", wxOK, wxID_OK));
}

TEST_F(CommandTest, UnitRegaugeRailOnlyNamesItself) {
    MakeFrame();
    // Besides the exact text, the message caption is "Message" rather than "HXM".
    wxTEST_DIALOG(Send(CM_UNITREGAUGERAIL),
                  ExpectMessage("MyFrame::CmUnitregaugerail()", "Message", wxOK, wxID_OK));
}

}  // namespace
