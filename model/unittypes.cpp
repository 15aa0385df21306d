/*
 * Holds the fixed table of ground unit types, indexed by type number, with each entry's long and
 * short names, movement and combat class, default armour and antitank classes, flags and symbol
 * path. GetUnitType checks the range and hands back a shared empty record for a number outside the
 * table, so callers such as UnitTypeOffered and the unit rules read zero fields instead of
 * indexing past the array. The symbol canvases belong to the table entries: LoadUnitTypeSymbols
 * replaces each one through the caller's loader, and FreeUnitTypeSymbols deletes them and sets
 * them to null, so a later load finds no stale pointer.
 */
#include "model/unittypes.h"

#include "gfx/canvas.h"

// Expands a row in the order of the MyUnitType fields and puts nullptr in the symbol slot, so
// every entry starts unloaded. The flags follow the UTF enum: 0x221 is UTF_HEAVY, UTF_MOTORIZED
// and UTF_MAIN_SERIES, 0x600 is UTF_MAIN_SERIES and UTF_HARNWALD, and 0x400 is UTF_HARNWALD alone.
// The index comment closing each row must match its place in the array, because the rules code
// reads an entry by the unit's type number. Entry 101 has empty names, zero flags and no symbol
// file, so no series offers it and the symbol loader passes over it.
#define UT(name, shortName, move, cls, aeca, aecd, atec, flags, file) \
    { name, shortName, move, cls, aeca, aecd, atec, flags, nullptr, file }

