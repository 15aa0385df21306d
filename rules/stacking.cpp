// Stacking limits: how many divisions, non-divisional units and artillery
// units the ground forces of a hex may hold. They are only shown, never
// enforced.
#include "mapview/mymap.h"
#include "model/hex.h"
#include "model/hextype.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/unit.h"

namespace {

const int ZONE_ARCTIC = 0;
// StackNDivType: non-divisional units by number instead of by RE.
const int COUNT_UNITS = 1;

struct Limits {
    float divisions, others, artillery;
    bool normal;  // the first artillery division has a place of its own
};

Limits limits_of(const MyHex *h) {
    if (h->GetWeatherZone() == ZONE_ARCTIC)
        return {(float)StackADivs, (float)StackANDivs, (float)StackAArt, false};
    if (h->GetTerrainType() == TERRAIN_MOUNTAIN)
        return {(float)StackMDivs, (float)StackMNDivs, (float)StackMArt, false};
    return {(float)StackDivs, (float)StackNDivs, (float)StackArt, true};
}

// Units that take no room: fixed defences, trucks, transports, HQs of
// divisions, units without size and units in overstack.
MyUnit *stacked_unit(Counter *c) {
    if (c->GetKind() != CNT_UNIT)
        return nullptr;
    auto *u = dynamic_cast<MyUnit *>(c);
    if (!u || u->IsInOverstack())
        return nullptr;
    switch (u->GetType()) {
    case UT_PORT_FORT:
    case UT_POS_HEAVY_AA:
    case UT_POS_LIGHT_AA:
    case UT_TRUCK:
    case UT_FORTIFIED_AREA:
    case UT_TRANSPORT: return nullptr;
    default: break;
    }
    const int size = u->GetSize();
    return size == SIZE_NONE || size == SIZE_DIVISION_HQ ? nullptr : u;
}

}  // namespace

int MyMap::IsIllegalStack(int c, int r) const {
    const MyHex *h = GetHex(c, r);
    if (!h)
        return 0;
    Limits lim = limits_of(h);
    const bool byCount = StackNDivType == COUNT_UNITS;
    float divisions = 0, others = 0, artillery = 0;
    for (Counter *cnt = GetSit(c, r)->GetStack(); cnt; cnt = cnt->GetNext()) {
        MyUnit *u = stacked_unit(cnt);
        if (!u)
            continue;
        if (u->GetSize() >= SIZE_DIVISIONAL_GRP && !u->IsCadre()) {
            if (u->IsArtillery() && lim.normal && lim.artillery != 0) {
                lim.artillery = 0;  // it takes the artillery's room instead
                continue;
            }
            divisions += 1;
        } else if (u->IsArtillery()) {
            artillery += byCount ? 1 : u->GetRE();
        } else if (!byCount) {
            others += u->GetRE();
        } else if (u->GetRE() > 0) {
            others += 1;
        }
    }
    // Room left among the divisions takes non-divisional units, and room
    // left there takes artillery.
    if (divisions < lim.divisions)
        others -= lim.divisions - divisions;
    if (others < lim.others)
        artillery -= lim.others - others;
    return divisions > lim.divisions || others > lim.others || artillery > lim.artillery;
}
