// Movement point costs of a ground unit's step: terrain by weather, the
// hexside, roads, trails, weather zone A and the zones of control; and the
// movement points an overrun gives back.
#include "mapfixture.h"

#include "../model/sitcounters.h"

#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/hextype.h"
#include "model/rulevalues.h"
#include "model/unit.h"

#include <memory>
#include <vector>

namespace {

// Weather zone numbers used by Reset. ZONE_LEFT holds only the centre, the hex the step leaves,
// and ZONE_ENTERED holds the rest of the map, so the two hexes' weather and ice can be set apart.
const int ZONE_LEFT = 1, ZONE_ENTERED = 2;
const int ROUGH = 2;
const int ATOLL = 28;  // the chart gives it no cost at all

// The movers of the cases.
enum Mover {
    INF,
    MOT_INF,
    ARMOR,
    ART,
    SKI,
    HIGH_MTN,
    MTN_INF,
    GERMAN_ARMOR,
    ITALIAN_ARMOR,
    GERMAN_MOT_INF,
    UNKNOWN_TYPE
};

// Builds a division-sized unit from the chosen row with movement allowance ma. With the default of
// 8, the cases' "half the allowance plus one" cost is 8 / 2 + 1 = 5.
std::unique_ptr<MyUnit> MakeUnit(Mover m, int ma = 8) {
    auto u = std::make_unique<MyUnit>();
    // The columns are type code, motorized flag, whether to set UF_MOUNTAIN, side and nationality.
    // ARMOR and GERMAN_ARMOR differ only in side, and GERMAN_ARMOR and ITALIAN_ARMOR only in
    // nationality. The MOT_INF and GERMAN_MOT_INF rows are identical.
    static const struct {
        int type, motorized, mountain, side, nationality;
    } kinds[] = {
        {20, 0, 0, SIDE_AXIS, 0},  {20, 1, 0, SIDE_AXIS, 0},  {3, 0, 0, SIDE_ALLIED, 0}, {4, 0, 0, SIDE_AXIS, 0},
        {54, 0, 0, SIDE_AXIS, 0},  {18, 0, 0, SIDE_AXIS, 0},  {20, 0, 1, SIDE_AXIS, 0},  {3, 0, 0, SIDE_AXIS, 0},
        {3, 0, 0, SIDE_AXIS, 5},   {20, 1, 0, SIDE_AXIS, 0},  {150, 0, 0, SIDE_AXIS, 0},
    };
    // m must be a Mover value, since the table is indexed without a check.
    const auto &k = kinds[m];
    u->SetType(k.type);
    u->SetMotorized(k.motorized);
    if (k.mountain)
        u->SetFlag(UF_MOUNTAIN);
    u->SetSide(k.side);
    u->SetNationality(k.nationality);
    u->SetSize(SIZE_DIVISION);
    u->SetMA(ma);
    return u;
}

// Conditions of a case beyond terrain, weather and the side's features.
enum {
    ICED = 0x1,           // the zone left has ice
    ICED_ENTERED = 0x2,   // only the zone entered has
    LEFT_IN_ZONE_A = 0x4,
    // Sets the bridge break flag on the step's side.
    BRIDGE_BROKEN = 0x8,
    RAIL_BROKEN = 0x10,   // in the hex entered
    ROADS_BREAK = 0x20,   // RoadsCanBeBroken
    // Turns MP6Swamp off; without this flag Arrange sets it to 1.
    NO_MP6SWAMP = 0x40,
    // Turns on the chart's hrnHexsides switch.
    HRN_SIDES = 0x80,
    // Turns on DisableMPCalc.
    NO_MPCALC = 0x100,
    ESCARPMENT_BACK = 0x200,  // the entered hex's mark facing the step
    ESCARPMENT_OWN = 0x400,   // the left hex's mark facing the step
    // The left hex's impassable mark facing the step.
    IMP_ESCARPMENT = 0x800
};

class MoveCostTest : public QueryMapTest {
  protected:
    // Reset runs after the base setup, so each test starts from the arranged map before any case.
    void SetUp() override {
        QueryMapTest::SetUp();
        Reset();
    }
    // Clear terrain everywhere; the hex left lies in one weather zone, the
    // rest of the map in another.
    void Reset() {
        // Reallocating drops the side features and marks of the previous case.
        map->FreeMap();
        map->AllocMap();
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) {
                Hex(c, r)->SetTerrainType(TERRAIN_CLEAR);
                Hex(c, r)->SetWeatherZone(ZONE_ENTERED);
            }
        // Set after the loop, so the centre alone lies in a different zone; Arrange may move it
        // again, to zone A.
        Hex(CC, CR)->SetWeatherZone(ZONE_LEFT);
    }
    // The step of the cases: from the centre east.
    static const int TC = CC + 1, TR = CR;

