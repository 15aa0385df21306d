// The terrain types: what the terrain effects chart says of each (movement
// costs, die modifier, effect flags) and what the map shows of it (name and
// weather tiles).
#pragma once

#include <functional>

class HxCanvas;

const int HEX_TYPE_COUNT = 33;

// Terrain types the program itself singles out.
const int TERRAIN_NONE = 0;
const int TERRAIN_CLEAR = 1;
const int TERRAIN_FOREST = 5;
const int TERRAIN_MOUNTAIN = 6;
const int TERRAIN_SWAMP = 7;
const int TERRAIN_SEA = 8;
const int TERRAIN_RESTRICTED_WATER = 16;
const int TERRAIN_WOODED_SWAMP = 22;

// Movement classes: the columns of the movement costs.
enum MoveClass { MC_NORMAL = 0, MC_MOT = 1, MC_LIGHT = 2, MC_CAV = 3, MC_MOUNTAIN = 4, MC_SKI = 5, MOVE_CLASSES = 6 };
const int WEATHER_CLASSES = 3;

// Effect flags of the chart ("FLAGS").
enum {
    TEF_ATTACKER_HALVED = 0x001,
    TEF_CM_HALVED = 0x002,
    TEF_GS_HALVED = 0x004,
    TEF_ARTILLERY_HALVED = 0x008,
    TEF_MOUNTAIN_HALVED_TOO = 0x010,
    TEF_ATTACKER_QUARTERED = 0x020,
    TEF_NO_AEC = 0x040,
    TEF_FREEZES = 0x080,
    TEF_NO_EFFECTS = 0x100
};

// Tile slots: the order of the tile folders, not of the weather codes.
enum { TILE_CLEAR = 0, TILE_MUD = 1, TILE_SNOW = 2, TILE_FROST = 3, TILE_SLOTS = 4 };

// The slot showing a weather code (Clear, Frost, Mud, Snow, Winter); Winter
// shows the snow tile, any unknown code the clear one.
int TileSlotForWeather(int weather);

struct MyHexType {
    int mp[WEATHER_CLASSES * MOVE_CLASSES];  // index weather class * 6 + movement class
    int dieMod;
    int flags;
    const char *name;
    HxCanvas *tiles[TILE_SLOTS];  // clear, mud, snow, frost
    // Where the tiles come from: one file in every tile folder, or with
    // tileCount 1 only the clear folder's, shown in every weather.
    const char *tileFile;
    int tileCount;

    int GetMP(int weatherClass, int moveClass) const;
    // Null while not loaded.
    HxCanvas *TileForWeather(int weather) const { return tiles[TileSlotForWeather(weather)]; }
};

extern MyHexType HexTypes[HEX_TYPE_COUNT];

// The record of a terrain type; a type outside the table gets an empty
// record (name "", no tiles, costs and flags 0).
const MyHexType &GetHexType(int type);

// Loads every type's tiles, replacing those held. `load` gets the tile slot
// (its folder) and the file name and returns a new canvas or null; a one-tile
// type loads only the clear slot and shows it in every slot.
void LoadHexTypeTiles(const std::function<HxCanvas *(int slot, const char *file)> &load);
void FreeHexTypeTiles();
