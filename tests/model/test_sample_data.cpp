// The sample data of the runtime folder: the chart and table files hold the
// built-in values, the Kald map shows every kind of terrain and hexside, and
// the sample game has something of every kind for both sides.
#include "common/mapwindow.h"
#include "tec_fixture.h"

#include "mapview/mymap.h"
#include "model/counter.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/sit.h"
#include "model/crt.h"
#include "model/replpool.h"

#include <wx/filefn.h>

#include <cstdlib>
#include <cstring>
#include <set>

namespace {

// Builds a path into the folder named by HXM_RUNTIME, falling back to "." when the variable is
// unset. For example, HXM_RUNTIME=/rt and qv.tec give /rt/qv.tec.
std::string Runtime(const char *name) {
    const char *runtime = getenv("HXM_RUNTIME");
    return std::string(runtime ? runtime : ".") + "/" + name;
}

}  // namespace

// The built-in chart is loaded and its text from Chart() kept. qv.tec must then load with result 1
// and give the same text, so the sample file and the built-in values cannot drift apart.
TEST_F(TecTest, SampleChartFileIsTheBuiltInChart) {
    chart.LoadBuiltInTEC();
    const std::string builtIn = Chart();
    ASSERT_EQ(chart.LoadTEC(Runtime("qv.tec").c_str()), 1);
    EXPECT_EQ(Chart(), builtIn);
}

TEST(SampleData, TableFileIsTheBuiltInTable) {
    CombatResultsTable table;
    table.LoadBuiltInCRT();
    int builtIn[CRT_COLUMNS][CRT_ROWS];
    // CurrentCRT is global and the file load overwrites it, so the built-in table is copied before
    // loading.
    memcpy(builtIn, CurrentCRT, sizeof builtIn);
    const int lowest = CRTMinDie, highest = CRTMaxDie;
    ASSERT_EQ(table.LoadCRTFile(Runtime("qv.crt").c_str()), 1);
    EXPECT_EQ(CRTMinDie, lowest);
    EXPECT_EQ(CRTMaxDie, highest);
    EXPECT_EQ(CustomResultCount, 0);
    // Only die rows from CRTMinDie to CRTMaxDie are compared. Subtracting CRT_LOWEST_DIE turns a
    // die value into a row index, so a die equal to CRT_LOWEST_DIE is row 0.
    for (int c = 0; c < CRT_COLUMNS; ++c)
        for (int d = lowest - CRT_LOWEST_DIE; d <= highest - CRT_LOWEST_DIE; ++d)
            EXPECT_EQ(CurrentCRT[c][d], builtIn[c][d]) << c << " " << d;
    // Loading the built-in table again leaves the global CRT in its built-in state for later
    // tests.
    table.LoadBuiltInCRT();
}

// Reuses MapWindowTest's map window under a name of its own for the sample-data tests.
class SampleMapTest : public MapWindowTest {};

// Visits every hex of kald.map and collects the terrain types, port types, weather zones, city
// kinds and hexside features seen. The checks after the loop then require each expected value to
// have turned up in some hex.
TEST_F(SampleMapTest, KaldHasEveryTerrainAndHexside) {
    ASSERT_EQ(map->LoadMap("kald.map"), 1);
    EXPECT_GE(map->width, 60);
    EXPECT_GE(map->height, 40);
    std::set<int> terrains, cityKinds, ports, zones;
    std::set<std::string> features;
    for (int r = 0; r < map->height; ++r)
        for (int c = 0; c < map->width; ++c) {
            const MyHex *h = map->GetHex(c, r);
            terrains.insert(h->GetTerrainType());
            ports.insert(h->GetPortType());
            zones.insert(h->GetWeatherZone());
            for (MyCity *city = h->GetCities(); city; city = city->GetNext())
                cityKinds.insert((int)city->GetKind());
            // Each entry is nonzero when the hex has that feature. The sea, lake and
            // restricted-water entries OR the results for the arguments 32, 8 and 16. The border
            // flags are split by the masks 0x38 and 0x07.
            const struct {
                const char *name;
                int on;
            } sides[] = {
                {"road", h->AnyRoad()},
                {"railroad", h->AnyRailroad()},
                {"light railroad", h->AnyLightRailroad()},
                {"river", h->AnyRiver()},
                {"major river", h->AnyMajorRiver()},
                {"mountain", h->AnyMountain()},
                {"high mountain", h->AnyHighMountain()},
                {"pass", h->AnyHighMountainPass()},
                {"karst", h->AnyKarst()},
                {"wadi", h->AnyWadi()},
                {"salt desert", h->AnySaltDesert()},
                {"glacier", h->AnyGlacier()},
                {"canal", h->AnyCanal()},
                {"minor canal", h->AnyMinorCanal()},
                {"trail", h->AnyTrail()},
                {"clear blend", h->AnyClearBlend()},
                {"rough blend", h->AnyRoughBlend()},
                {"forest blend", h->AnyForestBlend()},
                {"escarpment", h->AnyEscarpment()},
                {"impassable escarpment", h->GetImpEscarpmentBits()},
                {"fortified side", h->AnyFortifiedSide()},
                {"sea side", h->HasSea(32) | h->HasSea(8) | h->HasSea(16)},
                {"lake side", h->HasLake(32) | h->HasLake(8) | h->HasLake(16)},
                {"restricted water side", h->HasRestrictedWater(32) | h->HasRestrictedWater(8) |
                                              h->HasRestrictedWater(16)},
                {"national border", h->GetBorderFlags() & 0x38},
                {"inner border", h->GetBorderFlags() & 0x07},
            };
            // Only names whose value was nonzero enter the set, so the set's size counts the
            // distinct features found anywhere on the map.
            for (const auto &s : sides)
                if (s.on)
                    features.insert(s.name);
        }
    // All 33 terrain types from 0 to 32 must appear.
    for (int t = 0; t <= 32; ++t)
        EXPECT_TRUE(terrains.count(t)) << "terrain type " << t;
    // All 26 names in the table above must have been seen somewhere.
    EXPECT_EQ(features.size(), 26u);
    for (int k = 0; k <= 22; ++k)
        EXPECT_TRUE(cityKinds.count(k)) << "city kind " << k;
    // Port types start at 1 here, so port type 0 is not required, while city kinds 0..22 and
    // weather zones 0..6 are.
    for (int p = 1; p <= 6; ++p)
        EXPECT_TRUE(ports.count(p)) << "port type " << p;
    for (int z = 0; z < 7; ++z)
        EXPECT_TRUE(zones.count(z)) << "weather zone " << z;
}

