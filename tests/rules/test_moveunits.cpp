// One-hex moves: the kind of move a selection makes and the refusals on the
// way, and the tactical move with its costs, orders, attacks and hex
// control.
#include "movefixture.h"

#include "mapview/frameservices.h"
#include "model/airunit.h"
#include "model/rulevalues.h"
#include "model/ship.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Compares only the first prefix.size() characters, so a string shorter than the prefix fails, and
// an empty prefix matches every string. The message checks below use it because they give only the
// start of a longer text.
bool StartsWith(const std::string &s, const std::string &prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// Allocated with new and returned as a raw pointer. The side defaults to Axis, the side Reset
// makes current and phasing. The 10 MP do not depend on the type.
MyAirUnit *Plane(int type, int side = SIDE_AXIS) {
    auto *p = new MyAirUnit;
    p->SetAirType(type);
    p->SetSide(side);
    p->SetMP(10);
    return p;
}

// Only the side is set, so the ship's MP and class are left at their defaults.
MyShip *Ship() {
    auto *s = new MyShip;
    s->SetSide(SIDE_AXIS);
    return s;
}

// Records what a move asks of the unit list, in order.
class ListSpy : public UnitListView {
  public:
    // One entry per recorded call, in call order. Calls that record nothing here leave no trace,
    // so an expected sequence says nothing about them.
    std::vector<std::string> calls;
    // Counts the GetNext chain from head, so a null head records "add 0".
    void AddUnits(Counter *head) override {
        int n = 0;
        for (Counter *c = head; c; c = c->GetNext())
            ++n;
        calls.push_back("add " + std::to_string(n));
    }
    void Clear() override { calls.push_back("clear"); }
    void RemoveUnselectedUnits() override {}
    void UnselectAll() override {}
    void UnselectUnit(Counter *) override {}
    void ForgetUnit(Counter *) override {}
    void RefreshList() override { calls.push_back("refresh"); }
    void MarkAllRowsSelected() override { calls.push_back("mark"); }
    // Records the same text as a one-unit AddUnits, so calls cannot tell the two apart.
    void AddUnit(Counter *) override { calls.push_back("add 1"); }
    // Every row reads as empty, so nothing under test can get a counter back from the list.
    Counter *GetRowCounter(int) const override { return nullptr; }
    void SelectRow(int, int) override {}
};

// The using declarations make these inherited members public, because the table's lambdas get the
// fixture only by reference.
class MoveKindTest : public MoveMapTest {
  public:
    // For the arrangements of the table.
    using MapWindowTest::map;
    using MoveMapTest::Select;
    using QueryMapTest::Put;
    using QueryMapTest::Sit;

  protected:
    // What a case may have changed, back to the fixture's start.
    void Reset() {
        // The variables reset below are not fixture members, so a change made by one case would
        // carry into the next without this. (5, 4) is emptied and given back to Axis because the
        // strategic-mode case puts an Allied unit there.
        ReleaseSelection();
        Sit(5, 4)->DeleteCounters();
        Sit(5, 4)->SetOwner(SIDE_AXIS);
        map->SetMovementMode(0);
        Phase = PHASE_MOVEMENT;
        CurrentPlayer = PhasingPlayer = SIDE_AXIS;
        OnDemandAirMissions = 0;
        SeparateNavalPhases = 0;
        NonPhasMove = 0;
    }
};

// Selection, phase, mode and side to the kind and the refusal (caption and
// the start of its text). The move goes east, into (5, 4).
TEST_F(MoveKindTest, KindsAndRefusals) {
    // kind is what GetMoveKind(DIR_E) must return. Per the cases: 1 tactical, 2 administrative, 3
    // strategic, 4 train, 5 ship transport, 6 air, 7 naval, 0 no move. An empty message means
    // nothing may be shown, so several 0 cases refuse silently.
    struct Case {
        const char *what;
        std::function<void(MoveKindTest &)> arrange;
        int kind;
        const char *message;
    } cases[] = {
        {"nothing selected", [](MoveKindTest &) {}, 0, ""},
        {"enemy unit", [](MoveKindTest &t) { t.Select(4, 4, {Inf(6, 4, 4, SIDE_ALLIED)}); }, 0, "Message|Wrong side"},
        {"tactical", [](MoveKindTest &t) { t.Select(4, 4, {Inf(6, 4, 4), Inf(6, 4, 4)}); }, 1, ""},
        {"combat phase planes on demand",
         [](MoveKindTest &t) {
             // On-demand air missions let planes alone move in the combat phase.
             Phase = PHASE_COMBAT;
             OnDemandAirMissions = 1;
             t.Select(4, 4, {Plane(AIR_BOMBER)});
         },
         6, ""},
        {"combat phase planes and ground",
         [](MoveKindTest &t) {
             // Adding a ground unit gives 0 without a message, unlike the mixed-type refusal in
             // the movement phase.
             Phase = PHASE_COMBAT;
             OnDemandAirMissions = 1;
             t.Select(4, 4, {Plane(AIR_BOMBER), Inf(6, 4, 4)});
         },
         0, ""},
        {"initial phase planes",
         [](MoveKindTest &t) {
             // In the initial phase only planes move; the next case's ground unit is refused
             // silently.
             Phase = PHASE_INITIAL;
             t.Select(4, 4, {Plane(AIR_BOMBER)});
         },
         6, ""},
        {"initial phase ground",
         [](MoveKindTest &t) {
             Phase = PHASE_INITIAL;
             t.Select(4, 4, {Inf(6, 4, 4)});
         },
         0, ""},
        {"setup phase",
         [](MoveKindTest &t) {
             // The setup phase gives 0 for a ground unit, again without a message.
             Phase = PHASE_SETUP;
             t.Select(4, 4, {Inf(6, 4, 4)});
         },
         0, ""},
        {"ground and planes", [](MoveKindTest &t) { t.Select(4, 4, {Inf(6, 4, 4), Plane(AIR_FIGHTER)}); }, 0,
         "Movement failed|You can only move counters of same type in one stack"},
        {"ground and ships", [](MoveKindTest &t) { t.Select(4, 4, {Inf(6, 4, 4), Ship()}); }, 1, ""},
        {"overstack",
         [](MoveKindTest &t) {
             // The overstacked unit is second in the selection, so every unit is checked, not just
             // the head.
             MyUnit *u = Inf(6, 4, 4);
             u->SetOverstack(1);
             t.Select(4, 4, {Inf(6, 4, 4), u});
         },
         0, "HXM|Units in overstack may not move!"},
        {"reaction fighters",
         [](MoveKindTest &t) {
             // Axis is current while Allied is phasing; both fighter types pass.
             Phase = PHASE_REACTION;
             PhasingPlayer = SIDE_ALLIED;
             t.Select(4, 4, {Plane(AIR_FIGHTER), Plane(AIR_HEAVY_FIGHTER)});
         },
         6, ""},
        {"reaction bomber last",
         [](MoveKindTest &t) {
             // The bomber fails the check whether it is last here or first in the next case, so no
             // single position decides.
             Phase = PHASE_REACTION;
             PhasingPlayer = SIDE_ALLIED;
             t.Select(4, 4, {Plane(AIR_FIGHTER), Plane(AIR_BOMBER)});
         },
         0, "Movement failed|Only fighters can fly in the reaction phase!"},
        {"reaction bomber first",
         [](MoveKindTest &t) {
             Phase = PHASE_REACTION;
             PhasingPlayer = SIDE_ALLIED;
             t.Select(4, 4, {Plane(AIR_BOMBER), Plane(AIR_FIGHTER)});
         },
         0, "Movement failed|Only fighters can fly in the reaction phase!"},
        {"reaction ground",
         [](MoveKindTest &t) {
             // PhasingPlayer stays Axis here, and a ground unit in the reaction phase gets 0
             // silently.
             Phase = PHASE_REACTION;
             t.Select(4, 4, {Inf(6, 4, 4)});
         },
         0, ""},
        {"ship", [](MoveKindTest &t) { t.Select(4, 4, {Ship()}); }, 7, ""},
        {"ship outside naval phases",
         [](MoveKindTest &t) {
             // With separate naval phases on and the phase still Movement, a ship cannot move; the
             // next case's PHASE_NAVAL6 allows it.
             SeparateNavalPhases = 1;
             t.Select(4, 4, {Ship()});
         },
         0, ""},
        {"ship in a naval phase",
         [](MoveKindTest &t) {
             SeparateNavalPhases = 1;
             Phase = PHASE_NAVAL6;
             t.Select(4, 4, {Ship()});
         },
         7, ""},
        {"non phasing",
         [](MoveKindTest &t) {
             // In the movement phase a non-phasing unit is refused with a message.
             // PHASE_REACT_MOVE in the next case lets the same unit move tactically.
             PhasingPlayer = SIDE_ALLIED;
             t.Select(4, 4, {Inf(6, 4, 4)});
         },
         0, "Message|Non phasing units are not allowed to move. You\ncan change this"},
        {"non phasing reaction move",
         [](MoveKindTest &t) {
             Phase = PHASE_REACT_MOVE;
             PhasingPlayer = SIDE_ALLIED;
             t.Select(4, 4, {Inf(6, 4, 4)});
         },
         1, ""},
        {"enemy hex in strategic mode",
         [](MoveKindTest &t) {
             // An enemy unit in the hex entered turns strategic mode into a tactical move (kind
             // 1), not a refusal.
             t.Sit(5, 4)->SetOwner(SIDE_ALLIED);
             t.Put(5, 4, Inf(6, 5, 4, SIDE_ALLIED));
             t.map->SetMovementMode(2);
             t.Select(4, 4, {Inf(6, 4, 4)});
         },
         1, ""},
        {"train and foot",
         [](MoveKindTest &t) {
             // Only one of the two units is on a train, so the methods differ and the stack is
             // refused.
             MyUnit *u = Inf(6, 4, 4);
             u->SetOnTrain(1);
             t.Select(4, 4, {Inf(6, 4, 4), u});
         },
         0, "Movement failed|All units must use same transportation method"},
        {"rail-only counts as train",
         [](MoveKindTest &t) {
             MyUnit *u = Inf(6, 4, 4);
             // The rail-only flag alone gives the train kind, 4, the same as being on a train.
             u->SetFlag(UF_RAIL_ONLY);
             t.Select(4, 4, {u});
         },
         4, ""},
        {"ship transport", [](MoveKindTest &t) {
             MyUnit *u = Inf(6, 4, 4);
             u->SetOnShip(1);
             t.Select(4, 4, {u});
         },
         5, ""},
        {"strategic", [](MoveKindTest &t) {
             // Mode 2 gives kind 3, strategic.
             t.map->SetMovementMode(2);
             t.Select(4, 4, {Inf(6, 4, 4)});
         },
         3, ""},
        {"strategic after tactical",
         [](MoveKindTest &t) {
             // One unit that has used tactical movement is enough to refuse a strategic move for
             // the whole stack. Its refusal is captioned "Movement failed", while the
             // administrative and tactical refusals below use "Message".
             t.map->SetMovementMode(2);
             MyUnit *u = Inf(6, 4, 4);
             u->SetUsedTacticalMove(1);
             t.Select(4, 4, {Inf(6, 4, 4), u});
         },
         0, "Movement failed|Following unit(s) has used tactical movement\nand thus is unable to use strategic"},
        {"strategic after administrative",
         [](MoveKindTest &t) {
             t.map->SetMovementMode(2);
             MyUnit *u = Inf(6, 4, 4);
             u->SetUsedAdminMove(1);
             t.Select(4, 4, {u});
         },
         0, "Movement failed|Following unit(s) has used administrative movement\nand thus is unable to use strategic"},
        {"exploitation: every mode tactical",
         [](MoveKindTest &t) {
             // In exploitation, administrative mode 1 still yields kind 1.
             Phase = PHASE_EXPLOITATION;
             t.map->SetMovementMode(1);
             t.Select(4, 4, {Inf(6, 4, 4)});
         },
         1, ""},
        {"administrative", [](MoveKindTest &t) {
             t.map->SetMovementMode(1);
             t.Select(4, 4, {Inf(6, 4, 4)});
         },
         2, ""},
        {"administrative after strategic",
         [](MoveKindTest &t) {
             t.map->SetMovementMode(1);
             MyUnit *u = Inf(6, 4, 4);
             u->SetUsedStrategicMove(1);
             t.Select(4, 4, {u});
         },
         0, "Message|Following unit(s) has used strategic movement\nand thus is unable to use administrative"},
        {"tactical after administrative",
         [](MoveKindTest &t) {
             MyUnit *u = Inf(6, 4, 4);
             u->SetUsedAdminMove(1);
             t.Select(4, 4, {u});
         },
         0, "Message|Following unit(s) has used administrative movement\nand thus is unable to use tactical"},
    };
    // Each case starts from Reset. log is made after the arrangement, so each case checks only the
    // messages of its own GetMoveKind call.
    for (const Case &k : cases) {
        Reset();
        k.arrange(*this);
        ScriptedMessages log;
        EXPECT_EQ(k.kind, map->GetMoveKind(DIR_E)) << k.what;
        if (*k.message) {
            // An ASSERT here ends the whole test at the first case with a wrong message count;
            // later cases do not run.
            ASSERT_EQ(1u, log.shown.size()) << k.what;
            EXPECT_TRUE(StartsWith(log.shown[0], k.message)) << k.what << ": " << log.shown[0];
        } else {
            // The first stray message is streamed so a failure shows what appeared.
            EXPECT_TRUE(log.shown.empty()) << k.what << ": " << (log.shown.empty() ? "" : log.shown[0]);
        }
    }
}

class TacticalMoveTest : public MoveMapTest {
  protected:
    // The spy is installed for every test of this fixture. TearDown detaches it before the base
    // tear-down, so the map is left holding no pointer to list.
    void SetUp() override {
        MoveMapTest::SetUp();
        map->SetUnitWindow(&list);
    }
    void TearDown() override {
        map->SetUnitWindow(nullptr);
        MoveMapTest::TearDown();
    }
    // An Allied stack in (5, 4), east of the centre.
    MyUnit *Enemy(int defence) {
        // The hex is made Allied before its Allied unit is placed. Enemy(0) gives a hex whose
        // CalcDefenceStrength is 0.
        Sit(5, 4)->SetOwner(SIDE_ALLIED);
        return static_cast<MyUnit *>(Put(5, 4, Inf(6, 5, 4, SIDE_ALLIED, 1, defence)));
    }
    ListSpy list;
    // A member, so messages gather across several moves in one test; tests clear shown between
    // steps.
    ScriptedMessages log;
};

TEST_F(TacticalMoveTest, MovePaysCostAndHarassment) {
    // The hex left has 2 harassment hits and the Allied hex entered has supply 2. Both values are
    // checked after the move.
    Sit(4, 4)->SetHarassmentHits(2);
    Sit(5, 4)->SetOwner(SIDE_ALLIED);
    Sit(5, 4)->SetSupply(2);
    MyUnit *u = Inf(6, 4, 4);
    Select(4, 4, {u, Inf(5, 4, 4)});
    // Cleared first so that the 1 expected afterwards can only come from the move.
    map->modified = 0;
    map->CmMoveEast();
    EXPECT_TRUE(log.shown.empty());
    EXPECT_EQ(wxPoint(5, 4), cur);
    // Both units lose 3 MP: 6 to 3, and 5 to 2 for the second unit.
    EXPECT_EQ(3, u->GetMP());
    // This reads the second unit through LineSelected, which relies on the selection keeping the
    // order given to Select.
    EXPECT_EQ(2, LineSelected->GetNext()->GetMP());
    EXPECT_EQ(dir2replay(DIR_E), u->GetReplay(0));
    EXPECT_EQ(1, u->HasUsedTacticalMove());
    // Entering makes the hex Axis and drops its supply value to 0.
    EXPECT_EQ(SIDE_AXIS, Sit(5, 4)->GetOwner());
    EXPECT_EQ(0, Sit(5, 4)->GetSupply());
    EXPECT_EQ(1, map->modified);
    // The expected sequence is "clear", then "add 2" for the moved stack, "mark", "add 0" for an
    // empty chain, and finally "refresh".
    const std::vector<std::string> calls = {"clear", "add 2", "mark", "add 0", "refresh"};
    EXPECT_EQ(calls, list.calls);
    // Off the map.
    Select(8, 4, {Inf(6, 8, 4)});
    // From column 8 the east step leaves the map; the refusal text is compared in full, exactly as
    // shown.
    map->CmMoveEast();
    ASSERT_EQ(1u, log.shown.size());
    EXPECT_EQ("HXM|Plese stay on the map!", log.shown[0]);
}

// With its full allowance in its home hex a unit may enter a hex that
// costs more than it has, ending with 0 MP; with less, or elsewhere, not.
TEST_F(TacticalMoveTest, HomeHexRule) {
    // Forest costs 3 by CalcMoveCost. The refusals report 5, which is those 3 plus the 2
    // harassment hits of the hex left.
    Hex(5, 4)->SetTerrainType(TERRAIN_FOREST);
    Sit(4, 4)->SetHarassmentHits(2);
    struct Case {
        // homeC is passed as Inf's column, so only the first case keeps the unit in (4, 4) as its
        // home hex.
        int mp, homeC;
        const char *message;
    } cases[] = {
        {4, 4, ""},
        {3, 4, "HXM|Not enough MP's (5 required, 3 left)"},
        {4, 3, "HXM|Not enough MP's (5 required, 4 left)"},
    };
    for (const Case &k : cases) {
        // Case 1 has full MA 4 in its home hex and enters at 0 MP. Case 2 has 3 of 4 MP. Case 3's
        // home column is 3. The last two are refused with their MP unchanged.
        MyUnit *u = Inf(k.mp, k.homeC, 4);
        u->SetMA(4);
        Select(4, 4, {u});
        // Guards the premise: if the forest cost changed, the expected numbers in the messages
        // would no longer follow.
        ASSERT_EQ(3, map->CalcMoveCost(u, 4, 4, DIR_E)) << "forest";
        log.shown.clear();
        map->CmMoveEast();
        if (!*k.message) {
            EXPECT_TRUE(log.shown.empty());
            EXPECT_EQ(0, u->GetMP());
            EXPECT_EQ(wxPoint(5, 4), cur);
        } else {
            EXPECT_EQ(wxPoint(4, 4), cur);
            EXPECT_EQ(k.mp, u->GetMP());
            ASSERT_EQ(1u, log.shown.size());
            EXPECT_TRUE(StartsWith(log.shown[0], k.message)) << log.shown[0];
        }
    }
}

// A step that costs more than 100 is refused even from the home hex with
// the full allowance.
TEST_F(TacticalMoveTest, ProhibitedAboveOneHundred) {
    // The sea side between (4, 4) and (5, 4) pushes the step cost above 100.
    AddFeatureBetween(4, 4, DIR_E, SF_SEA);
    MyUnit *u = Inf(6, 4, 4);
    Select(4, 4, {u});
    ASSERT_GT(map->CalcMoveCost(u, 4, 4, DIR_E), 100);
    map->CmMoveEast();
    EXPECT_EQ(wxPoint(4, 4), cur);
    // The unit keeps all 6 MP, although its full allowance and home hex would satisfy the home-hex
    // rule.
    EXPECT_EQ(6, u->GetMP());
    ASSERT_EQ(1u, log.shown.size());
    EXPECT_EQ("Message|Prohibited direction", log.shown[0]);
}

// A yes to cancelling construction stays, even when the move then fails.
TEST_F(TacticalMoveTest, CancelledConstructionStaysCancelled) {
    // The unit has 0 MP and home column 3, so the step is refused after the question. No answer is
    // scripted, and the question counts as a yes: the orders drop to 0.
    MyUnit *u = Inf(0, 3, 4);
    u->SetOrders(1);
    Select(4, 4, {u});
    map->CmMoveEast();
    ASSERT_EQ(2u, log.shown.size());
    EXPECT_TRUE(StartsWith(log.shown[0], "HXM|Cancel construction work?\n"));
    EXPECT_TRUE(StartsWith(log.shown[1], "HXM|Not enough MP's (1 required, 0 left)"));
    EXPECT_EQ(0, u->GetOrders());
    EXPECT_EQ(wxPoint(4, 4), cur);
    // No keeps the orders and ends the move.
    u->SetOrders(1);
    // Orders and MP are restored so that only the No answer can stop this move.
    u->SetMP(6);
    log.answers = {wxID_NO};
    map->CmMoveEast();
    EXPECT_EQ(1, u->GetOrders());
    EXPECT_EQ(wxPoint(4, 4), cur);
}

TEST_F(TacticalMoveTest, CancelledAttackNotesTheFreedTarget) {
    // The Allied hex west of the start is marked as a target, and u's attack goes west. Moving u
    // away leaves nobody to attack it.
    Sit(3, 4)->SetOwner(SIDE_ALLIED);
    Put(3, 4, Inf(6, 3, 4, SIDE_ALLIED));
    Sit(3, 4)->SetTarget(1);
    MyUnit *u = Inf(6, 4, 4);
    u->SetAttackDir(DIR_W);
    Select(4, 4, {u});
    map->CmMoveEast();
    ASSERT_EQ(2u, log.shown.size());
    EXPECT_TRUE(StartsWith(log.shown[0], "HXM|The following unit has been ordered to attack enemy forces:\n\n"));
    EXPECT_EQ("HXM|NOTE:\nno forces were left to attack target hex,\nattack cancelled", log.shown[1]);
    EXPECT_EQ(0, Sit(3, 4)->IsTarget());
    // Besides the mark, the moving unit's attack direction is cleared.
    EXPECT_EQ(0, u->GetAttackDir());
    EXPECT_EQ(wxPoint(5, 4), cur);
    // A unit left behind still attacks: no note, the mark stays.
    log.shown.clear();
    Sit(3, 4)->SetTarget(1);
    MyUnit *stays = Inf(6, 4, 4);
    stays->SetAttackDir(DIR_W);
    // stays goes into (4, 4) with Put, not Select, so it remains behind as an attacker of (3, 4)
    // when v moves.
    Put(4, 4, stays);
    MyUnit *v = Inf(6, 4, 4);
    v->SetAttackDir(DIR_W);
    Select(4, 4, {v});
    map->CmMoveEast();
    // Only the attack-order message appears; the cancellation note is absent.
    EXPECT_EQ(1u, log.shown.size());
    EXPECT_EQ(1, Sit(3, 4)->IsTarget());
    EXPECT_EQ(wxPoint(5, 4), cur);
}

// Odds below 10 in the movement phase offer to designate an attack; at 12
// the stack overruns, paying the overrun's MP, and enters.
TEST_F(TacticalMoveTest, OverrunByOdds) {
    // Enemy(1) gives a defence strength b above 0, so the odds below are a plain quotient
    // truncated to an int.
    Enemy(1);
    MyUnit *weak = Inf(6, 4, 4, SIDE_AXIS, 8);
    Select(4, 4, {weak});
    const float b = map->CalcDefenceStrength(5, 4);
    ASSERT_GT(b, 0.0f);
    // Guards the premise of 8:1, under the threshold of 10.
    ASSERT_EQ(8, (int)(map->CalcOverrunStrength(DIR_E) / b));
    map->CmMoveEast();
    ASSERT_EQ(1u, log.shown.size());
    EXPECT_TRUE(StartsWith(log.shown[0], "Can't go there!|Odds 8:1 is not sufficient for the overrun,\n"));
    // The refused overrun designates an attack instead: the hex is marked, the attack direction
    // points east, and the unit stays with its 6 MP.
    EXPECT_EQ(1, Sit(5, 4)->IsTarget());
    EXPECT_EQ(DIR_E, weak->GetAttackDir());
    EXPECT_EQ(wxPoint(4, 4), cur);
    EXPECT_EQ(6, weak->GetMP());

    log.shown.clear();
    // The designation from the first half is undone, so it cannot affect the second.
    weak->SetAttackDir(0);
    Sit(5, 4)->SetTarget(0);
    MyUnit *strong = Inf(6, 4, 4, SIDE_AXIS, 12);
    Select(4, 4, {strong});
    ASSERT_EQ(12, (int)(map->CalcOverrunStrength(DIR_E) / b));
    // expected is 6 minus the step cost, plus the ZOC adjustment, minus 2 for the overrun. It can
    // go negative, so the check clamps it at 0 with std::max.
    const int expected = 6 - map->CalcMoveCost(strong, 4, 4, DIR_E) + map->CalcOverrunZOCAdjust(strong, 4, 4, DIR_E) - 2;
    map->CmMoveEast();
    ASSERT_EQ(2u, log.shown.size());
    EXPECT_EQ("Overrun|Do you want to make an overrun?\n\nOdds: 12:1", log.shown[0]);
    EXPECT_EQ("HXM|Crushed 1 enemy units", log.shown[1]);
    EXPECT_EQ(wxPoint(5, 4), cur);
    EXPECT_EQ(std::max(0, expected), strong->GetMP());
}

// Odds 1000 (no defence): a No to destroying the non-combat units still
// enters, and a cost above the MP left leaves 0, not a wrapped count.
TEST_F(TacticalMoveTest, OddsThousandEntersWithoutWrapping) {
    // Zero defence gives a CalcDefenceStrength of 0, the case the test name calls odds 1000.
    Enemy(0);
    // With 0 MP and home column 3, any cost exceeds what is left, so a wrapped or negative MP
    // would show here.
    MyUnit *u = Inf(0, 3, 4);
    Select(4, 4, {u});
    ASSERT_EQ(0.0f, map->CalcDefenceStrength(5, 4));
    log.answers = {wxID_NO};
    map->CmMoveEast();
    ASSERT_EQ(1u, log.shown.size());
    EXPECT_EQ("HXM|Destroy enemy non-combat units?", log.shown[0]);
    EXPECT_EQ(wxPoint(5, 4), cur);
    EXPECT_EQ(0, u->GetMP());
}

// A unit with a ZOC takes the hexes around the one it enters, except those
// in an enemy ZOC or held by the enemy; one without takes only its hex.
TEST_F(TacticalMoveTest, HexControl) {
    // SIZE_NONE has no ZOC and SIZE_DIVISION has one. MakeClearMap rebuilds the map on each pass,
    // so the second size starts clean.
    for (int size : {SIZE_NONE, SIZE_DIVISION}) {
        const int zoc = size == SIZE_DIVISION;
        MakeClearMap(9, 9);
        // Every hex starts Allied, so any hex turned Axis can only have been taken by the move.
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                Sit(c, r)->SetOwner(SIDE_ALLIED);
        MyUnit *u = Inf(6, 4, 4);
        u->SetSize(size);
        ASSERT_EQ(zoc, u->HasZOC());
        // A reduced ZOC is excluded, so the full ZOC rule applies.
        ASSERT_EQ(0, u->HasReducedZOC());
        Select(4, 4, {u});
        map->CmMoveEast();
        ASSERT_EQ(wxPoint(5, 4), cur) << zoc;
        EXPECT_EQ(SIDE_AXIS, Sit(5, 4)->GetOwner());
        for (int d : ALL_DIRS) {
            int nc, nr;
            Neighbour(5, 4, d, &nc, &nr);
            // (4, 4) is the hex the unit came from; its owner is not checked.
            if (nc == 4 && nr == 4)
                continue;
            EXPECT_EQ(zoc ? SIDE_AXIS : SIDE_ALLIED, Sit(nc, nr)->GetOwner()) << zoc << " dir " << d;
        }
    }
}

}  // namespace
