// The Time Jump and New Game dialogs: what they show at opening and what
// they store.
#include "dialogs/newgamedlg.h"
#include "dialogs/turndlg.h"
#include "mapview/appstate.h"
#include "model/gamestate.h"
#include "tests/dialogs/controlevents.h"
#include "tests/dialogs/dlgexpect.h"
#include "tests/dialogs/fileselector.h"

#include <wx/combobox.h>
#include <wx/file.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <cstring>

namespace {

// Each test starts with DialogActive at 0 and TurnDlgData zeroed, and DialogActive is cleared
// again afterwards, so a count or a stored choice cannot leak into the next test.
class TurnDlgTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        DialogActive = 0;
        memset(&TurnDlgData, 0, sizeof TurnDlgData);
    }
    void TearDown() override {
        DialogActive = 0;
        DialogTest::TearDown();
    }
};

// Month 10 is shown as "Nov" and Turn 3 as "III", so both lists are indexed from zero. Before
// InitDialog the phase list holds four entries; after it there are 17 with the same first and
// last. The year list runs 14–19 and 38–46, and no button is the default.
TEST_F(TurnDlgTest, OpensOnTheGameStateWithItsLists) {
    Year = 43;
    Month = 10;
    Turn = 3;
    PhasingPlayer = SIDE_ALLIED;
    Phase = PHASE_COMBAT;
    {
        TurnDlg dlg(frame);
        wxTEST_DIALOG(dlg.ShowModal(), ExpectDlg<TurnDlg>([](TurnDlg *d) {
                          EXPECT_EQ((std::vector<std::string>{"Initial", "Movement", "Combat", "Exploitation"}),
                                    EntriesOf(d->GetPhaseList()));
                          d->InitDialog();
                          EXPECT_EQ("Time Jump", Bytes(d->GetTitle()));
                          auto *box = dynamic_cast<wxStaticBox *>(d->GetYearField()->GetParent());
                          EXPECT_EQ("Turn", box ? Bytes(box->GetLabel()) : "");
                          EXPECT_EQ((std::vector<std::string>{"Year", "Month", "Turn", "Player", "Phase"}),
                                    TextsOf(d));
                          wxComboBox *year = d->GetYearField();
                          std::vector<std::string> years;
                          for (unsigned i = 0; i < year->GetCount(); ++i)
                              years.push_back(Bytes(year->GetString(i)));
                          EXPECT_EQ((std::vector<std::string>{"14", "15", "16", "17", "18", "19", "38", "39", "40",
                                                              "41", "42", "43", "44", "45", "46"}),
                                    years);
                          EXPECT_EQ("43", Bytes(year->GetValue()));
                          EXPECT_EQ(12u, d->GetMonthList()->GetCount());
                          EXPECT_EQ("Nov", ChosenText(d->GetMonthList()));
                          EXPECT_EQ((std::vector<std::string>{"I", "II", "III", "IV"}), EntriesOf(d->GetTurnList()));
                          EXPECT_EQ("III", ChosenText(d->GetTurnList()));
                          EXPECT_EQ((std::vector<std::string>{"Axis", "Allied"}), EntriesOf(d->GetPlayerList()));
                          EXPECT_EQ("Allied", ChosenText(d->GetPlayerList()));
                          const std::vector<std::string> phases = EntriesOf(d->GetPhaseList());
                          EXPECT_EQ(17u, phases.size());
                          EXPECT_EQ("Initial", phases.front());
                          EXPECT_EQ("Exploitation", phases.back());
                          EXPECT_EQ("Combat", ChosenText(d->GetPhaseList()));
                          EXPECT_EQ(nullptr, d->GetDefaultItem());
                          // DialogActive is 1 while the dialog is up. It falls back to 0 once the
                          // block destroys the dialog.
                          EXPECT_EQ(1, DialogActive);
                          return wxID_CANCEL;
                      }));
    }
    EXPECT_EQ(0, DialogActive);
    // The dialog itself changes nothing.
    EXPECT_EQ(43, Year);
    EXPECT_EQ(PHASE_COMBAT, Phase);
}

// The rows pin how the typed year is read. "1944" gives 44 and "041" gives 41 (not octal), while
// "0x2A", empty, "abc" and "2000" give 0. Spaces around "45" are ignored, and a negative keeps the
// year shown at opening, here 42.
TEST_F(TurnDlgTest, YearIsReadAsADecimalNumber) {
    Year = 42;
    const struct {
        const char *typed;
        int stored;
    } cases[] = {{"1944", 44}, {"37", 37}, {"041", 41}, {"0x2A", 0}, {"", 0}, {"abc", 0}, {" 45 ", 45},
                 {"-5", 42}, {"-1941", 42}, {"2000", 0}};
    for (const auto &c : cases) {
        TurnDlg dlg(frame);
        wxTEST_DIALOG(dlg.ShowModal(), ExpectDlg<TurnDlg>([&](TurnDlg *d) {
                          d->InitDialog();
                          d->GetYearField()->SetValue(c.typed);
                          return wxID_OK;
                      }));
        // StoreValues is called after ShowModal returns, and it is what writes TurnDlgData.
        dlg.StoreValues();
        EXPECT_EQ(c.stored, TurnDlgData.year) << '"' << c.typed << '"';
    }
}

