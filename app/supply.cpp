// Bookkeeping the players keep by hand: movement points of ships, broken
// bridges on the sides of the selected hex, the supply and isolation marks
// of hexes, and handing those marks on to every ground unit of the map.
#include "mapview/mymap.h"

#include "model/counter.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/hxmmessage.h"
#include "model/sit.h"
#include "model/unit.h"
#include "rules/phase.h"

#include <wx/msgdlg.h>

namespace {

enum HexSupply { HEX_SUPPLIED = 0, HEX_SPECIAL_SUPPLY = 1, HEX_UNSUPPLIED = 2 };

// The selected hex gets the supply mark, or is supplied again when it had
// it already.
void ToggleHexSupply(MyMap &map, int mark) {
    if (!map.IsCurHexValid()) {
        MyMap::ShowSelectHexFirst();
        return;
    }
    MySit *sit = map.GetSit(cur.x, cur.y);
    sit->SetSupply(sit->GetSupply() == mark ? HEX_SUPPLIED : mark);
    map.modified = 1;
    map.PaintCurHex();
}

}  // namespace

void MyMap::CmMinus30MP() {
    if (!LineSelected) {
        ShowSelectUnitsFirst();
        return;
    }
    for (Counter *k = LineSelected; k; k = k->GetNext())
        if (k->GetKind() != CNT_SHIP) {
            ShowPlainMessage("This command can only be applied to naval units");
            return;
        }
    for (Counter *k = LineSelected; k; k = k->GetNext())
        k->SetMP(k->GetMP() - 30);
    modified = 1;
    RefreshUnitList();
}

void MyMap::AskBridgeSides(int broken) {
    if (!IsCurHexValid()) {
        MyMap::ShowSelectHexFirst();
        return;
    }
    static const struct {
        int dir;
        const char *name;
    } sides[] = {{DIR_W, "WEST"}, {DIR_NW, "NORTHWEST"}, {DIR_SW, "SOUTHWEST"},
                 {DIR_E, "EAST"}, {DIR_NE, "NORTHEAST"}, {DIR_SE, "SOUTHEAST"}};
    for (const auto &side : sides) {
        if (!IsBridgeSide(cur.x, cur.y, side.dir) || (GetBridgeBreak(cur.x, cur.y, side.dir) != 0) == (broken != 0))
            continue;
        const std::string question =
            StrPrintf("Do you want %s bridge at %s?", broken ? "break" : "repair", side.name);
        if (wxMessageBox(question, "HXM", wxYES_NO | wxICON_QUESTION) == wxYES) {
            SetBridgeBreak(cur.x, cur.y, side.dir, broken);
            modified = 1;
        }
    }
    Refresh(false);
}

void MyMap::CmBreakBridge() { AskBridgeSides(1); }
void MyMap::CmRepairBridge() { AskBridgeSides(0); }

void MyMap::CmToggleUnsupplied() { ToggleHexSupply(*this, HEX_UNSUPPLIED); }
void MyMap::CmToggleSpecialSupply() { ToggleHexSupply(*this, HEX_SPECIAL_SUPPLY); }

void MyMap::CmToggleIsolated() {
    if (!IsCurHexValid()) {
        MyMap::ShowSelectHexFirst();
        return;
    }
    MySit *sit = GetSit(cur.x, cur.y);
    sit->SetIsolated(!sit->IsIsolated());
    // Outside combat a supplied hex becomes unsupplied whichever way the
    // flag went.
    if (Phase != PHASE_COMBAT && sit->GetSupply() == HEX_SUPPLIED)
        sit->SetSupply(HEX_UNSUPPLIED);
    modified = 1;
    PaintCurHex();
}

void MyMap::UpdateGroundUnits(const std::function<bool(MySit *, MyUnit *)> &update) {
    // Selected units go back into their hex to be updated with it, and stay
    // unselected.
    UnselectAllUnits();
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            MySit *sit = GetSit(c, r);
            for (Counter *k = sit->GetStack(); k; k = k->GetNext())
                if (k->GetKind() == CNT_UNIT && update(sit, static_cast<MyUnit *>(k)))
                    modified = 1;
        }
    RepaintMap();
    RefreshUnitList();
}

void MyMap::CmUpdateSupplyStatus() {
    UpdateGroundUnits([](MySit *sit, MyUnit *u) {
        const int supply = sit->GetSupply();
        // A hex marked 3 leaves its units as they are.
        if (supply > HEX_UNSUPPLIED)
            return false;
        const int before = u->GetSupplyByte();
        u->SetSupply(supply);
        u->UpdateOutOfSupplyCount();
        return u->GetSupplyByte() != before;
    });
}

void MyMap::CmUpdateIsolationStatus() {
    UpdateGroundUnits([](MySit *sit, MyUnit *u) {
        const int before = u->IsIsolated();
        u->SetIsolated(sit->IsIsolated());
        return u->IsIsolated() != before;
    });
}
