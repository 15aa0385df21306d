// Ground combat through the Resolve Combat dialog on a real map window:
// the refusals, the information text, the die, the report note, the owner
// and the marks of the hex.
#include "common/mapwindow.h"
#include "common/messagelog.h"
#include "dialogs/diedlg.h"
#include "tests/dialogs/dlgexpect.h"

#include "mapview/mymap.h"
#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/missions.h"
#include "model/hex.h"
#include "model/note.h"
#include "model/replpool.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/unit.h"

#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <string>

namespace {

const int TC = 2, TR = 2;  // the target
const int AC = 1, AR = 2;  // the attacker, west of it

// This message is shown when ResolveCombat is called and no selected hex is marked as a target.
const char *const SelectTarget = "Select hex that is being attacked first!\n\n"
                                 "You need to order your units to attack before you can\n"
                                 "resolve combat. Do this by moving your units towards\n"
                                 "the desired target hex from any adjacent hex.";

// The fixture uses a 5 by 5 map with terrain type 1 throughout and visible combat markers, in the
// Axis combat phase. The date is Year 41, Month 5, Turn 1, which the report prints as "Jun I 41".
// AutoDE, AutoDR and AutoDH are off; ReactionCombat turns the first two on.
class ResolveCombatTest : public MapWindowTest {
  protected:
    void SetUp() override {
        MapWindowTest::SetUp();
        ResizeMap(5, 5);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c)
                map->GetHex(c, r)->SetTerrainType(1);
        CMV = 1;
        Phase = PHASE_COMBAT;
        CurrentPlayer = PhasingPlayer = SIDE_AXIS;
        Year = 41;
        Month = 5;
        Turn = 1;
        AutoDE = AutoDR = AutoDH = 0;
        DASMode = 0;  // halved by terrain only
    }
    void TearDown() override {
        // The selected hex is cleared so the next test starts with no target chosen.
        cur = wxPoint(-1, -1);
        MapWindowTest::TearDown();
    }
    // Every unit is a division of type 20 with MA 6. Only attack, defence and side vary between
    // tests.
    static MyUnit *Unit(int attack, int defence, int side) {
        auto *u = new MyUnit;
        u->SetType(20);
        u->SetSize(SIZE_DIVISION);
        u->SetAttack(attack);
        u->SetDefense(defence);
        u->SetSide(side);
        u->SetMA(6);
        return u;
    }
    // An attack of `attack` points from the west on `defence` points; the
    // hexes belong to the units' sides, the marks are recomputed and the
    // target selected.
    void Battle(int attack, int defence, int attacker = SIDE_AXIS) {
        // Each side owns its own hex. The attacker's first unit faces DIR_E, toward the target.
        // The new defender is kept in `defender` for later identity checks.
        map->GetSit(AC, AR)->SetOwner(attacker);
        map->GetSit(TC, TR)->SetOwner(1 - attacker);
        map->InsertUnit(AC, AR, Unit(attack, 1, attacker));
        map->GetSit(AC, AR)->GetFirstUnit()->SetAttackDir(DIR_E);
        defender = Unit(1, defence, 1 - attacker);
        map->InsertUnit(TC, TR, defender);
        map->RepaintMap();
        cur = wxPoint(TC, TR);
    }
    // The dialog's part of a combat: a typed die, or the computer's.
    static ExpectDlg<DieDlg> TypedDie(const char *die) {
        // The manual button is set and its radio event is sent so the dialog reacts as it would to
        // a click. The die is then typed into the roll field.
        return ExpectDlg<DieDlg>([die](DieDlg *d) {
            d->InitDialog();
            auto *manual = dynamic_cast<wxRadioButton *>(d->FindWindow(ID_MANUAL_DIE));
            manual->SetValue(true);
            wxCommandEvent ev(wxEVT_RADIOBUTTON, ID_MANUAL_DIE);
            d->GetEventHandler()->ProcessEvent(ev);
            dynamic_cast<wxTextCtrl *>(d->FindWindow(ID_DIE_ROLL))->SetValue(die);
            return wxID_OK;
        });
    }
    // The flying plane is placed in the target hex with the given mission and tactical bombing
    // value, so its side counts it as support there.
    MyAirUnit *AddPlane(int mission, int tactical, int side) {
        auto *plane = new MyAirUnit;
        plane->SetSide(side);
        plane->SetTacticalBombing(tactical);
        plane->SetFlying(1);
        plane->SetOrders(mission);
        map->InsertUnit(TC, TR, plane);
        return plane;
    }
    // Returns the first note in the target's stack, or null when the combat made no report.
    MyNote *Report() {
        for (Counter *k = map->GetSit(TC, TR)->GetStack(); k; k = k->GetNext())
            if (k->GetKind() == CNT_NOTE)
                return static_cast<MyNote *>(k);
        return nullptr;
    }
    MyUnit *defender = nullptr;
};

