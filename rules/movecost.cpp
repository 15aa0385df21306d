// What a ground unit pays to step from a hex into a neighbour: terrain by
// weather, the hexside, roads and trails, weather zone A and the zones of
// control; and what an overrun gives back for the zones it leaves.
#include "rules/movecost.h"

#include "mapview/mymap.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/hextype.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/unit.h"
#include "model/unittypes.h"

#include <algorithm>

namespace {

// A step off the map, or by a counter that doesn't walk.
const int COST_NO_STEP = 30;

// Motorized and artillery units cross these at half their allowance plus
// one, unless the rule charges the chart's cost.
bool is_heavy_going(int terrain) {
    return terrain == TERRAIN_FOREST || terrain == TERRAIN_MOUNTAIN || terrain == TERRAIN_SWAMP;
}

// The chart's cost of Clear for the unit type's own column: what a road or a
// bridge costs.
int road_cost(int weatherClass, const Mover &u) {
    return GetHexType(TERRAIN_CLEAR).GetMP(weatherClass, u.typeColumn);
}

// A road or railroad carries the step, so that terrain and hexside don't
// count. A road across a narrow strait is a ferry; a broken road or
// railroad in the hex entered takes the road away under RoadsCanBeBroken.
bool along_road(const MyMap *m, int c, int r, int dir, int tc, int tr) {
    if (m->IsBridgeSide(c, r, dir))
        return !m->GetBridgeBreak(c, r, dir);
    const bool road = m->IsRoadSide(c, r, dir) && !m->IsNarrowStrait(c, r, dir);
    const bool rail = m->IsRailroadSide(c, r, dir) || m->IsLightRailroadSide(c, r, dir);
    if (!road && !rail)
        return false;
    return !(road && RoadsCanBeBroken && m->GetSit(tc, tr)->IsRailBroken());
}

// What the enemy's zones of control add to the step from F to T.
int zoc_cost(const MyMap *m, const Mover &u, int fc, int fr, int tc, int tr) {
    auto intoEnemy = [&] {
        return m->IsInEnemyZOC(tc, tr) || m->IsInEnemyReducedZOC(tc, tr) || m->IsEnemyHex(tc, tr);
    };
    if (m->IsInEnemyZOC(fc, fr)) {
        int extra;
        if (intoEnemy())
            extra = ReducedZOCs ? 1 : ZOC2ZOCCost;
        else
            extra = ReducedZOCs ? 0 : ZOCLeaveCost;
        if (!ReducedZOCs && GermanCMZOCRule && CurrentPlayer == SIDE_AXIS && u.germanCM)
            extra -= 1;
        return std::max(extra, 0);
    }
    if (m->IsInEnemyReducedZOC(fc, fr))
        return intoEnemy() ? 1 : 0;
    if (m->IsInEnemyZOC(tc, tr) || m->IsInEnemyReducedZOC(tc, tr))
        return u.cm ? ZOCEnterMot : ZOCEnterNormal;
    return 0;
}

// The directions on either side of dir, in the order NW, NE, E, SE, SW, W.
int dir_before(int dir) { return dir == DIR_NW ? DIR_W : dir >> 1; }
int dir_after(int dir) { return dir == DIR_W ? DIR_NW : dir << 1; }

}  // namespace

bool MoverOf(Counter *cnt, Mover *m) {
    if (!cnt || cnt->GetKind() != CNT_UNIT)
        return false;
    auto *u = dynamic_cast<MyUnit *>(cnt);
    if (!u)
        return false;
    const MyUnitType &t = GetUnitType(u->GetType());
    m->unit = u;
    m->type = u->GetType();
    m->typeColumn = t.moveClass;
    m->mountain = u->IsMountain() != 0;
    if (u->IsMotorized())
        m->terrainColumn = MC_MOT;
    else if (m->mountain)
        m->terrainColumn = MC_MOUNTAIN;
    else
        m->terrainColumn = t.moveClass;
    m->heavy = u->IsMotorized() || t.unitClass == UCLASS_ARTILLERY;
    m->cm = u->IsMotorized() || t.unitClass == UCLASS_ARMOURED;
    m->germanCM = m->cm && u->IsGerman();
    return true;
}

int MyMap::CalcMoveCost(Counter *unit, int c, int r, int dir) const {
    Mover u;
    int tc, tr;
    if (!MoverOf(unit, &u) || !IsOnMap(c, r) || !GetAdjacentHex(dir, c, r, &tc, &tr))
        return COST_NO_STEP;
    if (DisableMPCalc)
        return 0;
    const int zone = GetHex(c, r)->GetWeatherZone();
    const int weatherClass = WeatherClass(ZoneWeather(zone));
    const int terrain = GetHex(tc, tr)->GetTerrainType();

    int cost;
    if (u.heavy && !MP6Swamp && is_heavy_going(terrain))
        cost = u.unit->GetMA() / 2 + 1;
    else
        cost = GetHexType(terrain).GetMP(weatherClass, u.terrainColumn);
    cost += HexsideCost(*this, u, c, r, dir);

    const bool road = along_road(this, c, r, dir, tc, tr);
    if (road)
        cost = road_cost(weatherClass, u);
    if (cost > 0 && IsTrailSide(c, r, dir))
        cost -= 1;
    if (zone == ZONE_A && !road)  // the arctic: only roads are not slowed down
        cost *= 2;
    return cost + zoc_cost(this, u, c, r, tc, tr);
}

int MyMap::CalcOverrunZOCAdjust(Counter *unit, int c, int r, int dir) const {
    Mover u;
    if (!MoverOf(unit, &u))
        return COST_PROHIBITED;
    int tc, tr;
    if (!IsOnMap(c, r) || !GetAdjacentHex(dir, c, r, &tc, &tr))
        return 0;
    if (!(IsInEnemyZOC(c, r) && IsInEnemyZOC(tc, tr)) && !HasZOC(tc, tr))
        return 0;
    // An enemy beside the hex overrun still holds the stack in its zone.
    int others = 0;
    for (int d = DIR_NW; d <= DIR_W; d <<= 1) {
        int nc, nr;
        if (d == dir || !GetAdjacentHex(d, c, r, &nc, &nr) || !HasZOC(nc, nr) || !IsEnemyHex(nc, nr))
            continue;
        if (d == dir_before(dir) || d == dir_after(dir))
            return 0;
        ++others;
    }
    if (others)
        return 1;
    const int back = CurrentPlayer == SIDE_AXIS && u.germanCM ? 2 : 3;
    return ReducedZOCs ? back - 1 : back;
}
