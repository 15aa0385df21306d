// The map commands as the frame sends them: point markers into the unit
// list, the supply update with units selected, and the combat markers
// hidden behind a password, with the menu's check mark.
#include "framefixture.h"
#include "scriptedmapfixture.h"

#include "dialogs/ptsdlg.h"
#include "model/pts.h"
#include "tests/dialogs/dlgexpect.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace {

class MapMenuCommandTest : public FrameTest {
  protected:
    // The frame is built in the movement phase with the Axis as both current and phasing player,
    // and with markers shown. UpdateViewChecks then brings the menu's check mark in line with CMV,
    // so Checked() starts out true.
    void SetUp() override {
        FrameTest::SetUp();
        MakeFrame();
        map = frame->GetMap();
        list = frame->GetUnitWindow();
        Phase = PHASE_MOVEMENT;
        CurrentPlayer = PhasingPlayer = SIDE_AXIS;
        CMV = 1;
        frame->UpdateViewChecks();
    }
    void TearDown() override {
        list->UnselectAll();
        FrameTest::TearDown();
    }
    // Scans the list's rows for this exact counter pointer.
    bool Listed(Counter *cnt) const {
        for (int i = 0; i < list->GetRowCount(); ++i)
            if (list->GetRowCounter(i) == cnt)
                return true;
        return false;
    }
    // Reads the check mark from the frame's menu bar, not from CMV, so the tests see what the user
    // sees.
    bool Checked() const { return Bar()->IsChecked(CM_SHOWCOMBATMARKERS); }
    // Sends Show Combat Markers with the text typed into its prompt.
    std::vector<std::string> ToggleMarkers(const std::string &typed) {
        // The script answers each prompt in turn with the typed text, or cancels it for
        // CANCEL_PROMPT. It records what was shown as "title|message|value", with password values
        // recorded as "[masked]".
        PromptScript script({typed});
        Send(CM_SHOWCOMBATMARKERS);
        // After the prompt closes, DialogActive must be back to 0, or the key handler would keep
        // passing keys on.
        EXPECT_EQ(0, DialogActive);
        return script.shown;
    }

    MyMap *map = nullptr;
    MyUnitWindow *list = nullptr;
};

// The recorded text of the hide prompt, with its embedded line break, followed by the masked value
// of the password field.
const std::string HidePrompt = "HXM|Enter password that will be needed to re-enable combat markers (so\nthat your "
                               "opponent can't take a peek to your plans):| [masked]";
const std::string ShowPrompt = "HXM|Enter password| [masked]";

// The cases run in order and the sums carry over: attack 3, defence 2, a cancelled attack of 5
// that adds nothing, then defence 4, which brings the defence total to 2+4=6.
TEST_F(MapMenuCommandTest, NewPointMarkersGoIntoTheHexAndCountInTheSums) {
    ListHex(2, 2, {});
    // The markers are made for the current player, Allied, not for the phasing Axis; the last loop
    // checks that every counter in the hex is Allied.
    CurrentPlayer = SIDE_ALLIED;
    struct Case {
        int command, kind;
        const char *points;
        int answer;
        int attack, defence;
    } cases[] = {
        {CM_NEWATTACKMARKER, PTS_ATTACK, "3", wxID_OK, 3, 0},
        {CM_NEWDEFENCEMARKER, PTS_DEFENCE, "2", wxID_OK, 3, 2},
        {CM_NEWATTACKMARKER, PTS_ATTACK, "5", wxID_CANCEL, 3, 2},
        {CM_NEWDEFENCEMARKER, PTS_DEFENCE, "4", wxID_OK, 3, 6},
    };
    int markers = 0;
    for (const Case &k : cases) {
        // modified is reset each round, so each case checks only the change its own command made.
        map->modified = 0;
        wxTEST_DIALOG(Send(k.command), ExpectDlg<PtsDlg>([&](PtsDlg *d) {
                          EXPECT_EQ(map, d->GetParent());
                          EXPECT_EQ(k.kind, d->GetKind());
                          // InitDialog runs before the points field is written, as it would for a
                          // shown dialog, so the typed value is the one the dialog holds when it
                          // closes.
                          d->InitDialog();
                          d->GetPointsField()->SetValue(k.points);
                          return k.answer;
                      }));
        if (k.answer == wxID_OK)
            ++markers;
        EXPECT_EQ(k.attack, map->SumAttackPoints(2, 2)) << k.points;
        EXPECT_EQ(k.defence, map->SumDefensePoints(2, 2)) << k.points;
        // One list row per accepted marker, so after the four cases there are 3 rows.
        EXPECT_EQ(markers, list->GetRowCount()) << k.points;
        EXPECT_EQ(k.answer == wxID_OK, map->modified != 0) << k.points;
    }
    for (Counter *c = map->GetSit(2, 2)->GetStack(); c; c = c->GetNext())
        EXPECT_EQ(SIDE_ALLIED, c->GetSide());
}

