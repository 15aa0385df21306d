// The frame's commands behind the game dialogs: Set Weather, Time Jump,
// Rules, Settings and About.
#include "app/infobar.h"
#include "dialogs/aboutdlg.h"
#include "dialogs/numberprompt.h"
#include "dialogs/ruleeditor.h"
#include "dialogs/settingsdlg.h"
#include "dialogs/turndlg.h"
#include "dialogs/weatherdlg.h"
#include "framefixture.h"
#include "model/rulevalues.h"
#include "tests/dialogs/choiceexpect.h"
#include "tests/dialogs/controlevents.h"
#include "tests/dialogs/dlgexpect.h"
#include "tests/dialogs/listevents.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/ffile.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

namespace {

// Each test in this fixture starts with a frame already built, so commands can be sent at once.
// DateText and PhaseText return the info bar's date and phase labels through Bytes, so they
// compare with plain byte literals.
class GameDialogTest : public FrameTest {
  protected:
    // The base set-up has to run before MakeFrame, because gtest calls only this override.
    void SetUp() override {
        FrameTest::SetUp();
        MakeFrame();
    }
    std::string DateText() const { return Bytes(frame->GetInfoBar()->GetDateField()->GetLabel()); }
    std::string PhaseText() const { return Bytes(frame->GetInfoBar()->GetPhaseField()->GetLabel()); }
};

// In each case zone 2 gets a starting weather. The dialog then checks which button opens chosen,
// may choose another one, ticks zone 2's ice and unticks zone 6's, and answers. OK applies all of
// these to the globals, and Cancel keeps the values set before the dialog.
TEST_F(GameDialogTest, SetWeatherTakesTheZonesChosenAfterOK) {
    const struct Case {
        int code;    // zone C's weather before
        int choose;  // code chosen, -1 none
        int answer;
        int after;
    } cases[] = {
        {WEATHER_CLEAR, WEATHER_SNOW, wxID_OK, WEATHER_SNOW},
        {WEATHER_MUD, WEATHER_FROST, wxID_OK, WEATHER_FROST},
        {WEATHER_WINTER, -1, wxID_OK, WEATHER_WINTER},
        {WEATHER_FROST, WEATHER_CLEAR, wxID_CANCEL, WEATHER_FROST},
        {WEATHER_SNOW, WEATHER_MUD, wxID_OK, WEATHER_MUD},
        // A code without a name opens without a choice and stays.
        {7, -1, wxID_OK, 7},
        {7, WEATHER_WINTER, wxID_OK, WEATHER_WINTER},
        {-1, WEATHER_MUD, wxID_CANCEL, -1},
    };
    // Zone 0 and ice zone 6 are set again every round, so each round can check zones the case does
    // not edit: zone 0 stays mud whatever the answer.
    for (const Case &c : cases) {
        const int zone = 2;
        Weather[zone] = c.code;
        Ice[zone] = 0;
        Weather[0] = WEATHER_MUD;
        Ice[6] = 1;
        wxTEST_DIALOG(Send(CM_SETWEATHER), ExpectDlg<WeatherDlg>([&](WeatherDlg *d) {
                          d->InitDialog();
                          // At most one button is on, the one whose code equals the zone's. A code
                          // such as 7 or -1 matches none of them.
                          for (int code = 0; code < WEATHER_DLG_CHOICES; ++code)
                              EXPECT_EQ(code == c.code, d->GetWeatherButton(zone, code)->GetValue());
                          // The no-weather button is on exactly for codes outside 0 to 4. Case {7,
                          // -1, OK, 7}, for example, opens with it on, chooses nothing, and leaves
                          // Weather[2] at 7.
                          EXPECT_EQ(c.code < 0 || c.code > 4, d->GetNoWeatherButton(zone)->GetValue());
                          EXPECT_TRUE(d->GetWeatherButton(0, WEATHER_MUD)->GetValue());
                          EXPECT_TRUE(d->GetIceBox(6)->GetValue());
                          if (c.choose >= 0)
                              Choose(d->GetWeatherButton(zone, c.choose));
                          Tick(d->GetIceBox(zone), true);
                          Tick(d->GetIceBox(6), false);
                          return c.answer;
                      }));
        // After OK, zone 2's ice reads 1 and zone 6's reads 0. After Cancel they read 0 and 1, as
        // set before the dialog.
        const bool ok = c.answer == wxID_OK;
        EXPECT_EQ(c.after, Weather[zone]) << c.code << " -> " << c.choose;
        EXPECT_EQ(ok ? 1 : 0, Ice[zone]);
        EXPECT_EQ(ok ? 0 : 1, Ice[6]);
        EXPECT_EQ(WEATHER_MUD, Weather[0]);
    }
}

// A change made through the list is written to Weather at once, so it outlives Cancel. The radio
// choice for zone 0 is only applied on OK, so it is dropped.
TEST_F(GameDialogTest, ZanthZonesChangedInTheListStayAfterCancel) {
    Weather[0] = WEATHER_CLEAR;
    wxTEST_DIALOG(Send(CM_SETWEATHER), ExpectDlg<WeatherDlg>([](WeatherDlg *d) {
                      d->InitDialog();
                      d->GetZanthList()->SetItemState(4, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
                      // The button press goes straight through the dialog's handler, so the inner
                      // wxTEST_DIALOG catches the choice prompt it opens. Answering WEATHER_SNOW
                      // writes that weather to the selected row, 4.
                      wxCommandEvent press(wxEVT_BUTTON, ID_WEATHER_CHANGE);
                      wxTEST_DIALOG(d->GetEventHandler()->ProcessEvent(press),
                                    ExpectChoice("HXM", "New weather for selected zone(s):",
                                                 {"Clear", "Frost", "Mud", "Snow", "Winter"}, ExpectChoice::ANY,
                                                 WEATHER_SNOW));
                      Choose(d->GetWeatherButton(0, WEATHER_WINTER));
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(WEATHER_SNOW, Weather[ZANTH_FIRST_ZONE + 4]);
    EXPECT_EQ(WEATHER_CLEAR, Weather[0]);
}

// The same edits are made twice: Cancel must leave the game state alone, and OK must apply it and
// refresh the info bar and title.
TEST_F(GameDialogTest, TimeJumpSetsTheStateAndItsTexts) {
    Phase = PHASE_SETUP;
    SetupSavedPhase = PHASE_MOVEMENT;
    Year = 41;
    Month = 5;
    Turn = 2;
    PhasingPlayer = CurrentPlayer = SIDE_AXIS;
    // The info bar is filled from the globals set above. Month 5 and turn 2 read "Jun II 41".
    frame->ShowStateTexts();
    wxTEST_DIALOG(Send(CM_TIMEJUMP), ExpectDlg<TurnDlg>([](TurnDlg *d) {
                      d->InitDialog();
                      // With Phase at PHASE_SETUP, the phase list opens on its first entry,
                      // "Initial".
                      EXPECT_EQ("Initial", ChosenText(d->GetPhaseList()));
                      d->GetYearField()->SetValue("1942");
                      Pick(d->GetMonthList(), 0);
                      Pick(d->GetTurnList(), 2);
                      Pick(d->GetPlayerList(), SIDE_ALLIED);
                      Pick(d->GetPhaseList(), PHASE_COMBAT - PHASE_INITIAL);
                      return wxID_CANCEL;
                  }));
    // After Cancel, the year, phase and shown date are unchanged, although every field was edited.
    EXPECT_EQ(41, Year);
    EXPECT_EQ(PHASE_SETUP, Phase);
    EXPECT_EQ("Jun II 41", DateText());

    wxTEST_DIALOG(Send(CM_TIMEJUMP), ExpectDlg<TurnDlg>([](TurnDlg *d) {
                      d->InitDialog();
                      d->GetYearField()->SetValue("1942");
                      Pick(d->GetMonthList(), 0);
                      Pick(d->GetTurnList(), 2);
                      Pick(d->GetPlayerList(), SIDE_ALLIED);
                      Pick(d->GetPhaseList(), PHASE_COMBAT - PHASE_INITIAL);
                      return wxID_OK;
                  }));
    // Field "1942" gives Year 42, month pick 0 gives Month 0, and turn pick 2 gives Turn 3, shown
    // as "III". The Allied pick sets both the phasing and the current player.
    EXPECT_EQ(42, Year);
    EXPECT_EQ(0, Month);
    EXPECT_EQ(3, Turn);
    EXPECT_EQ(SIDE_ALLIED, PhasingPlayer);
    EXPECT_EQ(SIDE_ALLIED, CurrentPlayer);
    EXPECT_EQ(PHASE_COMBAT, Phase);
    // The saved set-up phase is left alone even though the phase moved from set-up to combat.
    EXPECT_EQ(PHASE_MOVEMENT, SetupSavedPhase);
    EXPECT_EQ(0, DialogActive);
    EXPECT_EQ("JanIII 42", DateText());
    EXPECT_EQ("Allied Combat", PhaseText());
    // The empty space between the dashes is the scenario file name, which was never set.
    EXPECT_EQ("HXM -  - Allied playing", Bytes(frame->GetTitle()));
}

// ---- Rules ----

long AnswerSeven(const wxString &, const wxString &, const wxString &, long, long, long, wxWindow *) { return 7; }

// The page sizes add up to the 80 entries: 3+26+15+14+9+3+10.
TEST_F(GameDialogTest, RulesListsTheWholeRuleTable) {
    const int pageSizes[RULE_PAGES] = {3, 26, 15, 14, 9, 3, 10};
    for (int answer : {wxID_CANCEL, wxID_OK}) {
        // The three rules are reset every round, so both answers start from Turns 0, StackDivs 3
        // and AutoDR 1.
        Turns = 0;
        StackDivs = 3;
        AutoDR = 1;
        // Numeric rule edits get 7 from AnswerSeven instead of a prompt. The prompt is restored
        // after the dialog for either answer.
        const NumberPromptFunction saved = NumberPrompt;
        NumberPrompt = AnswerSeven;
        wxTEST_DIALOG(Send(CM_RULES), ExpectDlg<RuleEditor>([&](RuleEditor *d) {
                          EXPECT_EQ(80, d->GetEntryCount());
                          int counted[RULE_PAGES] = {};
                          for (int i = 0; i < d->GetEntryCount(); ++i)
                              ++counted[d->GetEntry(i).page];
                          for (int p = 0; p < RULE_PAGES; ++p)
                              EXPECT_EQ(pageSizes[p], counted[p]) << RulePageNames[p];
                          d->InitDialog();
                          wxListCtrl *rules = d->GetRuleList();
                          EXPECT_EQ("Available nationalities", Bytes(rules->GetItemText(0, 0)));
                          EXPECT_EQ("Valdra", Bytes(rules->GetItemText(0, 1)));
                          // Selecting a category refills the rule list with that page. Each row
                          // reads as "name=value".
                          SendListEvent(d->GetCategoryList(), wxEVT_LIST_ITEM_SELECTED, RULEPAGE_GENERAL);
                          // A fresh run has no turns per month yet.
                          EXPECT_EQ("Turns per month=0", RowText(rules, 0));
                          EXPECT_EQ("Division size in RE's=3.0", RowText(rules, 10));
                          // Activating row 0 asks for a number, which is answered 7 with no
                          // dialog.
                          SendListEvent(rules, wxEVT_LIST_ITEM_ACTIVATED, 0);
                          SendListEvent(d->GetCategoryList(), wxEVT_LIST_ITEM_SELECTED, RULEPAGE_COMBAT);
                          EXPECT_EQ("Axis AT units have only \xBD ATEC before 3.43 (KalD/ZR)=No", RowText(rules, 7));
                          // A yes/no rule opens a No/Yes choice on its current value, 1 from
                          // AutoDR, and is answered 0.
                          wxTEST_DIALOG(SendListEvent(rules, wxEVT_LIST_ITEM_ACTIVATED, 0),
                                        ExpectChoice("HXM rule", "DR: Automatic defender retrat to random direction",
                                                     {"No", "Yes"}, 1, 0));
                          SendListEvent(d->GetCategoryList(), wxEVT_LIST_ITEM_SELECTED, RULEPAGE_STACKING);
                          EXPECT_EQ("Normal: divisions=3", RowText(rules, 1));
                          // Row 1 of the stacking page is StackDivs, which AnswerSeven takes from
                          // 3 to 7.
                          SendListEvent(rules, wxEVT_LIST_ITEM_ACTIVATED, 1);
                          return answer;
                      }));
        NumberPrompt = saved;
        const bool ok = answer == wxID_OK;
        // The edits reach the globals only on OK: Turns 7, AutoDR 0, StackDivs 7. After Cancel
        // they stay 0, 1 and 3.
        EXPECT_EQ(ok ? 7 : 0, Turns);
        EXPECT_EQ(ok ? 0 : 1, AutoDR);
        EXPECT_EQ(ok ? 7 : 3, StackDivs);
    }
}

// ---- Settings ----

std::string ReadFile(const wxString &path) {
    // The file is read as raw bytes. A missing file gives an empty string, so the find checks fail
    // instead of throwing.
    wxFFile f(path, "rb");
    wxString text;
    if (f.IsOpened())
        f.ReadAll(&text);
    return Bytes(text);
}

// TileSet still reads 0 although tile 1 was picked, and no settings file appears.
TEST_F(GameDialogTest, SettingsCancelWritesNothing) {
    QScrollVel = 9;
    ShowWeather = 1;
    wxTEST_DIALOG(Send(CM_SETTINGS), ExpectDlg<DisplayOptionsDlg>([](DisplayOptionsDlg *d) {
                      d->InitDialog();
                      Tick(d->GetWeatherBox(), false);
                      Pick(d->GetTileList(), 1);
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(1, ShowWeather);
    EXPECT_EQ(9, QScrollVel);
    EXPECT_EQ(0, TileSet);
    EXPECT_FALSE(wxFileExists(settingsPath));
}

// In each case every option is flipped, a tile set may be picked, and OK is answered. The restart
// note appears only when the tile set changes: 0 to 1 and 5 to 0 show it, 1 to 1 does not. Scroll
// speed 9 is saved as 4 and 0 as 1, while 2, 3 and 4 stay.
TEST_F(GameDialogTest, SettingsOKWritesTheSettingsAndTheFile) {
    const struct Case {
        int tileSet, pick;  // pick -1: the list left as it opened
        int speed, speedAfter;
        bool note;
        int tileSetAfter;
    } cases[] = {
        {0, -1, 9, 4, false, 0}, {0, 1, 0, 1, true, 1}, {1, 0, 3, 3, true, 0}, {1, 1, 4, 4, false, 1},
        // A tile set the list doesn't have opens without a choice and stays.
        {5, -1, 2, 2, false, 5}, {5, 0, 2, 2, true, 0},
    };
    for (const Case &c : cases) {
        TileSet = c.tileSet;
        QScrollVel = c.speed;
        ShowAxisAtt = 1;
        ShowAlliedAtt = 0;
        ShowWeather = 1;
        GrayHexes = 1;
        MakeBackups = 1;
        // The dialog expectation is built once, so it can be used alone or followed by the restart
        // note.
        auto edit = ExpectDlg<DisplayOptionsDlg>([&](DisplayOptionsDlg *d) {
            d->InitDialog();
            // Axis attack opens chosen because ShowAxisAtt is 1, and Allied defence because
            // ShowAlliedAtt is 0. The two choices below flip both.
            EXPECT_TRUE(d->GetAxisAttackButton()->GetValue());
            EXPECT_TRUE(d->GetAlliedDefenceButton()->GetValue());
            Choose(d->GetAxisDefenceButton());
            Choose(d->GetAlliedAttackButton());
            Tick(d->GetWeatherBox(), false);
            Tick(d->GetGrayHexesBox(), false);
            Tick(d->GetBackupsBox(), false);
            Tick(d->GetShowMpsBox(), true);
            if (c.pick >= 0)
                Pick(d->GetTileList(), c.pick);
            return wxID_OK;
        });
        if (c.note) {
            // The note box comes after the dialog, in the order wxTEST_DIALOG expects them.
            wxTEST_DIALOG(Send(CM_SETTINGS), edit,
                          ExpectMessage("You need to restart HXM in order to\nload new tileset!", "HXM", wxOK,
                                        wxID_OK));
        } else {
            wxTEST_DIALOG(Send(CM_SETTINGS), edit);
        }
        EXPECT_EQ(0, ShowAxisAtt);
        EXPECT_EQ(1, ShowAlliedAtt);
        EXPECT_EQ(0, ShowWeather);
        EXPECT_EQ(0, GrayHexes);
        EXPECT_EQ(0, MakeBackups);
        EXPECT_EQ(1, ShowMpsOnMap);
        EXPECT_EQ(c.speedAfter, QScrollVel);
        EXPECT_EQ(c.tileSetAfter, TileSet);
        // The file must hold the saved values as key=value lines. It is removed each round, so the
        // next case reads only its own writes.
        const std::string file = ReadFile(settingsPath);
        EXPECT_NE(std::string::npos, file.find("ShowWeather=0")) << file;
        EXPECT_NE(std::string::npos, file.find("QScrollVel=" + std::to_string(c.speedAfter))) << file;
        EXPECT_NE(std::string::npos, file.find("TileSet=" + std::to_string(c.tileSetAfter))) << file;
        wxRemoveFile(settingsPath);
    }
}

// ---- About ----

TEST_F(GameDialogTest, AboutLeavesTheGameAsItWas) {
    // The game globals are set to distinct values, so any change made while About is open would
    // show in the checks below.
    Phase = PHASE_MOVEMENT;
    Year = 43;
    Weather[3] = WEATHER_MUD;
    StackDivs = 5;
    wxTEST_DIALOG(Send(CM_ABOUT), wxExpectDismissableModal<AboutDlg>(wxID_OK));
    EXPECT_EQ(PHASE_MOVEMENT, Phase);
    EXPECT_EQ(43, Year);
    EXPECT_EQ(WEATHER_MUD, Weather[3]);
    EXPECT_EQ(5, StackDivs);
    // The map stays unmodified and no settings file is written.
    EXPECT_FALSE(frame->GetMap()->modified);
    EXPECT_FALSE(wxFileExists(settingsPath));
}

}  // namespace
