/*
 * Tests MyHex, which keeps a hex's side features, water, escarpments, ports and weather zone in
 * numbered feature bytes beside its terrain, map id and a chain of MyCity records. Most side
 * features use one bit per own side (SE, SW, W) in the low or high three bits of a byte. The tests
 * write raw bytes with SetFeatureByte and read them back through the Has and Any accessors. Bits 6
 * and 7 of several bytes carry other fields. DescribeCities reads the global HexTypes table, which
 * its fixture saves and restores.
 */
#include "common/hxmtest.h"

#include "model/hex.h"
#include "model/hextype.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// The three sides that each feature byte stores; any other direction value must read as 0.
const int OWN_DIRS[] = {DIR_SE, DIR_SW, DIR_W};

using Has = int (MyHex::*)(int) const;
using Any = int (MyHex::*)() const;

// Every plain own-side feature: its byte and group (0 low, 3 high).
struct Feature {
    const char *name;
    int byte;
    int group;
    // Returns the asked direction when its side is set, else 0; any returns nonzero when some own
    // side is set.
    Has has;
    Any any;
};
const Feature FEATURES[] = {
    {"road", 0, 0, &MyHex::HasRoad, &MyHex::AnyRoad},
    {"railroad", 0, 3, &MyHex::HasRailroad, &MyHex::AnyRailroad},
    {"river", 1, 0, &MyHex::HasRiver, &MyHex::AnyRiver},
    {"major river", 1, 3, &MyHex::HasMajorRiver, &MyHex::AnyMajorRiver},
    {"mountain", 2, 0, &MyHex::HasMountain, &MyHex::AnyMountain},
    {"high mountain", 2, 3, &MyHex::HasHighMountain, &MyHex::AnyHighMountain},
    {"pass", 3, 0, &MyHex::HasHighMountainPass, &MyHex::AnyHighMountainPass},
    {"karst", 3, 3, &MyHex::HasKarst, &MyHex::AnyKarst},
    {"wadi", 6, 0, &MyHex::HasWadi, &MyHex::AnyWadi},
    {"salt desert", 6, 3, &MyHex::HasSaltDesert, &MyHex::AnySaltDesert},
    {"glacier", 7, 0, &MyHex::HasGlacier, &MyHex::AnyGlacier},
    {"canal", 10, 0, &MyHex::HasCanal, &MyHex::AnyCanal},
    {"minor canal", 10, 3, &MyHex::HasMinorCanal, &MyHex::AnyMinorCanal},
    {"trail", 11, 0, &MyHex::HasTrail, &MyHex::AnyTrail},
    {"clear blend", 11, 3, &MyHex::HasClearBlend, &MyHex::AnyClearBlend},
    {"rough blend", 12, 0, &MyHex::HasRoughBlend, &MyHex::AnyRoughBlend},
    {"forest blend", 12, 3, &MyHex::HasForestBlend, &MyHex::AnyForestBlend},
};

// Group 0 keeps the sides in bits 0 to 2 by shifting the direction down three places, and group 3
// keeps them in bits 3 to 5 unshifted, so DIR_SE gives 0x01 in group 0 and 0x08 in group 3.
int group_bit(int group, int dir) { return group == 0 ? dir >> 3 : dir; }

TEST(HexTest, NewHexIsClearAndEmpty) {
    MyHex h;
    EXPECT_EQ(TERRAIN_CLEAR, h.GetTerrainType());
    for (int i = 0; i < HEX_FEATURE_BYTES; ++i)
        EXPECT_EQ(0, h.GetFeatureByte(i)) << i;
    EXPECT_EQ(0, h.GetBorderFlags());
    EXPECT_EQ(nullptr, h.GetCities());
}

