// The mouse on the map: selecting hexes, drag scrolling, the info bar,
// click-to-move, the popup menu; and the keyboard's moves of the selection.
#include "mapview/appstate.h"
#include "mapview/commands.h"
#include "mapview/frameservices.h"
#include "mapview/paintsettings.h"
#include "mapview/mouse.h"
#include "mapview/mymap.h"
#include "model/counter.h"
#include "model/gamestate.h"
#include "model/rulevalues.h"
#include "model/sit.h"

#include <wx/frame.h>
#include <wx/menu.h>

#include <memory>
#include <string>

namespace {

// What a left click does with the selected counters.
enum { CARRY_NONE = 0, CARRY_TELEPORT = 1, CARRY_CLICK_TO_MOVE = 2 };

bool is_movement_phase() { return Phase == PHASE_MOVEMENT || Phase == PHASE_EXPLOITATION; }

// Whether every selected counter belongs to the phasing side.
bool selection_is_phasing() {
    for (Counter *c = LineSelected; c; c = c->GetNext())
        if (c->GetSide() != PhasingPlayer)
            return false;
    return true;
}

}  // namespace

void MyMap::ViewPosition(const wxMouseEvent &event, int *x, int *y) const {
    *x = (int)(event.GetX() * zoom);
    *y = (int)(event.GetY() * zoom);
}

bool MyMap::MouseHex(const wxMouseEvent &event, int *x, int *y, int *c, int *r) const {
    ViewPosition(event, x, y);
    *c = *x;
    *r = *y;
    PixelToHex(*c, *r);
    return Phase != PHASE_NOGAME && IsOnMap(*c, *r);
}

void MyMap::EmptyUnitList() {
    if (!unitWindow)
        return;
    unitWindow->UnselectAll();
    unitWindow->Clear();
}

void MyMap::SelectHex(int c, int r) {
    if (!IsCurHex(c, r)) {
        // The selected counters go back to the hex they came from, so `cur`
        // must still name it.
        UnhiliteHex();
        EmptyUnitList();
        if (unitWindow)
            unitWindow->AddUnits(GetSit(c, r)->GetStack());
    }
    cur = wxPoint(c, r);
    HiliteHex(c, r, 0);
}

void MyMap::SetStatusText(const char *text) {
    if (auto *frame = dynamic_cast<wxFrame *>(wxGetTopLevelParent(this)))
        if (frame->GetStatusBar())
            frame->SetStatusText(wxString(text, wxConvISO8859_1), 0);
}

void MyMap::OnMotion(wxMouseEvent &event) {
    int x, y, c, r;
    if (!MouseHex(event, &x, &y, &c, &r))
        return;
    if (!event.LeftIsDown())
        leftButtonHeld = 0;
    if (QScrollEna && leftButtonHeld) {
        const int dx = QScrollMir ? dragStart[0] - x : x - dragStart[0];
        const int dy = QScrollMir ? dragStart[1] - y : y - dragStart[1];
        Scroll(dragStart[2] + dx * QScrollVel, dragStart[3] + dy * QScrollVel);
    }
    if (infoBar) {
        InfoBarTexts t = DescribeHexForInfoBar(*this, c, r, GetHexsideAt(x, y));
        infoBar->SetHexInfo(t.mapId.c_str(), t.hexNumber.c_str(), t.terrain.c_str(), t.hexside.c_str(),
                            t.other.c_str(), t.road.c_str(), t.city.c_str(), t.zone.c_str(), t.weather.c_str());
    }
    ShowPathPreview(c, r);
}

