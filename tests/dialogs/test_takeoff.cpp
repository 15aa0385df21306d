// Takeoff, Stage, Land and the one-hex air move on a real map window, with
// the Takeoff dialog answered by the test.
#include "airfixture.h"

#include <string>

namespace {

using TakeoffTest = AirOpsTest;

// Movement points and mission by task, from a range of 10 unless told.
TEST_F(TakeoffTest, PointsByTask) {
    // Each row picks a task and the extended-range tick in the dialog, sets the global StageRange
    // and the plane's range, and gives the mission and points expected afterwards. From a range of
    // 10, interception gives 5, transfer 30, extended transfer 20, and staging gives 30, 5 or 0 as
    // StageRange is 300, 75 or 40. A range of 200 under transfer or extended range is held at 255.
    struct Case {
        const char *what;
        int task;
        bool extended;
        int stageRange, range;
        int mission, mp;
    } cases[] = {
        {"interception", ID_TAKEOFF_INTERCEPTION, false, 300, 10, MISSION_INTERCEPT, 5},
        {"transfer", ID_TAKEOFF_TRANSFER, false, 300, 10, MISSION_TRANSFER, 30},
        {"transfer, extended range", ID_TAKEOFF_TRANSFER, true, 300, 10, MISSION_TRANSFER, 20},
        {"stage at 300", ID_TAKEOFF_STAGE, false, 300, 10, MISSION_STAGING, 30},
        {"stage at 75", ID_TAKEOFF_STAGE, false, 75, 10, MISSION_STAGING, 5},
        {"stage at 40", ID_TAKEOFF_STAGE, false, 40, 10, MISSION_STAGING, 0},
        {"bombing keeps its points", ID_TAKEOFF_BOMBING, false, 300, 10, MISSION_BOMBING, 10},
        {"combat air patrol", ID_TAKEOFF_CAP, false, 300, 10, MISSION_CAP, 10},
        {"escort", ID_TAKEOFF_ESCORT, false, 300, 10, MISSION_ESCORT, 10},
        {"transfer of range 200 stops at 255", ID_TAKEOFF_TRANSFER, false, 300, 200, MISSION_TRANSFER, 255},
        {"extended range of 200 stops at 255", ID_TAKEOFF_BOMBING, true, 300, 200, MISSION_BOMBING, 255},
    };
    // Each row gets a fresh bomber. StageRange is a global, so it is set before the takeoff that
    // reads it.
    for (const Case &k : cases) {
        StageRange = k.stageRange;
        MyAirUnit *a = Plane(AIR_BOMBER, k.range);
        Select({a});
        int result = -1;
        // wxTEST_DIALOG runs CmTakeoff and answers its modal dialog with the row's task and tick.
        // result starts at -1, so the check below fails if the assignment never runs.
        wxTEST_DIALOG(result = map->CmTakeoff(), Takeoff(k.task, k.extended));
        EXPECT_EQ(1, result) << k.what;
        EXPECT_EQ(1, a->IsFlying()) << k.what;
        EXPECT_EQ(k.mission, a->GetOrders()) << k.what;
        EXPECT_EQ(k.mp, a->GetMP()) << k.what;
        // The extended-range flag follows the dialog tick whatever the task.
        EXPECT_EQ(k.extended ? 1 : 0, a->IsExtendedRange()) << k.what;
    }
}

// Bombers of the side not in play take off for a bombing in the combat phase
// with half their range.
TEST_F(TakeoffTest, NonPhasingBombersInCombatHaveHalfTheirRange) {
    // Plane() builds planes that are not of the Allied side, so with the Allied side phasing they
    // belong to the side not in play.
    Phase = PHASE_COMBAT;
    PhasingPlayer = SIDE_ALLIED;
    MyAirUnit *bomber = Plane(AIR_BOMBER, 9), *fighter = Plane(AIR_FIGHTER, 9);
    Select({bomber, fighter});
    wxTEST_DIALOG(map->CmTakeoff(), Takeoff(ID_TAKEOFF_BOMBING));
    // The bomber's 9 is halved to 4 because integer division drops the half. The fighter in the
    // same takeoff keeps all 9.
    EXPECT_EQ(4, bomber->GetMP());
    EXPECT_EQ(9, fighter->GetMP());
}

// Here the real TakeOffDlg controls are driven rather than the Takeoff helper. InitDialog runs
// first so the radio buttons and boxes hold their opening state before the test changes them. The
// plane has the night capability, and escort with night and jettison ticked sets both flags but
// not extended range.
TEST_F(TakeoffTest, FlagsFromTheDialog) {
    MyAirUnit *a = Plane(AIR_BOMBER);
    a->SetSpecialCapability(AIR_SPECIAL_NIGHT);
    Select({a});
    wxTEST_DIALOG(map->CmTakeoff(), ExpectDlg<TakeOffDlg>([](TakeOffDlg *d) {
                      d->InitDialog();
                      Choose(dynamic_cast<wxRadioButton *>(d->FindWindow(ID_TAKEOFF_ESCORT)));
                      Tick(dynamic_cast<wxCheckBox *>(d->FindWindow(ID_TAKEOFF_NIGHT)), true);
                      Tick(dynamic_cast<wxCheckBox *>(d->FindWindow(ID_TAKEOFF_JETTISON)), true);
                      return wxID_OK;
                  }));
    EXPECT_EQ(1, a->IsNight());
    EXPECT_EQ(1, a->GetJettison());
    EXPECT_EQ(0, a->IsExtendedRange());
}

// Nothing is asked when nothing has to take off.
TEST_F(TakeoffTest, AllFlyingOrNoneSelectedTakesOffAtOnce) {
    // No dialog is expected here: an empty selection, and then one that is already flying, return
    // 1 straight away.
    EXPECT_EQ(1, map->CmTakeoff());
    Select({Flying(Plane(), MISSION_CAP)});
    EXPECT_EQ(1, map->CmTakeoff());
}

// Each refusal leaves the planes landed with their points and no mission.
TEST_F(TakeoffTest, RefusalsChangeNothing) {
    // setup changes the plane or a global before the call. task 0 means no mission was chosen.
    // message is looked for as a substring of the last message shown, which the log records as
    // "caption|text", so some rows match only the tail of the text.
    struct Case {
        const char *what;
        void (*setup)(MyAirUnit *a);
        int task;
        bool extended, night;
        const char *message;  // "caption|text"
    } cases[] = {
        {"inoperative", [](MyAirUnit *a) { a->SetOperative(0); }, 0, false, false, " is inoperative!"},
        {"no points", [](MyAirUnit *a) { a->SetMP(0); }, 0, false, false, " has no movement points left!"},
        {"aborted", [](MyAirUnit *a) { a->SetAborted(1); }, 0, false, false, " is aborted!"},
        {"enemy", [](MyAirUnit *a) { a->SetSide(SIDE_ALLIED); }, 0, false, false, "Message|Wrong side"},
        {"reaction", [](MyAirUnit *) { Phase = PHASE_REACTION; }, 0, false, false,
         "HXM|Only fighters can takeoff in the reaction phase!"},
        {"no task", [](MyAirUnit *) {}, 0, false, false, "HXM|You must select mission type"},
        {"staged", [](MyAirUnit *a) { a->SetStaged(1); }, ID_TAKEOFF_STAGE, false, false,
         "Message|Planes may stage only once"},
        {"interception at extended range", [](MyAirUnit *) {}, ID_TAKEOFF_INTERCEPTION, true, false,
         "Message|Can't fly interception missions at extended range"},
        {"escort at night", [](MyAirUnit *) {}, ID_TAKEOFF_ESCORT, false, true,
         "Message|Can't fly escort missions at night"},
        {"naval patrol, No", [](MyAirUnit *a) { a->SetNavalPatrol(1); }, ID_TAKEOFF_CAP, false, false,
         " is assigned to naval patrol, still takeoff with this mission?"},
    };
    // Phase is reset on every pass because the "reaction" row changes the global.
    for (const Case &k : cases) {
        Phase = PHASE_MOVEMENT;
        MyAirUnit *a = Plane();
        k.setup(a);
        // Points are read after setup, so the "no points" row compares against 0.
        const int mp = a->GetMP();
        Select({a});
        // The log answers every message box with No, which declines the naval-patrol question.
        // TakeoffAnswer answers the Takeoff dialog with the row's choices.
        MessageLog log(wxID_NO);
        TakeoffAnswer answer(k.task, k.extended, k.night);
        EXPECT_EQ(0, map->CmTakeoff()) << k.what;
        ASSERT_FALSE(log.shown.empty()) << k.what;
        // Only the last message is checked, since the refusal is the final thing shown.
        EXPECT_NE(std::string::npos, log.shown.back().find(k.message)) << k.what << ": " << log.shown.back();
        EXPECT_EQ(0, a->IsFlying()) << k.what;
        EXPECT_EQ(mp, a->GetMP()) << k.what;
        EXPECT_EQ(0, a->GetOrders()) << k.what;
    }
}

// A mix of a plane and a fort is refused as a whole with exactly one message, and nothing takes
// off.
TEST_F(TakeoffTest, ACounterThatIsNoPlaneCantFly) {
    auto *fort = new MyMisc(MISC_FORT);
    Select({Plane(), fort});
    MessageLog log;
    EXPECT_EQ(0, map->CmTakeoff());
    ASSERT_EQ(1u, log.shown.size());
    EXPECT_NE(std::string::npos, log.shown[0].find(" can't fly!"));
}

// The old capacity rules book what the planes use, but no more than there
// is; gliders need none.
TEST_F(TakeoffTest, AirfieldCapacityBooked) {
    // Old capacity rules with an airfield of 3: the bomber and the fighter book one each and the
    // glider none, so 2 is booked.
    NewAFCapacitySystem = 0;
    Airfield(3);
    Select({Plane(), Plane(AIR_GLIDER), Plane(AIR_FIGHTER)});
    wxTEST_DIALOG(map->CmTakeoff(), Takeoff(ID_TAKEOFF_BOMBING));
    EXPECT_EQ(2, Sit()->GetAFCapacity());

    // Three more planes need 3 with only 1 left. Answering Yes lets them go, but the booking stops
    // at the airfield's 3 rather than reaching 5.
    Select({Plane(), Plane(), Plane()});
    wxTEST_DIALOG(map->CmTakeoff(),
                  ExpectMessage("There is not enough airfield capacity here\n(3 required, 1 available)\n\nStill "
                                "takeoff?",
                                "HXM", wxYES_NO, wxID_YES),
                  Takeoff(ID_TAKEOFF_BOMBING));
    EXPECT_EQ(3, Sit()->GetAFCapacity());
}

TEST_F(TakeoffTest, CancelledDialogChangesNothing) {
    MyAirUnit *a = Plane();
    Select({a});
    // The return value is checked inside wxTEST_DIALOG, while the dialog is being answered with
    // Cancel.
    wxTEST_DIALOG(EXPECT_EQ(0, map->CmTakeoff()), ExpectDlg<TakeOffDlg>([](TakeOffDlg *) { return wxID_CANCEL; }));
    EXPECT_EQ(0, a->IsFlying());
}

// A flying transfer bomber of range 8 with 3 points left is staged back to 8 and marked staged,
// and it stays in the air. A second CmStage, with no dialog expected, must open with the
// already-staged message at the very start of the text.
TEST_F(TakeoffTest, StageRefillsTheRangeOnce) {
    MyAirUnit *a = Flying(Plane(AIR_BOMBER, 8), MISSION_TRANSFER);
    a->SetMP(3);
    Select({a});
    wxTEST_DIALOG(map->CmStage(), Takeoff(ID_TAKEOFF_TRANSFER),
                  ExpectMessage("Staging done, range is now back at maximum", "HXM", wxOK, wxID_OK));
    EXPECT_EQ(8, a->GetMP());
    EXPECT_EQ(1, a->HasStaged());
    EXPECT_EQ(1, a->IsFlying());

    MessageLog log;
    map->CmStage();
    ASSERT_EQ(1u, log.shown.size());
    EXPECT_EQ(0u, log.shown[0].find("HXM|The following unit has already staged:\n"));
}

// A refused or cancelled takeoff leaves the planes flying with their points:
// no free refuel.
TEST_F(TakeoffTest, StageCancelledLeavesThePlanesAsTheyWere) {
    // Cancelling the dialog leaves the 3 points, the flight and the staged flag as they were.
    MyAirUnit *a = Flying(Plane(AIR_BOMBER, 8), MISSION_TRANSFER);
    a->SetMP(3);
    Select({a});
    wxTEST_DIALOG(map->CmStage(), ExpectDlg<TakeOffDlg>([](TakeOffDlg *) { return wxID_CANCEL; }));
    EXPECT_EQ(3, a->GetMP());
    EXPECT_EQ(1, a->IsFlying());
    EXPECT_EQ(0, a->HasStaged());
}

// An enemy plane is refused under the new capacity rules. Under the old rules no airfield was
// built, so 0 capacity is available. Both messages must match exactly, and points stay at 3.
TEST_F(TakeoffTest, StageRefusals) {
    struct Case {
        const char *what;
        int newCapacitySystem;
        int side;
        const char *message;
    } cases[] = {
        {"enemy plane", 1, SIDE_ALLIED, "Message|Only your own planes can stage"},
        {"no capacity", 0, SIDE_AXIS, "HXM|There is not enough airfield capacity here\n(1 required, 0 available)"},
    };
    for (const Case &k : cases) {
        NewAFCapacitySystem = k.newCapacitySystem;
        MyAirUnit *a = Flying(Plane(AIR_BOMBER, 8, k.side), MISSION_TRANSFER);
        a->SetMP(3);
        Select({a});
        MessageLog log;
        map->CmStage();
        ASSERT_EQ(1u, log.shown.size()) << k.what;
        EXPECT_EQ(k.message, log.shown[0]) << k.what;
        EXPECT_EQ(3, a->GetMP()) << k.what;
    }
    // With nothing selected, staging stops at the first message.
    MessageLog log;
    Select({});
    map->CmStage();
    EXPECT_EQ("HXM|Select unit(s) first!", log.shown.at(0));
}

// On an airfield of 3, the staging plane lands keeping its mission, refilled to 8, marked staged
// and operative. The other plane lands with no orders, no points and inoperative.
TEST_F(TakeoffTest, LandFromStagingAndOtherwise) {
    Airfield(3);
    MyAirUnit *staging = Flying(Plane(AIR_BOMBER, 8), MISSION_STAGING);
    MyAirUnit *bomber = Flying(Plane(AIR_BOMBER, 8), MISSION_AIRFIELD);
    staging->SetMP(2);
    bomber->SetMP(2);
    Select({staging, bomber});
    map->CmLand();
    EXPECT_EQ(0, staging->IsFlying());
    EXPECT_EQ(MISSION_STAGING, staging->GetOrders());
    EXPECT_EQ(8, staging->GetMP());
    EXPECT_EQ(1, staging->HasStaged());
    EXPECT_EQ(1, staging->IsOperative());
    EXPECT_EQ(0, bomber->IsFlying());
    EXPECT_EQ(0, bomber->GetOrders());
    EXPECT_EQ(0, bomber->GetMP());
    EXPECT_EQ(0, bomber->IsOperative());
}

// The steps rely on order. With no airbase, answering No keeps the plane up. An Allied-owned hex
// is refused, and the owner is set back before the plane itself is made Allied and refused.
TEST_F(TakeoffTest, LandRefusalsAndNotes) {
    MyAirUnit *a = Flying(Plane(), MISSION_CAP);
    Select({a});
    wxTEST_DIALOG(map->CmLand(),
                  ExpectMessage("There is no functioning airbase here, still land?", "HXM", wxYES_NO, wxID_NO));
    EXPECT_EQ(1, a->IsFlying());
    Sit()->SetOwner(SIDE_ALLIED);
    wxTEST_DIALOG(map->CmLand(), ExpectMessage("Can't land to enemy owned hex!", "HXM", wxOK, wxID_OK));
    Sit()->SetOwner(SIDE_AXIS);
    a->SetSide(SIDE_ALLIED);
    wxTEST_DIALOG(map->CmLand(), ExpectMessage("Can't land enemy planes!", "HXM", wxOK, wxID_OK));
    EXPECT_EQ(1, a->IsFlying());

    // Two day planes back from a night mission: one note.
    Airfield(3);
    // After an airfield is built, two day planes back from night missions produce a single note,
    // and they land.
    MyAirUnit *b = Flying(Plane(), MISSION_CAP), *c = Flying(Plane(), MISSION_CAP);
    b->SetNight(1);
    c->SetNight(1);
    Select({b, c});
    wxTEST_DIALOG(map->CmLand(), ExpectMessage("NOTE: day air units flying night mission,\nyou should check for "
                                               "crash landing!",
                                               "HXM", wxOK, wxID_OK));
    EXPECT_EQ(0, c->IsFlying());
}

// One hex east moves the cursor one column at a cost of 1 point (10 to 9). The plane stays the
// line selection, and the hex it reaches gets no stack.
TEST_F(TakeoffTest, AirMoveCarriesTheSelectionOneHex) {
    MyAirUnit *a = Flying(Plane(), MISSION_CAP);
    Select({a});
    map->AirMove(DIR_E);
    EXPECT_EQ(wxPoint(CC + 1, CR), cur);
    EXPECT_EQ(9, a->GetMP());
    EXPECT_EQ(a, LineSelected);
    EXPECT_EQ(nullptr, Sit(CC + 1, CR)->GetStack());

    // A landed plane takes off first.
    MyAirUnit *b = Plane();
    Select({b});
    // A landed plane is asked for a mission first. Transfer gives 30, and the hex costs 1, leaving
    // 29.
    wxTEST_DIALOG(map->AirMove(DIR_W), Takeoff(ID_TAKEOFF_TRANSFER));
    EXPECT_EQ(wxPoint(CC - 1, CR), cur);
    EXPECT_EQ(29, b->GetMP());
}

TEST_F(TakeoffTest, AirMoveThatCantBeMade) {
    // Off the map.
    MyAirUnit *a = Flying(Plane(), MISSION_CAP);
    Select({a});
    // From column 4, east is off this map: the cursor and the 10 points stay.
    cur = wxPoint(4, CR);
    map->AirMove(DIR_E);
    EXPECT_EQ(wxPoint(4, CR), cur);
    EXPECT_EQ(10, a->GetMP());
    // No points left.
    cur = wxPoint(CC, CR);
    // With 0 points the move is not made and the cursor stays.
    a->SetMP(0);
    map->AirMove(DIR_E);
    EXPECT_EQ(wxPoint(CC, CR), cur);
    // A counter that is no plane.
    Select({Flying(Plane(), MISSION_CAP), new MyMisc(MISC_FORT)});
    wxTEST_DIALOG(map->AirMove(DIR_E), ExpectMessage("Only planes can fly!", "Message", wxOK, wxID_OK));
    EXPECT_EQ(wxPoint(CC, CR), cur);
}

}  // namespace