    // Rebuilds the map for one case. It writes Weather and Ice for both zones, RoadsCanBeBroken,
    // MP6Swamp, DisableMPCalc and hrnHexsides on every call, so no case inherits them. It leaves
    // the ZOC settings and CurrentPlayer to the test.
    void Arrange(int terrain, int weather, int weatherEntered, const std::vector<SideFeature> &side, int flags) {
        Reset();
        Hex(TC, TR)->SetTerrainType(terrain);
        for (SideFeature f : side)
            AddFeatureBetween(CC, CR, DIR_E, f);
        if (flags & LEFT_IN_ZONE_A)
            Hex(CC, CR)->SetWeatherZone(ZONE_A);
        // Read after the zone A switch, so the weather and ice go to the zone the centre lies in
        // now.
        const int left = Hex(CC, CR)->GetWeatherZone();
        Weather[left] = weather;
        Weather[ZONE_ENTERED] = weatherEntered;
        Ice[left] = (flags & ICED) != 0;
        Ice[ZONE_ENTERED] = (flags & ICED_ENTERED) != 0;
        if (flags & BRIDGE_BROKEN)
            map->SetBridgeBreak(CC, CR, DIR_E, 1);
        // Written either way, so a rail break set by an earlier case doesn't stay behind.
        Sit(TC, TR)->SetRailBroken(flags & RAIL_BROKEN ? 1 : 0);
        RoadsCanBeBroken = (flags & ROADS_BREAK) != 0;
        MP6Swamp = (flags & NO_MP6SWAMP) ? 0 : 1;
        DisableMPCalc = (flags & NO_MPCALC) != 0;
        map->tec.hexsides.hrnHexsides = (flags & HRN_SIDES) != 0;
        // The entered hex's west side faces back across the step.
        if (flags & ESCARPMENT_BACK)
            AddEscarpmentMarks(Hex(TC, TR), DIR_W, true, false);
        if (flags & ESCARPMENT_OWN)
            AddEscarpmentMarks(Hex(CC, CR), DIR_E, true, false);
        if (flags & IMP_ESCARPMENT)
            AddEscarpmentMarks(Hex(CC, CR), DIR_E, false, true);
    }
};

