#include "kaldmap.h"

#include "model/hex.h"
#include "model/texttoken.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const int W = KALD_WIDTH, H = KALD_HEIGHT;

// Terrain codes by name, as the terrain type table numbers them.
enum {
    T_NONE = 0, T_CLEAR, T_ROUGH, T_WOODS, T_WOODED_ROUGH, T_FOREST, T_MOUNTAIN, T_SWAMP, T_SEA, T_LAKE,
    T_WOODED_LAKE, T_BOCAGE, T_CANAL, T_GLACIER, T_TUNDRA, T_RAVINES, T_RWATER, T_SALT_DESERT, T_SALT_LAKE,
    T_SALT_MARSH, T_SAND, T_STONY, T_WOODED_SWAMP, T_JUNGLE, T_JUNGLE_ROUGH, T_JUNGLE_MNT, T_JUNGLE_SWAMP,
    T_EXT_RAVINES_LOESS, T_ATOLL, T_SMALL_ISLAND, T_IRRIGATION, T_EXT_RAVINES, T_ICING_SEA, T_TYPES
};

struct City {
    const char *name;
    int kind, symbol, label;
};

struct Hex {
    int terrain = T_CLEAR;
    int border = 0;
    int bytes[HEX_FEATURE_BYTES] = {};
    std::vector<City> cities;
};

std::vector<Hex> hexes(W *H);
Hex &At(int c, int r) { return hexes[r * W + c]; }
bool On(int c, int r) { return c >= 0 && c < W && r >= 0 && r < H; }

// Own sides (southeast 8, southwest 16, west 32) as the low or high group.
int Low(int dir) { return dir >> 3; }
int High(int dir) { return dir; }

// A smooth height field with a few ridges and basins.
double Height(int c, int r) {
    const double x = c + 0.5 * (r % 2), y = r * 0.87;
    return std::sin(x * 0.21) + std::cos(y * 0.29) + 0.8 * std::sin((x + y) * 0.13) + 0.6 * std::cos((x - 2 * y) * 0.11);
}

int BaseTerrain(int c, int r) {
    // The coast: sea in the west, its edge wandering with the rows.
    const int coast = 6 + (int)(2.5 * std::sin(r * 0.35));
    if (c < coast - 3)
        return T_SEA;
    if (c < coast)
        return r < 8 ? T_ICING_SEA : T_RWATER;
    const double h = Height(c, r);
    // The far east is steppe and desert, the north cold.
    if (r < 5 && c > 40)
        return h > 1.2 ? T_GLACIER : T_TUNDRA;
    if (c > 54)
        return h > 1.0 ? T_STONY : h > 0 ? T_SAND : T_SALT_DESERT;
    if (h > 2.0)
        return T_MOUNTAIN;
    if (h > 1.4)
        return T_WOODED_ROUGH;
    if (h > 0.9)
        return T_ROUGH;
    if (h > 0.3)
        return T_WOODS;
    if (h > -0.4)
        return T_CLEAR;
    if (h > -0.9)
        return T_FOREST;
    if (h > -1.4)
        return T_BOCAGE;
    return T_SWAMP;
}

// The south-east corner holds one hex of every terrain type the landscape
// above lacks, so that the sample shows them all.
void PlaceGallery() {
    int t = 0;
    for (int r = H - 3; r < H && t < T_TYPES; ++r)
        for (int c = W - 12; c < W && t < T_TYPES; ++c)
            At(c, r).terrain = t++;
}

void SetZones() {
    // Seven weather zones A to G in bands from north to south.
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c) {
            const int zone = r * 7 / H;
            Hex &h = At(c, r);
            h.bytes[HB_ROAD] |= (zone & 3) << 6;
            h.bytes[HB_RIVER] |= ((zone >> 2) & 3) << 6;
            h.bytes[HB_TRAIL] |= ((zone >> 4) & 3) << 6;
        }
}

// A line of sides: the feature on the side `dir` of each hex from (c, r)
// on, one step per hex in the direction of travel.
void Side(int c, int r, int byte, int bits) {
    if (On(c, r))
        At(c, r).bytes[byte] |= bits;
}

