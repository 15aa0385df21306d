// Who owns a hex: the owner of the selected hex, of every hex or of the
// hexes in view; and giving back airfield capacity used this turn.
#include "mapview/mymap.h"

#include "model/counter.h"
#include "model/gamestate.h"
#include "model/sit.h"

#include <wx/msgdlg.h>

#include <algorithm>

namespace {

// The selected counters belong to the selected hex: its ground units hold
// the hex while they are selected, out of its stack.
bool SelectionHoldsHex() {
    for (Counter *k = LineSelected; k; k = k->GetNext())
        if (k->GetKind() == CNT_UNIT)
            return true;
    return false;
}

// Every hex of the rectangle but a selected hex held by its selection goes
// to the owner; the strength a hex shows depends on its owner.
void SetOwnerOfHexes(MyMap &map, int c0, int r0, int c1, int r1, int owner) {
    const bool curHeld = SelectionHoldsHex();
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c)
            if (!(curHeld && cur.x == c && cur.y == r)) {
                map.GetSit(c, r)->SetOwner(owner);
                map.UpdateHexStack(c, r);
            }
}

}  // namespace

void MyMap::CmChangeHexOwner() {
    if (!IsCurHexValid()) {
        ShowSelectHexFirst();
        return;
    }
    MySit *sit = GetSit(cur.x, cur.y);
    const int owner = sit->GetOwner() == SIDE_AXIS ? SIDE_ALLIED : SIDE_AXIS;
    // A hex held by ground units keeps its owner, but its markers still
    // change side.
    if (!SelectionHoldsHex())
        sit->SetOwner(owner);
    auto toOwner = [owner](Counter *k) {
        for (; k; k = k->GetNext())
            if (k->GetKind() != CNT_UNIT && k->GetKind() != CNT_AIRUNIT && k->GetKind() != CNT_SHIP)
                k->SetSide(owner);
    };
    toOwner(sit->GetStack());
    toOwner(LineSelected);
    PaintCurHex();
}

void MyMap::SetOwner(int owner) {
    if (!IsCurHexValid()) {
        ShowSelectHexFirst();
        return;
    }
    for (Counter *k = LineSelected; k; k = k->GetNext())
        if (k->GetKind() != CNT_MISC) {
            wxMessageBox("Can't change owner of the occupied hex!", "HXM", wxOK);
            return;
        }
    if (owner < SIDE_AXIS || owner > SIDE_NEUTRAL) {
        wxMessageBox("MyMap::SetOwner: illegal side (bug!)");
        return;
    }
    GetSit(cur.x, cur.y)->SetOwner(owner);
    PaintCurHex();
}

void MyMap::CmSetOwnerAll(int owner) {
    if (wxMessageBox("This will change ownership of ALL possible hexes!\nAre you sure??", "HXM",
                     wxYES_NO | wxICON_STOP) != wxYES)
        return;
    SetOwnerOfHexes(*this, 0, 0, width, height, owner);
    Refresh(true);
}

void MyMap::CmSetOwnerVisible(int owner) {
    int left = 0, top = 0;
    PixelToHex(left, top);
    int right = 0, bottom = 0;
    GetClientSize(&right, &bottom);
    right = (int)(right * GetZoom());
    bottom = (int)(bottom * GetZoom());
    PixelToHex(right, bottom);
    // The hexes the window shows only in part along its right and bottom
    // edges keep their owner.
    right = std::min(right, width);
    bottom = std::min(bottom, height);
    SetOwnerOfHexes(*this, std::max(left, 0), std::max(top, 0), right, bottom, owner);
    Refresh(true);
}

void MyMap::CmRestoreAFCapacity() {
    if (!IsCurHexValid()) {
        ShowSelectHexFirst();
        return;
    }
    MySit *sit = GetSit(cur.x, cur.y);
    if (sit->GetAFCapacity() > 0)
        sit->SetAFCapacity(sit->GetAFCapacity() - 1);
}