// Loads kald.scn, walks every hex's stack, records each counter's kind and side as a pair, and
// counts hit markers separately.
TEST_F(SampleMapTest, SampleGameHasEveryKindForBothSides) {
    ASSERT_EQ(map->LoadScenario("kald.scn"), 1);
    std::set<std::pair<int, int>> kindsBySide;
    int hits = 0;
    for (int r = 0; r < map->height; ++r)
        for (int c = 0; c < map->width; ++c)
            for (Counter *k = map->GetSit(c, r)->GetStack(); k; k = k->GetNext()) {
                kindsBySide.insert({k->GetKind(), k->GetSide()});
                hits += k->GetKind() == CNT_HIT;
            }
    // Units, air units, ships, misc counters and notes must exist for both sides. CNT_RP is
    // required only for the Axis and CNT_PTS only for the Allies.
    for (int kind : {CNT_UNIT, CNT_AIRUNIT, CNT_SHIP, CNT_MISC, CNT_NOTE})
        for (int side : {SIDE_AXIS, SIDE_ALLIED})
            EXPECT_TRUE(kindsBySide.count({kind, side})) << "kind " << kind << " side " << side;
    EXPECT_TRUE(kindsBySide.count({CNT_RP, SIDE_AXIS}));
    EXPECT_TRUE(kindsBySide.count({CNT_PTS, SIDE_ALLIED}));
    EXPECT_GE(hits, 8) << "every kind of damage is on the map";
    // One attack is ordered, by a stack of three: its target is marked.
    int attackers = 0, targets = 0;
    for (int r = 0; r < map->height; ++r)
        for (int c = 0; c < map->width; ++c) {
            // Targets are counted per hex and attackers per ground unit with a nonzero attack
            // direction. The sample must have exactly one and three of them.
            targets += map->GetSit(c, r)->IsTarget();
            for (Counter *k = map->GetSit(c, r)->GetStack(); k; k = k->GetNext())
                attackers += k->GetKind() == CNT_UNIT && k->GetAttackDir() != 0;
        }
    EXPECT_EQ(3, attackers);
    EXPECT_EQ(1, targets);
    // The sample names its tables by plain file names, and the loaded map keeps them in that form.
    EXPECT_EQ(map->crt.fileName, "qv.crt");
    EXPECT_EQ(map->tec.fileName, "qv.tec");
}

// The pool window draws a pooled counter in its side's colours: each pool of
// the sample holds counters of its own side only.
TEST_F(SampleMapTest, PooledCountersBelongToTheirPoolsSide) {
    // Loading the sample fills the global replacement pools that are checked below.
    ASSERT_EQ(map->LoadScenario("kald.scn"), 1);
    const struct {
        const char *name;
        // Holds references to the global pools, so the loop reads them as the load left them.
        const CounterPool &pool;
        int side;
    } pools[] = {
        {"Axis ground", ReplPools[SIDE_AXIS], SIDE_AXIS},
        {"Allied ground", ReplPools[SIDE_ALLIED], SIDE_ALLIED},
        {"Axis air", AirReplPools[SIDE_AXIS], SIDE_AXIS},
        {"Allied air", AirReplPools[SIDE_ALLIED], SIDE_ALLIED},
    };
    for (const auto &p : pools) {
        // An empty pool would pass the side check vacuously, so each pool must hold at least one
        // counter.
        EXPECT_GT(p.pool.GetCount(), 0) << p.name << " pool";
        for (int i = 0; i < p.pool.GetCount(); ++i)
            EXPECT_EQ(p.side, p.pool.GetUnit(i)->GetSide()) << p.name << " pool, counter " << i;
    }
}
