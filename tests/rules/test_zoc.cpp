// Zones of control, hex ownership and enemy presence.
#include "mapfixture.h"

#include "../model/sitcounters.h"

#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/misc.h"
#include "model/ship.h"

namespace {

using sittest::Unit;

// Helpers that place sittest::Unit counters on the fixture's 5 x 5 map; SetZone walks rows and
// columns 0 to 4.
class ZOCTest : public QueryMapTest {
  protected:
    // A ground unit with a full ZOC (2), a reduced one (1) or none (0).
    Unit *AddUnit(int c, int r, int zoc, int type = 20, int side = SIDE_AXIS) {
        // The zoc field is written after construction, so the value passed in is the one the map's
        // queries see.
        auto *u = new Unit(12, 4, type);
        u->zoc = zoc;
        u->SetSide(side);
        // The hex's owner is not changed here, so tests that need an owner call SetOwner
        // themselves.
        Put(c, r, u);
        return u;
    }
    // Tests that never call this keep the fixture's own zone, which ZoneAGroundUnitsByType expects
    // to be zone A.
    void SetZone(int zone) {
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c)
                Hex(c, r)->SetWeatherZone(zone);
    }
};

// Zone A: every ground unit but positional AA, trucks and fortified areas,
// whatever its ZOC setting and overstack.
TEST_F(ZOCTest, ZoneAGroundUnitsByType) {
    struct Case {
        // Worked example: type 20 with zoc 0, with or without overstack, still has a ZOC, while
        // types 45, 46, 58 and 61 with zoc 2 have none.
        int type, zoc, overstack, has;
    } cases[] = {
        {20, 0, 0, 1}, {20, 0, 1, 1}, {3, 1, 0, 1}, {45, 2, 0, 0}, {46, 2, 0, 0}, {58, 2, 0, 0}, {61, 2, 0, 0},
    };
    for (const Case &k : cases) {
        // The hex is cleared so each case sees only its own unit.
        Sit(1, 1)->DeleteCounters();
        AddUnit(1, 1, k.zoc, k.type)->overstack = k.overstack;
        EXPECT_EQ(k.has, map->HasZOC(1, 1)) << "type " << k.type;
    }
    // A truck beside an infantry unit: the infantry gives the ZOC.
    AddUnit(1, 1, 0, 20);
    // The last case's type 61 unit is still on (1,1); adding a type 20 unit with zoc 0 gives the
    // hex a ZOC.
    EXPECT_EQ(1, map->HasZOC(1, 1));
    // Markers and air groups exert none.
    Put(2, 2, new sittest::Marker(CNT_MISC, MISC_FORT));
    Put(2, 2, new MyAirUnit);
    EXPECT_EQ(0, map->HasZOC(2, 2));
}

// Elsewhere only a standing unit with a full ZOC of its own.
TEST_F(ZOCTest, OtherZonesAskTheUnits) {
    // Every hex goes to ZONE_B, so the unit's own zoc and overstack decide the result.
    SetZone(ZONE_B);
    struct Case {
        // Worked example: type 20 needs zoc 2 and no overstack; zoc 1 gives only the reduced ZOC,
        // and overstack removes even a zoc of 2.
        int type, zoc, overstack, has;
    } cases[] = {
        {20, 2, 0, 1}, {20, 1, 0, 0}, {20, 0, 0, 0}, {20, 2, 1, 0}, {58, 2, 0, 1},
    };
    for (const Case &k : cases) {
        Sit(1, 1)->DeleteCounters();
        AddUnit(1, 1, k.zoc, k.type)->overstack = k.overstack;
        EXPECT_EQ(k.has, map->HasZOC(1, 1)) << k.type << " zoc " << k.zoc << " overstack " << k.overstack;
        // A reduced ZOC is expected exactly when zoc is 1 and overstack is off; != 0 turns the int
        // result into a bool.
        EXPECT_EQ(k.zoc == 1 && !k.overstack, map->HasReducedZOC(1, 1) != 0) << k.type << " zoc " << k.zoc;
    }
    // Off-map coordinates give 0 for both queries.
    EXPECT_EQ(0, map->HasZOC(-1, 0));
    EXPECT_EQ(0, map->HasZOC(0, 5));
    EXPECT_EQ(0, map->HasReducedZOC(5, 0));
}

