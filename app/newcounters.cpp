// New ground units, air groups, resource points and ships for the selected
// hex, each through its property dialog.
#include "mapview/mymap.h"

#include "mapview/frameservices.h"
#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/hextype.h"
#include "model/hxmmessage.h"
#include "model/rp.h"
#include "model/ship.h"
#include "model/sit.h"
#include "model/unit.h"

#include <wx/msgdlg.h>

#include <memory>

namespace {

bool is_water(const MyHex *hex) {
    const int t = hex->GetTerrainType();
    return t == TERRAIN_SEA || t == TERRAIN_RESTRICTED_WATER;
}

// A new counter of the side at the controls; null when its dialog was
// cancelled (the counter is gone then).
template <typename T> std::unique_ptr<T> edited_new_counter() {
    auto cnt = std::make_unique<T>();
    cnt->SetSide(CurrentPlayer);
    if (!cnt->Edit())
        return nullptr;
    return cnt;
}

}  // namespace

void MyMap::PlaceNewCounter(Counter *cnt, bool takeHex) {
    cnt->SetPosition(cur.x, cur.y);
    if (takeHex)
        GetSit(cur.x, cur.y)->SetOwner(CurrentPlayer);
    InsertUnitToCurHex(cnt);
    if (unitWindow) {
        unitWindow->AddUnit(cnt);
        unitWindow->RefreshList();
    }
    PaintCurHex();
    modified = 1;
}

void MyMap::CmNewUnit() {
    if (!IsCurHexValid()) {
        ShowMessageBox("Select hex where yo want to add units first", "HXM", wxOK);
        return;
    }
    if (is_water(GetHex(cur.x, cur.y))) {
        ShowMessageBox("Your units can't float!", "HXM", wxOK);
        return;
    }
    std::unique_ptr<MyUnit> u = edited_new_counter<MyUnit>();
    if (!u)
        return;
    if (!u->Validate()) {
        ShowMessageBox("Not a valid unit!", "Message", wxOK);
        return;
    }
    PlaceNewCounter(u.release(), true);
}

void MyMap::CmNewAirGroup() {
    if (!IsCurHexValid()) {
        ShowSelectHexFirst();
        return;
    }
    if (is_water(GetHex(cur.x, cur.y)) || GetAFCapacity(cur.x, cur.y) == 0) {
        ShowMessageBox("You can place planes only to airbases!", "HXM", wxOK);
        return;
    }
    if (std::unique_ptr<MyAirUnit> a = edited_new_counter<MyAirUnit>())
        PlaceNewCounter(a.release(), true);
}

void MyMap::CmNewResourcePoints() {
    if (!IsCurHexValid()) {
        ShowSelectHexFirst();
        return;
    }
    if (is_water(GetHex(cur.x, cur.y))) {
        ShowMessageBox("Your resource points would sink!", "HXM", wxOK);
        return;
    }
    if (std::unique_ptr<MyRP> rp = edited_new_counter<MyRP>())
        PlaceNewCounter(rp.release(), true);
}

void MyMap::CmNewShip(int) {
    if (!IsCurHexValid()) {
        ShowSelectHexFirst();
        return;
    }
    const int c = cur.x, r = cur.y;
    // A neutral hex is refused as well: ships enter only their own side's.
    if (GetSit(c, r)->GetOwner() != CurrentPlayer) {
        ShowMessageBox("Can't add ships to enemy owned hex!", "HXM", wxOK);
        return;
    }
    if (GetHex(c, r)->GetTerrainType() != TERRAIN_SEA && !IsCityHex(c, r) && !IsCoastalHex(c, r) &&
        ShowMessageBox("There seems to be no sea/harbor here,\nare you sure you want to place ships here?", "HXM",
                       wxOK | wxCANCEL | wxICON_QUESTION) != wxOK)
        return;
    // Ships leave the hex's owner as it is.
    if (std::unique_ptr<MyShip> s = edited_new_counter<MyShip>())
        PlaceNewCounter(s.release(), false);
}
