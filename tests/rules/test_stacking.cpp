// Stacking limits of a hex's ground units.
#include "mapfixture.h"

#include "model/airunit.h"
#include "model/hextype.h"
#include "model/rulevalues.h"
#include "model/unit.h"

#include <vector>

namespace {

// A unit of the stack: its type, size and state.
enum { PLAIN = 0, CADRE = 1, OVERSTACK = 2 };
// One stack entry as plain data, which Make turns into a MyUnit; state holds PLAIN, CADRE or
// OVERSTACK.
struct U {
    int type, size, state;
};
const U DIV = {UT_INFANTRY, SIZE_DIVISION, PLAIN};
const U REG = {UT_INFANTRY, SIZE_REGIMENT, PLAIN};  // 1 RE
const U BN = {UT_INFANTRY, SIZE_BATTALION, PLAIN};  // 0.5 RE
const U ART_DIV = {UT_ARTILLERY, SIZE_DIVISION, PLAIN};
const U ART_REG = {UT_ARTILLERY, SIZE_REGIMENT, PLAIN};
const U ART_BN = {UT_ARTILLERY, SIZE_BATTALION, PLAIN};
const U CADRE_DIV = {UT_INFANTRY, SIZE_DIVISION, CADRE};  // 1 RE as a cadre

// Where the hex lies.
enum Place { NORMAL, MOUNTAIN, ARCTIC, ARCTIC_MOUNTAIN };

// Each case rebuilds the map and fills only the centre hex (CC, CR), so no unit from an earlier
// case stays behind.
class StackingTest : public QueryMapTest {
  protected:
    // The map is freed and allocated again before the stack is placed, so every call starts from
    // an empty hex; units are put in the vector's order.
    void Arrange(Place place, const std::vector<U> &stack) {
        map->FreeMap();
        map->AllocMap();
        MyHex *h = Hex(CC, CR);
        // MOUNTAIN and ARCTIC_MOUNTAIN get mountain terrain; NORMAL and ARCTIC get clear terrain.
        h->SetTerrainType(place == MOUNTAIN || place == ARCTIC_MOUNTAIN ? TERRAIN_MOUNTAIN : TERRAIN_CLEAR);
        // The arctic places get weather zone 0 and the others ZONE_B; the cases expect different
        // limits from this alone, e.g. {DIV, DIV} is legal in MOUNTAIN but illegal in
        // ARCTIC_MOUNTAIN.
        h->SetWeatherZone(place == ARCTIC || place == ARCTIC_MOUNTAIN ? 0 : ZONE_B);
        for (const U &u : stack)
            Put(CC, CR, Make(u));
    }
    // Returns a new unit; Arrange hands it to Put, while the selected unit in UnitsThatTakeNoRoom
    // is never put and is deleted by that test.
    static MyUnit *Make(const U &def) {
        auto *u = new MyUnit;
        u->SetType(def.type);
        u->SetSize(def.size);
        // Only CADRE sets flags; OVERSTACK only turns on the overstack switch below, and PLAIN
        // sets neither.
        if (def.state == CADRE)
            u->SetFlag(UF_HAS_CADRE | UF_REDUCED);
        u->SetOverstack(def.state == OVERSTACK);
        return u;
    }
};

// a is taken by value so FULL itself is never changed; join(FULL, {DIV}) gives FULL's six units
// followed by a fourth division.
std::vector<U> join(std::vector<U> a, const std::vector<U> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A normal hex at its limits with the default rules: three divisions and
// 3 RE of other units.
const std::vector<U> FULL = {DIV, DIV, DIV, REG, REG, REG};

TEST_F(StackingTest, StacksAgainstTheLimits) {
    struct Case {
        const char *what;
        Place place;
        std::vector<U> stack;
        // byCount is written to StackNDivType before the case (0 counts small units by RE, 1 by
        // count); illegal is the expected IsIllegalStack result.
        int byCount, illegal;
    } cases[] = {
        {"empty", NORMAL, {}, 0, 0},
        {"three divisions and 3 RE", NORMAL, FULL, 0, 0},
        {"a fourth division", NORMAL, join(FULL, {DIV}), 0, 1},
        {"half an RE more", NORMAL, join(FULL, {BN}), 0, 1},
        {"two divisions and 4 RE", NORMAL, {DIV, DIV, REG, REG, REG, REG}, 0, 0},
        {"two divisions and 4.5 RE", NORMAL, {DIV, DIV, REG, REG, REG, REG, BN}, 0, 1},
        {"free room passes down to the artillery", NORMAL, {DIV, ART_REG, ART_REG, ART_REG, ART_REG, ART_REG, ART_REG,
                                                            ART_REG}, 0, 0},
        {"and no further", NORMAL, {DIV, ART_REG, ART_REG, ART_REG, ART_REG, ART_REG, ART_REG, ART_REG, ART_REG}, 0,
         1},
        // The first artillery division of a normal hex takes the artillery's
        // room.
        {"artillery division beside three divisions", NORMAL, join(FULL, {ART_DIV}), 0, 0},
        {"and an artillery regiment", NORMAL, join(FULL, {ART_DIV, ART_REG}), 0, 1},
        {"artillery regiment covered by free room", NORMAL, {DIV, DIV, DIV, ART_DIV, ART_REG}, 0, 0},
        {"second artillery division", NORMAL, join(FULL, {ART_DIV, ART_DIV}), 0, 1},
        {"artillery division in the mountains", MOUNTAIN, {DIV, ART_DIV}, 0, 0},
        {"counts as a division there", MOUNTAIN, {DIV, DIV, ART_DIV}, 0, 1},
        {"artillery division in the arctic", ARCTIC, {ART_DIV}, 0, 0},
        {"counts as a division there", ARCTIC, {DIV, ART_DIV}, 0, 1},
        // Mountain and arctic limits; the arctic comes first.
        {"mountain hex at its limits", MOUNTAIN, {DIV, DIV, REG, REG}, 0, 0},
        {"mountain hex beyond", MOUNTAIN, {DIV, DIV, REG, REG, BN}, 0, 1},
        {"arctic hex at its limits", ARCTIC, {DIV, REG, ART_REG}, 0, 0},
        {"arctic mountain hex", ARCTIC_MOUNTAIN, {DIV, DIV}, 0, 1},
        // A cadre counts with the small units, by its RE.
        {"cadre of a division", NORMAL, {DIV, DIV, DIV, CADRE_DIV, REG, REG}, 0, 0},
        {"cadre beyond the limit", NORMAL, {DIV, DIV, DIV, CADRE_DIV, REG, REG, BN}, 0, 1},
        // HQs: a division HQ takes no room, corps and army HQs do.
        {"division HQ", NORMAL, join(FULL, {{UT_INFANTRY, SIZE_DIVISION_HQ, PLAIN}}), 0, 0},
        {"corps HQ", NORMAL, join(FULL, {{UT_INFANTRY, SIZE_CORPS_HQ, PLAIN}}), 0, 1},
        {"army HQ", NORMAL, join(FULL, {{UT_INFANTRY, SIZE_ARMY_HQ, PLAIN}}), 0, 1},
        {"corps", NORMAL, join(FULL, {{UT_INFANTRY, SIZE_CORPS, PLAIN}}), 0, 1},
        // Count mode.
        {"four battalions by RE", NORMAL, {DIV, DIV, DIV, BN, BN, BN, BN}, 0, 0},
        {"four battalions by count", NORMAL, {DIV, DIV, DIV, BN, BN, BN, BN}, 1, 1},
        {"three artillery battalions by RE", NORMAL, join(FULL, {ART_BN, ART_BN, ART_BN}), 0, 0},
        {"three artillery battalions by count", NORMAL, join(FULL, {ART_BN, ART_BN, ART_BN}), 1, 1},
        {"hidden partisans by count", NORMAL, {DIV, DIV, DIV, BN, BN, BN, {UT_PARTISAN, SIZE_BATTALION, PLAIN}}, 1, 0},
    };
    // Worked example: FULL already holds 3 RE of regiments, so one more battalion (0.5 RE) makes
    // 3.5 RE and the stack illegal; four battalions (2 RE) pass by RE but fail by count.
    for (const Case &k : cases) {
        // Set on every pass so no case inherits the previous case's counting mode.
        StackNDivType = k.byCount;
        Arrange(k.place, k.stack);
        EXPECT_EQ(k.illegal, map->IsIllegalStack(CC, CR)) << k.what;
        // Both queries are checked so that they cannot disagree on the same stack.
        EXPECT_EQ(!k.illegal, map->IsLegalStack(CC, CR)) << k.what;
    }
}

// Fixed defences, trucks, transports and units in overstack never take
// room.
TEST_F(StackingTest, UnitsThatTakeNoRoom) {
    // Each entry is added on top of FULL, which is already at its limit, so any room the entry
    // took would make the stack illegal.
    const U free[] = {
        {UT_PORT_FORT, SIZE_REGIMENT, PLAIN}, {UT_POS_HEAVY_AA, SIZE_REGIMENT, PLAIN},
        {UT_POS_LIGHT_AA, SIZE_REGIMENT, PLAIN}, {UT_TRUCK, SIZE_REGIMENT, PLAIN},
        {UT_FORTIFIED_AREA, SIZE_DIVISION, PLAIN}, {UT_TRANSPORT, SIZE_REGIMENT, PLAIN},
        {UT_INFANTRY, SIZE_DIVISION, OVERSTACK}, {UT_INFANTRY, SIZE_REGIMENT, OVERSTACK},
    };
    for (const U &u : free) {
        Arrange(NORMAL, join(FULL, {u}));
        // These rows have no names, so a failure is labelled by type and size numbers.
        EXPECT_EQ(0, map->IsIllegalStack(CC, CR)) << "type " << u.type << " size " << u.size;
    }
    // Nor do other counters, nor selected units of the hex.
    Arrange(NORMAL, FULL);
    Put(CC, CR, new MyAirUnit);
    // The selected division is never put on the hex; LineSelected together with cur on the hex
    // make it the hex's selection, and the full stack must still count as legal.
    MyUnit *selected = Make(DIV);
    LineSelected = selected;
    cur = wxPoint(CC, CR);
    EXPECT_EQ(0, map->IsIllegalStack(CC, CR));
    // The globals are reset so later tests see no selection.
    LineSelected = nullptr;
    cur = wxPoint(-1, -1);
    delete selected;

    // Column -1 and row 5 lie off the fixture's map, and both give 0.
    EXPECT_EQ(0, map->IsIllegalStack(-1, 0));
    EXPECT_EQ(0, map->IsIllegalStack(0, 5));
}

}  // namespace
