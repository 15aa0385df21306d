// The user settings the map view reads when it paints, when it sums a
// stack and when it follows the mouse. They are kept in the settings store by the main window; these are
// the values of a fresh start.
#pragma once

// Terrain pictures by the weather of each hex's zone (else always Clear).
extern int ShowWeather;
// With the old map symbols: no white box under a hex's strength.
extern int TransparentText;
// Ground units, air groups and ships as flags on poles.
extern int OldMapSymbols;
// A hex with several combat units shows a stack box.
extern int UseCorpsMarkers;
// Grey the hexes the selection can't reach.
extern int GrayHexes;
// Write the movement numbers into the range overlay.
extern int ShowMpsOnMap;
// A hex of that side shows the attack strength of its stack (else defence).
extern int ShowAxisAtt;
extern int ShowAlliedAtt;

// The left button held scrolls the map; mirrored, it moves against the
// mouse's travel; the speed is a factor of the mouse's travel.
extern int QScrollEna;
extern int QScrollMir;
extern int QScrollVel;
// A click on a reachable hex moves the selection there.
extern int ClickToMove;
