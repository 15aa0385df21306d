// Anti-aircraft fire: the result tables, the die modifier and the AA
// points a hex fires with.
#include "mapfixture.h"

#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/missions.h"
#include "model/pts.h"
#include "model/rulevalues.h"
#include "model/unit.h"
#include "rules/airops.h"

#include <string>

namespace {

using AATable = HxmTest;

// Each row of both tables as letters for the modified rolls 1 to 8, read
// with dice whose sum plus modifier lands on each column.
std::string Row(int points) {
    // Dice 1 and 1 with modifier roll - 2 sum to roll, so each column is read in turn; the result
    // indexes "MRAK" in the order of aaresult2name's names.
    std::string row;
    for (int roll = 1; roll <= 8; ++roll)
        row += "MRAK"[aaroll2result(points, 1, 1, roll - 2)];
    return row;
}

TEST_F(AATable, RowsByPointsInBothTables) {
    struct Case {
        int points;
        const char *fresh, *old;
    } cases[] = {
        {0, "MMMMMMMM", "MMMMMMMM"},   {1, "AARMMMMM", "AARRMMMM"},   {2, "AAARMMMM", "AAARRMMM"},
        {3, "AAARRMMM", "AAARRRMM"},   {4, "AAARRMMM", "AAARRRMM"},   {5, "AAAARMMM", "AAAARRMM"},
        {6, "AAAARMMM", "AAAARRMM"},   {7, "AAAARRMM", "AAAARRRM"},   {9, "AAAARRMM", "AAAARRRM"},
        {10, "KAAAARMM", "KAAAARRM"},  {12, "KAAAARMM", "KAAAARRM"},  {13, "KKAAARRM", "KKAAARRR"},
        {16, "KKAAARRM", "KKAAARRR"},  {17, "KKKAAARM", "KKKAAARR"},  {20, "KKKAAARM", "KKKAAARR"},
        {-1, "KKKAAARM", "KKKAAARR"},
    };
    for (const Case &k : cases) {
        // The switch is set before each read, so both tables are checked for every point value.
        NewAAMods = 1;
        EXPECT_EQ(k.fresh, Row(k.points)) << k.points;
        NewAAMods = 0;
        EXPECT_EQ(k.old, Row(k.points)) << k.points;
    }
}

TEST_F(AATable, RollsHeldToTheTable) {
    NewAAMods = 1;
    // 5 points: 2 + 2 aborts; a heavy bomber's +1 makes it a return.
    EXPECT_EQ(AA_ABORT, aaroll2result(5, 2, 2, 0));
    EXPECT_EQ(AA_RETURN, aaroll2result(5, 2, 2, 1));
    // Below 1 reads column 1, above 8 column 8; no overflow at the ends.
    EXPECT_EQ(AA_KILL, aaroll2result(12, 1, 1, -5));
    EXPECT_EQ(AA_MISS, aaroll2result(20, 6, 6, 3));
    EXPECT_EQ(AA_MISS, aaroll2result(20, 6, 6, 2147483647));
    EXPECT_EQ(AA_KILL, aaroll2result(20, 1, 1, -2147483647 - 1));
}

TEST_F(AATable, NamesAndClamp) {
    const char *names[] = {"miss", "return", "abort", "kill"};
    for (int r = 0; r < 4; ++r)
        EXPECT_STREQ(names[r], aaresult2name(r));
    // Result codes outside 0 to 3 read as "bug found!".
    EXPECT_STREQ("bug found!", aaresult2name(4));
    EXPECT_STREQ("bug found!", aaresult2name(-1));
    // clamp takes the value first, then the low and the high end.
    EXPECT_EQ(1, clamp(0, 1, 6));
    EXPECT_EQ(6, clamp(9, 1, 6));
    EXPECT_EQ(3, clamp(3, 1, 6));
}

// The caller owns the plane and deletes it.
MyAirUnit *Plane(int type, int mission, int cap = 0, int special = 0, bool night = false) {
    auto *a = new MyAirUnit;
    a->SetAirType(type);
    a->SetOrders(mission);
    a->SetCapabilityCode(cap);
    a->SetSpecialCapability(special);
    a->SetNight(night);
    return a;
}

TEST_F(AATable, DieModifierTermByTerm) {
    struct Case {
        const char *what;
        int newMods, year, month, type, mission, cap, special;
        bool night;
        int mod;
    } cases[] = {
        {"fighter, nothing applies", 1, 43, 0, AIR_FIGHTER, MISSION_AIRFIELD, 0, 0, false, 0},
        {"torpedo on ships in port", 1, 43, 0, AIR_FIGHTER, MISSION_SHIP_IN_PORT, 7, 0, false, -2},
        {"torpedo, old mods", 0, 43, 0, AIR_FIGHTER, MISSION_SHIP_IN_PORT, 7, 0, false, -2},
        {"Dec 44", 1, 44, 11, AIR_FIGHTER, MISSION_AIRFIELD, 0, 0, false, -1},
        {"Jan 45", 1, 45, 0, AIR_FIGHTER, MISSION_AIRFIELD, 0, 0, false, 0},
        {"May 43", 1, 43, 4, AIR_FIGHTER, MISSION_AIRFIELD, 0, 0, false, 0},
        {"Dec 44, old mods", 0, 44, 11, AIR_FIGHTER, MISSION_AIRFIELD, 0, 0, false, 0},
        {"bomber on ground support", 1, 43, 0, AIR_BOMBER, MISSION_GROUND_SUPPORT, 0, 0, false, -1},
        {"transport on airdrop", 1, 43, 0, AIR_TRANSPORT, MISSION_AIRDROP, 0, 0, false, -1},
        {"heavy transport on DAS", 1, 43, 0, AIR_HEAVY_TRANSPORT, MISSION_DAS, 0, 0, false, -1},
        {"bomber on airfield", 1, 43, 0, AIR_BOMBER, MISSION_AIRFIELD, 0, 0, false, 1},
        {"low-altitude bomber on airfield", 1, 43, 0, AIR_BOMBER, MISSION_AIRFIELD, 1, 0, false, 0},
        {"bomber on ships in port", 1, 43, 0, AIR_BOMBER, MISSION_SHIP_IN_PORT, 0, 0, false, 0},
        {"bomber, old mods", 0, 43, 0, AIR_BOMBER, MISSION_GROUND_SUPPORT, 0, 0, false, 1},
        {"heavy bomber", 1, 43, 0, AIR_HEAVY_BOMBER, MISSION_STRAT_RAIL, 0, 0, false, 1},
        {"heavy bomber, old mods", 0, 43, 0, AIR_HEAVY_BOMBER, MISSION_STRAT_RAIL, 0, 0, false, 1},
        {"dive bomber 43, old mods", 0, 43, 0, AIR_DIVE_BOMBER, MISSION_GROUND_SUPPORT, 0, 0, false, -1},
        {"dive bomber 42, old mods", 0, 42, 0, AIR_DIVE_BOMBER, MISSION_GROUND_SUPPORT, 0, 0, false, 0},
        {"dive bomber 43, new mods", 1, 43, 0, AIR_DIVE_BOMBER, MISSION_GROUND_SUPPORT, 0, 0, false, 0},
        {"jet", 1, 43, 0, AIR_FIGHTER, MISSION_AIRFIELD, 0, AIR_SPECIAL_JET, false, 1},
        {"rocket, old mods", 0, 43, 0, AIR_FIGHTER, MISSION_AIRFIELD, 0, AIR_SPECIAL_ROCKET, false, 1},
        {"night", 1, 43, 0, AIR_FIGHTER, MISSION_AIRFIELD, 0, 0, true, 1},
        {"night fighter by day", 1, 43, 0, AIR_FIGHTER, MISSION_AIRFIELD, 0, AIR_SPECIAL_NIGHT, false, 0},
    };
    for (const Case &k : cases) {
        // The globals are set on each pass, so no case inherits the last one's year, month or
        // rule.
        NewAAMods = k.newMods;
        Year = k.year;
        Month = k.month;
        MyAirUnit *a = Plane(k.type, k.mission, k.cap, k.special, k.night);
        EXPECT_EQ(k.mod, aadiemod(a)) << k.what;
        delete a;
    }
}

// Counters put through Gun and Marker belong to the stack; selected counters belong to the test,
// which deletes them in TearDown.
class HexAATest : public QueryMapTest {
  protected:
    MyUnit *Gun(int c, int r, int type, int aa, int attackDir = 0) {
        auto *u = new MyUnit;
        u->SetType(type);
        u->SetAA(aa);
        // CalcAttackersAA looks at this attack direction to decide whether the unit counts against
        // a hex.
        u->SetAttackDir(attackDir);
        Put(c, r, u);
        return u;
    }
    void Marker(int c, int r, int kind, int points) {
        auto *p = new MyPts(kind);
        p->SetPoints(points);
        Put(c, r, p);
    }
    void TearDown() override {
        while (Counter *k = LineSelected) {
            LineSelected = k->GetNext();
            delete k;
        }
        cur = wxPoint(-1, -1);
        QueryMapTest::TearDown();
    }
};

TEST_F(HexAATest, DefendersHeavyAndMarkers) {
    Gun(CC, CR, 22, 3);         // light AA
    Gun(CC, CR, 19, 4);         // heavy AA
    Gun(CC, CR, 45, 2);         // positional heavy AA
    Marker(CC, CR, PTS_AA, 2);  // counts in both sums
    Marker(CC, CR, PTS_ATTACK, 5);
    // 3 + 4 + 2 plus the marker's 2 gives 11; the heavy sum of 8 leaves out the light gun's 3, and
    // the attack marker adds to neither.
    EXPECT_EQ(11, map->CalcHexAA(CC, CR));
    EXPECT_EQ(8, map->CalcHexHeavyAA(CC, CR));
    // Selected counters of the selected hex count; a selected AA marker
    // does not.
    auto *sel = new MyUnit;
    sel->SetType(19);
    sel->SetAA(1);
    auto *selMarker = new MyPts(PTS_AA);
    selMarker->SetPoints(5);
    sel->SetNext(selMarker);
    LineSelected = sel;
    // The selection does not count yet, because cur is not the centre hex.
    EXPECT_EQ(11, map->CalcHexAA(CC, CR));
    cur = wxPoint(CC, CR);
    // With the centre selected, the selected unit's 1 adds to both sums (12 and 9), while the
    // selected marker's 5 is left out.
    EXPECT_EQ(12, map->CalcHexAA(CC, CR));
    EXPECT_EQ(9, map->CalcHexHeavyAA(CC, CR));
    // (0, 0) holds nothing and (-1, 9) lies off the map.
    EXPECT_EQ(0, map->CalcHexAA(0, 0));
    EXPECT_EQ(0, map->CalcHexAA(-1, 9));
}

TEST_F(HexAATest, AttackersAverageOverCountingNeighbours) {
    int nc, nr, wc, wr;
    Neighbour(CC, CR, DIR_E, &nc, &nr);
    Neighbour(CC, CR, DIR_W, &wc, &wr);
    // The eastern neighbour attacks west into the hex, the western one east.
    Gun(nc, nr, 20, 3, DIR_W);
    Gun(wc, wr, 20, 2, DIR_E);
    // The two hexes attacking the centre give 3 + 2 = 5 over 2 hexes, and integer division makes
    // it 2.
    EXPECT_EQ(2, map->CalcAttackersAA(CC, CR));
    // A unit attacking elsewhere adds nothing and does not make its hex
    // count.
    int sc, sr;
    Neighbour(CC, CR, DIR_SE, &sc, &sr);
    Gun(sc, sr, 20, 9, DIR_E);
    // The southeast hex attacks east, away from the centre, so its 9 is left out and the divisor
    // stays 2.
    EXPECT_EQ(2, map->CalcAttackersAA(CC, CR));
    Gun(nc, nr, 20, 2, DIR_W);
    // A second eastern gun makes 7 over the same two hexes, 3 after truncation: the average is
    // taken over hexes, not units.
    EXPECT_EQ(3, map->CalcAttackersAA(CC, CR));
    // A hex with no attacking neighbours gives 0.
    EXPECT_EQ(0, map->CalcAttackersAA(0, 4));
}

}  // namespace
