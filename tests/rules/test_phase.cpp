// The checks before a phase ends and the work done when a phase begins, on a
// real map window with a small map.
#include "common/mapwindow.h"
#include "mapview/mymap.h"
#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/hit.h"
#include "model/misc.h"
#include "model/rulevalues.h"
#include "model/ship.h"
#include "model/sit.h"
#include "model/unit.h"

#include <string>

namespace {

// With CMV set, CanEndPhase shows this note before its other checks report.
const char *const CombatMarkerNote =
    "NOTE: your combat markers are still visible, you can hide\n"
    "them by using 'View->Show Combat Markers' command";

class PhaseWorkTest : public MapWindowTest {
  protected:
    // Each test gets a 3 by 3 clear map. Hex numbers are 100 * c + r + 101, so (0, 0) is 101 and
    // (1, 2) is 203, and every hex has its own id. CMV is cleared so that the combat-marker note
    // appears only where a test sets it.
    void SetUp() override {
        MapWindowTest::SetUp();
        ResizeMap(3, 3);
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r) {
                map->GetHex(c, r)->SetTerrainType(TERRAIN_CLEAR);
                map->GetHex(c, r)->SetMapIdWord(7);
                map->GetHex(c, r)->SetHexNumber(100 * c + r + 101);
            }
        CMV = 0;
    }

    // Sets the side before inserting into the hex's stack, and returns the argument's own type so
    // callers keep the subclass.
    template <typename T>
    T *Put(int c, int r, T *k, int side = SIDE_AXIS) {
        k->SetSide(side);
        map->GetSit(c, r)->InsertCounter(k);
        return k;
    }

    // The mission is stored as the plane's orders. The combat test's comment treats 6 as defensive
    // air support.
    MyAirUnit *Plane(int c, int r, int side, bool flying, int mission) {
        auto *a = Put(c, r, new MyAirUnit(), side);
        a->SetMA(10);
        a->SetFlying(flying);
        a->SetOrders(mission);
        return a;
    }

    // Produces the hex id as it appears in messages, so expected texts are built from it rather
    // than written out.
    std::string Id(int c, int r) {
        char id[32];
        map->GetHex(c, r)->GetHexId(id, sizeof id);
        return id;
    }

    // Same for a counter's short text, in a COUNTER_TEXT_SIZE buffer.
    static std::string Text(Counter *k) {
        char t[COUNTER_TEXT_SIZE];
        k->GetShortText(t);
        return t;
    }
};

TEST_F(PhaseWorkTest, MovementEndsOnlyWhenEveryFlyingPlaneHasAMission) {
    Phase = PHASE_MOVEMENT;
    // A flying plane with a mission does not hold the phase.
    Plane(2, 0, SIDE_AXIS, true, 5);
    EXPECT_EQ(1, map->CanEndPhase());

    // Column by column: the plane in column 1 is found before the one in
    // row 0 of column 2.
    MyAirUnit *first = Plane(1, 2, SIDE_ALLIED, true, 0);
    Plane(2, 0, SIDE_AXIS, true, 0);
    CMV = 1;
    int result = -1;
    // wxTEST_DIALOG expects exactly these dialogs, in this order. Only the Allied plane in column
    // 1 is named, so the check stops at the first missionless plane, whatever its side.
    wxTEST_DIALOG(result = map->CanEndPhase(), ExpectMessage(CombatMarkerNote, "HXM", wxOK, wxID_OK),
                  ExpectMessage(Text(first) + " is flying but has no mission at " + Id(1, 2), "HXM", wxOK, wxID_OK));
    EXPECT_EQ(0, result);
}

