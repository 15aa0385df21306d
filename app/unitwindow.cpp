// The rows of the unit list and the selection of counters.
#include "app/unitwindow.h"

#include "mapview/appstate.h"
#include "mapview/mymap.h"
#include "model/counter.h"
#include "model/gamestate.h"
#include "model/sit.h"

#include <wx/msgdlg.h>

#include <algorithm>

// Paint and the mouse handlers of the list; scrolling is left to wxScrolledWindow.
wxBEGIN_EVENT_TABLE(MyUnitWindow, wxScrolledWindow)
    EVT_PAINT(MyUnitWindow::OnPaint)
    EVT_MOTION(MyUnitWindow::OnMotion)
    EVT_LEFT_DOWN(MyUnitWindow::OnLeftDown)
    EVT_RIGHT_DOWN(MyUnitWindow::OnRightDown)
    EVT_LEFT_DCLICK(MyUnitWindow::OnLeftDClick)
wxEND_EVENT_TABLE()

namespace {

// Linear walk along GetNext; a null head gives false.
bool InChain(const Counter *head, const Counter *cnt) {
    for (const Counter *c = head; c; c = c->GetNext())
        if (c == cnt)
            return true;
    return false;
}

}  // namespace

MyUnitWindow::MyUnitWindow(wxWindow *parent, wxWindowID id, const wxPoint &pos, const wxSize &size)
    : wxScrolledWindow(parent, id, pos, size, wxHSCROLL | wxVSCROLL) {
    // No background erase: OnPaint must fill every pixel of the update region, which it does with
    // white and the canvas.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(*wxWHITE);
    // The rows are scrolled a pixel at a time; nothing scrolls sideways.
    SetScrollbars(0, 1, 0, UNIT_ROWS * UNIT_ROW_HEIGHT, 0, 0, true);
}

MyUnitWindow::~MyUnitWindow() {
    // The frame's children go in the order they were made, the list before
    // the map window: the map must not reach the list while it frees the map.
    if (map && map == TheMap)
        map->SetUnitWindow(nullptr);
}

// ---- rows ----

Counter *MyUnitWindow::GetRowCounter(int row) const { return row >= 0 && row < rowCount ? rows[row] : nullptr; }

// RemoveUnit keeps the rows packed, so the first empty row is normally index rowCount; a repaint
// follows only when a row was found.
void MyUnitWindow::AddUnit(Counter *cnt) {
    for (int i = 0; i < UNIT_ROWS; ++i) {
        if (!rows[i]) {
            rows[i] = cnt;
            ++rowCount;
            PaintRows();
            return;
        }
    }
    wxMessageBox("Absolute stacking limit reached!", "HXM", wxOK);
}

// row carries on from the last filled slot, so each counter takes the next empty row; at 100 rows
// it stops with a message and the counters already listed stay listed.
void MyUnitWindow::AddUnits(Counter *head) {
    if (!head)
        return;
    int row = 0;
    for (Counter *c = head; c; c = c->GetNext()) {
        while (row < UNIT_ROWS && rows[row])
            ++row;
        if (row == UNIT_ROWS) {
            wxMessageBox("Absolute stacking limit reached\nPlease report to the author", "HXM", wxOK);
            return;
        }
        rows[row] = c;
        ++rowCount;
    }
    PaintRows();
}

// Searches only the first rowCount rows, then shifts rows and flags down one: rows A, B, C without
// B become A, C, and C's flag moves to index 1. LineSelected and origins stay untouched.
void MyUnitWindow::RemoveUnit(Counter *cnt) {
    for (int i = 0; i < rowCount; ++i) {
        if (rows[i] != cnt)
            continue;
        std::copy(rows + i + 1, rows + UNIT_ROWS, rows + i);
        std::copy(selected + i + 1, selected + UNIT_ROWS, selected + i);
        rows[UNIT_ROWS - 1] = nullptr;
        selected[UNIT_ROWS - 1] = 0;
        --rowCount;
        pictureStale = true;
        return;
    }
    wxMessageBox("MyUnitWindow::RemoveUnit: Unit not fount", "HXM", wxOK);
}

// Unlike RemoveUnit, a counter that is not listed is passed over without a message.
void MyUnitWindow::ForgetUnit(Counter *cnt) {
    if (std::find(rows, rows + rowCount, cnt) == rows + rowCount)
        return;
    RemoveUnit(cnt);
    PaintRows();
}

// Back to the top, since the list may now be much shorter than the scrolled position.
void MyUnitWindow::Clear() {
    std::fill(rows, rows + UNIT_ROWS, nullptr);
    std::fill(selected, selected + UNIT_ROWS, 0);
    rowCount = 0;
    Scroll(0, 0);
    PaintRows();
}

// i is not advanced after a removal, because RemoveUnit shifts the next row into slot i.
void MyUnitWindow::RemoveUnselectedUnits() {
    for (int i = 0; i < rowCount;) {
        if (selected[i])
            ++i;
        else
            RemoveUnit(rows[i]);
    }
    PaintRows();
}