// Each feature answers for exactly the own side whose bit is set, and no
// other feature sees that bit.
TEST(HexTest, OwnSideFeatureBitLayout) {
    // Each feature and side gets a fresh hex with one bit set; every direction is asked, and every
    // other feature must stay blind to that bit, so two features mapped to one bit fail here.
    for (const Feature &f : FEATURES) {
        for (int d : OWN_DIRS) {
            MyHex h;
            h.SetFeatureByte(f.byte, group_bit(f.group, d));
            for (int q : ALL_DIRS)
                EXPECT_EQ(q == d ? d : 0, (h.*f.has)(q)) << f.name << " set " << d << " asked " << q;
            EXPECT_NE(0, (h.*f.any)()) << f.name;
            for (const Feature &g : FEATURES)
                if (&g != &f) {
                    EXPECT_EQ(0, (h.*g.has)(d)) << g.name << " sees " << f.name;
                    EXPECT_EQ(0, (h.*g.any)()) << g.name << " sees " << f.name;
                }
        }
    }
}

// The non-own directions answer 0 whatever the byte holds, even with the
// bits of the other group and the upper bits set.
TEST(HexTest, OtherDirectionsAndStrayValuesAnswerZero) {
    for (const Feature &f : FEATURES) {
        MyHex h;
        // 0xff sets both groups of all three own sides plus bits 6 and 7, yet none of the queried
        // values is a single own side; they include 0, a negative number and 24, a mix of two side
        // bits.
        h.SetFeatureByte(f.byte, 0xff);
        for (int q : {1, 2, 4, 0, 64, 128, 24, -8})
            EXPECT_EQ(0, (h.*f.has)(q)) << f.name << " asked " << q;
    }
}

TEST(HexTest, LightRailroadAndWoodsBlendNeedBothBits) {
    MyHex h;
    // Road and railroad share byte 0, and a light railroad needs both groups' bits on the same
    // side: SW has both and qualifies, while W has only the road bit and does not.
    h.SetFeatureByte(HB_ROAD, (DIR_SW >> 3) | DIR_SW | (DIR_W >> 3));  // SW both, W road only
    EXPECT_EQ(DIR_SW, h.HasRoad(DIR_SW));
    EXPECT_EQ(DIR_SW, h.HasRailroad(DIR_SW));
    EXPECT_EQ(DIR_SW, h.HasLightRailroad(DIR_SW));
    EXPECT_EQ(0, h.HasLightRailroad(DIR_W));
    EXPECT_NE(0, h.AnyLightRailroad());
    h.SetFeatureByte(HB_ROAD, (DIR_W >> 3) | DIR_SE);  // road W, railroad SE
    EXPECT_EQ(0, h.AnyLightRailroad());

    // The blend byte works alike: SE with both bits is a woods blend, and W with only the high bit
    // stays a forest blend.
    h.SetFeatureByte(HB_BLEND, (DIR_SE >> 3) | DIR_SE | DIR_W);
    EXPECT_EQ(DIR_SE, h.HasWoodsBlend(DIR_SE));
    EXPECT_EQ(0, h.HasWoodsBlend(DIR_W));
    EXPECT_EQ(DIR_W, h.HasForestBlend(DIR_W));
    EXPECT_NE(0, h.AnyBlend());
}

TEST(HexTest, WaterKindFromTwoBytes) {
    struct Case {
        // Byte 5 holds a low-group bit and byte 8 the bit two places higher for the same side,
        // e.g. 0x01 and 0x04 for SE: byte 5 alone is sea, byte 8 alone is lake, and both together
        // are restricted water.
        int byte5, byte8, dir, kind;
    } cases[] = {
        {0x01, 0x00, DIR_SE, WATER_SEA},        {0x00, 0x04, DIR_SE, WATER_LAKE},
        {0x01, 0x04, DIR_SE, WATER_RESTRICTED}, {0x02, 0x08, DIR_SW, WATER_RESTRICTED},
        {0x04, 0x00, DIR_W, WATER_SEA},         {0x00, 0x10, DIR_W, WATER_LAKE},
        {0x01, 0x04, DIR_SW, WATER_NONE},       {0x07, 0x1c, DIR_E, WATER_NONE},
        {0x38, 0xe3, DIR_SE, WATER_NONE},  // other groups and fields of the bytes
    };
    for (const Case &c : cases) {
        MyHex h;
        h.SetFeatureByte(HB_WATER, c.byte5);
        h.SetFeatureByte(HB_PORT, c.byte8);
        EXPECT_EQ(c.kind, h.GetWaterSide(c.dir)) << c.byte5 << " " << c.byte8 << " " << c.dir;
        EXPECT_EQ(c.kind == WATER_SEA, h.HasSea(c.dir) != 0);
        EXPECT_EQ(c.kind == WATER_LAKE, h.HasLake(c.dir) != 0);
        EXPECT_EQ(c.kind == WATER_RESTRICTED, h.HasRestrictedWater(c.dir) != 0);
    }
    MyHex h;
    EXPECT_EQ(0, h.AnyWaterSide());
    h.SetFeatureByte(HB_PORT, 0x10);
    EXPECT_NE(0, h.AnyWaterSide());
}