TEST_F(MoveCostTest, StepCostByTerrainWeatherAndSide) {
    // Checks the default before Arrange first overwrites it; cases without NO_MP6SWAMP keep it on.
    ASSERT_EQ(1, MP6Swamp) << "on by default";
    struct Case {
        const char *what;
        Mover mover;
        int terrain, weather, weatherEntered;
        std::vector<SideFeature> side;
        // Worked sums: forest 3 plus a river's 1 gives the broken bridge's 4, and forest plus a
        // major river's 2 gives 5. The road ferry is forest 3 plus the strait's 2. Zone A doubles
        // forest 3 to 6 and a trail's 2 to 4. A motorized unit entering swamp pays 5 by allowance,
        // or 6 with a river.
        int flags, cost;
    } cases[] = {
        {"infantry into clear", INF, TERRAIN_CLEAR, WEATHER_CLEAR, WEATHER_CLEAR, {}, 0, 1},
        {"infantry into forest", INF, TERRAIN_FOREST, WEATHER_CLEAR, WEATHER_CLEAR, {}, 0, 3},
        {"frost prices like clear", INF, TERRAIN_CLEAR, WEATHER_FROST, WEATHER_FROST, {}, 0, 1},
        {"winter prices like snow", MOT_INF, TERRAIN_CLEAR, WEATHER_WINTER, WEATHER_WINTER, {}, 0, 3},
        // The weather is that of the hex left.
        {"mud left, clear entered", INF, TERRAIN_CLEAR, WEATHER_MUD, WEATHER_CLEAR, {}, 0, 2},
        {"clear left, mud entered", INF, TERRAIN_CLEAR, WEATHER_CLEAR, WEATHER_MUD, {}, 0, 1},
        // Motorized infantry: the motorized column off roads, its type's
        // normal column along them.
        {"motorized infantry off road", MOT_INF, TERRAIN_CLEAR, WEATHER_MUD, WEATHER_MUD, {}, 0, 4},
        {"motorized infantry on road", MOT_INF, TERRAIN_CLEAR, WEATHER_MUD, WEATHER_MUD, {SF_ROAD}, 0, 2},
        {"armour on road keeps its column", ARMOR, TERRAIN_CLEAR, WEATHER_MUD, WEATHER_MUD, {SF_ROAD}, 0, 4},
        // Ski troops: the mountain column off roads, the ski column on them.
        {"ski into forest in snow", SKI, TERRAIN_FOREST, WEATHER_SNOW, WEATHER_SNOW, {}, 0, 3},
        {"ski into clear in snow", SKI, TERRAIN_CLEAR, WEATHER_SNOW, WEATHER_SNOW, {}, 0, 2},
        {"ski on road in snow", SKI, TERRAIN_FOREST, WEATHER_SNOW, WEATHER_SNOW, {SF_ROAD}, 0, 1},
        {"mountain flag into mountains", MTN_INF, TERRAIN_MOUNTAIN, WEATHER_CLEAR, WEATHER_CLEAR, {}, 0, 2},
        {"infantry into mountains", INF, TERRAIN_MOUNTAIN, WEATHER_CLEAR, WEATHER_CLEAR, {}, 0, 3},
        // Half the allowance plus one for motorized and artillery units in
        // forest, mountains and swamp, unless the chart's swamp cost rules.
        {"motorized into swamp by allowance", MOT_INF, TERRAIN_SWAMP, WEATHER_CLEAR, WEATHER_CLEAR, {}, NO_MP6SWAMP, 5},
        {"and the river on top", MOT_INF, TERRAIN_SWAMP, WEATHER_CLEAR, WEATHER_CLEAR, {SF_RIVER}, NO_MP6SWAMP, 6},
        {"motorized into swamp by chart", MOT_INF, TERRAIN_SWAMP, WEATHER_CLEAR, WEATHER_CLEAR, {}, 0, 6},
        {"artillery into forest by allowance", ART, TERRAIN_FOREST, WEATHER_MUD, WEATHER_MUD, {}, NO_MP6SWAMP, 5},
        {"infantry into swamp by chart", INF, TERRAIN_SWAMP, WEATHER_CLEAR, WEATHER_CLEAR, {}, NO_MP6SWAMP, 3},
        {"motorized into rough by chart", MOT_INF, ROUGH, WEATHER_CLEAR, WEATHER_CLEAR, {}, NO_MP6SWAMP, 2},
        {"type outside the table is no artillery", UNKNOWN_TYPE, TERRAIN_FOREST, WEATHER_CLEAR, WEATHER_CLEAR, {},
         NO_MP6SWAMP, 3},
        // Rivers and bridges.
        {"river", INF, TERRAIN_CLEAR, WEATHER_CLEAR, WEATHER_CLEAR, {SF_RIVER}, 0, 2},
        {"bridge drops terrain and river", INF, TERRAIN_FOREST, WEATHER_CLEAR, WEATHER_CLEAR, {SF_RIVER, SF_ROAD}, 0,
         1},
        {"broken bridge keeps them", INF, TERRAIN_FOREST, WEATHER_CLEAR, WEATHER_CLEAR, {SF_RIVER, SF_ROAD},
         BRIDGE_BROKEN, 4},
        {"broken railroad bridge", INF, TERRAIN_FOREST, WEATHER_CLEAR, WEATHER_CLEAR, {SF_MAJOR_RIVER, SF_RAILROAD},
         BRIDGE_BROKEN, 5},
        {"road ferry over a narrow strait", INF, TERRAIN_FOREST, WEATHER_CLEAR, WEATHER_CLEAR, {SF_SEA, SF_ROAD}, 0,
         5},
        {"railroad over a narrow strait", INF, TERRAIN_FOREST, WEATHER_CLEAR, WEATHER_CLEAR, {SF_SEA, SF_RAILROAD},
         0, 1},
        // Broken roads under RoadsCanBeBroken.
        {"broken road, rule off", INF, TERRAIN_FOREST, WEATHER_CLEAR, WEATHER_CLEAR, {SF_ROAD}, RAIL_BROKEN, 1},
        {"broken road, rule on", INF, TERRAIN_FOREST, WEATHER_CLEAR, WEATHER_CLEAR, {SF_ROAD},
         RAIL_BROKEN | ROADS_BREAK, 3},
        {"road, rule on, not broken", INF, TERRAIN_FOREST, WEATHER_CLEAR, WEATHER_CLEAR, {SF_ROAD}, ROADS_BREAK, 1},
        {"broken railroad without road", INF, TERRAIN_FOREST, WEATHER_CLEAR, WEATHER_CLEAR, {SF_RAILROAD},
         RAIL_BROKEN | ROADS_BREAK, 1},
        {"broken light railroad", INF, TERRAIN_FOREST, WEATHER_CLEAR, WEATHER_CLEAR, {SF_LIGHT_RAILROAD},
         RAIL_BROKEN | ROADS_BREAK, 3},
        {"bridge over a broken road", INF, TERRAIN_FOREST, WEATHER_CLEAR, WEATHER_CLEAR, {SF_RIVER, SF_ROAD},
         RAIL_BROKEN | ROADS_BREAK, 1},
        // Trails.
        {"trail", INF, TERRAIN_FOREST, WEATHER_CLEAR, WEATHER_CLEAR, {SF_TRAIL}, 0, 2},
        {"trail on a road", INF, TERRAIN_FOREST, WEATHER_MUD, WEATHER_MUD, {SF_TRAIL, SF_ROAD}, 0, 1},
        {"trail into free terrain", INF, ATOLL, WEATHER_CLEAR, WEATHER_CLEAR, {SF_TRAIL}, 0, 0},
        // Weather zone A doubles all but road steps.
        {"zone A off road", INF, TERRAIN_FOREST, WEATHER_CLEAR, WEATHER_CLEAR, {}, LEFT_IN_ZONE_A, 6},
        {"zone A on road", INF, TERRAIN_FOREST, WEATHER_CLEAR, WEATHER_CLEAR, {SF_ROAD}, LEFT_IN_ZONE_A, 1},
        {"zone A on a broken road", INF, TERRAIN_FOREST, WEATHER_CLEAR, WEATHER_CLEAR, {SF_ROAD},
         LEFT_IN_ZONE_A | RAIL_BROKEN | ROADS_BREAK, 6},
        {"zone A, trail", INF, TERRAIN_FOREST, WEATHER_CLEAR, WEATHER_CLEAR, {SF_TRAIL}, LEFT_IN_ZONE_A, 4},
        // Water and passes.
        {"open lake beside a mountain side", INF, TERRAIN_CLEAR, WEATHER_CLEAR, WEATHER_CLEAR,
         {SF_LAKE, SF_MOUNTAIN}, 0, 200},
        {"frozen lake beside a mountain side", INF, TERRAIN_CLEAR, WEATHER_CLEAR, WEATHER_CLEAR,
         {SF_LAKE, SF_MOUNTAIN}, ICED, 6},
        {"ice only in the zone entered", INF, TERRAIN_CLEAR, WEATHER_CLEAR, WEATHER_CLEAR, {SF_LAKE}, ICED_ENTERED,
         200},
        {"pass for motorized", MOT_INF, TERRAIN_CLEAR, WEATHER_CLEAR, WEATHER_CLEAR, {SF_PASS}, 0, 100},
        {"pass for infantry", INF, TERRAIN_CLEAR, WEATHER_CLEAR, WEATHER_CLEAR, {SF_PASS}, 0, 5},
        {"karst", INF, TERRAIN_CLEAR, WEATHER_CLEAR, WEATHER_CLEAR, {SF_KARST}, 0, 5},
        // No calculation at all.
        {"calculation disabled", INF, TERRAIN_CLEAR, WEATHER_CLEAR, WEATHER_CLEAR, {SF_SEA}, NO_MPCALC, 0},
    };
    // Each case gets a freshly arranged map and a new unit.
    for (const Case &k : cases) {
        Arrange(k.terrain, k.weather, k.weatherEntered, k.side, k.flags);
        auto unit = MakeUnit(k.mover);
        // The lake beside a mountain costs 200. Ice in the zone left brings it down to 6, clear 1
        // plus the side's 5 in HexsideCost; ice only in the zone entered leaves 200. At a pass a
        // motorized unit pays 100 and infantry pays 5, which is clear 1 plus the pass's 4.
        EXPECT_EQ(k.cost, map->CalcMoveCost(unit.get(), CC, CR, DIR_E)) << k.what;
    }
}

