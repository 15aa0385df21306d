// Folders of the terrain tiles and map symbols. Two tile sets exist; the
// choice is latched when the map window is built, so a changed setting
// shows after the next start.
#pragma once

class HxCanvas;

// 0 the standard tile set, any other value the alternative ("-vkr") one.
void SelectTileSet(int tileSet);
int SelectedTileSet();

// Path of a file in the chosen set's folder: the folder name, a "/" and the
// file name. The folder names end in "/" already, so the path holds "//",
// which the file system takes as one separator. Each function has a buffer
// of its own; the result stays valid until the same function is called
// again. A path longer than the buffer is cut short (and then found missing).
const char *ClearTilePath(const char *file);
const char *MudTilePath(const char *file);
const char *SnowTilePath(const char *file);
const char *FrostTilePath(const char *file);
const char *MapTilePath(const char *file);

// A terrain tile of a tile slot (TILE_CLEAR ... TILE_FROST) from its folder,
// without any message when it is missing (null then, as for a slot outside
// the four). Terrain tiles are never checked.
HxCanvas *LoadTerrainTile(int tileSlot, const char *file);

// Folders that are the same in both tile sets.
extern const char *const FixedMapFolder;  // roads, river ice, hex mask, bridge hit
extern const char *const ImagesFolder;    // markers, size marks, flags, report icons
extern const char *const UnitsFolder;     // unit type, ship and corps symbols
