/*
 * Shows the current side's replacement pool, or its air pool, as a scrolling grid of counter
 * pictures painted into the dialog's top left corner. A click picks a unit by its grid cell and
 * shows the unit's long text. Rebuild ends the dialog with the picked unit in chosen. Delete
 * removes and frees the unit after a Yes. Add Unit creates a new unit, edits it and adds it.
 * Painting, clicks and the buttons all share firstRow, the scroll thumb and selected, and each
 * change to the pool is followed by UpdateScrollbar and Refresh. An empty entry met while painting
 * is reported once, after the paint.
 */
#include "dialogs/repldlg.h"

#include "gfx/canvas.h"
#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/replpool.h"
#include "model/unit.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/msgdlg.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstdio>

namespace {

// A picture is 28 x 27; the selected one gets a 2-pixel black frame.
const int PICTURE_W = 28, PICTURE_H = 27;

// Shown rows end where the next picture would no longer fit the grid.
const int GRID_BOTTOM = REPL_TOP + REPL_PITCH * REPL_ROWS_SHOWN;
const int GRID_RIGHT = REPL_LEFT + REPL_PITCH * REPL_COLUMNS;
// The picked unit's text's indent, and the scroll bar's length.
const int REPL_INFO_LEFT = 10, REPL_SCROLL_HEIGHT = 360;

// Gives 0 when the side has no pool, so every loop over it does nothing.
int PoolCount(int air) {
    const CounterPool *pool = CurrentReplPool(air);
    return pool ? pool->GetCount() : 0;
}

Counter *PoolUnit(int air, int index) {
    const CounterPool *pool = CurrentReplPool(air);
    return pool ? pool->GetUnit(index) : nullptr;
}

}  // namespace

// Only Axis and Allied have pools, and any other side gets null. A nonzero air selects the air
// pools.
CounterPool *CurrentReplPool(int air) {
    if (CurrentPlayer != SIDE_AXIS && CurrentPlayer != SIDE_ALLIED)
        return nullptr;
    if (air)
        return &AirReplPools[CurrentPlayer];
    return &ReplPools[CurrentPlayer];
}

// Every kind of scroll event goes to one handler, which only reads the thumb position.
wxBEGIN_EVENT_TABLE(ReplDlg, wxDialog)
    EVT_BUTTON(ID_REPL_REBUILD, ReplDlg::OnRebuildUnit)
    EVT_BUTTON(ID_REPL_DELETE, ReplDlg::OnDeleteUnit)
    EVT_BUTTON(ID_REPL_ADD, ReplDlg::OnAddUnit)
    EVT_COMMAND_SCROLL_TOP(ID_REPL_SCROLL, ReplDlg::OnScroll)
    EVT_COMMAND_SCROLL_BOTTOM(ID_REPL_SCROLL, ReplDlg::OnScroll)
    EVT_COMMAND_SCROLL_LINEUP(ID_REPL_SCROLL, ReplDlg::OnScroll)
    EVT_COMMAND_SCROLL_LINEDOWN(ID_REPL_SCROLL, ReplDlg::OnScroll)
    EVT_COMMAND_SCROLL_PAGEUP(ID_REPL_SCROLL, ReplDlg::OnScroll)
    EVT_COMMAND_SCROLL_PAGEDOWN(ID_REPL_SCROLL, ReplDlg::OnScroll)
    EVT_COMMAND_SCROLL_THUMBTRACK(ID_REPL_SCROLL, ReplDlg::OnScroll)
    EVT_COMMAND_SCROLL_THUMBRELEASE(ID_REPL_SCROLL, ReplDlg::OnScroll)
    EVT_LEFT_DOWN(ReplDlg::OnLeftDown)
    EVT_INIT_DIALOG(ReplDlg::OnInitDialog)
    EVT_PAINT(ReplDlg::OnPaint)
wxEND_EVENT_TABLE()

