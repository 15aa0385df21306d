// The unit list: the lower part of the main frame's left column, one 27-pixel
// row for each counter of the selected hex, with the counter's picture, its
// short text, its movement points and a code for its orders. Selecting a row
// takes the counter out of the hex's stack onto LineSelected (mapview/mymap.h);
// unselecting puts it back into the stack of the hex selected then.
#pragma once

#include "gfx/canvas.h"
#include "mapview/frameservices.h"

#include <wx/scrolwin.h>

#include <utility>
#include <vector>

class Counter;
class MyMap;
class wxMenu;

const int UNIT_ROWS = 100;
const int UNIT_ROW_HEIGHT = 27;

class MyUnitWindow : public wxScrolledWindow, public UnitListView {
  public:
    MyUnitWindow(wxWindow *parent, wxWindowID id, const wxPoint &pos, const wxSize &size);
    ~MyUnitWindow() override;

    void SetMap(MyMap *m) { map = m; }
    MyMap *GetMap() const { return map; }

    // ---- filling and emptying the rows ----
    // Lists the counter in the first empty row; a full list refuses it with
    // a message.
    void AddUnit(Counter *cnt) override;
    // Lists the counters of a chain (a hex's stack, LineSelected) in chain
    // order; what finds no empty row is not listed.
    void AddUnits(Counter *head) override;
    // Takes the counter's row out and closes the gap; no repaint.
    void RemoveUnit(Counter *cnt);
    // Empties every row; LineSelected and the stacks stay as they are.
    void Clear() override;
    void RemoveUnselectedUnits() override;

    // ---- selecting ----
    // keepRange leaves the movement range as it is shown.
    void SelectRow(int row, int keepRange);
    void UnselectRow(int row, int keepRange);
    void UnselectUnit(Counter *cnt, int keepRange);
    void UnselectUnit(Counter *cnt) override { UnselectUnit(cnt, 1); }
    void ForgetUnit(Counter *cnt) override;
    // Selects every row of the side at the controls.
    void SelectAllOwn();
    // Every selected counter back into the selected hex's stack.
    void UnselectAll() override;
    void RefreshList() override { Refresh(); }
    // Marks the listed rows selected without moving any counter: for
    // counters that are on LineSelected already.
    void MarkAllRowsSelected();
    void MarkAllRowsSelectedForUndo() { MarkAllRowsSelected(); }
    int CountSelected() const;
    // Takes the counter out of the selected hex's stack onto LineSelected.
    void PickUpUnit(Counter *cnt);
    // Takes the counter off LineSelected into the selected hex's stack.
    void PutBackUnit(Counter *cnt);

    // ---- reading the rows ----
    // Null for an index that is not below the row count.
    Counter *GetRowCounter(int row) const;
    int IsRowSelected(int row) const { return row >= 0 && row < UNIT_ROWS ? selected[row] : 0; }
    int GetRowCount() const { return rowCount; }

    // ---- drawing ----
    // Draws the rows again and shows them.
    void PaintRows();
    // The whole list as drawn (231 x 2700 pixels and the last grid line).
    const HxCanvas &GetRowsPicture();

    // ---- commands ----
    void CmEditUnit();
    void CmRemoveFromPlay();
    // The right button's selection: the row under the unscrolled y becomes
    // the only one selected. The row, or -1 when nothing happens (no game,
    // no counter there).
    int SelectForPopup(int y);

  private:
    void OnPaint(wxPaintEvent &event);
    void OnMotion(wxMouseEvent &event);
    void OnLeftDown(wxMouseEvent &event);
    void OnRightDown(wxMouseEvent &event);
    void OnLeftDClick(wxMouseEvent &event);

    // The occupied row under a window y, or -1.
    int OccupiedRowAt(int windowY) const;
    int RowAtUnscrolled(int y) const;
    void Render();
    // The hex a selected counter was taken from, for its way back.
    void ForgetOrigin(Counter *cnt);

    MyMap *map = nullptr;
    Counter *rows[UNIT_ROWS] = {};
    int selected[UNIT_ROWS] = {};
    int rowCount = 0;
    HxCanvas picture;
    bool pictureStale = true;
    std::vector<std::pair<Counter *, wxPoint>> origins;

    wxDECLARE_EVENT_TABLE();
};

// ---- what a row shows (for the drawing and its tests) ----
// Movement points left: "-", or the number with "½" and a letter of how
// the counter moves. text holds at least 16 bytes.
void UnitRowMPText(Counter *cnt, char *text);
// Two letters of orders, mission or status, "" for none; x, when given,
// receives the column the code is written at.
const char *UnitRowCode(Counter *cnt, int *x = nullptr);
// The popup menu of a row's counter in the current phase.
wxMenu *MakeUnitPopupMenu(Counter *cnt);