TEST_F(MoveCostTest, StepsThatAreNotPriced) {
    MyAirUnit plane;
    auto unit = MakeUnit(INF);
    for (int disabled : {0, 1}) {
        DisableMPCalc = disabled;
        // These steps answer 30 whether or not DisableMPCalc is set, while a priced step answers 0
        // when it is set, so that switch doesn't reach them.
        EXPECT_EQ(30, map->CalcMoveCost(&plane, CC, CR, DIR_E)) << disabled;
        // Column 4 is the last column, so the step east of it leaves the map.
        EXPECT_EQ(30, map->CalcMoveCost(unit.get(), 4, CR, DIR_E)) << "off the map east " << disabled;
        EXPECT_EQ(30, map->CalcMoveCost(unit.get(), 0, 0, DIR_NW)) << disabled;
        EXPECT_EQ(30, map->CalcMoveCost(unit.get(), -1, CR, DIR_E)) << "from off the map " << disabled;
        EXPECT_EQ(30, map->CalcMoveCost(nullptr, CC, CR, DIR_E)) << disabled;
    }
    // For an air unit, the side cost and the overrun adjustment answer 99 instead of 30.
    EXPECT_EQ(99, map->CalcHexsideCost(&plane, CC, CR, DIR_E));
    EXPECT_EQ(99, map->CalcOverrunZOCAdjust(&plane, CC, CR, DIR_E));
    sittest::Unit fake(12, 4);
    EXPECT_EQ(30, map->CalcMoveCost(&fake, CC, CR, DIR_E)) << "a ground unit the rules can't read";
}

