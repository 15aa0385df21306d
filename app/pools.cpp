// Bringing units back from the replacement pools: the pool window picks the
// counter, which is placed on the selected hex and only then leaves the pool.
#include "mapview/mymap.h"

#include "dialogs/repldlg.h"
#include "mapview/frameservices.h"
#include "model/counter.h"
#include "model/gamestate.h"
#include "model/replpool.h"
#include "model/sit.h"

#include <wx/msgdlg.h>

namespace {

// The counter picked in the pool window of the kind; null when none.
Counter *ChooseFromPool(MyMap *map, int air) {
    ReplDlg dlg(map);
    dlg.SetAirPool(air);
    if (dlg.ShowModal() != wxID_OK)
        return nullptr;
    return dlg.GetSelectedUnit();
}

void ShowNoHexSelected() { wxMessageBox("You haven't selected hex, can't restore unit", "Message", wxOK); }

}  // namespace

void MyMap::CmReplacementPool() {
    Counter *cnt = ChooseFromPool(this, 0);
    if (!cnt)
        return;
    if (!IsCurHexValid()) {
        ShowNoHexSelected();
        return;
    }
    if (IsEnemyHex(cur.x, cur.y)) {
        wxMessageBox("You can't rebuild units to enemy occupied hex", "Message", wxOK);
        return;
    }
    GetSit(cur.x, cur.y)->SetOwner(CurrentPlayer);
    InsertUnitToCurHex(cnt);
    cnt->SetPosition(cur.x, cur.y);
    cnt->ClearReplay();
    cnt->SetRailRemainder(0);
    cnt->SetUsedTacticalMove(0);
    cnt->SetUsedStrategicMove(0);
    cnt->SetUsedAdminMove(0);
    cnt->SetHalfMP(0);
    CurrentReplPool(0)->Remove(cnt);
    PaintCurHex();
    if (unitWindow) {
        unitWindow->AddUnit(cnt);
        unitWindow->RefreshList();
    }
}

void MyMap::CmAirReplacementPool() {
    Counter *cnt = ChooseFromPool(this, 1);
    if (!cnt)
        return;
    if (!IsCurHexValid()) {
        ShowNoHexSelected();
        return;
    }
    InsertUnitToCurHex(cnt);
    // The group is where it was rebuilt, and its old path would be drawn
    // from there.
    cnt->SetPosition(cur.x, cur.y);
    cnt->ClearReplay();
    CurrentReplPool(1)->Remove(cnt);
    PaintCurHex();
    if (unitWindow) {
        unitWindow->AddUnit(cnt);
        unitWindow->RefreshList();
    }
}
