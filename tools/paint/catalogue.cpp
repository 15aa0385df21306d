// The list of the program's picture files, folder by folder, with the size
// each is drawn at and the painter that makes it. Sizes the map painter or a
// counter picture fixes are taken from where the picture is drawn; the rest
// are chosen to fit where they appear.
#include "tools/paint/catalogue.h"

#include "tools/paint/art.h"

namespace paint {

namespace {

// ---- terrain tiles, 32 x 32, by terrain type 0 to 32 ----
// "four": one tile per weather folder; otherwise only the clear folder.
struct TerrainRow {
    const char *file;
    bool four;
};
const TerrainRow kTerrain[33] = {
    {"none.bmp", false},        {"clear.bmp", true},         {"rough.bmp", true},
    {"woods.bmp", true},        {"woodedrough.bmp", true},   {"forest.bmp", true},
    {"mountain.bmp", true},     {"swamp.bmp", true},         {"sea.bmp", false},
    {"lake.bmp", true},         {"woodedlake.bmp", true},    {"bocace.bmp", false},
    {"canal.bmp", false},       {"glacier.bmp", false},      {"tundra.bmp", false},
    {"ravines.bmp", false},     {"rwater.bmp", false},       {"saltdesert.bmp", false},
    {"saltlake.bmp", false},    {"saltmarsh.bmp", false},    {"sand.bmp", false},
    {"stonydesert.bmp", false}, {"woodedswamp.bmp", true},   {"jungle.bmp", false},
    {"junglerough.bmp", false}, {"junglemnt.bmp", false},    {"jungleswamp.bmp", false},
    {"intravines.bmp", false},  {"atoll.bmp", false},        {"smallisland.bmp", false},
    {"intirrigation.bmp", false}, {"extravines.bmp", false}, {"icingsea.bmp", false},
};

// Weather folders in the order of a terrain type's four tiles.
const char *const kWeatherFolders[4] = {"clear", "mud", "snow", "frost"};

// ---- hexside pictures of the tile set's map folder ----
// Three files per feature, one per own side (w, sw, se), or six (escarpments,
// forts: nw, ne, e, se, sw, w).
struct SideRow {
    const char *feature;  // file name between the side prefix and ".bmp"
    SideKind kind;
    int ww, wh;           // west picture
    int dw, dh;           // southwest and southeast pictures
};
const SideRow kSides[] = {
    // drawn at their own size (plain copies) at the river places
    {"river", HS_RIVER, 7, 28, 16, 8},
    {"major_river", HS_MAJOR_RIVER, 7, 28, 16, 8},
    {"minriver_ice", HS_MINRIVER_ICE, 7, 28, 16, 8},
    {"majriver_ice", HS_MAJRIVER_ICE, 7, 28, 16, 8},
    {"border_river", HS_BORDER_RIVER, 7, 28, 16, 8},
    {"iborder_river", HS_IBORDER_RIVER, 7, 28, 16, 8},
    {"canal", HS_CANAL, 7, 28, 16, 8},
    {"minor_canal", HS_MINOR_CANAL, 7, 28, 16, 8},
    {"wadi", HS_WADI, 8, 28, 16, 8},
    // copied blocks of a fixed size
    {"glacier", HS_GLACIER, 10, 28, 16, 8},
    {"saltdesert", HS_SALTDESERT, 10, 28, 16, 8},
    // plain copies at the relief places
    {"mountain", HS_MOUNTAIN, 12, 28, 16, 15},
    {"highmnt", HS_HIGHMNT, 12, 28, 16, 15},
    {"highmntpass", HS_HIGHMNTPASS, 12, 28, 16, 15},
    {"karst", HS_KARST, 12, 28, 16, 15},
    // pictures through the side masks (water also copied when far out)
    {"water", HS_WATER, 16, 28, 16, 16},
    {"rwater", HS_RWATER, 16, 28, 16, 16},
    {"rough", HS_ROUGH_BLEND, 16, 28, 16, 16},
    {"forest", HS_FOREST_BLEND, 16, 28, 16, 16},
    {"woods", HS_WOODS_BLEND, 16, 28, 16, 16},
    // the masks themselves, and the clear blend drawn with OR
    {"mask", HS_MASK, 16, 28, 16, 16},
    {"clear", HS_CLEAR_BLEND, 16, 28, 16, 16},
    // borders: southwest and southeast AND-drawn, west copied
    {"border", HS_BORDER, 4, 28, 16, 6},
    {"iborder", HS_IBORDER, 4, 28, 16, 6},
};

struct EdgeRow {
    const char *feature;
    SideKind kind;
    int dw, dh;  // nw, ne, se, sw pictures
    int ew, eh;  // e and w pictures
};
const EdgeRow kEdges[] = {
    {"escarpment", HS_ESCARPMENT, 12, 7, 4, 20},
    {"fort", HS_FORT, 12, 7, 4, 11},
};

// ---- other pictures of the tile set's map folder ----
struct SymbolRow {
    const char *file;
    MapSymbol sym;
    int w, h;
};
const SymbolRow kMapSymbols[] = {
    {"refcity.bmp", MS_REFCITY, 12, 12},
    {"dotcity.bmp", MS_DOTCITY, 12, 12},
    {"partialhex.bmp", MS_PARTIALHEX, 28, 28},
    {"fullhex.bmp", MS_FULLHEX, 28, 28},
    {"point_city.bmp", MS_POINTCITY, 4, 4},
    {"refpoint.bmp", MS_REFPOINT, 5, 5},
    {"citybgnd.bmp", MS_CITYBGND, 22, 22},
    {"ironrefpt.bmp", MS_IRON, 12, 12},
    {"coalrefpt.bmp", MS_COAL, 12, 12},
    {"oasis.bmp", MS_OASIS, 12, 12},
    {"oldfortress.bmp", MS_OLDFORTRESS, 16, 16},
    {"newfortress.bmp", MS_NEWFORTRESS, 16, 16},
    {"greatfortress.bmp", MS_GREATFORTRESS, 16, 16},
    {"fortress.bmp", MS_FORTRESS, 16, 16},
    {"ouvrage.bmp", MS_OUVRAGE, 16, 16},
    {"westwall.bmp", MS_WESTWALL, 16, 16},
    {"esccolor.bmp", MS_ESCCOLOR, 12, 20},
    {"port_zanthminor.bmp", MS_PORT_MINOR, 13, 14},
    {"port_standard.bmp", MS_PORT_STANDARD, 11, 13},
    {"port_major.bmp", MS_PORT_MAJOR, 11, 13},
    {"port_great.bmp", MS_PORT_GREAT, 11, 13},
    {"port_marginal.bmp", MS_PORT_MARGINAL, 13, 14},
    {"port_anchorage.bmp", MS_PORT_ANCHORAGE, 11, 13},
    {"port_artifical.bmp", MS_PORT_ARTIFICIAL, 11, 2},
    {"port_strong.bmp", MS_PORT_STRONG, 11, 4},
};

// ---- images folder ----
struct ImageRow {
    const char *file;
    Image im;
    int w, h;
};
const ImageRow kImages[] = {
    {"infobox.bmp", IM_INFOBOX, 240, 160},
    {"airunit.bmp", IM_AIRUNIT, 18, 13},
    {"target.bmp", IM_TARGET, 12, 12},
    {"airtarget.bmp", IM_AIRTARGET, 12, 12},
    {"axis.bmp", IM_AXIS, 10, 10},
    {"allied.bmp", IM_ALLIED, 10, 10},
    {"unitbgnd.bmp", IM_UNITBGND, 117, 26},
    {"mapfort.bmp", IM_MAPFORT, 19, 19},
    {"permaf.bmp", IM_PERMAF, 19, 19},
    {"tempaf.bmp", IM_TEMPAF, 19, 19},
    {"mapnote.bmp", IM_MAPNOTE, 19, 19},
    {"maprp.bmp", IM_MAPRP, 19, 19},
    {"mapsp.bmp", IM_MAPSP, 19, 19},
    {"maphit.bmp", IM_MAPHIT, 19, 19},
    {"mapent.bmp", IM_MAPENT, 19, 19},
    {"mapimpfort.bmp", IM_MAPIMPFORT, 19, 19},
    {"mapfield.bmp", IM_MAPFIELD, 19, 19},
    {"zepbase.bmp", IM_ZEPBASE, 19, 19},
    {"contest.bmp", IM_CONTEST, 19, 19},
    {"bal_barrage.bmp", IM_BAL_BARRAGE, 19, 19},
    {"supplydepot.bmp", IM_SUPPLYDEPOT, 19, 19},
    {"destroyed.bmp", IM_DESTROYED, 18, 18},
    {"smallhit.bmp", IM_SMALLHIT, 8, 8},
    {"cdhit.bmp", IM_CDHIT, 15, 15},
    {"harplane.bmp", IM_HARPLANE, 14, 12},
    {"axmine.bmp", IM_AXMINE, 14, 12},
    {"almine.bmp", IM_ALMINE, 14, 12},
    {"mulberry.bmp", IM_MULBERRY, 19, 16},
    {"note.bmp", IM_NOTE, 20, 20},
    {"gndreport.bmp", IM_GNDREPORT, 20, 20},
    {"airreport.bmp", IM_AIRREPORT, 20, 20},
    {"navreport.bmp", IM_NAVREPORT, 20, 20},
    {"nosupply.bmp", IM_NOSUPPLY, 10, 9},
    {"axnosupply.bmp", IM_AXNOSUPPLY, 10, 9},
    {"spcsupply.bmp", IM_SPCSUPPLY, 10, 9},
    {"axisspcsupply.bmp", IM_AXISSPCSUPPLY, 10, 9},
    {"isolated.bmp", IM_ISOLATED, 6, 9},
    {"axisisolated.bmp", IM_AXISISOLATED, 6, 9},
};

// Size marks (11 x 4, the army mark 15 x 4) and transport capacity (13 x 5).
struct MarkRow {
    const char *file;
    const char *recipe;
    int w, h;
};
const MarkRow kMarks[] = {
    {"company.bmp", "I", 11, 4},
    {"battalion.bmp", "II", 11, 4},
    {"battalion_grp.bmp", "[II", 11, 4},
    {"regiment.bmp", "III", 11, 4},
    {"regiment_grp.bmp", "[III", 11, 4},
    {"brigade.bmp", "X", 11, 4},
    {"brigade_grp.bmp", "[X", 11, 4},
    {"divisional.bmp", "[XX", 11, 4},
    {"division.bmp", "XX", 11, 4},
    {"corps.bmp", "XXX", 11, 4},
    {"army.bmp", "XXXX", 15, 4},
    // drawn 11 wide for a cadre division or corps, 15 wide for an army
    {"cadre.bmp", "cadre", 15, 4},
    {"divisiongruppe.bmp", "divgr", 11, 4},
    {"1re.bmp", "RE1", 13, 5},
    {"2re.bmp", "RE2", 13, 5},
    {"3re.bmp", "RE3", 13, 5},
};

// ---- unit type symbols, 13 x 11 (recipes: units.cpp) ----
// A file named by several unit types is listed once.
struct UnitRow {
    const char *file;
    const char *recipe;
};
const UnitRow kUnits[] = {
    {"airlndg.bmp", "X wing"},
    {"ampharmor.bmp", "O wave"},
    {"amphaslteng.bmp", "E spear wave"},
    {"armor.bmp", "O"},
    {"art.bmp", "D"},
    {"aslteng.bmp", "E spear"},
    {"asltengtank.bmp", "O e spear"},
    {"asltgun.bmp", "O d"},
    {"antitank.bmp", "V"},
    {"border.bmp", "T:BDR"},
    {"bicycle.bmp", "X rings2"},
    {"cavalry.bmp", "/"},
    {"commando.bmp", "T:CDO"},
    {"construction.bmp", "T:CON"},
    {"engineer.bmp", "E"},
    {"engtank.bmp", "O e"},
    {"fltank.bmp", "O flame"},
    {"fortress.bmp", "bat"},
    {"highmnt.bmp", "X tri2"},
    {"hvaa.bmp", "dome Dlow"},  // also positional heavy AA
    {"infantry.bmp", "X"},
    {"lrsiegeart.bmp", "Dbig bar"},
    {"ltaa.bmp", "dome"},  // also positional light AA
    {"ltarmor.bmp", "O /"},  // also reconnaissance
    {"ltinf.bmp", "X ringlow"},
    {"marine.bmp", "X wave"},
    {"marinecmdo.bmp", "T:CDO wave"},
    {"mech.bmp", "X O"},  // also APC
    {"mechcmdo.bmp", "O / spear"},
    {"machinegun.bmp", "arrow"},
    {"mixed.bmp", "O diag"},
    {"mtn.bmp", "X tri"},
    {"mortar.bmp", "mortar"},
    {"motorcycle.bmp", "/ wheels"},
    {"nvltrps.bmp", "X anchor"},
    {"parachute.bmp", "X canopy"},
    {"paracmdo.bmp", "canopy T:CDO"},
    {"parainf.bmp", "X canopy dotlow"},
    {"partisan.bmp", "T:PRT"},
    {"pltclpol.bmp", "T:PP"},
    {"plconst.bmp", "T:PLC"},
    {"pntivefort.bmp", "Tt:PN batlow"},
    {"police.bmp", "T:POL"},
    {"portconst.bmp", "T:PTC"},
    {"portfort.bmp", "Tt:PF batlow"},
    {"punitive.bmp", "T:PUN"},
    {"reserve.bmp", "frame2"},  // replacement and reserve; also laid over other symbols
    {"rktart.bmp", "D chevron"},
    {"rreng.bmp", "E track"},
    {"security.bmp", "T:SEC"},
    {"siegeart.bmp", "Dbig"},
    {"ski.bmp", "X skis"},
    {"static.bmp", "X bar"},  // also coastal
    {"sturmpz.bmp", "O d spear"},
    {"training.bmp", "corners"},  // also laid over other symbols
    {"truck.bmp", "truck"},
    {"vweapons.bmp", "vrocket"},
    {"fortarea.bmp", "X batlow"},
    {"sg.bmp", "T:SG"},
    {"transport.bmp", "T:TRS"},
    {"lvt.bmp", "hull wave"},
    {"horsart.bmp", "D /"},
    {"mntmask.bmp", "nobox tri"},  // laid over the symbol of a mountain unit
    // the sister series' types 67 to 99, and one symbol no type keeps
    {"hrn/alpini.bmp", "Tt:ALP tri"},
    {"hrn/armcar.bmp", "O wheels"},
    {"hrn/bers.bmp", "T:BER"},
    {"hrn/chssr.bmp", "T:CHS"},
    {"hrn/coastart.bmp", "D wave"},
    {"hrn/flame.bmp", "X flame"},
    {"hrn/fldart.bmp", "D wheels"},
    {"hrn/footart.bmp", "D underline"},
    {"hrn/gar.bmp", "T:GAR"},
    {"hrn/gaseng.bmp", "E gas"},
    {"hrn/gasfootart.bmp", "D underline gas"},
    {"hrn/gashvart.bmp", "D2 gas"},
    {"hrn/gashvmort.bmp", "mortarH gas"},
    {"hrn/hvart.bmp", "D2"},
    {"hrn/hvcav.bmp", "//"},
    {"hrn/hvmort.bmp", "mortarH"},
    {"hrn/hvsiegeart.bmp", "Dbig ring"},
    {"hrn/ltmort.bmp", "mortarS"},
    {"hrn/ltrifle.bmp", "X dotlow"},
    {"hrn/march.bmp", "T:MCH"},
    {"hrn/marrifle.bmp", "X wave bar"},
    {"hrn/mechrifle.bmp", "X wheels"},
    {"hrn/mg.bmp", "arrow2"},
    {"hrn/mtdrifle.bmp", "X //"},
    {"hrn/prtsncav.bmp", "/ L:P"},
    {"hrn/prtsnrifle.bmp", "X L:P"},
    {"hrn/rifle.bmp", "X spear"},
    {"hrn/siegeeng.bmp", "E Dlow"},
    {"hrn/shrpshtr.bmp", "X target"},
    {"hrn/siegemort.bmp", "mortarH bar"},
    {"hrn/snowshoe.bmp", "T:SNW"},
    {"hrn/stoss.bmp", "X bolt"},
    {"hrn/stossmg.bmp", "arrow bolt"},
    {"hrn/sturm.bmp", "bolt"},
};

// Ship class silhouettes, 17 x 10, and corps markers, 18 x 13.
struct ShipRow {
    const char *file;
    ShipClass cls;
};
const ShipRow kShips[] = {
    {"warship.bmp", SH_WARSHIP}, {"cruiser.bmp", SH_CRUISER},     {"destroyer.bmp", SH_DESTROYER},
    {"auxship.bmp", SH_AUXSHIP}, {"lc.bmp", SH_LC},               {"submarine.bmp", SH_SUBMARINE},
    {"carrier.bmp", SH_CARRIER}, {"cargoship.bmp", SH_CARGO},
};
const char *const kCorps[4] = {"infcorps.bmp", "mxdcorps.bmp", "meccorps.bmp", "armcorps.bmp"};

// ---- tool bar pictures, 20 x 20 ----
const char *const kTools[53] = {
    "aa",        "activateair", "admin",      "advance",  "aircombat",  "assignplane", "bomb",
    "changeside", "chowner",    "combat",     "destroyunit", "editunit", "filenew",     "fileopen",
    "filesave",  "fromship",    "fromtrain",  "hexowner", "hitaf",      "hitrail",     "land",
    "laymine",   "moveunits",   "mpminus",    "mpminus30", "mpplus",    "newairunit",  "newfort",
    "newship",   "newunit",     "permaf",     "regauge",  "removeunit", "repaint",     "repair",
    "replpool",  "rmowner",     "rp",         "setupmode", "setweather", "showpath",   "stage",
    "strat",     "sweepmine",   "tactical",   "takeoff",  "teleport",   "tempaf",      "toship",
    "totrain",   "undomove",    "zoomin",     "zoomout",
};

const char *const kSidePrefix[3] = {"w_", "sw_", "se_"};
const Side kSideOf[3] = {S_W, S_SW, S_SE};
const char *const kEdgePrefix[6] = {"nw_", "ne_", "e_", "se_", "sw_", "w_"};
const Side kEdgeOf[6] = {S_NW, S_NE, S_E, S_SE, S_SW, S_W};

void add(std::vector<ArtFile> &out, std::string path, int w, int h, std::function<void(HxCanvas &)> f) {
    out.push_back({std::move(path), w, h, std::move(f)});
}

// Everything of one tile set: its four tile folders and its map folder.
void tile_set(std::vector<ArtFile> &out, const Style &st) {
    const std::string suffix = st.vkr ? "-vkr" : "";
    for (int wx = 0; wx < 4; ++wx)
        for (int type = 0; type < 33; ++type) {
            if (wx > 0 && !kTerrain[type].four)
                continue;
            add(out, "bitmaps/" + std::string(kWeatherFolders[wx]) + suffix + "/" + kTerrain[type].file, 32, 32,
                [=](HxCanvas &c) { PaintTile(c, type, wx, st); });
        }
    const std::string map = "bitmaps/map" + suffix + "/";
    for (const SymbolRow &r : kMapSymbols) {
        MapSymbol sym = r.sym;
        add(out, map + r.file, r.w, r.h, [=](HxCanvas &c) { PaintMapSymbol(c, sym, st); });
    }
    for (const SideRow &r : kSides)
        for (int k = 0; k < 3; ++k) {
            Side s = kSideOf[k];
            SideKind kind = r.kind;
            bool west = s == S_W;
            add(out, map + kSidePrefix[k] + r.feature + ".bmp", west ? r.ww : r.dw, west ? r.wh : r.dh,
                [=](HxCanvas &c) { PaintHexside(c, kind, s, st); });
        }
    for (const EdgeRow &r : kEdges)
        for (int k = 0; k < 6; ++k) {
            Side s = kEdgeOf[k];
            SideKind kind = r.kind;
            bool upright = s == S_E || s == S_W;
            add(out, map + kEdgePrefix[k] + r.feature + ".bmp", upright ? r.ew : r.dw, upright ? r.eh : r.dh,
                [=](HxCanvas &c) { PaintHexside(c, kind, s, st); });
        }
}

}  // namespace

std::vector<ArtFile> Catalogue() {
    std::vector<ArtFile> out;
    Style standard, alternative;
    alternative.vkr = true;
    tile_set(out, standard);
    tile_set(out, alternative);

    // The fixed map folder: roads, the hex mask and the bridge hit are read
    // from "bitmaps/map/" whatever the tile set (its river ice comes with the
    // standard tile set above).
    add(out, "bitmaps/map/w_road.bmp", 32, 6, [=](HxCanvas &c) { PaintHexside(c, HS_ROAD, S_W, standard); });
    add(out, "bitmaps/map/sw_road.bmp", 16, 32, [=](HxCanvas &c) { PaintHexside(c, HS_ROAD, S_SW, standard); });
    add(out, "bitmaps/map/se_road.bmp", 16, 32, [=](HxCanvas &c) { PaintHexside(c, HS_ROAD, S_SE, standard); });
    add(out, "bitmaps/map/hexmask.bmp", 32, 35, [=](HxCanvas &c) { PaintMapSymbol(c, MS_HEXMASK, standard); });
    add(out, "bitmaps/map/hit.bmp", 10, 10, [=](HxCanvas &c) { PaintMapSymbol(c, MS_BRIDGEHIT, standard); });

    for (const ImageRow &r : kImages) {
        Image im = r.im;
        add(out, std::string("bitmaps/images/") + r.file, r.w, r.h, [=](HxCanvas &c) { PaintImage(c, im); });
    }
    for (const MarkRow &r : kMarks) {
        std::string recipe = r.recipe;
        add(out, std::string("bitmaps/images/") + r.file, r.w, r.h,
            [=](HxCanvas &c) { PaintSizeMark(c, recipe.c_str()); });
    }
    auto unit_symbols = [&](bool hrn) {
        for (const UnitRow &r : kUnits) {
            if ((std::string(r.file).rfind("hrn/", 0) == 0) != hrn)
                continue;
            std::string recipe = r.recipe;
            add(out, std::string("bitmaps/units/") + r.file, 13, 11,
                [=](HxCanvas &c) { PaintUnitSymbol(c, recipe.c_str()); });
        }
    };
    unit_symbols(false);
    for (const ShipRow &r : kShips) {
        ShipClass cls = r.cls;
        add(out, std::string("bitmaps/units/") + r.file, 17, 10, [=](HxCanvas &c) { PaintShip(c, cls); });
    }
    for (int k = 0; k < 4; ++k)
        add(out, std::string("bitmaps/units/") + kCorps[k], 18, 13, [=](HxCanvas &c) { PaintCorpsMarker(c, k); });
    unit_symbols(true);
    for (const char *name : kTools) {
        std::string n = name;
        add(out, "bitmaps/toolbar/" + n + ".bmp", 20, 20, [=](HxCanvas &c) { PaintTool(c, n); });
    }
    return out;
}

}  // namespace paint
