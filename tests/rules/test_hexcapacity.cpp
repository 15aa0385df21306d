// Airfield and port capacities and coastal defence of a hex.
#include "mapfixture.h"

#include "../model/sitcounters.h"

#include "model/misc.h"
#include "model/pts.h"
#include "model/rulevalues.h"

#include <vector>

namespace {

using sittest::Marker;

// A ground unit with an AA strength.
class AAUnit : public sittest::Unit {
  public:
    // A unit of the given type whose GetAA reports aa; CoastalDefence uses it for port
    // fortifications, positional AA and artillery.
    AAUnit(int type, int aa) : Unit(12, 0, type), aa(aa) {}
    int GetAA() override { return aa; }
    int aa;
};

class CapacityTest : public QueryMapTest {
  protected:
    // Each call appends a new city of the given kind to the hex, so calling it once on a fresh map
    // makes that city the hex's first.
    void SetFirstCity(int c, int r, int kind) {
        auto *city = new MyCity;
        city->SetKind(kind);
        Hex(c, r)->AppendCity(city);
    }
};

// TmpAFCap is the capacity of a temporary airfield, 2 here. Cities and airfields add up (a dot
// city's 3 plus an AF3 is 6, and 2 hits leave 4), hits come off before the cap of 12 (an AF12 plus
// an AF6 with 3 hits still gives 12), and the result never drops below 0.
TEST_F(CapacityTest, AirfieldCapacityHeldBetweenZeroAndTwelve) {
    TmpAFCap = 2;
    struct Case {
        const char *what;
        int city;  // -1 for none
        std::vector<int> markers;
        int hits, used;
        int capacity, free;
    } cases[] = {
        {"nothing", -1, {}, 0, 0, 0, 0},
        {"dot city", CITY_DOT, {}, 0, 0, 3, 3},
        {"reference city", CITY_REFERENCE, {}, 0, 1, 1, 0},
        {"full hex city", CITY_FULL_HEX, {}, 0, 2, 6, 4},
        {"fortress and a 9 airfield", CITY_FORTRESS2, {MISC_PERM_AF9}, 0, 0, 10, 10},
        {"temporary airfield", -1, {MISC_TEMP_AF}, 0, 0, 2, 2},
        {"two airfields above the top", CITY_PARTIAL_HEX, {MISC_PERM_AF12, MISC_PERM_AF6}, 0, 0, 12, 12},
        {"hits from above the top", CITY_PARTIAL_HEX, {MISC_PERM_AF12, MISC_PERM_AF6}, 3, 0, 12, 12},
        {"hits", CITY_DOT, {MISC_PERM_AF3}, 2, 0, 4, 4},
        {"more hits than capacity", CITY_DOT, {}, 7, 0, 0, 0},
        {"more used than capacity", CITY_DOT, {}, 0, 9, 3, 0},
        {"a map text gives nothing", CITY_MAPTEXT, {MISC_FORT}, 0, 0, 0, 0},
    };
    for (const Case &k : cases) {
        map->FreeMap();
        map->AllocMap();
        if (k.city >= 0)
            SetFirstCity(CC, CR, k.city);
        for (int m : k.markers)
            Put(CC, CR, new Marker(CNT_MISC, m));
        Sit(CC, CR)->SetAFHits(k.hits);
        // This sets the capacity already in use; free capacity is capacity minus it, never below
        // 0, so a dot city with 9 used has 0 free.
        Sit(CC, CR)->SetAFCapacity(k.used);
        EXPECT_EQ(k.capacity, map->GetAFCapacity(CC, CR)) << k.what;
        EXPECT_EQ(k.free, map->GetFreeAFCapacity(CC, CR)) << k.what;
    }
}

// The cases give minor 3, standard 6, major 12 and great 24, and a mulberry adds 6. Free capacity
// is capacity minus hits and may go negative (3 - 5 = -2); a destroyed port keeps its capacity but
// has 0 free.
TEST_F(CapacityTest, PortCapacity) {
    struct Case {
        const char *what;
        int type;
        bool mulberry;
        int hits;
        bool destroyed;
        int capacity, free;
    } cases[] = {
        {"no port", PORT_NONE, false, 0, false, 0, 0},
        {"minor", PORT_MINOR, false, 1, false, 3, 2},
        {"standard", PORT_STANDARD, false, 0, false, 6, 6},
        {"major", PORT_MAJOR, false, 4, false, 12, 8},
        {"great", PORT_GREAT, false, 0, false, 24, 24},
        {"unknown type", 9, false, 0, false, 0, 0},
        {"mulberry on a beach", PORT_NONE, true, 0, false, 6, 6},
        {"mulberry at a minor port", PORT_MINOR, true, 0, false, 9, 9},
        {"hits beyond the capacity", PORT_MINOR, false, 5, false, 3, -2},
        {"destroyed", PORT_MAJOR, false, 0, true, 12, 0},
    };
    for (const Case &k : cases) {
        map->FreeMap();
        map->AllocMap();
        SetPortType(Hex(CC, CR), k.type);
        // The case stops if the port type did not stick, since every expectation after it depends
        // on that type.
        ASSERT_EQ(k.type, Hex(CC, CR)->GetPortType());
        if (k.mulberry)
            Put(CC, CR, new Marker(CNT_MISC, MISC_MULBERRY));
        Sit(CC, CR)->SetPortHits(k.hits);
        Sit(CC, CR)->SetPortDestroyed(k.destroyed);
        EXPECT_EQ(k.capacity, map->GetPortCapacity(CC, CR)) << k.what;
        EXPECT_EQ(k.free, map->GetFreePortCapacity(CC, CR)) << k.what;
    }
}

// Last column and row are on the map; the width and the height are not.
TEST_F(CapacityTest, OffTheMapEverythingIsZero) {
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 5; ++r) {
            SetFirstCity(c, r, CITY_FULL_HEX);
            SetPortType(Hex(c, r), PORT_GREAT);
        }
    // (4,4) is a real hex with full capacity, so the zeros below come from the bounds check, not
    // from an empty hex.
    EXPECT_EQ(6, map->GetAFCapacity(4, 4));
    EXPECT_EQ(24, map->GetPortCapacity(4, 4));
    struct Spot {
        int c, r;
    } off[] = {{5, 0}, {0, 5}, {-1, 0}, {0, -1}, {5, 5}};
    for (const Spot &h : off) {
        EXPECT_EQ(0, map->GetAFCapacity(h.c, h.r)) << h.c << "," << h.r;
        EXPECT_EQ(0, map->GetFreeAFCapacity(h.c, h.r)) << h.c << "," << h.r;
        EXPECT_EQ(0, map->GetPortCapacity(h.c, h.r)) << h.c << "," << h.r;
        EXPECT_EQ(0, map->GetFreePortCapacity(h.c, h.r)) << h.c << "," << h.r;
        EXPECT_EQ(0, map->CalcCoastalDefence(h.c, h.r)) << h.c << "," << h.r;
    }
}

