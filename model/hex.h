// The fixed terrain of one hex: terrain type, the features of its hexsides,
// escarpment marks, weather zone, port, its place on the printed map and its
// chain of cities and map texts. The map file fills it; nothing changes it
// during play.
//
// A hex stores the features of its own sides only: southeast, southwest and
// west. The other three sides belong to the neighbours, so a question about
// the east side of a hex is asked of its eastern neighbour's west side.
// Escarpment marks are the exception: every hex carries them for all six
// directions.
#pragma once

#include <cstddef>
#include <cstdint>

class TokenReader;

// Hexside directions, one bit each.
// Weather zones that rules single out.
enum { ZONE_A = 0, ZONE_B = 1 };

enum HexDir { DIR_NW = 1, DIR_NE = 2, DIR_E = 4, DIR_SE = 8, DIR_SW = 16, DIR_W = 32 };
// Every direction, clockwise from the north-west.
const int ALL_DIRS[6] = {DIR_NW, DIR_NE, DIR_E, DIR_SE, DIR_SW, DIR_W};
const int DIR_ALL = 0x3f;
const int DIR_OWN = DIR_SE | DIR_SW | DIR_W;

// Feature bytes of a hex. Side features sit in 3-bit groups: the low group
// (bits 0-2) holds southeast, southwest, west as bits 0, 1, 2 (direction >> 3),
// the high group (bits 3-5) holds them as the direction bits 8, 16, 32.
enum HexFeatureByte {
    HB_ROAD = 0,        // low: road, high: railroad, bits 6-7: zone bits 0-1
    HB_RIVER = 1,       // low: river, high: major river, bits 6-7: zone bits 2-3
    HB_MOUNTAIN = 2,    // low: mountain, high: high mountain, 6: road/rail summary, 7: side-feature summary
    HB_PASS = 3,        // low: high-mountain pass, high: karst
    HB_ESCARPMENT = 4,  // bits 0-5: escarpment by direction bit, 6-7: impassable NW, NE
    HB_WATER = 5,       // low: water kind bit 1, high: a further side group, 6-7: port type bits 2-3
    HB_WADI = 6,        // low: wadi, high: salt desert, 6-7: port type bits 0-1
    HB_GLACIER = 7,     // low: glacier, 3-6: impassable E, SE, SW, W, 7: escarpment summary
    HB_PORT = 8,        // 0-1: port kind, 2-4: water kind bit 2, 5-7: port direction code
    HB_SPARE = 9,
    HB_CANAL = 10,      // low: canal, high: minor canal
    HB_TRAIL = 11,      // low: trail, high: clear blend, 6-7: zone bits 4-5
    HB_BLEND = 12,      // low: rough blend, high: forest blend
    HEX_FEATURE_BYTES = 13
};

// Port types and kinds as the map file gives them.
enum { PORT_NONE = 0, PORT_MINOR = 1, PORT_STANDARD = 2, PORT_MAJOR = 3, PORT_GREAT = 4 };
enum { PORTKIND_PLAIN = 0, PORTKIND_STRONG_NATURAL = 1, PORTKIND_ARTIFICIAL = 2 };
// RE a port of the type handles in a turn; 0 for no port.
int porttype2capacity(int type);

// Water kinds of a hexside.
enum { WATER_NONE = 0, WATER_SEA = 1, WATER_LAKE = 2, WATER_RESTRICTED = 3 };

// City kinds of the map file.
enum CityKind {
    CITY_MAPTEXT = 0,
    CITY_REFERENCE = 1,
    CITY_DOT = 2,
    CITY_PARTIAL_HEX = 3,
    CITY_FULL_HEX = 4,
    CITY_FORTRESS = 5,
    CITY_FORTRESS2 = 6,
    CITY_WESTWALL1 = 7,
    CITY_WESTWALL2 = 8,
    CITY_WESTWALL3 = 9,
    CITY_WESTWALL4 = 10,
    CITY_OUVRAGE = 11,
    CITY_OUVRAGE2 = 12,
    CITY_MAPTEXT2 = 13,
    CITY_POINT = 14,
    CITY_REFERENCE_POINT = 15,
    CITY_MAPTEXT_BIG = 16,
    CITY_IRON = 17,
    CITY_COAL = 18,
    CITY_OASIS = 19,
    CITY_OLD_FORTRESS = 20,
    CITY_NEW_FORTRESS = 21,
    CITY_GREAT_FORTRESS = 22
};

const int CITY_NAME_LEN = 20;  // 19 characters and the closing zero

// A city or map text of a hex. A city owns the rest of its chain.
class MyCity {
  public:
    MyCity();
    ~MyCity();
    MyCity(const MyCity &) = delete;
    MyCity &operator=(const MyCity &) = delete;

    const char *GetName() const { return name; }
    // Longer names are cut to the field.
    void SetName(const char *text);
    unsigned GetKind() const { return kind; }
    void SetKind(unsigned k) { kind = k; }
    // Keypad positions: 1 lower left ... 5 centre ... 9 upper right.
    int GetSymbolPos() const { return symbolPos; }
    void SetSymbolPos(int p) { symbolPos = p; }
    int GetLabelPos() const { return labelPos; }
    void SetLabelPos(int p) { labelPos = p; }
    MyCity *GetNext() const { return next; }
    void SetNext(MyCity *c) { next = c; }