// The ZOC reaches the centre from a neighbour in any direction and belongs
// to the neighbour's owner, not to the units' side.
TEST_F(ZOCTest, ZOCOfTheNeighboursOwnerInEveryDirection) {
    struct Case {
        // owner is the neighbour hex's owner and unitSide its unit's side; row three, an Axis hex
        // holding an Allied unit, still yields an Axis ZOC, and a neutral hex yields none.
        int owner, unitSide, axis, allied;
    } cases[] = {
        {SIDE_AXIS, SIDE_AXIS, 1, 0},
        {SIDE_ALLIED, SIDE_ALLIED, 0, 1},
        {SIDE_AXIS, SIDE_ALLIED, 1, 0},
        {SIDE_NEUTRAL, SIDE_AXIS, 0, 0},
    };
    for (const Case &k : cases)
        for (int dir : ALL_DIRS) {
            // The map is rebuilt for each direction so the units of earlier directions add no ZOC.
            map->FreeMap();
            map->AllocMap();
            int nc, nr;
            Neighbour(CC, CR, dir, &nc, &nr);
            Sit(nc, nr)->SetOwner(k.owner);
            AddUnit(nc, nr, 2, 20, k.unitSide);
            EXPECT_EQ(k.axis, map->IsInAxisZOC(CC, CR)) << k.owner << " dir " << dir;
            EXPECT_EQ(k.allied, map->IsInAlliedZOC(CC, CR)) << k.owner << " dir " << dir;
            // The unit's own hex lies in no ZOC of its own.
            EXPECT_EQ(0, map->IsInAxisZOC(nc, nr) + map->IsInAlliedZOC(nc, nr)) << dir;
        }
}

// No ZOC reaches across a prohibited side; the reduced ZOC ignores sides.
TEST_F(ZOCTest, ProhibitedSidesStopTheZOC) {
    struct Case {
        SideFeature side;
        // Worked example: karst stops the ZOC in clear weather but not in frost, and a river never
        // stops it.
        int weather, zoc;
    } cases[] = {
        {SF_HIGH_MOUNTAIN, WEATHER_CLEAR, 0}, {SF_SEA, WEATHER_CLEAR, 0},   {SF_GLACIER, WEATHER_CLEAR, 0},
        {SF_KARST, WEATHER_CLEAR, 0},         {SF_KARST, WEATHER_FROST, 1}, {SF_PASS, WEATHER_FROST, 1},
        {SF_RIVER, WEATHER_CLEAR, 1},         {SF_MOUNTAIN, WEATHER_MUD, 1},
    };
    for (const Case &k : cases)
        for (int dir : ALL_DIRS) {
            map->FreeMap();
            map->AllocMap();
            SetZone(ZONE_B);
            // Weather is indexed by zone, and every hex was just set to ZONE_B, so both hexes
            // share this weather.
            Weather[ZONE_B] = k.weather;
            int nc, nr;
            Neighbour(CC, CR, dir, &nc, &nr);
            // The feature lies on the centre's side toward dir, that is, between the centre and
            // the neighbour.
            AddFeatureBetween(CC, CR, dir, k.side);
            Sit(nc, nr)->SetOwner(SIDE_ALLIED);
            AddUnit(nc, nr, 2, 20, SIDE_ALLIED);
            EXPECT_EQ(k.zoc, map->IsInAlliedZOC(CC, CR)) << k.side << " weather " << k.weather << " dir " << dir;
            // The unit is swapped for one with zoc 1; the reduced ZOC is expected in every case,
            // including those where the full ZOC was blocked.
            Sit(nc, nr)->DeleteCounters();
            AddUnit(nc, nr, 1, 20, SIDE_ALLIED);
            EXPECT_EQ(1, map->IsInAlliedReducedZOC(CC, CR)) << k.side << " dir " << dir;
            // The owner and the unit are both Allied, so no Axis reduced ZOC may appear.
            EXPECT_EQ(0, map->IsInAxisReducedZOC(CC, CR)) << k.side << " dir " << dir;
        }
}

