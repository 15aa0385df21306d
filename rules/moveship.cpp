// Ship movement: ships and fleets, with the ground units they carry, along
// sea, coasts, rivers and harbour cities.
#include "mapview/mymap.h"

#include "model/counter.h"
#include "model/hex.h"
#include "model/hextype.h"
#include "model/rulevalues.h"
#include "model/sit.h"

void MyMap::ShipMove(int dir) {
    if (!LineSelected)
        return;
    int tc, tr;
    if (!TargetOnMap(dir, &tc, &tr))
        return;
    const bool coastal = IsCoastalHex(tc, tr) != 0;
    if (GetHex(tc, tr)->GetTerrainType() != TERRAIN_SEA && !coastal && !HasRiver(tc, tr) && !IsCityHex(tc, tr)) {
        ShowMovementFailed("Ship movement: no water");
        return;
    }
    const int cost = coastal ? 2 : 1;
    // Under the old naval system ships move without MP. The ground units
    // they carry pay nothing either way.
    if (!OldNavalSystem) {
        for (Counter *c = LineSelected; c; c = c->GetNext())
            if (c->GetKind() == CNT_SHIP && c->GetMP() < cost) {
                ShowMovementFailed("Ship movement: not enough MP's");
                return;
            }
        for (Counter *c = LineSelected; c; c = c->GetNext())
            if (c->GetKind() == CNT_SHIP)
                c->SetMP(c->GetMP() - cost);
    }
    GetSit(cur.x, cur.y)->SetOwner(LineSelected->GetSide());
    ShowMovedUnits(tc, tr, 0);
}
