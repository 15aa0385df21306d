// The ground unit types. Scenario files store a unit's type by its number, so
// the numbering is part of the file format.
#pragma once

#include <cstdint>
#include <functional>

class HxCanvas;

const int UNIT_TYPE_COUNT = 102;

// Combat classes.
enum { UCLASS_NONE = 0, UCLASS_INFANTRY = 1, UCLASS_ARMOURED = 2, UCLASS_ARTILLERY = 3 };

// Armour-effects classes. AEC_MIXED counts one third full and two thirds none.
enum { AEC_NONE = 0, AEC_FULL = 1, AEC_HALF = 2, AEC_NEUTRAL = 3, AEC_MIXED = 4 };

// Flags of a unit type.
enum {
    UTF_HEAVY = 0x001,         // carries heavy equipment
    UTF_ENGINEER = 0x008,      // not halved attacking fortified positions
    UTF_CONSTRUCTION = 0x010,  // can build
    UTF_MOTORIZED = 0x020,     // inherently motorized
    UTF_ARTILLERY = 0x100,     // counted with the artillery by the halving rules
    UTF_MAIN_SERIES = 0x200,   // offered in the main and the Zanth series
    UTF_HARNWALD = 0x400       // offered in the Harnwald series
};

struct MyUnitType {
    char name[32];
    char shortName[16];
    uint8_t moveClass;  // MoveClass of hextype.h
    uint8_t unitClass;  // combat class
    uint8_t aeca;       // default classes, AEC_NONE when the type gives none
    uint8_t aecd;
    uint8_t atec;
    uint16_t flags;
    HxCanvas *symbol;        // null while not loaded
    const char *symbolFile;  // path of the symbol, null for none
};

extern MyUnitType UnitTypes[UNIT_TYPE_COUNT];

// The record of a unit type; a type outside the table gets an empty record.
const MyUnitType &GetUnitType(int type);

// Whether the unit dialog lists a type under the rule value UnitTypeFlags.
bool UnitTypeOffered(int type, int unitTypeFlags);

// A symbol that is loaded and checked with the unit type symbols, though no
// type shows it.
extern const char *const UnitSymbolExtraFile;

// Loads every type's symbol through `load` (which checks it), replacing those
// held, then loads and drops the extra symbol.
void LoadUnitTypeSymbols(const std::function<HxCanvas *(const char *path)> &load);
void FreeUnitTypeSymbols();
