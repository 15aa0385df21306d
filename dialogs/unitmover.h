// The "Unit mover" panel: a small modeless window with a button for each
// hex direction, one that undoes the selection's movement, and Close. Every
// button acts through the map window that made it; the panel itself changes
// nothing. It is made once and afterwards only shown and hidden.
#pragma once

#include <wx/dialog.h>

class MyMap;

// The panel's controls.
enum {
    UM_EAST = 0,
    UM_NORTHEAST = 1,
    UM_NORTHWEST = 2,
    UM_SOUTHEAST = 3,
    UM_SOUTHWEST = 4,
    UM_WEST = 5,
    UM_HOME = 6,
    UM_CLOSE = 7
};

class MoveUnits : public wxDialog {
  public:
    // Built, not shown; a child of `parent` that acts on `map`.
    MoveUnits(wxWindow *parent, MyMap *map);

  private:
    void OnInitDialog(wxInitDialogEvent &event);
    void OnEast(wxCommandEvent &event);
    void OnNortheast(wxCommandEvent &event);
    void OnNorthwest(wxCommandEvent &event);
    void OnSoutheast(wxCommandEvent &event);
    void OnSouthwest(wxCommandEvent &event);
    void OnWest(wxCommandEvent &event);
    void OnHome(wxCommandEvent &event);
    void OnClose(wxCommandEvent &event);
    void OnCloseBox(wxCloseEvent &event);

    MyMap *map;

    wxDECLARE_EVENT_TABLE();
};