// The friendly and enemy forms follow the side at the controls.
TEST_F(ZOCTest, FriendlyAndEnemyBySideAtTheControls) {
    // Two Axis hexes, one with a full-ZOC unit at (1,2) and one with a reduced-ZOC unit at (3,2);
    // both are expected to reach the centre hex.
    SetZone(ZONE_B);
    Sit(1, 2)->SetOwner(SIDE_AXIS);
    AddUnit(1, 2, 2);
    Sit(3, 2)->SetOwner(SIDE_AXIS);
    AddUnit(3, 2, 1);
    struct Case {
        // Worked example: with Axis at the controls the Axis ZOC counts as friendly; with Allied
        // it counts as enemy, and the unit at (3,2) makes enemyReduced 1.
        int player, friendly, enemy, enemyReduced;
    } cases[] = {{SIDE_AXIS, 1, 0, 0}, {SIDE_ALLIED, 0, 1, 1}};
    for (const Case &k : cases) {
        // CurrentPlayer is global and is set on every pass, before any query.
        CurrentPlayer = k.player;
        EXPECT_EQ(k.friendly, map->IsInFriendlyZOC(CC, CR)) << k.player;
        EXPECT_EQ(k.enemy, map->IsInEnemyZOC(CC, CR)) << k.player;
        EXPECT_EQ(k.enemyReduced, map->IsInEnemyReducedZOC(CC, CR)) << k.player;
    }
}

// Map corners: only the neighbours on the map count.
TEST_F(ZOCTest, ZOCAtTheMapEdges) {
    // (1,0) is expected to reach corner (0,0), and (3,4) to reach (4,4); corner (4,0) has neither
    // as a neighbour.
    Sit(1, 0)->SetOwner(SIDE_AXIS);
    AddUnit(1, 0, 2);
    Sit(3, 4)->SetOwner(SIDE_AXIS);
    AddUnit(3, 4, 2);
    EXPECT_EQ(1, map->IsInAxisZOC(0, 0));
    EXPECT_EQ(1, map->IsInAxisZOC(4, 4));
    EXPECT_EQ(0, map->IsInAxisZOC(4, 0));
    // Off-map hexes give 0 even when they lie beside a unit, as (5,4) does beside (3,4).
    EXPECT_EQ(0, map->IsInAxisZOC(-1, 0));
    EXPECT_EQ(0, map->IsInAxisZOC(5, 4));
    EXPECT_EQ(0, map->IsInAxisReducedZOC(2, -1));
}

TEST_F(ZOCTest, OwnershipAndEnemyPresence) {
    struct Case {
        const char *what;
        int owner;
        int counterSide;
        int counterKind;  // CNT_UNIT, CNT_AIRUNIT (flying or not), CNT_MISC, or 0 for none
        bool flying;
        // Expected IsEnemyHex, IsOccupiedForeignHex and IsOccupiedOwnHex for Axis; a flying air
        // group or a marker counts as foreign but not as enemy.
        int enemy, foreign, own;
    } cases[] = {
        {"enemy unit in an enemy hex", SIDE_ALLIED, SIDE_ALLIED, CNT_UNIT, false, 1, 1, 0},
        {"enemy unit in a neutral hex", SIDE_NEUTRAL, SIDE_ALLIED, CNT_UNIT, false, 1, 1, 0},
        {"enemy unit in an own hex", SIDE_AXIS, SIDE_ALLIED, CNT_UNIT, false, 0, 0, 1},
        {"own unit in an enemy hex", SIDE_ALLIED, SIDE_AXIS, CNT_UNIT, false, 0, 1, 0},
        {"grounded enemy air group", SIDE_ALLIED, SIDE_ALLIED, CNT_AIRUNIT, false, 1, 1, 0},
        {"flying enemy air group", SIDE_ALLIED, SIDE_ALLIED, CNT_AIRUNIT, true, 0, 1, 0},
        {"enemy marker", SIDE_ALLIED, SIDE_ALLIED, CNT_MISC, false, 0, 1, 0},
        {"empty enemy hex", SIDE_ALLIED, 0, 0, false, 0, 0, 0},
        {"empty own hex", SIDE_AXIS, 0, 0, false, 0, 0, 0},
    };
    // Axis is at the controls for every row, so "enemy" always means Allied here.
    CurrentPlayer = SIDE_AXIS;
    for (const Case &k : cases) {
        map->FreeMap();
        map->AllocMap();
        Sit(CC, CR)->SetOwner(k.owner);
        // c stays null for the empty rows, and nothing is put on the hex.
        Counter *c = nullptr;
        if (k.counterKind == CNT_UNIT) {
            c = new Unit(12, 4);
        } else if (k.counterKind == CNT_AIRUNIT) {
            c = new MyAirUnit;
            c->SetFlying(k.flying);
        } else if (k.counterKind == CNT_MISC) {
            c = new sittest::Marker(CNT_MISC, MISC_FORT);
        }
        if (c) {
            c->SetSide(k.counterSide);
            Put(CC, CR, c);
        }
        EXPECT_EQ(k.enemy, map->IsEnemyHex(CC, CR)) << k.what;
        EXPECT_EQ(k.foreign, map->IsOccupiedForeignHex(CC, CR)) << k.what;
        EXPECT_EQ(k.own, map->IsOccupiedOwnHex(CC, CR)) << k.what;
        // Hex ownership follows owner alone, whatever counters the hex holds.
        EXPECT_EQ(k.owner == SIDE_AXIS, map->IsAxisHex(CC, CR) != 0) << k.what;
        EXPECT_EQ(k.owner == SIDE_ALLIED, map->IsAlliedHex(CC, CR) != 0) << k.what;
        // Each neighbour is expected to be adjacent to an enemy exactly when the centre is an
        // enemy hex.
        for (int dir : ALL_DIRS) {
            int nc, nr;
            Neighbour(CC, CR, dir, &nc, &nr);
            EXPECT_EQ(k.enemy, map->IsAdjacentToEnemy(nc, nr)) << k.what << " dir " << dir;
        }
    }
    // At columns -1 and 5 all five queries are expected to return 0 together.
    for (int c : {-1, 5})
        EXPECT_EQ(0, map->IsEnemyHex(c, 0) + map->IsAxisHex(c, 0) + map->IsAlliedHex(c, 0) +
                         map->IsOccupiedForeignHex(c, 0) + map->IsOccupiedOwnHex(c, 0));
}

