#include "model/hextype.h"

#include "gfx/canvas.h"

MyHexType HexTypes[HEX_TYPE_COUNT];

int TileSlotForWeather(int weather) {
    switch (weather) {
    case 1: return TILE_FROST;
    case 2: return TILE_MUD;
    case 3:
    case 4: return TILE_SNOW;
    default: return TILE_CLEAR;
    }
}

int MyHexType::GetMP(int weatherClass, int moveClass) const {
    if (weatherClass < 0 || weatherClass >= WEATHER_CLASSES || moveClass < 0 || moveClass >= MOVE_CLASSES)
        return 0;
    return mp[weatherClass * MOVE_CLASSES + moveClass];
}

const MyHexType &GetHexType(int type) {
    static const MyHexType empty = {{}, 0, 0, "", {}, "", 0};
    return (type >= 0 && type < HEX_TYPE_COUNT) ? HexTypes[type] : empty;
}

void LoadHexTypeTiles(const std::function<HxCanvas *(int slot, const char *file)> &) {}
void FreeHexTypeTiles() {}
