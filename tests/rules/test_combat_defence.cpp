// Defence strength with the artillery limit, the attacking RE by kind, and
// which hexes are marked as attacked.
#include "combatfixture.h"

#include "model/sit.h"
#include "model/unit.h"

#include <vector>

namespace {

// Horse artillery is used below as artillery that does not support the hex.
enum { T_HORSE_ARTILLERY = 100, T_POS_AA = 45 };

// defence is the counter's defence strength, size gives its RE, and overstack marks a counter
// standing outside the hex's stacking.
struct Stacked {
    int type, defence, size;
    bool overstack;
};

class DefenceTest : public CombatMapTest {
  protected:
    // Every unit gets an attack of 1 and is stacked in the centre hex.
    void Fill(const std::vector<Stacked> &units) {
        for (const Stacked &s : units)
            PutUnit(CC, CR, MakeUnit(s.type, 1, s.defence, s.size))->SetOverstack(s.overstack);
    }
};

// Artillery counts fully only while its RE fits within the other units' RE. In every row with
// artillery left over, the expected sum is the units that fit plus 1. For example, infantry 4 with
// one brigade of artillery fitting gives 4 + 3 + 1 = 8, and a battalion of infantry with a
// battalion gun of 2 gives 4 + 2 + 1 = 7.
TEST_F(DefenceTest, ArtilleryBeyondTheOtherUnitsRE) {
    const int BDE = SIZE_BRIGADE, BN = SIZE_BATTALION;  // 1 RE, half an RE
    struct Case {
        const char *what;
        std::vector<Stacked> units;
        float defence;
    } cases[] = {
        {"artillery within the limit", {{UT_INFANTRY, 4, BDE, false}, {UT_ARTILLERY, 3, BDE, false}}, 7},
        {"strongest artillery that fits, plus one",
         {{UT_INFANTRY, 4, BDE, false}, {UT_ARTILLERY, 2, BDE, false}, {UT_ARTILLERY, 3, BDE, false}},
         8},
        {"overstacked artillery stands outside the hex",
         {{UT_INFANTRY, 4, BDE, false},
          {UT_ARTILLERY, 3, BDE, false},
          {UT_ARTILLERY, 2, BDE, false},
          {UT_ARTILLERY, 5, BDE, true}},
         8},
        {"no artillery fits into half an RE",
         {{UT_INFANTRY, 4, BN, false}, {UT_ARTILLERY, 3, BDE, false}, {UT_ARTILLERY, 2, BDE, false}},
         5},
        {"a smaller gun fits where the stronger doesn't",
         {{UT_INFANTRY, 4, BN, false}, {UT_ARTILLERY, 6, BDE, false}, {UT_ARTILLERY, 2, BN, false}},
         7},
        // Nothing supports: every unsupported unit counts half, and the
        // limit takes away only the halves it counted.
        {"unsupported artillery",
         {{UT_INFANTRY, 4, BDE, false}, {T_HORSE_ARTILLERY, 3, BDE, false}, {T_HORSE_ARTILLERY, 2, BDE, false}},
         4.5f},
        {"artillery alone", {{UT_ARTILLERY, 3, BDE, false}, {UT_ARTILLERY, 2, BDE, false}}, 1},
    };
    for (const Case &k : cases) {
        // The stack is emptied so that each row measures only its own units.
        Sit(CC, CR)->DeleteCounters();
        Fill(k.units);
        EXPECT_FLOAT_EQ(k.defence, map->CalcDefenceStrength(CC, CR)) << k.what;
    }
    // A column of -1 lies off the map and yields 0.
    EXPECT_FLOAT_EQ(0, map->CalcDefenceStrength(-1, 0));
}

// The selection of `cur` adds its defence, half for the unsupported.
TEST_F(DefenceTest, SelectedCountersOfTheSelectedHex) {
    // A stack brigade with defence 2, which counts as 1 while nothing supports it.
    PutUnit(CC, CR, MakeUnit(UT_INFANTRY, 1, 2, SIZE_BRIGADE));
    MyUnit *a = MakeUnit(UT_INFANTRY, 1, 4, SIZE_BRIGADE);
    MyUnit *b = MakeUnit(UT_INFANTRY, 1, 6, SIZE_BRIGADE);
    // Only b supports itself, so the first sum is 1 (stack brigade halved) + 2 (a halved) + 6.
    b->SetSelfSupported(1);
    a->SetNext(b);
    cur = wxPoint(CC, CR);
    LineSelected = a;
    EXPECT_FLOAT_EQ(1 + 2 + 6, map->CalcDefenceStrength(CC, CR));
    // An argument of 1 counts both selected brigades whole: 4 + 6.
    EXPECT_FLOAT_EQ(10, map->CalcSelectedDefence(1));
    // A selected division supports the whole hex.
    b->SetSize(SIZE_DIVISION);
    b->SetSelfSupported(0);
    // Once b is a division everything counts whole: 2 + 4 + 6.
    EXPECT_FLOAT_EQ(2 + 4 + 6, map->CalcDefenceStrength(CC, CR));
    LineSelected = nullptr;
    cur = wxPoint(-1, -1);
    delete a;
    delete b;
}

// Units in the west and east neighbours point at the centre hex. art 1.5 is the artillery brigade
// plus the artillery battalion. The west division attacking NE is left out.
TEST_F(DefenceTest, ArtilleryAndOtherREAttackingTheHex) {
    int wc, wr, ec, er;
    Neighbour(CC, CR, DIR_W, &wc, &wr);
    Neighbour(CC, CR, DIR_E, &ec, &er);
    PutUnit(wc, wr, MakeUnit(UT_ARTILLERY, 3, 1, SIZE_BRIGADE))->SetAttackDir(DIR_E);
    PutUnit(wc, wr, MakeUnit(UT_INFANTRY, 3, 1, SIZE_DIVISION))->SetAttackDir(DIR_NE);
    PutUnit(ec, er, MakeUnit(UT_ARTILLERY, 3, 1, SIZE_BATTALION))->SetAttackDir(DIR_W);
    PutUnit(ec, er, MakeUnit(T_POS_AA, 3, 1, SIZE_BATTALION))->SetAttackDir(DIR_W);
    PutUnit(ec, er, MakeUnit(UT_INFANTRY, 3, 1, SIZE_REGIMENT))->SetAttackDir(DIR_W);
    float art = -1, other = -1;
    map->CalcArtilleryRE(CC, CR, &art, &other);
    EXPECT_FLOAT_EQ(1.5f, art);
    EXPECT_FLOAT_EQ(1, other);
}

// Marks of the recalculation: owner and phase decide who attacks.
TEST_F(DefenceTest, AttackTargets) {
    int wc, wr;
    Neighbour(CC, CR, DIR_W, &wc, &wr);
    PutUnit(wc, wr, MakeUnit(UT_INFANTRY, 3))->SetAttackDir(DIR_E);
    // Only units whose attack direction matches the asked one are counted.
    EXPECT_EQ(1, map->CountAttackers(wc, wr, DIR_E));
    EXPECT_EQ(0, map->CountAttackers(wc, wr, DIR_W));
    EXPECT_EQ(0, map->CountAttackers(-1, 0, DIR_E));
    // The rows give who counts as a target. In the combat phase it is a hex owned by the side not
    // moving; in both reaction phases it is a hex of the phasing side; in exploitation a neutral
    // hex is a target too.
    struct Case {
        int phase, phasing, owner, target;
    } cases[] = {
        {PHASE_COMBAT, SIDE_AXIS, SIDE_ALLIED, 1},        {PHASE_COMBAT, SIDE_AXIS, SIDE_AXIS, 0},
        {PHASE_COMBAT, SIDE_ALLIED, SIDE_AXIS, 1},        {PHASE_REACTION, SIDE_AXIS, SIDE_AXIS, 1},
        {PHASE_REACTION, SIDE_AXIS, SIDE_ALLIED, 0},      {PHASE_REACT_COMBAT, SIDE_AXIS, SIDE_AXIS, 1},
        {PHASE_REACT_COMBAT, SIDE_AXIS, SIDE_ALLIED, 0},  {PHASE_EXPLOITATION, SIDE_AXIS, SIDE_NEUTRAL, 1},
    };
    for (const Case &k : cases) {
        Phase = k.phase;
        PhasingPlayer = k.phasing;
        // The owner changes while the western attacker stays, so only owner, phase and phasing
        // player decide each row.
        Sit(CC, CR)->SetOwner(k.owner);
        EXPECT_EQ(k.target, map->IsAttackTarget(CC, CR)) << "phase " << k.phase << " owner " << k.owner;
    }
    EXPECT_EQ(0, map->IsAttackTarget(CC + 1, CR));
    // These other hexes give 0 in every case.
    EXPECT_EQ(0, map->IsAttackTarget(5, 0));
}

}  // namespace