TEST_F(MoveCostTest, HexsideCost) {
    struct Case {
        const char *what;
        Mover mover;
        std::vector<SideFeature> side;
        // A pass costs motorized units and artillery 99, even with a river on the side. Open sea
        // costs 199, even beside a mountain. Salt desert's 299 and glacier's 399 replace the wadi
        // and river that come with them. An escarpment facing the step adds 1 to the glacier's
        // 399. A frozen lake beside a mountain costs 2 plus 3.
        int flags, cost;
    } cases[] = {
        {"nothing", INF, {}, 0, 0},
        {"river", INF, {SF_RIVER}, 0, 1},
        {"major river", INF, {SF_MAJOR_RIVER}, 0, 2},
        {"minor canal", INF, {SF_MINOR_CANAL}, 0, 0},
        {"mountain", INF, {SF_MOUNTAIN}, 0, 3},
        {"pass, infantry", INF, {SF_PASS}, 0, 4},
        {"pass, high mountain troops", HIGH_MTN, {SF_PASS}, 0, 4},
        {"pass, motorized", MOT_INF, {SF_PASS}, 0, 99},
        {"pass, artillery", ART, {SF_PASS}, 0, 99},
        {"pass after a river, motorized", MOT_INF, {SF_PASS, SF_RIVER}, 0, 99},
        {"karst", INF, {SF_KARST}, 0, 4},
        {"open sea", INF, {SF_SEA}, 0, 199},
        {"open sea beside a mountain", INF, {SF_SEA, SF_MOUNTAIN}, 0, 199},
        {"narrow strait", INF, {SF_SEA, SF_ROAD}, 0, 2},
        {"frozen narrow strait", INF, {SF_SEA, SF_ROAD}, ICED, 1},
        {"frozen strait, ski troops", SKI, {SF_LAKE, SF_RAILROAD}, ICED, 1},
        {"frozen lake", INF, {SF_LAKE}, ICED, 2},
        {"frozen lake, ski troops", SKI, {SF_LAKE}, ICED, 2},
        {"frozen lake, motorized", MOT_INF, {SF_LAKE}, ICED, 3},
        {"frozen lake beside a mountain", INF, {SF_LAKE, SF_MOUNTAIN}, ICED, 5},
        {"frozen sea", INF, {SF_SEA}, ICED, 3},
        {"frozen sea, ski troops", SKI, {SF_SEA}, ICED, 3},
        {"frozen sea, artillery", ART, {SF_SEA}, ICED, 99},
        {"frozen restricted water", INF, {SF_RESTRICTED_WATER}, ICED, 3},
        {"frozen restricted water, motorized", MOT_INF, {SF_RESTRICTED_WATER}, ICED, 99},
        {"ice in the zone entered only", INF, {SF_RESTRICTED_WATER}, ICED_ENTERED, 199},
        {"wadi", INF, {SF_WADI}, 0, 1},
        {"salt desert", INF, {SF_SALT_DESERT, SF_WADI}, 0, 299},
        {"glacier", INF, {SF_GLACIER, SF_RIVER}, 0, 399},
        {"escarpment facing the step", INF, {}, ESCARPMENT_BACK, 1},
        {"own escarpment mark", INF, {}, ESCARPMENT_OWN, 0},
        {"escarpment on a glacier", INF, {SF_GLACIER}, ESCARPMENT_BACK, 400},
        {"impassable escarpment", MTN_INF, {SF_RIVER}, IMP_ESCARPMENT, 499},
        {"impassable, Harnwald sides, mountain troops", MTN_INF, {SF_RIVER}, IMP_ESCARPMENT | HRN_SIDES, 5},
        {"impassable, Harnwald sides, ski troops", SKI, {}, IMP_ESCARPMENT | HRN_SIDES, 4},
        {"impassable, Harnwald sides, infantry", INF, {}, IMP_ESCARPMENT | HRN_SIDES, 499},
    };
    for (const Case &k : cases) {
        Arrange(TERRAIN_CLEAR, WEATHER_CLEAR, WEATHER_CLEAR, k.side, k.flags);
        auto unit = MakeUnit(k.mover);
        // With hrnHexsides on, an impassable side costs mountain and ski troops 4, plus 1 for the
        // river; infantry still pays 499.
        EXPECT_EQ(k.cost, map->CalcHexsideCost(unit.get(), CC, CR, DIR_E)) << k.what;
    }
    // A side toward the map's edge has nothing to cross, whatever the hex
    // itself carries; a hex off the map has no sides.
    auto unit = MakeUnit(INF);
    // The west side of column 0 leaves the map, so the sea written on it costs nothing.
    AddSideFeature(Hex(0, CR), SF_SEA, DIR_W);
    EXPECT_EQ(0, map->CalcHexsideCost(unit.get(), 0, CR, DIR_W));
    EXPECT_EQ(0, map->CalcHexsideCost(unit.get(), -1, CR, DIR_E));
}

