#include "kaldscn.h"

#include "kaldmap.h"
#include "mapview/mymap.h"
#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/misc.h"
#include "model/note.h"
#include "model/pts.h"
#include "model/replpool.h"
#include "model/rp.h"
#include "model/rulevalues.h"
#include "model/scenario.h"
#include "model/ship.h"
#include "model/sit.h"
#include "model/unit.h"

#include <sstream>
#include <vector>

namespace {

const int W = KALD_WIDTH, H = KALD_HEIGHT;
// The axis airfield, north of Grauwald.
const int AXIS_AF_C = 46, AXIS_AF_R = 21;
std::vector<MySit> sits(W *H);
MySit &Sit(int c, int r) { return sits[r * W + c]; }

// The first land column of a row, where its port lies.
int Coast(int r) {
    int c = 0;
    while (c < W - 1 && (KaldTerrain(c, r) == 8 || KaldTerrain(c, r) == 16 || KaldTerrain(c, r) == 32))
        ++c;
    return c;
}

template <class K>
K *Place(int c, int r, K *k, int side) {
    k->SetSide(side);
    k->SetPosition(c, r);
    Sit(c, r).InsertCounter(k);
    return k;
}

MyUnit *Unit(int type, int nat, int size, int att, int def, int ma, const char *id) {
    MyUnit *u = new MyUnit;
    u->SetType(type);
    u->SetNationality(nat);
    u->SetSize(size);
    u->SetAttack(att);
    u->SetDefense(def);
    u->SetMA(ma);
    u->SetMP(ma);
    u->SetId(id);
    return u;
}

MyAirUnit *Plane(int type, int nat, int att, int def, int tac, int range, const char *name) {
    MyAirUnit *a = new MyAirUnit;
    a->SetAirType(type);
    a->SetNationality(nat);
    a->SetAttack(att);
    a->SetDefense(def);
    a->SetTacticalBombing(tac);
    a->SetRange(range);
    a->SetMP(range);
    a->SetName(name);
    return a;
}

MyShip *Ship(int cls, int nat, const char *name) {
    MyShip *s = new MyShip;
    s->SetClass(cls);
    s->SetNationality(nat);
    s->SetName(name);
    s->SetGunnery(6, 3, 1);
    s->SetHits(4, 4);
    s->SetShipAA(2);
    return s;
}

void PlaceForces() {
    // The Axis holds the east of the region, the Allies the coast; the
    // front runs along the Kalda.
    const int size[] = {12, 10, 8, 13};
    for (int r = 6; r < H - 6; r += 3) {
        const int front = 27 + (r % 2);
        Place(front, r, Unit(20, 0, size[r % 4], 6, 7, 4, "44"), SIDE_AXIS);
        Place(front + 1, r, Unit(r % 2 ? 3 : 27, 1, 12, 10, 8, 8, "2 SS"), SIDE_AXIS)->SetMotorized(1);
        Place(front - 3, r, Unit(20, 2, 12, 5, 6, 4, "7"), SIDE_ALLIED);
        Place(front - 4, r, Unit(r % 2 ? 4 : 3, 0, 10, 4, 3, 6, "1 Arm"), SIDE_ALLIED);
    }
    // Two Axis divisions and their guns pushed across the front, ordered to
    // attack the allied division in the forest west of them (4 to 1).
    Sit(25, 24).SetOwner(SIDE_AXIS);
    Place(25, 24, Unit(20, 0, 12, 9, 7, 4, "17"), SIDE_AXIS)->SetAttackDir(32);
    Place(25, 24, Unit(20, 0, 12, 8, 7, 4, "18"), SIDE_AXIS)->SetAttackDir(32);
    Place(25, 24, Unit(4, 0, 10, 7, 3, 4, "105"), SIDE_AXIS)->SetAttackDir(32);
    Sit(24, 24).SetTarget(1);
    // A corps stacked in Kaldberg with its artillery and a status marker.
    Place(22, 22, Unit(13, 1, 13, 0, 1, 4, "XX Corps"), SIDE_ALLIED);
    Place(22, 22, Unit(4, 1, 8, 3, 2, 4, "155"), SIDE_ALLIED);
    MyPts *guns = Place(22, 22, new MyPts(PTS_ATTACK), SIDE_ALLIED);
    guns->SetPoints(3);
    guns->SetCaption("Fortress guns");

    // Airfields, air groups on them, one flying a mission. A counter in a
    // dot city's hex would hide the name under the dot: the axis airfield
    // lies beside Grauwald, the raid flies north of Feldhain.
    Place(AXIS_AF_C, AXIS_AF_R, new MyMisc(MISC_PERM_AF6), SIDE_AXIS);
    Place(AXIS_AF_C, AXIS_AF_R, Plane(0, 0, 4, 5, 0, 12, "JG 51"), SIDE_AXIS);
    Place(AXIS_AF_C, AXIS_AF_R, Plane(2, 0, 0, 1, 6, 14, "KG 3"), SIDE_AXIS);
    MyAirUnit *stuka = Place(38, 21, Plane(4, 0, 1, 2, 5, 10, "StG 1"), SIDE_AXIS);
    stuka->SetFlying(1);
    stuka->SetOrders(1);
    // The allied airfield lies outside Neuburg, whose fortress stays in
    // sight.
    Place(17, 37, new MyMisc(MISC_PERM_AF3), SIDE_ALLIED);
    Place(17, 37, Plane(0, 1, 3, 4, 0, 12, "Sqn 12"), SIDE_ALLIED);
    Place(17, 37, Plane(2, 1, 0, 1, 5, 16, "Sqn 101"), SIDE_ALLIED);
    // Light AA guarding the allied airfield: it fires at raiders in Combat.
    Place(17, 37, Unit(22, 1, SIZE_BATTALION, 0, 1, 4, "12 AA"), SIDE_ALLIED)->SetAA(4);

    // Fleets and ships off the coast, a convoy in Kaldhafen.
    Place(2, 12, Ship(5, 0, "Kaldfjord"), SIDE_ALLIED);
    Place(2, 12, Ship(12, 0, "Vessa"), SIDE_ALLIED);
    Place(1, 30, Ship(FLEET_BASE + 1, 0, "Home Fleet"), SIDE_ALLIED);
    Place(3, 5, Ship(9, 0, "Ostsee"), SIDE_AXIS);

    // Construction, fieldworks and resource points.
    Place(30, 22, new MyMisc(MISC_FORT), SIDE_AXIS);
    Place(26, 10, new MyMisc(MISC_FIELDWORKS), SIDE_ALLIED);
    Place(26, 34, new MyMisc(MISC_ENTRENCHMENT), SIDE_ALLIED);
    Place(50, 26, new MyRP, SIDE_AXIS)->SetPoints(4);
    Place(48, 30, new MyRP, SIDE_AXIS)->SetPoints(2);

    // Orders of the day for both sides.
    MyNote *order = Place(30, 22, new MyNote(NOTE_TEXT), SIDE_AXIS);
    order->SetTitle("Orders");
    order->SetText("Hold the Kalda crossings.\nRelief from the east in two turns.");
    MyNote *plan = Place(22, 22, new MyNote(NOTE_TEXT), SIDE_ALLIED);
    plan->SetTitle("Plan");
    plan->SetText("Break out across the river at Ostmark.");
}

void DamageAndOwnership() {
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c)
            Sit(c, r).SetOwner(c >= 27 ? SIDE_AXIS : SIDE_ALLIED);
    Sit(AXIS_AF_C, AXIS_AF_R).SetAFHits(2);
    Sit(30, 22).SetRailBroken(1);
    Sit(Coast(10), 10).SetPortHits(3);
    Sit(Coast(17) - 1, 17).SetAxisMines(2);
    Sit(Coast(25) - 1, 25).SetAlliedMines(3);
    // Its number is written on the hit marker, clear of Ostmark's symbol.
    Sit(31, 23).SetHarassmentHits(1);
    Sit(Coast(40), 40).SetPortDestroyed(1);
    Sit(22, 22).SetCDHits(1);
    Sit(34, 18).SetIsolated(1);
    Sit(34, 18).SetSupply(2);
    Sit(28, 9).SetBridgeBreak(32, 1);
    Sit(28, 9).SetGauge(1);
}

