/*
 * Implements cities and hexes: a hex owns a singly linked chain of cities, and the map file reader
 * fills both from tokens. Side features are packed into the thirteen feature bytes, some of which
 * lend their top bits to the weather zone, port type and water kind, so setters keep the bits they
 * don't own. ReadHexRecord clears the hex's old cities, reads the fixed fields, the extra bytes
 * its map version carries and then city records until a mark says none follow. A per-kind table
 * supplies the prefix, defence modifier and effect bits the hex information shows.
 */
#include "model/hex.h"

#include "model/gamestate.h"
#include "model/hextype.h"
#include "model/texttoken.h"
#include "model/tokenreader.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

// ---- cities ----

MyCity::MyCity() : kind(CITY_REFERENCE), symbolPos(5), labelPos(5), next(nullptr) { SetName("Unnamed"); }

// Each node's next is nulled before it is deleted, so that node's destructor finds an empty chain
// and returns at once.
MyCity::~MyCity() {
    // Unlinked one by one, so a long chain doesn't recurse.
    MyCity *c = next;
    while (c) {
        MyCity *n = c->next;
        c->next = nullptr;
        delete c;
        c = n;
    }
}

void MyCity::SetName(const char *text) {
    snprintf(name, sizeof name, "%s", text ? text : "");
}

struct CityKindInfo {
    const char *prefix;
    bool hasMod;
    int mod;
    int effects;
};

// One entry per CityKind value in order, 23 in all; city_kind sends any kind past the end to entry
// 0, so an unknown kind lists as map text with no modifier and no effects.
static const CityKindInfo CityKinds[] = {
    {"Map text: ", false, 0, 0},
    {"Reference city: ", false, 0, 0},
    {"Dot city: ", false, 0, 0x040},
    {"Partial hex city: ", true, -1, 0x057},
    {"Full hex city: ", true, -2, 0x057},
    {"Fortress: ", true, -1, 0x040},
    {"Fortress: ", true, -1, 0x257},
    {"Westwall fort", true, -1, 0x040},
    {"Westwall fort", true, -1, 0x440},
    {"Westwall fort", true, -2, 0x440},
    {"Westwall fort - ", true, -3, 0x440},
    {"Ouvrage: ", true, -1, 0x040},
    {"Ouvrage: ", true, -1, 0x457},
    {"Map text: ", false, 0, 0},
    {"Point city: ", false, 0, 0},
    {"Reference point: ", false, 0, 0},
    {"Map text: ", false, 0, 0},
    {"Iron resources: ", false, 0, 0},
    {"Coal resources: ", false, 0, 0},
    {"Oasis: ", false, 0, 0},
    {"Old fortress: ", true, -1, 0x040},
    {"New fortress: ", true, -1, 0x040},
    {"Great fortress: ", true, -1, 0x040},
};
const unsigned CITY_KINDS = sizeof CityKinds / sizeof CityKinds[0];

static const CityKindInfo &city_kind(unsigned kind) { return CityKinds[kind < CITY_KINDS ? kind : 0u]; }

const char *CityKindPrefix(unsigned kind) { return city_kind(kind).prefix; }

// *mod is left untouched for a kind without a modifier, which lets DescribeCities keep the last
// modifier found along the chain.
bool CityDefenceModifier(unsigned kind, int *mod) {
    const CityKindInfo &k = city_kind(kind);
    if (k.hasMod)
        *mod = k.mod;
    return k.hasMod;
}

int CityEffectBits(unsigned kind) { return city_kind(kind).effects; }

// ---- hex ----

MyHex::MyHex() : hexNumber(0), mapId(0), terrain(TERRAIN_CLEAR), border(0), cities(nullptr) {
    memset(bits, 0, sizeof bits);
}

MyHex::~MyHex() { delete cities; }

int MyHex::GetWaterSide(int d) const {
    // OwnDir maps SE, SW, W (8, 16, 32) to 1, 2, 4; any other direction gives 0, so the side reads
    // as WATER_NONE.
    int low = OwnDir(d) >> 3;  // 1, 2, 4
    int kind = (bits[HB_WATER] & low) ? 1 : 0;
    // The second water-kind bit sits in bits 2-4 of the port byte: for SW, low is 2 and bit 8 is
    // tested; both bits set gives 3, WATER_RESTRICTED.
    if (bits[HB_PORT] & (low << 2))
        kind |= 2;
    return kind;
}