// An east-west road (or railroad) crosses the west side of each hex.
void EastWest(int byte, int group, int r, int c0, int c1) {
    for (int c = c0; c <= c1; ++c)
        Side(c, r, byte, group);
}

// A north-south line crosses the southeast and southwest sides by turns.
void NorthSouth(int byte, bool high, int c, int r0, int r1) {
    for (int r = r0; r < r1; ++r) {
        const int dir = r % 2 ? 16 : 8;
        Side(c, r, byte, high ? High(dir) : Low(dir));
    }
}

void SetRiversAndRoads() {
    // The Kalda: a major river from the hills to the sea along the west
    // sides of a wandering column; its tributary a plain river.
    for (int r = 4; r < H - 4; ++r) {
        const int c = 24 + (int)(3 * std::sin(r * 0.3));
        Side(c, r, HB_RIVER, High(32));
    }
    for (int c = 25; c < 40; ++c)
        Side(c, 20, HB_RIVER, Low(8));
    // A canal and a minor canal in the lowlands.
    EastWest(HB_CANAL, Low(32), 30, 12, 20);
    EastWest(HB_CANAL, High(32), 33, 12, 18);
    // The coast road and railroad (a light railroad where both run).
    NorthSouth(HB_ROAD, false, 14, 2, H - 2);
    NorthSouth(HB_ROAD, true, 15, 2, H - 2);
    NorthSouth(HB_ROAD, false, 15, 10, 16);
    // The trunk road and railroad inland, a trail into the desert.
    EastWest(HB_ROAD, Low(32), 22, 14, 54);
    EastWest(HB_ROAD, High(32), 24, 14, 50);
    EastWest(HB_TRAIL, Low(32), 22, 55, W - 1);
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c)
            if (At(c, r).bytes[HB_ROAD] & 0x3f)
                At(c, r).bytes[HB_MOUNTAIN] |= 0x40;
}

void SetReliefSides() {
    // Ridges, passes, karst, wadis, salt flats and a glacier tongue, and
    // the blends that soften terrain edges.
    for (int c = 30; c < 40; ++c) {
        Side(c, 8, HB_MOUNTAIN, Low(8));
        Side(c, 9, HB_MOUNTAIN, High(16));
    }
    Side(34, 8, HB_PASS, Low(16));
    Side(36, 12, HB_PASS, High(8) | High(32));
    for (int r = 26; r < 32; ++r)
        Side(57, r, HB_WADI, Low(32));
    Side(60, 30, HB_WADI, High(8) | High(16));
    Side(45, 2, HB_GLACIER, Low(8) | Low(16));
    Side(40, 6, HB_WATER, High(32));  // a further side group
    for (int c = 28; c < 34; ++c) {
        Side(c, 15, HB_TRAIL, High(8));
        Side(c, 16, HB_BLEND, Low(16));
        Side(c, 17, HB_BLEND, High(32));
        Side(c, 18, HB_BLEND, Low(8) | High(8));
    }
    // Escarpments: plain marks on all six sides of one hex, impassable and
    // fortified ones on others.
    At(42, 14).bytes[HB_ESCARPMENT] |= 0x3f;
    At(43, 16).bytes[HB_ESCARPMENT] |= 0x40 | 0x80;
    At(43, 16).bytes[HB_GLACIER] |= 0x08 | 0x10 | 0x20 | 0x40;
    At(44, 18).bytes[HB_ESCARPMENT] |= 4;
    At(44, 18).bytes[HB_GLACIER] |= 0x08;
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c) {
            Hex &h = At(c, r);
            if ((h.bytes[HB_ESCARPMENT] & 0xff) || (h.bytes[HB_GLACIER] & 0x78))
                h.bytes[HB_GLACIER] |= 0x80;
            if ((h.bytes[HB_MOUNTAIN] & 0x3f) || (h.bytes[HB_PASS] & 0x3f) || (h.bytes[HB_WADI] & 0x3f) ||
                (h.bytes[HB_GLACIER] & 0x07) || (h.bytes[HB_WATER] & 0x38))
                h.bytes[HB_MOUNTAIN] |= 0x80;
        }
}