// The refusals are checked in this order: no target, hidden markers, non-phasing player, a
// cancelled die dialog, a die outside 1 to 6, and a negative strength. None of them changes the
// hex.
TEST_F(ResolveCombatTest, Refusals) {
    wxTEST_DIALOG(map->ResolveCombat(0), ExpectMessage(SelectTarget, "HXM", wxOK, wxID_OK));
    Battle(10, 3);
    CMV = 0;
    wxTEST_DIALOG(map->ResolveCombat(0),
                  ExpectMessage("Combat markers are hidden, so this command is disabled.\n\n"
                                "Select 'View->Show Combat Markers' to unhide combat markers.",
                                "HXM", wxOK, wxID_OK));
    CMV = 1;
    CurrentPlayer = SIDE_ALLIED;
    wxTEST_DIALOG(map->ResolveCombat(0), ExpectMessage("Please switch back to phasing player before resolving combat",
                                                       "HXM", wxOK, wxID_OK));
    CurrentPlayer = SIDE_AXIS;
    // Cancelling the die dialog aborts without a message.
    wxTEST_DIALOG(map->ResolveCombat(0), ExpectDlg<DieDlg>([](DieDlg *) { return wxID_CANCEL; }));
    wxTEST_DIALOG(map->ResolveCombat(0), TypedDie("7"),
                  ExpectMessage("Illegal die roll (must be between 1 and 6)", "Message", wxOK, wxID_OK));
    wxTEST_DIALOG(map->ResolveCombat(0), ExpectDlg<DieDlg>([](DieDlg *d) {
                      d->InitDialog();
                      dynamic_cast<wxTextCtrl *>(d->FindWindow(ID_DEFENDING_UNITS))->SetValue("-3");
                      return wxID_OK;
                  }),
                  ExpectMessage("Strengths must be numbers of 0 or more", "HXM", wxOK, wxID_OK));
    // Nothing happened: the hex is still a target, without a report.
    EXPECT_EQ(1, map->GetSit(TC, TR)->IsTarget());
    EXPECT_EQ(nullptr, Report());
    EXPECT_EQ(defender, map->GetSit(TC, TR)->GetStack());
}

TEST_F(ResolveCombatTest, InformationOnly) {
    Battle(10, 3);
    // Only the odds are shown: 10 / 3 gives a ratio of 3.33, and each die value 1 to 6 is listed
    // with its result. The hex is neither resolved nor unmarked.
    wxTEST_DIALOG(map->CmCombatInfo(),
                  ExpectMessage("Attacker strength:\t10.00\nAir support:\t0.00\nOther support:\t0.00\nTotal:\t\t10.00\n\n"
                                "Defender strength:\t3.00\nAir support:\t0.00\nOther support:\t0.00\nTotal:\t\t3.00\n\n"
                                "Ratio: 3.33\nDie modifier: 0 (Hex: 0)\nPossible results:\n"
                                "1: AS\n2: EX\n3: HX\n4: DR\n5: DR\n6: DH",
                                "HXM", wxOK, wxID_OK));
    EXPECT_EQ(1, map->GetSit(TC, TR)->IsTarget());
    EXPECT_EQ(nullptr, Report());
}

