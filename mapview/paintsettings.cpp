/*
 * Defines the map-view settings declared in the header with their fresh-start values: each on/off
 * flag as 1 or 0, and the scroll speed factor as 4.
 */
#include "mapview/paintsettings.h"

int ShowWeather = 1;
int TransparentText = 0;
int OldMapSymbols = 0;
int UseCorpsMarkers = 0;
int GrayHexes = 1;
int ShowMpsOnMap = 0;
int ShowAxisAtt = 1;
int ShowAlliedAtt = 1;
int QScrollEna = 1;
int QScrollMir = 1;
int QScrollVel = 4;
int ClickToMove = 1;
