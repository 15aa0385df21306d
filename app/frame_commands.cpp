// The view toggles, the movement modes, teleport, the die roll and the map
// repaint: commands the frame carries out itself.
#include "mapview/appstate.h"
#include "app/childwindows.h"
#include "app/hxm.h"
#include "app/mapcalls.h"
#include "mapview/mymap.h"
#include "model/gamestate.h"
#include "model/rulevalues.h"
#include "rules/dice.h"

#include <wx/msgdlg.h>

void MyFrame::CmShowHexOwners(wxCommandEvent &) {
    if (map)
        map->showHexOwners = !map->showHexOwners;
    UpdateViewChecks();
    if (map)
        map->Refresh(false);
}

void MyFrame::CmShowPaths(wxCommandEvent &) {
    ShowPaths = !ShowPaths;
    UpdateViewChecks();
    if (map)
        map->Refresh(false);
}

// The password prompt may leave CMV as it was; the check mark follows CMV,
// not the click.
void MyFrame::CmShowCombatMarkers(wxCommandEvent &) {
    if (map)
        map->CmToggleCombatMarkers();
    UpdateViewChecks();
}

void MyFrame::CmShowPartisans(wxCommandEvent &) {
    if (HidePartisans) {
        if (wxMessageBox("Are you sure you want to un-hide all partisans?", "HXM", wxYES_NO) != wxYES) {
            // Takes back the check mark the click has set.
            UpdateViewChecks();
            return;
        }
        HidePartisans = 0;
    } else {
        HidePartisans = 1;
    }
    UpdateViewChecks();
    MapRepaintAll(map);
    if (unitWindow)
        unitWindow->Refresh(true);
}

void MyFrame::SetMovementModeCommand(int mode) {
    MovementMode = mode;
    UpdateMovementModeTools();
    if (map)
        map->ShowMoveRange(0);
}

void MyFrame::CmTacticalMovement(wxCommandEvent &) { SetMovementModeCommand(MOVE_TACTICAL); }
void MyFrame::CmAdministrativeMovement(wxCommandEvent &) { SetMovementModeCommand(MOVE_ADMINISTRATIVE); }
void MyFrame::CmStrategicRailMovement(wxCommandEvent &) { SetMovementModeCommand(MOVE_STRATEGIC_RAIL); }

void MyFrame::CmTeleport(wxCommandEvent &) {
    TeleportMode = !TeleportMode;
    PressTeleportTool();
}

void MyFrame::CmRollDie(wxCommandEvent &) {
    wxMessageBox(wxString::Format("Die roll: %d", rolldie()), "HXM", wxOK);
}

void MyFrame::CmRepaintMap(wxCommandEvent &) {
    MapRepaintAll(map);
}

void MyFrame::CmUnitregaugerail(wxCommandEvent &) { wxMessageBox("MyFrame::CmUnitregaugerail()"); }

void MyFrame::CmSelectionUp(wxCommandEvent &) {
    MapMoveSelection(map, 8);
}
void MyFrame::CmSelectionDown(wxCommandEvent &) {
    MapMoveSelection(map, 2);
}
void MyFrame::CmSelectionLeft(wxCommandEvent &) {
    MapMoveSelection(map, 4);
}
void MyFrame::CmSelectionRight(wxCommandEvent &) {
    MapMoveSelection(map, 6);
}
