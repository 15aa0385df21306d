/*
 * Loads the bitmaps of the map window and of the tables it shares with the counters, and frees
 * them again. Three tables drive the work: mapSymbols lists the files of the tile set's map
 * folder, checkOrder gives the order in which those slots are checked, and fixedBitmaps lists
 * files of the folders that every tile set shares. A SlotRef names a destination slot, either in
 * the window's own MapBitmaps or in one of the shared tables, and resolves it to the address of
 * its pointer so that ReplaceBitmap can swap in the new picture. LoadMapGraphics runs the load and
 * check steps in order, and FreeMapGraphics undoes them.
 */
#include "mapview/resources.h"

#include "gfx/canvas.h"
#include "mapview/bitmapcheck.h"
#include "art/glyphfont.h"
#include "mapview/mappens.h"
#include "mapview/tilepaths.h"

#include <cstdio>

namespace {

// Where a loaded bitmap goes: a slot of the map window's set or of one of
// the shared tables.
enum Store { MAP, PORT, SYMBOL, NOTE };

// Names a destination slot by its store and its index within that store's table. The index is not
// range-checked anywhere in this file.
struct SlotRef {
    Store store;
    int index;

    // Returns the address of the slot's pointer rather than the bitmap itself, so the loaders and
    // freers can replace what the slot holds.
    HxCanvas **In(MapBitmaps &maps) const {
        switch (store) {
        case MAP: return &maps.bmp[index];
        case PORT: return &PortBitmaps[index];
        case SYMBOL: return &SymbolBitmaps[index];
        case NOTE: return &NoteBitmaps[index];
        }
        // Reached only when store holds a value outside the four enumerators.
        return nullptr;
    }
    // Reuses the mutable lookup by casting away const, then only reads the pointer that the slot
    // holds.
    const HxCanvas *In(const MapBitmaps &maps) const { return *In(const_cast<MapBitmaps &>(maps)); }
    // Used by CheckName to match a checkOrder entry to its row in mapSymbols.
    bool operator==(const SlotRef &o) const { return store == o.store && index == o.index; }
};

// A bitmap of the tile set's map folder: its file and the name a failed
// check shows (null: never checked).
struct MapSymbol {
    SlotRef slot;
    const char *file;
    // A null name is what CheckName hands on for the unchecked entries.
    const char *checkName;
};

// M pastes the MB_ prefix onto a map slot name. HEXSIDES expands to three rows, W, SW and SE,
// built by string-literal concatenation; for example, HEXSIDES(WATER, "water", "water") gives
// {MB_W_WATER, "w_water.bmp", "w water"} and the matching sw_ and se_ rows.
#define M(SLOT) SlotRef{MAP, MB_##SLOT}
#define HEXSIDES(SLOT, FILE, NAME)                              \
    {M(W_##SLOT), "w_" FILE ".bmp", "w " NAME},                 \
    {M(SW_##SLOT), "sw_" FILE ".bmp", "sw " NAME},              \
    {M(SE_##SLOT), "se_" FILE ".bmp", "se " NAME}
// Same three rows as HEXSIDES, but with null check names.
#define UNCHECKED_HEXSIDES(SLOT, FILE)                          \
    {M(W_##SLOT), "w_" FILE ".bmp", nullptr},                   \
    {M(SW_##SLOT), "sw_" FILE ".bmp", nullptr},                 \
    {M(SE_##SLOT), "se_" FILE ".bmp", nullptr}

// The row order is the load order. Each slot appears once, and CheckName takes the first row whose
// slot matches.
const MapSymbol mapSymbols[] = {
    {M(REFCITY), "refcity.bmp", "reference city"},
    {M(DOTCITY), "dotcity.bmp", "dot city"},
    {M(PARTIALHEX), "partialhex.bmp", "partl hex city"},
    {M(FULLHEX), "fullhex.bmp", "full hex city"},
    {M(POINT_CITY), "point_city.bmp", "point city"},
    {M(REFPOINT), "refpoint.bmp", "reference point"},
    {M(CITYBGND), "citybgnd.bmp", "city bgnd"},
    {M(IRONREFPT), "ironrefpt.bmp", nullptr},
    {M(COALREFPT), "coalrefpt.bmp", nullptr},
    {M(OASIS), "oasis.bmp", nullptr},
    {M(OLDFORTRESS), "oldfortress.bmp", nullptr},
    {M(NEWFORTRESS), "newfortress.bmp", nullptr},
    {M(GREATFORTRESS), "greatfortress.bmp", nullptr},
    HEXSIDES(WATER, "water", "water"),
    HEXSIDES(RWATER, "rwater", "resrt. water"),
    HEXSIDES(MOUNTAIN, "mountain", "mountain"),
    HEXSIDES(HIGHMNT, "highmnt", "high mtn"),
    HEXSIDES(HIGHMNTPASS, "highmntpass", "high mtn pass"),
    HEXSIDES(KARST, "karst", "karst"),
    HEXSIDES(RIVER, "river", "river"),
    // Checked from the fixed map folder instead; the tile set's own replace
    // those when the symbols are loaded the second time.
    UNCHECKED_HEXSIDES(MINRIVER_ICE, "minriver_ice"),
    HEXSIDES(BORDER_RIVER, "border_river", "border/river"),
    HEXSIDES(IBORDER_RIVER, "iborder_river", "internal border/river"),
    HEXSIDES(CANAL, "canal", "canal"),
    HEXSIDES(MINOR_CANAL, "minor_canal", "minor canal"),
    HEXSIDES(MAJOR_RIVER, "major_river", "major river"),
    UNCHECKED_HEXSIDES(MAJRIVER_ICE, "majriver_ice"),
    HEXSIDES(BORDER, "border", "border"),
    HEXSIDES(IBORDER, "iborder", "internal border"),
    {M(FORTRESS), "fortress.bmp", "fortress"},
    {M(OUVRAGE), "ouvrage.bmp", "ouvrage"},
    {M(WESTWALL), "westwall.bmp", "westwall"},
    HEXSIDES(WADI, "wadi", "wadi"),
    HEXSIDES(GLACIER, "glacier", "glacier"),
    HEXSIDES(SALTDESERT, "saltdesert", "saltdesert"),
    {M(W_MASK), "w_mask.bmp", "w water mask"},
    {M(SE_MASK), "se_mask.bmp", "se water mask"},
    {M(SW_MASK), "sw_mask.bmp", "sw water mask"},
    {M(SW_CLEAR), "sw_clear.bmp", "sw clear"},
    {M(SE_CLEAR), "se_clear.bmp", "se clear"},
    {M(W_CLEAR), "w_clear.bmp", "w clear"},
    {M(SW_ROUGH), "sw_rough.bmp", "sw rough"},
    {M(SE_ROUGH), "se_rough.bmp", "se rough"},
    {M(W_ROUGH), "w_rough.bmp", "w rough"},
    {M(SW_FOREST), "sw_forest.bmp", "sw forest"},
    {M(SE_FOREST), "se_forest.bmp", "se forest"},
    {M(W_FOREST), "w_forest.bmp", "w forest"},
    {M(SW_WOODS), "sw_woods.bmp", nullptr},
    {M(SE_WOODS), "se_woods.bmp", nullptr},
    {M(W_WOODS), "w_woods.bmp", nullptr},
    {M(W_ESCARPMENT), "w_escarpment.bmp", "w escarpment"},
    {M(SW_ESCARPMENT), "sw_escarpment.bmp", "sw escarpment"},
    {M(NW_ESCARPMENT), "nw_escarpment.bmp", "nw escarpment"},
    {M(E_ESCARPMENT), "e_escarpment.bmp", "e escarpment"},
    {M(SE_ESCARPMENT), "se_escarpment.bmp", "se escarpment"},
    {M(NE_ESCARPMENT), "ne_escarpment.bmp", "ne escarpment"},
    {M(ESCCOLOR), "esccolor.bmp", "escarpment color"},
    {M(W_FORT), "w_fort.bmp", "w fort"},
    {M(SW_FORT), "sw_fort.bmp", "sw fort"},
    {M(NW_FORT), "nw_fort.bmp", "nw fort"},
    {M(E_FORT), "e_fort.bmp", "e fort"},
    {M(SE_FORT), "se_fort.bmp", "se fort"},
    {M(NE_FORT), "ne_fort.bmp", "ne fort"},
    {{PORT, PB_ZANTHMINOR}, "port_zanthminor.bmp", "minor port"},
    {{PORT, PB_STANDARD}, "port_standard.bmp", "std port"},
    {{PORT, PB_MAJOR}, "port_major.bmp", "major port"},
    {{PORT, PB_GREAT}, "port_great.bmp", "great port"},
    {{PORT, PB_MARGINAL}, "port_marginal.bmp", "marginal port"},
    {{PORT, PB_ANCHORAGE}, "port_anchorage.bmp", "anchorage"},
    {{PORT, PB_ARTIFICAL}, "port_artifical.bmp", "artifical port"},
    {{PORT, PB_STRONG}, "port_strong.bmp", "strong port"},
};

#undef HEXSIDES
#undef UNCHECKED_HEXSIDES

// The order of the checks of the map symbols, which is the order of their
// questions.
#define HEXSIDES(SLOT) M(W_##SLOT), M(SW_##SLOT), M(SE_##SLOT)
// Every entry here also appears in mapSymbols with a non-null name, which gives 94 checks in all.
// Slots such as the ice, woods, iron and coal rows are loaded but never checked.
const SlotRef checkOrder[] = {
    M(REFCITY), M(DOTCITY), M(PARTIALHEX), M(FULLHEX), M(FORTRESS), M(OUVRAGE), M(WESTWALL),
    M(POINT_CITY), M(REFPOINT), M(CITYBGND),
    HEXSIDES(WATER), HEXSIDES(RWATER), HEXSIDES(MOUNTAIN), HEXSIDES(HIGHMNT), HEXSIDES(HIGHMNTPASS),
    HEXSIDES(KARST), HEXSIDES(RIVER), HEXSIDES(MAJOR_RIVER), HEXSIDES(BORDER), HEXSIDES(BORDER_RIVER),
    HEXSIDES(IBORDER_RIVER), HEXSIDES(IBORDER), HEXSIDES(WADI), HEXSIDES(GLACIER), HEXSIDES(SALTDESERT),
    {PORT, PB_ZANTHMINOR}, {PORT, PB_STANDARD}, {PORT, PB_MAJOR}, {PORT, PB_GREAT},
    {PORT, PB_MARGINAL}, {PORT, PB_ANCHORAGE}, {PORT, PB_ARTIFICAL}, {PORT, PB_STRONG},
    M(NW_FORT), M(NE_FORT), M(E_FORT), M(SE_FORT), M(SW_FORT), M(W_FORT),
    M(NW_ESCARPMENT), M(NE_ESCARPMENT), M(E_ESCARPMENT), M(SE_ESCARPMENT), M(SW_ESCARPMENT), M(W_ESCARPMENT),
    M(SW_MASK), M(SE_MASK), M(W_MASK), M(ESCCOLOR),
    HEXSIDES(CANAL), HEXSIDES(MINOR_CANAL),
    M(SW_CLEAR), M(SE_CLEAR), M(W_CLEAR), M(SW_ROUGH), M(SE_ROUGH), M(W_ROUGH),
    M(SW_FOREST), M(SE_FOREST), M(W_FOREST),
};
#undef HEXSIDES

// A bitmap of a folder that every tile set shares, in the order of loading,
// which is the order of the questions.
struct FixedBitmap {
    // The folder is joined to the file with no separator between them, so each folder constant
    // must end with its own separator.
    const char *folder;
    const char *file;
    SlotRef slot;
};

// Short aliases that keep the table rows compact.
const char *const MAPF = FixedMapFolder;
const char *const IMG = ImagesFolder;
const char *const UNITS = UnitsFolder;
// S names a slot of the shared symbol table, the way M names a slot of the map set.
#define S(SLOT) SlotRef{SYMBOL, SYM_##SLOT}

// Rows load in this order through LoadBitmapFile, unlike the silent loader used for the map
// symbols. Several rows land in the shared symbol and note tables rather than in the window's set.
const FixedBitmap fixedBitmaps[] = {
    {MAPF, "hit.bmp", M(HIT)},
    {MAPF, "w_minriver_ice.bmp", M(W_MINRIVER_ICE)},
    {MAPF, "sw_minriver_ice.bmp", M(SW_MINRIVER_ICE)},
    {MAPF, "se_minriver_ice.bmp", M(SE_MINRIVER_ICE)},
    {MAPF, "w_majriver_ice.bmp", M(W_MAJRIVER_ICE)},
    {MAPF, "sw_majriver_ice.bmp", M(SW_MAJRIVER_ICE)},
    {MAPF, "se_majriver_ice.bmp", M(SE_MAJRIVER_ICE)},
    {MAPF, "hexmask.bmp", S(HEXMASK)},
    {MAPF, "w_road.bmp", M(W_ROAD)},
    {MAPF, "sw_road.bmp", M(SW_ROAD)},
    {MAPF, "se_road.bmp", M(SE_ROAD)},
    {IMG, "infobox.bmp", M(INFOBOX)},
    {IMG, "target.bmp", M(TARGET)},
    {IMG, "airtarget.bmp", M(AIRTARGET)},
    {IMG, "airunit.bmp", M(AIRUNIT)},
    {IMG, "axis.bmp", S(AXIS)},
    {IMG, "allied.bmp", S(ALLIED)},
    {IMG, "mapfort.bmp", M(MAPFORT)},
    {IMG, "tempaf.bmp", M(TEMPAF)},
    {IMG, "permaf.bmp", M(PERMAF)},
    {IMG, "company.bmp", S(COMPANY)},
    {IMG, "battalion.bmp", S(BATTALION)},
    {IMG, "battalion_grp.bmp", S(BATTALION_GRP)},
    {IMG, "regiment.bmp", S(REGIMENT)},
    {IMG, "regiment_grp.bmp", S(REGIMENT_GRP)},
    {IMG, "brigade.bmp", S(BRIGADE)},
    {IMG, "brigade_grp.bmp", S(BRIGADE_GRP)},
    {IMG, "divisional.bmp", S(DIVISIONAL)},
    {IMG, "division.bmp", S(DIVISION)},
    {IMG, "corps.bmp", S(CORPS)},
    {IMG, "army.bmp", S(ARMY)},
    {IMG, "cadre.bmp", S(CADRE)},
    {IMG, "divisiongruppe.bmp", S(DIVISIONGRUPPE)},
    {IMG, "1re.bmp", S(1RE)},
    {IMG, "2re.bmp", S(2RE)},
    {IMG, "3re.bmp", S(3RE)},
    {IMG, "destroyed.bmp", S(DESTROYED)},
    {IMG, "smallhit.bmp", S(SMALLHIT)},
    {IMG, "cdhit.bmp", S(CDHIT)},
    {IMG, "harplane.bmp", S(HARPLANE)},
    {IMG, "axmine.bmp", S(AXMINE)},
    {IMG, "almine.bmp", S(ALMINE)},
    {IMG, "mulberry.bmp", S(MULBERRY)},
    {IMG, "note.bmp", {NOTE, NOTE_NOTE}},
    {IMG, "gndreport.bmp", {NOTE, NOTE_GNDREPORT}},
    {IMG, "airreport.bmp", {NOTE, NOTE_AIRREPORT}},
    {IMG, "navreport.bmp", {NOTE, NOTE_NAVREPORT}},
    {IMG, "mapnote.bmp", M(MAPNOTE)},
    {IMG, "maprp.bmp", M(MAPRP)},
    {IMG, "mapsp.bmp", M(MAPSP)},
    {IMG, "maphit.bmp", M(MAPHIT)},
    {IMG, "nosupply.bmp", M(NOSUPPLY)},
    {IMG, "axnosupply.bmp", M(AXNOSUPPLY)},
    {IMG, "spcsupply.bmp", M(SPCSUPPLY)},
    {IMG, "axisspcsupply.bmp", M(AXISSPCSUPPLY)},
    {IMG, "isolated.bmp", M(ISOLATED)},
    {IMG, "axisisolated.bmp", M(AXISISOLATED)},
    {IMG, "unitbgnd.bmp", S(UNITBGND)},
    {IMG, "mapent.bmp", S(MAPENT)},
    {IMG, "mapimpfort.bmp", S(MAPIMPFORT)},
    {IMG, "mapfield.bmp", S(MAPFIELD)},
    {IMG, "zepbase.bmp", S(ZEPBASE)},
    {IMG, "contest.bmp", S(CONTEST)},
    {IMG, "bal_barrage.bmp", S(BAL_BARRAGE)},
    {IMG, "supplydepot.bmp", S(SUPPLYDEPOT)},
    {UNITS, "warship.bmp", S(WARSHIP)},
    {UNITS, "cargoship.bmp", S(CARGOSHIP)},
    {UNITS, "cruiser.bmp", S(CRUISER)},
    {UNITS, "destroyer.bmp", S(DESTROYER)},
    {UNITS, "auxship.bmp", S(AUXSHIP)},
    {UNITS, "lc.bmp", S(LC)},
    {UNITS, "submarine.bmp", S(SUBMARINE)},
    {UNITS, "carrier.bmp", S(CARRIER)},
    {UNITS, "armcorps.bmp", M(ARMCORPS)},
    {UNITS, "infcorps.bmp", M(INFCORPS)},
    {UNITS, "meccorps.bmp", M(MECCORPS)},
    {UNITS, "mxdcorps.bmp", M(MXDCORPS)},
    {UNITS, "mntmask.bmp", S(MNTMASK)},
};

#undef S
#undef M

// Searches mapSymbols linearly. Returns null both for a slot with no row and for a row whose name
// is null.
const char *CheckName(const SlotRef &slot) {
    for (const MapSymbol &s : mapSymbols)
        if (s.slot == slot)
            return s.checkName;
    return nullptr;
}

}  // namespace

// Resolves each file through MapTilePath and loads it silently. ReplaceBitmap then puts the result
// in the slot, replacing whatever the slot held, so running this a second time swaps in the new
// pictures.
void LoadMapSymbols(MapBitmaps &maps) {
    for (const MapSymbol &s : mapSymbols)
        ReplaceBitmap(s.slot.In(maps), LoadBitmapSilent(MapTilePath(s.file)));
}

// Must run after LoadMapSymbols, because it inspects the bitmaps already in the slots, in the
// order set by checkOrder.
void CheckMapSymbols(const MapBitmaps &maps) {
    for (const SlotRef &slot : checkOrder)
        CheckBitmap(slot.In(maps), CheckName(slot));
}

void LoadFixedBitmaps(MapBitmaps &maps) {
    // Room for 256 characters; snprintf cuts off a longer folder-plus-file path.
    char path[256];
    for (const FixedBitmap &f : fixedBitmaps) {
        snprintf(path, sizeof path, "%s%s", f.folder, f.file);
        // Each load replaces the slot's earlier bitmap, including the ice hexsides that
        // LoadMapSymbols loaded from the tile set.
        ReplaceBitmap(f.slot.In(maps), LoadBitmapFile(path));
    }
}

// Names each glyph slot for its check. For example, slot 3 becomes "Font character '3'", and slot
// GLYPH_MINUS becomes "Font character '-'".
void CheckGlyphFont() {
    char name[32];
    for (int slot = 0; slot <= GLYPH_MINUS; ++slot) {
        snprintf(name, sizeof name, "Font character '%c'", slot == GLYPH_MINUS ? '-' : '0' + slot);
        CheckBitmap(GetGlyph(slot), name);
    }
}

// Loading comes before each check, because the checks read what was just loaded. The fixed bitmaps
// come after the map-symbol checks, so the ice hexsides from the shared map folder overwrite the
// tile set's copies.
void LoadMapGraphics(MapPens &pens, MapBitmaps &maps) {
    MakeMapPens(pens);
    LoadMapSymbols(maps);
    CheckMapSymbols(maps);
    LoadFixedBitmaps(maps);
    CreateGlyphFont();
    CheckGlyphFont();
    CreateReplayPen();
}

// Releases the window's set, the shared tables, the glyph font and the replay pen.
void FreeMapGraphics(MapBitmaps &maps) {
    FreeMapBitmaps(maps);
    FreeSharedBitmaps();
    FreeGlyphFont();
    FreeReplayPen();
}

// Passes null to ReplaceBitmap for every slot, which leaves each one null.
void FreeMapBitmaps(MapBitmaps &maps) {
    for (HxCanvas *&b : maps.bmp)
        ReplaceBitmap(&b, nullptr);
}

// Empties all three shared tables the same way, so they can be loaded again later.
void FreeSharedBitmaps() {
    for (HxCanvas *&b : PortBitmaps)
        ReplaceBitmap(&b, nullptr);
    for (HxCanvas *&b : SymbolBitmaps)
        ReplaceBitmap(&b, nullptr);
    for (HxCanvas *&b : NoteBitmaps)
        ReplaceBitmap(&b, nullptr);
}
