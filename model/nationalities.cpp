#include "model/nationalities.h"

SubType SubTypes[2][GROUND_NATIONALITIES];
AirSubType AirSubTypes[2][AIR_NATIONALITIES];
ShipSubType ShipSubTypes[2][SHIP_NATIONALITIES];

template <class T, int N>
static const T &pick(T (&table)[2][N], int side, int nat) {
    static const T empty{};
    return (side >= 0 && side < 2 && nat >= 0 && nat < N) ? table[side][nat] : empty;
}

const SubType &GetSubType(int side, int nat) { return pick(SubTypes, side, nat); }
const AirSubType &GetAirSubType(int side, int nat) { return pick(AirSubTypes, side, nat); }
const ShipSubType &GetShipSubType(int side, int nat) { return pick(ShipSubTypes, side, nat); }

HxCanvas **CorpsMarkerSlot(int side, int nat, int cls) {
    if (side < 0 || side > 1 || nat < 0 || nat >= GROUND_NATIONALITIES || cls < 0 || cls >= CORPS_CLASSES)
        return nullptr;
    return &SubTypes[side][nat].corpsMarkers[cls];
}

int GroundNationalitiesInUse(int side) { return side == 0 ? 75 : GROUND_NATIONALITIES; }
int AirNationalitiesInUse(int side) { return side == 0 ? 31 : AIR_NATIONALITIES; }
int ShipNationalitiesInUse(int side) { return side == 0 ? 28 : SHIP_NATIONALITIES; }

bool NationalityOffered(int groupMask, int gameUnits, int nationalityFilter) {
    return ((gameUnits & SERIES_HARNWALD) && (groupMask & GROUP_HARNWALD)) ||
           ((gameUnits & SERIES_ZANTH) && (groupMask & GROUP_ZANTH)) ||
           ((gameUnits & SERIES_MAIN) && (groupMask & nationalityFilter & GROUP_MAIN));
}

void ClearCorpsMarkers() {}
void ComposeAirSymbols(const std::function<HxCanvas *(HxColour, HxColour)> &) {}
void ComposeShipSymbols(const std::function<HxCanvas *(HxColour, HxColour)> &) {}
void FreeNationalitySymbols() {}