// With hex supply set to 2 and the unit selected, the supply update must clear LineSelected. The
// unit must still head its stack, be out of supply with a count of 1, and stay listed with its row
// unselected.
TEST_F(MapMenuCommandTest, SupplyUpdateLeavesSelectedUnitsUnselectedInTheirStack) {
    MyUnit *u = Unit(20, 4);
    u->SetSide(SIDE_AXIS);
    ListHex(2, 2, {u});
    map->GetSit(2, 2)->SetSupply(2);
    list->SelectRow(0, 1);
    ASSERT_EQ(u, LineSelected);
    Send(CM_UPDATESUPPLYSTATUS);
    EXPECT_EQ(nullptr, LineSelected);
    EXPECT_EQ(u, map->GetSit(2, 2)->GetStack());
    EXPECT_EQ(SUPPLY_OUT, u->GetSupply());
    EXPECT_EQ(1, u->GetOutOfSupplyCount());
    EXPECT_TRUE(Listed(u));
    EXPECT_EQ(0, list->IsRowSelected(0));
}

TEST_F(MapMenuCommandTest, CtrlSTogglesUnsuppliedAndAirbaseHitsShowTheirMarker) {
    ListHex(2, 2, {});
    // The command acts on the hex that ListHex made current, and sets its supply to 2.
    Send(CM_TOGGLEUNSUPPLIED);
    EXPECT_EQ(2, map->GetSit(2, 2)->GetSupply());
    {
        PromptScript script({"2"});
        Send(CM_AIRBASEHITS);
        // The airfield-hits prompt offers 0 as its default value, and typing 2 stores 2 hits.
        EXPECT_EQ(std::vector<std::string>{"HXM|Enter # of airfield hits|0"}, script.shown);
    }
    EXPECT_EQ(2, map->GetSit(2, 2)->GetAFHits());
    EXPECT_EQ(1, list->GetRowCount()) << "the hit marker is listed";
}

// Cancel leaves everything as it was. "abc" hides the markers, stores the password and marks the
// map modified. "ABC" is refused, so the check is case-sensitive. Cancel keeps them hidden, and
// "abc" shows them again.
TEST_F(MapMenuCommandTest, PasswordHidesAndShowsTheMarkers) {
    EXPECT_TRUE(Checked());
    // Cancel changes nothing, the check mark the click set included.
    EXPECT_EQ(std::vector<std::string>{HidePrompt}, ToggleMarkers(CANCEL_PROMPT));
    EXPECT_EQ(1, CMV);
    EXPECT_TRUE(Checked());
    EXPECT_EQ(0, map->modified);

    EXPECT_EQ(std::vector<std::string>{HidePrompt}, ToggleMarkers("abc"));
    EXPECT_EQ(0, CMV);
    EXPECT_FALSE(Checked());
    EXPECT_EQ("abc", map->cmPassword);
    EXPECT_EQ(1, map->modified);

    EXPECT_EQ((std::vector<std::string>{ShowPrompt, "HXM|Invalid password"}), ToggleMarkers("ABC"));
    EXPECT_EQ(0, CMV);
    EXPECT_FALSE(Checked());
    EXPECT_EQ(std::vector<std::string>{ShowPrompt}, ToggleMarkers(CANCEL_PROMPT));
    EXPECT_EQ(0, CMV);
    EXPECT_FALSE(Checked());

    EXPECT_EQ(std::vector<std::string>{ShowPrompt}, ToggleMarkers("abc"));
    EXPECT_EQ(1, CMV);
    EXPECT_TRUE(Checked());
    EXPECT_EQ("abc", map->cmPassword);
}

