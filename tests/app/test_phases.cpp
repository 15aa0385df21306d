// The player turn: the texts of the game state, and End Phase walking whole
// game turns under each combination of the three phase rules, with the
// hand-overs, the date advance and the questions on the way.
#include "app/infobar.h"
#include "app/phases.h"
#include "common/hxmtest.h"
#include "dialogs/turnenddlg.h"
#include "framefixture.h"
#include "mapview/mymap.h"
#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/rulevalues.h"
#include "model/sit.h"

#include <wx/stattext.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

// Both helpers run the C-style formatters into a buffer of STATE_TEXT_SIZE and copy the result
// into a string for comparison.
std::string DateText() {
    char buf[STATE_TEXT_SIZE];
    datetext(buf);
    return buf;
}

std::string PhaseText() {
    char buf[STATE_TEXT_SIZE];
    phasetext(buf);
    return buf;
}

class PhaseTextTest : public HxmTest {};

TEST_F(PhaseTextTest, DateTextForEveryTurnOfTheRomanList) {
    // Month 0 is Jan and Year 41. The spacing between the month and the Roman numeral changes with
    // the numeral's length, so each text is listed in full.
    const char *expected[20] = {"Jan I 41",   "Jan II 41",   "JanIII 41",    "Jan IV 41", "Jan V 41",
                                "Jan VI 41",  "JanVII 41",   "JanVIII41",    "Jan IX 41", "Jan X 41",
                                "Jan XI 41",  "JanXII 41",   "JanXIII41",    "JanXIV 41", "Jan XV 41",
                                "JanXVI 41",  "JanXVII41",   "Jan XVIII 41", "JanXIX 41", "Jan XX 41"};
    Month = 0;
    Year = 41;
    for (int t = 1; t <= 20; ++t) {
        Turn = t;
        EXPECT_EQ(expected[t - 1], DateText()) << "turn " << t;
    }
}

TEST_F(PhaseTextTest, DateTextOutsideTheListsStaysInItsBuffer) {
    // Turns outside 1 to 20 print as plain numbers. Months outside 0 to 11 print no name, and the
    // year prints as given.
    struct Case {
        int month, turn, year;
        const char *text;
    } cases[] = {
        {5, 21, 41, "Jun 21 41"},  // Turns 0 never ends a month
        {5, 60, 41, "Jun 60 41"},  {5, 0, 41, "Jun 0 41"},  {5, -3, 41, "Jun -3 41"},
        {12, 1, 41, " I 41"},      {-1, 2, 41, " II 41"},   {11, 2, 100, "Dec II 100"},
    };
    for (const Case &c : cases) {
        Month = c.month;
        Turn = c.turn;
        Year = c.year;
        EXPECT_EQ(c.text, DateText());
    }
    Month = 7;
    Turn = 18;
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit in an int as
    // a literal. Its text must still stay inside the buffer.
    Year = -2147483647 - 1;
    EXPECT_LT(DateText().size(), STATE_TEXT_SIZE);
}

TEST_F(PhaseTextTest, PhaseTextNamesTheSideWhosePhaseItIs) {
    // Phases 11 and 12 name the side opposite PhasingPlayer, while Reaction (9) names the phasing
    // side. Unknown phases print their number in brackets.
    struct Case {
        int phase, phasing;
        const char *text;
    } cases[] = {
        {0, 1, "Allied No Game"},        {1, 0, "Axis Setup"},           {2, 0, "Axis Initial"},
        {8, 1, "Allied Movement"},       {9, 1, "Allied Reaction"},      {11, 1, "Axis React move"},
        {12, 0, "Allied React cmbt"},    {17, 0, "Axis 10th Naval"},     {18, 0, "Axis Exploitation"},
        {18, 1, "Allied Exploitation"},  {19, 0, "Axis [19]"},           {-1, 1, "Allied [-1]"},
    };
    for (const Case &c : cases) {
        Phase = c.phase;
        PhasingPlayer = c.phasing;
        EXPECT_EQ(c.text, PhaseText());
    }
}