// Indices in the lists are not phase numbers: Exploitation opens on 16 and Movement on 6. "No
// Game" and "Setup" open on entry 0 and store Initial. Turn 7 opens with no turn chosen and is
// stored as 7 unless one is picked; picking index 1 stores 2. Phase 25 opens with no choice and is
// kept.
TEST_F(TurnDlgTest, StoresTheChoicesAndKeepsWhatCouldNotBeShown) {
    const struct Case {
        int phase, turn;
        int shownPhase;                     // entry chosen at opening, -1 none
        int shownTurn;                      // likewise
        int pickPhase, pickTurn;            // -1: left as shown
        int storedPhase, storedTurn;
    } cases[] = {
        // "No Game" and "Setup" open on "Initial".
        {PHASE_NOGAME, 1, 0, 0, -1, -1, PHASE_INITIAL, 1},
        {PHASE_SETUP, 2, 0, 1, -1, -1, PHASE_INITIAL, 2},
        {PHASE_EXPLOITATION, 4, 16, 3, 0, 0, PHASE_INITIAL, 1},
        {PHASE_MOVEMENT, 1, 6, 0, 16, 3, PHASE_EXPLOITATION, 4},
        // A turn beyond IV opens without a choice and stays unless one is made.
        {PHASE_COMBAT, 7, 8, -1, -1, -1, PHASE_COMBAT, 7},
        {PHASE_COMBAT, 7, 8, -1, -1, 1, PHASE_COMBAT, 2},
        // So does a phase no command sets.
        {25, 1, -1, 0, -1, -1, 25, 1},
    };
    for (const Case &c : cases) {
        Phase = c.phase;
        Turn = c.turn;
        Month = 3;
        PhasingPlayer = SIDE_AXIS;
        TurnDlg dlg(frame);
        wxTEST_DIALOG(dlg.ShowModal(), ExpectDlg<TurnDlg>([&](TurnDlg *d) {
                          d->InitDialog();
                          EXPECT_EQ(c.shownPhase, d->GetPhaseList()->GetSelection()) << "phase " << c.phase;
                          EXPECT_EQ(c.shownTurn, d->GetTurnList()->GetSelection()) << "turn " << c.turn;
                          if (c.pickPhase >= 0)
                              Pick(d->GetPhaseList(), c.pickPhase);
                          if (c.pickTurn >= 0)
                              Pick(d->GetTurnList(), c.pickTurn);
                          // Month index 11 is stored as 11, and player index 1 as the Allied side.
                          Pick(d->GetMonthList(), 11);
                          Pick(d->GetPlayerList(), 1);
                          return wxID_OK;
                      }));
        dlg.StoreValues();
        EXPECT_EQ(c.storedPhase, TurnDlgData.phase) << "phase " << c.phase;
        EXPECT_EQ(c.storedTurn, TurnDlgData.turn) << "turn " << c.turn;
        EXPECT_EQ(11, TurnDlgData.month);
        EXPECT_EQ(SIDE_ALLIED, TurnDlgData.player);
    }
}

// The proposed date replaces the game's date at opening. A typed "-3" falls back to the proposed
// 41, not the game's 44, and the global Year is left untouched.
TEST_F(TurnDlgTest, ProposedDateIsShownInsteadOfTheGames) {
    Year = 44;
    Month = 0;
    Turn = 1;
    TurnDlg dlg(frame);
    dlg.ProposeDate(41, 5, 2);
    wxTEST_DIALOG(dlg.ShowModal(), ExpectDlg<TurnDlg>([](TurnDlg *d) {
                      d->InitDialog();
                      EXPECT_EQ("41", Bytes(d->GetYearField()->GetValue()));
                      EXPECT_EQ("Jun", ChosenText(d->GetMonthList()));
                      EXPECT_EQ("II", ChosenText(d->GetTurnList()));
                      d->GetYearField()->SetValue("-3");
                      return wxID_OK;
                  }));
    dlg.StoreValues();
    EXPECT_EQ(41, TurnDlgData.year);
    EXPECT_EQ(5, TurnDlgData.month);
    EXPECT_EQ(2, TurnDlgData.turn);
    EXPECT_EQ(44, Year);
}

// ---- New Game ----

class NewGameDlgTest : public TurnDlgTest {};

