// The large map the movement benchmarks share: 300 x 300 hexes of mixed
// terrain with roads, rivers and enemy divisions every few hexes.
#pragma once

#include "mapview/mymap.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/sit.h"
#include "model/unit.h"

const int SIDE = 300;

inline MyUnit *NewDivision(int type, int side) {
    auto *u = new MyUnit;
    u->SetType(type);
    u->SetSize(SIZE_DIVISION);
    u->SetSide(side);
    return u;
}

// Clear, rough, woods, forest, mountain and swamp; roads on every third
// hex's own sides, rivers on every fifth; the top rows in weather zone A,
// the rest in zone B; an Allied division with its ZOC every seventh hex of
// every other row, the rest of the map Axis.
inline void FillBenchMap(MyMap &map) {
    static const int terrains[] = {1, 2, 3, 5, 6, 7};
    for (int r = 0; r < SIDE; ++r)
        for (int c = 0; c < SIDE; ++c) {
            const int k = r * SIDE + c;
            MyHex *hex = map.GetHex(c, r);
            hex->SetTerrainType(terrains[k % 6]);
            hex->SetWeatherZone(r < 20 ? 0 : 1);
            hex->SetFeatureByte(HB_ROAD, k % 3 == 0 ? 0x07 : 0);
            hex->SetFeatureByte(HB_RIVER, k % 5 == 0 ? 0x02 : 0);
            MySit *sit = map.GetSit(c, r);
            if (r % 2 == 0 && c % 7 == 0) {
                sit->SetOwner(SIDE_ALLIED);
                sit->InsertCounter(NewDivision(20, SIDE_ALLIED));
            } else {
                sit->SetOwner(SIDE_AXIS);
            }
        }
}
