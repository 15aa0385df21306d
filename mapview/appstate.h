// Process-wide state of the main window's commands. None of it is saved,
// neither with the scenario nor with the settings.
#pragma once

// Movement mode of the selected units: 0 tactical, 1 administrative,
// 2 strategic rail. The phase sequence puts it back to tactical.
extern int MovementMode;
// Draw the paths of the selected units (View > Show Paths).
extern int ShowPaths;
// The next hex clicked on the map receives the selected units.
extern int TeleportMode;
// Set while a dialog or prompt that takes typed text is open: the
// application's key handler then leaves every key to it.
extern int DialogActive;
// The main-series nationality groups the unit dialogs offer.
extern int NationalityFilter;

enum { MOVE_TACTICAL = 0, MOVE_ADMINISTRATIVE = 1, MOVE_STRATEGIC_RAIL = 2 };