TEST_F(PhaseWorkTest, CombatWarnsOnceOfEachKindOfUnresolvedCombat) {
    Phase = PHASE_COMBAT;
    // Two hexes carry both kinds of target with a mission-3 plane. Only one warning of each kind
    // appears, air before ground, and the phase may still end.
    for (int c = 0; c < 2; ++c) {
        map->GetSit(c, 1)->SetAirTarget(1);
        map->GetSit(c, 1)->SetTarget(1);
        Plane(c, 1, SIDE_AXIS, true, 3);
    }
    int result = -1;
    wxTEST_DIALOG(result = map->CanEndPhase(),
                  ExpectMessage("Warning:\nthere are still unresoved air missions that\n"
                                "will be cancelled when you end the combat phase",
                                "HXM", wxOK, wxID_OK),
                  ExpectMessage("Warning:\nthere are still unresoved ground combats that\n"
                                "will be cancelled when you end the combat phase",
                                "HXM", wxOK, wxID_OK));
    EXPECT_EQ(1, result);

    // Defensive air support alone leaves no air mission to resolve.
    ResizeMap(3, 3);
    map->GetSit(0, 0)->SetAirTarget(1);
    Plane(0, 0, SIDE_ALLIED, true, 6);
    EXPECT_EQ(1, map->CanEndPhase());
}

TEST_F(PhaseWorkTest, FlyingPlanesHoldReactionAndExploitation) {
    // The table gives phase, phasing side, plane side and mission, and whether the flying plane
    // refuses the end. In exploitation even the phasing side needs mission 6. In reaction the
    // phasing side needs 6, while the other side may fly with 1.
    struct Case {
        int phase, phasing, planeSide, mission;
        bool refused;
    } cases[] = {
        {PHASE_EXPLOITATION, SIDE_AXIS, SIDE_AXIS, 6, false},  {PHASE_EXPLOITATION, SIDE_AXIS, SIDE_AXIS, 3, true},
        {PHASE_EXPLOITATION, SIDE_AXIS, SIDE_ALLIED, 6, true}, {PHASE_EXPLOITATION, SIDE_ALLIED, SIDE_AXIS, 0, true},
        {PHASE_REACTION, SIDE_ALLIED, SIDE_ALLIED, 6, false},  {PHASE_REACTION, SIDE_ALLIED, SIDE_ALLIED, 1, true},
        {PHASE_REACTION, SIDE_ALLIED, SIDE_AXIS, 1, false},    {PHASE_COMBAT, SIDE_AXIS, SIDE_AXIS, 0, false},
    };
    for (const Case &c : cases) {
        ResizeMap(3, 3);
        Phase = c.phase;
        // Current and phasing are always the same side in these cases.
        PhasingPlayer = CurrentPlayer = c.phasing;
        MyAirUnit *a = Plane(1, 1, c.planeSide, true, c.mission);
        Plane(0, 0, c.planeSide, false, 3);  // grounded planes never hold a phase
        int result = -1;
        if (c.refused) {
            wxTEST_DIALOG(result = map->CanEndPhase(),
                          ExpectMessage(Text(a) + " is still flying at " + Id(1, 1), "HXM", wxOK, wxID_OK));
        } else {
            result = map->CanEndPhase();
        }
        EXPECT_EQ(c.refused ? 0 : 1, result) << "phase " << c.phase << " mission " << c.mission;
    }
}

TEST_F(PhaseWorkTest, NavalPhasesRefillShipsKeepingWhatTheyOwe) {
    // The ship has class 50. In naval phases a negative MP counts against the refill: -4 becomes
    // 26 and -30 becomes 0. A positive remainder is not carried over: 12 becomes 30, not 42.
    // Outside naval phases the MP stay.
    struct Case {
        int phase, mp, after;
    } cases[] = {{PHASE_NAVAL1, -4, 26}, {PHASE_NAVAL1 + 4, 0, 30}, {PHASE_NAVAL6, 12, 30},
                 {PHASE_NAVAL10, -30, 0}, {PHASE_MOVEMENT, 12, 12}};
    for (const Case &c : cases) {
        ResizeMap(3, 3);
        auto *fleet = Put(2, 2, new MyShip(), SIDE_ALLIED);
        fleet->SetClass(50);
        fleet->SetMP(c.mp);
        Phase = c.phase;
        map->StartPhase();
        EXPECT_EQ(c.after, fleet->GetMP()) << "phase " << c.phase << " from " << c.mp;
    }
}