// name, short name, movement class, combat class, default AECA AECD ATEC
// classes, flags, symbol
MyUnitType UnitTypes[UNIT_TYPE_COUNT] = {
    UT("Air Landing", "Air Lndg", 0, 1, 0, 0, 0, 0x200, "bitmaps/units/airlndg.bmp"),  // 0
    UT("Amphibious Armor", "Amph Arm", 1, 2, 1, 1, 1, 0x221, "bitmaps/units/ampharmor.bmp"),  // 1
    UT("Amphibious Assault Engineer", "Amph Aslt Eng", 0, 1, 0, 0, 2, 0x209, "bitmaps/units/amphaslteng.bmp"),  // 2
    UT("Armored/Panzer", "Arm", 1, 2, 1, 1, 1, 0x621, "bitmaps/units/armor.bmp"),  // 3
    UT("Artillery", "Art", 1, 3, 3, 3, 3, 0x301, "bitmaps/units/art.bmp"),  // 4
    UT("Assault Engineer", "Aslt Eng", 0, 1, 0, 0, 2, 0x609, "bitmaps/units/aslteng.bmp"),  // 5
    UT("Assault Engineer Tank", "Aslt Eng Tnk", 1, 2, 1, 2, 2, 0x629, "bitmaps/units/asltengtank.bmp"),  // 6
    UT("Assault Gun", "Aslt Gun", 1, 2, 1, 2, 1, 0x221, "bitmaps/units/asltgun.bmp"),  // 7
    UT("Antitank", "AT", 0, 1, 0, 0, 1, 0x601, "bitmaps/units/antitank.bmp"),  // 8
    UT("Border", "Bdr", 0, 1, 0, 0, 0, 0x600, "bitmaps/units/border.bmp"),  // 9
    UT("Bicycle", "Bicycle", 0, 1, 0, 0, 0, 0x600, "bitmaps/units/bicycle.bmp"),  // 10
    UT("Cavalry", "Cav", 3, 1, 0, 0, 0, 0x201, "bitmaps/units/cavalry.bmp"),  // 11
    UT("Commando", "Cmdo", 0, 1, 0, 0, 0, 0x200, "bitmaps/units/commando.bmp"),  // 12
    UT("Construction", "Cons", 0, 1, 0, 0, 0, 0x610, "bitmaps/units/construction.bmp"),  // 13
    UT("Combat Engineer", "Eng", 0, 1, 0, 0, 0, 0x618, "bitmaps/units/engineer.bmp"),  // 14
    UT("Engineer Tank", "Eng Tnk", 1, 2, 2, 2, 2, 0x629, "bitmaps/units/engtank.bmp"),  // 15
    UT("Flamethrower Tank", "Fl Tnk", 1, 2, 3, 2, 3, 0x221, "bitmaps/units/fltank.bmp"),  // 16
    UT("Fortress", "Fort", 0, 1, 0, 0, 0, 0x600, "bitmaps/units/fortress.bmp"),  // 17
    UT("High Mountain", "High Mtn", 4, 1, 0, 0, 0, 0x600, "bitmaps/units/highmnt.bmp"),  // 18
    UT("Heavy Antiaircraft", "Hv AA", 0, 1, 0, 0, 1, 0x601, "bitmaps/units/hvaa.bmp"),  // 19
    UT("Infantry", "Inf", 0, 1, 0, 0, 0, 0x600, "bitmaps/units/infantry.bmp"),  // 20
    UT("Long Range Siege Artillery", "LR Sge Art", 1, 3, 3, 3, 3, 0x301, "bitmaps/units/lrsiegeart.bmp"),  // 21
    UT("Light Antiaircraft", "Lt AA", 0, 1, 0, 0, 0, 0x600, "bitmaps/units/ltaa.bmp"),  // 22
    UT("Light Armor", "Lt Arm", 1, 2, 1, 2, 3, 0x621, "bitmaps/units/ltarmor.bmp"),  // 23
    UT("Light infantry/Jager", "Lt Inf", 2, 1, 0, 0, 0, 0x600, "bitmaps/units/ltinf.bmp"),  // 24
    UT("Marine", "Marine", 0, 1, 0, 0, 0, 0x200, "bitmaps/units/marine.bmp"),  // 25
    UT("Marine Commando", "Mrn Cdo", 0, 1, 0, 0, 0, 0x200, "bitmaps/units/marinecmdo.bmp"),  // 26
    UT("Mechanized", "Mech", 1, 2, 2, 2, 1, 0x221, "bitmaps/units/mech.bmp"),  // 27
    UT("Mechanized Commando", "Mech Cdo", 1, 2, 3, 3, 3, 0x221, "bitmaps/units/mechcmdo.bmp"),  // 28
    UT("Machinegun", "MG", 0, 1, 0, 0, 0, 0x200, "bitmaps/units/machinegun.bmp"),  // 29
    UT("Mixed", "Mxd", 0, 1, 4, 4, 4, 0x201, "bitmaps/units/mixed.bmp"),  // 30
    UT("Mountain/Alpine", "Mtn", 4, 1, 0, 0, 0, 0x200, "bitmaps/units/mtn.bmp"),  // 31
    UT("Mortar", "Mortar", 0, 3, 3, 3, 3, 0x301, "bitmaps/units/mortar.bmp"),  // 32
    UT("Motorcycle", "Motorcycle", 1, 2, 3, 3, 3, 0x621, "bitmaps/units/motorcycle.bmp"),  // 33
    UT("Naval Troops", "Nvl Trps", 0, 1, 0, 0, 0, 0x600, "bitmaps/units/nvltrps.bmp"),  // 34
    UT("Parachute", "Para", 0, 1, 0, 0, 0, 0x600, "bitmaps/units/parachute.bmp"),  // 35
    UT("Parachute Commando", "Para Cmdo", 0, 1, 0, 0, 0, 0x200, "bitmaps/units/paracmdo.bmp"),  // 36
    UT("Parachute Infantry", "Para-inf", 0, 1, 0, 0, 0, 0x200, "bitmaps/units/parainf.bmp"),  // 37
    UT("Partisan", "Prt", 0, 1, 0, 0, 0, 0x200, "bitmaps/units/partisan.bmp"),  // 38
    UT("Political Police", "Pltcl Pol", 0, 1, 0, 0, 0, 0x200, "bitmaps/units/pltclpol.bmp"),  // 39
    UT("Pipeline Construction", "PL Cons", 0, 1, 0, 0, 0, 0x201, "bitmaps/units/plconst.bmp"),  // 40
    UT("Punitive Fortress", "Pntive Fort", 0, 1, 0, 0, 0, 0x200, "bitmaps/units/pntivefort.bmp"),  // 41
    UT("Police", "Pol", 0, 1, 0, 0, 0, 0x200, "bitmaps/units/police.bmp"),  // 42
    UT("Port Construction", "Port Cons", 0, 1, 0, 0, 0, 0x201, "bitmaps/units/portconst.bmp"),  // 43
    UT("Port Fortification", "Port Fort", 0, 1, 0, 0, 0, 0x201, "bitmaps/units/portfort.bmp"),  // 44
    UT("Positional Heavy Antiaircraft", "Pos AA", 0, 1, 0, 0, 0, 0x601, "bitmaps/units/hvaa.bmp"),  // 45
    UT("Positional Light Antiaircraft", "Pos AA", 0, 1, 0, 0, 0, 0x600, "bitmaps/units/ltaa.bmp"),  // 46
    UT("Punitive", "Pntive", 0, 1, 0, 0, 0, 0x210, "bitmaps/units/punitive.bmp"),  // 47
    UT("Replacement", "Repl", 0, 1, 0, 0, 0, 0x600, "bitmaps/units/reserve.bmp"),  // 48
    UT("Reserve", "Res", 0, 1, 0, 0, 0, 0x200, "bitmaps/units/reserve.bmp"),  // 49
    UT("Rocket Artillery", "Rkt Art", 1, 3, 3, 3, 3, 0x301, "bitmaps/units/rktart.bmp"),  // 50
    UT("Railroad Engineer", "RR Eng", 0, 1, 0, 0, 0, 0x601, "bitmaps/units/rreng.bmp"),  // 51
    UT("Security", "Sec", 0, 1, 0, 0, 0, 0x200, "bitmaps/units/security.bmp"),  // 52
    UT("Siege Artillery", "Sge Art", 1, 3, 3, 3, 3, 0x701, "bitmaps/units/siegeart.bmp"),  // 53
    UT("Ski", "Ski", 5, 1, 0, 0, 0, 0x600, "bitmaps/units/ski.bmp"),  // 54
    UT("Static", "Stc", 0, 1, 0, 0, 0, 0x600, "bitmaps/units/static.bmp"),  // 55
    UT("Sturmpanzer", "Sturmpz", 1, 2, 1, 2, 1, 0x221, "bitmaps/units/sturmpz.bmp"),  // 56
    UT("Training", "Trng", 0, 1, 0, 0, 0, 0x600, "bitmaps/units/training.bmp"),  // 57
    UT("Truck", "Truck", 1, 2, 3, 3, 3, 0x221, "bitmaps/units/truck.bmp"),  // 58
    UT("V-weapons", "V-wpns", 0, 1, 0, 0, 0, 0x201, "bitmaps/units/vweapons.bmp"),  // 59
    UT("Coastal", "Coast", 0, 1, 0, 0, 0, 0x600, "bitmaps/units/static.bmp"),  // 60
    UT("Fortified Area", "Fort Area", 0, 1, 3, 3, 3, 0x200, "bitmaps/units/fortarea.bmp"),  // 61
    UT("Support Group", "Spt Grp", 1, 3, 3, 3, 3, 0x301, "bitmaps/units/sg.bmp"),  // 62
    UT("Transport", "Transport", 1, 1, 3, 3, 3, 0x201, "bitmaps/units/transport.bmp"),  // 63
    UT("APC", "APC", 1, 1, 3, 3, 3, 0x201, "bitmaps/units/mech.bmp"),  // 64
    UT("LVT", "LVT", 1, 1, 3, 3, 3, 0x201, "bitmaps/units/lvt.bmp"),  // 65
    UT("Reconnaissance", "Recon", 1, 2, 1, 2, 3, 0x221, "bitmaps/units/ltarmor.bmp"),  // 66
    UT("Alpini", "Alpini", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/alpini.bmp"),  // 67
    UT("Armored Car", "Arm Car", 1, 2, 3, 3, 3, 0x421, "bitmaps/units/hrn/armcar.bmp"),  // 68
    UT("Bersaglieri", "Bers", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/bers.bmp"),  // 69
    UT("Chasseur a'Pied", "Chrrs", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/chssr.bmp"),  // 70
    UT("Coast Artillery", "Coast Art", 0, 1, 0, 0, 0, 0x600, "bitmaps/units/hrn/coastart.bmp"),  // 71
    UT("Flamethrower", "Flame", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/flame.bmp"),  // 72
    UT("Field Artillery", "Fld Art", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/fldart.bmp"),  // 73
    UT("Foot Artillery", "Foot Art", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/footart.bmp"),  // 74
    UT("Garrison", "Garrison", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/gar.bmp"),  // 75
    UT("Gas Engineer", "Gas Eng", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/gaseng.bmp"),  // 76
    UT("Gas Foot Artillery", "Gas Foot Art", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/gasfootart.bmp"),  // 77
    UT("Gas Heavy Artillery", "Gas Hv Art", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/gashvart.bmp"),  // 78
    UT("Gas Heavy Mortar", "Gas Hv Mort", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/gashvmort.bmp"),  // 79
    UT("Heavy Artillery", "Hv Art", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/hvart.bmp"),  // 80
    UT("Heavy Cavalry", "Hv Cav", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/hvcav.bmp"),  // 81
    UT("Heavy Mortar", "Hv Mort", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/hvmort.bmp"),  // 82
    UT("Heavy Siege Artillery", "Hv Sg Art", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/hvsiegeart.bmp"),  // 83
    UT("Light Mortar", "Lt Mort", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/ltmort.bmp"),  // 84
    UT("Light Rifle", "Lt Rifle", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/ltrifle.bmp"),  // 85
    UT("March", "March", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/march.bmp"),  // 86
    UT("Marine Rifle", "Mar Rifle", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/marrifle.bmp"),  // 87
    UT("Mechanized Rifle", "Mech Rifle", 1, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/mechrifle.bmp"),  // 88
    UT("Machinegun (HRN)", "Mg", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/mg.bmp"),  // 89
    UT("Mounted Rifle", "Mtd Rifle", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/mtdrifle.bmp"),  // 90
    UT("Partisan Cavalry", "Prtsn Cav", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/prtsncav.bmp"),  // 91
    UT("Partisan Rifle", "Prtsn Rifle", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/prtsnrifle.bmp"),  // 92
    UT("Rifle", "Rifle", 1, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/rifle.bmp"),  // 93
    UT("Siege Engineer", "Sg Eng", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/siegeeng.bmp"),  // 94
    UT("Sharpshooter", "Shrpshtr", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/shrpshtr.bmp"),  // 95
    UT("Siege Mortar", "Sg Mort", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/siegemort.bmp"),  // 96
    UT("Snowshoe", "Snowshoe", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/snowshoe.bmp"),  // 97
    UT("Stosstruppen", "Stoss", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/stoss.bmp"),  // 98
    UT("Stosstruppen Machingun", "Stoss Mg", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/stossmg.bmp"),  // 99
    UT("Horse Artillery", "Hors.Art", 1, 3, 3, 3, 3, 0x301, "bitmaps/units/horsart.bmp"),  // 100
    UT("", "", 0, 0, 0, 0, 0, 0x000, nullptr),  // 101
};

#undef UT

// Kept outside the table because no type points at it; LoadUnitTypeSymbols only passes it to the
// loader.
const char *const UnitSymbolExtraFile = "bitmaps/units/hrn/sturm.bmp";

// Every lookup goes through here, so a bad or unset type number gives zero class, zero flags and
// null names rather than a read past the array.
const MyUnitType &GetUnitType(int type) {
    // Static, so the returned reference stays valid after the call. Both pointers are null, so a
    // caller that draws or loads from this record must test them first.
    static const MyUnitType empty = {"", "", 0, 0, 0, 0, 0, 0, nullptr, nullptr};
    return (type >= 0 && type < UNIT_TYPE_COUNT) ? UnitTypes[type] : empty;
}

// A type is offered when any of its flag bits meets the mask: Infantry, 0x600, is offered under
// either UTF_MAIN_SERIES or UTF_HARNWALD, Alpini, 0x400, only under UTF_HARNWALD. Entry 101 and
// the empty record have flags 0 and are never offered.
bool UnitTypeOffered(int type, int unitTypeFlags) { return (GetUnitType(type).flags & unitTypeFlags) != 0; }

// Calls load once for each entry that names a file, entries sharing a file included, and stores
// each result in its own entry. It may run more than once, because each entry's old canvas is
// deleted before the new one is stored.
void LoadUnitTypeSymbols(const std::function<HxCanvas *(const char *path)> &load) {
    for (MyUnitType &t : UnitTypes) {
        // Entries with no symbol file keep whatever symbol they hold.
        if (!t.symbolFile)
            continue;
        // On the first load the pointer is still the nullptr set by the table, and deleting null
        // does nothing.
        delete t.symbol;
        t.symbol = load(t.symbolFile);
    }
    // The extra symbol is loaded only for what load does with it and is deleted at once, so
    // nothing holds it afterwards.
    delete load(UnitSymbolExtraFile);
}

// Deletes every entry's canvas, whether it came from a file or not.
void FreeUnitTypeSymbols() {
    for (MyUnitType &t : UnitTypes) {
        delete t.symbol;
        // Setting each symbol to null lets a second free or a later load delete it safely.
        t.symbol = nullptr;
    }
}
