// The fonts the map painter writes with; the unit list writes its rows in
// MapFont8 and MapFontBold8 too. Each is made the first time it is asked
// for, so never before the toolkit has started.
#pragma once

class wxFont;

// City names of partial-hex and full-hex cities, large map texts.
const wxFont &MapFontBold10();
// The painter's starting font: names of reference and dot cities.
const wxFont &MapFont8();
// The stack layers.
const wxFont &MapFontBold8();
// Names of the other city kinds and map texts.
const wxFont &MapFont6();
// Frees the four; the next use makes them again. For the application's exit.
void FreeMapFonts();
