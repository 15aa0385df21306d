/*
 * Prepares chart tests by zeroing each terrain type's costs, die modifier and flags before the
 * built-in chart loads. It also renders terrain records and hexside values as text, so whole
 * charts can be compared as strings.
 */
#include "tec_fixture.h"

#include <cstring>

void TecTest::SetUp() {
    HxmTest::SetUp();
    for (MyHexType &t : HexTypes) {
        memset(t.mp, 0, sizeof t.mp);
        t.dieMod = 0;
        t.flags = 0;
    }
    chart.LoadBuiltInTEC();
}

std::string TecTest::Costs(int type) {
    std::string s;
    for (int i = 0; i < WEATHER_CLASSES * MOVE_CLASSES; ++i) {
        // Each index that is a multiple of MOVE_CLASSES begins a new weather class and gets " | "
        // instead of a space.
        if (i)
            s += i % MOVE_CLASSES ? " " : " | ";
        s += std::to_string(HexTypes[type].mp[i]);
    }
    return s;
}

std::string TecTest::Chart() const {
    std::string s;
    for (int t = 0; t < HEX_TYPE_COUNT; ++t)
        s += std::to_string(t) + ": " + Costs(t) + " / " + std::to_string(HexTypes[t].dieMod) + " / " +
             std::to_string(HexTypes[t].flags) + "\n";
    const TecHexsides &h = chart.hexsides;
    for (int v : {h.minorCanal, h.minorCanalIced, h.river, h.riverIced, h.majorRiver, h.majorRiverIced, h.hrnHexsides})
        s += std::to_string(v) + " ";
    return s;
}
