// The "Air Combat" dialog: the mission force, its escorts and the
// interceptors drawn as counters in three areas. The player pairs each
// interceptor with a target by clicking the interceptor and then its
// target; Ok fights the whole combat (dialogs/aircombat_resolve.cpp).
// The planes stay where they are (hex stack or selection); the dialog only
// records which of them the combat took out of play.
#pragma once

#include "gfx/canvas.h"

#include <wx/dialog.h>

class Counter;
class MyAirUnit;
class wxCommandEvent;
class wxInitDialogEvent;
class wxMouseEvent;
class wxPaintEvent;
class wxSizeEvent;

const int AIR_GROUP_MAX = 200;
const int AIR_REMOVED_MAX = 3 * AIR_GROUP_MAX;
const int AIR_CELL = 30;
// The code the dialog ends with after Ok or a confirmed Cancel.
const int AIR_COMBAT_DONE = 4;
enum { ID_AIR_COMBAT_OK = 1, ID_AIR_COMBAT_CANCEL = 2, ID_AIR_COMBAT_TEXT = 3 };

// A rectangle of the client area (pixels).
struct AirArea {
    int x = 0, y = 0, width = 0, height = 0;
};

class AirCombatDlg : public wxDialog {
  public:
    explicit AirCombatDlg(wxWindow *parent);

    // Append a plane to its group; a full group refuses it with a message.
    void AddMissionPlane(Counter *plane);
    void AddEscort(Counter *plane);
    void AddInterceptor(Counter *plane);

    // Places the three areas and the controls for the client size.
    void CalcLayout();
    // The plane whose cell holds the point; -1 for none.
    int HitMissionPlane(int x, int y) const;
    int HitEscort(int x, int y) const;
    int HitInterceptor(int x, int y) const;
    // The top left corner of the plane's cell.
    void GetMissionPlanePos(int index, int *x, int *y) const;
    void GetEscortPos(int index, int *x, int *y) const;
    void GetInterceptorPos(int index, int *x, int *y) const;

    void OnInitDialog(wxInitDialogEvent &event);
    void OnSize(wxSizeEvent &event);
    void OnPaint(wxPaintEvent &event);
    void OnLeftDown(wxMouseEvent &event);
    void OnCancel(wxCommandEvent &event);
    void OnOk(wxCommandEvent &event);
    // A click at the client position, as the left button handles it.
    void ClickAt(int x, int y);
    // Draws the whole client area into the canvas that paint copies.
    void DrawCombat();
    const HxCanvas &GetCanvas() const { return canvas; }

    // ---- the combat (dialogs/aircombat_resolve.cpp) ----
    int Engage(Counter *shooter, Counter *target, int oneSided);
    int ResolveShot(Counter *shooter, Counter *target, int die1, int die2);
    int CalcDifferential(Counter *shooter, Counter *target, int *differential, int *modifier);
    int CalcDieMod(Counter *shooter, Counter *target);
    void ApplyResult(Counter *plane, int result);
    void RecordLoss(Counter *plane, int aborted);
    int CanFire(Counter *plane) const;
    int IsEscortAttacked(int escort) const;
    int IsInterceptorAttacked(int interceptor) const;
    int TargetsMissionForce(int interceptor) const;

    // ---- state, for the opener and the tests ----
    int GetMissionCount() const { return missionCount; }
    int GetEscortCount() const { return escortCount; }
    int GetInterceptorCount() const { return interceptorCount; }
    int GetInterceptorTarget(int i) const { return interceptorTargets[i]; }
    void SetInterceptorTarget(int i, int target) { interceptorTargets[i] = target; }
    int GetEscortTarget(int e) const { return escortTargets[e]; }
    int GetCurrentInterceptor() const { return currentInterceptor; }
    int GetRemovedCount() const { return removedCount; }
    Counter *GetRemoved(int i) const { return removed[i]; }
    const AirArea &GetMissionArea() const { return missionArea; }
    const AirArea &GetEscortArea() const { return escortArea; }
    const AirArea &GetInterceptorArea() const { return interceptorArea; }

  private:
    void Add(Counter **group, int *count, Counter *plane);
    // Fills the escort targets before the fighting.
    void PickEscortTargets();
    // Ends the dialog with the code, modal or not.
    void Finish(int code);

    Counter *removed[AIR_REMOVED_MAX] = {};
    int removedCount = 0;
    Counter *missionForce[AIR_GROUP_MAX] = {};
    Counter *escorts[AIR_GROUP_MAX] = {};
    Counter *interceptors[AIR_GROUP_MAX] = {};
    int missionCount = 0, escortCount = 0, interceptorCount = 0;
    int interceptorTargets[AIR_GROUP_MAX];
    int escortTargets[AIR_GROUP_MAX];
    int currentInterceptor = -1;
    AirArea missionArea, escortArea, interceptorArea;
    HxCanvas canvas;

    wxDECLARE_EVENT_TABLE();
};