// The port's ship: the first ship of the stack, else of the selection when
// the hex is the selected one.
TEST_F(ZOCTest, ShipOfAHex) {
    // Makes a new ship with a side and a nationality, which the test then puts on a hex or
    // selects.
    auto ship = [](int side, int nationality) {
        auto *s = new MyShip;
        s->SetSide(side);
        s->SetNationality(nationality);
        return s;
    };
    EXPECT_EQ(0, map->GetShipNationality(1, 1));
    // The marker is skipped, and the first ship put (nationality 5) wins over the later one (9).
    Put(1, 1, new sittest::Marker(CNT_MISC, MISC_FORT));
    Put(1, 1, ship(SIDE_AXIS, 5));
    Put(1, 1, ship(SIDE_ALLIED, 9));
    EXPECT_EQ(5, map->GetShipNationality(1, 1));
    EXPECT_EQ(SIDE_AXIS, map->GetShipSide(1, 1));

    // The selected ship is never put; with cur at (2,2) it serves as the ship of that otherwise
    // empty hex.
    MyShip *selected = ship(SIDE_ALLIED, 7);
    LineSelected = selected;
    cur = wxPoint(2, 2);
    EXPECT_EQ(7, map->GetShipNationality(2, 2));
    EXPECT_EQ(SIDE_ALLIED, map->GetShipSide(2, 2));
    EXPECT_EQ(5, map->GetShipNationality(1, 1)) << "the hex's own ship comes first";
    cur = wxPoint(3, 3);
    // Once cur moves to (3,3), hex (2,2) has no ship.
    EXPECT_EQ(0, map->GetShipNationality(2, 2)) << "the selection belongs to another hex";
    EXPECT_EQ(0, map->GetShipSide(5, 0));
    // The globals are reset, and the selected ship is deleted here because it was never put on the
    // map.
    LineSelected = nullptr;
    cur = wxPoint(-1, -1);
    delete selected;
}

TEST_F(ZOCTest, CurrentHex) {
    cur = wxPoint(3, 1);
    EXPECT_EQ(1, map->IsCurHex(3, 1));
    // (1,3) swaps the column and row of cur and must not match.
    EXPECT_EQ(0, map->IsCurHex(1, 3));
    cur = wxPoint(-1, -1);
    EXPECT_EQ(0, map->IsCurHex(3, 1));
}

}  // namespace
