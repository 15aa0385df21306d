// The nationalities of ground units, air groups and ships, per side: names,
// the colours their counters are painted in, the symbols composed in those
// colours and the group mask that says in which game series each is offered.
// Scenario files store a counter's nationality by its number.
#pragma once

#include "gfx/canvas.h"

#include <functional>

const int GROUND_NATIONALITIES = 104;
const int AIR_NATIONALITIES = 39;
const int SHIP_NATIONALITIES = 40;

// Group mask: bits 0 to 11 are groups of the main series (matched against
// the nationality filter), then the two sister series.
enum { GROUP_MAIN = 0xfff, GROUP_HARNWALD = 0x1000, GROUP_ZANTH = 0x4000 };

// Bits of the rule value GameUnits.
enum { SERIES_MAIN = 1, SERIES_HARNWALD = 2, SERIES_ZANTH = 4 };

// Corps-marker symbol classes, the slots of SubType::corpsMarkers.
enum { CORPS_INFANTRY = 0, CORPS_MIXED = 1, CORPS_MECH = 2, CORPS_ARMOUR = 3, CORPS_CLASSES = 4 };

struct SubType {
    char shortName[32];
    char longName[32];
    HxColour symbolColour;
    HxColour textColour;
    HxColour bgColour;
    HxCanvas *corpsMarkers[CORPS_CLASSES];  // made on first use by the painter
    int groupMask;
};

struct AirSubType {
    char name[32];
    HxColour textColour;
    HxColour secondColour;
    HxColour bgColour;
    HxCanvas *activeSymbol;  // composed: pen textColour, fill bgColour
    HxCanvas *secondSymbol;  // never made
    int groupMask;
};

struct ShipSubType {
    char name[32];
    HxColour fgColour;
    HxColour bgColour;
    HxCanvas *symbol;  // composed: pen fgColour, fill bgColour
    int groupMask;
};

extern SubType SubTypes[2][GROUND_NATIONALITIES];
extern AirSubType AirSubTypes[2][AIR_NATIONALITIES];
extern ShipSubType ShipSubTypes[2][SHIP_NATIONALITIES];

// The records of a side's nationality; a side or number outside the table
// gets an empty record (no name, mask 0, no symbols).
const SubType &GetSubType(int side, int nat);
const AirSubType &GetAirSubType(int side, int nat);
const ShipSubType &GetShipSubType(int side, int nat);

// Where the painter keeps the corps marker of a nationality and class; null
// outside the table.
HxCanvas **CorpsMarkerSlot(int side, int nat, int cls);

// How many records of a side the dialogs offer (the rest are unused).
int GroundNationalitiesInUse(int side);
int AirNationalitiesInUse(int side);
int ShipNationalitiesInUse(int side);

// Whether a dialog lists a nationality with this group mask under the rule
// value GameUnits and the nationality filter of the main series.
bool NationalityOffered(int groupMask, int gameUnits, int nationalityFilter);

// Frees the corps markers and empties their slots.
void ClearCorpsMarkers();
// Composes the symbol of every named air or ship record through `compose`
// (pen colour, fill colour; null when it can't be made), replacing those held.
void ComposeAirSymbols(const std::function<HxCanvas *(HxColour pen, HxColour fill)> &compose);
void ComposeShipSymbols(const std::function<HxCanvas *(HxColour pen, HxColour fill)> &compose);
// Frees every symbol of the three tables.
void FreeNationalitySymbols();
