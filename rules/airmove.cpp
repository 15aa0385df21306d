// The one-hex flight of the selected planes: they travel with the selection,
// and no hex stack changes.
#include "mapview/frameservices.h"
#include "mapview/mymap.h"
#include "rules/airops.h"

#include "model/airunit.h"
#include "model/sit.h"

// Flies the selection one hex in direction dir: every counter must be a plane with points left,
// CmTakeoff lifts any still landed, and each then pays one point. The counters stay on the
// selection, not in a stack, while cur moves and the unit window shows them marked above the new
// hex's stack.
void MyMap::AirMove(int dir) {
    int tc, tr;
    if (!IsCurHexValid() || !LineSelected || !GetAdjacentHex(dir, cur.x, cur.y, &tc, &tr) || !IsOnMap(tc, tr))
        return;
    for (Counter *k = LineSelected; k; k = k->GetNext())
        if (!AirGroup(k)) {
            AirNote("Only planes can fly!");
            return;
        }
    // A plane without points stops the move silently.
    for (Counter *k = LineSelected; k; k = k->GetNext())
        if (k->GetMP() == 0)
            return;
    if (!CmTakeoff())
        return;
    for (Counter *k = LineSelected; k; k = k->GetNext())
        k->SetMP(k->GetMP() - 1);

    if (unitWindow) {
        unitWindow->Clear();
        unitWindow->AddUnits(LineSelected);
        unitWindow->MarkAllRowsSelected();
        unitWindow->AddUnits(GetSit(tc, tr)->GetStack());
    }
    const wxPoint old = cur;
    UnhiliteHex();
    cur = wxPoint(tc, tr);
    PaintHex(old.x, old.y);
    PaintHex(tc, tr);
    UnhiliteHex();
    HiliteHex(tc, tr, 0);
    modified = 1;
    RefreshUnitList();
}
