/*
 * Defines the command globals: tactical movement, paths shown, teleport and dialog off.
 */
#include "mapview/appstate.h"

int MovementMode = MOVE_TACTICAL;
int ShowPaths = 1;
int TeleportMode = 0;
int DialogActive = 0;
int NationalityFilter = 0xfff;
