// What the planes over a hex add to a ground combat there (ground support
// for the attack, defensive air support for the defence), and whether an
// interceptor waits over it.
#include "mapview/mymap.h"
#include "rules/airops.h"
#include "model/airunit.h"
#include "model/hex.h"
#include "model/hextype.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/missions.h"

namespace {

// Planes at extended range bomb with a third of their strength (THIRD).
// It goes into the float sum unrounded; only the sum is rounded, after
// each plane.

// DASMode values.
enum { DAS_BY_TERRAIN = 0, DAS_PRINTED = 1, DAS_HALVED = 2 };

// The selected counters are counted with the selected hex.
Counter *selection_of(const MyMap *m, int c, int r) { return m->IsCurHex(c, r) ? LineSelected : nullptr; }

// Tactical bombing of the hex's planes flying the mission.
float mission_points(const MyMap *m, int c, int r, int mission) {
    float sum = 0.0f;
    Counter *chains[2] = {m->GetSit(c, r)->GetStack(), selection_of(m, c, r)};
    for (Counter *chain : chains)
        for (Counter *cnt = chain; cnt; cnt = cnt->GetNext()) {
            if (cnt->GetKind() != CNT_AIRUNIT || cnt->GetOrders() != mission)
                continue;
            auto *plane = dynamic_cast<MyAirUnit *>(cnt);
            if (!plane)
                continue;
            long double points = plane->GetTacticalBombing();
            sum = (float)(sum + (plane->IsExtendedRange() ? points * THIRD : points));
        }
    return sum;
}

// Forest, mountain and swamp hide the target from the planes.
bool covers_target(int terrain) {
    return terrain == TERRAIN_FOREST || terrain == TERRAIN_MOUNTAIN || terrain == TERRAIN_SWAMP ||
           terrain == TERRAIN_WOODED_SWAMP;
}

bool is_big_city(const MyHex *h) {
    const MyCity *city = h->GetCities();
    return city && (city->GetKind() == CITY_PARTIAL_HEX || city->GetKind() == CITY_FULL_HEX);
}

}  // namespace

int MyMap::HasInterception(int c, int r) const {
    const MySit *s = GetSit(c, r);
    if (!s || !s->IsAirTarget())
        return 0;
    Counter *chains[2] = {s->GetStack(), selection_of(this, c, r)};
    for (Counter *chain : chains)
        for (Counter *cnt = chain; cnt; cnt = cnt->GetNext())
            if (cnt->GetKind() == CNT_AIRUNIT && cnt->GetOrders() == MISSION_INTERCEPT)
                return 1;
    return 0;
}

float MyMap::CalcGSPoints(int c, int r) const {
    const MyHex *h = GetHex(c, r);
    if (!h)
        return 0.0f;
    float sum = mission_points(this, c, r, MISSION_GROUND_SUPPORT);
    if (GSHalved && (covers_target(h->GetTerrainType()) || is_big_city(h)))
        sum *= 0.5f;
    return sum;
}

float MyMap::CalcDASPoints(int c, int r) const {
    const MyHex *h = GetHex(c, r);
    if (!h)
        return 0.0f;
    float sum = mission_points(this, c, r, MISSION_DAS);
    if ((DASMode == DAS_BY_TERRAIN && covers_target(h->GetTerrainType())) || DASMode == DAS_HALVED)
        sum *= 0.5f;
    return sum;
}