// Manual 4 at 10 against 3 is a DR; the report keeps the computed
// strengths and the dialog's odds and modifier.
TEST_F(ResolveCombatTest, TypedDieResolvesAndReports) {
    Battle(10, 3);
    wxTEST_DIALOG(map->ResolveCombat(0), TypedDie("4"),
                  ExpectMessage("Die roll: 4\nCombat result: DR", "HXM", wxOK, wxID_OK),
                  ExpectMessage("Please retreat any remaining units", "Message", wxOK, wxID_OK));
    MyNote *note = Report();
    ASSERT_NE(nullptr, note);
    EXPECT_EQ(NOTE_COMBAT_REPORT, note->GetType());
    EXPECT_STREQ("Combat report", note->GetTitle());
    EXPECT_STREQ("Turn: Jun I 41\n"
                 "Axis attacked with 10.00 points__(Units: 10.00, GS: 0.00, other: 0.00)\n"
                 "Allied defended with 3.00 points__(Units: 3.00, DAS: 0.00, other: 0.00)\n\n"
                 "Odds: 3.33, die modifier 0\n\nDie roll: 4\nResult: DR",
                 note->GetText());
    // The defender is still there: the hex keeps its owner, loses its mark.
    EXPECT_EQ(SIDE_ALLIED, map->GetSit(TC, TR)->GetOwner());
    // The mark is gone, so a second resolve is refused with the target message.
    EXPECT_EQ(0, map->GetSit(TC, TR)->IsTarget());
    wxTEST_DIALOG(map->ResolveCombat(0), ExpectMessage(SelectTarget, "HXM", wxOK, wxID_OK));
}

// A typed defence of 10 against 10 gives odds of 1.00, and with modifier -1 the die 3 gives AR.
// The report's unit figure stays at the computed 3.00.
TEST_F(ResolveCombatTest, OddsAndModifierTypedIntoTheDialog) {
    Battle(10, 3);
    wxTEST_DIALOG(map->ResolveCombat(0), ExpectDlg<DieDlg>([](DieDlg *d) {
                      d->InitDialog();
                      dynamic_cast<wxTextCtrl *>(d->FindWindow(ID_DEFENDING_UNITS))->SetValue("10");
                      dynamic_cast<wxTextCtrl *>(d->FindWindow(ID_DIE_MODIFIER))->SetValue("-1");
                      auto *manual = dynamic_cast<wxRadioButton *>(d->FindWindow(ID_MANUAL_DIE));
                      manual->SetValue(true);
                      dynamic_cast<wxTextCtrl *>(d->FindWindow(ID_DIE_ROLL))->SetValue("3");
                      return wxID_OK;
                  }),
                  ExpectMessage("Die roll: 3\nCombat result: AR", "HXM", wxOK, wxID_OK));
    ASSERT_NE(nullptr, Report());
    const std::string text = Report()->GetText();
    EXPECT_NE(std::string::npos, text.find("(Units: 3.00, DAS: 0.00, other: 0.00)")) << text;
    EXPECT_NE(std::string::npos, text.find("Odds: 1.00, die modifier -1")) << text;
}

// In the reaction combat phase the other side attacks: the report names
// it and the emptied hex becomes its.
TEST_F(ResolveCombatTest, ReactionCombat) {
    // In this phase the Allies attack. With AutoDE on, die 4 at 10 against 1 gives DE and removes
    // the defender without a prompt.
    Phase = PHASE_REACT_COMBAT;
    AutoDE = AutoDR = 1;
    Battle(10, 1, SIDE_ALLIED);
    ASSERT_EQ(1, map->GetSit(TC, TR)->IsTarget());
    wxTEST_DIALOG(map->ResolveCombat(0), TypedDie("4"),
                  ExpectMessage("Die roll: 4\nCombat result: DE", "HXM", wxOK, wxID_OK));
    ASSERT_NE(nullptr, Report());
    EXPECT_EQ(0u, std::string(Report()->GetText()).find("Turn: Jun I 41\nAllied attacked with 10.00 points"));
    EXPECT_NE(std::string::npos, std::string(Report()->GetText()).find("\nAxis defended with 1.00 points"));
    // The eliminated defender becomes the first entry of the Axis replacement pool, so it is moved
    // there rather than destroyed.
    EXPECT_EQ(defender, ReplPools[SIDE_AXIS].GetUnit(0));
    EXPECT_EQ(SIDE_ALLIED, map->GetSit(TC, TR)->GetOwner());
    EXPECT_EQ(0, map->GetSit(TC, TR)->IsTarget());
}

