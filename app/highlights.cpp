// The View menu's highlights: a red outline on every hex in view that holds
// a kind of counter or lies in a weather zone. The outlines go straight into
// the map window's buffer and vanish with the next repaint of their hexes.
#include "mapview/mymap.h"

#include "model/airunit.h"
#include "model/counter.h"
#include "model/hex.h"
#include "model/sit.h"
#include "model/unit.h"
#include "model/unittypes.h"
#include "rules/combat.h"

#include <algorithm>

namespace {

MyAirUnit *AsAirUnit(Counter *k) { return k->GetKind() == CNT_AIRUNIT ? static_cast<MyAirUnit *>(k) : nullptr; }

// Whether one counter is what the kind looks for.
bool CounterHasKind(int kind, Counter *k) {
    MyUnit *u = GroundUnit(k);
    MyAirUnit *a = AsAirUnit(k);
    switch (kind) {
    case 1:
        return k->GetAECA() == AEC_FULL || k->GetAECA() == AEC_HALF;
    case 2:
        return u && u->IsArtillery();
    case 3:
        return u && u->IsCadre();
    case 4:
        return a != nullptr;
    case 5:
        return a && a->IsFlying();
    case 7:
        return u && u->IsMotorized();
    case 8:
        return u && (GetUnitType(u->GetType()).flags & UTF_CONSTRUCTION);
    case 9:
        return u && u->GetType() == UT_RAIL_ENGINEER;
    case 10:
        return a && a->IsAborted();
    case 11:
        return u && u->GetType() == UT_TRUCK;
    case 13:
        return a && !a->IsOperative();
    default:
        return false;
    }
}

}  // namespace

void MyMap::GetVisibleRange(int *c0, int *r0, int *c1, int *r1) const {
    int w = 0, h = 0;
    GetClientSize(&w, &h);
    int left = 0, top = 0;
    PixelToHex(left, top);
    int right = (int)((w - 1) * zoom), bottom = (int)((h - 1) * zoom);
    PixelToHex(right, bottom);
    *c0 = std::max(left, 0);
    *r0 = std::max(top, 0);
    *c1 = std::min(right, width - 1);
    *r1 = std::min(bottom, height - 1);
}

int MyMap::HexHasKind(int kind, int c, int r) const {
    if (!IsOnMap(c, r))
        return 0;
    if (kind == 6)
        return IsIllegalStack(c, r);
    if (kind == 12)
        return GetAFCapacity(c, r) > 0;
    for (Counter *k = GetSit(c, r)->GetStack(); k; k = k->GetNext())
        if (CounterHasKind(kind, k))
            return 1;
    return 0;
}

void MyMap::CmShowHexesWith(int kind) {
    int c0, r0, c1, r1;
    GetVisibleRange(&c0, &r0, &c1, &r1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (HexHasKind(kind, c, r))
                HiliteHex(c, r, 1);
}

void MyMap::CmShowWeatherZone(int zone) {
    int c0, r0, c1, r1;
    GetVisibleRange(&c0, &r0, &c1, &r1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (GetHex(c, r)->GetWeatherZone() == zone)
                HiliteHex(c, r, 1);
}
