// Hit markers are the visible form of a hex's damage and mine values: this
// is the one place that makes, counts and removes them.
#include "app/unitwindow.h"
#include "mapview/mymap.h"
#include "model/hit.h"
#include "model/sit.h"

namespace {

// The value a marker of the type mirrors; flags count 1.
int HitValue(const MySit &sit, int type) {
    switch (type) {
    case HIT_AIRFIELD:
        return sit.GetAFHits();
    case HIT_RAIL:
        return sit.IsRailBroken();
    case HIT_PORT:
        return sit.GetPortHits();
    case HIT_AXIS_MINES:
        return sit.GetAxisMines();
    case HIT_ALLIED_MINES:
        return sit.GetAlliedMines();
    case HIT_HARASSMENT:
        return sit.GetHarassmentHits();
    case HIT_PORT_DESTROYED:
        return sit.IsPortDestroyed();
    case HIT_COASTAL:
        return sit.GetCDHits();
    default:
        return 0;
    }
}

MyHit *FindHit(Counter *chain, int type) {
    for (Counter *c = chain; c; c = c->GetNext())
        if (c->GetKind() == CNT_HIT && static_cast<MyHit *>(c)->GetType() == type)
            return static_cast<MyHit *>(c);
    return nullptr;
}

const int HitOrder[] = {HIT_AIRFIELD,   HIT_RAIL,       HIT_PORT,           HIT_AXIS_MINES,
                        HIT_ALLIED_MINES, HIT_HARASSMENT, HIT_PORT_DESTROYED, HIT_COASTAL};

}  // namespace

void MyMap::UpdateHitMarkers(int c, int r) {
    MySit *sit = GetSit(c, r);
    if (!sit)
        return;
    // The selected hex's counters all go back into its stack first, so its
    // markers are found there. Only this hex's own stack is searched: the
    // selected counters belong to the selected hex, and a marker of another
    // hex must never be taken from them.
    const bool selected = cur.x == c && cur.y == r;
    if (selected)
        ReleaseSelection();
    for (int type : HitOrder) {
        const int value = HitValue(*sit, type);
        MyHit *hit = FindHit(sit->GetStack(), type);
        if (value) {
            if (!hit) {
                hit = new MyHit(type);
                hit->SetPosition(c, r);
                InsertUnit(c, r, hit);
            }
            hit->SetCount(type == HIT_RAIL || type == HIT_PORT_DESTROYED ? 1 : value);
        } else if (hit) {
            RemoveUnit(c, r, hit);
            delete hit;
        }
    }
    // The list of the selected hex shows its counters again, markers and all.
    if (selected && unitWindow)
        unitWindow->AddUnits(sit->GetStack());
}
