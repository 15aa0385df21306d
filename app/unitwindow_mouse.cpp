// The unit list's mouse: pressing and dragging over rows selects or
// unselects them, a double click edits or describes the counter, the right
// button selects the row alone and opens the popup menu.
#include "app/unitwindow.h"

#include "mapview/commands.h"
#include "mapview/mymap.h"
#include "model/counter.h"
#include "model/gamestate.h"
#include "model/latin1.h"
#include "model/rulevalues.h"
#include "model/unit.h"
#include "model/unittypes.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>

namespace {

// What the last left press did, which a drag goes on doing.
enum DragMode { DRAG_SELECT, DRAG_UNSELECT };
// Shared by every unit list window: OnLeftDown sets it on each press over a row, and OnMotion
// reads it for the rest of that drag.
DragMode dragMode = DRAG_SELECT;


}  // namespace

// Takes a y in scrolled-content coordinates and gives row y / UNIT_ROW_HEIGHT, or -1 when that row
// is past UNIT_ROWS or rowCount or holds no counter. The check on negative y is needed because
// division truncates toward zero, so a y just above the top would otherwise map to row 0.
int MyUnitWindow::RowAtUnscrolled(int y) const {
    if (y < 0)
        return -1;
    const int row = y / UNIT_ROW_HEIGHT;
    return row < UNIT_ROWS && row < rowCount && rows[row] ? row : -1;
}

// Converts the window y to content coordinates first, so rows scrolled out of view still map
// correctly.
int MyUnitWindow::OccupiedRowAt(int windowY) const { return RowAtUnscrolled(CalcUnscrolledPosition(wxPoint(0, windowY)).y); }

void MyUnitWindow::OnLeftDown(wxMouseEvent &event) {
    // Skipping lets the toolkit's own handling of the press still run after the selection change.
    event.Skip();
    const int row = OccupiedRowAt(event.GetY());
    if (row < 0)
        return;
    // The press flips the row's state, and the drag then applies the same direction to every row
    // it crosses.
    if (selected[row]) {
        UnselectRow(row, 0);
        dragMode = DRAG_UNSELECT;
    } else {
        SelectRow(row, 0);
        dragMode = DRAG_SELECT;
    }
}

void MyUnitWindow::OnMotion(wxMouseEvent &event) {
    if (!event.LeftIsDown())
        return;
    const int row = OccupiedRowAt(event.GetY());
    if (row < 0)
        return;
    // Rows already in the wanted state are left alone, so repeated motion events over one row
    // change it only once.
    if (dragMode == DRAG_SELECT && !selected[row])
        SelectRow(row, 0);
    else if (dragMode == DRAG_UNSELECT && selected[row])
        UnselectRow(row, 0);
}

void MyUnitWindow::OnLeftDClick(wxMouseEvent &event) {
    const int row = OccupiedRowAt(event.GetY());
    if (row < 0)
        return;
    Counter *c = rows[row];
    // Notes are edited in any phase.
    if (c->GetKind() == CNT_NOTE) {
        c->Edit();
        return;
    }
    // In setup and initial phases, misc counters and the current player's counters are edited. The
    // list and the current hex are then repainted because the edit can change how the counter
    // looks; everything else gets a read-only description.
    if ((Phase == PHASE_SETUP || Phase == PHASE_INITIAL) &&
        (c->GetKind() == CNT_MISC || c->GetSide() == CurrentPlayer)) {
        c->Edit();
        PaintRows();
        if (map && map->IsCurHexValid())
            map->PaintCurHex();
        return;
    }
    char text[COUNTER_TEXT_SIZE];
    // Starts the buffer as an empty string before GetLongText fills it.
    text[0] = 0;
    c->GetLongText(text, 1);
    wxMessageBox(Latin1(text), "Unit info", wxOK);
}