TEST_F(PhaseTextTest, DateAdvance) {
    struct Case {
        int turns, month, turn, year;
        const char *after;
    } cases[] = {
        {2, 5, 1, 41, "Jun II 41"},  {2, 5, 2, 41, "Jul I 41"},  {2, 11, 2, 41, "Jan I 42"},
        {4, 11, 2, 41, "DecIII 41"}, {0, 5, 20, 41, "Jun 21 41"}, {2, 14, 2, 41, "Jan I 42"},
    };
    for (const Case &c : cases) {
        Turns = c.turns;
        Month = c.month;
        Turn = c.turn;
        Year = c.year;
        AdvanceDate();
        EXPECT_EQ(c.after, DateText());
    }
}

// ---- End Phase on a real frame ----

class EndPhaseTest : public FrameTest {
  protected:
    // Ends the phase answering every question as a player going on would:
    // Yes, OK, and "Continue Playing" to each hand-over.
    void EndPhaseGoingOn() {
        // The expected dialogs are built from the phase before the send, in the order they appear,
        // since Phase changes during the command.
        const int old = Phase;
        std::deque<std::unique_ptr<wxModalExpectation>> expect;
        // In movement with CMV set, the combat marker note comes before any question.
        if (old == PHASE_MOVEMENT && CMV)
            expect.emplace_back(new ExpectMessage(CombatMarkerNote, "HXM", wxOK, wxID_OK));
        // Leaving exploitation asks with OK/Cancel, then shows the end-of-turn dialog, which
        // Cancel dismisses so play goes on.
        if (old == PHASE_EXPLOITATION) {
            expect.emplace_back(new ExpectMessage("This will end your player turn!", "HXM", wxOK | wxCANCEL, wxID_OK));
            expect.emplace_back(new wxExpectDismissableModal<EndOfTurnDlg>(wxID_CANCEL));
        } else {
            const int next = NextPhase(old);
            expect.emplace_back(new ExpectMessage(std::string("Really move to the ") + PhaseName(next) + " phase?",
                                                  "HXM", wxYES_NO, wxID_YES));
            // The hand-over dialog is expected when entering or leaving the Reaction phase.
            if (next == PHASE_REACTION || old == PHASE_REACTION)
                expect.emplace_back(new wxExpectDismissableModal<EndOfTurnDlg>(wxID_CANCEL));
        }
        // The hook reports any dialog that differs from the list, and CheckUnmetExpectations
        // reports any expected one that never opened.
        HxmTestingModalHook hook(__FILE__, __LINE__, __func__);
        for (auto &e : expect)
            hook.AddExpectation(*e);
        Send(CM_ENDPHASE);
        hook.CheckUnmetExpectations();
    }

    // Bytes turns the wx title into a std::string for comparison.
    std::string Title() const { return Bytes(frame->GetTitle()); }

    static constexpr const char *CombatMarkerNote =
        "NOTE: your combat markers are still visible, you can hide\n"
        "them by using 'View->Show Combat Markers' command";
};

// One player turn of the Axis under a combination of the rules: the phase
// text and the side at the controls after each End Phase. The Allied turn
// is its mirror.
struct TurnCase {
    // The three flags are copied into SeparateNavalPhases, OnDemandAirMissions and HRNPhases.
    int separateNaval, onDemandAir, hrn;
    std::vector<std::pair<const char *, int>> steps;  // phase text, controls
};

// Short names keep the step tables below readable.
const int AX = SIDE_AXIS, AL = SIDE_ALLIED;

