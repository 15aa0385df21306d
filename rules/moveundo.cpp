// Undo Movement: the selected counters go back to the hexes their movement
// of the phase began in, with their movement points and flags as they were
// then. Ownership taken and counters destroyed on the way stay as they are.
#include "mapview/mymap.h"

#include "mapview/frameservices.h"
#include "model/airunit.h"
#include "model/counter.h"
#include "model/gamestate.h"
#include "model/hxmmessage.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/unit.h"
#include "rules/movetext.h"

#include <algorithm>
#include <vector>

namespace {

// The movement points a ground unit starts its movement with: half its
// allowance when long out of supply or motorized without supply.
int StartingMP(MyUnit *u) {
    if (u->GetSupply() == SUPPLY_REGULAR)
        return u->GetMA();
    if (u->GetOutOfSupplyCount() >= 3 || u->IsMotorized())
        return u->GetMA() / 2;
    return u->GetMA();
}

bool CancelAirMission(Counter *c) {
    return AskYesNo(StrPrintf("The following air group has been ordered to fight enemy forces:\n\n%s\n\nDo you want "
                              "to cancel this order?",
                              MoveLongText(c).c_str()));
}

}  // namespace

void MyMap::CmUndoMovement() {
    for (Counter *c = LineSelected; c; c = c->GetNext())
        if (c->GetSide() != CurrentPlayer) {
            ShowWrongSide();
            return;
        }
    if (!LineSelected || !AskYesNo("Really undo all movements of selected units?"))
        return;
    if (unitWindow)
        unitWindow->MarkAllRowsSelected();
    std::vector<Counter *> selection;
    for (Counter *c = LineSelected; c; c = c->GetNext())
        selection.push_back(c);
    MySit *here = GetSit(cur.x, cur.y);
    const bool keepsFlying = OnDemandAirMissions || Phase == PHASE_EXPLOITATION;
    for (Counter *c : selection) {
        PutBackSelected(c);
        int hx, hy;
        c->GetPosition(&hx, &hy);
        if (IsCurHex(hx, hy))
            continue;
        if (!IsOnMap(hx, hy)) {
            ShowDefaultCaption("Illegal home position!\nScenario-file may be corrupted");
            break;
        }
        const bool plane = c->GetKind() == CNT_AIRUNIT;
        if (c->GetKind() == CNT_UNIT && c->GetAttackDir() && !CancelAttackOrder(c))
            continue;
        if (plane && c->GetOrders()) {
            if (!CancelAirMission(c))
                continue;
            c->SetOrders(0);
            if (!HasAirMission(cur.x, cur.y))
                here->SetAirTarget(0);
        }
        if (!keepsFlying)
            c->SetFlying(0);
        if (plane) {
            static_cast<MyAirUnit *>(c)->SetExtendedRange(0);
            c->SetMP(c->GetMA());
        }
        c->SetUsedAdminMove(0);
        c->SetUsedTacticalMove(0);
        c->SetUsedStrategicMove(0);
        c->SetOnTrain(0);
        c->SetAttackDir(0);
        c->SetOrders(0);
        c->ClearReplay();
        c->SetHalfMP(0);
        c->SetRailRemainder(0);
        here->RemoveCounter(c);
        MySit *home = GetSit(hx, hy);
        home->InsertCounter(c);
        modified = 1;
        if (plane) {
            static_cast<MyAirUnit *>(c)->SetStaged(0);
            // The plane's landing no longer uses the home airfield; a count
            // already at 0 stays there.
            if (!NewAFCapacitySystem && Phase != PHASE_EXPLOITATION)
                home->SetAFCapacity(std::max(0, home->GetAFCapacity() - 1));
        }
        PaintHex(hx, hy);
        HiliteHex(hx, hy, 1);
        if (c->GetKind() == CNT_UNIT)
            c->SetMP(StartingMP(static_cast<MyUnit *>(c)));
    }
    PaintHex(cur.x, cur.y);
    if (unitWindow) {
        unitWindow->Clear();
        unitWindow->AddUnits(here->GetStack());
        unitWindow->RefreshList();
    }
    UpdateHexStack(cur.x, cur.y);
}