TEST(HexTest, EscarpmentsOnAllSixSides) {
    struct Case {
        // Plain escarpments use each side's own bit in the escarpment byte; impassable marks sit
        // in bits 6 and 7 of that byte for NW and NE and in bits 3 to 6 of the glacier byte for
        // the other four sides.
        int dir, impByte, impBit;
    } cases[] = {
        {DIR_NW, HB_ESCARPMENT, 0x40}, {DIR_NE, HB_ESCARPMENT, 0x80}, {DIR_E, HB_GLACIER, 0x08},
        {DIR_SE, HB_GLACIER, 0x10},    {DIR_SW, HB_GLACIER, 0x20},    {DIR_W, HB_GLACIER, 0x40},
    };
    for (const Case &c : cases) {
        MyHex esc;
        esc.SetFeatureByte(HB_ESCARPMENT, c.dir);
        MyHex imp;
        imp.SetFeatureByte(c.impByte, c.impBit);
        for (int q : ALL_DIRS) {
            EXPECT_EQ(q == c.dir ? q : 0, esc.HasEscarpment(q)) << c.dir << " " << q;
            EXPECT_EQ(0, esc.HasImpEscarpment(q));
            EXPECT_EQ(q == c.dir ? q : 0, imp.HasImpEscarpment(q)) << c.dir << " " << q;
            EXPECT_EQ(0, imp.HasEscarpment(q));
        }
        EXPECT_EQ(c.dir, imp.GetImpEscarpmentBits());
        EXPECT_NE(0, esc.AnyEscarpment());
        EXPECT_EQ(0, imp.AnyEscarpment());
        // An escarpment without its impassable mark is not a fortified side.
        EXPECT_EQ(0, esc.AnyFortifiedSide());

        MyHex both;
        // For NW and NE both marks belong to the escarpment byte and are written in one call,
        // because a second SetFeatureByte would replace the first.
        both.SetFeatureByte(HB_ESCARPMENT, c.dir | (c.impByte == HB_ESCARPMENT ? c.impBit : 0));
        if (c.impByte == HB_GLACIER)
            both.SetFeatureByte(HB_GLACIER, c.impBit);
        EXPECT_EQ(c.dir, both.HasFortifiedSide(c.dir));
        EXPECT_NE(0, both.AnyFortifiedSide());
    }
    // Glacier sides and the summary bit share byte 7 with the marks.
    MyHex h;
    // 0x87 sets the glacier sides and bit 7, the escarpment summary flag, but none of bits 3 to 6,
    // so no impassable mark reads back.
    h.SetFeatureByte(HB_GLACIER, 0x87);
    EXPECT_EQ(0, h.GetImpEscarpmentBits());
    EXPECT_NE(0, h.HasEscarpmentFlag());
}

TEST(HexTest, SummaryBits) {
    MyHex h;
    EXPECT_EQ(0, h.HasSideFeatures());
    // Raw mountain side bits don't raise the summary; the two setters together add bits 6 and 7,
    // which turns 0x3f into 0xff.
    h.SetFeatureByte(HB_MOUNTAIN, 0x3f);
    EXPECT_EQ(0, h.HasSideFeatures());
    h.SetSideFeatures();
    h.SetRoadRailFlag();
    EXPECT_NE(0, h.HasSideFeatures());
    EXPECT_EQ(0xff, h.GetFeatureByte(HB_MOUNTAIN));
    h.SetEscarpmentFlag();
    // SetEscarpmentFlag writes bit 7 of the glacier byte, and AnyGlacier does not count that bit.
    EXPECT_EQ(0x80, h.GetFeatureByte(HB_GLACIER));
    EXPECT_EQ(0, h.AnyGlacier());
}

