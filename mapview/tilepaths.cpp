/*
 * Builds tile paths from a table of folders, chosen by kind and by whether the alternative set is
 * selected. Each kind formats into a static buffer of its own, so paths of different kinds can be
 * held at the same time. A second call for the same kind overwrites the first. LoadTerrainTile
 * turns a tile slot into its kind's path and loads the file without any message.
 */
#include "mapview/tilepaths.h"

#include "mapview/bitmapcheck.h"
#include "model/hextype.h"

#include <cstdio>

const char *const FixedMapFolder = "bitmaps/map/";
const char *const ImagesFolder = "bitmaps/images/";
const char *const UnitsFolder = "bitmaps/units/";

namespace {

// Read on every path call. Any nonzero value selects the second column of the folder table.
int tileSetChosen = 0;

enum TileFolder { FOLDER_CLEAR, FOLDER_MUD, FOLDER_SNOW, FOLDER_FROST, FOLDER_MAP, TILE_FOLDERS };

// Standard and alternative folder of each kind.
const char *const folders[TILE_FOLDERS][2] = {
    {"bitmaps/clear/", "bitmaps/clear-vkr/"}, {"bitmaps/mud/", "bitmaps/mud-vkr/"},
    {"bitmaps/snow/", "bitmaps/snow-vkr/"},   {"bitmaps/frost/", "bitmaps/frost-vkr/"},
    {"bitmaps/map/", "bitmaps/map-vkr/"},
};

const int PATH_BUFFER = 255;

const char *TilePath(TileFolder folder, const char *file) {
    // One buffer for each folder kind. The buffers are why paths of different kinds don't
    // overwrite each other.
    static char buffers[TILE_FOLDERS][PATH_BUFFER];
    // Folder "bitmaps/mud/" and file "a.bmp" give "bitmaps/mud//a.bmp". A null file gives the
    // folder followed by "/". Longer paths are cut to 254 characters.
    snprintf(buffers[folder], PATH_BUFFER, "%s/%s", folders[folder][tileSetChosen ? 1 : 0], file ? file : "");
    return buffers[folder];
}

}  // namespace

void SelectTileSet(int tileSet) { tileSetChosen = tileSet; }

int SelectedTileSet() { return tileSetChosen; }

const char *ClearTilePath(const char *file) { return TilePath(FOLDER_CLEAR, file); }
const char *MudTilePath(const char *file) { return TilePath(FOLDER_MUD, file); }
const char *SnowTilePath(const char *file) { return TilePath(FOLDER_SNOW, file); }
const char *FrostTilePath(const char *file) { return TilePath(FOLDER_FROST, file); }
const char *MapTilePath(const char *file) { return TilePath(FOLDER_MAP, file); }

HxCanvas *LoadTerrainTile(int tileSlot, const char *file) {
    switch (tileSlot) {
    case TILE_CLEAR: return LoadBitmapSilent(ClearTilePath(file));
    case TILE_MUD: return LoadBitmapSilent(MudTilePath(file));
    case TILE_SNOW: return LoadBitmapSilent(SnowTilePath(file));
    case TILE_FROST: return LoadBitmapSilent(FrostTilePath(file));
    }
    // A slot outside the four returns null without trying any file.
    return nullptr;
}