bool IsWater(int t) { return t == T_SEA || t == T_RWATER || t == T_ICING_SEA; }

void SetWaterSides() {
    // A land hex marks the sides it shares with water: sea, or restricted
    // water; the lake shore sides in the hills are lake.
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c) {
            Hex &h = At(c, r);
            if (IsWater(h.terrain))
                continue;
            if (c > 0 && IsWater(At(c - 1, r).terrain)) {
                const int kind = At(c - 1, r).terrain == T_SEA ? 1 : 3;
                if (kind & 1)
                    h.bytes[HB_WATER] |= Low(32);
                if (kind & 2)
                    h.bytes[HB_PORT] |= Low(32) << 2;
            }
        }
    Side(30, 26, HB_PORT, Low(8) << 2);  // lake shore
}

// Symbol and label positions are keypad positions in the hex: 5 the
// centre, 2 below, 8 above, 9 above right.
void AddCity(int c, int r, const char *name, int kind, int symbol = 5, int label = 2) {
    At(c, r).cities.push_back({name, kind, symbol, label});
}

// A port on the hex's west side (direction code 2), of the type and kind.
void Port(int c, int r, int type, int kind) {
    Hex &h = At(c, r);
    h.bytes[HB_WADI] |= (type & 3) << 6;
    h.bytes[HB_WATER] |= ((type >> 2) & 3) << 6;
    h.bytes[HB_PORT] |= kind | (2 << 5);
}

int CoastColumn(int r) {
    for (int c = 0; c < W; ++c)
        if (!IsWater(At(c, r).terrain))
            return c;
    return W - 1;
}

void SetCities() {
    // Names stand clear of the symbols, the ports and the counters: a
    // partial hex city's name above its hex, a fortress's below its symbol
    // (symbol position 2 moves the name down), a point city's right of its
    // port.
    const struct {
        int r;
        const char *name;
        int kind, portType, portKind, symbol, label;
    } coast[] = {
        {3, "Nordhavn", CITY_PARTIAL_HEX, PORT_MINOR, PORTKIND_PLAIN, 5, 8},
        {10, "Kaldhafen", CITY_FULL_HEX, PORT_GREAT, PORTKIND_ARTIFICIAL, 5, 2},
        {17, "Brill", CITY_DOT, PORT_STANDARD, PORTKIND_STRONG_NATURAL, 5, 2},
        {25, "Vessmund", CITY_FORTRESS, PORT_MAJOR, PORTKIND_PLAIN, 2, 2},
        {33, "Salten", CITY_POINT, 5, PORTKIND_PLAIN, 5, 3},
        {40, "Sudvik", CITY_DOT, 6, PORTKIND_PLAIN, 5, 2},
    };
    for (const auto &p : coast) {
        const int c = CoastColumn(p.r);
        AddCity(c, p.r, p.name, p.kind, p.symbol, p.label);
        Port(c, p.r, p.portType, p.portKind);
    }
    // Out on the water of the bay, away from Kaldhafen's port.
    AddCity(CoastColumn(10) - 3, 10, "Kald Bay", CITY_MAPTEXT, 5, 5);
    // The wall's sections are captioned short: their names are centred on
    // hexes side by side and must each fit one. Names stay off the
    // frontier's column, whose line would cross them.
    const struct {
        int c, r;
        const char *name;
        int kind, symbol, label;
    } inland[] = {
        {22, 22, "Kaldberg", CITY_FULL_HEX, 5, 2},      {30, 22, "Ostmark", CITY_PARTIAL_HEX, 5, 9},
        {38, 22, "Feldhain", CITY_DOT, 5, 2},           {46, 22, "Grauwald", CITY_REFERENCE, 5, 2},
        {20, 12, "Fort Harn", CITY_FORTRESS2, 2, 2},    {30, 6, "Wall I", CITY_WESTWALL1, 5, 2},
        {31, 6, "Wall II", CITY_WESTWALL2, 5, 2},       {32, 6, "Wall III", CITY_WESTWALL3, 5, 2},
        {33, 6, "Wall IV", CITY_WESTWALL4, 5, 2},       {33, 28, "Ouvrage Nord", CITY_OUVRAGE, 5, 2},
        {34, 28, "Ouvrage Sud", CITY_OUVRAGE2, 5, 2},   {40, 30, "KALD UPLANDS", CITY_MAPTEXT2, 5, 2},
        {38, 34, "Steinkreuz", CITY_REFERENCE_POINT, 5, 2}, {45, 12, "THE NORTHERN WASTE", CITY_MAPTEXT_BIG, 5, 2},
        {50, 26, "Eisenberg", CITY_IRON, 5, 2},         {48, 30, "Kohlgrund", CITY_COAL, 5, 2},
        {58, 34, "Quellen", CITY_OASIS, 5, 8},          {26, 36, "Altburg", CITY_OLD_FORTRESS, 2, 2},
        {18, 38, "Neuburg", CITY_NEW_FORTRESS, 2, 2},   {40, 40, "Grossfeste", CITY_GREAT_FORTRESS, 2, 2},
    };
    for (const auto &p : inland) {
        At(p.c, p.r).terrain = At(p.c, p.r).terrain == T_MOUNTAIN ? T_ROUGH : At(p.c, p.r).terrain;
        AddCity(p.c, p.r, p.name, p.kind, p.symbol, p.label);
    }
    // Twin towns: a hex with two cities, a dot named below it and a point
    // top right named beside it.
    AddCity(42, 26, "Mittelbach", CITY_DOT);
    AddCity(42, 26, "Oberbach", CITY_POINT, 8, 6);
}

