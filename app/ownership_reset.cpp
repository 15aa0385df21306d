// The movement reset at the start of a phase and the hook at the end of
// movement, and the unit list as the map commands and the phase work see it.
#include "mapview/mymap.h"

#include "app/unitwindow.h"
#include "model/counter.h"
#include "model/sit.h"
#include "model/unit.h"

void MyMap::ResetMovementPoints(int exploitation) {
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            for (Counter *k = GetSit(c, r)->GetStack(); k; k = k->GetNext()) {
                k->SetUsedAdminMove(0);
                k->SetUsedTacticalMove(0);
                k->SetUsedStrategicMove(0);
                k->SetOnTrain(0);
                k->SetPosition(c, r);
                const int ma = k->GetMA();
                int mp = ma;
                if (k->GetKind() == CNT_UNIT) {
                    auto *u = static_cast<MyUnit *>(k);
                    const bool out = u->GetSupply() == SUPPLY_OUT;
                    if (exploitation)
                        mp = !u->IsMotorized() ? 0 : out ? ma / 2 : ma;
                    else if (out && (u->IsMotorized() || u->GetOutOfSupplyCount() > 2))
                        mp = ma / 2;
                } else if (exploitation && k->GetKind() != CNT_AIRUNIT) {
                    mp = 0;
                }
                // Counters without movement points ignore it.
                k->SetMP(mp);
            }
}

void MyMap::EndMovementHook() {}

void MyMap::UnselectAllUnits() {
    if (!unitWindow)
        return;
    unitWindow->UnselectAll();
    unitWindow->RefreshList();
}

void MyMap::RefreshUnitList() {
    if (unitWindow)
        unitWindow->RefreshList();
}

void MyMap::ForgetListedCounter(Counter *cnt) {
    if (unitWindow) {
        unitWindow->UnselectUnit(cnt);
        unitWindow->ForgetUnit(cnt);
    }
    // Without a list to put it back, the counter only leaves the selection.
    Counter *prev = nullptr;
    for (Counter *k = LineSelected; k; prev = k, k = k->GetNext())
        if (k == cnt) {
            if (prev)
                prev->SetNext(k->GetNext());
            else
                LineSelected = k->GetNext();
            cnt->SetNext(nullptr);
            break;
        }
}

void MyMap::UnselectListedCounter(Counter *cnt) {
    if (unitWindow)
        unitWindow->UnselectUnit(cnt);
}
