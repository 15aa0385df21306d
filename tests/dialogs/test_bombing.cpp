// Resolve Bombing on a real map window: the strength of the attack, the
// refusals and target checks, the die and the hit of each mission, with the
// target, strength and die dialogs answered by the test.
#include "airfixture.h"

#include "dialogs/die2dlg.h"
#include "dialogs/targetdlg.h"
#include "model/ship.h"

#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include <string>
#include <vector>

namespace {

// Answers every dialog of the bombing: the target row, the strength and the
// die (null cancels that dialog), questions with `answer`; keeps the
// strength offered, the die dialog's description and "caption|text" of
// each message box.
class BombingHook : public wxModalDialogHook {
  public:
    // Registering in the constructor and unregistering in the destructor tie the hook to its
    // scope, so each loop pass gets a fresh hook with default answers and empty records.
    BombingHook() { Register(); }
    ~BombingHook() override { Unregister(); }
    int targetRow = 0;  // -1 cancels; below -1 no row is chosen
    const char *strength = "";  // "" keeps what is offered
    const char *die = "6";
    int answer = wxID_YES;
    // offered stays empty unless a strength entry was reached, and description stays empty unless
    // a die dialog was; tests compare with "" to show a dialog never came up.
    std::string offered, description;
    // Stays -1 until a target dialog appears, then holds the number of rows its list got.
    int targetRows = -1;
    std::vector<std::string> shown;

