// Repairs by engineers or by the setup player, Rebuild Port, and cancelling
// the ground or air attack on the selected hex.
#include "scriptedmapfixture.h"

#include "model/airunit.h"
#include "model/hit.h"
#include "model/missions.h"
#include "model/ship.h"
#include "model/unit.h"

#include <string>
#include <vector>

namespace {

// Value of Sel::type that makes the case build an air group instead of a ground unit of that type.
const int PLANE = -1;

// Expected prompt text as "title|body", like the other expected messages; RailQuestion(4) ends
// "(Cost is 4 MP's per engineer unit)".
std::string RailQuestion(int cost) {
    return "Repair Railroad|Do you want to fix the damaged railroad?\n(Cost is " + std::to_string(cost) +
           " MP's per engineer unit)";
}
std::string AirfieldQuestion(int cost) {
    return "Repair Airfield|Do you want to fix the damaged airfield?\n(Cost is " + std::to_string(cost) +
           " MP's per engineer unit)";
}
std::string PortQuestion(int cost) {
    return "Repair Port|Do you want to fix the damaged port?\n(Cost is " + std::to_string(cost) +
           " MP's per engineer unit)";
}

class RepairTest : public ScriptedMapTest {};

TEST_F(RepairTest, RepairCases) {
    // The construction unit type comes from the fixture; it must be non-negative so it can never
    // equal PLANE.
    const int ENG = ConstructionType();
    ASSERT_GE(ENG, 0);
    // One selected counter: its type or PLANE, starting MP, side, and whether it has used
    // administrative or strategic movement.
    struct Sel {
        int type, mp, side, admin, strategic;
    };
    // phase and current set the phasing state; hex says whether a hex is selected; rail, af and
    // port give the starting damage; answers feed the prompts in order; messages and mpAfter list
    // what must be shown and each selected counter's MP afterwards, in table order.
    struct Case {
        const char *name;
        int phase, current;
        bool hex;
        int weather, rail, af, port;
        std::vector<Sel> selected;  // head of the selection first
        std::deque<int> answers;
        std::vector<std::string> messages;
        std::vector<int> mpAfter;
        int railAfter, afAfter, portAfter;
    };
    const int Y = wxID_YES, N = wxID_NO, AX = SIDE_AXIS, AL = SIDE_ALLIED;
    const Sel eng8{ENG, 8, AX, 0, 0};
    // Worked costs in these cases: a railroad in clear costs 4, so an 8-MP engineer ends at 4;
    // frost doubles it to 8, leaving 0; in mud two engineers pay 4 each, 8 to 4 and 5 to 1; an
    // airfield costs 1 each and removes one hit, 2 to 1; a port costing 2 with a 1-MP partner is
    // refused, and nobody pays.
    const std::vector<Case> cases = {
        {"combat phase: silent", PHASE_COMBAT, AX, true, 0, 1, 2, 0, {eng8}, {}, {}, {8}, 1, 2, 0},
        {"no hex", PHASE_SETUP, AX, false, 0, 1, 0, 0, {}, {}, {"HXM|Select hex first!"}, {}, 1, 0, 0},
        {"setup: no to the railroad, yes to the airfield", PHASE_SETUP, AX, true, 0, 1, 2, 0, {}, {N, Y},
         {"HXM|Magically fix railroad?", "HXM|Magically fix airbase hit?"}, {}, 1, 1, 0},
        {"setup: only the damage there is", PHASE_SETUP, AX, true, 0, 0, 0, 3, {}, {Y},
         {"HXM|Magically fix port hit?"}, {}, 0, 0, 2},
        {"setup: no to all", PHASE_SETUP, AX, true, 0, 1, 1, 1, {}, {N, N, N},
         {"HXM|Magically fix railroad?", "HXM|Magically fix airbase hit?", "HXM|Magically fix port hit?"}, {}, 1, 1,
         1},
        {"not the phasing player", PHASE_MOVEMENT, AL, true, 0, 1, 0, 0, {eng8}, {},
         {"Message|Only phasing player can repair things"}, {8}, 1, 0, 0},
        {"nothing selected", PHASE_MOVEMENT, AX, true, 0, 1, 0, 0, {}, {},
         {"Message|Select unit with construction capabilities to make repairs"}, {}, 1, 0, 0},
        {"an enemy unit behind an own engineer", PHASE_MOVEMENT, AX, true, 0, 1, 0, 0, {eng8, {ENG, 8, AL, 0, 0}}, {},
         {"HXM|Wrong side (you can't control enemy units)!"}, {8, 8}, 1, 0, 0},
        {"an air group first", PHASE_MOVEMENT, AX, true, 0, 1, 0, 0, {{PLANE, 8, AX, 0, 0}, eng8}, {},
         {"Message|Only engineers and construction\nunits can repair things!"}, {8, 8}, 1, 0, 0},
        {"an engineer and an air group", PHASE_MOVEMENT, AX, true, 0, 1, 0, 0, {eng8, {PLANE, 8, AX, 0, 0}}, {},
         {"Message|You must select unit(s) with construction capabilities"}, {8, 8}, 1, 0, 0},
        {"an engineer and infantry", PHASE_MOVEMENT, AX, true, 0, 1, 0, 0, {eng8, {UT_INFANTRY, 8, AX, 0, 0}}, {},
         {"Message|You must select unit(s) with construction capabilities"}, {8, 8}, 1, 0, 0},
        {"three engineers", PHASE_MOVEMENT, AX, true, 0, 1, 0, 0, {eng8, eng8, eng8}, {},
         {"Message|Select just one or two (for quick construction) units"}, {8, 8, 8}, 1, 0, 0},
        {"strategic movement", PHASE_MOVEMENT, AX, true, 0, 1, 0, 0, {eng8, {ENG, 8, AX, 0, 1}}, {},
         {"HXM|Unit that have used strategic movement may not\nbe used to repair anything"}, {8, 8}, 1, 0, 0},
        {"administrative movement, no", PHASE_MOVEMENT, AX, true, 0, 1, 0, 0, {{ENG, 8, AX, 1, 0}}, {N},
         {"HXM|Unit have used administrative movement, continue?"}, {8}, 1, 0, 0},
        {"administrative movement, yes", PHASE_MOVEMENT, AX, true, 0, 1, 0, 0, {{ENG, 8, AX, 1, 0}}, {Y, Y},
         {"HXM|Unit have used administrative movement, continue?", RailQuestion(4)}, {4}, 0, 0, 0},
        {"one engineer, railroad, clear", PHASE_MOVEMENT, AX, true, WEATHER_CLEAR, 1, 2, 0, {eng8}, {Y},
         {RailQuestion(4)}, {4}, 0, 2, 0},
        {"two engineers, railroad, mud", PHASE_MOVEMENT, AX, true, WEATHER_MUD, 1, 0, 0, {eng8, {ENG, 5, AX, 0, 0}},
         {Y}, {RailQuestion(4)}, {4, 1}, 0, 0, 0},
        {"one engineer, railroad, frost doubles", PHASE_MOVEMENT, AX, true, WEATHER_FROST, 1, 0, 0, {eng8}, {Y},
         {RailQuestion(8)}, {0}, 0, 0, 0},
        {"two engineers, airfield, clear", PHASE_MOVEMENT, AX, true, WEATHER_CLEAR, 0, 2, 0, {eng8, eng8}, {Y},
         {AirfieldQuestion(1)}, {7, 7}, 0, 1, 0},
        {"one engineer short: nobody pays", PHASE_MOVEMENT, AX, true, WEATHER_CLEAR, 0, 0, 1,
         {eng8, {ENG, 1, AX, 0, 0}}, {Y}, {PortQuestion(2), "Error|Not enough movement points"}, {8, 1}, 0, 0, 1},
        {"port after no to the railroad and the airfield", PHASE_MOVEMENT, AX, true, WEATHER_CLEAR, 1, 1, 2, {eng8},
         {N, N, Y}, {RailQuestion(4), AirfieldQuestion(2), PortQuestion(4)}, {4}, 1, 1, 1},
        {"railroad engineers repair only railroads", PHASE_MOVEMENT, AX, true, WEATHER_CLEAR, 1, 2, 0,
         {{UT_RAIL_ENGINEER, 8, AX, 0, 0}}, {N},
         {RailQuestion(4), "Message|Railroad engineers can repair only railroads"}, {8}, 1, 2, 0},
        {"nothing to repair", PHASE_MOVEMENT, AX, true, WEATHER_CLEAR, 0, 0, 0, {eng8}, {},
         {"HXM|Nothing to repair"}, {8}, 0, 0, 0},
        {"every question answered no", PHASE_MOVEMENT, AX, true, WEATHER_CLEAR, 0, 1, 0, {eng8}, {N},
         {AirfieldQuestion(2), "HXM|Nothing to repair"}, {8}, 0, 1, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        // Every case starts from a fresh map, so damage, selection and the modified flag don't
        // carry over.
        FreshMap();
        Phase = k.phase;
        CurrentPlayer = k.current;
        // All weather zones get the case's weather, so the hex's zone gets it whichever zone that
        // is.
        for (int z = 0; z < WEATHER_ZONES; ++z)
            Weather[z] = k.weather;
        Sit()->SetRailBroken(k.rail);
        Sit()->SetAFHits(k.af);
        Sit()->SetPortHits(k.port);
        std::vector<Counter *> selected;
        // Entries are created last to first and each counter is put at the front of selected, so
        // selected keeps the table order used by the mpAfter check.
        for (auto it = k.selected.rbegin(); it != k.selected.rend(); ++it) {
            // PLANE builds an air group; other types come from Unit with the given MP.
            Counter *c = it->type == PLANE ? static_cast<Counter *>(new MyAirUnit()) : Unit(it->type, it->mp);
            // MP is set on every counter, including air groups, which Unit did not make.
            c->SetMP(it->mp);
            c->SetUsedAdminMove(it->admin);
            c->SetUsedStrategicMove(it->strategic);
            selected.insert(selected.begin(), Select(c, it->side));
        }
        if (!k.hex)
            cur = wxPoint(-1, -1);
        {
            // The script answers prompts from answers in order and records every text shown; it is
            // scoped so it closes before the state checks.
            PromptScript script({}, k.answers);
            map->CmRepair();
            EXPECT_EQ(k.messages, script.shown);
        }
        // cur is set back so Sit() has a selected hex to read, also in the no-hex case.
        cur = wxPoint(1, 1);
        std::vector<int> mp;
        for (Counter *c : selected)
            mp.push_back(c->GetMP());
        EXPECT_EQ(k.mpAfter, mp);
        EXPECT_EQ(k.railAfter, Sit()->IsRailBroken());
        EXPECT_EQ(k.afAfter, Sit()->GetAFHits());
        EXPECT_EQ(k.portAfter, Sit()->GetPortHits());
        // A case counts as repaired when any damage value changed; in the setup no/yes case af
        // goes 2 to 1, so modified must be set, while any refusal must leave it 0.
        const bool repaired = k.railAfter != k.rail || k.afAfter != k.af || k.portAfter != k.port;
        EXPECT_EQ(repaired, map->modified != 0);
        // A repair brings the hit markers in step with what is left.
        if (repaired) {
            // Only the airfield hit marker is checked: it must be present exactly when hits are
            // left.
            EXPECT_EQ(k.afAfter > 0, Sit()->HasHit(HIT_AIRFIELD) != 0);
        }
    }
}

// Both units have type 43; only builder may get ORDERS_PORT, and other must keep ORDERS_NONE.
TEST_F(RepairTest, RebuildPortGivesOrdersToTheFirstSelectedOnly) {
    auto *other = Select(Unit(43, 4));
    auto *builder = Select(Unit(43, 4));
    {
        PromptScript script;
        map->CmRebuildPort();
        EXPECT_EQ(std::vector<std::string>{"HXM|Port rebuilding started, please decrease your resource points"},
                  script.shown);
    }
    EXPECT_EQ(ORDERS_PORT, builder->GetOrders());
    EXPECT_EQ(ORDERS_NONE, other->GetOrders());
    EXPECT_EQ(1, map->modified);
}

// Each refusal must show exactly its one message, give no selected unit orders, and leave modified
// at 0.
TEST_F(RepairTest, RebuildPortRefusals) {
    struct Case {
        bool hex;
        int current;
        int firstType;  // -1: nothing selected
        std::string message;
    } cases[] = {
        {false, SIDE_AXIS, 43, "HXM|Select hex first!"},
        {true, SIDE_ALLIED, 43, "Message|Only phasing player can repair ports"},
        {true, SIDE_AXIS, -1, "HXM|Select port construction unit"},
        {true, SIDE_AXIS, UT_INFANTRY, "HXM|Only port construction units can rebuild destroyed ports!"},
    };
    for (const Case &k : cases) {
        FreshMap();
        // A type-43 unit is always selected first; then either a unit of firstType is selected
        // after it, or the whole selection is dropped for the nothing-selected case.
        Select(Unit(43, 4));
        if (k.firstType >= 0)
            Select(Unit(k.firstType, 4));
        else
            DropSelection();
        CurrentPlayer = k.current;
        if (!k.hex)
            cur = wxPoint(-1, -1);
        PromptScript script;
        map->CmRebuildPort();
        EXPECT_EQ(std::vector<std::string>{k.message}, script.shown);
        // Walks the whole selection, so no unit, first or later, may have received port orders.
        for (Counter *c = LineSelected; c; c = c->GetNext())
            EXPECT_EQ(ORDERS_NONE, c->GetOrders()) << k.message;
        EXPECT_EQ(0, map->modified) << k.message;
    }
}

TEST_F(RepairTest, CancelAttackOnAnEdgeTarget) {
    // (0, 0) has two neighbours on the map: east (1, 0) and southeast (0, 1).
    auto put = [this](int c, int r, int dir) {
        MyUnit *u = Unit(UT_INFANTRY, 4);
        u->SetAttackDir(dir);
        map->GetSit(c, r)->InsertCounter(u);
        return u;
    };
    MyUnit *fromEast = put(1, 0, DIR_W);
    MyUnit *fromSoutheast = put(0, 1, DIR_NW);
    MyUnit *elsewhere = put(1, 0, DIR_SE);   // attacks (1, 1), not the target
    // (1, 1) is not one of the target's two neighbours, so its direction must stay as set.
    MyUnit *notNeighbour = put(1, 1, DIR_NW);
    cur = wxPoint(0, 0);
    Sit()->SetTarget(1);

    const std::string question = "HXM|Do you really wish to cancel this attack?";
    {
        // Answering no must leave every attack direction, the target mark and modified as they
        // were.
        PromptScript script({}, {wxID_NO});
        map->CmCancelAttack();
        EXPECT_EQ(std::vector<std::string>{question}, script.shown);
    }
    EXPECT_EQ(DIR_W, fromEast->GetAttackDir());
    EXPECT_EQ(1, Sit()->IsTarget());
    EXPECT_EQ(0, map->modified);
    {
        PromptScript script({}, {wxID_YES});
        map->CmCancelAttack();
        EXPECT_EQ(std::vector<std::string>{question}, script.shown);
    }
    // A cancelled attack leaves direction 0 on both neighbours that pointed at the target.
    EXPECT_EQ(0, fromEast->GetAttackDir());
    EXPECT_EQ(0, fromSoutheast->GetAttackDir());
    EXPECT_EQ(DIR_SE, elsewhere->GetAttackDir());
    EXPECT_EQ(DIR_NW, notNeighbour->GetAttackDir());
    EXPECT_EQ(0, Sit()->IsTarget());
    EXPECT_EQ(1, map->modified);

    // No longer a target: silent.
    PromptScript script;
    map->CmCancelAttack();
    EXPECT_TRUE(script.shown.empty());
}

TEST_F(RepairTest, CancelAirAttackClearsBothSidesGroups) {
    auto *axis = Put(new MyAirUnit(), SIDE_AXIS);
    axis->SetOrders(MISSION_GROUND_SUPPORT);
    // The Allied group is selected, not in the hex, and must still lose its mission.
    auto *allied = Select(new MyAirUnit(), SIDE_ALLIED);
    allied->SetOrders(MISSION_DAS);
    auto *fleet = Put(new MyShip(), SIDE_AXIS);
    // The ship's orders are read before the cancel, whatever they are, so the check shows the
    // command leaves them alone.
    const int fleetOrders = fleet->GetOrders();
    Sit()->SetAirTarget(1);
    {
        PromptScript script({}, {wxID_YES});
        map->CmCancelAirAttack();
        EXPECT_EQ(std::vector<std::string>{"HXM|Do you really wish to cancel all air oprations in the selected hex?"},
                  script.shown);
    }
    EXPECT_EQ(MISSION_NONE, axis->GetOrders());
    EXPECT_EQ(MISSION_NONE, allied->GetOrders());
    EXPECT_EQ(fleetOrders, fleet->GetOrders());
    EXPECT_EQ(0, Sit()->IsAirTarget());
    EXPECT_EQ(1, map->modified);

    // Without an air target nothing is asked.
    PromptScript script;
    map->CmCancelAirAttack();
    EXPECT_TRUE(script.shown.empty());
}

}  // namespace
