/*
 * Shows the planes of one air combat as counters in three cell grids and lets the player aim each
 * interceptor at a mission plane or an escort. CalcLayout puts the interceptor area on the left
 * and stacks the mission and escort areas on the right. cell_corner and hit_cell map a plane index
 * to a cell and a click back to an index, so drawing and hit tests share one mapping. ClickAt
 * records targets in interceptorTargets, DrawCombat renders everything into an off-screen canvas,
 * and OnPaint copies that canvas to the window.
 */
#include "dialogs/aircombatdlg.h"

#include "model/counter.h"
#include "model/hxmmessage.h"
#include "rules/airops.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include <algorithm>

wxBEGIN_EVENT_TABLE(AirCombatDlg, wxDialog)
    EVT_INIT_DIALOG(AirCombatDlg::OnInitDialog)
    EVT_SIZE(AirCombatDlg::OnSize)
    EVT_PAINT(AirCombatDlg::OnPaint)
    EVT_LEFT_DOWN(AirCombatDlg::OnLeftDown)
    EVT_BUTTON(ID_AIR_COMBAT_CANCEL, AirCombatDlg::OnCancel)
    EVT_BUTTON(ID_AIR_COMBAT_OK, AirCombatDlg::OnOk)
wxEND_EVENT_TABLE()

namespace {

// Calls roundtomultiple with AIR_CELL as the step; CalcLayout passes each area corner and size
// through it.
int R(int v) { return roundtomultiple(v, AIR_CELL); }

// The room between the two buttons and round them.
const int AIR_BUTTON_GAP = 4;

// Cells a column of the area holds; 0 for an area too low for one.
int rows_of(const AirArea &a) { return a.height >= AIR_CELL ? a.height / AIR_CELL : 0; }

// The corner of cell i, columns counted from the left edge or, for the
// interceptors, from the right one. False when the area has no cells.
bool cell_corner(const AirArea &a, int i, bool fromRight, int *x, int *y) {
    // Cells fill a column top to bottom before the next column starts: with a 90-pixel-high area r
    // is 3, so index 4 sits in column 1, row 1, 30 px in from the start edge and 30 px down.
    const int r = rows_of(a);
    // An area lower than one cell has no cells; callers get its corner and false and skip drawing,
    // and the division by r below is never reached.
    if (r == 0) {
        *x = a.x;
        *y = a.y;
        return false;
    }
    const int column = i / r * AIR_CELL;
    *x = fromRight ? a.x + a.width - column - AIR_CELL : a.x + column;
    *y = a.y + i % r * AIR_CELL;
    return true;
}

int hit_cell(const AirArea &a, int count, bool fromRight, int px, int py) {
    const int r = rows_of(a);
    // Points on an area's border count as outside, and r == 0 guards the divisions that follow.
    if (r == 0 || px <= a.x || px >= a.x + a.width || py <= a.y || py >= a.y + a.height)
        return -1;
    // Uses the same column-major order as cell_corner: with r = 3, a point 45 px in and 70 px down
    // is column 1, row 2, index 5, which is -1 unless the group has six or more planes.
    const int column = (fromRight ? a.x + a.width - px : px - a.x) / AIR_CELL;
    const int index = column * r + (py - a.y) / AIR_CELL;
    return index < count ? index : -1;
}

HxColour colour_of(const wxColour &c) { return HxColour(c.Red(), c.Green(), c.Blue()); }

}  // namespace

AirCombatDlg::AirCombatDlg(wxWindow *parent)
    : wxDialog(parent, wxID_ANY, "Air Combat", wxDefaultPosition, wxSize(400, 400),
               wxCAPTION | wxSYSTEM_MENU | wxRESIZE_BORDER | wxCLOSE_BOX) {
    // -1 means no target; DrawCombat draws no arrow for it.
    for (int i = 0; i < AIR_GROUP_MAX; ++i)
        interceptorTargets[i] = escortTargets[i] = -1;
    // wx does not erase the background, because DrawCombat clears the whole canvas on every paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The controls are child windows of the dialog; CalcLayout finds them again by these ids.
    new wxButton(this, ID_AIR_COMBAT_OK, "Ok");
    new wxButton(this, ID_AIR_COMBAT_CANCEL, "Cancel");
    new wxStaticText(this, ID_AIR_COMBAT_TEXT, "");
    CentreOnParent();
    // Places areas and controls for the first size; OnSize repeats this for every resize.
    CalcLayout();
}

