// The three windows the main frame holds beside its bars: the info bar at
// the top of the left column, the unit list below it and the map window on
// the right. Until those windows are built, plain windows hold their places
// with the sizes and positions the frame gives them, and the map's stand-in
// keeps the state of the map window that the frame reads and writes.
#pragma once

#include <wx/window.h>

class MapPlaceholder : public wxWindow {
  public:
    MapPlaceholder(wxWindow *parent, const wxPoint &pos, const wxSize &size, long style);

    int modified = 0;       // a hex stack changed or a unit moved since the last load or save
    int showHexOwners = 0;  // the painter marks each hex's owner
    int movementMode = 0;

    void SetUnitWindow(wxWindow *w) { unitWindow = w; }
    void SetInfoBar(wxWindow *w) { infoBar = w; }
    void SetMovementMode(int mode) { movementMode = mode; }
    // Recomputes every hex's stack display and repaints the whole window.
    void RepaintMap() { Refresh(true); }
    void ShowMoveRange(int) {}
    void CmToggleCombatMarkers() {}
    void OnEscape() {}
    void MoveSelection(int) {}

  private:
    wxWindow *unitWindow = nullptr;
    wxWindow *infoBar = nullptr;
};
