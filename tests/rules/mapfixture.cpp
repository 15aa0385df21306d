/*
 * Writes hexside features, port types and escarpment marks straight into a hex's feature bytes,
 * and gives the query-map fixture its 5 x 5 map and helpers for neighbours, shared sides and
 * stacks. AddFeatureBetween sends a side the hex does not own to the neighbour across it, turned
 * to the opposite direction. AddSideFeature then sets one or two bits of the matching byte, chosen
 * from the direction.
 */
#include "mapfixture.h"

namespace {

// ORs the bits in, so marks already in the byte stay set.
void set_bits(MyHex *h, int byte, int bits) { h->SetFeatureByte(byte, h->GetFeatureByte(byte) | bits); }

// Water kinds are two bits apart: bit 1 in the water byte's low group, bit 2
// in the port byte.
void set_water(MyHex *h, int kind, int dir) {
    int low = dir >> 3;
    if (kind & 1)
        set_bits(h, HB_WATER, low);
    if (kind & 2)
        set_bits(h, HB_PORT, low << 2);
}

}  // namespace

void AddSideFeature(MyHex *h, SideFeature f, int dir) {
    ASSERT_TRUE(IsOwnDir(dir)) << dir;
    // An own direction picks two bit groups within one byte: dir itself and dir shifted down
    // three; light railroad sets both.
    const int low = dir >> 3, high = dir;
    switch (f) {
    case SF_ROAD: set_bits(h, HB_ROAD, low); break;
    case SF_RAILROAD: set_bits(h, HB_ROAD, high); break;
    case SF_LIGHT_RAILROAD: set_bits(h, HB_ROAD, low | high); break;
    case SF_RIVER: set_bits(h, HB_RIVER, low); break;
    case SF_MAJOR_RIVER: set_bits(h, HB_RIVER, high); break;
    case SF_MOUNTAIN: set_bits(h, HB_MOUNTAIN, low); break;
    case SF_HIGH_MOUNTAIN: set_bits(h, HB_MOUNTAIN, high); break;
    case SF_PASS: set_bits(h, HB_PASS, low); break;
    case SF_KARST: set_bits(h, HB_PASS, high); break;
    case SF_SEA: set_water(h, WATER_SEA, dir); break;
    case SF_LAKE: set_water(h, WATER_LAKE, dir); break;
    case SF_RESTRICTED_WATER: set_water(h, WATER_RESTRICTED, dir); break;
    case SF_WADI: set_bits(h, HB_WADI, low); break;
    case SF_SALT_DESERT: set_bits(h, HB_WADI, high); break;
    case SF_GLACIER: set_bits(h, HB_GLACIER, low); break;
    case SF_MINOR_CANAL: set_bits(h, HB_CANAL, high); break;
    case SF_TRAIL: set_bits(h, HB_TRAIL, low); break;
    }
}

// Bits 0-1 in the wadi byte's top bits, bits 2-3 in the water byte's.
void SetPortType(MyHex *h, int type) {
    // Keeps the low six bits of each byte; type 5, for example, puts 1 into the wadi byte's top
    // bits and 1 into the water byte's.
    h->SetFeatureByte(HB_WADI, (h->GetFeatureByte(HB_WADI) & 0x3f) | (type & 3) << 6);
    h->SetFeatureByte(HB_WATER, (h->GetFeatureByte(HB_WATER) & 0x3f) | (type >> 2 & 3) << 6);
}

// Impassable marks: northwest and northeast in bits 6-7 of the escarpment
// byte, east to west in bits 3-6 of the glacier byte.
void AddEscarpmentMarks(MyHex *h, int dir, bool escarpment, bool impassable) {
    if (escarpment)
        set_bits(h, HB_ESCARPMENT, dir);
    if (!impassable)
        return;
    // Finds the bit number of dir, which must be a single set bit or the loop never stops.
    int index = 0;
    while ((1 << index) != dir)
        ++index;
    if (index < 2)
        set_bits(h, HB_ESCARPMENT, 0x40 << index);
    else
        set_bits(h, HB_GLACIER, 0x08 << (index - 2));
}

void QueryMapTest::SetUp() {
    MapWindowTest::SetUp();
    ResizeMap(5, 5);
}

void QueryMapTest::Neighbour(int c, int r, int dir, int *nc, int *nr) {
    ASSERT_TRUE(map->GetAdjacentHex(dir, c, r, nc, nr)) << c << "," << r << " dir " << dir;
}

void QueryMapTest::AddFeatureBetween(int c, int r, int dir, SideFeature f) {
    if (IsOwnDir(dir)) {
        AddSideFeature(Hex(c, r), f, dir);
        return;
    }
    int nc = -1, nr = -1;
    Neighbour(c, r, dir, &nc, &nr);
    // The opposite of a non-own direction (northwest, northeast, east) is an own one, so
    // AddSideFeature's assertion holds for it.
    AddSideFeature(Hex(nc, nr), f, MyMap::OppositeDir(dir));
}

Counter *QueryMapTest::Put(int c, int r, Counter *counter) {
    Sit(c, r)->AppendCounter(counter);
    return counter;
}