// Port points count only while EnableCDCalc is on: 1 for a minor or standard port, 2 for a major
// one, 6 for a great port with a fortress. Markers and units count either way. Siege artillery
// adds twice its RE, truncated, so 1.5 RE gives 3 (with a major port's 2 and a coastal marker's 1,
// a total of 6), and 0.7 RE gives 1.4, which becomes 1.
TEST_F(CapacityTest, CoastalDefence) {
    auto status = [](int kind, int points) {
        // A status marker of the given kind with its points; only the PTS_COASTAL kind adds its
        // points to the defence.
        auto *p = new MyPts(kind);
        p->SetPoints(points);
        return p;
    };
    auto unit = [](int type, float re, int nationality, int aa) {
        auto *u = new AAUnit(type, aa);
        u->re = re;
        u->nationality = nationality;
        return u;
    };
    struct Case {
        const char *what;
        int rule, port, city;
        std::vector<Counter *> counters;
        int points;
    } cases[] = {
        {"minor port without the rule", 0, PORT_MINOR, CITY_FORTRESS2, {}, 0},
        {"minor port", 1, PORT_MINOR, -1, {}, 1},
        {"standard port", 1, PORT_STANDARD, -1, {}, 1},
        {"major port", 1, PORT_MAJOR, -1, {}, 2},
        {"great port and fortress", 1, PORT_GREAT, CITY_FORTRESS2, {}, 6},
        {"other fortress", 1, PORT_NONE, CITY_FORTRESS, {}, 0},
        {"coastal status marker", 0, PORT_NONE, -1, {status(PTS_COASTAL, 5)}, 5},
        {"other status marker", 0, PORT_NONE, -1, {status(PTS_DEFENCE, 5)}, 0},
        {"port fortification", 0, PORT_NONE, -1, {unit(44, 1, 0, 0)}, 2},
        {"fort", 0, PORT_NONE, -1, {new Marker(CNT_MISC, MISC_FORT)}, 1},
        {"airfield", 0, PORT_NONE, -1, {new Marker(CNT_MISC, MISC_PERM_AF3)}, 0},
        {"positional AA of nationality 6", 0, PORT_NONE, -1, {unit(45, 1, 6, 7)}, 3},
        {"light positional AA of nationality 6", 0, PORT_NONE, -1, {unit(46, 1, 6, 4)}, 2},
        {"positional AA of another nationality", 0, PORT_NONE, -1, {unit(45, 1, 5, 8)}, 0},
        {"siege artillery doubles its RE onto the total",
         1,
         PORT_MAJOR,
         -1,
         {status(PTS_COASTAL, 1), unit(21, 1.5f, 0, 0)},
         6},
        {"siege artillery truncates", 0, PORT_NONE, -1, {unit(21, 0.7f, 0, 0)}, 1},
        {"ordinary unit", 0, PORT_NONE, -1, {unit(20, 2, 6, 9)}, 0},
    };
    for (Case &k : cases) {
        map->FreeMap();
        map->AllocMap();
        // The rule is set per case, so cases with it off show what counts without the port and
        // fortress points.
        EnableCDCalc = k.rule;
        SetPortType(Hex(CC, CR), k.port);
        if (k.city >= 0)
            SetFirstCity(CC, CR, k.city);
        for (Counter *c : k.counters)
            Put(CC, CR, c);
        EXPECT_EQ(k.points, map->CalcCoastalDefence(CC, CR)) << k.what;
    }
}

}  // namespace