void AirCombatDlg::Add(Counter **group, int *count, Counter *plane) {
    // A full group drops the extra plane after the message, and the count stays at AIR_GROUP_MAX.
    if (*count >= AIR_GROUP_MAX) {
        ShowMessageBox("Too many planes!", "Internal error!", wxOK);
        return;
    }
    group[(*count)++] = plane;
}

void AirCombatDlg::AddMissionPlane(Counter *plane) { Add(missionForce, &missionCount, plane); }
void AirCombatDlg::AddEscort(Counter *plane) { Add(escorts, &escortCount, plane); }
void AirCombatDlg::AddInterceptor(Counter *plane) { Add(interceptors, &interceptorCount, plane); }

void AirCombatDlg::CalcLayout() {
    int w, h;
    GetClientSize(&w, &h);
    interceptorArea.x = R(30);
    interceptorArea.y = R(30);
    interceptorArea.width = R(w / 2 - 90);
    missionArea.x = interceptorArea.x + interceptorArea.width + 30;
    missionArea.y = interceptorArea.y;
    missionArea.width = R(w / 2);
    // Half the height left after 60 px of margins, snapped, less 30 px for the gap and the label
    // row above the escort area.
    missionArea.height = R((h - 60) / 2) - 30;
    escortArea = missionArea;
    escortArea.y = missionArea.y + missionArea.height + 30;
    // With mission height H the interceptor column is 2H + 30, the mission area, the gap and the
    // escort area together, so it reaches from the top of the mission force to the bottom of the
    // escorts.
    interceptorArea.height = 2 * missionArea.height + 30;
    // The buttons side by side at the bottom, centred, by their own size
    // (GTK's buttons are taller than the cell rows leave below the areas);
    // the message line above them.
    wxWindow *ok = FindWindow(ID_AIR_COMBAT_OK), *cancel = FindWindow(ID_AIR_COMBAT_CANCEL);
    // If either button is missing, the message line is placed against the bottom of the client
    // area.
    int buttonsTop = h;
    if (ok && cancel) {
        const wxSize okSize = ok->GetBestSize(), cancelSize = cancel->GetBestSize();
        // The taller button sets the row. Ok ends AIR_BUTTON_GAP left of centre and Cancel starts
        // the same distance right of it, so 8 px separate them.
        buttonsTop = h - std::max(okSize.y, cancelSize.y) - AIR_BUTTON_GAP;
        ok->SetSize(w / 2 - AIR_BUTTON_GAP - okSize.x, buttonsTop, okSize.x, okSize.y);
        cancel->SetSize(w / 2 + AIR_BUTTON_GAP, buttonsTop, cancelSize.x, cancelSize.y);
    }
    if (wxWindow *text = FindWindow(ID_AIR_COMBAT_TEXT))
        text->Move(20, buttonsTop - text->GetBestSize().y - AIR_BUTTON_GAP);
}

int AirCombatDlg::HitMissionPlane(int x, int y) const { return hit_cell(missionArea, missionCount, false, x, y); }
int AirCombatDlg::HitEscort(int x, int y) const { return hit_cell(escortArea, escortCount, false, x, y); }
// Interceptors count their columns from the right edge, as DrawCombat draws them.
int AirCombatDlg::HitInterceptor(int x, int y) const {
    return hit_cell(interceptorArea, interceptorCount, true, x, y);
}

void AirCombatDlg::GetMissionPlanePos(int index, int *x, int *y) const {
    cell_corner(missionArea, index, false, x, y);
}
void AirCombatDlg::GetEscortPos(int index, int *x, int *y) const { cell_corner(escortArea, index, false, x, y); }
void AirCombatDlg::GetInterceptorPos(int index, int *x, int *y) const {
    cell_corner(interceptorArea, index, true, x, y);
}

void AirCombatDlg::OnInitDialog(wxInitDialogEvent &) {}

void AirCombatDlg::OnSize(wxSizeEvent &) {
    CalcLayout();
    // The areas move with the size, so the canvas has to be redrawn.
    Refresh();
}

