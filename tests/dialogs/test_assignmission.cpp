// Assign Mission, the escort choice and the commands that switch what
// flying planes do, on a real map window.
#include "airfixture.h"

#include "dialogs/airmissiondlg.h"
#include "model/ship.h"

#include <wx/choicdlg.h>
#include <wx/listbox.h>

#include <string>

namespace {

// Builds on `AirOpsTest`, which supplies a map window, flying planes and selection helpers.
class AssignMissionTest : public AirOpsTest {
  protected:
    // The Air Mission dialog answered by choosing the group and target
    // (control ids; 0 leaves the dialog as it opened).
    static ExpectDlg<AirMissionDlg> Mission(int group, int target, bool jettison = false) {
        // Captures by value because the callback runs after `Mission` returns.
        return ExpectDlg<AirMissionDlg>([=](AirMissionDlg *d) {
            d->InitDialog();
            // Radio buttons are found by control id; an id of 0 leaves that group of buttons as
            // the dialog opened it.
            if (group)
                Choose(dynamic_cast<wxRadioButton *>(d->FindWindow(group)));
            if (target)
                Choose(dynamic_cast<wxRadioButton *>(d->FindWindow(target)));
            if (jettison)
                Tick(dynamic_cast<wxCheckBox *>(d->FindWindow(ID_AM_JETTISON)), true);
            return wxID_OK;
        });
    }
    // Puts an Allied ship into `Sit()`'s stack, giving the Axis planes a naval target.
    void EnemyShip() {
        auto *s = new MyShip;
        s->SetSide(SIDE_ALLIED);
        Sit()->InsertCounter(s);
    }
};

TEST_F(AssignMissionTest, ChosenMissionGivenToEverySelectedPlane) {
    MyAirUnit *a = Flying(Plane(AIR_FIGHTER), MISSION_BOMBING), *b = Flying(Plane(), MISSION_BOMBING);
    // Both planes are selected so one dialog can assign the mission to each of them.
    Select({a, b});
    wxTEST_DIALOG(map->CmAssignMission(), Mission(ID_AM_TACTICAL, ID_AM_AIRBASE, true));
    EXPECT_EQ(MISSION_AIRFIELD, a->GetOrders());
    EXPECT_EQ(MISSION_AIRFIELD, b->GetOrders());
    EXPECT_EQ(1, a->GetJettison());
    // The mission also marks the hex as an air target.
    EXPECT_EQ(1, Sit()->IsAirTarget());

    // Unticked jettison leaves the flag; a bare OK keeps the mission.
    wxTEST_DIALOG(map->CmAssignMission(), Mission(0, 0));
    EXPECT_EQ(MISSION_AIRFIELD, a->GetOrders());
    EXPECT_EQ(1, a->GetJettison());
}

// A group flying mission 17 opens on Transport and Regular, even after a
// strategic choice in the dialog before.
TEST_F(AssignMissionTest, TransportOpensOnRegularAfterAStrategicChoice) {
    // A strategic choice is made first, to show the dialog does not reopen on it for a transport
    // group.
    Select({Flying(Plane(), MISSION_BOMBING)});
    wxTEST_DIALOG(map->CmAssignMission(), Mission(ID_AM_STRATEGIC, ID_AM_STRATEGIC_PORT));
    EXPECT_EQ(MISSION_STRAT_PORT, LineSelected->GetOrders());
    // Set directly, to `MISSION_TRANSPORT`, the value the comment above calls mission 17.
    LineSelected->SetOrders(MISSION_TRANSPORT);
    wxTEST_DIALOG(map->CmAssignMission(), ExpectDlg<AirMissionDlg>([](AirMissionDlg *d) {
                      d->InitDialog();
                      EXPECT_TRUE(dynamic_cast<wxRadioButton *>(d->FindWindow(ID_AM_TRANSPORT))->GetValue());
                      EXPECT_TRUE(dynamic_cast<wxRadioButton *>(d->FindWindow(ID_AM_REGULAR))->GetValue());
                      // Jettison and airbase are disabled while transport is chosen.
                      EXPECT_FALSE(d->FindWindow(ID_AM_JETTISON)->IsThisEnabled());
                      EXPECT_FALSE(d->FindWindow(ID_AM_AIRBASE)->IsThisEnabled());
                      return wxID_OK;
                  }));
    EXPECT_EQ(MISSION_TRANSPORT, LineSelected->GetOrders());
}

TEST_F(AssignMissionTest, ChecksOfTheSelectedPlanes) {
    // Each case breaks one plane in one way and expects exactly one message, with the plane's
    // orders and the hex's target flag unchanged.
    struct Case {
        const char *what;
        void (*setup)(MyAirUnit *a);
        const char *message;
    } cases[] = {
        {"enemy", [](MyAirUnit *a) { a->SetSide(SIDE_ALLIED); }, "Message|Wrong side"},
        {"landed", [](MyAirUnit *a) { a->SetFlying(0); }, "Message|Planes must fly in order to bomb"},
        {"aborted", [](MyAirUnit *a) { a->SetAborted(1); }, "Message|Aborted plane can't bomb"},
        {"on the way home, No", [](MyAirUnit *a) { a->SetOrders(MISSION_NONE); },
         "HXM|These planes are on their way home:\n"},
    };
    for (const Case &k : cases) {
        MyAirUnit *a = Flying(Plane(), MISSION_BOMBING);
        k.setup(a);
        const int mission = a->GetOrders();
        Select({a});
        // Answers with `wxID_NO`, which declines the "on their way home" question and so ends that
        // case with one message.
        MessageLog log(wxID_NO);
        map->CmAssignMission();
        ASSERT_EQ(1u, log.shown.size()) << k.what;
        // Matched only as a prefix, because the home message goes on to list the planes.
        EXPECT_EQ(0u, log.shown[0].find(k.message)) << k.what << ": " << log.shown[0];
        EXPECT_EQ(mission, a->GetOrders()) << k.what;
        EXPECT_EQ(0, Sit()->IsAirTarget()) << k.what;
    }
    MessageLog log;
    // A fort in the selection is refused even beside a valid plane.
    Select({Flying(Plane(), MISSION_BOMBING), new MyMisc(MISC_FORT)});
    map->CmAssignMission();
    EXPECT_EQ("Message|Only planes can carry out air missions!", log.shown.at(0));
}

TEST_F(AssignMissionTest, OnTheirWayHomeYesGoesOn) {
    MyAirUnit *a = Flying(Plane(), MISSION_NONE);
    Select({a});
    char text[COUNTER_TEXT_SIZE] = "";
    // The plane's long text is the part of the question that names it.
    a->GetLongText(text, 0);
    wxTEST_DIALOG(map->CmAssignMission(),
                  ExpectMessage(std::string("These planes are on their way home:\n") + text +
                                    "\n\nThis is probably becouse they have already completed their mission\nAre "
                                    "you sure you want to assign new mission to them?",
                                "HXM", wxYES_NO, wxID_YES),
                  Mission(ID_AM_TACTICAL, ID_AM_RAIL_LINE));
    EXPECT_EQ(MISSION_RAILROAD, a->GetOrders());
}

// Naval units and planes only need an enemy target in the hex.
TEST_F(AssignMissionTest, TargetChecks) {
    MyAirUnit *a = Flying(Plane(), MISSION_BOMBING);
    Select({a});
    // With no enemy in the hex, both naval units and planes only are refused and the orders stay
    // as they were.
    wxTEST_DIALOG(map->CmAssignMission(), Mission(ID_AM_TACTICAL, ID_AM_NAVAL_UNITS),
                  ExpectMessage("There are no targets in here!", "Message", wxOK, wxID_OK));
    wxTEST_DIALOG(map->CmAssignMission(), Mission(ID_AM_TACTICAL, ID_AM_PLANES_ONLY),
                  ExpectMessage("There are no targets in here!", "Message", wxOK, wxID_OK));
    EXPECT_EQ(MISSION_BOMBING, a->GetOrders());
    // An own plane is no target.
    Sit()->InsertCounter(Flying(Plane(), MISSION_CAP));
    wxTEST_DIALOG(map->CmAssignMission(), Mission(ID_AM_TACTICAL, ID_AM_PLANES_ONLY),
                  ExpectMessage("There are no targets in here!", "Message", wxOK, wxID_OK));
    EnemyShip();
    Sit()->InsertCounter(Flying(Plane(AIR_BOMBER, 8, SIDE_ALLIED), MISSION_CAP));
    wxTEST_DIALOG(map->CmAssignMission(), Mission(ID_AM_TACTICAL, ID_AM_NAVAL_UNITS));
    // A naval-units target is stored as `MISSION_SHIP_IN_PORT`.
    EXPECT_EQ(MISSION_SHIP_IN_PORT, a->GetOrders());
    wxTEST_DIALOG(map->CmAssignMission(), Mission(ID_AM_TACTICAL, ID_AM_PLANES_ONLY));
    EXPECT_EQ(MISSION_PLANES, a->GetOrders());
}

TEST_F(AssignMissionTest, CancelChangesNothing) {
    MyAirUnit *a = Flying(Plane(), MISSION_BOMBING);
    Select({a});
    // Cancelled without `InitDialog`; nothing is stored and the hex is not marked as a target.
    wxTEST_DIALOG(map->CmAssignMission(), ExpectDlg<AirMissionDlg>([](AirMissionDlg *) { return wxID_CANCEL; }));
    EXPECT_EQ(MISSION_BOMBING, a->GetOrders());
    EXPECT_EQ(0, Sit()->IsAirTarget());
}

TEST_F(AssignMissionTest, NavalPatrolNoteOutsideTheInitialPhase) {
    MyAirUnit *a = Flying(Plane(), MISSION_NAVAL_PATROL);
    Select({a});
    // The naval-patrol note comes before the dialog and is only acknowledged.
    wxTEST_DIALOG(map->CmAssignMission(),
                  ExpectMessage("This air group has been assigned to naval patrol,\nthis will cancel the naval patrol.",
                                "HXM", wxOK, wxID_OK),
                  Mission(ID_AM_TACTICAL, ID_AM_PORT));
    EXPECT_EQ(MISSION_PORT, a->GetOrders());
}

// Escorts choose among the missions flown by their side over the hex.
TEST_F(AssignMissionTest, EscortChoice) {
    MyAirUnit *f = Flying(Plane(AIR_FIGHTER), MISSION_ESCORT);
    Select({f});
    // No mission to escort.
    map->CmAssignMission();
    // With no mission of its side over the hex, the escort's orders fall back to `MISSION_NONE`
    // without any question.
    EXPECT_EQ(MISSION_NONE, f->GetOrders());

    // One mission: no question.
    f->SetOrders(MISSION_ESCORT);
    Sit()->InsertCounter(Flying(Plane(), MISSION_GROUND_SUPPORT));
    // The enemy airfield mission does not count, so only ground support is offered and is taken at
    // once.
    Sit()->InsertCounter(Flying(Plane(AIR_BOMBER, 8, SIDE_ALLIED), MISSION_AIRFIELD));
    map->CmAssignMission();
    // Escort orders are `MISSION_ESCORT` plus the escorted mission.
    EXPECT_EQ(MISSION_ESCORT + MISSION_GROUND_SUPPORT, f->GetOrders());

    // Two: the choice lists them in stack order; Cancel takes the first.
    MyAirUnit *second = Flying(Plane(), MISSION_AIRFIELD);
    // The stack is rebuilt with `AppendCounter`, so the two missions appear in a known order.
    Sit()->DeleteCounters();
    Sit()->AppendCounter(Flying(Plane(), MISSION_GROUND_SUPPORT));
    Sit()->AppendCounter(second);
    struct Pick {
        int answer, chosen;
        int mission;
    } picks[] = {{wxID_OK, 1, MISSION_AIRFIELD}, {wxID_CANCEL, 1, MISSION_GROUND_SUPPORT}};
    for (const Pick &p : picks) {
        f->SetOrders(MISSION_ESCORT);
        wxTEST_DIALOG(map->CmAssignMission(),
                      ExpectDlg<wxSingleChoiceDialog>([p](wxSingleChoiceDialog *d) {
                          EXPECT_EQ("HXM", Bytes(d->GetTitle()));
                          EXPECT_EQ(std::vector<std::string>{"Select target"}, TextsOf(d));
                          wxListBox *list = nullptr;
                          // Takes the first list box among the dialog's children.
                          for (wxWindow *c : d->GetChildren())
                              list = list ? list : dynamic_cast<wxListBox *>(c);
                          EXPECT_EQ(2u, list->GetCount());
                          EXPECT_EQ("Planes with 'ground support' mission", Bytes(list->GetString(0)));
                          EXPECT_EQ("Planes with 'airfield bombing' mission", Bytes(list->GetString(1)));
                          d->SetSelection(p.chosen);
                          return p.answer;
                      }));
        EXPECT_EQ(MISSION_ESCORT + p.mission, f->GetOrders());
    }
    // Bombers don't escort.
    f->SetAirType(AIR_BOMBER);
    // `ChooseEscortMission` returns 0 for a bomber.
    EXPECT_EQ(0, map->ChooseEscortMission());
}

TEST_F(AssignMissionTest, ReactionPhaseGivesInterception) {
    Phase = PHASE_REACTION;
    // In the reaction phase an intercept needs an enemy plane in the hex; without one, only the
    // message appears.
    MyAirUnit *a = Flying(Plane(AIR_FIGHTER), MISSION_INTERCEPT);
    Select({a});
    wxTEST_DIALOG(map->CmAssignMission(),
                  ExpectMessage("There are no enemy planes to be intercepted here!", "HXM", wxOK, wxID_OK));
    Sit()->InsertCounter(Flying(Plane(AIR_BOMBER, 8, SIDE_ALLIED), MISSION_AIRFIELD));
    a->SetOrders(MISSION_CAP);
    // Once an enemy bomber is present, the CAP plane becomes an interceptor with no dialog.
    map->CmAssignMission();
    EXPECT_EQ(MISSION_INTERCEPT, a->GetOrders());
}

TEST_F(AssignMissionTest, InterceptionChecks) {
    Sit()->InsertCounter(Flying(Plane(AIR_BOMBER, 8, SIDE_ALLIED), MISSION_AIRFIELD));
    // Each case breaks one interceptor in one way; `AssignInterception` shows one message and
    // leaves the plane on CAP.
    struct Case {
        const char *what;
        void (*setup)(MyAirUnit *a);
        const char *message;
    } cases[] = {
        {"enemy", [](MyAirUnit *a) { a->SetSide(SIDE_ALLIED); }, "HXM|Select your own planes!"},
        {"landed", [](MyAirUnit *a) { a->SetFlying(0); }, "HXM|All your planes must takeoff first!"},
        {"fought", [](MyAirUnit *a) { a->SetFlag(AF_FOUGHT); },
         "HXM|The following unit has already fought in air combat:\n"},
    };
    for (const Case &k : cases) {
        MyAirUnit *a = Flying(Plane(AIR_FIGHTER), MISSION_CAP);
        k.setup(a);
        Select({a});
        MessageLog log;
        map->AssignInterception();
        ASSERT_EQ(1u, log.shown.size()) << k.what;
        EXPECT_EQ(0u, log.shown[0].find(k.message)) << k.what;
        EXPECT_EQ(MISSION_CAP, a->GetOrders()) << k.what;
    }
    MessageLog log;
    // An empty selection gets its own message.
    Select({});
    map->AssignInterception();
    EXPECT_EQ("HXM|First select interceptors you wish to use in the air combat!", log.shown.at(0));
}

TEST_F(AssignMissionTest, CapSwitchesOnlyCapPlanes) {
    MyAirUnit *a = Flying(Plane(AIR_FIGHTER), MISSION_CAP), *b = Flying(Plane(AIR_FIGHTER), MISSION_CAP);
    MyAirUnit *bomber = Flying(Plane(), MISSION_AIRFIELD);
    Select({a, bomber, b});
    {
        MessageLog log;
        // The bomber draws one message, yet both CAP planes switch, including `b`, which comes
        // after it.
        map->CmCapToEscort();
        EXPECT_EQ(std::vector<std::string>{"HXM|Select planes flying CAP!"}, log.shown);
    }
    EXPECT_EQ(MISSION_ESCORT, a->GetOrders());
    EXPECT_EQ(MISSION_ESCORT, b->GetOrders());
    EXPECT_EQ(MISSION_AIRFIELD, bomber->GetOrders());
    a->SetOrders(MISSION_CAP);
    MessageLog log;
    map->CmCapToInterception();
    EXPECT_EQ(MISSION_INTERCEPT, a->GetOrders());
    Select({});
    // With nothing selected, `CmCapToInterception` only logs its message.
    map->CmCapToInterception();
    EXPECT_EQ("HXM|Select some planes flying CAP first", log.shown.back());
}

// Both stop at the first counter that is refused; what changed before it
// stays.
TEST_F(AssignMissionTest, NavalPatrolAndOperativeStopAtTheFirstRefusal) {
    MyAirUnit *a = Plane(), *b = Plane();
    // The fort between the planes is where both commands stop.
    Select({a, new MyMisc(MISC_FORT), b});
    MessageLog log;
    map->CmNavalPatrol();
    // Only `a`, before the fort, is on naval patrol.
    EXPECT_EQ(1, a->IsNavalPatrol());
    EXPECT_EQ(0, b->IsNavalPatrol());
    map->CmToggleOperative();
    // `a`'s operative state was toggled off; `b` kept its 1.
    EXPECT_EQ(0, a->IsOperative());
    EXPECT_EQ(1, b->IsOperative());
    EXPECT_EQ((std::vector<std::string>{"HXM|Only planes can fly naval patrol",
                                        "Message|Only air groups can be made active/deactive"}),
              log.shown);
    MyAirUnit *enemy = Plane(AIR_BOMBER, 8, SIDE_ALLIED);
    Select({enemy});
    map->CmToggleOperative();
    // The enemy group is refused and stays operative.
    EXPECT_EQ("Message|You can only active/deactive your own air groups", log.shown.back());
    EXPECT_EQ(1, enemy->IsOperative());
}

}  // namespace