// Canals and rivers take their own normal or iced value from the chart.
TEST_F(MoveCostTest, WaterLinesTakeTheirChartValues) {
    // chart is a reference, so assigning to it rewrites the map's chart directly. Arrange keeps
    // these values and rewrites only hrnHexsides.
    TecHexsides &chart = map->tec.hexsides;
    // The cases expect 10 and 11 for a canal, 20 and 21 for a river and 40 and 41 for a major
    // river, normal and iced. Under the chart HexsideCost used, an unfrozen canal, river and major
    // river cost 0, 1 and 2.
    chart = TecHexsides{10, 11, 20, 21, 40, 41, 0};
    struct Case {
        SideFeature side;
        int flags, cost;
    } cases[] = {
        {SF_MINOR_CANAL, 0, 10}, {SF_MINOR_CANAL, ICED, 11}, {SF_RIVER, 0, 20},
        {SF_RIVER, ICED, 21},    {SF_MAJOR_RIVER, 0, 40},    {SF_MAJOR_RIVER, ICED, 41},
    };
    auto unit = MakeUnit(INF);
    for (const Case &k : cases) {
        Arrange(TERRAIN_CLEAR, WEATHER_CLEAR, WEATHER_CLEAR, {k.side}, k.flags);
        EXPECT_EQ(k.cost, map->CalcHexsideCost(unit.get(), CC, CR, DIR_E)) << k.side << " flags " << k.flags;
    }
}

// Zones of control around the step from the centre east. Hex (2, 1) lies
// beside both hexes of the step, (1, 2) beside the hex left only and (4, 2)
// beside the hex entered only.
class ZOCCostTest : public MoveCostTest {
  protected:
    // An Allied hex whose units exert a full ZOC (2), a reduced one (1) or
    // none (0).
    void Enemy(int c, int r, int zoc) {
        // An Allied owner makes the hex an enemy hex for the Axis player, which the ZOC tests set
        // as CurrentPlayer.
        Sit(c, r)->SetOwner(SIDE_ALLIED);
        auto *u = new sittest::Unit(12, 4);
        u->zoc = zoc;
        u->SetSide(SIDE_ALLIED);
        // Puts the unit on the hex's counters; OverrunFromZOCToZOC later removes such a unit with
        // DeleteCounters.
        Put(c, r, u);
    }
};

TEST_F(ZOCCostTest, ZOCCosts) {
    // The ZOC entry costs are set here, not by Arrange, and keep these values for every case.
    CurrentPlayer = SIDE_AXIS;
    ZOCEnterNormal = 1;
    ZOCEnterMot = 2;
    struct Case {
        const char *what;
        Mover mover;
        int besideLeft, besideBoth, besideEntered, inEntered;  // ZOC of an enemy there, -1 none
        // reduced goes to ReducedZOCs and leaveCost to ZOCLeaveCost. extra is what the case adds
        // to the step's base cost of 1 for clear terrain in clear weather.
        int reduced, leaveCost, extra;
    } cases[] = {
        {"no enemy", INF, -1, -1, -1, -1, 0, 2, 0},
        {"leaving a ZOC", INF, 2, -1, -1, -1, 0, 2, 2},
        {"leaving, reduced ZOCs", INF, 2, -1, -1, -1, 1, 2, 0},
        {"ZOC to ZOC", INF, -1, 2, -1, -1, 0, 2, 3},
        {"ZOC to ZOC, reduced ZOCs", INF, -1, 2, -1, -1, 1, 2, 1},
        {"ZOC into an enemy hex", INF, 2, -1, -1, 0, 0, 2, 3},
        {"ZOC into a reduced ZOC", INF, 2, -1, 1, -1, 0, 2, 3},
        {"German c/m leaving", GERMAN_ARMOR, 2, -1, -1, -1, 0, 2, 1},
        {"German c/m leaving at no cost", GERMAN_ARMOR, 2, -1, -1, -1, 0, 0, 0},
        {"German motorized infantry ZOC to ZOC", GERMAN_MOT_INF, -1, 2, -1, -1, 0, 2, 2},
        {"German c/m, reduced ZOCs", GERMAN_ARMOR, -1, 2, -1, -1, 1, 2, 1},
        {"Italian c/m leaving", ITALIAN_ARMOR, 2, -1, -1, -1, 0, 2, 2},
        {"reduced ZOC left, none entered", INF, 1, -1, -1, -1, 0, 2, 0},
        {"reduced ZOC to reduced ZOC", INF, -1, 1, -1, -1, 0, 2, 1},
        {"reduced ZOC into an enemy hex", INF, 1, -1, -1, 0, 0, 2, 1},
        {"entering a ZOC", INF, -1, -1, 2, -1, 0, 2, 1},
        {"entering a ZOC, c/m", MOT_INF, -1, -1, 2, -1, 0, 2, 2},
        {"entering a reduced ZOC", INF, -1, -1, 1, -1, 0, 2, 1},
        {"entering an enemy hex without ZOC", INF, -1, -1, -1, 0, 0, 2, 0},
    };
    for (const Case &k : cases) {
        Arrange(TERRAIN_CLEAR, WEATHER_CLEAR, WEATHER_CLEAR, {}, 0);
        const struct {
            int c, r, zoc;
        } places[] = {{1, 2, k.besideLeft}, {2, 1, k.besideBoth}, {4, 2, k.besideEntered}, {TC, TR, k.inEntered}};
        // A negative ZOC leaves the place empty.
        for (const auto &p : places)
            if (p.zoc >= 0)
                Enemy(p.c, p.r, p.zoc);
        ReducedZOCs = k.reduced;
        ZOCLeaveCost = k.leaveCost;
        auto unit = MakeUnit(k.mover);
        // Leaving a full ZOC adds ZOCLeaveCost's 2 and entering one adds ZOCEnterNormal's 1, so
        // ZOC to ZOC costs 1 + 3 = 4. A motorized unit entering pays ZOCEnterMot's 2 instead. With
        // reduced ZOCs, leaving adds nothing and ZOC to ZOC adds 1. Entering an enemy hex without
        // a ZOC adds nothing alone, but it costs like a ZOC when the step also leaves one.
        EXPECT_EQ(1 + k.extra, map->CalcMoveCost(unit.get(), CC, CR, DIR_E)) << k.what;
    }
}