// NewGameDlgData is zeroed first, so the sample names can only come from the dialog's defaults.
// The control and button IDs are pinned to fixed numbers, and OK is the default button.
TEST_F(NewGameDlgTest, DefaultsAreTheSampleFiles) {
    memset(&NewGameDlgData, 0, sizeof NewGameDlgData);
    {
        NewGameDlg dlg(frame);
        wxTEST_DIALOG(dlg.ShowModal(), ExpectDlg<NewGameDlg>([](NewGameDlg *d) {
                          d->InitDialog();
                          EXPECT_EQ("New Game", Bytes(d->GetTitle()));
                          EXPECT_EQ((std::vector<std::string>{"Map file name", "CRT file name", "TEC file name"}),
                                    TextsOf(d));
                          const struct {
                              wxTextCtrl *field;
                              int id, button;
                          } rows[] = {{d->GetMapField(), ID_NEWGAME_MAP, ID_NEWGAME_BROWSE_MAP},
                                      {d->GetCRTField(), ID_NEWGAME_CRT, ID_NEWGAME_BROWSE_CRT},
                                      {d->GetTECField(), ID_NEWGAME_TEC, ID_NEWGAME_BROWSE_TEC}};
                          for (const auto &r : rows) {
                              EXPECT_EQ(r.id, r.field->GetId());
                              wxButton *b = ButtonOf(d, r.button);
                              EXPECT_EQ("...", b ? Bytes(b->GetLabel()) : "");
                          }
                          EXPECT_EQ(4, ID_NEWGAME_MAP);
                          EXPECT_EQ(1, ID_NEWGAME_BROWSE_MAP);
                          EXPECT_EQ(3, ID_NEWGAME_CRT);
                          EXPECT_EQ(0, ID_NEWGAME_BROWSE_CRT);
                          EXPECT_EQ(5, ID_NEWGAME_TEC);
                          EXPECT_EQ(2, ID_NEWGAME_BROWSE_TEC);
                          EXPECT_EQ(ButtonOf(d, wxID_OK), d->GetDefaultItem());
                          EXPECT_EQ(1, DialogActive);
                          return wxID_OK;
                      }));
        dlg.StoreValues();
    }
    EXPECT_EQ(0, DialogActive);
    EXPECT_STREQ("kald.map", NewGameDlgData.mapFile);
    EXPECT_STREQ("qv.crt", NewGameDlgData.crtFile);
    EXPECT_STREQ("qv.tec", NewGameDlgData.tecFile);
}

// An empty file is written to the temp folder so the selector can hand back a real path. Cancel
// leaves the field alone, and OK stores only the name without its folder. The other two fields
// keep their defaults, and the file is removed after the values are stored.
TEST_F(NewGameDlgTest, APickKeepsOnlyTheFileName) {
    const wxString dir = wxFileName::GetTempDir();
    const struct Case {
        int button;
        const char *title, *filter, *file;
    } cases[] = {
        {ID_NEWGAME_BROWSE_MAP, "Select Map", "HXM map (*.map)|*.map|All files (*.*)|*.*", "east.map"},
        {ID_NEWGAME_BROWSE_CRT, "Select Combat Result Table", "HXM CRT (*.crt)|*.crt|All files (*.*)|*.*",
         "house.crt"},
        {ID_NEWGAME_BROWSE_TEC, "Select Terrain Effects Chart", "HXM TEC (*.tec)|*.tec|All files (*.*)|*.*",
         "house.tec"},
    };
    for (const Case &c : cases) {
        const wxString path = dir + "/" + c.file;
        // Opening with write creates the empty file, and Close releases it at once.
        wxFile(path, wxFile::write).Close();
        NewGameDlg dlg(frame);
        wxTEST_DIALOG(dlg.ShowModal(), ExpectDlg<NewGameDlg>([&](NewGameDlg *d) {
                          d->InitDialog();
                          wxCommandEvent press(wxEVT_BUTTON, c.button);
                          // Cancel keeps the field, OK takes the name without its folder.
                          wxTEST_DIALOG(d->GetEventHandler()->ProcessEvent(press),
                                        ExpectFileSelector(c.title, c.filter, "", wxFD_OPEN, path, wxID_CANCEL));
                          wxTEST_DIALOG(d->GetEventHandler()->ProcessEvent(press),
                                        ExpectFileSelector(c.title, c.filter, "", wxFD_OPEN, path));
                          return wxID_OK;
                      }));
        dlg.StoreValues();
        wxRemoveFile(path);
        const std::string map = c.button == ID_NEWGAME_BROWSE_MAP ? c.file : "kald.map";
        const std::string crt = c.button == ID_NEWGAME_BROWSE_CRT ? c.file : "qv.crt";
        const std::string tec = c.button == ID_NEWGAME_BROWSE_TEC ? c.file : "qv.tec";
        EXPECT_EQ(map, NewGameDlgData.mapFile);
        EXPECT_EQ(crt, NewGameDlgData.crtFile);
        EXPECT_EQ(tec, NewGameDlgData.tecFile);
    }
}

TEST_F(NewGameDlgTest, ALongNameIsCutToTheField) {
    NewGameDlg dlg(frame);
    wxTEST_DIALOG(dlg.ShowModal(), ExpectDlg<NewGameDlg>([](NewGameDlg *d) {
                      d->InitDialog();
                      // A 300-character name is cut to 254 characters when stored.
                      d->GetCRTField()->SetValue(wxString('c', 300));
                      return wxID_OK;
                  }));
    dlg.StoreValues();
    EXPECT_EQ(std::string(254, 'c'), NewGameDlgData.crtFile);
}

}  // namespace
