// Hexside and whole-hex terrain questions on a small map.
#include "mapfixture.h"

#include "model/gamestate.h"
#include "model/hextype.h"

#include <set>
#include <string>
#include <vector>

namespace {

using SideQuery = int (MyMap::*)(int, int, int) const;

// Pairs a label with a side query. The label is the key ExpectSide looks up in a SideCase's yes
// set, so it must match those strings exactly.
struct NamedQuery {
    const char *name;
    SideQuery query;
};

// These are the queries ExpectSide asks. A query added here must answer no for each SIDE_CASES
// entry whose yes set doesn't name it, so the cases that should say yes need its label added.
const NamedQuery SIDE_QUERIES[] = {
    {"major river", &MyMap::IsMajorRiverSide},
    {"river", &MyMap::IsRiverSide},
    {"minor canal", &MyMap::IsMinorCanalSide},
    {"mountain", &MyMap::IsMountainSide},
    {"high mountain", &MyMap::IsHighMountainSide},
    {"pass", &MyMap::IsHighMountainPassSide},
    {"karst", &MyMap::IsKarstSide},
    {"water", &MyMap::IsWaterSide},
    {"sea", &MyMap::IsSeaSide},
    {"lake", &MyMap::IsLakeSide},
    {"restricted", &MyMap::IsRestrictedWaterSide},
    {"wadi", &MyMap::IsWadiSide},
    {"salt desert", &MyMap::IsSaltDesertSide},
    {"glacier", &MyMap::IsGlacierSide},
    {"road", &MyMap::IsRoadSide},
    {"trail", &MyMap::IsTrailSide},
    {"railroad", &MyMap::IsRailroadSide},
    {"light railroad", &MyMap::IsLightRailroadSide},
    {"fortified", &MyMap::IsFortifiedSide},
    {"escarpment", &MyMap::IsEscarpmentSide},
    {"imp escarpment", &MyMap::IsImpEscarpmentSide},
    {"narrow strait", &MyMap::IsNarrowStrait},
    {"bridge", &MyMap::IsBridgeSide},
    {"non-clear", &MyMap::IsNonClearSide},
};

// The side queries that answer yes for the features on one side (in the
// weather the fixture leaves: Clear, so karst and passes are prohibited).
struct SideCase {
    // All of these are put on the one side by AddFeatureBetween, in the order listed.
    std::vector<SideFeature> features;
    // A query whose label is missing from this set must answer zero. A string that matches no
    // label in SIDE_QUERIES is never looked up and so checks nothing.
    std::set<std::string> yes;
    // The expected IsProhibitedSide answer, checked from both hexes of the side.
    bool prohibited;
};

// The yes sets show how features combine. A light railroad alone also counts as road and railroad.
// A river crossed by a road, railroad or light railroad is a bridge, but a river crossed by a
// trail is not. Sea or lake with a road or railroad is a narrow strait; the lake-railroad and
// sea-light-railroad straits are bridges too, while the sea-road one is not. A mountain with a
// road is no bridge. A minor canal and the road types alone are not non-clear.
const SideCase SIDE_CASES[] = {
    {{SF_MAJOR_RIVER}, {"major river", "non-clear"}, false},
    {{SF_RIVER}, {"river", "non-clear"}, false},
    {{SF_MINOR_CANAL}, {"minor canal"}, false},
    {{SF_MOUNTAIN}, {"mountain", "non-clear"}, false},
    {{SF_HIGH_MOUNTAIN}, {"high mountain", "non-clear"}, true},
    {{SF_PASS}, {"pass", "non-clear"}, true},
    {{SF_KARST}, {"karst", "non-clear"}, true},
    {{SF_SEA}, {"water", "sea", "non-clear"}, true},
    {{SF_LAKE}, {"water", "lake", "non-clear"}, true},
    {{SF_RESTRICTED_WATER}, {"water", "restricted", "non-clear"}, true},
    {{SF_WADI}, {"wadi", "non-clear"}, false},
    {{SF_SALT_DESERT}, {"salt desert", "non-clear"}, true},
    {{SF_GLACIER}, {"glacier", "non-clear"}, true},
    {{SF_ROAD}, {"road"}, false},
    {{SF_TRAIL}, {"trail"}, false},
    {{SF_RAILROAD}, {"railroad"}, false},
    {{SF_LIGHT_RAILROAD}, {"road", "railroad", "light railroad"}, false},
    // Bridges and straits.
    {{SF_RIVER, SF_ROAD}, {"river", "road", "bridge", "non-clear"}, false},
    {{SF_MAJOR_RIVER, SF_RAILROAD}, {"major river", "railroad", "bridge", "non-clear"}, false},
    {{SF_RIVER, SF_LIGHT_RAILROAD},
     {"river", "road", "railroad", "light railroad", "bridge", "non-clear"},
     false},
    {{SF_RIVER, SF_TRAIL}, {"river", "trail", "non-clear"}, false},
    {{SF_SEA, SF_ROAD}, {"water", "sea", "road", "narrow strait", "non-clear"}, true},
    {{SF_LAKE, SF_RAILROAD}, {"water", "lake", "railroad", "narrow strait", "bridge", "non-clear"}, true},
    {{SF_SEA, SF_LIGHT_RAILROAD},
     {"water", "sea", "road", "railroad", "light railroad", "narrow strait", "bridge", "non-clear"},
     true},
    {{SF_MOUNTAIN, SF_ROAD}, {"mountain", "road", "non-clear"}, false},
};

// Builds the feature list for failure messages as the features' enum values, each followed by a
// space; two features give "a b ".
std::string features_text(const SideCase &sc) {
    std::string s;
    for (SideFeature f : sc.features)
        s += std::to_string(f) + " ";
    return s;
}

class HexsideTest : public QueryMapTest {
  protected:
    // Every side query asked from both hexes of the side, and every other
    // side of the centre hex.
    void ExpectSide(int dir, const SideCase &sc) {
        int nc = -1, nr = -1;
        Neighbour(CC, CR, dir, &nc, &nr);
        // The neighbour names the same side by the opposite direction, so asking (nc, nr, back)
        // must give the same answers as asking (CC, CR, dir).
        const int back = MyMap::OppositeDir(dir);
        for (const NamedQuery &q : SIDE_QUERIES) {
            // This is 1 when the case names this query. The query's result is reduced to != 0
            // below, so any nonzero answer counts as yes.
            int want = sc.yes.count(q.name) ? 1 : 0;
            EXPECT_EQ(want, (map->*q.query)(CC, CR, dir) != 0)
                << q.name << " dir " << dir << " features " << features_text(sc);
            EXPECT_EQ(want, (map->*q.query)(nc, nr, back) != 0)
                << q.name << " back " << back << " features " << features_text(sc);
            // The other five sides of the centre are compared to 0 without != 0, so they must
            // answer exactly 0, not merely false.
            for (int other : ALL_DIRS) {
                if (other != dir) {
                    EXPECT_EQ(0, (map->*q.query)(CC, CR, other)) << q.name << " dir " << dir << " other " << other;
                }
            }
        }
        // The prohibited answer must agree from both hexes, as the side queries do.
        EXPECT_EQ(sc.prohibited, map->IsProhibitedSide(CC, CR, dir) != 0) << "dir " << dir << " " << features_text(sc);
        EXPECT_EQ(sc.prohibited, map->IsProhibitedSide(nc, nr, back) != 0) << "back " << back;
    }
};

// Each feature in each of the six directions: the side's owner holds it, and
// both hexes see it.
TEST_F(HexsideTest, FeaturesSeenFromBothHexesInEveryDirection) {
    // Each case is tried in all six directions, so sides owned by the centre and sides owned by
    // its neighbours are both covered.
    for (const SideCase &sc : SIDE_CASES)
        for (int dir : ALL_DIRS) {
            // Every case and direction gets a fresh map. Otherwise features from the previous
            // iteration would sit on another side and break the expectation that the other sides
            // answer 0.
            map->FreeMap();
            map->AllocMap();
            for (SideFeature f : sc.features)
                AddFeatureBetween(CC, CR, dir, f);
            ExpectSide(dir, sc);
        }
}

// A feature on a hex's own side is asked of that hex only; its neighbour's
// own sides don't leak into the directions that aren't theirs.
TEST_F(HexsideTest, OnlyTheOwningHexCounts) {
    // The centre's east neighbour holds a river on its own southeast side;
    // that side is not the centre's.
    int ec, er;
    Neighbour(CC, CR, DIR_E, &ec, &er);
    // The river goes on the east neighbour's southeast side, which isn't one of the centre's six,
    // so none of the centre's answers may change.
    AddSideFeature(Hex(ec, er), SF_RIVER, DIR_SE);
    for (int dir : ALL_DIRS)
        EXPECT_EQ(0, map->IsRiverSide(CC, CR, dir)) << dir;
    // The owning hex does see the river, so the zero answers above don't come from the feature
    // failing to land.
    EXPECT_EQ(1, map->IsRiverSide(ec, er, DIR_SE));
}

TEST_F(HexsideTest, SidesLeavingTheMapHaveNoFeatures) {
    // The west column and the bottom row with features on every own side.
    for (int r = 0; r < 5; ++r)
        for (SideFeature f : {SF_RIVER, SF_ROAD, SF_SEA, SF_HIGH_MOUNTAIN})
            for (int d : {DIR_SE, DIR_SW, DIR_W}) {
                // Column 0 and, through Hex(r, 4), row 4 get every listed feature on their SE, SW
                // and W sides, including the sides that leave the map.
                AddSideFeature(Hex(0, r), f, d);
                AddSideFeature(Hex(r, 4), f, d);
            }
    struct Edge {
        int c, r, dir;
    } edges[] = {{0, 2, DIR_W}, {0, 0, DIR_W}, {0, 0, DIR_NW}, {2, 4, DIR_SE}, {3, 4, DIR_SW}, {4, 4, DIR_E}};
    for (const Edge &e : edges) {
        int nc, nr;
        // Confirms that each listed side really leaves the map. ASSERT stops the test at the first
        // failure, so the checks after it never run on an interior side.
        ASSERT_FALSE(map->GetAdjacentHex(e.dir, e.c, e.r, &nc, &nr));
        for (const NamedQuery &q : SIDE_QUERIES)
            EXPECT_EQ(0, (map->*q.query)(e.c, e.r, e.dir)) << q.name << " " << e.c << "," << e.r << " " << e.dir;
        EXPECT_EQ(0, map->IsProhibitedSide(e.c, e.r, e.dir));
    }
    // Hexes off the map and values that are no direction answer no.
    EXPECT_EQ(0, map->IsRiverSide(-1, 2, DIR_E));
    // Column 5 is one past the last column of the five-column map.
    EXPECT_EQ(0, map->IsRiverSide(5, 2, DIR_W));
    EXPECT_EQ(0, map->IsRiverSide(1, 2, 3));
    EXPECT_EQ(0, map->IsProhibitedSide(1, 2, 0));
}

// Escarpment marks: which hex carries which marks, and what the side is.
TEST_F(HexsideTest, EscarpmentMarksAreDirectional) {
    // The own marks go on the centre's side facing dir and the nb marks on the neighbour's side
    // facing back. The last three fields are the expected escarpment, impassable and fortified
    // answers seen from the centre.
    struct Case {
        const char *what;
        bool ownEsc, ownImp, nbEsc, nbImp;
        int escarpment, impassable, fortified;
    } cases[] = {
        {"own escarpment mark", true, false, false, false, 0, 0, 0},
        {"neighbour's escarpment mark", false, false, true, false, 1, 0, 0},
        {"own impassable mark", false, true, false, false, 0, 1, 0},
        {"neighbour's impassable mark", false, false, false, true, 0, 1, 0},
        {"own fortified side", true, true, false, false, 0, 0, 1},
        {"neighbour's fortified side", false, false, true, true, 0, 0, 1},
        {"fortified facing an impassable mark", true, true, false, true, 0, 1, 1},
    };
    // Worked from the table: a plain mark counts as an escarpment only when it sits on the
    // neighbour. An impassable mark counts from either hex. Both marks on one hex make a fortified
    // side instead, and a fortified side facing an impassable mark is both fortified and
    // impassable.
    for (const Case &k : cases)
        for (int dir : ALL_DIRS) {
            map->FreeMap();
            map->AllocMap();
            int nc = -1, nr = -1;
            Neighbour(CC, CR, dir, &nc, &nr);
            const int back = MyMap::OppositeDir(dir);
            AddEscarpmentMarks(Hex(CC, CR), dir, k.ownEsc, k.ownImp);
            AddEscarpmentMarks(Hex(nc, nr), back, k.nbEsc, k.nbImp);
            EXPECT_EQ(k.escarpment, map->IsEscarpmentSide(CC, CR, dir)) << k.what << " dir " << dir;
            EXPECT_EQ(k.impassable, map->IsImpEscarpmentSide(CC, CR, dir) != 0) << k.what << " dir " << dir;
            // Fortified is compared as an exact value, and from both hexes, unlike impassable,
            // which only needs to be nonzero.
            EXPECT_EQ(k.fortified, map->IsFortifiedSide(CC, CR, dir)) << k.what << " dir " << dir;
            EXPECT_EQ(k.fortified, map->IsFortifiedSide(nc, nr, back)) << k.what << " back " << back;
            // Prohibited is exactly the impassable answer, so a fortified side alone is not
            // prohibited.
            EXPECT_EQ(k.impassable, map->IsProhibitedSide(CC, CR, dir)) << k.what << " dir " << dir;
            // A fortified side with neither an escarpment nor an impassable answer is not
            // non-clear.
            EXPECT_EQ(k.escarpment || k.impassable, map->IsNonClearSide(CC, CR, dir) != 0) << k.what << " dir " << dir;
        }
}

// Karst and passes are open only in Frost, the weather of the hex asked.
TEST_F(HexsideTest, KarstAndPassesOpenInFrostOnly) {
    // The centre moves to zone 3, so Weather[3] alone sets the weather that both features are
    // judged by.
    Hex(CC, CR)->SetWeatherZone(3);
    // The two features sit on different sides, so each weather case checks karst and pass
    // separately.
    AddFeatureBetween(CC, CR, DIR_NE, SF_KARST);
    AddFeatureBetween(CC, CR, DIR_SW, SF_PASS);
    struct Case {
        int weather, prohibited;
    } cases[] = {{WEATHER_CLEAR, 1}, {WEATHER_FROST, 0}, {WEATHER_MUD, 1}, {WEATHER_SNOW, 1}, {WEATHER_WINTER, 1}};
    for (const Case &k : cases) {
        Weather[3] = k.weather;
        EXPECT_EQ(k.prohibited, map->IsProhibitedSide(CC, CR, DIR_NE)) << k.weather;
        EXPECT_EQ(k.prohibited, map->IsProhibitedSide(CC, CR, DIR_SW)) << k.weather;
    }
    // Looking back from the neighbour, its own zone's weather decides.
    Weather[3] = WEATHER_FROST;
    int nc, nr;
    Neighbour(CC, CR, DIR_NE, &nc, &nr);
    // The neighbour stays in the zone the fixture gave it, not zone 3, so Frost in zone 3 doesn't
    // open the side seen from there.
    EXPECT_EQ(1, map->IsProhibitedSide(nc, nr, DIR_SW));
}

// The terrain codes are used as they stand: the first four entries are expected to prohibit the
// side into them, the last three not.
TEST_F(HexsideTest, ImpassableTerrainBeyondTheSide) {
    struct Case {
        int terrain, prohibited;
    } cases[] = {{13, 1}, {17, 1}, {19, 1}, {TERRAIN_SEA, 1}, {TERRAIN_CLEAR, 0}, {2, 0}, {0, 0}};
    for (const Case &k : cases)
        for (int dir : ALL_DIRS) {
            int nc, nr;
            Neighbour(CC, CR, dir, &nc, &nr);
            Hex(nc, nr)->SetTerrainType(k.terrain);
            EXPECT_EQ(k.prohibited, map->IsProhibitedSide(CC, CR, dir)) << k.terrain << " dir " << dir;
            // Leaving such a hex is not prohibited by its terrain.
            EXPECT_EQ(0, map->IsProhibitedSide(nc, nr, MyMap::OppositeDir(dir))) << k.terrain;
            // This loop doesn't reallocate the map, so the neighbour goes back to clear terrain
            // before the next direction or case.
            Hex(nc, nr)->SetTerrainType(TERRAIN_CLEAR);
        }
}

// The flag is kept once, by the hex owning the side, and reads the same from
// both hexes.
TEST_F(HexsideTest, BrokenBridgeKeptByTheSidesOwner) {
    for (int dir : ALL_DIRS) {
        map->FreeMap();
        map->AllocMap();
        int nc, nr;
        Neighbour(CC, CR, dir, &nc, &nr);
        const int back = MyMap::OppositeDir(dir);
        // The flag is set from the centre in dir; the next two reads check that both hexes see it.
        map->SetBridgeBreak(CC, CR, dir, 1);
        EXPECT_NE(0, map->GetBridgeBreak(CC, CR, dir)) << dir;
        EXPECT_NE(0, map->GetBridgeBreak(nc, nr, back)) << dir;
        // IsOwnDir tells which hex stores the side. It is the centre for its own directions;
        // otherwise it is the neighbour, which holds the side under back.
        MySit *owner = IsOwnDir(dir) ? Sit(CC, CR) : Sit(nc, nr);
        EXPECT_NE(0, owner->GetBridgeBreak(IsOwnDir(dir) ? dir : back)) << dir;
        for (int other : ALL_DIRS) {
            if (other != dir) {
                EXPECT_EQ(0, map->GetBridgeBreak(CC, CR, other)) << dir << " other " << other;
            }
        }
        // Clearing the flag from the neighbour must also clear it as read from the centre, showing
        // there is one stored copy.
        map->SetBridgeBreak(nc, nr, back, 0);
        EXPECT_EQ(0, map->GetBridgeBreak(CC, CR, dir)) << dir;
    }
    // Off the map nothing is read or written.
    map->SetBridgeBreak(-1, 0, DIR_SE, 1);
    map->SetBridgeBreak(0, 0, DIR_NW, 1);
    EXPECT_EQ(0, map->GetBridgeBreak(-1, 0, DIR_SE));
    EXPECT_EQ(0, map->GetBridgeBreak(0, 0, DIR_NW));
    EXPECT_EQ(0, map->GetBridgeBreak(5, 0, DIR_W));
}

// A feature on any one of the centre's six sides sets the whole-hex answer. A light railroad
// counts as both road and railroad, while trails and minor canals count as neither.
TEST_F(HexsideTest, WholeHexRoadsRailroadsAndRivers) {
    struct Case {
        SideFeature f;
        int road, railroad, river;
    } cases[] = {
        {SF_ROAD, 1, 0, 0},           {SF_RAILROAD, 0, 1, 0}, {SF_LIGHT_RAILROAD, 1, 1, 0},
        {SF_RIVER, 0, 0, 1},          {SF_MAJOR_RIVER, 0, 0, 1}, {SF_TRAIL, 0, 0, 0},
        {SF_MINOR_CANAL, 0, 0, 0},
    };
    for (const Case &k : cases)
        for (int dir : ALL_DIRS) {
            map->FreeMap();
            map->AllocMap();
            AddFeatureBetween(CC, CR, dir, k.f);
            EXPECT_EQ(k.road, map->HasRoad(CC, CR)) << k.f << " dir " << dir;
            EXPECT_EQ(k.railroad, map->HasRailroad(CC, CR)) << k.f << " dir " << dir;
            EXPECT_EQ(k.river, map->HasRiver(CC, CR)) << k.f << " dir " << dir;
        }
    EXPECT_EQ(0, map->HasRoad(-1, 0));
}

TEST_F(HexsideTest, CityHexByTheFirstCitysKind) {
    struct Case {
        int kind, city;
    } cases[] = {{CITY_MAPTEXT, 0},  {CITY_REFERENCE, 1}, {CITY_DOT, 1},        {CITY_PARTIAL_HEX, 1},
                 {CITY_FULL_HEX, 1}, {CITY_FORTRESS, 0},  {CITY_GREAT_FORTRESS, 0}};
    EXPECT_EQ(0, map->IsCityHex(CC, CR));
    for (const Case &k : cases) {
        // The hex is emptied for each case, so it holds only the two cities appended below.
        Hex(CC, CR)->ClearCities();
        auto *first = new MyCity;
        first->SetKind(k.kind);
        Hex(CC, CR)->AppendCity(first);
        auto *second = new MyCity;
        // The second city's kind is picked to give the opposite answer from the first, so a query
        // that looked past the first city would fail.
        second->SetKind(k.city ? CITY_MAPTEXT : CITY_FULL_HEX);
        Hex(CC, CR)->AppendCity(second);
        EXPECT_EQ(k.city, map->IsCityHex(CC, CR)) << k.kind;
    }
    EXPECT_EQ(0, map->IsCityHex(5, 5));
}

// Coastal means a land hex with water on a side, whichever of the two hexes
// holds the water mark; sea and restricted water are never coastal.
TEST_F(HexsideTest, CoastalHexIsLandBesideWater) {
    struct Case {
        int terrain;
        bool water;
        int coastal;
    } cases[] = {{TERRAIN_CLEAR, false, 0}, {TERRAIN_CLEAR, true, 1}, {TERRAIN_FOREST, true, 1},
                 {TERRAIN_SEA, true, 0},    {TERRAIN_RESTRICTED_WATER, true, 0}};
    for (const Case &k : cases)
        for (int dir : ALL_DIRS) {
            map->FreeMap();
            map->AllocMap();
            Hex(CC, CR)->SetTerrainType(k.terrain);
            // The sea mark goes between the centre and its neighbour in dir, so over the six
            // directions the mark lands on sides owned by either hex.
            if (k.water)
                AddFeatureBetween(CC, CR, dir, SF_SEA);
            EXPECT_EQ(k.coastal, map->IsCoastalHex(CC, CR)) << k.terrain << " dir " << dir;
        }
    EXPECT_EQ(0, map->IsCoastalHex(-1, 0));
    EXPECT_EQ(0, map->IsCoastalHex(5, 5));
}

TEST_F(HexsideTest, WeatherOfTheHexsZone) {
    Weather[0] = WEATHER_SNOW;
    Weather[39] = WEATHER_MUD;
    Hex(1, 1)->SetWeatherZone(39);
    Hex(1, 2)->SetWeatherZone(50);  // a zone without weather is Clear
    // (0, 0) keeps the fixture's zone, which this line expects to read Weather[0].
    EXPECT_EQ(WEATHER_SNOW, map->GetHexWeather(0, 0));
    EXPECT_EQ(WEATHER_MUD, map->GetHexWeather(1, 1));
    EXPECT_EQ(WEATHER_CLEAR, map->GetHexWeather(1, 2));
    EXPECT_EQ(WEATHER_CLEAR, map->GetHexWeather(-1, 0));
}

// Cliffs: a water side where the hex itself carries the escarpment mark.
TEST_F(HexsideTest, CoastalCliffs) {
    // Only water together with the centre's own mark on the same side gives cliffs. The
    // neighbour's mark facing back, a mark without water, or water alone give none.
    struct Case {
        bool water, ownMark, neighbourMark;
        int cliffs;
    } cases[] = {{true, true, false, 1}, {true, false, true, 0}, {false, true, false, 0}, {true, false, false, 0}};
    for (const Case &k : cases)
        for (int dir : ALL_DIRS) {
            map->FreeMap();
            map->AllocMap();
            int nc, nr;
            Neighbour(CC, CR, dir, &nc, &nr);
            if (k.water)
                AddFeatureBetween(CC, CR, dir, SF_SEA);
            AddEscarpmentMarks(Hex(CC, CR), dir, k.ownMark, false);
            AddEscarpmentMarks(Hex(nc, nr), MyMap::OppositeDir(dir), k.neighbourMark, false);
            EXPECT_EQ(k.cliffs, map->HasCoastalCliffs(CC, CR)) << dir;
        }
    // An own mark on a side that leaves the map is no cliff.
    AddSideFeature(Hex(0, 2), SF_SEA, DIR_W);
    AddEscarpmentMarks(Hex(0, 2), DIR_W, true, false);
    EXPECT_EQ(0, map->HasCoastalCliffs(0, 2));
}

}  // namespace