// The German c/m rule holds for the Axis player only.
TEST_F(ZOCCostTest, GermanRuleForTheAxisOnly) {
    auto german = MakeUnit(GERMAN_ARMOR);
    struct Case {
        int player, rule, cost;
    } cases[] = {{SIDE_AXIS, 1, 2}, {SIDE_ALLIED, 1, 3}, {SIDE_AXIS, 0, 3}};
    for (const Case &k : cases) {
        // A ZOC of the other side beside the hex left only.
        Arrange(TERRAIN_CLEAR, WEATHER_CLEAR, WEATHER_CLEAR, {}, 0);
        // 1 - player names the other side only if SIDE_AXIS and SIDE_ALLIED are 0 and 1.
        Sit(1, 2)->SetOwner(1 - k.player);
        auto *u = new sittest::Unit(12, 4);
        u->zoc = 2;
        Put(1, 2, u);
        CurrentPlayer = k.player;
        GermanCMZOCRule = k.rule;
        // Only an Axis player with the rule on pays 2, one point less than the other two cases.
        EXPECT_EQ(k.cost, map->CalcMoveCost(german.get(), CC, CR, DIR_E)) << k.player << " rule " << k.rule;
    }
}

// An overrun from the centre east. Northeast and southeast lie beside that
// direction; west is opposite it.
TEST_F(ZOCCostTest, OverrunGivesBackZOCCosts) {
    CurrentPlayer = SIDE_AXIS;
    // Column and row of each neighbour; the cases store pointers to these arrays.
    int ne[2], se[2], w[2], nw[2];
    Neighbour(CC, CR, DIR_NE, &ne[0], &ne[1]);
    Neighbour(CC, CR, DIR_SE, &se[0], &se[1]);
    Neighbour(CC, CR, DIR_W, &w[0], &w[1]);
    Neighbour(CC, CR, DIR_NW, &nw[0], &nw[1]);
    struct Case {
        const char *what;
        Mover mover;
        int targetZOC;                    // ZOC of the units overrun, -1 none there
        std::vector<const int *> others;  // enemy hexes with a ZOC around the centre
        // reduced goes to ReducedZOCs, and back is the expected number of points given back.
        int reduced, back;
    } cases[] = {
        {"nothing there", INF, -1, {}, 0, 0},
        {"units without ZOC", INF, 0, {}, 0, 0},
        {"lone ZOC unit", INF, 2, {}, 0, 3},
        {"lone ZOC unit, reduced ZOCs", INF, 2, {}, 1, 2},
        {"lone ZOC unit, German c/m", GERMAN_ARMOR, 2, {}, 0, 2},
        {"lone ZOC unit, German c/m, reduced ZOCs", GERMAN_ARMOR, 2, {}, 1, 1},
        {"lone ZOC unit, Italian c/m", ITALIAN_ARMOR, 2, {}, 0, 3},
        {"another enemy beside the direction", INF, 2, {ne}, 0, 0},
        {"another enemy southeast", INF, 2, {se}, 0, 0},
        {"another enemy opposite", INF, 2, {w}, 0, 1},
        {"two others away from the direction", INF, 2, {nw, w}, 0, 1},
        {"one away, one beside", INF, 2, {w, se}, 0, 0},
    };
    for (const Case &k : cases) {
        Arrange(TERRAIN_CLEAR, WEATHER_CLEAR, WEATHER_CLEAR, {}, 0);
        if (k.targetZOC >= 0)
            Enemy(TC, TR, k.targetZOC);
        // Each of the other enemies exerts a full ZOC.
        for (const int *h : k.others)
            Enemy(h[0], h[1], 2);
        ReducedZOCs = k.reduced;
        auto unit = MakeUnit(k.mover);
        // A lone full-ZOC unit gives back 3: 2 with reduced ZOCs, 2 for German c/m, and 1 with
        // both. Another enemy beside the direction cancels the give-back. Enemies only opposite or
        // away from the direction leave 1.
        EXPECT_EQ(k.back, map->CalcOverrunZOCAdjust(unit.get(), CC, CR, DIR_E)) << k.what;
    }
}

