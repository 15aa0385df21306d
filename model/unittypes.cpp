#include "model/unittypes.h"

#include "gfx/canvas.h"

MyUnitType UnitTypes[UNIT_TYPE_COUNT];

const char *const UnitSymbolExtraFile = "bitmaps/units/hrn/sturm.bmp";

const MyUnitType &GetUnitType(int type) {
    static const MyUnitType empty = {"", "", 0, 0, 0, 0, 0, 0, nullptr, nullptr};
    return (type >= 0 && type < UNIT_TYPE_COUNT) ? UnitTypes[type] : empty;
}

bool UnitTypeOffered(int type, int unitTypeFlags) { return (GetUnitType(type).flags & unitTypeFlags) != 0; }

void LoadUnitTypeSymbols(const std::function<HxCanvas *(const char *path)> &) {}
void FreeUnitTypeSymbols() {}