void MyMap::OnLeftDown(wxMouseEvent &event) {
    leftButtonHeld = 1;
    int x, y, c, r;
    if (!MouseHex(event, &x, &y, &c, &r))
        return;
    dragStart[0] = x;
    dragStart[1] = y;
    GetViewStart(&dragStart[2], &dragStart[3]);
    if (QScrollEna)
        SetStatusText("Keep left button down and move the mouse to scroll the map");

    const wxPoint old = cur;
    int carry = CARRY_NONE;
    if (!TeleportMode && ClickToMove && LineSelected && !GetSit(c, r)->IsGrayed() && is_movement_phase() &&
        (NonPhasMove || CurrentPlayer == PhasingPlayer) && !IsCurHex(c, r)) {
        carry = CARRY_CLICK_TO_MOVE;
        // The unit list keeps its rows while the path is walked: the first
        // step that moves lists the selection and its new hex again, and a
        // walk that moves nothing (refused, cancelled, answered No) leaves
        // the list as it was before the click.
        const std::string path = FindPath(c, r);
        if (selection_is_phasing() && !path.empty()) {
            WalkPath(path);
            return;
        }
        // No way there (an enemy hex's reach cost is no move cost): the
        // click selects the hex, as on a greyed one, and moves nothing.
        carry = CARRY_NONE;
        EmptyUnitList();
    } else if (!TeleportMode) {
        EmptyUnitList();
    } else {
        LeaveHitMarkers();
        if (unitWindow)
            unitWindow->RemoveUnselectedUnits();
        carry = CARRY_TELEPORT;
        Frame().ClearTeleportMode();
    }

    UnhiliteHex();
    if (IsCurHex(c, r)) {
        // A second click on the selected hex clears the selection.
        if (carry != CARRY_NONE)
            EmptyUnitList();
        cur = wxPoint(-1, -1);
        return;
    }
    cur = wxPoint(c, r);
    if (LineSelected && IsOnMap(old.x, old.y) && carry != CARRY_NONE) {
        PaintHex(old.x, old.y);
        GetSit(c, r)->SetOwner(LineSelected->GetSide());
    }
    if (unitWindow)
        unitWindow->AddUnits(GetSit(c, r)->GetStack());
    PaintHex(c, r);
    HiliteHex(c, r, 0);
    if (carry == CARRY_TELEPORT) {
        // The reach of the old hex means nothing here.
        ClearMoveRange();
        ShowMoveRange(0);
    }
}

// The path's letters run from the last step back to the first. A refused
// step leaves the units where they are and the walk goes on from there.
void MyMap::WalkPath(const std::string &path) {
    const wxPoint start = cur;
    ErasePathPreview();
    pathWalking = 1;
    for (auto letter = path.rbegin(); letter != path.rend(); ++letter)
        MoveUnits(replay2dir(*letter));
    ShowMoveRange(0);
    pathWalking = 0;
    UpdateHexStack(start.x, start.y);
    PaintHex(start.x, start.y);
}

void MyMap::OnLeftUp(wxMouseEvent &) {
    leftButtonHeld = 0;
    SetStatusText("");
}

void MyMap::OnLeftDClick(wxMouseEvent &event) {
    int x, y, c, r;
    if (!MouseHex(event, &x, &y, &c, &r))
        return;
    SelectHex(c, r);
    // Hex Info is the frame's command; it reaches the map's handler through
    // the frame's command table.
    wxCommandEvent info(wxEVT_MENU, CM_HEXINFO);
    info.SetEventObject(this);
    ProcessWindowEvent(info);
}

void MyMap::OnRightDown(wxMouseEvent &event) {
    int x, y, c, r;
    if (!MouseHex(event, &x, &y, &c, &r))
        return;
    SelectHex(c, r);
    std::unique_ptr<wxMenu> menu(MakePopupMenu(BuildMapPopupItems(*this, c, r)));
    if (showPopup)
        showPopup(menu.get(), event.GetPosition());
    else
        PopupMenu(menu.get(), event.GetPosition());
}

void MyMap::OnEscape() {
    if (IsCurHexValid() && LineSelected && unitWindow)
        unitWindow->UnselectAll();
}

void MyMap::MoveSelection(int code) {
    if (Phase == PHASE_NOGAME)
        return;
    int c = cur.x, r = cur.y;
    switch (code) {
    case 2: ++r; break;
    case 4: --c; break;
    case 6: ++c; break;
    case 8: --r; break;
    default: return;
    }
    if (!IsOnMap(c, r) || !IsCurHexValid())
        return;
    EmptyUnitList();
    UnhiliteHex();
    CenterOnHex(c, r);
    cur = wxPoint(c, r);
    if (unitWindow)
        unitWindow->AddUnits(GetSit(c, r)->GetStack());
    HiliteHex(c, r, 0);
}
