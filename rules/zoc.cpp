// Zones of control and who holds a hex.
#include "mapview/mymap.h"
#include "model/counter.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/sit.h"
#include "model/sitkinds.h"
#include "model/unit.h"

namespace {

// Weather zone A has its own ZOC rule: nearly every ground unit exerts one.
int exerts_zone_a_zoc(Counter *c) {
    if (c->GetKind() != CNT_UNIT)
        return 0;
    SitUnit *u = SitUnitOf(c);
    int type = u ? u->GetType() : 0;
    return type != UT_POS_HEAVY_AA && type != UT_POS_LIGHT_AA && type != UT_TRUCK && type != UT_FORTIFIED_AREA;
}

typedef int (MyMap::*HexTest)(int, int) const;

// A neighbour owned by `owner` for which `zoc` holds; with `acrossSides` the
// side between must not be prohibited.
int neighbour_zoc(const MyMap *m, int c, int r, int owner, HexTest zoc, bool acrossSides) {
    if (!m->IsOnMap(c, r))
        return 0;
    for (int d = DIR_NW; d <= DIR_W; d <<= 1) {
        int nc, nr;
        if (!m->GetAdjacentHex(d, c, r, &nc, &nr))
            continue;
        // The side is looked at last: the movement costs ask this of every
        // hex they price, and few neighbours have a ZOC.
        if (m->GetSit(nc, nr)->GetOwner() == owner && (m->*zoc)(nc, nr) &&
            !(acrossSides && m->IsProhibitedSide(c, r, d)))
            return 1;
    }
    return 0;
}

// A ground unit, or an air group on the ground, of a side other than `side`.
int is_enemy_force(Counter *c, int side) {
    if (c->GetSide() == side)
        return 0;
    return c->GetKind() == CNT_UNIT || (c->GetKind() == CNT_AIRUNIT && !c->IsFlying());
}

}  // namespace

int MyMap::HasZOC(int c, int r) const {
    const MyHex *h = GetHex(c, r);
    if (!h)
        return 0;
    const MySit *s = GetSit(c, r);
    if (h->GetWeatherZone() != ZONE_A)
        return s->HasZOCUnit();
    for (Counter *u = s->GetStack(); u; u = u->GetNext())
        if (exerts_zone_a_zoc(u))
            return 1;
    return 0;
}

int MyMap::IsInAxisZOC(int c, int r) const { return neighbour_zoc(this, c, r, SIDE_AXIS, &MyMap::HasZOC, true); }

int MyMap::IsInAlliedZOC(int c, int r) const {
    return neighbour_zoc(this, c, r, SIDE_ALLIED, &MyMap::HasZOC, true);
}

int MyMap::IsInFriendlyZOC(int c, int r) const {
    return CurrentPlayer == SIDE_ALLIED ? IsInAlliedZOC(c, r) : IsInAxisZOC(c, r);
}

int MyMap::IsInEnemyZOC(int c, int r) const {
    return CurrentPlayer == SIDE_ALLIED ? IsInAxisZOC(c, r) : IsInAlliedZOC(c, r);
}

int MyMap::HasReducedZOC(int c, int r) const {
    const MySit *s = GetSit(c, r);
    return s ? s->HasReducedZOCUnit() : 0;
}

int MyMap::IsInAxisReducedZOC(int c, int r) const {
    return neighbour_zoc(this, c, r, SIDE_AXIS, &MyMap::HasReducedZOC, false);
}

int MyMap::IsInAlliedReducedZOC(int c, int r) const {
    return neighbour_zoc(this, c, r, SIDE_ALLIED, &MyMap::HasReducedZOC, false);
}

int MyMap::IsInEnemyReducedZOC(int c, int r) const {
    return CurrentPlayer == SIDE_AXIS ? IsInAlliedReducedZOC(c, r) : IsInAxisReducedZOC(c, r);
}

int MyMap::IsAxisHex(int c, int r) const {
    const MySit *s = GetSit(c, r);
    return s && s->GetOwner() == SIDE_AXIS;
}

int MyMap::IsAlliedHex(int c, int r) const {
    const MySit *s = GetSit(c, r);
    return s && s->GetOwner() == SIDE_ALLIED;
}

// Only the stack is searched: selected counters are the current side's.
int MyMap::IsEnemyHex(int c, int r) const {
    const MySit *s = GetSit(c, r);
    if (!s || s->GetOwner() == CurrentPlayer)
        return 0;
    for (Counter *u = s->GetStack(); u; u = u->GetNext())
        if (is_enemy_force(u, CurrentPlayer))
            return 1;
    return 0;
}

int MyMap::IsOccupiedForeignHex(int c, int r) const {
    const MySit *s = GetSit(c, r);
    return s && s->GetOwner() != CurrentPlayer && s->GetStack();
}

int MyMap::IsOccupiedOwnHex(int c, int r) const {
    const MySit *s = GetSit(c, r);
    return s && s->GetOwner() == CurrentPlayer && s->GetStack();
}

int MyMap::IsAdjacentToEnemy(int c, int r) const {
    for (int d = DIR_NW; d <= DIR_W; d <<= 1) {
        int nc, nr;
        if (GetAdjacentHex(d, c, r, &nc, &nr) && IsEnemyHex(nc, nr))
            return 1;
    }
    return 0;
}

int MyMap::IsCurHex(int c, int r) const { return c == cur.x && r == cur.y; }
