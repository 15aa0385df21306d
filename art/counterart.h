// The bitmap tables the counters draw with, shared with the map window and
// the unit list: port symbols, the symbols of counters and markers, and the
// icons of notes. The map window loads them at its construction (and frees
// them at its end); until then, and for a file that was missing, a slot is
// null and drawing skips it.
#pragma once

class HxCanvas;

// Port symbols, picked by the hex's port type and kind.
enum PortBitmapSlot {
    PB_ZANTHMINOR,
    PB_STANDARD,
    PB_MAJOR,
    PB_GREAT,
    PB_MARGINAL,
    PB_ANCHORAGE,
    PB_ARTIFICAL,
    PB_STRONG,
    PB_COUNT
};

// Symbols shared by the counters, the unit list and the map.
enum SymbolBitmapSlot {
    SYM_DESTROYED,
    SYM_AXIS,
    SYM_ALLIED,
    SYM_UNITBGND,
    SYM_COMPANY,  // size marks
    SYM_BATTALION,
    SYM_BATTALION_GRP,
    SYM_BRIGADE,
    SYM_BRIGADE_GRP,
    SYM_REGIMENT,
    SYM_REGIMENT_GRP,
    SYM_DIVISIONAL,
    SYM_DIVISION,
    SYM_CORPS,
    SYM_ARMY,
    SYM_CADRE,
    SYM_DIVISIONGRUPPE,
    SYM_1RE,  // RE marks
    SYM_2RE,
    SYM_3RE,
    SYM_WARSHIP,  // ship classes
    SYM_CRUISER,
    SYM_DESTROYER,
    SYM_AUXSHIP,
    SYM_LC,
    SYM_SUBMARINE,
    SYM_CARRIER,
    SYM_CARGOSHIP,
    SYM_MNTMASK,  // mountain units
    SYM_SMALLHIT,
    SYM_CDHIT,
    SYM_HARPLANE,
    SYM_AXMINE,
    SYM_ALMINE,
    SYM_MULBERRY,
    SYM_EMPTY1,
    SYM_EMPTY2,
    SYM_EMPTY3,
    SYM_HEXMASK,
    SYM_MAPENT,
    SYM_MAPIMPFORT,
    SYM_MAPFIELD,
    SYM_ZEPBASE,
    SYM_CONTEST,
    SYM_BAL_BARRAGE,
    SYM_SUPPLYDEPOT,
    SYM_COUNT
};

// Icons of the notes, picked by the note's kind.
enum NoteBitmapSlot { NOTE_NOTE, NOTE_GNDREPORT, NOTE_AIRREPORT, NOTE_NAVREPORT, NOTE_COUNT };

extern HxCanvas *PortBitmaps[PB_COUNT];
extern HxCanvas *SymbolBitmaps[SYM_COUNT];
extern HxCanvas *NoteBitmaps[NOTE_COUNT];

// Guarded lookups for indexes that come from counters and hexes read from
// files: null outside the table.
HxCanvas *PortBitmap(int slot);
HxCanvas *SymbolBitmap(int slot);
HxCanvas *NoteBitmap(int slot);
