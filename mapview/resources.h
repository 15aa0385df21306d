// The bitmaps the map and the counters are drawn with: the map window's own
// set, the tables shared with the counters, and their loading at start-up.
// A slot is either null (file missing, the program went on without it) or a
// usable bitmap; drawing skips null slots.
#pragma once

#include "art/counterart.h"

class HxCanvas;
struct MapPens;

// Hexside features come in three orientations, kept in this order so that
// the first slot of a feature plus the orientation gives its bitmap.
enum HexsideOrientation { HS_W = 0, HS_SW = 1, HS_SE = 2 };

#define HXM_HEXSIDE_SLOTS(NAME) MB_W_##NAME, MB_SW_##NAME, MB_SE_##NAME

// The map window's bitmaps, in the order it keeps them.
enum MapBitmapSlot {
    HXM_HEXSIDE_SLOTS(ROAD),
    MB_INFOBOX,  // the picture shown while no game is loaded
    MB_AIRUNIT,
    MB_REFCITY,
    MB_DOTCITY,
    MB_PARTIALHEX,
    MB_FULLHEX,
    MB_POINT_CITY,
    MB_REFPOINT,
    MB_CITYBGND,
    MB_IRONREFPT,
    MB_COALREFPT,
    MB_OASIS,
    MB_OLDFORTRESS,
    MB_NEWFORTRESS,
    MB_GREATFORTRESS,
    HXM_HEXSIDE_SLOTS(WATER),
    HXM_HEXSIDE_SLOTS(RWATER),
    HXM_HEXSIDE_SLOTS(MOUNTAIN),
    HXM_HEXSIDE_SLOTS(HIGHMNT),
    HXM_HEXSIDE_SLOTS(HIGHMNTPASS),
    HXM_HEXSIDE_SLOTS(KARST),
    HXM_HEXSIDE_SLOTS(RIVER),
    HXM_HEXSIDE_SLOTS(MINRIVER_ICE),
    HXM_HEXSIDE_SLOTS(BORDER_RIVER),
    HXM_HEXSIDE_SLOTS(IBORDER_RIVER),
    HXM_HEXSIDE_SLOTS(CANAL),
    HXM_HEXSIDE_SLOTS(MINOR_CANAL),
    HXM_HEXSIDE_SLOTS(MAJOR_RIVER),
    HXM_HEXSIDE_SLOTS(MAJRIVER_ICE),
    HXM_HEXSIDE_SLOTS(BORDER),
    HXM_HEXSIDE_SLOTS(IBORDER),
    MB_FORTRESS,
    MB_OUVRAGE,
    MB_WESTWALL,
    HXM_HEXSIDE_SLOTS(WADI),
    HXM_HEXSIDE_SLOTS(GLACIER),
    HXM_HEXSIDE_SLOTS(SALTDESERT),
    MB_TARGET,
    MB_AIRTARGET,
    MB_HIT,  // broken bridges
    MB_MAPFORT,
    MB_PERMAF,
    MB_TEMPAF,
    MB_W_MASK,  // water masks
    MB_SE_MASK,
    MB_SW_MASK,
    MB_SW_CLEAR,  // terrain blends
    MB_SE_CLEAR,
    MB_W_CLEAR,
    MB_SW_ROUGH,
    MB_SE_ROUGH,
    MB_W_ROUGH,
    MB_SW_FOREST,
    MB_SE_FOREST,
    MB_W_FOREST,
    MB_SW_WOODS,
    MB_SE_WOODS,
    MB_W_WOODS,
    MB_ARMCORPS,
    MB_INFCORPS,
    MB_MECCORPS,
    MB_MXDCORPS,
    MB_W_ESCARPMENT,
    MB_SW_ESCARPMENT,
    MB_NW_ESCARPMENT,
    MB_E_ESCARPMENT,
    MB_SE_ESCARPMENT,
    MB_NE_ESCARPMENT,
    MB_ESCCOLOR,
    MB_W_FORT,
    MB_SW_FORT,
    MB_NW_FORT,
    MB_E_FORT,
    MB_SE_FORT,
    MB_NE_FORT,
    MB_NOSUPPLY,  // supply marks; the "AX" ones for Axis units
    MB_AXNOSUPPLY,
    MB_SPCSUPPLY,
    MB_AXISSPCSUPPLY,
    MB_ISOLATED,
    MB_AXISISOLATED,
    MB_MAPNOTE,
    MB_MAPRP,
    MB_MAPSP,
    MB_MAPHIT,
    MB_COUNT
};

#undef HXM_HEXSIDE_SLOTS

// Owned by the map window. Freed by FreeMapBitmaps.
struct MapBitmaps {
    HxCanvas *bmp[MB_COUNT] = {};

    // Null for a slot outside the table.
    HxCanvas *Get(int slot) const { return slot >= 0 && slot < MB_COUNT ? bmp[slot] : nullptr; }
};


// The steps of the map window's construction, each in its place there:
// Loads the map symbols of the chosen tile set's map folder, without any
// check; run once before the checks and once more at the end, when each
// replaces the bitmap its slot holds.
void LoadMapSymbols(MapBitmaps &maps);
// Checks 94 of the map symbols, each under its display name.
void CheckMapSymbols(const MapBitmaps &maps);
// Loads, each with its check, the bitmaps of the folders every tile set
// shares.
void LoadFixedBitmaps(MapBitmaps &maps);
// Checks the digits and the minus sign of the built-in glyph font.
void CheckGlyphFont();

// Frees the map window's bitmaps and the shared tables.
void FreeMapBitmaps(MapBitmaps &maps);
void FreeSharedBitmaps();

// The resource steps of the map window's construction in their order: the
// map pens, the map symbols with their checks, the fixed-folder bitmaps, the
// glyph font with its check and the replay pen. The construction loads the
// terrain tiles beside them and, at its end, the map symbols once more.
void LoadMapGraphics(MapPens &pens, MapBitmaps &maps);
// Everything LoadMapGraphics made, the glyph font included.
void FreeMapGraphics(MapBitmaps &maps);
