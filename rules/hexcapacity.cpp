// Airfield and port capacities of a hex and its coastal defence.
#include "mapview/mymap.h"
#include "model/counter.h"
#include "model/hex.h"
#include "model/misc.h"
#include "model/pts.h"
#include "model/ship.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/sitkinds.h"
#include "model/unit.h"

#include <algorithm>

namespace {

// GetAFCapacity never reports more than this. For example, base 10 plus 4 in markers gives 12, not
// 14.
const int MAX_AF_CAPACITY_SHOWN = 12;
// Added to the port's chart capacity whenever the situation holds a Mulberry.
const int MULBERRY_CAPACITY = 6;
const int CD_AA_NATIONALITY = 6;     // whose positional AA also guards the coast

// What the hex's fixed installations give, under the rule that counts them.
int installation_defence(const MyHex *h) {
    // Port kinds fall into two groups: minor and standard add 1, while major and great add 2. A
    // CITY_FORTRESS2 city adds a further 4, so a great port in such a city gives 6.
    int total = 0;
    int port = h->GetPortType();
    if (port == PORT_MINOR || port == PORT_STANDARD)
        total += 1;
    else if (port == PORT_MAJOR || port == PORT_GREAT)
        total += 2;
    if (h->GetCities() && h->GetCities()->GetKind() == CITY_FORTRESS2)
        total += 4;
    return total;
}

// The total after one counter of the stack; the first rule that matches the
// counter applies.
int add_counter_defence(Counter *c, int total) {
    // Only coastal points count, at face value. Point counters of any other type leave the total
    // as it is.
    if (c->GetKind() == CNT_PTS) {
        auto *p = dynamic_cast<MyPts *>(c);
        return p && p->GetType() == PTS_COASTAL ? total + p->GetPoints() : total;
    }
    if (c->GetKind() == CNT_MISC) {
        SitMarker *m = SitMiscOf(c);
        return m && m->GetType() == MISC_FORT ? total + 1 : total;
    }
    // Counters that are neither points, markers nor units leave the total unchanged.
    SitUnit *u = SitUnitOf(c);
    if (!u)
        return total;
    switch (u->GetType()) {
    case UT_PORT_FORT: return total + 2;
    // Twice the RE is added before the sum is truncated. For example, RE 0.75 on a total of 2
    // gives 3.5, which becomes 3.
    case UT_LR_SIEGE_ARTILLERY: return (int)(c->GetRE() * 2.0 + total);
    case UT_POS_HEAVY_AA:
    // Positional AA counts only for CD_AA_NATIONALITY, at half its AA factor, rounded down by
    // integer division. For example, AA 5 adds 2.
    case UT_POS_LIGHT_AA: return u->GetNationality() == CD_AA_NATIONALITY ? total + c->GetAA() / 2 : total;
    default: return total;
    }
}

// Walks the list from chain and returns the first ship counter. An empty or shipless chain gives
// null.
Counter *first_ship(Counter *chain) {
    for (Counter *c = chain; c; c = c->GetNext())
        if (c->GetKind() == CNT_SHIP)
            return c;
    return nullptr;
}

}  // namespace

// The painter shows the port's ship symbol by these; selected ships still
// count for their hex.
Counter *MyMap::FirstShipOf(int c, int r) const {
    const MySit *s = GetSit(c, r);
    if (!s)
        return nullptr;
    Counter *ship = first_ship(s->GetStack());
    // The selected line is searched only when the hex has no ship of its own and is the current
    // hex. This keeps ships lifted out for moving showing in their hex.
    return ship || !IsCurHex(c, r) ? ship : first_ship(LineSelected);
}

int MyMap::GetShipNationality(int c, int r) const {
    // Gives 0 when no ship is found or the counter is not a MyShip.
    auto *ship = dynamic_cast<MyShip *>(FirstShipOf(c, r));
    return ship ? ship->GetNationality() : 0;
}

int MyMap::GetShipSide(int c, int r) const {
    Counter *ship = FirstShipOf(c, r);
    return ship ? ship->GetSide() : 0;
}

int MyMap::GetAFCapacity(int c, int r) const {
    const MyHex *h = GetHex(c, r);
    if (!h)
        return 0;
    const MySit *s = GetSit(c, r);
    // Base capacity plus airfield markers minus hits, clamped to 0 through MAX_AF_CAPACITY_SHOWN.
    // For example, base 3, markers 2 and hits 7 give -2, which is shown as 0.
    int cap = h->GetBaseAFCapacity() + s->SumAirfieldMarkers() - s->GetAFHits();
    return std::clamp(cap, 0, MAX_AF_CAPACITY_SHOWN);
}

int MyMap::GetFreeAFCapacity(int c, int r) const {
    const MySit *s = GetSit(c, r);
    if (!s)
        return 0;
    // Capacity already taken in the situation is subtracted. Using more than the capacity reads as
    // 0, never as a negative number.
    return std::max(0, GetAFCapacity(c, r) - s->GetAFCapacity());
}

int MyMap::GetPortCapacity(int c, int r) const {
    const MyHex *h = GetHex(c, r);
    if (!h)
        return 0;
    return porttype2capacity(h->GetPortType()) + (GetSit(c, r)->HasMulberry() ? MULBERRY_CAPACITY : 0);
}

int MyMap::GetFreePortCapacity(int c, int r) const {
    const MySit *s = GetSit(c, r);
    // A destroyed port has no free capacity, whatever its hits.
    if (!s || s->IsPortDestroyed())
        return 0;
    return GetPortCapacity(c, r) - s->GetPortHits();
}

int MyMap::CalcCoastalDefence(int c, int r) const {
    const MyHex *h = GetHex(c, r);
    if (!h)
        return 0;
    // Fixed installations count only when EnableCDCalc is set. The stack's counters are added in
    // either case.
    int total = EnableCDCalc ? installation_defence(h) : 0;
    for (Counter *u = GetSit(c, r)->GetStack(); u; u = u->GetNext())
        total = add_counter_defence(u, total);
    return total;
}
