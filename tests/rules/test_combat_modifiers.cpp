// Die modifiers of a combat: terrain with its explanation, armour effects
// by terrain and weather, the attackers' class, engineers; and the points
// of the status markers.
#include "combatfixture.h"

#include "model/hex.h"
#include "model/hextype.h"
#include "model/misc.h"
#include "model/pts.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/aec.h"
#include "rules/combat.h"

#include <string>

namespace {

// A sentinel that makes AddCity add nothing, since -1 is no CITY_ kind.
const int NO_CITY = -1;
const int CHART = 1000;  // the chart's value of the terrain, unchanged

// Unlike the attack tests, this Reset leaves the weather arrays alone, and each row sets zone 0
// itself.
class ModifierTest : public CombatMapTest {
  protected:
    void Reset() {
        map->FreeMap();
        map->AllocMap();
    }
    void AddCity(int c, int r, int kind) {
        if (kind == NO_CITY)
            return;
        auto *city = new MyCity;
        city->SetKind((unsigned)kind);
        Hex(c, r)->AppendCity(city);
    }
    // Places a status marker of the given kind carrying the given points in the hex.
    void AddPoints(int c, int r, int kind, int points) {
        auto *p = new MyPts(kind);
        p->SetPoints(points);
        Put(c, r, p);
    }
};

TEST_F(ModifierTest, TerrainDieModifierAndItsText) {
    struct Case {
        const char *what;
        int terrain, weather;
        // These are the global rule switches NewSwamp, FrozingAllowed, WeatherDieMod and
        // WestCityMod, set anew for each row.
        int newSwamp, frozing, weatherMod, westCity;
        int city;
        bool fort;
        int markers;  // points of a die-modifier status marker, 0 for none
        int hexMod;   // CHART + k: the chart's value plus k
        const char *rest;
        int total;  // CHART + k as above
    } cases[] = {
        {"clear", 1, WEATHER_CLEAR, 1, 0, 0, 0, NO_CITY, false, 0, CHART, "", CHART},
        {"old swamp", TT_SWAMP, WEATHER_CLEAR, 0, 0, 0, 0, NO_CITY, false, 0, -2, "", -2},
        {"new swamp", TT_SWAMP, WEATHER_CLEAR, 1, 0, 0, 0, NO_CITY, false, 0, CHART, "", CHART},
        {"frozen swamp", TT_SWAMP, WEATHER_FROST, 0, 1, 0, 0, NO_CITY, false, 0, 0, "", 0},
        {"frozen tundra", TT_TUNDRA, WEATHER_WINTER, 1, 1, 0, 0, NO_CITY, false, 0, 0, "", 0},
        {"frozen wooded swamp", TT_WOODED_SWAMP, WEATHER_SNOW, 1, 1, 0, 0, NO_CITY, false, 0, -1, "", -1},
        {"swamp in mud, freezing allowed", TT_SWAMP, WEATHER_MUD, 1, 1, 0, 0, NO_CITY, false, 0, CHART, "", CHART},
        {"snow", 1, WEATHER_SNOW, 1, 0, 1, 0, NO_CITY, false, 0, CHART - 1, "", CHART - 1},
        {"winter", 1, WEATHER_WINTER, 1, 0, 1, 0, NO_CITY, false, 0, CHART - 1, "", CHART - 1},
        {"mud", 1, WEATHER_MUD, 1, 0, 1, 0, NO_CITY, false, 0, CHART - 2, "", CHART - 2},
        {"frost", 1, WEATHER_FROST, 1, 0, 1, 0, NO_CITY, false, 0, CHART, "", CHART},
        {"partial-hex city", 1, WEATHER_CLEAR, 1, 0, 0, 0, CITY_PARTIAL_HEX, false, 0, -1, "", -1},
        {"partial-hex city, western rule", 1, WEATHER_CLEAR, 1, 0, 0, 1, CITY_PARTIAL_HEX, false, 0, CHART, "",
         CHART},
        {"full-hex city in mud", 1, WEATHER_MUD, 1, 0, 1, 0, CITY_FULL_HEX, false, 0, -2, "", -2},
        {"full-hex city, western rule", TT_SWAMP, WEATHER_CLEAR, 1, 0, 0, 1, CITY_FULL_HEX, false, 0, -1, "", -1},
        {"fortress", 1, WEATHER_CLEAR, 1, 0, 0, 0, CITY_FORTRESS, false, 0, CHART, ", Fort: -1", CHART - 1},
        {"ouvrage", 1, WEATHER_CLEAR, 1, 0, 0, 0, CITY_OUVRAGE2, false, 0, CHART, ", Fort: -1", CHART - 1},
        {"west wall 3", 1, WEATHER_CLEAR, 1, 0, 0, 0, CITY_WESTWALL3, false, 0, CHART, ", Fort: -2", CHART - 2},
        {"west wall 4", 1, WEATHER_CLEAR, 1, 0, 0, 0, CITY_WESTWALL4, false, 0, CHART, ", Fort: -3", CHART - 3},
        {"west wall 4 and a fort marker", 1, WEATHER_CLEAR, 1, 0, 0, 0, CITY_WESTWALL4, true, 0, CHART,
         ", Fort: -1", CHART - 1},
        {"fort marker", 1, WEATHER_CLEAR, 1, 0, 0, 0, NO_CITY, true, 0, CHART, ", Fort: -1", CHART - 1},
        {"status marker up", 1, WEATHER_CLEAR, 1, 0, 0, 0, NO_CITY, false, 2, CHART, ", Status markers: +2",
         CHART + 2},
        {"status marker down, fort", 1, WEATHER_CLEAR, 1, 0, 0, 0, NO_CITY, true, -3, CHART,
         ", Fort: -1, Status markers: -3", CHART - 4},
    };
    // Each row runs on a rebuilt map. For example, a fortress gives the text "Hex: <chart>, Fort:
    // -1" and a total of chart - 1. A West Wall 4 with a fort marker reports Fort: -1, not -3. A
    // fort plus a status marker of -3 totals chart - 4.
    for (const Case &k : cases) {
        Reset();
        NewSwamp = k.newSwamp;
        FrozingAllowed = k.frozing;
        WeatherDieMod = k.weatherMod;
        WestCityMod = k.westCity;
        // Zone 0 gets the row's weather, and it is the zone the expectations respond to.
        Weather[0] = k.weather;
        Hex(CC, CR)->SetTerrainType(k.terrain);
        AddCity(CC, CR, k.city);
        if (k.fort)
            Put(CC, CR, new MyMisc(MISC_FORT));
        if (k.markers)
            AddPoints(CC, CR, PTS_DIE_MODIFIER, k.markers);
        // Markers of other kinds don't count.
        AddPoints(CC, CR, PTS_DEFENCE, 5);
        // chart is the terrain's die modifier taken from the hex type table.
        const int chart = GetHexType(k.terrain).dieMod;
        // Values at or above CHART - 10 are offsets from the chart, so CHART - 1 with a chart of 0
        // becomes -1. Lower values such as -2 for old swamp are absolute.
        auto value = [chart](int v) { return v >= CHART - 10 ? chart + v - CHART : v; };
        std::string text = "unchanged";
        // The text is overwritten entirely, so the "unchanged" value never shows in a passing row.
        EXPECT_EQ(value(k.total), map->CalcTerrainDieMod(CC, CR, &text)) << k.what;
        EXPECT_EQ("Hex: " + std::to_string(value(k.hexMod)) + k.rest, text) << k.what;
        // A null text pointer still gives the same modifier.
        EXPECT_EQ(value(k.total), map->CalcTerrainDieMod(CC, CR, nullptr)) << k.what;
    }
}

// cls is the armour class going in and result the class left by the hex. For example, under the
// snow rule snow turns full into reduced and reduced into none; without the rule snow turns full
// into none.
TEST_F(ModifierTest, ArmourEffectsLeftByTerrainAndWeather) {
    struct Case {
        const char *what;
        int terrain, weather, city;
        bool fort, fortifiedArea;
        int snowReduced;
        int cls, result;
    } cases[] = {
        {"clear", 1, WEATHER_CLEAR, NO_CITY, false, false, 0, AEC_FULL, AEC_FULL},
        {"frost", 2, WEATHER_FROST, NO_CITY, false, false, 0, AEC_HALF, AEC_HALF},
        {"mud", 1, WEATHER_MUD, NO_CITY, false, false, 1, AEC_FULL, AEC_NONE},
        {"forest", TT_FOREST, WEATHER_CLEAR, NO_CITY, false, false, 0, AEC_FULL, AEC_NONE},
        {"mountain", TT_MOUNTAIN, WEATHER_CLEAR, NO_CITY, false, false, 0, AEC_FULL, AEC_NONE},
        {"bocage", TT_BOCAGE, WEATHER_CLEAR, NO_CITY, false, false, 0, AEC_HALF, AEC_NONE},
        {"canals", TT_CANAL_INTENSIVE, WEATHER_CLEAR, NO_CITY, false, false, 0, AEC_FULL, AEC_NONE},
        {"ravines", TT_RAVINES, WEATHER_CLEAR, NO_CITY, false, false, 0, AEC_FULL, AEC_NONE},
        {"wooded swamp", TT_WOODED_SWAMP, WEATHER_CLEAR, NO_CITY, false, false, 0, AEC_FULL, AEC_NONE},
        {"jungle", TT_JUNGLE, WEATHER_CLEAR, NO_CITY, false, false, 0, AEC_FULL, AEC_FULL},
        {"reference city", 1, WEATHER_CLEAR, CITY_REFERENCE, false, false, 0, AEC_FULL, AEC_FULL},
        {"dot city", 1, WEATHER_CLEAR, CITY_DOT, false, false, 0, AEC_FULL, AEC_NONE},
        {"ouvrage", 1, WEATHER_CLEAR, CITY_OUVRAGE2, false, false, 0, AEC_FULL, AEC_NONE},
        {"map text", 1, WEATHER_CLEAR, CITY_MAPTEXT2, false, false, 0, AEC_FULL, AEC_FULL},
        {"fort marker", 1, WEATHER_CLEAR, NO_CITY, true, false, 0, AEC_FULL, AEC_NONE},
        {"fortified area", 1, WEATHER_CLEAR, NO_CITY, false, true, 0, AEC_FULL, AEC_NONE},
        {"snow, reduced", 1, WEATHER_SNOW, NO_CITY, false, false, 1, AEC_FULL, AEC_REDUCED},
        {"winter, reduced, half", 1, WEATHER_WINTER, NO_CITY, false, false, 1, AEC_HALF, AEC_REDUCED},
        {"snow, reduced class", 1, WEATHER_SNOW, NO_CITY, false, false, 1, AEC_REDUCED, AEC_NONE},
        {"snow without the rule", 1, WEATHER_SNOW, NO_CITY, false, false, 0, AEC_FULL, AEC_NONE},
    };
    for (const Case &k : cases) {
        Reset();
        SnowReducedAEC = k.snowReduced;
        Weather[0] = k.weather;
        Hex(CC, CR)->SetTerrainType(k.terrain);
        AddCity(CC, CR, k.city);
        if (k.fort)
            Put(CC, CR, new MyMisc(MISC_FORT));
        // The fortified area is a battalion of type UT_FORTIFIED_AREA with an attack of 0 in the
        // hex.
        if (k.fortifiedArea)
            PutUnit(CC, CR, MakeUnit(UT_FORTIFIED_AREA, 0, 1, SIZE_BATTALION));
        EXPECT_EQ(k.result, map->GetTerrainAEC(CC, CR, k.cls)) << k.what;
    }
}

// Each class maps to three die modifiers; full gives 3, 2 and 4, and neutral and mixed give
// nothing.
TEST_F(ModifierTest, DieModifiersOfTheClasses) {
    struct Case {
        int cls, aeca, aecd, atec;
    } cases[] = {
        {AEC_NONE, 0, 0, 0}, {AEC_FULL, 3, 2, 4}, {AEC_HALF, 2, 2, 2}, {AEC_NEUTRAL, 0, 0, 0},
        {AEC_MIXED, 0, 0, 0}, {AEC_REDUCED, 1, 1, 1},
    };
    for (const Case &k : cases) {
        EXPECT_EQ(k.aeca, aeca2diemod(k.cls)) << k.cls;
        EXPECT_EQ(k.aecd, aecd2diemod(k.cls)) << k.cls;
        EXPECT_EQ(k.atec, atec2diemod(k.cls)) << k.cls;
    }
}

// The attackers' class by their RE; across a fortified side armour counts
// for nothing.
TEST_F(ModifierTest, AttackersRawClass) {
    // A hex not marked as a target shows this message box, which is answered OK, and gives
    // AEC_NONE.
    wxTEST_DIALOG(EXPECT_EQ(AEC_NONE, map->CalcRawAECA(CC, CR)),
                  ExpectMessage("MyMap::CalcRawAECA: not a target hex", "Message", wxOK, wxID_OK));
    // Every later call here is on a marked target, so no dialog is expected.
    Sit(CC, CR)->SetTarget(1);
    int wc, wr, ec, er;
    Neighbour(CC, CR, DIR_W, &wc, &wr);
    Neighbour(CC, CR, DIR_E, &ec, &er);
    // Armour of 8 in the west neighbour attacks east into the centre, so the class is full.
    PutUnit(wc, wr, MakeUnit(UT_ARMOR, 8))->SetAttackDir(DIR_E);
    EXPECT_EQ(AEC_FULL, map->CalcRawAECA(CC, CR));
    // As many RE of infantry: capable against the rest one to one.
    PutUnit(ec, er, MakeUnit(20, 8))->SetAttackDir(DIR_W);
    EXPECT_EQ(AEC_HALF, map->CalcRawAECA(CC, CR));
    // Infantry attacking elsewhere doesn't count.
    PutUnit(ec, er, MakeUnit(20, 8))->SetAttackDir(DIR_NW);
    EXPECT_EQ(AEC_HALF, map->CalcRawAECA(CC, CR));
    // Both flags on the west hex's east side make it the fortified side, which drops the class to
    // none.
    AddEscarpmentMarks(Hex(wc, wr), DIR_E, true, true);
    EXPECT_EQ(AEC_NONE, map->CalcRawAECA(CC, CR));
}

// For example, an assault brigade with four infantry divisions still gets the bonus, but one more
// infantry brigade takes it away. An artillery division is left out of that count.
TEST_F(ModifierTest, EngineerBonus) {
    enum { ENG_ASSAULT = 5, ENG_COMBAT = 14, INF = 20, ART = 4 };
    struct Attacker {
        int type, size;
    };
    struct Case {
        const char *what;
        int city;
        bool fort;
        int westCity;
        std::vector<Attacker> attackers;
        int bonus;
    } cases[] = {
        {"no city, no fort", NO_CITY, false, 0, {{ENG_ASSAULT, SIZE_DIVISION}}, 0},
        {"reference city", CITY_REFERENCE, false, 0, {{ENG_ASSAULT, SIZE_DIVISION}}, 0},
        {"dot city", CITY_DOT, false, 0, {{ENG_ASSAULT, SIZE_DIVISION}}, 0},
        {"partial-hex city, western rule", CITY_PARTIAL_HEX, false, 1, {{ENG_ASSAULT, SIZE_DIVISION}}, 0},
        {"partial-hex city", CITY_PARTIAL_HEX, false, 0, {{ENG_ASSAULT, SIZE_DIVISION}}, 1},
        {"full-hex city, nobody attacking", CITY_FULL_HEX, false, 1, {}, 1},
        {"dot city with a fort", CITY_DOT, true, 0, {{ENG_COMBAT, SIZE_BRIGADE}}, 1},
        {"assault engineers count double", NO_CITY, true, 0,
         {{ENG_ASSAULT, SIZE_BRIGADE}, {INF, SIZE_DIVISION}, {INF, SIZE_DIVISION}, {INF, SIZE_DIVISION},
          {INF, SIZE_DIVISION}},
         1},
        {"one RE too many", NO_CITY, true, 0,
         {{ENG_ASSAULT, SIZE_BRIGADE}, {INF, SIZE_DIVISION}, {INF, SIZE_DIVISION}, {INF, SIZE_DIVISION},
          {INF, SIZE_DIVISION}, {INF, SIZE_BRIGADE}},
         0},
        {"artillery stays out", NO_CITY, true, 0,
         {{ENG_COMBAT, SIZE_BRIGADE}, {INF, SIZE_DIVISION}, {INF, SIZE_DIVISION}, {ART, SIZE_DIVISION}},
         1},
    };
    for (const Case &k : cases) {
        Reset();
        WestCityMod = k.westCity;
        AddCity(CC, CR, k.city);
        if (k.fort)
            Put(CC, CR, new MyMisc(MISC_FORT));
        // Attacker i stands in neighbour i % 6 and attacks back toward the centre, so a seventh
        // attacker would share a hex with the first.
        for (size_t i = 0; i < k.attackers.size(); ++i) {
            int nc, nr;
            Neighbour(CC, CR, ALL_DIRS[i % 6], &nc, &nr);
            PutUnit(nc, nr, MakeUnit(k.attackers[i].type, 4, 1, k.attackers[i].size))
                ->SetAttackDir(MyMap::OppositeDir(ALL_DIRS[i % 6]));
        }
        // A full-hex city gives 1 even with nobody attacking, while a dot city needs a fort.
        EXPECT_EQ(k.bonus, map->HasEngineerBonus(CC, CR)) << k.what;
    }
}

// Attack points sum to 3 - 1 = 2 and defence points to 4. AA and die-modifier markers count toward
// neither, and an empty hex or an off-map hex gives 0.
TEST_F(ModifierTest, PointsOfTheStatusMarkers) {
    AddPoints(CC, CR, PTS_ATTACK, 3);
    AddPoints(CC, CR, PTS_ATTACK, -1);
    AddPoints(CC, CR, PTS_DEFENCE, 4);
    AddPoints(CC, CR, PTS_AA, 7);
    AddPoints(CC, CR, PTS_DIE_MODIFIER, 2);
    EXPECT_EQ(2, map->SumAttackPoints(CC, CR));
    EXPECT_EQ(4, map->SumDefensePoints(CC, CR));
    EXPECT_EQ(0, map->SumAttackPoints(CC + 1, CR));
    EXPECT_EQ(0, map->SumDefensePoints(-1, 0));
}

}  // namespace
