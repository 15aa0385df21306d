// The user's own options, kept on this machine and not in a scenario: how
// the map is drawn, how the mouse scrolls and moves units, backups, the tile
// set and the recently opened scenarios (RecentFile1 to RecentFile5, in
// app/hxm.h). Each global is named by its key in the settings file.
#pragma once

#include "mapview/paintsettings.h"

#include <wx/string.h>

// Besides those the map view paints by (mapview/paintsettings.h); on
// (non-zero) or off unless said otherwise. The initial values are the
// defaults a first start keeps.
extern int MakeBackups;      // a saved scenario's old file becomes a ".bak"
extern int TileSet;          // 0 the standard tile set, else the alternative

// The settings file, "hxm.conf" in the user's configuration folder unless
// another path was set. An empty path goes back to the usual one.
wxString SettingsFilePath();
void SetSettingsFilePath(const wxString &path);

// Reads every setting the file holds; one it lacks, or holds in a form that
// is no number, keeps its value. Nothing is reported.
void ReadSettings();
// Writes every setting, in the same fixed order. A failed write is not
// noticed.
void WriteSettings();
// Every setting back to its first-start value, the recent files to "-".
void SetDefaultSettings();