TEST(HexTest, WeatherZoneFromThreeBytes) {
    MyHex h;
    // Bits 6 and 7 of the trail, river and road bytes give the zone's high, middle and low bit
    // pairs, so 0x80, 0xc0 and 0x40 make 45; the lower six bits stay side features.
    h.SetFeatureByte(HB_ROAD, 0x40 | 0x3f);
    h.SetFeatureByte(HB_RIVER, 0xc0);
    h.SetFeatureByte(HB_TRAIL, 0x80 | 0x07);
    EXPECT_EQ(45, h.GetWeatherZone());  // 10 11 01
    for (int zone : {0, 3, 11, 35, 63}) {
        // SetWeatherZone rewrites only bits 6 and 7 of the three bytes, across the full range 0 to
        // 63.
        h.SetWeatherZone(zone);
        EXPECT_EQ(zone, h.GetWeatherZone());
        EXPECT_EQ(0x3f, h.GetFeatureByte(HB_ROAD) & 0x3f);  // the roads stay
        EXPECT_EQ(0x07, h.GetFeatureByte(HB_TRAIL) & 0x3f);
    }
}

TEST(HexTest, PortTypeKindAndDirection) {
    MyHex h;
    // Port type takes bits 6 and 7 of the wadi byte as its low two bits and bit 6 of the water
    // byte as 4: 0xc0 alone gives 3, the water bit alone gives PORT_GREAT, and 0x80 with the water
    // bit gives 2 + 4 = 6.
    h.SetFeatureByte(HB_WADI, 0xc0);
    EXPECT_EQ(3, h.GetPortType());
    h.SetFeatureByte(HB_WADI, 0x3f);
    h.SetFeatureByte(HB_WATER, 0x40 | 0x3f);
    EXPECT_EQ(PORT_GREAT, h.GetPortType());
    h.SetFeatureByte(HB_WADI, 0x80);
    EXPECT_EQ(6, h.GetPortType());

    // Bits 5 to 7 of the port byte hold a direction code in which 0 and 7 name no side; the low
    // bits 0x1e change neither the direction nor the artificial kind.
    const int dirs[8] = {0, DIR_E, DIR_W, DIR_NE, DIR_NW, DIR_SE, DIR_SW, 0};
    for (int code = 0; code < 8; ++code) {
        h.SetFeatureByte(HB_PORT, code << 5 | 0x1e);
        EXPECT_EQ(dirs[code], h.GetPortDirection()) << code;
        EXPECT_EQ(PORTKIND_ARTIFICIAL, h.GetPortKind());
    }
}

TEST(HexTest, PortOffsets) {
    struct Case {
        int dir, dx, dy;
    } cases[] = {
        {DIR_NW, -5, -1}, {DIR_NE, 7, -1}, {DIR_E, 9, 5}, {DIR_SE, 7, 12},
        {DIR_SW, -5, 12}, {DIR_W, -7, 5},  {0, 0, 5},     {3, 0, 5},
    };
    for (const Case &c : cases) {
        // Both outputs start at 99 to show they are written for every input; 0 and the non-side
        // value 3 fall back to (0, 5).
        int dx = 99, dy = 99;
        GetPortOffset(c.dir, &dx, &dy);
        EXPECT_EQ(c.dx, dx) << c.dir;
        EXPECT_EQ(c.dy, dy) << c.dir;
    }
}

