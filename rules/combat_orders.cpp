// Cancel Orders, and the message of the commands that need selected
// counters.
#include "mapview/mymap.h"
#include "rules/combat.h"

#include "model/airunit.h"
#include "model/hxmmessage.h"
#include "model/unit.h"

#include <wx/msgdlg.h>

void MyMap::ShowSelectUnitsFirst() { ShowMessageBox("Select unit(s) first!", "HXM", wxOK); }

// Air units lose only their naval patrol. Ground units lose both their attack direction and their
// orders. Other counters are left unchanged, and the list is refreshed once at the end.
void MyMap::CmCancelOrders() {
    if (!LineSelected) {
        ShowSelectUnitsFirst();
        return;
    }
    for (Counter *k = LineSelected; k; k = k->GetNext()) {
        if (k->GetKind() == CNT_AIRUNIT) {
            if (auto *a = dynamic_cast<MyAirUnit *>(k))
                a->SetNavalPatrol(0);
        } else if (MyUnit *u = GroundUnit(k)) {
            u->SetAttackDir(0);
            u->SetOrders(ORDERS_NONE);
        }
    }
    RefreshUnitList();
}