  private:
    char name[CITY_NAME_LEN];
    uint32_t kind;
    int32_t symbolPos;
    int32_t labelPos;
    MyCity *next;
};

// What the hex information lists for a city kind: its prefix ("Map text: "
// for any kind without one), its defence modifier (false when it has none)
// and the effect bits it adds.
const char *CityKindPrefix(unsigned kind);
bool CityDefenceModifier(unsigned kind, int *mod);
int CityEffectBits(unsigned kind);

const int HEX_ID_SIZE = 16;  // room for any hex identifier text

class MyHex {
  public:
    MyHex();
    ~MyHex();
    MyHex(const MyHex &) = delete;
    MyHex &operator=(const MyHex &) = delete;

    // ---- raw fields (the map file's values) ----
    int GetFeatureByte(int i) const { return (i >= 0 && i < HEX_FEATURE_BYTES) ? bits[i] : 0; }
    void SetFeatureByte(int i, int v) {
        if (i >= 0 && i < HEX_FEATURE_BYTES)
            bits[i] = (uint8_t)v;
    }
    int GetTerrainType() const { return terrain; }
    void SetTerrainType(int t) { terrain = (uint8_t)t; }
    int GetBorderFlags() const { return border; }
    void SetBorderFlags(int b) { border = (uint8_t)b; }
    int GetHexNumber() const { return hexNumber; }
    void SetHexNumber(int n) { hexNumber = (uint16_t)n; }
    int GetMapIdWord() const { return mapId; }
    void SetMapIdWord(int id) { mapId = (uint16_t)id; }
    // Sheet number and letter (0 for a sheet without letter).
    void GetMapIdParts(int *number, int *letter) const {
        *number = mapId & 0xff;
        *letter = mapId >> 8;
    }

    // ---- own-side features: the direction bit when set, else 0 ----
    int HasRoad(int d) const { return Low(HB_ROAD, d); }
    int HasRailroad(int d) const { return High(HB_ROAD, d); }
    int HasLightRailroad(int d) const { return HasRoad(d) & HasRailroad(d); }
    int HasRiver(int d) const { return Low(HB_RIVER, d); }
    int HasMajorRiver(int d) const { return High(HB_RIVER, d); }
    int HasMountain(int d) const { return Low(HB_MOUNTAIN, d); }
    int HasHighMountain(int d) const { return High(HB_MOUNTAIN, d); }
    int HasHighMountainPass(int d) const { return Low(HB_PASS, d); }
    int HasKarst(int d) const { return High(HB_PASS, d); }
    int HasWadi(int d) const { return Low(HB_WADI, d); }
    int HasSaltDesert(int d) const { return High(HB_WADI, d); }
    int HasGlacier(int d) const { return Low(HB_GLACIER, d); }
    int HasCanal(int d) const { return Low(HB_CANAL, d); }
    int HasMinorCanal(int d) const { return High(HB_CANAL, d); }
    int HasTrail(int d) const { return Low(HB_TRAIL, d); }
    int HasClearBlend(int d) const { return High(HB_TRAIL, d); }
    int HasRoughBlend(int d) const { return Low(HB_BLEND, d); }
    int HasForestBlend(int d) const { return High(HB_BLEND, d); }
    int HasWoodsBlend(int d) const { return HasRoughBlend(d) & HasForestBlend(d); }

    // Water kind of an own side: WATER_NONE, _SEA, _LAKE, _RESTRICTED.
    int GetWaterSide(int d) const;
    int HasSea(int d) const { return GetWaterSide(d) == WATER_SEA; }
    int HasLake(int d) const { return GetWaterSide(d) == WATER_LAKE; }
    int HasRestrictedWater(int d) const { return GetWaterSide(d) == WATER_RESTRICTED; }

    // ---- any own side ----
    int AnyRoad() const { return LowGroup(HB_ROAD); }
    int AnyRailroad() const { return HighGroup(HB_ROAD); }
    int AnyLightRailroad() const { return LowGroup(HB_ROAD) & (HighGroup(HB_ROAD) >> 3); }
    int AnyRiver() const { return LowGroup(HB_RIVER); }
    int AnyMajorRiver() const { return HighGroup(HB_RIVER); }
    int AnyMountain() const { return LowGroup(HB_MOUNTAIN); }
    int AnyHighMountain() const { return HighGroup(HB_MOUNTAIN); }
    int AnyHighMountainPass() const { return LowGroup(HB_PASS); }
    int AnyKarst() const { return HighGroup(HB_PASS); }
    int AnyWadi() const { return LowGroup(HB_WADI); }
    int AnySaltDesert() const { return HighGroup(HB_WADI); }
    int AnyGlacier() const { return LowGroup(HB_GLACIER); }
    int AnyCanal() const { return LowGroup(HB_CANAL); }
    int AnyMinorCanal() const { return HighGroup(HB_CANAL); }
    int AnyTrail() const { return LowGroup(HB_TRAIL); }
    int AnyWaterSide() const { return LowGroup(HB_WATER) | ((bits[HB_PORT] >> 2) & 7); }
    int AnyClearBlend() const { return HighGroup(HB_TRAIL); }
    int AnyRoughBlend() const { return LowGroup(HB_BLEND); }
    int AnyForestBlend() const { return HighGroup(HB_BLEND); }
    int AnyBlend() const { return AnyRoughBlend() | AnyForestBlend(); }
    int AnyEscarpment() const { return bits[HB_ESCARPMENT] & DIR_ALL; }
    int AnyFortifiedSide() const { return AnyEscarpment() & GetImpEscarpmentBits(); }