// Planes over the target: ground support and defensive air support,
// halved in mud and snow; the weather's die modifier with them.
TEST_F(ResolveCombatTest, AirSupportByWeather) {
    // The GS plane has tactical value 4 and the DAS plane 2. Mud and snow halve them to 2.00 and
    // 1.00, and winter does not. The weather also sets the hex die modifier.
    struct Case {
        int weather;
        const char *gs, *das, *modifier;
    } cases[] = {
        {WEATHER_CLEAR, "4.00", "2.00", "Die modifier: 0 (Hex: 0)"},
        {WEATHER_MUD, "2.00", "1.00", "Die modifier: -2 (Hex: -2)"},
        {WEATHER_SNOW, "2.00", "1.00", "Die modifier: -1 (Hex: -1)"},
        {WEATHER_WINTER, "4.00", "2.00", "Die modifier: -1 (Hex: -1)"},
    };
    // The planes are added once, and only Weather[0] changes between cases.
    Battle(10, 3);
    AddPlane(MISSION_GROUND_SUPPORT, 4, SIDE_AXIS);
    AddPlane(MISSION_DAS, 2, SIDE_ALLIED);
    for (const Case &k : cases) {
        Weather[0] = k.weather;
        // MessageLog records the text CmCombatInfo shows. Exactly one message is expected for each
        // call.
        MessageLog log;
        map->CmCombatInfo();
        ASSERT_EQ(1u, log.shown.size());
        const std::string &text = log.shown[0];
        EXPECT_NE(std::string::npos, text.find(std::string("Attacker strength:\t10.00\nAir support:\t") + k.gs))
            << text;
        EXPECT_NE(std::string::npos, text.find(std::string("Defender strength:\t3.00\nAir support:\t") + k.das))
            << text;
        EXPECT_NE(std::string::npos, text.find(k.modifier)) << text;
    }
}

// Ground support and defensive air support end with the combat; other
// missions over the hex keep it marked as an air target.
TEST_F(ResolveCombatTest, MissionsEndWithTheCombat) {
    // Each plane adds 1, so the attack is 10 + 1 against 3 + 1.
    Battle(10, 3);
    MyAirUnit *gs = AddPlane(MISSION_GROUND_SUPPORT, 1, SIDE_AXIS);
    MyAirUnit *das = AddPlane(MISSION_DAS, 1, SIDE_ALLIED);
    MyAirUnit *bomber = AddPlane(MISSION_HARASSMENT, 1, SIDE_AXIS);
    // The first pass keeps a harassment mission over the hex and the second has none. Only the
    // second should clear the air-target mark.
    for (int keep = 1; keep >= 0; --keep) {
        // Both marks are set again each pass, because the previous resolution cleared them.
        map->GetSit(TC, TR)->SetTarget(1);
        map->GetSit(TC, TR)->SetAirTarget(1);
        // The orders are restored for the same reason: the last combat set them to MISSION_NONE.
        gs->SetOrders(MISSION_GROUND_SUPPORT);
        das->SetOrders(MISSION_DAS);
        bomber->SetOrders(keep ? MISSION_HARASSMENT : MISSION_NONE);
        // 11 against 4.
        wxTEST_DIALOG(map->ResolveCombat(0), TypedDie("1"),
                      ExpectMessage("Die roll: 1\nCombat result: AR", "HXM", wxOK, wxID_OK));
        EXPECT_EQ(MISSION_NONE, gs->GetOrders());
        EXPECT_EQ(MISSION_NONE, das->GetOrders());
        EXPECT_EQ(keep ? MISSION_HARASSMENT : MISSION_NONE, bomber->GetOrders());
        EXPECT_EQ(keep, map->GetSit(TC, TR)->IsAirTarget());
    }
}

// The computer's die comes from the one generator: 2 after srand(1).
TEST_F(ResolveCombatTest, ComputerDie) {
    // After srand(1) the computer's die is 2, which at 3.33 gives EX. EX then asks for the
    // defender's losses, gives an exchange loss of 3 points (the defence) and asks for the
    // retreat.
    Battle(10, 3);
    srand(1);
    wxTEST_DIALOG(map->ResolveCombat(0), ExpectDlg<DieDlg>([](DieDlg *d) {
                      d->InitDialog();
                      return wxID_OK;
                  }),
                  ExpectMessage("Die roll: 2\nCombat result: EX", "HXM", wxOK, wxID_OK),
                  ExpectMessage("Remove defending units to satisfy losses", "HXM", wxOK, wxID_OK),
                  ExpectMessage("Exchange: remove units to satisfy losses of 3 points", "HXM", wxOK, wxID_OK),
                  ExpectMessage("Please retreat any remaining units", "Message", wxOK, wxID_OK));
}

}  // namespace