// The y is already in content coordinates. With no game or no row, nothing changes; otherwise the
// selection is cleared so the menu's commands act on this row alone.
int MyUnitWindow::SelectForPopup(int y) {
    const int row = RowAtUnscrolled(y);
    if (Phase == PHASE_NOGAME || row < 0)
        return -1;
    UnselectAll();
    SelectRow(row, 0);
    return row;
}

void MyUnitWindow::OnRightDown(wxMouseEvent &event) {
    const int row = SelectForPopup(CalcUnscrolledPosition(event.GetPosition()).y);
    if (row < 0)
        return;
    wxMenu *menu = MakeUnitPopupMenu(rows[row]);
    // The menu is placed at the window position, while the row lookup above used content
    // coordinates.
    PopupMenu(menu, event.GetPosition());
    // PopupMenu returns only after the menu closes, so the menu can be deleted here.
    delete menu;
}

wxMenu *MakeUnitPopupMenu(Counter *cnt) {
    auto *menu = new wxMenu;
    menu->Append(CM_SELECTALL, "Select All");
    menu->Append(CM_UNSELECTALL, "Unselect All");
    menu->AppendSeparator();
    menu->Append(CM_UNITINFO, "Unit Info...");
    menu->Append(CM_EDITUNIT, "Edit Unit...");
    menu->Append(CM_DESTROYUNITS, "Destroy To Repl. Pool...");
    menu->Append(CM_MOVETOREPLPOOL, "Move To Repl. Pool...");
    menu->Append(CM_REMOVEFROMPLAY, "Remove From Play...");
    if (cnt->GetKind() == CNT_AIRUNIT) {
        menu->AppendSeparator();
        if (cnt->IsFlying())
            menu->Append(CM_LAND, "Land");
        else
            menu->Append(CM_TOGGLEOPERATIVE, "Toggle Air Group Operative Status");
    }
    // Counters that are not ground units get only the common and air entries.
    if (cnt->GetKind() != CNT_UNIT)
        return menu;
    auto *unit = static_cast<MyUnit *>(cnt);
    // The range test relies on the order of the phase values.
    if (AttackSup && Phase >= PHASE_NAVAL1 && Phase <= PHASE_COMBAT && unit->GetSide() == PhasingPlayer) {
        menu->AppendSeparator();
        menu->Append(CM_TOGGLEATTACKSUPPLY, "Toggle Attack Supply");
    }
    menu->AppendSeparator();
    menu->Append(CM_ENTEROVERSTACK, "Enter Overstack");
    menu->Append(CM_LEAVEOVERSTACK, "Leave Overstack");
    if (Phase == PHASE_MOVEMENT) {
        menu->AppendSeparator();
        menu->Append(CM_BOARDTRAIN, "&Board Train");
        menu->Append(CM_LEAVETRAIN, "&Leave Train");
        menu->AppendSeparator();
        menu->Append(CM_BREAKRAILROAD, "&Break Rail");
        menu->Append(CM_DAMAGEAIRBASE, "&Damage Airfield");
    }
    const bool builds = (GetUnitType(unit->GetType()).flags & UTF_CONSTRUCTION) != 0;
    if (builds && (Phase == PHASE_MOVEMENT || Phase == PHASE_SETUP)) {
        menu->AppendSeparator();
        menu->Append(CM_BUILDTEMPAIRFIELD, "Build Temp. Airfield...");
    }
    if (builds && (Phase == PHASE_INITIAL || Phase == PHASE_SETUP)) {
        // In setup the airfield block just above already added a separator; in the initial phase
        // it did not, so one is needed here.
        if (Phase != PHASE_SETUP)
            menu->AppendSeparator();
        menu->Append(CM_BUILDFORT, "Build Fort...");
        menu->Append(CM_BUILDAIRFIELD, "Build/Augment Airfield...");
        menu->Append(CM_REBUILDPORT, "Rebuild Port");
    }
    if (unit->GetOrders() || unit->GetAttackDir()) {
        menu->AppendSeparator();
        menu->Append(CM_CANCELORDERS, "Cancel Orders");
    }
    return menu;
}