void SetBorders() {
    // The frontier between the two countries of the region runs north to
    // south; an inner border divides the northern province.
    for (int r = 0; r < H; ++r) {
        const int c = 36 + (r % 4 == 0 ? 1 : 0);
        At(c, r).border |= 32;
    }
    for (int c = 14; c < 36; ++c)
        At(c, 14).border |= Low(8);
}

}  // namespace

int KaldTerrain(int c, int r) {
    static bool made = false;
    if (!made) {
        for (int rr = 0; rr < H; ++rr)
            for (int cc = 0; cc < W; ++cc)
                At(cc, rr).terrain = BaseTerrain(cc, rr);
        PlaceGallery();
        made = true;
    }
    return On(c, r) ? At(c, r).terrain : T_NONE;
}

std::string MakeKaldMap() {
    KaldTerrain(0, 0);
    SetZones();
    SetRiversAndRoads();
    SetReliefSides();
    SetWaterSides();
    SetCities();
    SetBorders();

    std::string t = "11 " + std::to_string(H) + " " + std::to_string(W) + "\nExt> Kald sample region <Ext\n";
    char line[256];
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c) {
            const Hex &h = At(c, r);
            // Four map sheets of 32 x 22 hexes, 1A to 2B, numbered by column
            // and row within the sheet.
            const int sheet = 1 + (c >= 32 ? 1 : 0), letter = r >= 22 ? 'B' : 'A';
            const int number = (c % 32 + 1) * 100 + r % 22 + 1;
            snprintf(line, sizeof line, "%d %d", h.terrain, h.border);
            t += line;
            for (int i = 0; i < 9; ++i)
                t += " " + std::to_string(h.bytes[i]);
            snprintf(line, sizeof line, " %d %d", number, (letter << 8) | sheet);
            t += line;
            for (int i = 9; i < HEX_FEATURE_BYTES; ++i)
                t += " " + std::to_string(h.bytes[i]);
            for (const City &city : h.cities) {
                char name[CITY_NAME_LEN];
                snprintf(name, sizeof name, "%s", city.name);
                text2token(name);
                snprintf(line, sizeof line, " c %s %d %d %d", name, city.kind, city.symbol, city.label);
                t += line;
            }
            t += " -\n";
        }
    return t;
}
