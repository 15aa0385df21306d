// The scenario file commands: the recent-file rotation, the file selectors
// with their titles, filters and default names, the working-folder rule, the
// question before a modified game is dropped, and the table commands.
#include "app/filecmds.h"
#include "common/hxmtest.h"
#include "app/infobar.h"
#include "framefixture.h"
#include "samplefolder.h"
#include "mapview/mymap.h"
#include "dialogs/newgamedlg.h"
#include "dialogs/numberprompt.h"
#include "dialogs/ruleeditor.h"
#include "dialogs/turndlg.h"
#include "dialogs/turnenddlg.h"
#include "dialogs/settingsdlg.h"
#include "dialogs/weatherdlg.h"
#include "model/gamestate.h"
#include "model/replpool.h"
#include "model/rulevalues.h"
#include "model/unit.h"
#include "tests/dialogs/controlevents.h"
#include "tests/dialogs/dlgexpect.h"
#include "tests/dialogs/fileselector.h"
#include "tests/dialogs/listevents.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/stattext.h>

#include <string>

namespace {

// Each filter is a description|pattern pair. The selectors must be given exactly these strings.
const char *const ScenarioFilter = "HXM Scenario (*.scn)|*.scn|All files (*.*)|*.*";
const char *const CRTFilter = "HXM CRT (*.crt)|*.crt|All files (*.*)|*.*";
const char *const TECFilter = "HXM TEC (*.tec)|*.tec|All files (*.*)|*.*";

// Recent-file rotation works on globals alone, so no frame is made.
class RecentFileTest : public HxmTest {};

TEST_F(RecentFileTest, NewPathGoesOnTopWithoutRepeats) {
    // A path already in the list moves to the top and the others keep their order. A new path goes
    // on top and drops the fifth entry. The match is case-sensitive: "A" counts as new.
    struct Case {
        const char *opened;
        const char *after[5];
    } cases[] = {
        {"c", {"c", "a", "b", "d", "e"}}, {"e", {"e", "a", "b", "c", "d"}}, {"a", {"a", "b", "c", "d", "e"}},
        {"f", {"f", "a", "b", "c", "d"}}, {"A", {"A", "a", "b", "c", "d"}},
    };
    for (const Case &c : cases) {
        // The list is reset before every case so each case starts from a, b, c, d, e.
        RecentFile1 = "a";
        RecentFile2 = "b";
        RecentFile3 = "c";
        RecentFile4 = "d";
        RecentFile5 = "e";
        PushRecentFile(c.opened);
        const wxString after[5] = {RecentFile1, RecentFile2, RecentFile3, RecentFile4, RecentFile5};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(c.after[i], after[i]) << "opening " << c.opened << ", entry " << i + 1;
    }
}

class FileCommandTest : public FrameTest {
  protected:
    void TearDown() override {
        // Resets the dialog counter so a test that fails with a dialog still counted can't change
        // the next test's start.
        DialogActive = 0;
        FrameTest::TearDown();
    }
};

TEST_F(FileCommandTest, ModifiedGameIsDroppedOnlyAfterYes) {
    MakeFrame();
    frame->GetMap()->modified = 1;
    const char *question = "All the changes you have made will be lost, really continue?";
    // Open, a recent file and New each ask first; No stops every one of them before anything else
    // is shown.
    wxTEST_DIALOG(Send(CM_OPEN), ExpectMessage(question, "HXM", wxYES_NO, wxID_NO));
    wxTEST_DIALOG(Send(CM_RECENTFILE1), ExpectMessage(question, "HXM", wxYES_NO, wxID_NO));
    wxTEST_DIALOG(Send(CM_NEW), ExpectMessage(question, "HXM", wxYES_NO, wxID_NO));
    // No game is in play, so the modified flag alone is what makes the commands ask.
    EXPECT_EQ(PHASE_NOGAME, Phase);
    wxTEST_DIALOG(Send(CM_OPEN), ExpectMessage(question, "HXM", wxYES_NO, wxID_YES),
                  ExpectFileSelector("Open scenario", ScenarioFilter, "", wxFD_OPEN, "", wxID_CANCEL));
    EXPECT_EQ(0, DialogActive);
    // Cancelling the selector after Yes leaves the modified flag set.
    EXPECT_EQ(1, frame->GetMap()->modified);
}

TEST_F(FileCommandTest, SaveAsDoesNothingWithoutAGame) {
    MakeFrame();
    Phase = PHASE_NOGAME;
    // Sent outside wxTEST_DIALOG, so neither command may show a dialog; SaveAs called directly
    // returns 0.
    Send(CM_SAVEAS);
    Send(CM_SAVE);
    EXPECT_EQ(0, frame->SaveAs());
}

TEST_F(FileCommandTest, SaveWithoutANameAsksForOne) {
    MakeFrame();
    Phase = PHASE_INITIAL;
    // An unnamed scenario makes Save behave as Save As and propose default.scn.
    frame->GetMap()->scenarioNamed = 0;
    wxTEST_DIALOG(Send(CM_SAVE), ExpectFileSelector("Save scenario", ScenarioFilter, "default.scn",
                                                    wxFD_SAVE | wxFD_OVERWRITE_PROMPT, "", wxID_CANCEL));
    EXPECT_EQ(0, DialogActive);
}

TEST_F(FileCommandTest, ChangedTableIsReadFromTheChosenFilesFolder) {
    MakeFrame();
    // CreateTempFileName makes a file with a unique name; it is removed so a folder can take that
    // path.
    const wxString dir = wxFileName::CreateTempFileName("hxmtables");
    wxRemoveFile(dir);
    ASSERT_TRUE(wxMkdir(dir));
    const wxString cwd = wxGetCwd();
    // The runtime folder's tables, copied elsewhere.
    ASSERT_TRUE(wxCopyFile(cwd + "/qv.crt", dir + "/mine.crt"));
    ASSERT_TRUE(wxCopyFile(cwd + "/qv.tec", dir + "/mine.tec"));

    // Choosing a table elsewhere moves the working folder to the file's folder, and only the bare
    // name "mine.tec" is kept.
    wxTEST_DIALOG(Send(CM_CHANGETEC), ExpectFileSelector("Load TEC", TECFilter, "qv.tec", wxFD_OPEN, dir + "/mine.tec"));
    EXPECT_EQ(wxFileName::DirName(dir).GetFullPath(), wxFileName::DirName(wxGetCwd()).GetFullPath());
    EXPECT_EQ("mine.tec", frame->GetMap()->tec.fileName);

    // A table that loads is shown: here the same table under another name.
    wxSetWorkingDirectory(cwd);
    const std::string table = frame->GetMap()->crt.CRTText();
    // The message shows the table with its first line replaced by "CRT: mine.crt"; the rest, from
    // the first newline on, is the table text unchanged.
    const std::string shown = "CRT: mine.crt" + table.substr(table.find('\n'));
    // The working folder was reset to the runtime folder, which holds no mine.crt, so a successful
    // load shows the command moved to the chosen file's folder again.
    wxTEST_DIALOG(Send(CM_CHANGECRT), ExpectFileSelector("Load CRT", CRTFilter, "qv.crt", wxFD_OPEN, dir + "/mine.crt"),
                  ExpectMessage(shown, "HXM", wxOK, wxID_OK));
    EXPECT_EQ("mine.crt", frame->GetMap()->crt.fileName);

    // Only the name goes to the loader: a table of that name must be in
    // the chosen file's folder.
    wxRemoveFile(dir + "/mine.crt");
    wxTEST_DIALOG(Send(CM_CHANGETEC), ExpectFileSelector("Load TEC", TECFilter, "qv.tec", wxFD_OPEN, cwd + "/qv.tec"));
    // With the selector back in the runtime folder, qv.tec is found there and replaces mine.tec.
    EXPECT_EQ("qv.tec", frame->GetMap()->tec.fileName);
    wxSetWorkingDirectory(cwd);
    wxRemoveFile(dir + "/mine.tec");
    // wxRmdir removes only an empty folder, so both copied tables are deleted first.
    wxRmdir(dir);
}

// A folder of its own with the sample scenario and the files it names.
std::string ReadAll(const wxString &path) {
    // Reads the whole file in 4096-byte chunks. A file that can't be opened gives an empty string,
    // which callers test with empty().
    wxFFile f(path, "rb");
    wxString text;
    std::string bytes;
    if (f.IsOpened()) {
        char buf[4096];
        size_t n;
        while ((n = f.Read(buf, sizeof buf)) > 0)
            bytes.append(buf, n);
    }
    return bytes;
}

// The dialogs of New answered as they come: the files, the start date and
// the rule editor.
ExpectDlg<NewGameDlg> NewGameFiles(int answer = wxID_OK) {
    // Accepts New's proposed files as they stand, or cancels there when asked.
    return ExpectDlg<NewGameDlg>([answer](NewGameDlg *d) {
        d->InitDialog();
        return answer;
    });
}

// A month or player of -1 leaves that list at the dialog's proposal; any other value picks that
// index before the answer is given.
ExpectDlg<TurnDlg> StartDate(int answer = wxID_OK, int month = -1, int player = -1) {
    return ExpectDlg<TurnDlg>([=](TurnDlg *d) {
        d->InitDialog();
        if (month >= 0)
            Pick(d->GetMonthList(), month);
        if (player >= 0)
            Pick(d->GetPlayerList(), player);
        return answer;
    });
}

// Cancelling the rule editor keeps the rules as they are and still lets New go on.
wxExpectDismissableModal<RuleEditor> RulesAsTheyAre() { return wxExpectDismissableModal<RuleEditor>(wxID_CANCEL); }

TEST_F(FileCommandTest, OpenSaveAndReopenTheSampleScenario) {
    ASSERT_TRUE(wxFileExists("kald.scn")) << "the sample scenario is in the runtime folder";
    const wxString cwd = wxGetCwd();
    SampleFolder folder;
    const wxString original = folder.Path("kald.scn"), copy = folder.Path("copy.scn");
    MakeFrame();
    RecentFile1 = "a.scn";
    // The file to be opened is already entry 2, so opening it moves it to the top and pushes a.scn
    // down to entry 2, while c.scn stays third.
    RecentFile2 = original;
    RecentFile3 = "c.scn";

    wxTEST_DIALOG(Send(CM_OPEN), ExpectFileSelector("Open scenario", ScenarioFilter, "", wxFD_OPEN, original));
    ASSERT_NE(PHASE_NOGAME, Phase);
    EXPECT_EQ(0, DialogActive);
    EXPECT_EQ(CurrentPlayer, PhasingPlayer);
    const std::string side = CurrentPlayer == SIDE_AXIS ? "Axis" : "Allied";
    EXPECT_EQ("HXM - " + Bytes(original) + " - " + side + " playing", Bytes(frame->GetTitle()));
    EXPECT_EQ(original, RecentFile1);
    EXPECT_EQ("a.scn", RecentFile2);
    EXPECT_EQ("c.scn", RecentFile3);
    // The settings went out with the new recent file.
    EXPECT_NE(std::string::npos, ReadAll(settingsPath).find(Bytes(original)));
    // The working folder follows the chosen file.
    EXPECT_EQ(wxFileName::DirName(folder.Path("")).GetFullPath(), wxFileName::DirName(wxGetCwd()).GetFullPath());

    wxTEST_DIALOG(Send(CM_SAVEAS), ExpectFileSelector("Save scenario", ScenarioFilter, "default.scn",
                                                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT, copy));
    // After Save As, the title names the copy and the game counts as unmodified.
    EXPECT_EQ("HXM - " + Bytes(copy) + " - " + side + " playing", Bytes(frame->GetTitle()));
    EXPECT_EQ(0, frame->GetMap()->modified);
    const std::string written = ReadAll(copy);
    EXPECT_FALSE(written.empty());

    // A recent file opens without a selector.
    RecentFile4 = copy;
    // Entry 4 opens without a selector and goes to the top, which puts the original at entry 2.
    Send(CM_RECENTFILE4);
    EXPECT_EQ(copy, RecentFile1);
    EXPECT_EQ(original, RecentFile2);
    EXPECT_EQ("HXM - " + Bytes(copy) + " - " + side + " playing", Bytes(frame->GetTitle()));
    // Save writes to the opened file without asking, and what was read is
    // written again byte for byte.
    Send(CM_SAVE);
    // Save keeps the previous file as copy.bak before it writes.
    EXPECT_TRUE(wxFileExists(folder.Path("copy.bak")));
    EXPECT_TRUE(written == ReadAll(copy)) << "the scenario changed on its way through the reader and writer";
    // The open moved the working folder, so it is set back for the tests that follow.
    wxSetWorkingDirectory(cwd);
}

TEST_F(FileCommandTest, NewGameStartsFromTheDefaultsWithNothingOfTheOldGame) {
    ASSERT_TRUE(wxFileExists("kald.map"));
    MakeFrame();
    RecentFile1 = "old.scn";
    frame->SetFileName("old.scn");
    // Planted old-game data (a loss count, a pooled unit, Allied to move) that New must clear,
    // except the side chosen in its date dialog.
    frame->GetMap()->losses[41][5][0][0] = 7;
    ReplPools[0].Add(new MyUnit());
    PhasingPlayer = CurrentPlayer = SIDE_ALLIED;
    wxTEST_DIALOG(Send(CM_NEW), NewGameFiles(), StartDate(), RulesAsTheyAre());
    EXPECT_EQ(PHASE_INITIAL, Phase);
    EXPECT_EQ(SIDE_ALLIED, CurrentPlayer);
    EXPECT_EQ("Allied Initial", Bytes(frame->GetInfoBar()->GetPhaseField()->GetLabel()));
    EXPECT_EQ("Jun II 41", Bytes(frame->GetInfoBar()->GetDateField()->GetLabel()));
    // The file name is empty, hence the two spaces between the dashes.
    EXPECT_EQ("HXM -  - Allied playing", Bytes(frame->GetTitle()));
    EXPECT_EQ(0, ReplPools[0].GetCount());
    EXPECT_EQ(0, frame->GetMap()->losses[41][5][0][0]);
    EXPECT_EQ(0, frame->GetMap()->scenarioNamed);
    EXPECT_GT(frame->GetMap()->width, 0);
    // The next Save asks for a name.
    wxTEST_DIALOG(Send(CM_SAVE), ExpectFileSelector("Save scenario", ScenarioFilter, "default.scn",
                                                    wxFD_SAVE | wxFD_OVERWRITE_PROMPT, "", wxID_CANCEL));
}

TEST_F(FileCommandTest, FailedNewLeavesTheGame) {
    MakeFrame();
    Phase = PHASE_MOVEMENT;
    const wxString cwd = wxGetCwd();
    SampleFolder empty;  // no map there
    wxSetWorkingDirectory(empty.Path(""));
    // With no kald.map in the working folder, New's map can't be opened and New fails after its
    // dialogs.
    for (const char *name : {"kald.map"})
        wxRemoveFile(empty.Path(name));
    // A year the default start date doesn't use, so a leaked proposal would show.
    Year = 43;
    wxTEST_DIALOG(Send(CM_NEW), NewGameFiles(), StartDate(),
                  ExpectMessage("Couldn't open mapfile", "HXM", wxOK, wxID_OK),
                  ExpectMessage("Failed to initalize a new game", "HXM", wxOK, wxID_OK));
    EXPECT_EQ(PHASE_MOVEMENT, Phase);
    // The proposed start date was never the game's.
    EXPECT_EQ(43, Year);
    wxSetWorkingDirectory(cwd);
}

TEST_F(FileCommandTest, NewGoesThroughItsDialogsAndCancelStopsAtEachStep) {
    ASSERT_TRUE(wxFileExists("kald.map"));
    MakeFrame();
    Phase = PHASE_COMBAT;
    Year = 43;
    Month = 2;
    Turn = 1;
    PhasingPlayer = CurrentPlayer = SIDE_AXIS;
    // The map width is kept so the cancelled News can be shown to leave the old map in place.
    const int width = frame->GetMap()->width;
    wxTEST_DIALOG(Send(CM_NEW), NewGameFiles(wxID_CANCEL));
    // The month and side picked before Cancel must not reach the game.
    wxTEST_DIALOG(Send(CM_NEW), NewGameFiles(), StartDate(wxID_CANCEL, 6, SIDE_ALLIED));
    EXPECT_EQ(PHASE_COMBAT, Phase);
    EXPECT_EQ(43, Year);
    EXPECT_EQ(2, Month);
    EXPECT_EQ(1, Turn);
    EXPECT_EQ(SIDE_AXIS, CurrentPlayer);
    EXPECT_EQ(width, frame->GetMap()->width);
    EXPECT_EQ(0, DialogActive);

    // The map picked in another folder is read by its name from the working
    // folder; the date comes from the dialog; Cancel in the rule editor
    // keeps the rules and still starts the game.
    SampleFolder elsewhere;
    const wxString picked = elsewhere.Path("kald.map");
    // A rules value the defaults don't use; it must survive Cancel in the rule editor.
    StackDivs = 5;
    wxTEST_DIALOG(Send(CM_NEW), ExpectDlg<NewGameDlg>([&](NewGameDlg *d) {
                      d->InitDialog();
                      d->GetMapField()->SetValue("none.map");
                      wxCommandEvent browse(wxEVT_BUTTON, ID_NEWGAME_BROWSE_MAP);
                      wxTEST_DIALOG(d->GetEventHandler()->ProcessEvent(browse),
                                    ExpectFileSelector("Select Map", "HXM map (*.map)|*.map|All files (*.*)|*.*", "",
                                                       wxFD_OPEN, picked));
                      // Browsing replaces the typed "none.map" with the picked file's bare name,
                      // which is then read from the working folder.
                      EXPECT_EQ("kald.map", Bytes(d->GetMapField()->GetValue()));
                      return wxID_OK;
                  }),
                  ExpectDlg<TurnDlg>([](TurnDlg *d) {
                      d->InitDialog();
                      EXPECT_EQ("41", Bytes(d->GetYearField()->GetValue()));
                      EXPECT_EQ("Jun", ChosenText(d->GetMonthList()));
                      EXPECT_EQ("II", ChosenText(d->GetTurnList()));
                      EXPECT_EQ("Axis", ChosenText(d->GetPlayerList()));
                      EXPECT_EQ("Combat", ChosenText(d->GetPhaseList()));
                      Pick(d->GetMonthList(), 8);
                      Pick(d->GetPlayerList(), SIDE_ALLIED);
                      return wxID_OK;
                  }),
                  ExpectDlg<RuleEditor>([](RuleEditor *d) {
                      EXPECT_EQ(80, d->GetEntryCount());
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(PHASE_INITIAL, Phase);
    EXPECT_EQ(41, Year);
    EXPECT_EQ(8, Month);
    // Turn 2 is the "II" the date dialog proposed.
    EXPECT_EQ(2, Turn);
    EXPECT_EQ(SIDE_ALLIED, CurrentPlayer);
    EXPECT_EQ(5, StackDivs);
    EXPECT_EQ("Allied Initial", Bytes(frame->GetInfoBar()->GetPhaseField()->GetLabel()));
    EXPECT_EQ("Sep II 41", Bytes(frame->GetInfoBar()->GetDateField()->GetLabel()));
    EXPECT_EQ(0, DialogActive);
}

// Replaces the number prompt: every question gets 9, whatever its arguments.
long AnswerNine(const wxString &, const wxString &, const wxString &, long, long, long, wxWindow *) { return 9; }

TEST_F(FileCommandTest, ANewGameWithItsRulesDateAndWeatherSurvivesSaveAndReopen) {
    ASSERT_TRUE(wxFileExists("kald.map"));
    const wxString cwd = wxGetCwd();
    SampleFolder folder;
    MakeFrame();
    wxSetWorkingDirectory(folder.Path(""));
    // The real prompt is kept and put back at once, so later code sees it again.
    const NumberPromptFunction saved = NumberPrompt;
    NumberPrompt = AnswerNine;
    // The rule editor of New: "Normal: divisions" becomes 9.
    wxTEST_DIALOG(Send(CM_NEW), NewGameFiles(), StartDate(), ExpectDlg<RuleEditor>([](RuleEditor *d) {
                      d->InitDialog();
                      // Selecting the stacking page and activating row 1 asks for that rule's
                      // number; the answer 9 must end up in StackDivs.
                      SendListEvent(d->GetCategoryList(), wxEVT_LIST_ITEM_SELECTED, RULEPAGE_STACKING);
                      SendListEvent(d->GetRuleList(), wxEVT_LIST_ITEM_ACTIVATED, 1);
                      return wxID_OK;
                  }));
    NumberPrompt = saved;
    ASSERT_EQ(9, StackDivs);
    wxTEST_DIALOG(Send(CM_TIMEJUMP), ExpectDlg<TurnDlg>([](TurnDlg *d) {
                      d->InitDialog();
                      Pick(d->GetMonthList(), 11);
                      return wxID_OK;
                  }));
    wxTEST_DIALOG(Send(CM_SETWEATHER), ExpectDlg<WeatherDlg>([](WeatherDlg *d) {
                      d->InitDialog();
                      Choose(d->GetWeatherButton(0, WEATHER_SNOW));
                      return wxID_OK;
                  }));
    wxTEST_DIALOG(Send(CM_SETTINGS), ExpectDlg<DisplayOptionsDlg>([](DisplayOptionsDlg *d) {
                      d->InitDialog();
                      Tick(d->GetWeatherBox(), false);
                      return wxID_OK;
                  }));
    EXPECT_EQ(0, ShowWeather);
    const wxString file = folder.Path("december.scn");
    wxTEST_DIALOG(Send(CM_SAVEAS), ExpectFileSelector("Save scenario", ScenarioFilter, "default.scn",
                                                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT, file));
    // The globals are set to other values so that what the reopen shows can only come from the
    // file.
    StackDivs = 3;
    Weather[0] = WEATHER_CLEAR;
    Month = 0;
    ASSERT_EQ(1, frame->OpenScenario(file.fn_str()));
    EXPECT_EQ(9, StackDivs);
    EXPECT_EQ(WEATHER_SNOW, Weather[0]);
    EXPECT_EQ(11, Month);
    EXPECT_EQ("Dec II 41", Bytes(frame->GetInfoBar()->GetDateField()->GetLabel()));
    wxSetWorkingDirectory(cwd);
}

// Google Test runs suites whose names end in DeathTest before the others.
class FileCommandDeathTest : public FileCommandTest {};

TEST_F(FileCommandDeathTest, SaveAndQuitAtTheEndOfAPlayerTurnEndsTheProgramAfterTheSave) {
    ASSERT_TRUE(wxFileExists("kald.scn"));
    const wxString cwd = wxGetCwd();
    SampleFolder folder("hxmtest-handover");
    const wxString saved = folder.Path("handover.scn");
    MakeFrame();
    wxTEST_DIALOG(Send(CM_NEW), NewGameFiles(), StartDate(), RulesAsTheyAre());
    ASSERT_EQ(PHASE_INITIAL, Phase);
    Phase = PHASE_EXPLOITATION;
    PhasingPlayer = CurrentPlayer = SIDE_AXIS;
    // Allied moves first, so the Axis exploitation phase ends the game turn. With two turns a
    // month, turn 2 of month 5 is followed by turn 1 of month 6, with Allied in the initial phase.
    FirstPlayer = SIDE_ALLIED;
    Turns = 2;
    Month = 5;
    Turn = 2;
    // The file selector works with threads of the toolkit, which a forked
    // child doesn't have: the child runs the test anew.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child must end the player turn, save and exit with code 0; the parent only checks the
    // file that the child wrote.
    EXPECT_EXIT(
        {
            wxTEST_DIALOG(Send(CM_ENDPHASE),
                          ExpectMessage("This will end your player turn!", "HXM", wxOK | wxCANCEL, wxID_OK),
                          wxExpectDismissableModal<EndOfTurnDlg>(wxID_OK),
                          ExpectFileSelector("Save scenario", ScenarioFilter, "default.scn",
                                             wxFD_SAVE | wxFD_OVERWRITE_PROMPT, saved));
        },
        ::testing::ExitedWithCode(0), "");
    // The file holds the next side's first phase of the next game turn.
    ASSERT_TRUE(wxFileExists(saved));
    // The parent reads the child's file, so these values come from the handover save.
    ASSERT_EQ(1, frame->OpenScenario(saved.fn_str()));
    EXPECT_EQ(PHASE_INITIAL, Phase);
    EXPECT_EQ(SIDE_ALLIED, CurrentPlayer);
    EXPECT_EQ(6, Month);
    EXPECT_EQ(1, Turn);
    wxSetWorkingDirectory(cwd);
}

}  // namespace