void AirCombatDlg::DrawCombat() {
    int w, h;
    GetClientSize(&w, &h);
    // A zero-sized client leaves the canvas as it was.
    if (w <= 0 || h <= 0)
        return;
    // The canvas is only recreated when the client size changes.
    if (canvas.GetWidth() != w || canvas.GetHeight() != h)
        canvas.Create(w, h);
    canvas.ResetClip();
    canvas.Clear(colour_of(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    canvas.SetTextForeground(HX_BLACK);
    canvas.SetTextOpaque(false);
    const wxFont font = GetFont();
    int tw, th;
    HxCanvas::GetTextExtent("Interceptors", font, &tw, &th);
    // Right-aligned over its area, where the first interceptor column sits.
    canvas.DrawText("Interceptors", interceptorArea.x + interceptorArea.width - tw, interceptorArea.y - 20, font);
    canvas.DrawText("Escorts", escortArea.x, escortArea.y - 20, font);
    canvas.DrawText("Mission force", missionArea.x, missionArea.y - 20, font);

    int x, y;
    for (int i = 0; i < missionCount; ++i)
        if (cell_corner(missionArea, i, false, &x, &y))
            missionForce[i]->Draw(&canvas, x + 2, y + 2, 1);
    for (int i = 0; i < interceptorCount; ++i)
        if (cell_corner(interceptorArea, i, true, &x, &y))
            interceptors[i]->Draw(&canvas, x + 2, y + 2, 1);
    for (int i = 0; i < escortCount; ++i)
        if (cell_corner(escortArea, i, false, &x, &y))
            escorts[i]->Draw(&canvas, x + 2, y + 2, 1);
    if (escortCount == 0)
        canvas.DrawText("(no escorts)", escortArea.x, escortArea.y, font);

    canvas.SetPen(HxPen(HX_RED, 2));
    for (int i = 0; i < interceptorCount; ++i) {
        const int t = interceptorTargets[i];
        int ix, iy, tx, ty;
        if (t < 0 || !cell_corner(interceptorArea, i, true, &ix, &iy))
            continue;
        // Below AIR_GROUP_MAX the target is a mission plane index; otherwise it is an escort index
        // plus AIR_GROUP_MAX, so escort 2 is stored as 202.
        const bool onMission = t < AIR_GROUP_MAX;
        if (!cell_corner(onMission ? missionArea : escortArea, onMission ? t : t - AIR_GROUP_MAX, false, &tx, &ty))
            continue;
        // A shaft from the interceptor cell to 6 px into the target cell, then a short line and
        // two strokes that form the head pointing at (tx + 14, ty + 14).
        canvas.DrawLine(ix + 18, iy + 14, tx + 6, ty + 14);
        canvas.DrawLine(tx + 6, ty + 14, tx + 14, ty + 14);
        canvas.DrawLine(tx + 14, ty + 14, tx + 10, ty + 10);
        canvas.DrawLine(tx + 14, ty + 14, tx + 10, ty + 18);
    }
}

void AirCombatDlg::OnPaint(wxPaintEvent &) {
    // The paint DC must be created in a paint handler even when nothing is copied.
    wxPaintDC dc(this);
    DrawCombat();
    // After a zero-sized draw the canvas may never have been created.
    if (canvas.IsOk())
        canvas.CopyTo(dc, 0, 0, 0, 0, canvas.GetWidth(), canvas.GetHeight());
}

void AirCombatDlg::ClickAt(int x, int y) {
    const int interceptor = HitInterceptor(x, y);
    // Clicking an interceptor only selects it. The selection stays after a target is set, so later
    // clicks retarget the same interceptor.
    if (interceptor >= 0) {
        currentInterceptor = interceptor;
        return;
    }
    // Until an interceptor is selected, clicks elsewhere are ignored.
    if (currentInterceptor < 0)
        return;
    const int escort = HitEscort(x, y);
    const int plane = HitMissionPlane(x, y);
    // An escort hit takes precedence; a click on neither area keeps the old target.
    if (escort >= 0)
        interceptorTargets[currentInterceptor] = AIR_GROUP_MAX + escort;
    else if (plane >= 0)
        interceptorTargets[currentInterceptor] = plane;
    Refresh();
}

void AirCombatDlg::OnLeftDown(wxMouseEvent &event) { ClickAt(event.GetX(), event.GetY()); }

void AirCombatDlg::Finish(int code) {
    // The code is set for a non-modal dialog too, so the opener can read it with GetReturnCode.
    SetReturnCode(code);
    if (IsModal())
        EndModal(code);
}

void AirCombatDlg::OnCancel(wxCommandEvent &) {
    // Answering No leaves the dialog and its targets as they were.
    if (ShowMessageBox("Are you sure you want to abort this air combat now?", "HXM", wxYES_NO | wxICON_QUESTION) ==
        wxYES)
        Finish(AIR_COMBAT_DONE);
}