TEST(HexTest, IdentifierTexts) {
    // The map id word holds a letter in its high byte and a number in its low byte; the hex id
    // adds a colon and the hex number padded to four digits, and letter 0 leaves the number on its
    // own.
    struct Case {
        int mapId, number;
        const char *hexId, *mapText;
    } cases[] = {
        {'A' << 8 | 3, 512, "3A:0512", "3A"},
        {7, 12, "7:0012", "7"},
        {'Z' << 8 | 255, 65535, "255Z:65535", "255Z"},
        {0, 0, "0:0000", "0"},
    };
    for (const Case &c : cases) {
        MyHex h;
        h.SetMapIdWord(c.mapId);
        h.SetHexNumber(c.number);
        char buf[HEX_ID_SIZE];
        h.GetHexId(buf, sizeof buf);
        EXPECT_STREQ(c.hexId, buf);
        h.GetMapId(buf, sizeof buf);
        EXPECT_STREQ(c.mapText, buf);
    }
    MyHex h;
    h.SetMapIdWord('B' << 8 | 12);
    int number, letter;
    h.GetMapIdParts(&number, &letter);
    EXPECT_EQ(12, number);
    EXPECT_EQ('B', letter);
    // Four bytes hold three characters and the terminator, so the id is cut right after the map
    // part.
    char small[4];
    h.GetHexId(small, sizeof small);
    EXPECT_STREQ("12B", small);
}

// Heap city for AppendCity; the tests never free one, because the hex owns its chain.
MyCity *city(unsigned kind, const char *name) {
    MyCity *c = new MyCity;
    c->SetKind(kind);
    c->SetName(name);
    return c;
}

TEST(HexTest, NewCityAndNameField) {
    MyCity c;
    EXPECT_STREQ("Unnamed", c.GetName());
    EXPECT_EQ(1u, c.GetKind());
    EXPECT_EQ(5, c.GetSymbolPos());
    EXPECT_EQ(5, c.GetLabelPos());
    EXPECT_EQ(nullptr, c.GetNext());
    c.SetName("Novgorod-Severskiy Oblast");
    // The name field keeps 19 characters, which cuts this name just after its space.
    EXPECT_STREQ("Novgorod-Severskiy ", c.GetName());
}