ReplDlg::ReplDlg(wxWindow *parent) : wxDialog(parent, wxID_ANY, "Replacement Pool") {
    // The grid is painted from the window's top left corner, where clicks
    // pick from it: a space no control covers, with the scroll bar beside
    // it, the picked unit's text below and the buttons at the bottom, each
    // as wide as its label.
    info = new wxStaticText(this, ID_REPL_INFO, "");
    // The scroll bar's fixed length matches the height of the blank grid space beside it.
    scroll = new wxScrollBar(this, ID_REPL_SCROLL, wxDefaultPosition, wxSize(-1, REPL_SCROLL_HEIGHT), wxSB_VERTICAL);
    auto *top = new wxBoxSizer(wxVERTICAL);
    auto *upper = new wxBoxSizer(wxHORIZONTAL);
    // This blank space holds the painted grid, widened by the text indent.
    upper->Add(REPL_INFO_LEFT + REPL_GRID_WIDTH, REPL_SCROLL_HEIGHT);
    upper->Add(scroll, 0, wxTOP, 1);
    top->Add(upper, 0);
    top->Add(info, 0, wxLEFT | wxRIGHT | wxEXPAND, REPL_INFO_LEFT);
    auto *buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, ID_REPL_REBUILD, "Rebuild Unit"), 0, wxALL, 5);
    buttons->Add(new wxButton(this, ID_REPL_DELETE, "Delete Unit"), 0, wxALL, 5);
    buttons->Add(new wxButton(this, ID_REPL_ADD, "Add Unit..."), 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Close"), 0, wxALL, 5);
    top->Add(buttons, 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 5);
    SetSizer(top);
    // The dialog's minimum size is set and the dialog is fitted to its contents.
    top->SetSizeHints(this);
    CentreOnParent();
}

ReplDlg::~ReplDlg() = default;

void ReplDlg::ShowInfo(const wxString &text) {
    info->SetLabel(text);
    // The window grows for a unit text wider than it, and otherwise stays
    // as it is from pick to pick.
    const wxSize need = GetSizer()->GetMinSize(), have = GetClientSize();
    // The window only grows and never shrinks.
    if (need.x > have.x || need.y > have.y)
        GetSizer()->SetSizeHints(this);
    Layout();
}

void ReplDlg::OnInitDialog(wxInitDialogEvent &) {
    const char *side = CurrentPlayer == SIDE_AXIS ? "Axis" : CurrentPlayer == SIDE_ALLIED ? "Allied" : "Neutral";
    // For example, the Axis air pool is titled "Axis air replacement pool".
    SetTitle(wxString::Format("%s %sreplacement pool", side, airPool ? "air " : ""));
    // The thumb is reset first, so each opening starts at the top row.
    scroll->SetThumbPosition(0);
    UpdateScrollbar();
    firstRow = 0;
}

void ReplDlg::UpdateScrollbar() {
    // One more row than full rows, and never fewer than are shown. With a count of 2 *
    // REPL_COLUMNS that gives 3, the last row empty.
    const int rows = std::max(PoolCount(airPool) / REPL_COLUMNS + 1, REPL_ROWS_SHOWN);
    // A pool that shrank must not leave the view below its last row.
    const int pos = std::min(scroll->GetThumbPosition(), rows - REPL_ROWS_SHOWN);
    // The thumb covers the shown rows, and a page step moves 5 rows. refresh is false, so the bar
    // is not redrawn immediately.
    scroll->SetScrollbar(pos, REPL_ROWS_SHOWN, rows, 5, false);
    // firstRow is read back from the bar, so it matches the thumb position the bar now reports.
    firstRow = scroll->GetThumbPosition();
}

void ReplDlg::OnScroll(wxScrollEvent &) {
    firstRow = scroll->GetThumbPosition();
    // Only the grid is repainted, with its background erased.
    const wxRect grid(0, 0, REPL_GRID_WIDTH, REPL_GRID_HEIGHT);
    Refresh(true, &grid);
}

void ReplDlg::RenderPool(HxCanvas &canvas) {
    const int count = PoolCount(airPool);
    // Only the shown rows are looked at.
    const int first = std::max(firstRow, 0) * REPL_COLUMNS;
    const int end = std::min(count, first + REPL_ROWS_SHOWN * REPL_COLUMNS);
    for (int i = first; i < end; ++i) {
        Counter *k = PoolUnit(airPool, i);
        // A null unit below the count marks the pool as damaged. Only the first such index is
        // kept.
        if (!k) {
            if (damagedEntry < 0)
                damagedEntry = i;
            continue;
        }
        const int x = REPL_LEFT + REPL_PITCH * (i % REPL_COLUMNS);
        // Index first + REPL_COLUMNS + 1 lands in the second column of the second shown row.
        const int y = REPL_TOP + REPL_PITCH * (i / REPL_COLUMNS - firstRow);
        if (y < REPL_TOP || y >= GRID_BOTTOM)
            continue;
        if (i == selected)
            canvas.FillRect(x - 2, y - 2, PICTURE_W + 4, PICTURE_H + 4, HX_BLACK);
        k->Draw(&canvas, x, y, 1);
    }
}