TEST_F(PhaseWorkTest, ActiveAirGroupsAreComparedWithAirfieldCapacity) {
    Phase = PHASE_MOVEMENT;
    // Of the three planes in (1, 0), only the grounded operative one counts against a hex without
    // an airfield. The glider and the flying plane do not.
    NewAFCapacitySystem = 1;
    Plane(1, 0, SIDE_AXIS, false, 0);
    auto *glider = Plane(1, 0, SIDE_AXIS, false, 0);
    glider->SetAirType(AIR_GLIDER);
    Plane(1, 0, SIDE_AXIS, true, 3);
    // One grounded operative plane on a hex without an airfield is too many.
    wxTEST_DIALOG(map->StartPhase(),
                  ExpectMessage("Number of active air groups exceed airfield capacity in hex " + Id(1, 0) +
                                    "!\nPlease inactivate extra air groups.",
                                "HXM", wxOK, wxID_OK));

    // The AF3 marker gives capacity 3 in this system; misc is unused past the insertion.
    auto *misc = Put(1, 0, new MyMisc(MISC_PERM_AF3));
    (void)misc;
    map->StartPhase();  // capacity 3: nothing to say

    // With the capacity system off, the same grounded plane on a fresh map draws no message.
    NewAFCapacitySystem = 0;
    ResizeMap(3, 3);
    Plane(0, 0, SIDE_AXIS, false, 0);
    map->StartPhase();
}

TEST_F(PhaseWorkTest, CombatAndExploitationClearOrders) {
    auto *unit = Put(2, 1, new MyUnit());
    // The stored position is deliberately different from the hex holding the unit. The combat
    // phase start sets it back to (2, 1).
    unit->SetPosition(0, 0);
    unit->SetAttackDir(4);
    auto *escort = Plane(2, 1, SIDE_AXIS, true, 23);
    auto *das = Plane(2, 1, SIDE_AXIS, true, 6);
    auto *bomber = Plane(2, 1, SIDE_AXIS, true, 3);
    map->GetSit(2, 1)->SetTarget(1);
    map->GetSit(2, 1)->SetAirTarget(1);

    Phase = PHASE_COMBAT;
    // In combat, the mission-23 escort loses its orders, while the bomber's mission 3 and the
    // ground target mark stay.
    map->StartPhase();
    int c = -1, r = -1;
    unit->GetPosition(&c, &r);
    EXPECT_EQ(2, c);
    EXPECT_EQ(1, r);
    EXPECT_EQ(0, escort->GetOrders());
    EXPECT_EQ(3, bomber->GetOrders());
    EXPECT_TRUE(map->GetSit(2, 1)->IsTarget());

    Phase = PHASE_EXPLOITATION;
    // In exploitation, the attack direction, the bomber's mission and both target marks go; the
    // mission-6 plane keeps its orders.
    map->StartPhase();
    EXPECT_EQ(0, unit->GetAttackDir());
    EXPECT_EQ(6, das->GetOrders());
    EXPECT_EQ(0, bomber->GetOrders());
    EXPECT_FALSE(map->GetSit(2, 1)->IsTarget());
    EXPECT_FALSE(map->GetSit(2, 1)->IsAirTarget());
}