// Under SeparateNavalPhases, the five naval phases come before movement. With HRNPhases, React
// move hands the controls to the Allied side and React cmbt back to the Axis, before the 6th to
// 10th naval phases.
const std::vector<std::pair<const char *, int>> Naval15 = {{"Axis 1st Naval", AX}, {"Axis 2nd Naval", AX},
                                                           {"Axis 3rd Naval", AX}, {"Axis 4th Naval", AX},
                                                           {"Axis 5th Naval", AX}};
const std::vector<std::pair<const char *, int>> Hrn = {
    {"Axis React move", AL}, {"Allied React cmbt", AX}, {"Axis 6th Naval", AX}, {"Axis 7th Naval", AX},
    {"Axis 8th Naval", AX},  {"Axis 9th Naval", AX},    {"Axis 10th Naval", AX}};

// Joins the parts in the given order.
std::vector<std::pair<const char *, int>> Join(std::initializer_list<std::vector<std::pair<const char *, int>>> parts) {
    std::vector<std::pair<const char *, int>> all;
    for (const auto &p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Swaps the leading side word, so an Axis step can be checked in the Allied player turn; text
// without a side word comes back unchanged.
std::string Mirror(std::string text) {
    if (text.compare(0, 5, "Axis ") == 0)
        return "Allied " + text.substr(5);
    if (text.compare(0, 7, "Allied ") == 0)
        return "Axis " + text.substr(7);
    return text;
}

// For each of the eight combinations, the test walks from Axis Initial through the Axis steps to
// Allied Initial, then through the mirrored Allied steps back to Axis Initial. With Turns 2, Dec
// II 41 becomes Jan I 42 only at that second hand-over.
TEST_F(EndPhaseTest, WholeGameTurnUnderEachCombinationOfThePhaseRules) {
    const std::vector<std::pair<const char *, int>> move = {{"Axis Movement", AX}};
    const std::vector<std::pair<const char *, int>> reaction = {{"Allied Reaction", AL}};
    const std::vector<std::pair<const char *, int>> combat = {{"Axis Combat", AX}};
    const std::vector<std::pair<const char *, int>> exploit = {{"Axis Exploitation", AX}};
    const TurnCase cases[] = {
        {0, 0, 0, Join({move, reaction, combat, exploit})},
        {0, 1, 0, Join({move, combat, exploit})},
        {1, 0, 0, Join({Naval15, move, reaction, combat, exploit})},
        {1, 1, 0, Join({Naval15, move, combat, exploit})},
        {0, 0, 1, Join({move, reaction, combat, Hrn, exploit})},
        {0, 1, 1, Join({move, combat, Hrn, exploit})},
        {1, 0, 1, Join({Naval15, move, reaction, combat, Hrn, exploit})},
        {1, 1, 1, Join({Naval15, move, combat, Hrn, exploit})},
    };
    for (const TurnCase &tc : cases) {
        SCOPED_TRACE(::testing::Message() << "SeparateNavalPhases " << tc.separateNaval << ", OnDemandAirMissions "
                                          << tc.onDemandAir << ", HRNPhases " << tc.hrn);
        // Each case gets a fresh frame, so no window state carries over between combinations.
        MakeFrame();
        SeparateNavalPhases = tc.separateNaval;
        OnDemandAirMissions = tc.onDemandAir;
        HRNPhases = tc.hrn;
        FirstPlayer = SIDE_AXIS;
        Turns = 2;
        Year = 41;
        Month = 11;
        Turn = 2;
        Phase = PHASE_INITIAL;
        PhasingPlayer = CurrentPlayer = SIDE_AXIS;
        for (int side = 0; side < 2; ++side) {
            for (const auto &step : tc.steps) {
                EndPhaseGoingOn();
                const std::string text = side == 0 ? step.first : Mirror(step.first);
                // In the Allied player turn, the controls go to the other side of each Axis step.
                const int controls = side == 0 ? step.second : OtherSide(step.second);
                EXPECT_EQ(text, PhaseText());
                EXPECT_EQ(controls, CurrentPlayer) << text;
                EXPECT_EQ(controls, PhasingPlayer) << text;
                EXPECT_EQ("Dec II 41", DateText()) << text;
                EXPECT_EQ(std::string("HXM -  - ") + (controls == AX ? "Axis" : "Allied") + " playing", Title());
            }
            EndPhaseGoingOn();
            EXPECT_EQ(side == 0 ? "Allied Initial" : "Axis Initial", PhaseText());
            EXPECT_EQ(side == 0 ? AL : AX, CurrentPlayer);
            // The date moves on when the second player turn ends.
            EXPECT_EQ(side == 0 ? "Dec II 41" : "Jan I 42", DateText());
        }
    }
}

TEST_F(EndPhaseTest, InfoBarShowsTheNewDateAndPhase) {
    MakeFrame();
    Phase = PHASE_EXPLOITATION;
    PhasingPlayer = CurrentPlayer = SIDE_ALLIED;
    FirstPlayer = SIDE_AXIS;
    Turns = 2;
    Year = 41;
    Month = 5;
    Turn = 1;
    EndPhaseGoingOn();
    EXPECT_EQ("Jun II 41", Bytes(frame->GetInfoBar()->GetDateField()->GetLabel()));
    EXPECT_EQ("Axis Initial", Bytes(frame->GetInfoBar()->GetPhaseField()->GetLabel()));
}

TEST_F(EndPhaseTest, NoAndCancelChangeNothingButGiveTheControlsBack) {
    // CM_CHANGEPLAYER hands the controls to Allied without changing the phase. A No to End Phase,
    // or a Cancel in exploitation, leaves the phase as it was and gives the controls and the title
    // back to the phasing Axis.
    MakeFrame();
    Phase = PHASE_MOVEMENT;
    PhasingPlayer = CurrentPlayer = SIDE_AXIS;
    CMV = 0;
    Send(CM_CHANGEPLAYER);
    EXPECT_EQ(SIDE_ALLIED, CurrentPlayer);
    EXPECT_EQ("HXM -  - Allied playing", Title());
    EXPECT_EQ("Axis Movement", PhaseText());
    wxTEST_DIALOG(Send(CM_ENDPHASE), ExpectMessage("Really move to the Combat phase?", "HXM", wxYES_NO, wxID_NO));
    EXPECT_EQ(PHASE_MOVEMENT, Phase);
    EXPECT_EQ(SIDE_AXIS, CurrentPlayer);
    EXPECT_EQ("HXM -  - Axis playing", Title());

    Phase = PHASE_EXPLOITATION;
    Send(CM_CHANGEPLAYER);
    wxTEST_DIALOG(Send(CM_ENDPHASE),
                  ExpectMessage("This will end your player turn!", "HXM", wxOK | wxCANCEL, wxID_CANCEL));
    EXPECT_EQ(PHASE_EXPLOITATION, Phase);
    EXPECT_EQ(SIDE_AXIS, CurrentPlayer);
    EXPECT_EQ(SIDE_AXIS, PhasingPlayer);
    EXPECT_EQ("HXM -  - Axis playing", Title());
}

TEST_F(EndPhaseTest, RefusedEndPhaseAfterChangePlayerShowsTheControlsBack) {
    MakeFrame();
    // A 2 x 2 map holding just the flying plane keeps the pre-phase checks down to that one unit.
    frame->GetMap()->FreeMap();
    frame->GetMap()->width = frame->GetMap()->height = 2;
    frame->GetMap()->AllocMap();
    auto *plane = new MyAirUnit();
    plane->SetSide(SIDE_AXIS);
    plane->SetFlying(1);
    frame->GetMap()->GetSit(1, 0)->InsertCounter(plane);
    char planeText[COUNTER_TEXT_SIZE];
    // The expected message is built from the plane's own short text and hex id, so the test does
    // not depend on their format.
    plane->GetShortText(planeText);
    char hexId[32];
    frame->GetMap()->GetHex(1, 0)->GetHexId(hexId, sizeof hexId);

    Phase = PHASE_MOVEMENT;
    PhasingPlayer = CurrentPlayer = SIDE_AXIS;
    CMV = 1;
    Send(CM_CHANGEPLAYER);
    EXPECT_EQ("HXM -  - Allied playing", Title());
    wxTEST_DIALOG(Send(CM_ENDPHASE), ExpectMessage(CombatMarkerNote, "HXM", wxOK, wxID_OK),
                  ExpectMessage(std::string(planeText) + " is flying but has no mission at " + hexId, "HXM", wxOK,
                                wxID_OK),
                  ExpectMessage("Can't switch to the next phase yet!", "HXM", wxOK, wxID_OK));
    EXPECT_EQ(PHASE_MOVEMENT, Phase);
    EXPECT_EQ(SIDE_AXIS, CurrentPlayer);
    EXPECT_EQ("HXM -  - Axis playing", Title());
}

TEST_F(EndPhaseTest, SetupModeComesBackWithoutStartOfPhaseWork) {
    // The first CM_SETUPMODE saves Combat in SetupSavedPhase and leaves the title alone. The
    // second one restores Combat and redraws the title.
    MakeFrame();
    Phase = PHASE_COMBAT;
    PhasingPlayer = CurrentPlayer = SIDE_ALLIED;
    frame->SetTitle("unchanged");
    Send(CM_SETUPMODE);
    EXPECT_EQ(PHASE_SETUP, Phase);
    EXPECT_EQ(PHASE_COMBAT, SetupSavedPhase);
    EXPECT_EQ("Allied Setup", PhaseText());
    EXPECT_EQ("unchanged", Title());

    // A mark the combat phase's start would clear stays.
    MyMap *map = frame->GetMap();
    auto *escort = new MyAirUnit();
    escort->SetOrders(23);
    map->GetSit(0, 0)->InsertCounter(escort);
    Send(CM_SETUPMODE);
    EXPECT_EQ(PHASE_COMBAT, Phase);
    EXPECT_EQ(23, escort->GetOrders());
    EXPECT_EQ("HXM -  - Allied playing", Title());
}

TEST_F(EndPhaseTest, NewGameOfJuly44WarnsOfInfantryAntitankWeapons) {
    // Month 6 with Year 44 is July 44, counting from Jan as month 0. Leaving the no-game state
    // then shows the antitank warning before the Initial phase.
    MakeFrame();
    Phase = PHASE_NOGAME;
    Year = 44;
    Month = 6;
    wxTEST_DIALOG(Send(CM_ENDPHASE), ExpectMessage("Becouse of infantry antitank weapons\nall german units without "
                                                   "ATEC capability\nare now ATEC neutral",
                                                   "HXM", wxOK, wxID_OK));
    EXPECT_EQ(PHASE_INITIAL, Phase);
}

TEST_F(EndPhaseTest, ReactionHandOverWithSaveAndQuitAsksAgain) {
    MakeFrame();
    // Without on-demand air missions, Reaction follows movement. OK in the hand-over dialog leads
    // to "Save and exit now?", and No there keeps play going in Reaction with Allied phasing.
    OnDemandAirMissions = 0;
    Phase = PHASE_MOVEMENT;
    PhasingPlayer = CurrentPlayer = SIDE_AXIS;
    CMV = 0;
    wxTEST_DIALOG(Send(CM_ENDPHASE),
                  ExpectMessage("Really move to the Reaction phase?", "HXM", wxYES_NO, wxID_YES),
                  wxExpectDismissableModal<EndOfTurnDlg>(wxID_OK),
                  ExpectMessage("Save and exit now?", "HXM", wxYES_NO, wxID_NO));
    EXPECT_EQ(PHASE_REACTION, Phase);
    EXPECT_EQ(SIDE_ALLIED, PhasingPlayer);
}

}  // namespace
