// The painters of the art generator: every picture the program loads from
// its runtime folder is drawn by one of these functions.
#pragma once

#include "tools/paint/draw.h"

#include <string>

namespace paint {

// The two tile sets: the standard one looks like a printed paper map (pale
// ground, terrain symbols, a hex grid); the alternative one ("-vkr" folders)
// is painted in fuller colours with textures and a faint grid.
struct Style {
    bool vkr = false;
};

// Weather slots of the tile folders, in folder order.
enum Weather { WX_CLEAR, WX_MUD, WX_SNOW, WX_FROST };

// Hexsides and hex edges by direction.
enum Side { S_SW, S_SE, S_W, S_NW, S_NE, S_E };

// ---- terrain.cpp ----
// One 32 x 32 terrain tile of terrain type 0 to 32. Without the grid the
// tile is a bare texture (used for the hexside blends).
void PaintTile(HxCanvas &c, int type, int weather, const Style &st, bool grid = true);
// The ground colour of clear terrain in clear weather: the background of the
// hexside pictures that are copied onto the map as plain rectangles.
Col LandColour(const Style &st);
Col WaterColour(const Style &st);
Col SnowColour(const Style &st);  // the ground in snow

// ---- hexside.cpp ----
enum SideKind {
    HS_RIVER, HS_MAJOR_RIVER, HS_MINRIVER_ICE, HS_MAJRIVER_ICE, HS_BORDER_RIVER, HS_IBORDER_RIVER,
    HS_CANAL, HS_MINOR_CANAL, HS_WADI, HS_GLACIER, HS_SALTDESERT,
    HS_MOUNTAIN, HS_HIGHMNT, HS_HIGHMNTPASS, HS_KARST,
    HS_WATER, HS_RWATER, HS_MASK,
    HS_CLEAR_BLEND, HS_ROUGH_BLEND, HS_FOREST_BLEND, HS_WOODS_BLEND,
    HS_BORDER, HS_IBORDER, HS_ESCARPMENT, HS_FORT, HS_ROAD,
};
void PaintHexside(HxCanvas &c, SideKind kind, Side side, const Style &st);

// ---- mapsym.cpp ----
enum MapSymbol {
    MS_REFCITY, MS_DOTCITY, MS_PARTIALHEX, MS_FULLHEX, MS_POINTCITY, MS_REFPOINT, MS_CITYBGND,
    MS_IRON, MS_COAL, MS_OASIS, MS_OLDFORTRESS, MS_NEWFORTRESS, MS_GREATFORTRESS, MS_FORTRESS,
    MS_OUVRAGE, MS_WESTWALL, MS_ESCCOLOR, MS_HEXMASK, MS_BRIDGEHIT,
    MS_PORT_MINOR, MS_PORT_STANDARD, MS_PORT_MAJOR, MS_PORT_GREAT, MS_PORT_MARGINAL, MS_PORT_ANCHORAGE,
    MS_PORT_ARTIFICIAL, MS_PORT_STRONG,
};
void PaintMapSymbol(HxCanvas &c, MapSymbol sym, const Style &st);

// ---- units.cpp ----
// A 13 x 11 unit type symbol from its recipe (see units.cpp): black ink on
// white, drawn on the counter in the nationality's symbol colour.
void PaintUnitSymbol(HxCanvas &c, const char *recipe);
enum ShipClass { SH_WARSHIP, SH_CRUISER, SH_DESTROYER, SH_AUXSHIP, SH_LC, SH_SUBMARINE, SH_CARRIER, SH_CARGO };
void PaintShip(HxCanvas &c, ShipClass cls);
// Corps markers by symbol class: 0 infantry, 1 mixed, 2 mechanised, 3 armour.
void PaintCorpsMarker(HxCanvas &c, int cls);

// ---- images.cpp ----
enum Image {
    IM_INFOBOX, IM_AIRUNIT, IM_TARGET, IM_AIRTARGET, IM_AXIS, IM_ALLIED, IM_UNITBGND,
    IM_MAPFORT, IM_PERMAF, IM_TEMPAF, IM_MAPNOTE, IM_MAPRP, IM_MAPSP, IM_MAPHIT,
    IM_MAPENT, IM_MAPIMPFORT, IM_MAPFIELD, IM_ZEPBASE, IM_CONTEST, IM_BAL_BARRAGE, IM_SUPPLYDEPOT,
    IM_DESTROYED, IM_SMALLHIT, IM_CDHIT, IM_HARPLANE, IM_AXMINE, IM_ALMINE, IM_MULBERRY,
    IM_NOTE, IM_GNDREPORT, IM_AIRREPORT, IM_NAVREPORT,
    IM_NOSUPPLY, IM_AXNOSUPPLY, IM_SPCSUPPLY, IM_AXISSPCSUPPLY, IM_ISOLATED, IM_AXISISOLATED,
};
void PaintImage(HxCanvas &c, Image im);
// Size marks and transport capacity marks: black ink on white. The recipe
// names the mark: "I", "II", "III", "X", "XX", "XXX", "XXXX", a leading "["
// for a grouping, "cadre", "divgr", or "RE1" to "RE3".
void PaintSizeMark(HxCanvas &c, const char *recipe);

// ---- toolbar.cpp ----
void PaintTool(HxCanvas &c, const std::string &name);

}  // namespace paint
