// Ground support and defensive air support points of a hex, and the
// interceptor over an air target.
#include "mapfixture.h"

#include "model/airunit.h"
#include "model/hextype.h"
#include "model/rulevalues.h"
#include "model/missions.h"

#include <vector>

namespace {

// Planes put into stacks belong to the stack, while selected planes belong to the test and are
// deleted in DropSelection.
class AirPointsTest : public QueryMapTest {
  protected:
    void TearDown() override {
        DropSelection();
        QueryMapTest::TearDown();
    }
    // Every plane is flying; no type, attack or defence is set.
    static MyAirUnit *Plane(int mission, int tactical, bool extended = false) {
        auto *a = new MyAirUnit;
        a->SetOrders(mission);
        a->SetTacticalBombing(tactical);
        a->SetExtendedRange(extended);
        a->SetFlying(1);
        return a;
    }
    // The planes become the selected counters of the selected hex `at`.
    void Select(std::vector<MyAirUnit *> planes, wxPoint at) {
        DropSelection();
        // Walks the vector backwards, pushing each plane onto the front of the list, so the
        // selection keeps the vector's order.
        for (auto it = planes.rbegin(); it != planes.rend(); ++it) {
            (*it)->SetNext(LineSelected);
            LineSelected = *it;
        }
        cur = at;
    }
    void DropSelection() {
        while (Counter *c = LineSelected) {
            LineSelected = c->GetNext();
            delete c;
        }
        // Resetting cur keeps a later case from finding a selected hex left from an earlier one.
        cur = wxPoint(-1, -1);
    }
    void SetCity(int c, int r, int kind) {
        auto *city = new MyCity;
        city->SetKind(kind);
        Hex(c, r)->AppendCity(city);
    }
};

// Which planes count, and at what strength, before any halving.
TEST_F(AirPointsTest, PlanesOfTheMissionAddTheirTacticalBombing) {
    GSHalved = 0;
    DASMode = 1;  // printed
    // Extended range counts a third of the tactical bombing (4 gives 4/3, 6 gives 2); escort of
    // ground support, general tactical bombing and no mission add nothing to either sum.
    struct Case {
        const char *what;
        int mission, tactical;
        bool extended;
        float gs, das;
    } cases[] = {
        {"ground support", MISSION_GROUND_SUPPORT, 5, false, 5.0f, 0.0f},
        {"defensive air support", MISSION_DAS, 5, false, 0.0f, 5.0f},
        {"ground support at extended range", MISSION_GROUND_SUPPORT, 4, true, (float)(4.0L / 3), 0.0f},
        {"DAS at extended range", MISSION_DAS, 6, true, 0.0f, 2.0f},
        {"escort of ground support", MISSION_ESCORT + MISSION_GROUND_SUPPORT, 5, false, 0.0f, 0.0f},
        {"general purpose tactical bombing", MISSION_GENERAL_TACTICAL, 5, false, 0.0f, 0.0f},
        {"no mission", MISSION_NONE, 5, false, 0.0f, 0.0f},
    };
    for (const Case &k : cases) {
        // Empties the centre stack, so only this case's plane counts.
        Sit(CC, CR)->DeleteCounters();
        Put(CC, CR, Plane(k.mission, k.tactical, k.extended));
        EXPECT_EQ(k.gs, map->CalcGSPoints(CC, CR)) << k.what;
        EXPECT_EQ(k.das, map->CalcDASPoints(CC, CR)) << k.what;
    }
}

// The sum stays a float, each third taken at full precision into it: 1/3
// and 4/3 give the float nearest 5/3, where thirds rounded to floats first
// would come out one step above it.
TEST_F(AirPointsTest, ThirdsAtExtendedRangeAddUpAtFullPrecision) {
    GSHalved = 0;
    Put(CC, CR, Plane(MISSION_GROUND_SUPPORT, 1, true));
    Put(CC, CR, Plane(MISSION_GROUND_SUPPORT, 4, true));
    EXPECT_EQ((float)(5.0L / 3), map->CalcGSPoints(CC, CR));
    Put(CC, CR, Plane(MISSION_GROUND_SUPPORT, 14, true));
    // A third plane adds 14/3, bringing the sum to 19/3, again checked against the float nearest
    // the exact value.
    EXPECT_EQ(19.0f / 3, map->CalcGSPoints(CC, CR));
}

TEST_F(AirPointsTest, HalvingByTerrainCityAndRules) {
    const int ROUGH = 2;
    struct Case {
        int terrain, city, gsHalved, dasMode;
        float gs, das;
    } cases[] = {
        {TERRAIN_CLEAR, -1, 1, 0, 8, 8},
        {TERRAIN_FOREST, -1, 1, 0, 4, 4},
        {TERRAIN_MOUNTAIN, -1, 1, 0, 4, 4},
        {TERRAIN_SWAMP, -1, 1, 0, 4, 4},
        {TERRAIN_WOODED_SWAMP, -1, 1, 0, 4, 4},
        {ROUGH, -1, 1, 0, 8, 8},
        {TERRAIN_FOREST, -1, 0, 0, 8, 4},
        // The city halves ground support only; DAS looks at the terrain.
        {TERRAIN_CLEAR, CITY_PARTIAL_HEX, 1, 0, 4, 8},
        {TERRAIN_CLEAR, CITY_FULL_HEX, 1, 0, 4, 8},
        {TERRAIN_CLEAR, CITY_DOT, 1, 0, 8, 8},
        {TERRAIN_CLEAR, CITY_FULL_HEX, 0, 0, 8, 8},
        {TERRAIN_FOREST, -1, 1, 1, 4, 8},
        {TERRAIN_CLEAR, -1, 1, 2, 8, 4},
        {TERRAIN_FOREST, -1, 1, 2, 4, 4},
        {TERRAIN_FOREST, -1, 1, 3, 4, 8},
    };
    for (const Case &k : cases) {
        // Freeing and reallocating the map keeps the last case's terrain, city and planes out of
        // this one; the expected sums of 8 rest on that.
        map->FreeMap();
        map->AllocMap();
        Hex(CC, CR)->SetTerrainType(k.terrain);
        if (k.city >= 0)
            SetCity(CC, CR, k.city);
        GSHalved = k.gsHalved;
        DASMode = k.dasMode;
        Put(CC, CR, Plane(MISSION_GROUND_SUPPORT, 8));
        Put(CC, CR, Plane(MISSION_DAS, 8));
        EXPECT_EQ(k.gs, map->CalcGSPoints(CC, CR))
            << "terrain " << k.terrain << " city " << k.city << " GSHalved " << k.gsHalved;
        EXPECT_EQ(k.das, map->CalcDASPoints(CC, CR)) << "terrain " << k.terrain << " DASMode " << k.dasMode;
    }
}

// The selected planes count for the selected hex only.
TEST_F(AirPointsTest, SelectedPlanesCountForTheSelectedHex) {
    GSHalved = 0;
    DASMode = 1;
    Put(CC, CR, Plane(MISSION_GROUND_SUPPORT, 2));
    Select({Plane(MISSION_GROUND_SUPPORT, 3), Plane(MISSION_DAS, 4), Plane(MISSION_DAS, 3, true)},
           wxPoint(CC, CR));
    // 2 from the stack plus the selected 3; DAS is the selected 4 plus a third of 3.
    EXPECT_EQ(5.0f, map->CalcGSPoints(CC, CR));
    EXPECT_EQ(5.0f, map->CalcDASPoints(CC, CR));
    // Moving the selected hex takes the selection with it, so the centre keeps only its stack's 2
    // and has no DAS.
    cur = wxPoint(1, 1);
    EXPECT_EQ(2.0f, map->CalcGSPoints(CC, CR));
    EXPECT_EQ(0.0f, map->CalcDASPoints(CC, CR));
    EXPECT_EQ(3.0f, map->CalcGSPoints(1, 1)) << "the selection goes with the selected hex";

    // Columns -1 and 5 lie off the 5 x 5 map and give 0 from both queries.
    for (int c : {-1, 5}) {
        EXPECT_EQ(0.0f, map->CalcGSPoints(c, 0));
        EXPECT_EQ(0.0f, map->CalcDASPoints(c, 0));
    }
}

TEST_F(AirPointsTest, InterceptorOverAnAirTarget) {
    struct Case {
        const char *what;
        int marked;
        int stackMission;     // -1: no plane in the stack
        int selectedMission;  // -1: nothing selected
        bool selectionHere;
        // Only a marked air target counts, and then only with an intercepting plane in its stack,
        // or in the selection while the selected hex is this one; combat air patrol and escort do
        // not count.
        int has;
    } cases[] = {
        {"interceptor in the stack", 1, MISSION_INTERCEPT, -1, false, 1},
        {"hex not marked", 0, MISSION_INTERCEPT, -1, false, 0},
        {"combat air patrol", 1, MISSION_CAP, -1, false, 0},
        {"escort", 1, MISSION_ESCORT, -1, false, 0},
        {"selected interceptor", 1, MISSION_GROUND_SUPPORT, MISSION_INTERCEPT, true, 1},
        {"interceptor selected in another hex", 1, MISSION_GROUND_SUPPORT, MISSION_INTERCEPT, false, 0},
        {"selected bomber", 1, -1, MISSION_GROUND_SUPPORT, true, 0},
        {"nothing there", 1, -1, -1, false, 0},
    };
    for (const Case &k : cases) {
        Sit(CC, CR)->DeleteCounters();
        Sit(CC, CR)->SetAirTarget(k.marked);
        if (k.stackMission >= 0)
            Put(CC, CR, Plane(k.stackMission, 2));
        // DropSelection also resets cur, so a case without a selection has no selected hex.
        DropSelection();
        if (k.selectedMission >= 0)
            Select({Plane(MISSION_GROUND_SUPPORT, 1), Plane(k.selectedMission, 1)},
                   k.selectionHere ? wxPoint(CC, CR) : wxPoint(1, 1));
        EXPECT_EQ(k.has, map->HasInterception(CC, CR)) << k.what;
    }
    // (5, 5) and (-1, 0) lie off the map.
    EXPECT_EQ(0, map->HasInterception(5, 5));
    EXPECT_EQ(0, map->HasInterception(-1, 0));
}

}  // namespace
