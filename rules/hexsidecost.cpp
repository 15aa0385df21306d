// What crossing a hexside adds to a step: canals and rivers by the chart,
// frozen or not; mountains, passes and karst; water; and the desert, glacier
// and escarpment sides.
#include "mapview/mymap.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/unit.h"
#include "rules/movecost.h"

namespace {

const int COST_OPEN_WATER = 199;
const int COST_SALT_DESERT = 299;
const int COST_GLACIER = 399;
const int COST_IMP_ESCARPMENT = 499;

// Water crossed on the ice, or by the road or railroad of a narrow strait.
int water_cost(const MyMap &m, const Mover &u, int c, int r, int dir, bool iced, int cost) {
    const bool strait = m.IsNarrowStrait(c, r, dir) != 0;
    if (strait)
        return cost + (iced ? 1 : 2);
    if (!iced)
        return COST_OPEN_WATER;
    if (m.IsLakeSide(c, r, dir))
        return cost + (u.heavy ? 3 : 2);
    return cost + (u.heavy ? COST_PROHIBITED : 3);
}

}  // namespace

int HexsideCost(const MyMap &m, const Mover &u, int c, int r, int dir) {
    const TecHexsides &chart = m.tec.hexsides;
    // Ice is that of the zone the unit leaves.
    const bool iced = ZoneIce(m.GetHex(c, r)->GetWeatherZone()) != 0;
    int cost = 0;
    if (m.IsMinorCanalSide(c, r, dir))
        cost += iced ? chart.minorCanalIced : chart.minorCanal;
    if (m.IsRiverSide(c, r, dir))
        cost += iced ? chart.riverIced : chart.river;
    if (m.IsMajorRiverSide(c, r, dir))
        cost += iced ? chart.majorRiverIced : chart.majorRiver;
    if (m.IsMountainSide(c, r, dir))
        cost += 3;
    if (m.IsHighMountainPassSide(c, r, dir))
        cost = u.type != UT_HIGH_MOUNTAIN && u.heavy ? COST_PROHIBITED : cost + 4;
    if (m.IsKarstSide(c, r, dir))
        cost += 4;
    if (m.IsWaterSide(c, r, dir))
        cost = water_cost(m, u, c, r, dir, iced, cost);
    if (m.IsWadiSide(c, r, dir))
        cost += 1;
    if (m.IsSaltDesertSide(c, r, dir))
        cost = COST_SALT_DESERT;
    if (m.IsGlacierSide(c, r, dir))
        cost = COST_GLACIER;
    if (m.IsEscarpmentSide(c, r, dir))
        cost += 1;
    // Mountain troops climb an impassable escarpment only in the Harnwald
    // series' hexside rules.
    if (m.IsImpEscarpmentSide(c, r, dir))
        cost = chart.hrnHexsides && u.mountain ? cost + 4 : COST_IMP_ESCARPMENT;
    return cost;
}

int MyMap::CalcHexsideCost(Counter *unit, int c, int r, int dir) const {
    Mover u;
    if (!MoverOf(unit, &u))
        return COST_PROHIBITED;
    if (!IsOnMap(c, r))
        return 0;
    return HexsideCost(*this, u, c, r, dir);
}