TEST(HexTest, BaseAirfieldCapacityFromFirstCity) {
    // Only kinds 1 to 6 give any capacity; a hex with no city and a kind of 1000 both give 0.
    const int capacity[23] = {0, 1, 3, 6, 6, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (unsigned kind = 0; kind < 23; ++kind) {
        MyHex h;
        h.AppendCity(city(kind, "X"));
        h.AppendCity(city(CITY_FULL_HEX, "Y"));  // only the first counts
        EXPECT_EQ(capacity[kind], h.GetBaseAFCapacity()) << kind;
    }
    MyHex none;
    EXPECT_EQ(0, none.GetBaseAFCapacity());
    MyHex odd;
    odd.AppendCity(city(1000, "X"));
    EXPECT_EQ(0, odd.GetBaseAFCapacity());
}

TEST(HexTest, CityKindPrefixes) {
    struct Case {
        unsigned kind;
        const char *prefix;
    } cases[] = {
        {0, "Map text: "},        {1, "Reference city: "},  {2, "Dot city: "},       {3, "Partial hex city: "},
        {4, "Full hex city: "},   {5, "Fortress: "},        {6, "Fortress: "},       {7, "Westwall fort"},
        {10, "Westwall fort - "}, {11, "Ouvrage: "},        {13, "Map text: "},      {14, "Point city: "},
        {15, "Reference point: "}, {16, "Map text: "},      {17, "Iron resources: "}, {18, "Coal resources: "},
        {19, "Oasis: "},          {20, "Old fortress: "},   {21, "New fortress: "},  {22, "Great fortress: "},
        {23, "Map text: "},       {0xffffffffu, "Map text: "},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(c.prefix, CityKindPrefix(c.kind)) << c.kind;
}

// DescribeCities reads the terrain records: keep them as the test found them.
class DescribeCitiesTest : public HxmTest {
  protected:
    // Clear gets costs 1 to 18 and type 5 gets 30 to 47, so each cost read back shows which record
    // it came from.
    void SetUp() override {
        HxmTest::SetUp();
        memcpy(saved, HexTypes, sizeof saved);
        for (int i = 0; i < 18; ++i) {
            HexTypes[TERRAIN_CLEAR].mp[i] = 1 + i;
            HexTypes[5].mp[i] = 30 + i;
        }
        HexTypes[TERRAIN_CLEAR].dieMod = 0;
        HexTypes[TERRAIN_CLEAR].flags = TEF_NO_EFFECTS;
        HexTypes[5].dieMod = -1;
        HexTypes[5].flags = TEF_ATTACKER_HALVED | TEF_FREEZES;
    }
    void TearDown() override {
        memcpy(HexTypes, saved, sizeof saved);
        HxmTest::TearDown();
    }
    // Copy of the global HexTypes table, written back in TearDown so that later tests see the
    // records unchanged.
    MyHexType saved[HEX_TYPE_COUNT];
};

TEST_F(DescribeCitiesTest, ModifierEffectsTextAndCosts) {
    struct Case {
        int terrain;
        std::vector<std::pair<unsigned, const char *>> cities;
        int mod, effects;
        const char *text;
    } cases[] = {
        {TERRAIN_CLEAR, {}, 0, 0x100, ""},
        {TERRAIN_CLEAR, {{CITY_DOT, "Orsha"}}, 0, 0x040, "Dot city: Orsha"},
        // the last city with a modifier gives it: not -1 + -1
        {5, {{CITY_PARTIAL_HEX, "Kiev"}, {CITY_FORTRESS, "Kiev"}}, -2, 0x0d7,
         "Partial hex city: Kiev\nFortress: Kiev"},
        {TERRAIN_CLEAR, {{CITY_FULL_HEX, "Paris"}, {CITY_MAPTEXT, "Seine"}}, -2, 0x057,
         "Full hex city: Paris\nMap text: Seine"},
        {TERRAIN_CLEAR, {{CITY_WESTWALL4, "Aachen"}}, -3, 0x440, "Westwall fort - Aachen"},
        {TERRAIN_CLEAR, {{CITY_REFERENCE, "A"}, {77, "B"}}, 0, 0x100, "Reference city: A\nMap text: B"},
        {TERRAIN_NONE, {{CITY_OASIS, "Siwa"}}, 0, 0x100, "Oasis: Siwa"},
    };
    for (const Case &c : cases) {
        MyHex h;
        h.SetTerrainType(c.terrain);
        for (auto &ci : c.cities)
            h.AppendCity(city(ci.first, ci.second));
        // Outputs start at 99 so that any value left unwritten shows as a mismatch.
        int mod = 99, fx = 99, costs[6];
        char text[200];
        h.DescribeCities(&mod, &fx, costs, text, sizeof text);
        EXPECT_EQ(c.mod, mod) << c.text;
        EXPECT_EQ(c.effects, fx) << c.text;
        EXPECT_STREQ(c.text, text);
        int base = c.terrain == 5 ? 30 : 1;  // type 0 shows Clear's costs
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(base + i, costs[i]) << c.text;
    }
}

TEST_F(DescribeCitiesTest, LongTextIsCutToTheBuffer) {
    MyHex h;
    for (int i = 0; i < 10; ++i)
        h.AppendCity(city(CITY_PARTIAL_HEX, "Stalingrad Factory"));
    char text[40];
    // Filling the buffer with x shows whether the terminator is placed at the cut, after 39
    // characters.
    memset(text, 'x', sizeof text);
    int mod, fx, costs[6];
    h.DescribeCities(&mod, &fx, costs, text, sizeof text);
    EXPECT_EQ(39u, strlen(text));
    EXPECT_EQ(0, strncmp(text, "Partial hex city: Stalingrad Factory\nPa", 39));
    // The modifier still comes from the cities, even though the text stopped early.
    EXPECT_EQ(-1, mod);
}

TEST(HexTest, CityChainOwnedByTheHex) {
    MyHex h;
    // All thousand appended cities must be reachable through GetNext, and after ClearCities the
    // hex accepts a new chain.
    for (int i = 0; i < 1000; ++i)
        h.AppendCity(city(CITY_DOT, "c"));
    int n = 0;
    for (MyCity *c = h.GetCities(); c; c = c->GetNext())
        ++n;
    EXPECT_EQ(1000, n);
    h.ClearCities();
    EXPECT_EQ(nullptr, h.GetCities());
    h.AppendCity(city(CITY_DOT, "again"));
    EXPECT_STREQ("again", h.GetCities()->GetName());
}

}  // namespace