// 50 x's are refused both when hiding and when showing. 48 x's plus one Latin-1 letter, 49 bytes
// in all, are accepted both ways.
TEST_F(MapMenuCommandTest, PasswordLengthIsCountedInSavedBytes) {
    const std::string too_long(50, 'x');
    EXPECT_EQ((std::vector<std::string>{HidePrompt, "Message|Too long password!"}), ToggleMarkers(too_long));
    EXPECT_EQ(1, CMV);
    // Latin-1 letters are one byte each.
    const std::string longest = std::string(48, 'x') + "\xe9";
    EXPECT_EQ(std::vector<std::string>{HidePrompt}, ToggleMarkers(longest));
    EXPECT_EQ(0, CMV);
    EXPECT_EQ(longest, map->cmPassword);
    EXPECT_EQ((std::vector<std::string>{ShowPrompt, "Message|Too long password!"}), ToggleMarkers(too_long));
    EXPECT_EQ(0, CMV);
    EXPECT_EQ(std::vector<std::string>{ShowPrompt}, ToggleMarkers(longest));
    EXPECT_EQ(1, CMV);

    // A character the scenario file can't hold is refused.
    map->modified = 0;
    {
        DialogActive = 0;
        // The password dialog is driven directly to enter a character outside Latin-1. The message
        // refuses it, CMV stays 1 and the map stays unmodified.
        wxTEST_DIALOG(Send(CM_SHOWCOMBATMARKERS), ExpectDlg<wxPasswordEntryDialog>([](wxPasswordEntryDialog *d) {
                          d->SetValue(wxString::FromUTF8("pass\xe2\x82\xac"));  // a euro sign
                          return wxID_OK;
                      }),
                      ExpectMessage("The password may only hold Latin-1 characters!", "Message", wxOK, wxID_OK));
    }
    EXPECT_EQ(1, CMV);
    EXPECT_EQ(0, map->modified);
}

TEST_F(MapMenuCommandTest, HiddenMarkersStayHiddenAcrossSaveAndReopen) {
    ASSERT_TRUE(wxFileExists("kald.scn")) << "the sample scenario is in the runtime folder";
    // CreateTempFileName makes a uniquely named file; removing it and making a directory under the
    // same name gives a fresh folder for the copies.
    wxString dir = wxFileName::CreateTempFileName("hxmcmv");
    wxRemoveFile(dir);
    wxMkdir(dir);
    // The sample files are copied so the save writes into the temporary folder and the runtime
    // copies stay as they are.
    for (const char *name : {"kald.scn", "kald.map", "qv.crt", "qv.tec"})
        if (wxFileExists(name))
            wxCopyFile(name, dir + "/" + name);
    ASSERT_EQ(1, frame->OpenScenario((dir + "/kald.scn").fn_str()));
    CMV = 1;
    ToggleMarkers("abc");
    ASSERT_EQ(0, CMV);
    const wxString saved = dir + "/hidden.scn";
    ASSERT_EQ(1, map->SaveScenario(saved.fn_str(), 0));
    // CMV and the password are reset before reopening, so only the saved file can bring back the
    // hidden state. The later "abc" being accepted shows the password came back from the file too.
    CMV = 1;
    map->cmPassword.clear();
    ASSERT_EQ(1, frame->OpenScenario(saved.fn_str()));
    EXPECT_EQ(0, CMV);
    EXPECT_FALSE(Checked());
    EXPECT_EQ(std::vector<std::string>{ShowPrompt}, ToggleMarkers("abc"));
    EXPECT_EQ(1, CMV);
    EXPECT_TRUE(Checked());

    // Removes every file the test wrote, then the folder itself.
    wxArrayString files;
    wxDir::GetAllFiles(dir, &files);
    for (const wxString &f : files)
        wxRemoveFile(f);
    wxRmdir(dir);
}

}  // namespace