// The directions beside the overrun's, all the way round.
TEST_F(ZOCCostTest, OverrunNeighboursBesideEachDirection) {
    CurrentPlayer = SIDE_AXIS;
    auto unit = MakeUnit(INF);
    const struct {
        // before and after are the neighbouring directions in the cycle NW, NE, E, SE, SW, W,
        // which wraps round; opposite is three steps on.
        int dir, before, after, opposite;
    } dirs[] = {
        {DIR_NW, DIR_W, DIR_NE, DIR_SE}, {DIR_NE, DIR_NW, DIR_E, DIR_SW}, {DIR_E, DIR_NE, DIR_SE, DIR_W},
        {DIR_SE, DIR_E, DIR_SW, DIR_NW}, {DIR_SW, DIR_SE, DIR_W, DIR_NE}, {DIR_W, DIR_SW, DIR_NW, DIR_E},
    };
    for (const auto &d : dirs)
        for (int other : {d.before, d.after, d.opposite}) {
            Arrange(TERRAIN_CLEAR, WEATHER_CLEAR, WEATHER_CLEAR, {}, 0);
            int c, r;
            Neighbour(CC, CR, d.dir, &c, &r);
            Enemy(c, r, 2);
            Neighbour(CC, CR, other, &c, &r);
            Enemy(c, r, 2);
            // Only the enemy opposite leaves 1; an enemy on either side of the direction cancels
            // the give-back.
            EXPECT_EQ(other == d.opposite ? 1 : 0, map->CalcOverrunZOCAdjust(unit.get(), CC, CR, d.dir))
                << "overrun " << d.dir << ", enemy at " << other;
        }
}

// Without a ZOC of the units overrun, only a stack that is in an enemy ZOC
// on both hexes gets points back; neighbours that are not enemy hexes with
// a ZOC are not counted.
TEST_F(ZOCCostTest, OverrunFromZOCToZOC) {
    CurrentPlayer = SIDE_AXIS;
    auto unit = MakeUnit(INF);
    // This enemy is beside the hex left only.
    Enemy(1, 2, 2);
    EXPECT_EQ(0, map->CalcOverrunZOCAdjust(unit.get(), CC, CR, DIR_E)) << "only the hex left in a ZOC";
    // (4, 2) is beside the hex entered, so now both hexes of the step are in a ZOC.
    Enemy(4, 2, 2);
    EXPECT_EQ(1, map->CalcOverrunZOCAdjust(unit.get(), CC, CR, DIR_E)) << "both in a ZOC, an enemy to the west";

    Arrange(TERRAIN_CLEAR, WEATHER_CLEAR, WEATHER_CLEAR, {}, 0);
    Enemy(TC, TR, 2);
    // A ZOC-0 enemy at (1, 2) leaves the lone ZOC unit's 3 unchanged, so it is not counted as
    // another enemy.
    Enemy(1, 2, 0);
    EXPECT_EQ(3, map->CalcOverrunZOCAdjust(unit.get(), CC, CR, DIR_E)) << "an enemy without ZOC is not counted";
    // The ZOC-0 unit is removed before an own unit takes its place.
    Sit(1, 2)->DeleteCounters();
    // The hex is owned by the current player, so this unit's full ZOC is not an enemy's.
    Sit(1, 2)->SetOwner(SIDE_AXIS);
    auto *own = new sittest::Unit(12, 4);
    own->zoc = 2;
    Put(1, 2, own);
    EXPECT_EQ(3, map->CalcOverrunZOCAdjust(unit.get(), CC, CR, DIR_E)) << "an own hex is not counted";
    EXPECT_EQ(0, map->CalcOverrunZOCAdjust(unit.get(), 4, CR, DIR_E)) << "overrun off the map";
    EXPECT_EQ(0, map->CalcOverrunZOCAdjust(unit.get(), -1, CR, DIR_E)) << "from off the map";
}

}  // namespace
