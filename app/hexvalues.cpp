// Typed values of the selected hex (hits, usage, mines), its port, mines laid
// by a ship and the attack and defence point markers.
#include "mapview/mymap.h"

#include "app/prompts.h"
#include "dialogs/dlgprotocol.h"
#include "mapview/frameservices.h"
#include "model/counter.h"
#include "model/gamestate.h"
#include "model/pts.h"
#include "model/sit.h"
#include "rules/phase.h"

#include <wx/msgdlg.h>

#include <climits>

namespace {

// The setter takes any number and keeps what its field allows.
const int ANY_LO = INT_MIN, ANY_HI = INT_MAX;

// Fields the setter cuts to their bits: a typed number is held at the
// field's range instead, so "20" is not stored as 4.
const int MAX_PORT_USAGE = 63;

}  // namespace

void MyMap::ShowCurHexValues() {
    UpdateHitMarkers(cur.x, cur.y);
    RefreshUnitList();
    PaintCurHex();
}

void MyMap::EditCurHexValue(const char *prompt, int (MySit::*get)() const, void (MySit::*set)(int), int lo, int hi,
                            bool markers) {
    if (!IsCurHexValid()) {
        MyMap::ShowSelectHexFirst();
        return;
    }
    MySit *sit = GetSit(cur.x, cur.y);
    const int before = (sit->*get)();
    const wxString answer = AskText(this, prompt, "HXM", wxString::Format("%d", before));
    if (answer.empty())
        return;
    int value = RecordNumberAutoBase(answer);
    value = value < lo ? lo : value > hi ? hi : value;
    (sit->*set)(value);
    if ((sit->*get)() != before)
        modified = 1;
    if (markers)
        ShowCurHexValues();
}

void MyMap::CmAirbaseHits() {
    EditCurHexValue("Enter # of airfield hits", &MySit::GetAFHits, &MySit::SetAFHits, ANY_LO, ANY_HI, true);
}

void MyMap::CmAirbaseUsage() {
    EditCurHexValue("Enter airfield usage", &MySit::GetAFCapacity, &MySit::SetAFCapacity, ANY_LO, ANY_HI, false);
}

void MyMap::CmPortHits() {
    EditCurHexValue("Enter # of port hits", &MySit::GetPortHits, &MySit::SetPortHits, 0, MAX_PORT_HITS, true);
}

void MyMap::CmPortUsage() {
    EditCurHexValue("Enter port usage", &MySit::GetPortUsage, &MySit::SetPortUsage, 0, MAX_PORT_USAGE, false);
}

void MyMap::CmCDHits() {
    EditCurHexValue("Enter # of coastal defences hits", &MySit::GetCDHits, &MySit::SetCDHits, 0, MAX_CD_HITS, true);
}

void MyMap::CmAxisMines() {
    EditCurHexValue("Enter # of axis mines", &MySit::GetAxisMines, &MySit::SetAxisMines, ANY_LO, ANY_HI, true);
}

void MyMap::CmAlliedMines() {
    EditCurHexValue("Enter # of allied mines", &MySit::GetAlliedMines, &MySit::SetAlliedMines, ANY_LO, ANY_HI, true);
}

void MyMap::CmHarassmentHits() {
    EditCurHexValue("Enter # of harassment hits", &MySit::GetHarassmentHits, &MySit::SetHarassmentHits, ANY_LO,
                    ANY_HI, true);
}

void MyMap::CmDestroyPort() {
    if (!IsCurHexValid()) {
        MyMap::ShowSelectHexFirst();
        return;
    }
    MySit *sit = GetSit(cur.x, cur.y);
    sit->SetPortDestroyed(!sit->IsPortDestroyed());
    modified = 1;
    ShowCurHexValues();
}

void MyMap::CmLayMine() {
    if (!LineSelected) {
        ShowSelectUnitsFirst();
        return;
    }
    if (LineSelected->GetKind() != CNT_SHIP) {
        ShowPlainMessage("Only ships can lay mines");
        return;
    }
    // Selected counters come from the selected hex; without one there is
    // nowhere to lay the mine, and the ship keeps its points.
    if (!IsCurHexValid())
        return;
    LineSelected->SetMP(LineSelected->GetMP() - 5);
    MySit *sit = GetSit(cur.x, cur.y);
    if (CurrentPlayer == SIDE_ALLIED)
        sit->SetAlliedMines(sit->GetAlliedMines() + 1);
    else
        sit->SetAxisMines(sit->GetAxisMines() + 1);
    modified = 1;
    ShowCurHexValues();
}

void MyMap::CmSweepMine() { ShowPlainMessage("Mine sweeping not yet implemented, use setup mode instead."); }

void MyMap::NewPointsMarker(int kind) {
    if (!IsCurHexValid()) {
        MyMap::ShowSelectHexFirst();
        return;
    }
    auto *marker = new MyPts(kind);
    marker->SetType(kind);
    if (!marker->Edit()) {
        delete marker;
        return;
    }
    marker->SetSide(CurrentPlayer);
    marker->SetPosition(cur.x, cur.y);
    InsertUnitToCurHex(marker);
    PaintCurHex();
    if (unitWindow) {
        unitWindow->AddUnit(marker);
        unitWindow->RefreshList();
    }
}

void MyMap::CmNewAttackMarker() { NewPointsMarker(PTS_ATTACK); }
void MyMap::CmNewDefenceMarker() { NewPointsMarker(PTS_DEFENCE); }
