// One unit's attack into a neighbour: terrain, cities, forts, hexsides and
// supply; the support test and the sums of a hex and of the selection.
#include "combatfixture.h"

#include "model/hex.h"
#include "model/misc.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/unit.h"
#include "rules/combat.h"

#include <functional>

namespace {

// Unit types by what the attack rules ask of them.
enum {
    // These values are unit type numbers passed to MakeUnit as its first argument, the same way as
    // the UT_ constants.
    T_ASSAULT_ENG = 5,    // engineer flag, doubled in cities
    T_ENGINEER = 14,      // engineer flag only
    T_MOUNTAIN = 31,
    T_SIEGE = 53,
    T_PORT_FORT = 44,
    T_MECH = 27
};

// The attacker always stands in the centre hex CC, CR and attacks east; the cases put terrain,
// cities and units on TC, TR and escarpments on its west side, treating it as that eastern
// neighbour.
class UnitAttackTest : public CombatMapTest {
  protected:
    // Attack 8 of a unit in the centre into the east.
    float AttackOf(MyUnit *u, int supported = 1) {
        // The unit joins the centre stack before the calculation, so a second call in one test
        // adds a second counter there; the table tests call Reset between cases to start from a
        // rebuilt map.
        PutUnit(CC, CR, u);
        // With the default of 1 the attack is taken as supported; the Supply test passes 0 to see
        // a brigade halved.
        return map->CalcUnitAttack(u, CC, CR, DIR_E, supported);
    }
    // Cities go onto the hex's own city list, not its stack; kind is one of the CITY_ values.
    void AddCity(int c, int r, unsigned kind) {
        auto *city = new MyCity;
        city->SetKind(kind);
        Hex(c, r)->AppendCity(city);
    }
    // The weather and ice arrays are globals, so without this loop a case that sets mud or ice in
    // a zone would leak into the next case.
    void Reset() {
        map->FreeMap();
        map->AllocMap();
        for (int z = 0; z < WEATHER_ZONES; ++z) {
            Weather[z] = WEATHER_CLEAR;
            Ice[z] = 0;
        }
    }
};

// Each row is one 8-strength unit attacking into the given terrain. For example, forest halves
// motorized infantry to 4 but leaves foot infantry at 8, jungle takes a motorized mechanized unit
// to 0, and irrigation halves foot infantry and zeroes motorized infantry.
TEST_F(UnitAttackTest, TerrainOfTheTarget) {
    struct Case {
        int terrain, weather, type;
        bool motorized;
        float attack;
    } cases[] = {
        {1, WEATHER_CLEAR, UT_INFANTRY, true, 8},
        {TT_FOREST, WEATHER_CLEAR, UT_INFANTRY, true, 4},
        {TT_FOREST, WEATHER_CLEAR, UT_INFANTRY, false, 8},
        {TT_BOCAGE, WEATHER_CLEAR, UT_ARTILLERY, true, 8},
        {TT_MOUNTAIN, WEATHER_CLEAR, UT_INFANTRY, false, 4},
        {TT_MOUNTAIN, WEATHER_CLEAR, T_MOUNTAIN, false, 8},
        {TT_SWAMP, WEATHER_CLEAR, UT_INFANTRY, true, 4},
        {TT_SWAMP, WEATHER_MUD, UT_ARTILLERY, false, 4},
        {TT_WOODED_SWAMP, WEATHER_FROST, UT_INFANTRY, true, 8},
        {TT_SWAMP, WEATHER_CLEAR, UT_INFANTRY, false, 8},
        {TT_INTERMITTENT_LAKE, WEATHER_CLEAR, UT_INFANTRY, false, 4},
        {TT_WOODED_INTERMITTENT_LAKE, WEATHER_SNOW, UT_INFANTRY, false, 8},
        {TT_INTERMITTENT_LAKE, WEATHER_MUD, UT_ARTILLERY, false, 8},
        {TT_SALT_LAKE, WEATHER_SNOW, UT_INFANTRY, false, 4},
        {TT_SALT_LAKE, WEATHER_CLEAR, UT_ARTILLERY, false, 8},
        {TT_JUNGLE, WEATHER_CLEAR, T_MECH, true, 0},
        {TT_JUNGLE, WEATHER_CLEAR, UT_INFANTRY, false, 8},
        {TT_JUNGLE_SWAMP, WEATHER_CLEAR, UT_ARTILLERY, false, 4},
        {TT_JUNGLE_MOUNTAIN, WEATHER_CLEAR, UT_INFANTRY, false, 4},
        {TT_JUNGLE_MOUNTAIN, WEATHER_CLEAR, T_MOUNTAIN, false, 8},
        {TT_EXTREME_RAVINES, WEATHER_CLEAR, T_MOUNTAIN, true, 0},
        {TT_IRRIGATION, WEATHER_CLEAR, UT_INFANTRY, false, 4},
        {TT_IRRIGATION, WEATHER_CLEAR, UT_INFANTRY, true, 0},
    };
    for (const Case &k : cases) {
        // Each row starts from a rebuilt map with every zone clear, so only this row's terrain and
        // weather count.
        Reset();
        Hex(TC, TR)->SetTerrainType(k.terrain);
        // The attacker's weather counts, not the target's.
        Hex(CC, CR)->SetWeatherZone(1);
        // Only zone 1, the attacker's zone, gets the row's weather. Reset leaves every zone clear,
        // so a mud row such as artillery into swamp (8 down to 4) shows the effect coming from the
        // attacker's hex.
        Weather[1] = k.weather;
        // The second argument is the attack strength, so 8 is the unmodified result in every row.
        MyUnit *u = MakeUnit(k.type, 8);
        u->SetMotorized(k.motorized);
        EXPECT_FLOAT_EQ(k.attack, AttackOf(u)) << "terrain " << k.terrain << " weather " << k.weather << " type "
                                               << k.type << " motorized " << k.motorized;
    }
}

// A mountain flag on the unit counts as mountain troops.
TEST_F(UnitAttackTest, MountainTroopsByFlag) {
    Hex(TC, TR)->SetTerrainType(TT_MOUNTAIN);
    MyUnit *u = MakeUnit(UT_INFANTRY, 8);
    // The same infantry that gets 4 in mountains in TerrainOfTheTarget gets the full 8 once it
    // carries this flag.
    u->SetFlag(UF_MOUNTAIN);
    EXPECT_FLOAT_EQ(8, AttackOf(u));
}

// Each row adds a city, a fort marker and/or a port fortification to the target. For example, a
// full-hex city doubles siege artillery and assault engineers from 8 to 16, while plain engineers
// and artillery stay at 8. A full-hex city together with a port fortification halves infantry
// twice, from 8 to 2.
TEST_F(UnitAttackTest, CitiesForts) {
    struct Case {
        const char *what;
        unsigned city;  // 0: none
        bool fortMarker, portFort;
        int type;
        float attack;
    } cases[] = {
        {"partial-hex city, infantry", CITY_PARTIAL_HEX, false, false, UT_INFANTRY, 4},
        {"full-hex city, siege artillery", CITY_FULL_HEX, false, false, T_SIEGE, 16},
        {"full-hex city, assault engineers", CITY_FULL_HEX, false, false, T_ASSAULT_ENG, 16},
        {"full-hex city, engineers", CITY_FULL_HEX, false, false, T_ENGINEER, 8},
        {"full-hex city, artillery", CITY_FULL_HEX, false, false, UT_ARTILLERY, 8},
        {"dot city", CITY_DOT, false, false, UT_INFANTRY, 8},
        {"fortress city, infantry", CITY_FORTRESS2, false, false, UT_INFANTRY, 4},
        {"fortress city, siege artillery", CITY_FORTRESS2, false, false, T_SIEGE, 16},
        {"fortress city, engineers", CITY_FORTRESS2, false, false, T_ENGINEER, 8},
        {"fortress city with a fort marker", CITY_FORTRESS2, true, false, UT_INFANTRY, 8},
        {"fort marker alone", 0, true, false, UT_INFANTRY, 8},
        {"port fortification", 0, false, true, UT_INFANTRY, 4},
        {"port fortification beats the fort marker", 0, true, true, UT_INFANTRY, 4},
        {"full-hex city and port fortification", CITY_FULL_HEX, false, true, UT_INFANTRY, 2},
    };
    for (const Case &k : cases) {
        Reset();
        // A zero kind means no city, which is why the city field is unsigned and 0 is never a
        // CITY_ value here.
        if (k.city)
            AddCity(TC, TR, k.city);
        // The port fortification is an allied battalion of type T_PORT_FORT standing in the target
        // hex, not a marker.
        if (k.portFort)
            PutUnit(TC, TR, MakeUnit(T_PORT_FORT, 1, 1, SIZE_BATTALION, SIDE_ALLIED));
        if (k.fortMarker)
            Put(TC, TR, new MyMisc(MISC_FORT));
        // A fresh 8-strength unit of the row's type attacks after the target is set up.
        EXPECT_FLOAT_EQ(k.attack, AttackOf(MakeUnit(k.type, 8))) << k.what;
    }
}

// Every row runs twice, with ice off and on. For example, a river halves infantry to 4 only when
// open, and a major river takes infantry to 2 open and to 4 frozen. A lake stops any attack while
// open, but once frozen infantry gets 2 and artillery keeps 8.
TEST_F(UnitAttackTest, HexsidesWithAndWithoutIce) {
    struct Case {
        const char *what;
        // The lambda builds this row's hexside on the current map. It runs after Reset, so
        // features from earlier rows are gone.
        std::function<void()> side;
        int type;
        float open, frozen;
    } cases[] = {
        {"clear", [] {}, UT_INFANTRY, 8, 8},
        {"river", [this] { AddFeatureBetween(CC, CR, DIR_E, SF_RIVER); }, UT_INFANTRY, 4, 8},
        {"river, artillery", [this] { AddFeatureBetween(CC, CR, DIR_E, SF_RIVER); }, UT_ARTILLERY,
         8, 8},
        {"major river", [this] { AddFeatureBetween(CC, CR, DIR_E, SF_MAJOR_RIVER); }, UT_INFANTRY,
         2, 4},
        {"major river, artillery",
         [this] { AddFeatureBetween(CC, CR, DIR_E, SF_MAJOR_RIVER); }, UT_ARTILLERY, 8, 8},
        {"mountain side", [this] { AddFeatureBetween(CC, CR, DIR_E, SF_MOUNTAIN); }, UT_INFANTRY, 4,
         4},
        {"mountain side, mountain troops",
         [this] { AddFeatureBetween(CC, CR, DIR_E, SF_MOUNTAIN); }, T_MOUNTAIN, 8, 8},
        {"high mountain", [this] { AddFeatureBetween(CC, CR, DIR_E, SF_HIGH_MOUNTAIN); }, T_MOUNTAIN,
         0, 0},
        {"pass", [this] { AddFeatureBetween(CC, CR, DIR_E, SF_PASS); }, UT_INFANTRY, 0, 0},
        {"karst", [this] { AddFeatureBetween(CC, CR, DIR_E, SF_KARST); }, UT_INFANTRY, 0, 0},
        {"narrow strait",
         [this] {
             // A narrow strait is a sea hexside that also carries a road.
             AddFeatureBetween(CC, CR, DIR_E, SF_SEA);
             AddFeatureBetween(CC, CR, DIR_E, SF_ROAD);
         },
         UT_INFANTRY, 2, 4},
        {"narrow strait, artillery",
         [this] {
             AddFeatureBetween(CC, CR, DIR_E, SF_SEA);
             AddFeatureBetween(CC, CR, DIR_E, SF_ROAD);
         },
         UT_ARTILLERY, 0, 2},
        {"lake", [this] { AddFeatureBetween(CC, CR, DIR_E, SF_LAKE); }, UT_INFANTRY, 0, 2},
        {"lake, artillery", [this] { AddFeatureBetween(CC, CR, DIR_E, SF_LAKE); }, UT_ARTILLERY, 0, 8},
        {"sea, artillery", [this] { AddFeatureBetween(CC, CR, DIR_E, SF_SEA); }, UT_ARTILLERY, 0, 2},
        {"restricted water",
         [this] { AddFeatureBetween(CC, CR, DIR_E, SF_RESTRICTED_WATER); }, UT_INFANTRY, 0, 2},
        {"salt desert", [this] { AddFeatureBetween(CC, CR, DIR_E, SF_SALT_DESERT); }, UT_INFANTRY, 0,
         0},
        {"glacier", [this] { AddFeatureBetween(CC, CR, DIR_E, SF_GLACIER); }, UT_INFANTRY, 0, 0},
        {"escarpment on the target's side",
         [this] { AddEscarpmentMarks(Hex(TC, TR), DIR_W, true, false); }, UT_INFANTRY, 4, 4},
        {"escarpment, artillery", [this] { AddEscarpmentMarks(Hex(TC, TR), DIR_W, true, false); },
         UT_ARTILLERY, 8, 8},
        {"escarpment on the attacker's side",
         [this] { AddEscarpmentMarks(Hex(CC, CR), DIR_E, true, false); }, UT_INFANTRY, 8, 8},
        {"impassable escarpment",
         [this] { AddEscarpmentMarks(Hex(TC, TR), DIR_W, false, true); }, UT_ARTILLERY, 0, 0},
        {"fortified side", [this] { AddEscarpmentMarks(Hex(TC, TR), DIR_W, true, true); },
         UT_INFANTRY, 8, 8},
    };
    for (const Case &k : cases)
        for (int ice = 0; ice < 2; ++ice) {
            Reset();
            // Reset comes first so that only this row's hexside exists when it is measured.
            k.side();
            // Only zone 0's ice is toggled, and the frozen column shows that this is the flag the
            // hexside rules read here.
            Ice[0] = ice;
            EXPECT_FLOAT_EQ(ice ? k.frozen : k.open, AttackOf(MakeUnit(k.type, 8))) << k.what << " ice " << ice;
        }
}

// The sister series' hexsides halve artillery across an open major river.
TEST_F(UnitAttackTest, MajorRiverArtilleryWithTheSisterSeriesHexsides) {
    // This switches the map to the other hexside rule set. This test has no Reset, so it runs on
    // the fixture's fresh map.
    map->tec.hexsides.hrnHexsides = 1;
    AddFeatureBetween(CC, CR, DIR_E, SF_MAJOR_RIVER);
    // Under this rule set open artillery is halved from 8 to 4, where the
    // HexsidesWithAndWithoutIce table gives it 8.
    EXPECT_FLOAT_EQ(4, AttackOf(MakeUnit(UT_ARTILLERY, 8)));
    Ice[0] = 1;
    // This second call stacks another artillery unit in the centre, and the result is still its
    // own 8.
    EXPECT_FLOAT_EQ(8, AttackOf(MakeUnit(UT_ARTILLERY, 8)));
}

// The rows combine unit size, the supported argument and the attack supply rule. A brigade without
// support is halved from 8 to 4, a unit lacking attack supply under the rule is halved, and both
// together give 2.
TEST_F(UnitAttackTest, Supply) {
    struct Case {
        const char *what;
        int size, supportedFlag, attackSupRule, attackSupply;
        float attack;
    } cases[] = {
        {"division", SIZE_DIVISION, 0, 0, 0, 8},
        {"brigade without support", SIZE_BRIGADE, 0, 0, 0, 4},
        {"brigade supported by the hex", SIZE_BRIGADE, 1, 0, 0, 8},
        {"attack supply rule, none", SIZE_DIVISION, 1, 1, 0, 4},
        {"attack supply rule, supplied", SIZE_DIVISION, 1, 1, 1, 8},
        {"brigade, no support, no attack supply", SIZE_BRIGADE, 0, 1, 0, 2},
    };
    for (const Case &k : cases) {
        Reset();
        // AttackSup is the global switch for the attack supply rule, and the unit's own attack
        // supply is set next.
        AttackSup = k.attackSupRule;
        MyUnit *u = MakeUnit(UT_INFANTRY, 8, 1, k.size);
        u->SetAttackSupply(k.attackSupply);
        EXPECT_FLOAT_EQ(k.attack, AttackOf(u, k.supportedFlag)) << k.what;
    }
}

// Who supports the units of a hex, in its stack and among the selection.
TEST_F(UnitAttackTest, SupportingUnits) {
    struct Case {
        const char *what;
        int type, size;
        uint32_t flags;
        int dir;
        // stack is the expected answer with the unit in the hex's stack. selected is the answer as
        // a selected unit with a fourth argument of 0, and selectedAnyDir the answer with 1 or
        // with direction -1.
        int stack, selected, selectedAnyDir;
    } cases[] = {
        {"division", UT_INFANTRY, SIZE_DIVISION, 0, DIR_E, 1, 1, 1},
        {"brigade", UT_INFANTRY, SIZE_BRIGADE, 0, DIR_E, 0, 0, 0},
        {"cadre of a division", UT_INFANTRY, SIZE_DIVISION, UF_HAS_CADRE | UF_REDUCED, DIR_E, 0, 1, 1},
        {"self-supported division", UT_INFANTRY, SIZE_DIVISION, UF_SELF_SUPPORTED, DIR_E, 0, 0, 0},
        {"division flagged unsupported", UT_INFANTRY, SIZE_CORPS, UF_UNSUPPORTED, DIR_E, 0, 0, 0},
        {"artillery battalion", UT_ARTILLERY, SIZE_BATTALION, 0, DIR_E, 1, 1, 1},
        {"division HQ", UT_INFANTRY, SIZE_DIVISION_HQ, 0, DIR_E, 1, 1, 1},
        {"corps HQ", UT_INFANTRY, SIZE_CORPS_HQ, 0, DIR_E, 0, 1, 1},
        {"field artillery", 73, SIZE_BATTALION, 0, DIR_E, 0, 1, 1},
        {"division attacking elsewhere", UT_INFANTRY, SIZE_DIVISION, 0, DIR_W, 0, 0, 1},
    };
    for (const Case &k : cases) {
        Reset();
        // Arguments are type, attack, defence and size, as elsewhere in these tests.
        MyUnit *u = MakeUnit(k.type, 4, 1, k.size);
        // A flags value of 0 sets nothing, so the plain rows keep a flag-free unit.
        u->SetFlag(k.flags);
        u->SetAttackDir(k.dir);
        PutUnit(CC, CR, u);
        EXPECT_EQ(k.stack, map->HasSupportingUnit(CC, CR, DIR_E, 0)) << k.what;
        // In every row here this expectation equals the one above, since the one unit attacking
        // west already has a stack value of 0.
        EXPECT_EQ(k.dir == DIR_E ? k.stack : 0, map->HasSupportingUnit(CC, CR, DIR_E, 1)) << k.what;
        // The same unit selected: the selection flag drops the direction.
        Sit(CC, CR)->RemoveCounter(u);
        // The selection is consulted only for the hex held in cur.
        cur = wxPoint(CC, CR);
        // LineSelected is the head of the selection list, linked through SetNext.
        LineSelected = u;
        // As a selection, a division cadre, a corps HQ and type-73 field artillery support, even
        // though none of them supports from the stack.
        EXPECT_EQ(k.selected, map->HasSupportingUnit(CC, CR, DIR_E, 0)) << k.what << " selected";
        EXPECT_EQ(k.selectedAnyDir, map->HasSupportingUnit(CC, CR, DIR_E, 1)) << k.what << " selected";
        // Direction -1 with a fourth argument of 0 gives the same answer as the fourth argument 1,
        // as the row attacking west shows (0 then 1).
        EXPECT_EQ(k.selectedAnyDir, map->HasSupportingUnit(CC, CR, -1, 0)) << k.what << " selected";
        // cur and LineSelected are globals and are cleared so that later rows and tests see no
        // selection.
        LineSelected = nullptr;
        cur = wxPoint(-1, -1);
        // The unit is in no stack any more, so it is freed here.
        delete u;
    }
}

// The hex's attack in one direction: its stack and, for `cur`, the
// selection; an overrun takes every selected unit.
TEST_F(UnitAttackTest, HexSelectionAndOverrunSums) {
    // A 6-strength brigade attacks east. Brigades need a supporting unit, which this stack lacks
    // so far.
    MyUnit *a = PutUnit(CC, CR, MakeUnit(UT_INFANTRY, 6, 1, SIZE_BRIGADE));
    a->SetAttackDir(DIR_E);
    // This 4-strength unit attacks west and so never counts toward the eastern sum.
    PutUnit(CC, CR, MakeUnit(UT_INFANTRY, 4))->SetAttackDir(DIR_W);
    // Without a supporting unit attacking east the brigade is halved.
    EXPECT_FLOAT_EQ(3, map->CalcHexAttack(CC, CR, DIR_E));
    // An artillery battalion supports, as SupportingUnits shows, so adding it attacking east makes
    // 6 + 2 = 8 instead of 3 + 2.
    PutUnit(CC, CR, MakeUnit(UT_ARTILLERY, 2, 1, SIZE_BATTALION))->SetAttackDir(DIR_E);
    EXPECT_FLOAT_EQ(8, map->CalcHexAttack(CC, CR, DIR_E));
    // The west sum is just the 4-strength unit.
    EXPECT_FLOAT_EQ(4, map->CalcHexAttack(CC, CR, DIR_W));

    // The selection is two brigades, only the first of which attacks east; the second keeps its
    // default direction.
    MyUnit *s1 = MakeUnit(UT_INFANTRY, 10, 1, SIZE_BRIGADE);
    s1->SetAttackDir(DIR_E);
    MyUnit *s2 = MakeUnit(UT_INFANTRY, 4, 1, SIZE_BRIGADE);
    s1->SetNext(s2);
    cur = wxPoint(CC, CR);
    LineSelected = s1;
    // The result 10 is all of s1, not halved; s2 adds nothing because of its direction.
    EXPECT_FLOAT_EQ(10, map->CalcSelectedAttack(DIR_E));
    // Because the hex is cur, its sum is the stack's 8 plus the selection's 10.
    EXPECT_FLOAT_EQ(18, map->CalcHexAttack(CC, CR, DIR_E));
    // Overrun: every selected unit, whatever its direction.
    EXPECT_FLOAT_EQ(14, map->CalcOverrunStrength(DIR_E));
    LineSelected = nullptr;
    cur = wxPoint(-1, -1);
    // The selected units were never put in a hex, so they are freed here.
    delete s1;
    delete s2;
}

}  // namespace
