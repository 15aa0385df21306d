// The Air Mission and Takeoff dialogs: what each phase enables, the record
// shown and stored, and the mission codes the records give.
#include "common/hxmtest.h"
#include "tests/dialogs/controlevents.h"
#include "tests/dialogs/dlgexpect.h"

#include "dialogs/airmissiondlg.h"
#include "dialogs/takeoffdlg.h"
#include "model/gamestate.h"
#include "model/missions.h"
#include "model/rulevalues.h"

#include <string>

namespace {

// The order here fixes each character's position in the strings EnabledTargets builds and the
// cases compare, so it must match the order listed above the first test; the array's size comes
// from AM_TACTICAL_TARGETS.
const int TacticalIds[AM_TACTICAL_TARGETS] = {ID_AM_AIRBASE,    ID_AM_DAS,         ID_AM_GROUND_SUPPORT,
                                              ID_AM_HARASSMENT, ID_AM_NAVAL_UNITS, ID_AM_RAIL_LINE,
                                              ID_AM_PLANES_ONLY, ID_AM_PORT,       ID_AM_COASTAL,
                                              ID_AM_NAVAL_PATROL, ID_AM_OTHER_BRIDGES};

// The phase and player globals are set before each dialog is built, because what the dialog
// enables depends on them.
class AirMissionDlgTest : public DialogTest {
  protected:
    // Both look the id up in the window's tree and cast it; a control of another kind comes back
    // null.
    wxRadioButton *Radio(wxWindow *d, int id) { return dynamic_cast<wxRadioButton *>(d->FindWindow(id)); }
    wxCheckBox *Box(wxWindow *d, int id) { return dynamic_cast<wxCheckBox *>(d->FindWindow(id)); }
    // "1" for each enabled tactical target, in the order of TacticalIds.
    std::string EnabledTargets(wxWindow *d) {
        std::string out;
        // IsThisEnabled reads the control's own state, so a disabled parent would not turn a '1'
        // into a '0'. For example, "00010000011" means only harassment, naval patrol and other are
        // enabled.
        for (int id : TacticalIds)
            out += d->FindWindow(id)->IsThisEnabled() ? '1' : '0';
        return out;
    }
};

// Tactical targets by phase: airbase, DAS, ground support, harassment,
// naval units, rail line, planes only, port, coastal, naval patrol, other.
TEST_F(AirMissionDlgTest, TacticalTargetsEnabledByPhase) {
    struct Case {
        int phase, onDemand;
        // me: whether the current player is the phasing one, which here is always Axis.
        bool me;
        const char *enabled;
    } cases[] = {
        {PHASE_INITIAL, 1, false, "00010000011"},
        {PHASE_INITIAL, 1, true, "00010000011"},  // harassment stays as built
        {PHASE_NAVAL1 + 2, 0, true, "10011111111"},
        {PHASE_MOVEMENT, 0, true, "11111111111"},
        {PHASE_MOVEMENT, 1, true, "10001111111"},
        {PHASE_COMBAT, 1, true, "00100000001"},
        {PHASE_COMBAT, 1, false, "01000000001"},
        {PHASE_COMBAT, 0, true, "11111111101"},
        {PHASE_EXPLOITATION, 1, true, "10011111111"},
        {PHASE_EXPLOITATION, 0, true, "00000000001"},
        {PHASE_REACT_MOVE, 0, true, "11111111111"},
    };
    // Each case resets the record and builds a fresh dialog, so nothing carries over from the last
    // case. For example, the combat phase with on-demand missions gives ground support and other
    // to the phasing player, but DAS and other to the opponent.
    for (const Case &k : cases) {
        Phase = k.phase;
        OnDemandAirMissions = k.onDemand;
        PhasingPlayer = SIDE_AXIS;
        CurrentPlayer = k.me ? SIDE_AXIS : SIDE_ALLIED;
        PresetAirMission(AirMissionDlgData, MISSION_NONE);
        AirMissionDlg d(frame);
        d.InitDialog();
        EXPECT_EQ(k.enabled, EnabledTargets(&d)) << PhaseNames[k.phase] << " on demand " << k.onDemand;
        // Even with MISSION_NONE preset, the tactical group is the one selected.
        EXPECT_TRUE(Radio(&d, ID_AM_TACTICAL)->GetValue());
        // Ticking Show All enables all eleven targets, and unticking it must bring back exactly
        // the phase's set rather than leave everything on.
        Tick(Box(&d, ID_AM_SHOW_ALL), true);
        EXPECT_EQ("11111111111", EnabledTargets(&d)) << PhaseNames[k.phase];
        Tick(Box(&d, ID_AM_SHOW_ALL), false);
        EXPECT_EQ(k.enabled, EnabledTargets(&d)) << PhaseNames[k.phase];
    }
}

// A "same" target keeps what an earlier handler left: after Transport it
// stays disabled.
TEST_F(AirMissionDlgTest, GroupsEnableTheirOwnChoices) {
    Phase = PHASE_REACT_MOVE;
    PresetAirMission(AirMissionDlgData, MISSION_NONE);
    AirMissionDlg d(frame);
    d.InitDialog();
    Choose(Radio(&d, ID_AM_TRANSPORT));
    EXPECT_EQ("00000000000", EnabledTargets(&d));
    EXPECT_FALSE(Box(&d, ID_AM_JETTISON)->IsThisEnabled());
    EXPECT_TRUE(Radio(&d, ID_AM_AIR_DROP)->IsThisEnabled());
    EXPECT_FALSE(Radio(&d, ID_AM_RAIL_YARD)->IsThisEnabled());
    EXPECT_FALSE(Radio(&d, ID_AM_TACTICAL)->GetValue());
    // Choosing Strategic swaps which extra choices are open: rail yard comes on and air drop goes
    // off, and Transport is deselected along with it.
    Choose(Radio(&d, ID_AM_STRATEGIC));
    EXPECT_TRUE(Radio(&d, ID_AM_RAIL_YARD)->IsThisEnabled());
    EXPECT_FALSE(Radio(&d, ID_AM_AIR_DROP)->IsThisEnabled());
    EXPECT_FALSE(Radio(&d, ID_AM_TRANSPORT)->GetValue());
    Choose(Radio(&d, ID_AM_TACTICAL));
    // Going back to Tactical re-enables jettison alone; the targets stay as Transport left them.
    EXPECT_EQ("00000000000", EnabledTargets(&d));
    EXPECT_TRUE(Box(&d, ID_AM_JETTISON)->IsThisEnabled());
    EXPECT_FALSE(Radio(&d, ID_AM_RAIL_YARD)->IsThisEnabled());
}

// The preset shows as the dialog's choice and comes back as the mission
// after a bare OK.
TEST_F(AirMissionDlgTest, PresetShownAndStoredBack) {
    struct Case {
        int mission;
        int group, choice;  // control ids; choice 0: none in the group
        int code;           // after a bare OK
    } cases[] = {
        {MISSION_GROUND_SUPPORT, ID_AM_TACTICAL, ID_AM_GROUND_SUPPORT, MISSION_GROUND_SUPPORT},
        {MISSION_AIRFIELD, ID_AM_TACTICAL, ID_AM_AIRBASE, MISSION_AIRFIELD},
        {MISSION_RAILROAD, ID_AM_TACTICAL, ID_AM_RAIL_LINE, MISSION_RAILROAD},
        {MISSION_HARASSMENT, ID_AM_TACTICAL, ID_AM_HARASSMENT, MISSION_HARASSMENT},
        {MISSION_SHIP_IN_PORT, ID_AM_TACTICAL, ID_AM_NAVAL_UNITS, MISSION_SHIP_IN_PORT},
        {MISSION_DAS, ID_AM_TACTICAL, ID_AM_DAS, MISSION_DAS},
        {MISSION_PLANES, ID_AM_TACTICAL, ID_AM_PLANES_ONLY, MISSION_PLANES},
        {MISSION_NAVAL_PATROL, ID_AM_TACTICAL, ID_AM_NAVAL_PATROL, MISSION_NAVAL_PATROL},
        {MISSION_COASTAL, ID_AM_TACTICAL, ID_AM_COASTAL, MISSION_COASTAL},
        {MISSION_GENERAL_TACTICAL, ID_AM_TACTICAL, ID_AM_OTHER_BRIDGES, MISSION_GENERAL_TACTICAL},
        {MISSION_PORT, ID_AM_TACTICAL, ID_AM_PORT, MISSION_PORT},
        {MISSION_AIRDROP, ID_AM_TRANSPORT, ID_AM_AIR_DROP, MISSION_AIRDROP},
        {MISSION_TRANSPORT, ID_AM_TRANSPORT, ID_AM_REGULAR, MISSION_TRANSPORT},
        {MISSION_MINELAYING, ID_AM_TRANSPORT, ID_AM_MINELAYING, MISSION_MINELAYING},
        {MISSION_STRAT_PORT, ID_AM_TACTICAL, 0, MISSION_NONE},
        {MISSION_BOMBING, ID_AM_TACTICAL, 0, MISSION_NONE},
    };
    // Movement phase, no on-demand missions, Axis both moving and playing: the first test shows
    // all eleven tactical targets enabled here, so no preset is lost to a greyed-out button.
    Phase = PHASE_MOVEMENT;
    OnDemandAirMissions = 0;
    CurrentPlayer = PhasingPlayer = SIDE_AXIS;
    for (const Case &k : cases) {
        // What an earlier dialog stored must not come back.
        AirMissionDlgData.strategicBombing = 1;
        AirMissionDlgData.navalPatrol = 1;
        PresetAirMission(AirMissionDlgData, k.mission);
        AirMissionDlg d(frame);
        d.InitDialog();
        EXPECT_TRUE(Radio(&d, k.group)->GetValue()) << k.mission;
        // The strategic presets have no button in the tactical group. The dialog therefore opens
        // on Tactical with no target, and a bare OK yields MISSION_NONE, the same as the "tactical
        // without target" record.
        if (k.choice)
            EXPECT_TRUE(Radio(&d, k.choice)->GetValue()) << k.mission;
        else
            for (int id : TacticalIds)
                EXPECT_FALSE(Radio(&d, id)->GetValue()) << k.mission << " id " << id;
        // StoreValues writes the controls back into AirMissionDlgData, the record AirMissionCode
        // then reads.
        d.StoreValues();
        EXPECT_EQ(k.code, AirMissionCode(AirMissionDlgData)) << k.mission;
    }
}

// Records as the dialog stores them and the mission they give.
TEST_F(AirMissionDlgTest, RecordToCode) {
    struct Case {
        const char *what;
        // Up to three controls whose flags are set; 0 fills unused slots, and the switch ignores
        // it.
        int ids[3];
        int code;
    } cases[] = {
        {"nothing", {0, 0, 0}, MISSION_NONE},
        {"tactical without target", {ID_AM_TACTICAL, 0, 0}, MISSION_NONE},
        {"target without its group", {ID_AM_PORT, 0, 0}, MISSION_NONE},
        {"later tactical line wins", {ID_AM_TACTICAL, ID_AM_PORT, ID_AM_COASTAL}, MISSION_COASTAL},
        {"naval patrol before other", {ID_AM_TACTICAL, ID_AM_NAVAL_PATROL, ID_AM_OTHER_BRIDGES},
         MISSION_GENERAL_TACTICAL},
        {"strategic without target", {ID_AM_STRATEGIC, 0, 0}, MISSION_STRAT_GENERAL},
        {"strategic port", {ID_AM_STRATEGIC, ID_AM_STRATEGIC_PORT, 0}, MISSION_STRAT_PORT},
        {"rail yard before port", {ID_AM_STRATEGIC, ID_AM_STRATEGIC_PORT, ID_AM_RAIL_YARD}, MISSION_STRAT_RAIL},
        {"strategic over tactical", {ID_AM_TACTICAL, ID_AM_PORT, ID_AM_STRATEGIC}, MISSION_STRAT_GENERAL},
        {"transport without kind", {ID_AM_TRANSPORT, 0, 0}, MISSION_TRANSPORT},
        {"minelaying", {ID_AM_TRANSPORT, ID_AM_MINELAYING, 0}, MISSION_MINELAYING},
        {"air drop before minelaying", {ID_AM_TRANSPORT, ID_AM_MINELAYING, ID_AM_AIR_DROP}, MISSION_AIRDROP},
        {"transport over strategic", {ID_AM_STRATEGIC, ID_AM_RAIL_YARD, ID_AM_TRANSPORT}, MISSION_TRANSPORT},
    };
    for (const Case &k : cases) {
        AirMissionDlgDataRecord rec;
        // A fresh record cleared through the preset, so only the listed flags end up set.
        PresetAirMission(rec, MISSION_NONE);
        // The order of ids doesn't matter, only which flags end up set; AirMissionCode's own
        // precedence decides. For example, tactical, port and strategic together give
        // MISSION_STRAT_GENERAL, and transport outranks strategic.
        for (int id : k.ids) {
            switch (id) {
            case ID_AM_TACTICAL: rec.tacticalBombing = 1; break;
            case ID_AM_PORT: rec.port = 1; break;
            case ID_AM_COASTAL: rec.coastalDefences = 1; break;
            case ID_AM_NAVAL_PATROL: rec.navalPatrol = 1; break;
            case ID_AM_OTHER_BRIDGES: rec.otherBridges = 1; break;
            case ID_AM_STRATEGIC: rec.strategicBombing = 1; break;
            case ID_AM_STRATEGIC_PORT: rec.strategicPort = 1; break;
            case ID_AM_RAIL_YARD: rec.railMarshalYard = 1; break;
            case ID_AM_TRANSPORT: rec.transport = 1; break;
            case ID_AM_MINELAYING: rec.aerialMinelaying = 1; break;
            case ID_AM_AIR_DROP: rec.airDrop = 1; break;
            default: break;
            }
        }
        EXPECT_EQ(k.code, AirMissionCode(rec)) << k.what;
    }
}

// A naval patrol the phase disables is not stored as chosen.
TEST_F(AirMissionDlgTest, DisabledNavalPatrolNotStored) {
    // The combat phase without on-demand missions disables naval patrol ("11111111101" in the
    // first test), which is why this phase is used.
    Phase = PHASE_COMBAT;
    OnDemandAirMissions = 0;
    PresetAirMission(AirMissionDlgData, MISSION_NAVAL_PATROL);
    AirMissionDlg d(frame);
    d.InitDialog();
    EXPECT_FALSE(Radio(&d, ID_AM_NAVAL_PATROL)->IsThisEnabled());
    // The preset selected naval patrol, yet StoreValues must clear navalPatrol for the disabled
    // button. That leaves the tactical group without a target, and so MISSION_NONE.
    d.StoreValues();
    EXPECT_EQ(0, AirMissionDlgData.navalPatrol);
    EXPECT_EQ(MISSION_NONE, AirMissionCode(AirMissionDlgData));
}

// Tasks by phase: bombing/transport, CAP, escort, interception, transfer,
// stage.
TEST_F(AirMissionDlgTest, TakeoffTasksEnabledByPhase) {
    // This order fixes the positions in the enabled strings below and matches the list in the
    // comment above the test.
    const int ids[TAKEOFF_TASKS] = {ID_TAKEOFF_BOMBING,      ID_TAKEOFF_CAP,      ID_TAKEOFF_ESCORT,
                                    ID_TAKEOFF_INTERCEPTION, ID_TAKEOFF_TRANSFER, ID_TAKEOFF_STAGE};
    struct Case {
        int phase, onDemand;
        bool me;
        const char *enabled;
    } cases[] = {
        {PHASE_INITIAL, 0, true, "110100"},
        {PHASE_MOVEMENT, 0, true, "101011"},
        {PHASE_MOVEMENT, 0, false, "000010"},
        {PHASE_EXPLOITATION, 1, false, "101111"},
        {PHASE_REACTION, 1, true, "000100"},
        {PHASE_REACTION, 1, false, "000000"},
        {PHASE_COMBAT, 1, true, "101101"},
        {PHASE_COMBAT, 0, true, "000000"},
        {PHASE_NAVAL1, 0, true, "111111"},
    };
    // For example, the reaction phase with on-demand missions enables interception alone for the
    // phasing player and nothing for the opponent.
    for (const Case &k : cases) {
        Phase = k.phase;
        OnDemandAirMissions = k.onDemand;
        PhasingPlayer = SIDE_AXIS;
        CurrentPlayer = k.me ? SIDE_AXIS : SIDE_ALLIED;
        TakeOffDlg d(frame);
        d.InitDialog();
        auto enabled = [&] {
            std::string out;
            for (int id : ids)
                out += d.FindWindow(id)->IsThisEnabled() ? '1' : '0';
            return out;
        };
        EXPECT_EQ(k.enabled, enabled()) << PhaseNames[k.phase];
        // No task is selected at open in any phase, even when only one is enabled.
        for (int id : ids)
            EXPECT_FALSE(Radio(&d, id)->GetValue()) << "no task at open";
        for (int id : {ID_TAKEOFF_EXTENDED_RANGE, ID_TAKEOFF_NIGHT, ID_TAKEOFF_JETTISON})
            EXPECT_TRUE(d.FindWindow(id)->IsThisEnabled());
        // Show All enables all six tasks, but with none chosen the stored record still gives
        // MISSION_NONE from TakeoffMission.
        Tick(Box(&d, ID_TAKEOFF_SHOW_ALL), true);
        EXPECT_EQ("111111", enabled()) << PhaseNames[k.phase];
        d.StoreValues();
        EXPECT_EQ(MISSION_NONE, TakeoffMission(TakeOffDlgData));
    }
}

}  // namespace