void ReplDlg::DrawPool(wxDC &dc) {
    const wxColour back = GetBackgroundColour();
    // The canvas starts in the dialog's background colour, so empty cells match the window around
    // them.
    HxCanvas canvas(REPL_GRID_WIDTH, REPL_GRID_HEIGHT, HxColour(back.Red(), back.Green(), back.Blue()));
    RenderPool(canvas);
    canvas.CopyTo(dc, 0, 0, 0, 0, REPL_GRID_WIDTH, REPL_GRID_HEIGHT);
}

void ReplDlg::OnPaint(wxPaintEvent &) {
    {
        // The paint DC lives only inside this block, so it is gone before the report is queued.
        wxPaintDC dc(this);
        DrawPool(dc);
    }
    // Never a message box from inside the paint.
    if (damagedEntry >= 0 && !damageReported) {
        // Set before queuing, so later paints never queue the report again.
        damageReported = true;
        // CallAfter runs the report from the event loop once this paint has returned.
        CallAfter(&ReplDlg::ReportDamagedEntry);
    }
}

void ReplDlg::ReportDamagedEntry() {
    char text[80];
    // snprintf cuts the message to fit the 80 bytes.
    snprintf(text, sizeof text, "corrupted repl pool %d entry: %d/%d", CurrentPlayer, damagedEntry,
             PoolCount(airPool));
    wxMessageBox(text, "HXM BUG", wxOK);
}

void ReplDlg::OnLeftDown(wxMouseEvent &event) {
    const int x = event.GetX(), y = event.GetY();
    // Outside the grid a click is no pick at all.
    if (x < REPL_LEFT || x >= GRID_RIGHT || y < REPL_TOP || y >= GRID_BOTTOM)
        return;
    // Rows are counted from the thumb. With the thumb at 4, a click in the third column of the
    // second shown row gives row 5 and index 5 * REPL_COLUMNS + 2.
    const int row = scroll->GetThumbPosition() + (y - REPL_TOP) / REPL_PITCH;
    const int index = row * REPL_COLUMNS + (x - REPL_LEFT) / REPL_PITCH;
    // A cell past the pool's end clears the selection, and the text then stays empty.
    selected = index < PoolCount(airPool) ? index : -1;
    char text[COUNTER_TEXT_SIZE] = "";
    if (Counter *k = PoolUnit(airPool, selected))
        k->GetLongText(text, 0);
    // The counter's text is read as Latin-1.
    ShowInfo(wxString(text, wxConvISO8859_1));
    const wxRect area(0, 0, REPL_GRID_WIDTH, 370);
    Refresh(true, &area);
}

void ReplDlg::OnRebuildUnit(wxCommandEvent &) {
    Counter *k = PoolUnit(airPool, selected);
    if (!k) {
        wxMessageBox("Select unit to rebuild first!", "HXM", wxOK);
        return;
    }
    chosen = k;
    // The return code is set even when the dialog is not modal. Only a modal dialog is ended here.
    SetReturnCode(wxID_OK);
    if (IsModal())
        EndModal(wxID_OK);
}

void ReplDlg::OnDeleteUnit(wxCommandEvent &) {
    CounterPool *pool = CurrentReplPool(airPool);
    if (!pool || !pool->GetUnit(selected))
        return;
    // Anything but Yes keeps the unit.
    if (wxMessageBox("This will permanently remove selected unit, are you sure?", "HXM", wxYES_NO) != wxYES)
        return;
    // The unit that RemoveAt hands back is deleted here.
    delete pool->RemoveAt(selected);
    // The old index no longer names the deleted unit.
    selected = -1;
    ShowInfo("");
    UpdateScrollbar();
    Refresh();
}

void ReplDlg::OnAddUnit(wxCommandEvent &) {
    CounterPool *pool = CurrentReplPool(airPool);
    if (!pool)
        return;
    // The new unit's type follows the pool being shown.
    Counter *k = airPool ? static_cast<Counter *>(new MyAirUnit()) : new MyUnit();
    // The side is set before Edit, so the editor sees the unit with its side already in place.
    k->SetSide(CurrentPlayer);
    // The pool keeps the unit only when Edit returns 1 and Add succeeds. In every other case the
    // unit is deleted.
    if (k->Edit() != 1) {
        delete k;
    } else if (!pool->Add(k)) {
        wxMessageBox("Replacement pool is full, can't add unit", "HXM", wxOK);
        delete k;
    }
    // This runs on every path, including Cancel.
    UpdateScrollbar();
    Refresh();
}