    // ---- escarpments, any of the six directions ----
    int HasEscarpment(int d) const { return OneDir(d) & bits[HB_ESCARPMENT]; }
    int HasImpEscarpment(int d) const { return OneDir(d) & GetImpEscarpmentBits(); }
    int HasFortifiedSide(int d) const { return HasEscarpment(d) & HasImpEscarpment(d); }
    // The six impassable marks as direction bits 0 to 5.
    int GetImpEscarpmentBits() const {
        return ((bits[HB_ESCARPMENT] >> 6) & 3) | (((bits[HB_GLACIER] >> 3) & 0xf) << 2);
    }

    // ---- summary bits ----
    int HasSideFeatures() const { return bits[HB_MOUNTAIN] & 0x80; }
    int HasEscarpmentFlag() const { return bits[HB_GLACIER] & 0x80; }
    void SetSideFeatures() { bits[HB_MOUNTAIN] |= 0x80; }
    void SetRoadRailFlag() { bits[HB_MOUNTAIN] |= 0x40; }
    void SetEscarpmentFlag() { bits[HB_GLACIER] |= 0x80; }

    // ---- values ----
    // 6 bits, from bits 6-7 of bytes 0, 1 and 11. Zone A (0) is the arctic
    // one, with rules of its own.
    int GetWeatherZone() const {
        return (bits[HB_ROAD] >> 6) | ((bits[HB_RIVER] >> 6) << 2) | ((bits[HB_TRAIL] >> 6) << 4);
    }
    void SetWeatherZone(int zone);
    int GetPortType() const { return (bits[HB_WADI] >> 6) | ((bits[HB_WATER] >> 6) << 2); }
    int GetPortKind() const { return bits[HB_PORT] & 3; }
    // The direction bit of the side the port symbol is drawn on, 0 for none.
    int GetPortDirection() const;

    // ---- texts ----
    // "%d%c:%04d", or "%d:%04d" for a sheet without letter.
    void GetHexId(char *buf, size_t size) const;
    // "%d%c", or "%d".
    void GetMapId(char *buf, size_t size) const;

    // ---- cities ----
    MyCity *GetCities() const { return cities; }
    // Puts the city at the end of the chain; the hex owns it from then on.
    void AppendCity(MyCity *city);
    void ClearCities();

    // Airfield capacity the first city gives.
    int GetBaseAFCapacity() const;
    // For the hex information: one line per city ("\n" between lines), the
    // defence modifier of the last city having one plus the terrain's die
    // modifier, the cities' and terrain's effect bits (0x100 only when alone)
    // and the six movement costs of clear weather. A hex of terrain type 0
    // takes the terrain values of Clear.
    void DescribeCities(int *dieMod, int *effects, int costs[6], char *text, size_t size) const;

  private:
    static int OneDir(int d) { return (d == 1 || d == 2 || d == 4 || d == 8 || d == 16 || d == 32) ? d : 0; }
    static int OwnDir(int d) { return (d == DIR_SE || d == DIR_SW || d == DIR_W) ? d : 0; }
    int Low(int b, int d) const { return (bits[b] & (OwnDir(d) >> 3)) ? d : 0; }
    int High(int b, int d) const { return bits[b] & OwnDir(d); }
    int LowGroup(int b) const { return bits[b] & 7; }
    int HighGroup(int b) const { return bits[b] & 0x38; }

    uint8_t bits[HEX_FEATURE_BYTES];
    uint16_t hexNumber;
    uint16_t mapId;
    uint8_t terrain;
    uint8_t border;
    MyCity *cities;
};

// Pixel offset of the port symbol in a hex's 32 x 32 cell for a direction bit.
void GetPortOffset(int dir, int *dx, int *dy);

// Map file records, fields chosen by MapVersion. A hex record reads the
// terrain type, border flags, feature bytes, hex number, map id and the
// cities that follow; a terrain type without a terrain record is read as 0
// ("None"). False when the text ends early or holds a malformed value; the
// hex then keeps what was read.
bool ReadHexRecord(TokenReader &in, MyHex *hex);
// One city record; *more is set when another city of the same hex follows.
// Null on a malformed or missing record.
MyCity *ReadCityRecord(TokenReader &in, bool *more);