void MyHex::SetWeatherZone(int zone) {
    // Each byte keeps its six feature bits and takes two zone bits in bits 6-7: zone 45 (binary
    // 101101) puts 1 in the road byte, 3 in the river byte and 2 in the trail byte.
    bits[HB_ROAD] = (uint8_t)((bits[HB_ROAD] & 0x3f) | ((zone & 3) << 6));
    bits[HB_RIVER] = (uint8_t)((bits[HB_RIVER] & 0x3f) | (((zone >> 2) & 3) << 6));
    bits[HB_TRAIL] = (uint8_t)((bits[HB_TRAIL] & 0x3f) | (((zone >> 4) & 3) << 6));
}

int MyHex::GetPortDirection() const {
    // The top three bits of the port byte index this table; codes 0 and 7 give no direction.
    static const int dirs[8] = {0, DIR_E, DIR_W, DIR_NE, DIR_NW, DIR_SE, DIR_SW, 0};
    return dirs[bits[HB_PORT] >> 5];
}

void MyHex::GetMapId(char *buf, size_t size) const {
    int number, letter;
    GetMapIdParts(&number, &letter);
    // The letter is the map id's high byte printed as a character: id 0x4103 gives "3A".
    if (letter)
        snprintf(buf, size, "%d%c", number, letter);
    else
        snprintf(buf, size, "%d", number);
}

void MyHex::GetHexId(char *buf, size_t size) const {
    int number, letter;
    GetMapIdParts(&number, &letter);
    if (letter)
        snprintf(buf, size, "%d%c:%04d", number, letter, hexNumber);
    else
        snprintf(buf, size, "%d:%04d", number, hexNumber);
}

void MyHex::AppendCity(MyCity *city) {
    if (!cities) {
        cities = city;
        return;
    }
    MyCity *last = cities;
    while (last->GetNext())
        last = last->GetNext();
    last->SetNext(city);
}

void MyHex::ClearCities() {
    delete cities;
    cities = nullptr;
}

// Only the head of the chain counts: a dot city followed by a full-hex city gives 3.
int MyHex::GetBaseAFCapacity() const {
    if (!cities)
        return 0;
    switch (cities->GetKind()) {
    case CITY_REFERENCE:
    case CITY_FORTRESS:
    case CITY_FORTRESS2:
        return 1;
    case CITY_DOT:
        return 3;
    case CITY_PARTIAL_HEX:
    case CITY_FULL_HEX:
        return 6;
    default:
        return 0;
    }
}

void MyHex::DescribeCities(int *dieMod, int *effects, int costs[6], char *text, size_t size) const {
    int mod = 0, fx = 0;
    size_t len = 0;
    if (size)
        text[0] = 0;
    for (const MyCity *c = cities; c; c = c->GetNext()) {
        CityDefenceModifier(c->GetKind(), &mod);
        fx |= CityEffectBits(c->GetKind());
        // snprintf returns the length it wanted, so once a line is cut len reaches size and later
        // cities add nothing to the text, though their modifiers and effects still count.
        if (size && len < size) {
            int n = snprintf(text + len, size - len, "%s%s%s", c == cities ? "" : "\n", CityKindPrefix(c->GetKind()),
                             c->GetName());
            if (n > 0)
                len += (size_t)n;
        }
    }
    const MyHexType &t = GetHexType(terrain == TERRAIN_NONE ? TERRAIN_CLEAR : terrain);
    *dieMod = mod + t.dieMod;
    fx |= t.flags;
    if (fx & ~TEF_NO_EFFECTS)
        fx &= ~TEF_NO_EFFECTS;
    *effects = fx;
    for (int i = 0; i < MOVE_CLASSES; ++i)
        costs[i] = t.mp[i];
}

// Any value that isn't a single direction bit, including 0 from GetPortDirection, gets the default
// offset (0, 5).
void GetPortOffset(int dir, int *dx, int *dy) {
    switch (dir) {
    case DIR_NW: *dx = -5; *dy = -1; break;
    case DIR_NE: *dx = 7; *dy = -1; break;
    case DIR_E: *dx = 9; *dy = 5; break;
    case DIR_SE: *dx = 7; *dy = 12; break;
    case DIR_SW: *dx = -5; *dy = 12; break;
    case DIR_W: *dx = -7; *dy = 5; break;
    default: *dx = 0; *dy = 5; break;
    }
}

