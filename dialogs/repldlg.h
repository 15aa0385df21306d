// The replacement pool window: the ground or air pool of the side at the
// controls as a grid of counter pictures, ten to a row under a scroll bar.
// A counter picked there is handed to the opener by Rebuild Unit while the
// pool still owns it; Delete Unit and Add Unit... change the pool at once.
#pragma once

#include <wx/dialog.h>

class Counter;
class CounterPool;
class HxCanvas;
class wxDC;
class wxScrollBar;
class wxStaticText;

// Controls of the window.
enum {
    ID_REPL_SCROLL = 1,
    ID_REPL_REBUILD = 3,
    ID_REPL_DELETE = 4,
    ID_REPL_INFO = 5,
    ID_REPL_ADD = 6
};

// The grid: a picture's top left corner is at (REPL_LEFT + REPL_PITCH * column,
// REPL_TOP + REPL_PITCH * shown row); REPL_ROWS_SHOWN rows of REPL_COLUMNS.
const int REPL_LEFT = 20, REPL_TOP = 14, REPL_PITCH = 30;
const int REPL_COLUMNS = 10, REPL_ROWS_SHOWN = 10;
// The area the grid is painted in, from the window's top left corner.
const int REPL_GRID_WIDTH = 350, REPL_GRID_HEIGHT = 320;

// The pool of the current player, ground (0) or air (1); null for a side
// that has no pools.
CounterPool *CurrentReplPool(int air);

class ReplDlg : public wxDialog {
  public:
    explicit ReplDlg(wxWindow *parent);
    ~ReplDlg() override;

    void SetAirPool(int air) { airPool = air; }
    // The counter chosen by Rebuild Unit, still an entry of the pool; null
    // unless the window ended with wxID_OK.
    Counter *GetSelectedUnit() const { return chosen; }
    // Rows for the pool, the position kept within them; the first shown row
    // follows the position.
    void UpdateScrollbar();
    void DrawPool(wxDC &dc);
    // Draws the grid into a canvas of the grid area; the entries without a
    // counter are skipped and the first of them kept for the report.
    void RenderPool(HxCanvas &canvas);

    int GetSelectedIndex() const { return selected; }
    int GetFirstRow() const { return firstRow; }
    wxScrollBar *GetScrollBar() const { return scroll; }
    wxStaticText *GetInfoText() const { return info; }

  private:
    void OnRebuildUnit(wxCommandEvent &event);
    void OnDeleteUnit(wxCommandEvent &event);
    void OnAddUnit(wxCommandEvent &event);
    void OnScroll(wxScrollEvent &event);
    void OnLeftDown(wxMouseEvent &event);
    void OnInitDialog(wxInitDialogEvent &event);
    void OnPaint(wxPaintEvent &event);
    // The picked unit's text under the grid.
    void ShowInfo(const wxString &text);
    // Says once per window that an entry had no counter.
    void ReportDamagedEntry();

    int airPool = 0;
    int firstRow = 0;
    int selected = -1;
    Counter *chosen = nullptr;
    int damagedEntry = -1;  // first entry without a counter found by a paint
    bool damageReported = false;
    wxScrollBar *scroll = nullptr;
    wxStaticText *info = nullptr;

    wxDECLARE_EVENT_TABLE();
};
