/*
 * Holds the terrain type table and the tiles that go with it. Each entry starts with only its
 * name, tile file and tile count; movement costs, die modifier and flags start at zero for the
 * chart reader to fill in. Tiles come through a loader that the caller passes in. A one-tile type
 * stores one canvas pointer in all four slots, so freeing deletes only the slots the type owns and
 * then clears every pointer. Lookups check their indexes and return an empty record or zero
 * instead of reading outside the tables.
 */
#include "model/hextype.h"

#include "gfx/canvas.h"

// Name, tile file, number of tiles. The chart fills in the rest.
#define HT(name, file, tiles) \
    { {}, 0, 0, name, {}, file, tiles }

MyHexType HexTypes[HEX_TYPE_COUNT] = {
    HT("None", "none.bmp", 1),  // 0
    HT("Clear", "clear.bmp", 4),  // 1
    HT("Rough", "rough.bmp", 4),  // 2
    HT("Woods", "woods.bmp", 4),  // 3
    HT("Wooded Rough", "woodedrough.bmp", 4),  // 4
    HT("Forest", "forest.bmp", 4),  // 5
    HT("Mountain", "mountain.bmp", 4),  // 6
    HT("Swamp", "swamp.bmp", 4),  // 7
    HT("Sea", "sea.bmp", 1),  // 8
    HT("Intermittent lake", "lake.bmp", 4),  // 9
    HT("Wooded interm. lake", "woodedlake.bmp", 4),  // 10
    HT("Bocage", "bocace.bmp", 1),  // 11
    HT("Canal intensive", "canal.bmp", 1),  // 12
    HT("Glacier", "glacier.bmp", 1),  // 13
    HT("Perma-frst. Tundra", "tundra.bmp", 1),  // 14
    HT("Ravines/Loess", "ravines.bmp", 1),  // 15
    HT("Restricted water", "rwater.bmp", 1),  // 16
    HT("Salt Desert", "saltdesert.bmp", 1),  // 17
    HT("Interm. Salt Lake", "saltlake.bmp", 1),  // 18
    HT("Salt Marsh", "saltmarsh.bmp", 1),  // 19
    HT("Sand", "sand.bmp", 1),  // 20
    HT("Stony Desert", "stonydesert.bmp", 1),  // 21
    HT("Wooded swamp", "woodedswamp.bmp", 4),  // 22
    HT("Jungle", "jungle.bmp", 1),  // 23
    HT("Jungle Rough", "junglerough.bmp", 1),  // 24
    HT("Jungle Mountain", "junglemnt.bmp", 1),  // 25
    HT("Jungle Swamp", "jungleswamp.bmp", 1),  // 26
    HT("Extreme Ravines/Loess", "intravines.bmp", 1),  // 27
    HT("Atoll", "atoll.bmp", 1),  // 28
    HT("Small Island", "smallisland.bmp", 1),  // 29
    HT("Intensive Irrigation", "intirrigation.bmp", 1),  // 30
    HT("Extreme Ravines", "extravines.bmp", 1),  // 31
    HT("Sea/Lake (subj. to icing)", "icingsea.bmp", 1),  // 32
};

#undef HT

int TileSlotForWeather(int weather) {
    // Weather code 1 gives frost, 2 gives mud, and 3 and 4 both give snow; 0 and any other code
    // fall back to the clear slot.
    switch (weather) {
    case 1:
        return TILE_FROST;
    case 2:
        return TILE_MUD;
    case 3:
    case 4:
        return TILE_SNOW;
    default:
        return TILE_CLEAR;
    }
}

int MyHexType::GetMP(int weatherClass, int moveClass) const {
    if (weatherClass < 0 || weatherClass >= WEATHER_CLASSES || moveClass < 0 || moveClass >= MOVE_CLASSES)
        return 0;
    // The costs are one flat array with the weather class as the row, so weather class 2 with
    // MC_CAV (3) reads mp[2 * 6 + 3] = mp[15].
    return mp[weatherClass * MOVE_CLASSES + moveClass];
}

const MyHexType &GetHexType(int type) {
    // This is a static so the returned reference stays valid; its tile pointers are null.
    static const MyHexType empty = {{}, 0, 0, "", {}, "", 0};
    return (type >= 0 && type < HEX_TYPE_COUNT) ? HexTypes[type] : empty;
}

void FreeHexTypeTiles() {
    for (MyHexType &t : HexTypes) {
        // A one-tile type shows the same canvas in every slot.
        int owned = t.tileCount == TILE_SLOTS ? TILE_SLOTS : 1;
        for (int slot = 0; slot < owned; ++slot)
            delete t.tiles[slot];
        // Every slot is nulled, shared ones included, so a second call deletes nothing twice.
        for (HxCanvas *&tile : t.tiles)
            tile = nullptr;
    }
}

void LoadHexTypeTiles(const std::function<HxCanvas *(int slot, const char *file)> &load) {
    // The old canvases are freed first so a reload doesn't leak them.
    FreeHexTypeTiles();
    for (MyHexType &t : HexTypes) {
        // The clear slot is loaded first because one-tile types copy it into the other slots; if
        // load returns null, that null is copied too.
        t.tiles[TILE_CLEAR] = load(TILE_CLEAR, t.tileFile);
        for (int slot = TILE_MUD; slot < TILE_SLOTS; ++slot)
            t.tiles[slot] = t.tileCount == TILE_SLOTS ? load(slot, t.tileFile) : t.tiles[TILE_CLEAR];
    }
}