// ---- map file records ----

// The one-character marks after a record: 'c' when a city record follows.
static bool read_mark(TokenReader &in, bool *city) {
    std::string mark;
    if (!in.ReadToken(&mark))
        return false;
    *city = mark[0] == 'c';
    return true;
}

MyCity *ReadCityRecord(TokenReader &in, bool *more) {
    *more = false;
    std::string token;
    int kind, symbolPos, labelPos;
    if (!in.ReadToken(&token) || !in.ReadInt(&kind) || !in.ReadInt(&symbolPos) || !in.ReadInt(&labelPos))
        return nullptr;
    // From map version 9 each city record ends with a mark; before it *more stays false, so the
    // hex gets one city at most.
    if (MapVersion >= 9 && !read_mark(in, more))
        return nullptr;
    MyCity *city = new (std::nothrow) MyCity;
    if (!city) {
        // The record is read all the same, so the file goes on at the next one.
        fprintf(stderr, "error: failed to alloc memory for city\n");
        return nullptr;
    }
    char name[CITY_NAME_LEN];
    snprintf(name, sizeof name, "%s", token.c_str());  // longer names are cut
    token2text(name);
    city->SetName(name);
    city->SetKind((unsigned)kind);
    city->SetSymbolPos(symbolPos);
    city->SetLabelPos(labelPos);
    return city;
}

bool ReadHexRecord(TokenReader &in, MyHex *hex) {
    // Old cities go first, so a record that fails part way leaves none of the hex's earlier cities
    // behind.
    hex->ClearCities();
    int v[13];
    for (int &x : v)
        if (!in.ReadInt(&x))
            return false;
    // Only the low byte is the terrain type: a value of 0x105 reads as type 5.
    int terrain = v[0] & 0xff;
    hex->SetTerrainType(terrain < HEX_TYPE_COUNT ? terrain : TERRAIN_NONE);
    hex->SetBorderFlags(v[1]);
    // v[2] to v[10] fill bytes HB_ROAD to HB_PORT, which leaves v[11] and v[12] for the hex number
    // and map id.
    for (int i = 0; i <= HB_PORT; ++i)
        hex->SetFeatureByte(i, v[2 + i]);
    hex->SetHexNumber(v[11]);
    hex->SetMapIdWord(v[12]);

    // Bytes a file of a lower version doesn't carry stay 0.
    int last = MapVersion >= 11 ? HB_BLEND : MapVersion >= 10 ? HB_TRAIL : MapVersion >= 9 ? HB_CANAL : HB_PORT;
    // Version 10 reads bytes 9 to 11 and leaves HB_BLEND at 0; version 9 reads bytes 9 and 10;
    // below 9 none are read.
    for (int i = HB_PORT + 1; i < HEX_FEATURE_BYTES; ++i) {
        int b = 0;
        if (i <= last && !in.ReadInt(&b))
            return false;
        hex->SetFeatureByte(i, b);
    }

    bool city;
    if (!read_mark(in, &city))
        return false;
    // The chain is built from its end: a file may give a hex any number of
    // cities, and walking the chain for each would take time by the square.
    MyCity *tail = nullptr;
    while (city) {
        bool more;
        MyCity *c = ReadCityRecord(in, &more);
        // A null city while the reader is still good comes from a failed allocation; that record
        // is skipped and the next mark still decides whether more follow.
        if (in.Failed())
            return false;
        if (c) {
            if (tail)
                tail->SetNext(c);
            else
                hex->AppendCity(c);
            tail = c;
        }
        city = more;  // before version 9 there is no mark: one city at most
    }

    // The summary bit is ORed into the byte the file gave, so a file value with bit 7 already set
    // keeps it even when no such side exists.
    if (hex->AnyMountain() || hex->AnyHighMountain() || hex->AnyHighMountainPass() || hex->AnyWadi() ||
        hex->AnySaltDesert())
        hex->SetSideFeatures();
    return true;
}

// Capacity doubles with each type from minor to great; PORT_NONE and unknown types give 0.
int porttype2capacity(int type) {
    switch (type) {
    case PORT_MINOR: return 3;
    case PORT_STANDARD: return 6;
    case PORT_MAJOR: return 12;
    case PORT_GREAT: return 24;
    default: return 0;
    }
}