TEST_F(PhaseWorkTest, TurnStartResetsTheTurnsMarksAndFlags) {
    Phase = PHASE_INITIAL;
    CurrentPlayer = SIDE_AXIS;
    CMV = 0;
    // Cleared by the turn start, as are the enemy hex's harassment, airfield capacity and AA marks
    // below.
    map->cmPassword = "secret";
    MySit *enemyHex = map->GetSit(0, 0);  // a new hex is Allied
    enemyHex->SetHarassmentHits(2);
    enemyHex->SetAFCapacity(3);
    enemyHex->SetAAFired(1);
    auto *own = Put(0, 0, new MyUnit(), SIDE_AXIS);
    own->SetAttackSupply(1);
    // Only the replay of the current player's unit is wiped; the Allied unit keeps its 'b'.
    own->PushReplay('a');
    auto *enemy = Put(0, 0, new MyUnit(), SIDE_ALLIED);
    enemy->SetAttackSupply(1);
    enemy->PushReplay('b');
    auto *plane = Plane(0, 0, SIDE_ALLIED, false, 0);
    plane->SetOperative(0);
    plane->SetStaged(1);
    plane->SetNight(1);
    plane->SetFlag(AF_FOUGHT | AF_JETTISON | AF_FIRED | AF_EXTENDED_RANGE);

    map->StartPhase();
    EXPECT_EQ(1, CMV);
    EXPECT_EQ("", map->cmPassword);
    EXPECT_EQ(0, enemyHex->GetHarassmentHits());
    EXPECT_EQ(0, enemyHex->GetAFCapacity());
    EXPECT_EQ(0, enemyHex->GetAAFired());
    EXPECT_FALSE(own->HasAttackSupply());
    EXPECT_FALSE(enemy->HasAttackSupply());
    // Passes when there is no replay record at all or its first entry is 0.
    EXPECT_FALSE(own->HasReplayRecord() && own->GetReplay(0));
    EXPECT_EQ('b', enemy->GetReplay(0));
    EXPECT_TRUE(plane->IsOperative());
    // The grounded enemy plane becomes operative again, and every listed flag is cleared,
    // including staged and night.
    EXPECT_EQ(0, plane->GetFlagWord() & (AF_STAGED | AF_NIGHT | AF_FOUGHT | AF_JETTISON | AF_FIRED | AF_EXTENDED_RANGE));
}

TEST_F(PhaseWorkTest, CoastalDefenceHitsOfOwnHexesGoAtTheTurnStart) {
    Phase = PHASE_INITIAL;
    // Allied is current, so (1, 1), Allied as every new hex, is the own hex. The Axis hex (2, 2)
    // is the enemy one.
    CurrentPlayer = SIDE_ALLIED;
    map->GetSit(1, 1)->SetCDHits(3);
    map->GetSit(2, 2)->SetCDHits(1);
    map->GetSit(2, 2)->SetOwner(SIDE_AXIS);
    map->GetSit(2, 2)->SetHarassmentHits(1);
    // Creates the hit marker first, so the test can see it removed with the hits.
    map->UpdateHitMarkers(1, 1);
    wxTEST_DIALOG(map->StartPhase(),
                  ExpectMessage("Hits removed from coastal defences at " + Id(1, 1), "Message", wxOK, wxID_OK));
    EXPECT_EQ(0, map->GetSit(1, 1)->GetCDHits());
    EXPECT_EQ(nullptr, map->GetSit(1, 1)->GetStack()) << "the hit marker goes with the hits";
    // An enemy hex keeps its coastal-defence hits and loses its harassment.
    EXPECT_EQ(1, map->GetSit(2, 2)->GetCDHits());
    EXPECT_EQ(0, map->GetSit(2, 2)->GetHarassmentHits());
}

// Construction work of an own unit at the start of its turn.
class ConstructionTest : public PhaseWorkTest {
  protected:
    // The builder is put in (1, 1), with weather taken from zone 0 through Weather[0].
    MyUnit *Builder(int orders, int terrain, int weather) {
        map->GetHex(1, 1)->SetTerrainType(terrain);
        map->GetHex(1, 1)->SetWeatherZone(0);
        Weather[0] = weather;
        auto *u = Put(1, 1, new MyUnit(), SIDE_AXIS);
        u->SetOrders(orders);
        return u;
    }

    // Counts only misc counters of the given type in the stack of (1, 1).
    int CountMisc(int type) {
        int n = 0;
        for (Counter *k = map->GetSit(1, 1)->GetStack(); k; k = k->GetNext())
            if (k->GetKind() == CNT_MISC && static_cast<MyMisc *>(k)->GetType() == type)
                ++n;
        return n;
    }

    void SetUp() override {
        PhaseWorkTest::SetUp();
        OwnEveryHex();
    }

    // Needed again after each ResizeMap, because new hexes are Allied and the work here is for own
    // units in own hexes.
    void OwnEveryHex() {
        Phase = PHASE_INITIAL;
        CurrentPlayer = PhasingPlayer = SIDE_AXIS;
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                map->GetSit(c, r)->SetOwner(SIDE_AXIS);
    }
};