// ---- selection ----

void MyUnitWindow::PickUpUnit(Counter *cnt) {
    // Only a counter of the selected hex's stack may go: linking one that
    // stands elsewhere onto the selection would cut its own stack short.
    MySit *sit = map && map->IsCurHexValid() ? map->GetSit(cur.x, cur.y) : nullptr;
    // Needs a map and a valid current hex as well as the counter.
    if (!cnt || !sit || !InChain(sit->GetStack(), cnt))
        return;
    map->RemoveUnitFromCurHex(cnt);
    // Pushed on the front, so LineSelected holds the counters in reverse order of pick-up.
    cnt->SetNext(LineSelected);
    LineSelected = cnt;
    // Dropping any earlier record keeps one origin per counter.
    ForgetOrigin(cnt);
    origins.emplace_back(cnt, cur);
}

void MyUnitWindow::PutBackUnit(Counter *cnt) {
    if (!map || !InChain(LineSelected, cnt)) {
        wxMessageBox("Internal error:\nNo unit to remove from the LineSelected list!", "HXM", wxOK);
        return;
    }
    UnlinkCounter(LineSelected, cnt);

    // Stays (-1, -1) when no origin was recorded.
    wxPoint from(-1, -1);
    for (const auto &o : origins)
        if (o.first == cnt)
            from = o.second;
    ForgetOrigin(cnt);
    if (map->IsCurHexValid()) {
        map->InsertUnitToCurHex(cnt);
        return;
    }
    // No hex is selected: the counter goes back where it was picked up
    // (else to the hex it names) instead of being dropped.
    if (!map->IsOnMap(from.x, from.y))
        cnt->GetPosition(&from.x, &from.y);
    map->InsertUnit(from.x, from.y, cnt);
}

void MyUnitWindow::ForgetOrigin(Counter *cnt) {
    origins.erase(std::remove_if(origins.begin(), origins.end(),
                                 [cnt](const std::pair<Counter *, wxPoint> &o) { return o.first == cnt; }),
                  origins.end());
}

// Out-of-range, empty or already selected rows are ignored.
void MyUnitWindow::SelectRow(int row, int keepRange) {
    if (row < 0 || row >= UNIT_ROWS || !rows[row] || selected[row])
        return;
    PickUpUnit(rows[row]);
    // PickUpUnit may refuse the counter; the row then stays unselected and nothing is redrawn.
    if (!InChain(LineSelected, rows[row]))
        return;
    selected[row] = 1;
    PaintRows();
    if (ShowPaths)
        if (map)
        map->UpdatePaths();
    if (!keepRange)
        if (map)
        map->ShowMoveRange(0);
}

void MyUnitWindow::UnselectRow(int row, int keepRange) {
    if (row < 0 || row >= UNIT_ROWS || !rows[row] || !selected[row])
        return;
    selected[row] = 0;
    // Counted after this row's flag is cleared, so zero means this was the last selected row.
    const int left = (int)std::count(selected, selected + UNIT_ROWS, 1);
    PutBackUnit(rows[row]);
    PaintRows();
    if (ShowPaths)
        if (map)
        map->UpdatePaths();
    if (!left)
        if (map)
        map->ClearMoveRange();
    if (!keepRange)
        if (map)
        map->ShowMoveRange(0);
}

void MyUnitWindow::UnselectUnit(Counter *cnt, int keepRange) {
    // Taken before any row is unselected, so it tells whether anything was selected on entry.
    const bool anySelected = std::count(selected, selected + UNIT_ROWS, 1) > 0;
    for (int i = 0; i < UNIT_ROWS; ++i)
        if (selected[i] && rows[i] == cnt)
            UnselectRow(i, 0);
    if (!anySelected)
        if (map)
        map->ClearMoveRange();
    if (!keepRange)
        if (map)
        map->ShowMoveRange(0);
}

// Each row is selected with keepRange 1, and the range is shown once at the end instead of once
// per row.
void MyUnitWindow::SelectAllOwn() {
    for (int i = 0; i < rowCount; ++i)
        if (rows[i] && !selected[i] && rows[i]->GetSide() == CurrentPlayer)
            SelectRow(i, 1);
    if (map)
        map->ShowMoveRange(0);
}

// Likewise keeps the range while unselecting and clears it once afterwards.
void MyUnitWindow::UnselectAll() {
    for (int i = 0; i < UNIT_ROWS; ++i)
        if (selected[i])
            UnselectRow(i, 1);
    if (map)
        map->ClearMoveRange();
}

// Only the flags change; nothing is picked up or recorded in origins.
void MyUnitWindow::MarkAllRowsSelected() {
    for (int i = 0; i < rowCount; ++i)
        selected[i] = rows[i] ? 1 : 0;
    PaintRows();
}

// Counts the LineSelected chain, not the row flags, so counters on it that are not listed are
// counted too.
int MyUnitWindow::CountSelected() const {
    int n = 0;
    for (const Counter *c = LineSelected; c; c = c->GetNext())
        ++n;
    return n;
}
