#include "app/nationpairs.h"

#include "model/nationalities.h"

#include <cstring>
#include <iterator>

const NationPair GroundPairs[GROUND_PAIRS] = {
    {4, 45},   // Finnish
    {6, 15},   // Italian
    {10, 16},  // Turkish
    {11, 17},  // Iraqi
    {12, 18},  // Transjordan
    {13, 19},  // Iranian
    {14, 20},  // Swedish
    {15, 57},  // Estonian
    {25, 43},  // Yugoslav
    {27, 0},   // Soviet
    {28, 1},   // Soviet Guards
    {29, 2},   // Soviet NKVD
    {30, 3},   // Soviet Naval
    {31, 46},  // Lithuanian
    {37, 55},  // Spanish
    {38, 56},  // Portuguese
    {39, 58},  // Egyptian
    {26, 44},  // Bulgarian
    {40, 12},  // French Metropolitan / French
    {41, 34},  // French Army Of Africa
    {42, 35},  // French Colonial
    {43, 36},  // French Foreign Legion
};

namespace {

const NationPair AirPairs[] = {
    {4, 26},   // Finnish
    {1, 25},   // Italian
    {5, 17},   // Turkish
    {12, 23},  // Iraqi
    {11, 22},  // Iranian
    {16, 27},  // Swedish
    {17, 28},  // Estonian
    {7, 19},   // Yugoslav
    {14, 0},   // Soviet
    {15, 1},   // Soviet Guards
    {18, 29},  // Lithuanian
    {9, 20},   // Spanish
    {10, 21},  // Portuguese
    {13, 24},  // Egyptian
    {8, 30},   // Bulgarian
    {19, 7},   // French
};

const NationPair ShipPairs[] = {
    {1, 25},   // Finnish
    {2, 15},   // Italian
    {9, 16},   // Turkish
    {10, 17},  // Iraqi
    {11, 18},  // Iranian
    {12, 19},  // Swedish
    {13, 27},  // Estonian
    {15, 23},  // Yugoslavian / Yugoslav
    {17, 0},   // Soviet Naval / Soviet
    {18, 26},  // Lithuanian
    {4, 9},    // Spanish
    {3, 8},    // Portuguese
    {19, 28},  // Egyptian
    {16, 24},  // Bulgarian
    {20, 3},   // French
};

template <std::size_t N>
int counterpart(const NationPair (&pairs)[N], int side, int nat) {
    for (const NationPair &p : pairs)
        if (p.Of(side) == nat)
            return p.Of(1 - side);
    return -1;
}

}  // namespace

int CounterpartNationality(int table, int side, int nat) {
    if (side != 0 && side != 1)
        return -1;
    switch (table) {
    case NATION_GROUND: return counterpart(GroundPairs, side, nat);
    case NATION_AIR: return counterpart(AirPairs, side, nat);
    case NATION_SHIP: return counterpart(ShipPairs, side, nat);
    default: return -1;
    }
}

const NationPair *AirPairOfGroundRow(int row) {
    if (row < 0 || row >= GROUND_PAIRS)
        return nullptr;
    const char *axisName = GetSubType(0, GroundPairs[row].axis).longName;
    const char *alliedName = GetSubType(1, GroundPairs[row].allied).longName;
    for (const NationPair &p : AirPairs) {
        const char *name = GetAirSubType(0, p.axis).name;
        if (!strcmp(name, axisName) || !strcmp(name, alliedName))
            return &p;
    }
    return nullptr;
}