TEST_F(ConstructionTest, FortTakesTurnsByTerrainAndWeather) {
    struct Case {
        int terrain, weather, turnsNeeded;
    } cases[] = {{TERRAIN_CLEAR, WEATHER_CLEAR, 1}, {2, WEATHER_CLEAR, 1}, {5, WEATHER_CLEAR, 2},
                 {TERRAIN_CLEAR, WEATHER_SNOW, 2},  {5, WEATHER_MUD, 4}};
    for (const Case &c : cases) {
        ResizeMap(3, 3);
        OwnEveryHex();
        MyUnit *u = Builder(ORDERS_FORT, c.terrain, c.weather);
        // StartPhase runs turnsNeeded - 1 times without a fort, while the order turns count 1, 2,
        // and so on. The next call builds it. Terrain 5 in mud takes 4 turn starts.
        for (int turn = 1; turn < c.turnsNeeded; ++turn) {
            map->StartPhase();
            EXPECT_EQ(turn, u->GetOrderTurns());
            EXPECT_EQ(0, CountMisc(MISC_FORT));
        }
        wxTEST_DIALOG(map->StartPhase(),
                      ExpectMessage("Fort construction ready at " + Id(1, 1), "HXM", wxOK, wxID_OK));
        EXPECT_EQ(1, CountMisc(MISC_FORT)) << "terrain " << c.terrain << " weather " << c.weather;
        // Completion clears both the orders and the turn count.
        EXPECT_EQ(ORDERS_NONE, u->GetOrders());
        EXPECT_EQ(0, u->GetOrderTurns());
    }
}

TEST_F(ConstructionTest, AirfieldGrowsEveryMarkerOrStartsOne) {
    MyUnit *u = Builder(ORDERS_AIRFIELD, TERRAIN_CLEAR, WEATHER_CLEAR);
    wxTEST_DIALOG(map->StartPhase(),
                  ExpectMessage("Airfield construction ready at " + Id(1, 1), "HXM", wxOK, wxID_OK));
    EXPECT_EQ(1, CountMisc(MISC_PERM_AF3));

    // One more AF3 makes two, beside one AF12. Afterwards both AF3 are AF6 and the AF12 is
    // unchanged.
    Put(1, 1, new MyMisc(MISC_PERM_AF3));
    Put(1, 1, new MyMisc(MISC_PERM_AF12));
    // Re-issued because the first completion cleared the orders.
    u->SetOrders(ORDERS_AIRFIELD);
    wxTEST_DIALOG(map->StartPhase(),
                  ExpectMessage("Airfield capacity increased at " + Id(1, 1), "HXM", wxOK, wxID_OK));
    EXPECT_EQ(2, CountMisc(MISC_PERM_AF6));
    EXPECT_EQ(1, CountMisc(MISC_PERM_AF12));
    EXPECT_EQ(ORDERS_NONE, u->GetOrders());
}

TEST_F(ConstructionTest, PortIsRepairedAtOnceAndOnlyByOwnUnits) {
    MySit *sit = map->GetSit(1, 1);
    sit->SetPortDestroyed(1);
    // Adds the destroyed-port hit marker that the own repair must later remove.
    map->UpdateHitMarkers(1, 1);
    MyUnit *enemy = Builder(ORDERS_PORT, TERRAIN_CLEAR, WEATHER_CLEAR);
    enemy->SetSide(SIDE_ALLIED);
    // The Allied builder on Axis's turn does nothing, and no dialog is expected.
    map->StartPhase();
    EXPECT_TRUE(sit->IsPortDestroyed());

    MyUnit *u = Put(1, 1, new MyUnit(), SIDE_AXIS);
    u->SetOrders(ORDERS_PORT);
    // An own unit repairs the port at the first turn start, clears the hit and loses its orders.
    wxTEST_DIALOG(map->StartPhase(), ExpectMessage("Port at " + Id(1, 1) + " is now repaired", "HXM", wxOK, wxID_OK));
    EXPECT_FALSE(sit->IsPortDestroyed());
    EXPECT_FALSE(sit->HasHit(HIT_PORT_DESTROYED));
    EXPECT_EQ(ORDERS_NONE, u->GetOrders());
}

}  // namespace
