// The ship classes and fleet types: their abbreviations and names, the
// silhouettes of the ships and the strength texts of the fleets.
#include "model/ship.h"

#include "art/counterart.h"

#include <cstdio>

namespace {

// One row per ship class, indexed directly by class code; the silhouette field is what
// ShipSilhouetteSlot returns and what the counter drawing looks up among the symbol bitmaps.
struct ShipClassInfo {
    const char *abbreviation;
    const char *name;
    int silhouette;
};

// A row's position is its class code, so row 20 must stay Landing Craft and row 22 Naval Transport
// to match SHIP_LANDING_CRAFT and SHIP_NAVAL_TRANSPORT. Codes stored in scenario files would
// change meaning if rows were inserted or moved.
const ShipClassInfo ShipClasses[SHIP_CLASSES] = {
    {"V", "Fleet Carrier", SYM_CARRIER},
    {"VE", "Escort Carrier", SYM_CARRIER},
    {"VL", "Light Carrier", SYM_CARRIER},
    {"VS", "Seaplane Carrier", SYM_CARRIER},
    {"B", "Old (WWI) Battleship", SYM_WARSHIP},
    {"BB", "Battleship", SYM_WARSHIP},
    {"BC", "Battlecruiser", SYM_WARSHIP},
    {"BD", "Coast Defense Battleship", SYM_WARSHIP},
    {"BP", "Pocket Battleship", SYM_WARSHIP},
    {"CA", "Heavy Cruiser", SYM_CRUISER},
    {"CC", "Coast Defense Cruiser", SYM_CRUISER},
    {"CD", "Heavy Destroyer", SYM_CRUISER},
    {"CL", "Light Cruiser", SYM_CRUISER},
    {"DA", "AA Cruiser", SYM_DESTROYER},
    {"DC", "Obsolete Light Cruiser", SYM_DESTROYER},
    {"DD", "Destroyer", SYM_DESTROYER},
    {"DE", "Destroyer Escort", SYM_DESTROYER},
    {"DT", "Heavy Torpedo Boat", SYM_DESTROYER},
    {"FF", "Frigate", SYM_AUXSHIP},
    {"GB", "Gunboat", SYM_AUXSHIP},
    {"LC", "Landing Craft", SYM_LC},
    {"MW", "Minewarfare", SYM_AUXSHIP},
    {"NT", "Naval Transport", SYM_CARGOSHIP},
    {"RF", "River Flotilla", SYM_AUXSHIP},
    {"TB", "Torpedo Boat", SYM_AUXSHIP},
    {"SC", "Coastal Submarine", SYM_SUBMARINE},
    {"SS", "Sea going Submarin", SYM_SUBMARINE},
    {"SO", "Ocean Going Submarine", SYM_SUBMARINE},
};

// A fleet's strength is shown after a prefix and before a suffix; a null
// prefix stands for the fleet type's abbreviation.
struct FleetTypeInfo {
    const char *abbreviation;
    const char *name;
    // A null prefix falls back to the abbreviation, so a BB fleet of strength 2 reads "BB2", while
    // an empty prefix such as the Task Force's shows the bare number.
    const char *prefix;
    const char *suffix;
};

// Indexed by class code minus FLEET_BASE: code 50 is the Naval Transport fleet that MyShip's
// constructor uses, and code 53, the Carrier Group, shows strength 4 as "(4)".
const FleetTypeInfo FleetTypes[FLEET_TYPES] = {
    {"NTP", "Naval Transport", "C", ""},
    {"LC", "Landing Craft", "C", ""},
    {"TF", "Task Force", "", ""},
    {"CG", "Carrier Group", "(", ")"},
    {"SS", "Submarine Fleet", "S", ""},
    {"RF", "River Flotilla", "RF", ""},
    {"BB", "Battleship", nullptr, ""},
    {"BP", "Pocket Battleship", nullptr, ""},
    {"BD", "Coastal Defense Battleship", nullptr, ""},
    {"B", "WWI Class Battleship", nullptr, ""},
    {"BC", "Battlecruiser", nullptr, ""},
    {"CV", "Carrier", nullptr, ""},
    {"CA", "Heavy Cruiser", nullptr, ""},
    {"CL", "Light Cruiser", nullptr, ""},
    {"CD", "Coastal Defense Cruiser", nullptr, ""},
    {"DD", "Destroyer Flotilla", nullptr, ""},
};

}  // namespace

// Ship codes 0 to 27 and fleet codes 50 to 65 don't overlap, so the order of the two tests doesn't
// matter; codes 28 to 49, negative codes and larger codes all give "".
const char *ShipClassAbbreviation(int code) {
    if (IsShipClass(code))
        return ShipClasses[code].abbreviation;
    if (IsFleetClass(code))
        return FleetTypes[code - FLEET_BASE].abbreviation;
    return "";
}

const char *ShipClassName(int code) {
    if (IsShipClass(code))
        return ShipClasses[code].name;
    if (IsFleetClass(code))
        return FleetTypes[code - FLEET_BASE].name;
    return "";
}

// For a non-fleet code the buffer gets an empty string, and only if it has room for one. Otherwise
// snprintf cuts an over-long text to fit `size` and ends it.
void FleetStrengthText(int code, int strength, char *buf, int size) {
    if (!IsFleetClass(code)) {
        if (size > 0)
            buf[0] = 0;
        return;
    }
    const FleetTypeInfo &t = FleetTypes[code - FLEET_BASE];
    snprintf(buf, size, "%s%d%s", t.prefix ? t.prefix : t.abbreviation, strength, t.suffix);
}

// Class 25 (SC), for example, gives SYM_SUBMARINE. Any fleet code gives -1, which is why the
// drawer asks for a silhouette only after IsShipClass.
int ShipSilhouetteSlot(int code) { return IsShipClass(code) ? ShipClasses[code].silhouette : -1; }