// A pooled counter belongs to its pool's side: the pool window draws it in
// that side's colours.
void Pool(CounterPool &pool, int side, Counter *k) {
    k->SetSide(side);
    pool.Add(k);
}

void FillPools() {
    Pool(ReplPools[SIDE_AXIS], SIDE_AXIS, Unit(20, 0, 12, 6, 7, 4, "95"));
    Pool(ReplPools[SIDE_ALLIED], SIDE_ALLIED, Unit(3, 0, 10, 5, 4, 8, "4 Arm"));
    Pool(ReplPools[SIDE_ALLIED], SIDE_ALLIED, Unit(20, 2, 12, 5, 6, 4, "11"));
    Pool(AirReplPools[SIDE_AXIS], SIDE_AXIS, Plane(0, 0, 4, 4, 0, 12, "JG 54"));
    Pool(AirReplPools[SIDE_ALLIED], SIDE_ALLIED, Plane(1, 1, 3, 3, 1, 10, "Sqn 5"));
}

}  // namespace

std::string MakeKaldScenario() {
    SetDefaultRuleValues();
    Turns = 2;
    Year = 43;
    Month = 4;
    Turn = 1;
    PhasingPlayer = CurrentPlayer = SIDE_AXIS;
    Phase = PHASE_MOVEMENT;
    // The combat markers are shown: the attack ordered below can be looked at
    // and resolved.
    CMV = 1;
    for (int z = 0; z < 7; ++z)
        Weather[z] = z < 2 ? WEATHER_MUD : WEATHER_CLEAR;
    Ice[0] = 1;

    DamageAndOwnership();
    PlaceForces();
    FillPools();

    ScenarioImage image;
    image.width = W;
    image.height = H;
    image.mapFile = "kald.map";
    image.crtName = "qv.crt";
    image.tecName = "qv.tec";
    static LossTable losses = {}, isolated = {};
    losses[43][3][0][SIDE_AXIS] = 12;
    losses[43][3][1][SIDE_ALLIED] = 17;
    isolated[43][3][1][SIDE_ALLIED] = 4;
    image.losses = &losses[0][0][0][0];
    image.isolatedLosses = &isolated[0][0][0][0];
    image.sit = [](int c, int r) { return &Sit(c, r); };
    std::ostringstream out;
    WriteScenario(out, image);
    return out.str();
}
