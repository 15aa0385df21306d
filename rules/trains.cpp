// Boarding and leaving trains: ground units in a hex with a working
// railroad go onto trains, and the rail capacity they take is reported for
// the players' bookkeeping.
#include "mapview/mymap.h"

#include "mapview/frameservices.h"
#include "model/counter.h"
#include "model/gamestate.h"
#include "model/hxmmessage.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/unit.h"
#include "rules/movetext.h"

#include <wx/msgdlg.h>

namespace {

const int UT_CAVALRY = 11;

// What the counter may not do to board; null when it may.
const char *BoardingRefusal(Counter *c) {
    if (c->GetKind() != CNT_UNIT)
        return "Only land units can board train";
    if (c->HasUsedStrategicMove())
        return "Unit is using strategic movement, it is already in train!";
    if (ToTrain1MP && c->GetMP() < 1)
        return "Not enough movement points to board train (1 MP needed)";
    return nullptr;
}

}  // namespace

void MyMap::CmBoardTrain() {
    if (!CanCommandSelection())
        return;
    const MySit *here = GetSit(cur.x, cur.y);
    if (!HasRailroad(cur.x, cur.y)) {
        ShowDefaultCaption("There is no railroad here!");
        return;
    }
    if (here->IsRailBroken()) {
        ShowDefaultCaption("Railroad is broken here, can't board train");
        return;
    }
    if (!NoGaugeChk && here->GetGauge() != CurrentPlayer && !AskYesNo("Wrong rail gauge, board anyway?"))
        return;
    for (Counter *c = LineSelected; c; c = c->GetNext())
        if (const char *refusal = BoardingRefusal(c)) {
            ShowDefaultCaption(refusal);
            return;
        }
    float capacity = 0.0f;
    for (Counter *c = LineSelected; c; c = c->GetNext()) {
        auto *u = static_cast<MyUnit *>(c);
        if (u->TestFlag(UF_RAIL_ONLY) || u->IsOnTrain())
            continue;
        if (ToTrain1MP)
            u->SetMP(u->GetMP() - 1);
        u->SetOnTrain(1);
        // Motorized units and cavalry take twice their size on the train.
        capacity += u->GetRE() * (u->IsMotorized() || u->GetType() == UT_CAVALRY ? 2 : 1);
    }
    modified = 1;
    ShowMessageBox(StrPrintf("%.1f RE's of rail capacity consumed, please note this in your bookkeeping.\nNOTE: you "
                             "must double this if using low volume railroad",
                             capacity),
                   "HXM", wxOK);
    if (unitWindow)
        unitWindow->RefreshList();
    ShowMoveRange(0);
}

void MyMap::CmLeaveTrain() {
    if (!CanCommandSelection())
        return;
    for (Counter *c = LineSelected; c; c = c->GetNext()) {
        c->SetOnTrain(0);
        c->SetRailRemainder(0);
    }
    modified = 1;
    if (unitWindow)
        unitWindow->RefreshList();
    ShowMoveRange(0);
}
