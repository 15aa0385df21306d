// The terrain questions the phase work and the damage commands ask of a hex,
// until the hexside and terrain queries of the map answer them.
#include "mapview/mymap.h"

#include "model/hex.h"
#include "model/sit.h"

#include <algorithm>

namespace {

const int MAX_AF_CAPACITY_OF_HEX = 12;

// A side feature is kept by the hex owning the side: the hex's own three
// sides, and for the other three the neighbour's opposite side.
template <typename Has>
int AnySide(const MyMap &map, int c, int r, Has has) {
    const MyHex *hex = map.GetHex(c, r);
    if (!hex)
        return 0;
    for (int d : {DIR_SE, DIR_SW, DIR_W})
        if (has(*hex, d))
            return 1;
    for (int d : {DIR_NW, DIR_NE, DIR_E}) {
        int nc = 0, nr = 0;
        if (map.GetAdjacentHex(d, c, r, &nc, &nr) && has(*map.GetHex(nc, nr), MyMap::OppositeDir(d)))
            return 1;
    }
    return 0;
}

}  // namespace

int MyMap::GetAFCapacity(int c, int r) const {
    const MyHex *hex = GetHex(c, r);
    const MySit *sit = GetSit(c, r);
    if (!hex || !sit)
        return 0;
    const int capacity = hex->GetBaseAFCapacity() + sit->SumAirfieldMarkers() - sit->GetAFHits();
    return std::max(0, std::min(capacity, MAX_AF_CAPACITY_OF_HEX));
}

int MyMap::HasRailroad(int c, int r) const {
    return AnySide(*this, c, r, [](const MyHex &h, int d) { return h.HasRailroad(d) != 0; });
}

int MyMap::HasRoad(int c, int r) const {
    return AnySide(*this, c, r, [](const MyHex &h, int d) { return h.HasRoad(d) != 0; });
}