  protected:
    // Returning anything but wxID_NONE makes ShowModal return that value without showing the
    // dialog, so each dialog is answered here and its controls are set or read directly.
    int Enter(wxDialog *dlg) override {
        if (auto *m = dynamic_cast<wxMessageDialog *>(dlg)) {
            shown.push_back(Bytes(m->GetCaption()) + "|" + Bytes(m->GetMessage()));
            // Only boxes with Yes and No buttons get `answer`; plain notices are closed with OK,
            // so a No answer never ends the command at an information message.
            return m->GetMessageDialogStyle() & wxYES_NO ? answer : wxID_OK;
        }
        if (auto *t = dynamic_cast<TargetDlg *>(dlg)) {
            // The dialog is never shown, so InitDialog is called here to fill the list before the
            // rows are counted and one is selected.
            t->InitDialog();
            targetRows = (int)t->GetList()->GetCount();
            if (targetRow == -1)
                return wxID_CANCEL;
            // A row below -1 clears the selection yet still confirms with OK, the case
            // NoChosenRowIsCancel uses.
            t->GetList()->SetSelection(targetRow < 0 ? wxNOT_FOUND : targetRow);
            return wxID_OK;
        }
        if (auto *e = dynamic_cast<wxTextEntryDialog *>(dlg)) {
            // The offered total is recorded before the cancel decision, so cases with a null
            // strength still see what was offered.
            offered = Bytes(e->GetValue());
            if (!strength)
                return wxID_CANCEL;
            if (*strength)
                e->SetValue(strength);
            return wxID_OK;
        }
        if (auto *d = dynamic_cast<Die2Dlg *>(dlg)) {
            d->InitDialog();
            // Read after InitDialog, from the field the dialog fills with its description.
            description = Bytes(dynamic_cast<wxTextCtrl *>(d->FindWindow(ID_DIE2_DESCRIPTION))->GetValue());
            if (!die)
                return wxID_CANCEL;
            dynamic_cast<wxTextCtrl *>(d->FindWindow(ID_DIE2_FIRST))->SetValue(die);
            return wxID_OK;
        }
        // Any other dialog type fails the test and is cancelled, so a dialog added to the bombing
        // path shows up here.
        ADD_FAILURE() << "unexpected dialog";
        return wxID_CANCEL;
    }
    void Exit(wxDialog *) override {}
};

void SetPortType(MyHex *h, int type) {
    // The port type is split over two bytes: its low two bits go into the top two bits of HB_WADI
    // and the next two into the top two of HB_WATER, keeping the lower six bits of each; type 5
    // (binary 0101) puts 1 in both.
    h->SetFeatureByte(HB_WADI, (h->GetFeatureByte(HB_WADI) & 0x3f) | (type & 3) << 6);
    h->SetFeatureByte(HB_WATER, (h->GetFeatureByte(HB_WATER) & 0x3f) | (type >> 2 & 3) << 6);
}

class BombingTest : public AirOpsTest {
  protected:
    void SetUp() override {
        AirOpsTest::SetUp();
        // Bombing is resolved in the combat phase, and the centre hex gets the air-target mark the
        // command checks for.
        Phase = PHASE_COMBAT;
        Sit()->SetAirTarget(1);
    }
    // A flying bomber of the mission with its bombing strengths.
    static MyAirUnit *Bomber(int mission, int tactical, int strategic = 0, int type = AIR_BOMBER) {
        // The 8 given to Plane is the MP the planes get back when the mission ends (16 at extended
        // range); MP 1 beforehand lets a test tell whether the mission ended.
        MyAirUnit *a = Flying(Plane(type, 8), mission);
        a->SetTacticalBombing(tactical);
        a->SetStrategicBombing(strategic);
        a->SetMP(1);
        return a;
    }
    // Matches any recorded "caption|text" that contains the text, so either a caption-and-message
    // prefix or a piece of a message works.
    static bool Shown(const BombingHook &h, const std::string &text) {
        for (const std::string &s : h.shown)
            if (s.find(text) != std::string::npos)
                return true;
        return false;
    }
    // The ship goes into the centre hex's stack; a test that deletes it removes it from the stack
    // first.
    MyShip *Ship(int cls, int printed, int hits, int side = SIDE_ALLIED) {
        auto *s = new MyShip;
        s->SetClass(cls);
        s->SetHits(hits, printed);
        s->SetSide(side);
        Sit()->InsertCounter(s);
        return s;
    }
    bool InStack(Counter *c) {
        // Compares addresses only and never dereferences c, so it can ask about a counter the
        // command took off the stack.
        for (Counter *k = Sit()->GetStack(); k; k = k->GetNext())
            if (k == c)
                return true;
        return false;
    }
};

// The total the strength entry offers.
TEST_F(BombingTest, StrengthOffered) {
    struct Case {
        const char *what;
        int mission, tactical, strategic, type, planes;
        bool night, extended, jettisoned;
        int weather;
        const char *offered;
    } cases[] = {
        {"three of 3 in mud", MISSION_AIRFIELD, 3, 0, AIR_BOMBER, 3, false, false, false, WEATHER_MUD, "4"},
        {"snow halves too", MISSION_AIRFIELD, 5, 0, AIR_BOMBER, 1, false, false, false, WEATHER_SNOW, "2"},
        {"frost doesn't", MISSION_AIRFIELD, 5, 0, AIR_BOMBER, 1, false, false, false, WEATHER_FROST, "5"},
        {"strategic strength", MISSION_STRAT_GENERAL, 2, 7, AIR_BOMBER, 1, false, false, false, WEATHER_CLEAR, "7"},
        {"day plane at night", MISSION_STRAT_GENERAL, 0, 7, AIR_BOMBER, 1, true, false, false, WEATHER_CLEAR, "3"},
        {"extended range", MISSION_GENERAL_TACTICAL, 6, 0, AIR_BOMBER, 2, false, true, false, WEATHER_CLEAR, "4"},
        {"fighter that jettisoned", MISSION_GENERAL_TACTICAL, 6, 0, AIR_FIGHTER, 1, false, false, true,
         WEATHER_CLEAR, "2"},
        {"bomber that jettisoned", MISSION_GENERAL_TACTICAL, 6, 0, AIR_BOMBER, 1, false, false, true, WEATHER_CLEAR,
         "6"},
    };
    for (const Case &k : cases) {
        // Mud and snow halve the total, rounding down: three planes of 3 make 9 and 4 is offered,
        // 5 in snow becomes 2, while frost leaves 5.
        Weather[0] = k.weather;
        // The selection is emptied and the planes chained onto LineSelected by hand, so one case
        // can set night, extended range and jettison on every plane.
        Select({});
        std::vector<MyAirUnit *> planes;
        for (int i = 0; i < k.planes; ++i) {
            MyAirUnit *a = Bomber(k.mission, k.tactical, k.strategic, k.type);
            a->SetNight(k.night);
            a->SetExtendedRange(k.extended);
            a->SetJettisoned(k.jettisoned);
            a->SetNext(LineSelected);
            LineSelected = a;
        }
        // Set in each pass because the command needs a chosen hex.
        cur = wxPoint(CC, CR);
        BombingHook hook;
        // A null strength cancels the entry after its value is recorded; the orders check below
        // shows that cancel leaves the mission in place.
        hook.strength = nullptr;
        map->CmResolveBombing();
        // Other rows as traced: a day plane at night turns 7 into 3, two extended-range planes of
        // 6 (12 in all) offer 4, a jettisoned fighter offers 2 of its 6 and a jettisoned bomber
        // keeps 6.
        EXPECT_EQ(k.offered, hook.offered) << k.what;
        EXPECT_EQ(k.mission, LineSelected->GetOrders()) << k.what;
    }
}

TEST_F(BombingTest, FightersStrafingAddOneEach) {
    // Fighters of 2 and 1 make 3 and each adds 1, so 5 is offered; the allied CAP plane gives the
    // mission a target.
    Select({Bomber(MISSION_PLANES, 2, 0, AIR_FIGHTER), Bomber(MISSION_PLANES, 1, 0, AIR_FIGHTER)});
    Sit()->InsertCounter(Flying(Plane(AIR_BOMBER, 8, SIDE_ALLIED), MISSION_CAP));
    BombingHook hook;
    hook.strength = nullptr;
    map->CmResolveBombing();
    EXPECT_EQ("5", hook.offered);
    // The strafing note is the second of the two messages; only its place and text are checked.
    ASSERT_EQ(2u, hook.shown.size());
    EXPECT_EQ("HXM|Fighters strafing airbase: +1 added to bombing strength", hook.shown[1]);
}

TEST_F(BombingTest, TypedStrengthReadsInTheBaseOfItsForm) {
    struct Case {
        const char *typed;
        const char *description;
    } cases[] = {
        {"010", "Bomb with 8 pts, +0 die mod. Needs 4 to hit."},
        {"0x10", "Bomb with 16 pts, +0 die mod. Needs 2 to hit."},
        {"abc", "Bomb with 0 pts, +0 die mod. Needs 7 to hit."},
        {"-3", "Bomb with -3 pts, +0 die mod. Needs 1 to hit."},
    };
    for (const Case &k : cases) {
        // Each case starts from one fresh tactical bomber of 3; the typed text replaces the
        // offered 3.
        Select({Bomber(MISSION_GENERAL_TACTICAL, 3)});
        Sit()->SetAirTarget(1);
        BombingHook hook;
        // The prefix decides the base: "010" is octal 8, "0x10" hex 16, "abc" reads as 0 and "-3"
        // stays negative; the needed roll follows the points (8 needs 4, 16 needs 2, 0 needs 7, -3
        // needs 1).
        hook.strength = k.typed;
        // Cancelling the die dialog ends the command once the description is recorded.
        hook.die = nullptr;
        map->CmResolveBombing();
        EXPECT_EQ(k.description, hook.description) << k.typed;
    }
}

TEST_F(BombingTest, Refusals) {
    struct Case {
        const char *what;
        void (*setup)(BombingTest *t);
        const char *message;
    } cases[] = {
        {"no hex", [](BombingTest *) { cur = wxPoint(-1, -1); }, "HXM|Select hex first!"},
        {"no air target", [](BombingTest *t) { t->Sit()->SetAirTarget(0); },
         "HXM|There are no planes with assigned bombing mission here!"},
        {"no planes", [](BombingTest *t) { t->Select({}); }, "HXM|Select bombers that will bomb at this time."},
        {"enemy plane", [](BombingTest *) { LineSelected->SetSide(SIDE_ALLIED); },
         "HXM|Please select only your own planes"},
        {"other mission",
         [](BombingTest *) { LineSelected->SetNext(Flying(Plane(), MISSION_STRAT_GENERAL)); },
         "HXM|All planes must have same mission"},
        {"day and night",
         [](BombingTest *) {
             // A night airfield bomber joins the day plane, making the mix the command refuses.
             MyAirUnit *b = Bomber(MISSION_AIRFIELD, 2);
             b->SetNight(1);
             LineSelected->SetNext(b);
         },
         "HXM|You can't combine planes with day mission and planes\nwith night mission"},
        {"takeoff mission", [](BombingTest *) { LineSelected->SetOrders(MISSION_BOMBING); },
         "HXM|Select planes with bombing mission!"},
        {"no ship", [](BombingTest *) { LineSelected->SetOrders(MISSION_SHIP_IN_PORT); }, "HXM|No targets"},
        {"no plane", [](BombingTest *) { LineSelected->SetOrders(MISSION_PLANES); },
         "HXM|No targets, you should cancel this mission"},
    };
    // Each case starts from one valid airfield mission in a marked hex and breaks one condition;
    // the captureless lambdas reach cur and LineSelected without the pointer, which Sit and Select
    // need.
    for (const Case &k : cases) {
        Select({Bomber(MISSION_AIRFIELD, 4)});
        Sit()->SetAirTarget(1);
        k.setup(this);
        BombingHook hook;
        map->CmResolveBombing();
        // Each refusal shows exactly one message; find returning 0 means it starts with the
        // expected text, so a message may run on past it.
        ASSERT_EQ(1u, hook.shown.size()) << k.what;
        EXPECT_EQ(0u, hook.shown[0].find(k.message)) << k.what << ": " << hook.shown[0];
        // For every refusal no strength is offered and no airfield hit recorded.
        EXPECT_EQ("", hook.offered) << k.what;
        EXPECT_EQ(0, Sit()->GetAFHits()) << k.what;
    }
}

// Cancel or No at any step: the planes keep their mission and the hex its
// mark, so the attack can be made again.
TEST_F(BombingTest, CancelAtEveryStepChangesNothing) {
    struct Case {
        const char *what;
        int mission;
        bool night;
        int targetRow;
        const char *strength, *die;
    } cases[] = {
        {"target dialog", MISSION_SHIP_IN_PORT, false, -1, "", "6"},
        {"strength entry", MISSION_SHIP_IN_PORT, false, 0, nullptr, "6"},
        {"die dialog", MISSION_SHIP_IN_PORT, false, 0, "", nullptr},
        {"night question", MISSION_SHIP_IN_PORT, true, 0, "", "6"},
        {"port question", MISSION_PORT, false, 0, "", "6"},
    };
    // Each case stops at a different step: the target dialog with row -1, the strength and die
    // dialogs with null answers, and a night and a port mission at a question that the No answer
    // refuses.
    for (const Case &k : cases) {
        // A class 5 ship with 3 printed and 1 hit gives the ship-in-port mission its target; its
        // hits must still be 1 afterwards.
        MyShip *ship = Ship(5, 3, 1);
        MyAirUnit *a = Bomber(k.mission, 10);
        a->SetNight(k.night);
        a->SetSpecialCapability(AIR_SPECIAL_NIGHT);
        Select({a});
        BombingHook hook;
        hook.answer = wxID_NO;
        hook.targetRow = k.targetRow;
        hook.strength = k.strength;
        hook.die = k.die;
        map->CmResolveBombing();
        // MP 1 from Bomber and the hex mark both survive, showing no step before the cancel ended
        // the mission.
        EXPECT_EQ(k.mission, a->GetOrders()) << k.what;
        EXPECT_EQ(1, a->GetMP()) << k.what;
        EXPECT_EQ(1, Sit()->IsAirTarget()) << k.what;
        EXPECT_TRUE(InStack(ship)) << k.what;
        EXPECT_EQ(1, ship->GetHits()) << k.what;
        // The ship is taken off the stack before it is deleted, so the next case starts with a
        // single ship and the stack keeps no freed pointer.
        Sit()->RemoveCounter(ship);
        delete ship;
    }
}

// Hit or miss, the planes head home with their range, twice it at extended
// range, and the mark goes when no plane of the side has a mission left.
TEST_F(BombingTest, AMissStillEndsTheMission) {
    // Two planes of 2 make 4, which needs a 4 to hit (as in DiveBombersAddOneToTheDie), so the
    // rolled 1 misses.
    MyAirUnit *a = Bomber(MISSION_AIRFIELD, 2), *b = Bomber(MISSION_AIRFIELD, 2);
    b->SetExtendedRange(1);
    Select({a, b});
    BombingHook hook;
    hook.die = "1";
    map->CmResolveBombing();
    EXPECT_TRUE(Shown(hook, "HXM|missed!\n\n(die roll was 1)"));
    EXPECT_EQ(0, a->GetOrders());
    // The ended mission clears orders and gives back MP 8 from Plane, doubled to 16 for the
    // extended-range plane.
    EXPECT_EQ(8, a->GetMP());
    EXPECT_EQ(16, b->GetMP());
    EXPECT_EQ(0, Sit()->GetAFHits());
    EXPECT_EQ(0, Sit()->IsAirTarget());
}

TEST_F(BombingTest, HarassmentReachesTheNeighbours) {
    // The left neighbour starts with 2 harassment hits, more than the 1 that reaches adjacent
    // hexes.
    map->GetSit(CC - 1, CR)->SetHarassmentHits(2);
    Select({Bomber(MISSION_HARASSMENT, 10)});
    BombingHook hook;
    map->CmResolveBombing();
    EXPECT_TRUE(Shown(hook, "2 harrasment points delivered to the target hex\n1 harrasment points delivered to all "
                            "adjacent hexes"));
    EXPECT_EQ("", hook.description);  // no die
    // Strength 10 gives 2 to the target and 1 to each adjacent hex; the neighbour already at 2
    // stays at 2 rather than reaching 3, and a hex two columns away gets nothing.
    EXPECT_EQ(2, Sit()->GetHarassmentHits());
    EXPECT_EQ(2, map->GetSit(CC - 1, CR)->GetHarassmentHits());
    EXPECT_EQ(1, map->GetSit(CC + 1, CR)->GetHarassmentHits());
    EXPECT_EQ(1, map->GetSit(CC, CR - 1)->GetHarassmentHits());
    EXPECT_EQ(0, map->GetSit(CC + 2, CR)->GetHarassmentHits());
    EXPECT_EQ(0, LineSelected->GetOrders());
}

// What a hit of each mission does to the hex.
TEST_F(BombingTest, HitOfEachMission) {
    struct Case {
        int mission;
        const char *message;
        int (*effect)(MySit *s);
        int expected;
    } cases[] = {
        {MISSION_AIRFIELD, "One hit damage done to the airfield", [](MySit *s) { return s->GetAFHits(); }, 1},
        {MISSION_RAILROAD, "Railroad is now broken here", [](MySit *s) { return s->IsRailBroken(); }, 1},
        {MISSION_COASTAL, "One hit damage done to coastal fortifications", [](MySit *s) { return s->GetCDHits(); },
         1},
        {MISSION_GENERAL_TACTICAL, "Tactical bombing hit delivered to the target hex!",
         [](MySit *s) { return s->GetAFHits(); }, 0},
        {MISSION_STRAT_RAIL, "Strategic bombing hit delivered to the rail marhsaling yard",
         [](MySit *s) { return s->IsRailBroken(); }, 1},
        {MISSION_STRAT_GENERAL, "Strategic bombing hit delivered to the target hex!",
         [](MySit *s) { return s->GetAFHits(); }, 0},
        {MISSION_PORT, "1 hits damage done to the port", [](MySit *s) { return s->GetPortHits(); }, 1},
        {MISSION_AIRDROP, "Air drop not implemented!\nUse setup mode", [](MySit *) { return 0; }, 0},
        {MISSION_TRANSPORT, "Transport not implemented!\nUse setup mode", [](MySit *) { return 0; }, 0},
        {MISSION_MINELAYING, "Mine laying not implemented!\nUse setup mode", [](MySit *) { return 0; }, 0},
    };
    // A standard port is set once for all cases so the port mission has something to hit.
    SetPortType(map->GetHex(CC, CR), PORT_STANDARD);
    for (const Case &k : cases) {
        // Runs once with s bound to the centre hex, giving a scope for resetting its damage and
        // mark between cases.
        for (MySit *s = Sit(); s; s = nullptr) {
            s->SetAFHits(0);
            s->SetRailBroken(0);
            s->SetCDHits(0);
            s->SetPortHits(0);
            s->SetAirTarget(1);
        }
        // Strength 15 of both kinds and the default die 6 make every mission hit, as the BLAM
        // check shows.
        Select({Bomber(k.mission, 15, 15)});
        BombingHook hook;
        map->CmResolveBombing();
        EXPECT_TRUE(Shown(hook, "|*** BLAM ***\n\n(die roll was 6)")) << k.mission;
        EXPECT_TRUE(Shown(hook, k.message)) << k.mission;
        // General tactical and strategic hits leave the airfield counter at 0; every case ends the
        // mission, orders going to 0.
        EXPECT_EQ(k.expected, k.effect(Sit())) << k.mission;
        EXPECT_EQ(0, LineSelected->GetOrders()) << k.mission;
    }
}

TEST_F(BombingTest, DiveBombersAddOneToTheDie) {
    // Strength 4 needs a 4; the dive bomber's +1 turns the rolled 4 into 5, which hits the
    // airfield.
    Select({Bomber(MISSION_AIRFIELD, 4, 0, AIR_DIVE_BOMBER)});
    BombingHook hook;
    hook.die = "4";
    map->CmResolveBombing();
    EXPECT_EQ("Bomb with 4 pts, +1 die mod. Needs 4 to hit.", hook.description);
    EXPECT_TRUE(Shown(hook, "HXM|Die modifier +1 turns result to 5"));
    EXPECT_EQ(1, Sit()->GetAFHits());
}

TEST_F(BombingTest, PortHitsByKindAndAtTheirMaximum) {
    struct Case {
        const char *what;
        int type, kind, hits;
        bool mulberry;
        int after;
        const char *note;
    } cases[] = {
        {"artificial", PORT_MINOR, 2, 0, false, 2, "HXM|2 hits damage done to the port"},
        {"strong natural", PORT_MINOR, 1, 0, false, 0, "Message|Strong natural port: please apply hits manualy"},
        {"at capacity + 1", PORT_MINOR, 0, 4, false, 5, "HXM|Port has reached it's maximum damage"},
        {"beyond what the hex holds", PORT_GREAT, 2, 30, true, 31, "HXM|Port has reached it's maximum damage"},
    };
    for (const Case &k : cases) {
        MyHex *h = map->GetHex(CC, CR);
        // The port type and the kind, the low two bits of HB_PORT, are set per case; deleting the
        // counters removes a mulberry left by an earlier case.
        SetPortType(h, k.type);
        h->SetFeatureByte(HB_PORT, (h->GetFeatureByte(HB_PORT) & ~3) | k.kind);
        Sit()->DeleteCounters();
        if (k.mulberry)
            Sit()->InsertCounter(new MyMisc(MISC_MULBERRY));
        Sit()->SetPortHits(k.hits);
        Sit()->SetAirTarget(1);
        // Strategic strength 15 with the default die 6 scores a hit in every case.
        Select({Bomber(MISSION_STRAT_PORT, 0, 15)});
        BombingHook hook;
        map->CmResolveBombing();
        // Kind 2 takes 2 hits, kind 1 takes none and asks for manual hits, and a port already at
        // 4, or at 30 with a mulberry, still gets one more hit while the note reports its maximum.
        EXPECT_TRUE(Shown(hook, k.note)) << k.what;
        EXPECT_EQ(k.after, Sit()->GetPortHits()) << k.what;
    }
}

TEST_F(BombingTest, ShipsAndFleetsHitAndSunk) {
    struct Case {
        const char *what;
        int cls, printed, hits;
        bool sunk;
        int after;
        const char *message;
    } cases[] = {
        {"ship with two hits left", 5, 3, 2, false, 1, " has now only 1 hits left!"},
        {"ship with one hit left", 5, 3, 1, true, 0, nullptr},
        {"fleet one hit short", FLEET_BASE + 1, 3, 1, false, 2, " now has 2 hits!"},
        {"fleet at its strength", FLEET_BASE + 1, 3, 2, true, 0, nullptr},
    };
    // Clearing the hex leaves the new ship as the only row the target dialog lists, which the
    // default targetRow 0 picks.
    for (const Case &k : cases) {
        Sit()->DeleteCounters();
        Sit()->SetAirTarget(1);
        MyShip *ship = Ship(k.cls, k.printed, k.hits);
        Select({Bomber(MISSION_NAVAL_PATROL, 15)});
        BombingHook hook;
        map->CmResolveBombing();
        EXPECT_EQ(1, hook.targetRows) << k.what;
        // A ship counts down: 2 hits left drop to 1, and 1 left sinks it off the stack; a fleet
        // counts up: 1 hit rises to 2, and at 2 it is sunk. Messages are checked only for
        // survivors.
        EXPECT_EQ(!k.sunk, InStack(ship)) << k.what;
        if (!k.sunk) {
            EXPECT_EQ(k.after, ship->GetHits()) << k.what;
            EXPECT_TRUE(Shown(hook, k.message)) << k.what;
        }
    }
}

TEST_F(BombingTest, PlaneBombingAbortsOrDestroysAndHitsTheAirfield) {
    // AbortedPlanesToPool is cleared before the attacks; the second attack below finds the aborted
    // plane still in the hex.
    AbortedPlanesToPool = 0;
    MyAirUnit *enemy = Flying(Plane(AIR_BOMBER, 8, SIDE_ALLIED), MISSION_CAP);
    Sit()->InsertCounter(enemy);
    // The first hit aborts the enemy CAP plane and also scores an airfield hit.
    Select({Bomber(MISSION_PLANES, 15)});
    {
        BombingHook hook;
        map->CmResolveBombing();
        EXPECT_TRUE(Shown(hook, " is now aborted"));
    }
    EXPECT_EQ(1, enemy->IsAborted());
    EXPECT_EQ(1, Sit()->GetAFHits());

    // The mark is set again before the second attack, whose hit takes the aborted plane off the
    // stack and adds a second airfield hit.
    Sit()->SetAirTarget(1);
    Select({Bomber(MISSION_PLANES, 15)});
    BombingHook hook;
    map->CmResolveBombing();
    EXPECT_FALSE(InStack(enemy));
    EXPECT_EQ(2, Sit()->GetAFHits());
}

TEST_F(BombingTest, NoChosenRowIsCancel) {
    Ship(5, 3, 1);
    MyAirUnit *a = Bomber(MISSION_SHIP_IN_PORT, 15);
    Select({a});
    BombingHook hook;
    // -2 confirms the target dialog with no row chosen; the command treats that as a cancel and
    // the mission stays.
    hook.targetRow = -2;
    map->CmResolveBombing();
    EXPECT_EQ(MISSION_SHIP_IN_PORT, a->GetOrders());
}

}  // namespace
