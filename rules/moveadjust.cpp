// Overstack and the hand adjustment of movement points: commands on the
// selected counters that change their state without moving them.
#include "mapview/mymap.h"

#include "mapview/frameservices.h"
#include "model/counter.h"
#include "model/gamestate.h"
#include "model/hxmmessage.h"
#include "model/unit.h"
#include "rules/combat.h"
#include "rules/movetext.h"

#include <wx/msgdlg.h>

namespace {

// Leaving overstack costs this many MP.
const int LEAVE_OVERSTACK_MP = 2;
// The MP a fleet can hold read back from -155 to 100; every other counter's
// field holds 0 to 255.
const int FLEET_MP_LOW = -155, FLEET_MP_HIGH = 100;
const int MP_FIELD_HIGH = 255;

// One MP more (step 1) or less (-1); a field at its end stays as it is.
void StepMP(Counter *c, int step) {
    const bool ship = c->GetKind() == CNT_SHIP;
    const int low = ship ? FLEET_MP_LOW : 0, high = ship ? FLEET_MP_HIGH : MP_FIELD_HIGH;
    const int mp = c->GetMP() + step;
    if (mp >= low && mp <= high)
        c->SetMP(mp);
}

}  // namespace

void MyMap::CmEnterOverstack() {
    if (!LineSelected) {
        ShowSelectUnitsFirst();
        return;
    }
    for (Counter *c = LineSelected; c; c = c->GetNext()) {
        MyUnit *u = GroundUnit(c);
        if (!u)
            continue;
        if (u->GetSide() != CurrentPlayer) {
            ShowWrongSide();
            break;
        }
        if ((u->GetAttackDir() || u->GetOrders()) &&
            !AskYesNo(StrPrintf("Cancel orders of the following unit?\n%s", MoveLongText(u).c_str())))
            continue;
        u->SetOverstack(1);
        u->SetAttackDir(0);
        u->SetOrders(0);
        modified = 1;
    }
    // A unit in overstack adds no strength to its stack: the hex shows its
    // strength anew.
    if (IsCurHexValid())
        PaintCurHex();
    if (unitWindow)
        unitWindow->RefreshList();
}

void MyMap::CmLeaveOverstack() {
    if (!LineSelected) {
        ShowSelectUnitsFirst();
        return;
    }
    for (Counter *c = LineSelected; c; c = c->GetNext()) {
        MyUnit *u = GroundUnit(c);
        if (!u || !u->IsInOverstack())
            continue;
        if (u->GetMP() < LEAVE_OVERSTACK_MP) {
            ShowMessageBox(StrPrintf("The following unit doesn't have enough MP's to leave overstack:\n%s",
                                     MoveLongText(u).c_str()),
                           "HXM", wxOK);
            break;
        }
        u->SetOverstack(0);
        u->SetMP(u->GetMP() - LEAVE_OVERSTACK_MP);
        modified = 1;
    }
    if (IsCurHexValid())
        PaintCurHex();
    if (unitWindow)
        unitWindow->RefreshList();
}

void MyMap::StepSelectedMP(int step) {
    if (!LineSelected) {
        ShowSelectUnitsFirst();
        return;
    }
    for (Counter *c = LineSelected; c; c = c->GetNext())
        StepMP(c, step);
    modified = 1;
    if (unitWindow)
        unitWindow->RefreshList();
    ShowMoveRange(0);
}

void MyMap::CmIncreaseMP() { StepSelectedMP(1); }

void MyMap::CmDecreaseMP() { StepSelectedMP(-1); }
