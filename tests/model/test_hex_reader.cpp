/*
 * Tests ReadHexRecord, which fills a MyHex from a TokenReader in the layout set by the global
 * MapVersion: terrain, border flags, feature bytes 0 to 8 plus up to four more from version 9 on,
 * hex number, map id word, then the city list. The reader also sets the side-feature summary for
 * some features and replaces earlier cities. It reports failure both through its result and
 * through the reader's failed state, and it keeps whatever it read before the failure.
 */
#include "common/hxmtest.h"

#include "model/gamestate.h"
#include "model/hex.h"
#include "model/tokenreader.h"

#include <string>

namespace {

using HexReaderTest = HxmTest;

// 13 values, then the bytes 9 to 12 as the version carries them.
TEST_F(HexReaderTest, FieldsByVersion) {
    const char *base = "6 0x28 0x41 0x82 0x01 0x08 0x15 0x40 0x80 0x30 0xa5 0512 0x4103 ";
    // Versions 7 and 8 stop at byte 8, version 9 adds bytes 9 and 10, version 10 adds 11, and 11
    // onward add 12; the text 012 is octal 10.
    struct Case {
        int version;
        const char *extra;
        int b9, b10, b11, b12;
    } cases[] = {
        {7, "", 0, 0, 0, 0},
        {8, "", 0, 0, 0, 0},
        {9, "9 0x0a ", 9, 10, 0, 0},
        {10, "9 0x0a 0xc1 ", 9, 10, 0xc1, 0},
        {11, "9 0x0a 0xc1 012 ", 9, 10, 0xc1, 10},
        {14, "9 0x0a 0xc1 012 ", 9, 10, 0xc1, 10},
    };
    for (const Case &c : cases) {
        MapVersion = c.version;
        // The - marks no city, and 99 belongs to whatever follows, which must stay unread.
        TokenReader in(std::string(base) + c.extra + "- 99");
        MyHex h;
        ASSERT_TRUE(ReadHexRecord(in, &h)) << c.version;
        EXPECT_EQ(6, h.GetTerrainType());
        EXPECT_EQ(0x28, h.GetBorderFlags());
        const int bytes[13] = {0x41, 0x82, 0x01, 0x08, 0x15, 0x40, 0x80, 0x30, 0xa5, c.b9, c.b10, c.b11, c.b12};
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(bytes[i] | (i == HB_MOUNTAIN ? 0x80 : 0), h.GetFeatureByte(i)) << c.version << " byte " << i;
        EXPECT_EQ(0512, h.GetHexNumber());  // a leading 0 is octal
        EXPECT_EQ(0x4103, h.GetMapIdWord());
        EXPECT_EQ(nullptr, h.GetCities());
        int next = 0;
        EXPECT_TRUE(in.ReadInt(&next));
        EXPECT_EQ(99, next) << c.version;
        // Road byte 0x41 gives zone bits 1 and river byte 0x82 gives 2, while byte 11 supplies the
        // top two; version 11's 0xc1 therefore makes 48 + 8 + 1 = 57.
        EXPECT_EQ((c.b11 >> 6) << 4 | 2 << 2 | 1, h.GetWeatherZone()) << c.version;
    }
}

TEST_F(HexReaderTest, SideFeatureSummaryIsSetByTheReader) {
    struct Case {
        const char *bytes;  // feature bytes 0 to 8
        bool summary;
    } cases[] = {
        {"0x09 0x01 0 0 0x3f 0 0 0 0", false},  // roads, rivers, escarpments
        {"0 0 0x01 0 0 0 0 0 0", true},          // mountain
        {"0 0 0x20 0 0 0 0 0 0", true},          // high mountain
        {"0 0 0 0x04 0 0 0 0 0", true},          // pass
        {"0 0 0 0x08 0 0 0 0 0", false},         // karst counts only when the file says so
        {"0 0 0 0 0 0 0x02 0 0", true},          // wadi
        {"0 0 0 0 0 0 0x10 0 0", true},          // salt desert
        {"0 0 0x80 0 0 0 0 0x01 0", true},       // set in the file (glacier)
    };
    MapVersion = 7;
    for (const Case &c : cases) {
        // Version 7 layout: terrain, border flags, bytes 0 to 8, hex number, map id and the
        // no-city mark.
        TokenReader in(std::string("1 0 ") + c.bytes + " 1 1 -");
        MyHex h;
        ASSERT_TRUE(ReadHexRecord(in, &h)) << c.bytes;
        EXPECT_EQ(c.summary, h.HasSideFeatures() != 0) << c.bytes;
    }
}

TEST_F(HexReaderTest, CitiesBeforeAndFromVersion9) {
    // Before version 9: one city, no mark after it, the next hex follows.
    MapVersion = 8;
    // A city follows the map id as c, name, kind, symbol position and label position, and the
    // record ends with it.
    TokenReader old("1 0 0 0 0 0 0 0 0 0 0 101 7 c Berlin 4 7 3 "
                    "1 0 0 0 0 0 0 0 0 0 0 102 7 -");
    MyHex a, b;
    ASSERT_TRUE(ReadHexRecord(old, &a));
    ASSERT_TRUE(ReadHexRecord(old, &b));
    ASSERT_NE(nullptr, a.GetCities());
    EXPECT_STREQ("Berlin", a.GetCities()->GetName());
    EXPECT_EQ(4u, a.GetCities()->GetKind());
    EXPECT_EQ(7, a.GetCities()->GetSymbolPos());
    EXPECT_EQ(3, a.GetCities()->GetLabelPos());
    EXPECT_EQ(nullptr, a.GetCities()->GetNext());
    EXPECT_EQ(102, b.GetHexNumber());
    EXPECT_TRUE(old.AtEnd());

    // From version 9 each city says whether another follows; file order kept.
    MapVersion = 9;
    // From version 9 each city is followed by c when another comes next; the - after Brest and the
    // x after Minsk both end the list, underscores become spaces, and the 0xa4 byte becomes a line
    // break.
    TokenReader in("1 0 0 0 0 0 0 0 0 0 0 0 0 101 7 c "
                   "Frankfurt_am_Main\xa4(Oder)_and_more 2 5 5 c "
                   "Brest-Litovsk 5 1 9 - "
                   "1 0 0 0 0 0 0 0 0 0 0 0 0 102 7 c Minsk 3 5 5 x");
    MyHex c, d;
    ASSERT_TRUE(ReadHexRecord(in, &c));
    ASSERT_TRUE(ReadHexRecord(in, &d));
    MyCity *first = c.GetCities();
    ASSERT_NE(nullptr, first);
    EXPECT_STREQ("Frankfurt am Main\n(", first->GetName());  // cut to 19 characters
    ASSERT_NE(nullptr, first->GetNext());
    EXPECT_STREQ("Brest-Litovsk", first->GetNext()->GetName());
    EXPECT_EQ(nullptr, first->GetNext()->GetNext());
    ASSERT_NE(nullptr, d.GetCities());
    EXPECT_STREQ("Minsk", d.GetCities()->GetName());
    EXPECT_EQ(nullptr, d.GetCities()->GetNext());
    EXPECT_TRUE(in.AtEnd());
}

TEST_F(HexReaderTest, TerrainWithoutARecordReadsAsNone) {
    MapVersion = 7;
    struct Case {
        const char *type;
        int terrain;
    } cases[] = {{"32", 32}, {"33", 0}, {"200", 0}, {"0x108", 8}, {"-1", 0}};
    for (const Case &c : cases) {
        TokenReader in(std::string(c.type) + " 0 0 0 0 0 0 0 0 0 0 1 1 -");
        MyHex h;
        ASSERT_TRUE(ReadHexRecord(in, &h)) << c.type;
        EXPECT_EQ(c.terrain, h.GetTerrainType()) << c.type;
    }
}

TEST_F(HexReaderTest, ShortOrMalformedRecordsFail) {
    MapVersion = 9;
    // At version 9 each text breaks at a different step: no tokens, missing bytes 9 and 10, no
    // mark, a word where a number belongs, and a first or second city cut short.
    const char *texts[] = {
        "",
        "1 0 0 0 0 0 0 0 0 0 0 1 1",          // bytes 9 and 10 missing
        "1 0 0 0 0 0 0 0 0 0 0 1 1 0 0",      // no mark
        "1 0 0 0 0 0 0 0 0 x 0 1 1 0 0 -",    // not a number
        "1 0 0 0 0 0 0 0 0 0 0 1 1 0 0 c A",  // city cut short
        "1 0 0 0 0 0 0 0 0 0 0 1 1 0 0 c A 1 5 5 c B 1 5",
    };
    for (const char *t : texts) {
        TokenReader in(t);
        MyHex h;
        EXPECT_FALSE(ReadHexRecord(in, &h)) << t;
        EXPECT_TRUE(in.Failed()) << t;
    }
    // What was read before the failure stays with the hex.
    TokenReader in("1 0 0 0 0 0 0 0 0 0 0 1 1 0 0 c A 1 5 5 c B 1 5");
    MyHex h;
    EXPECT_FALSE(ReadHexRecord(in, &h));
    ASSERT_NE(nullptr, h.GetCities());
    EXPECT_STREQ("A", h.GetCities()->GetName());
    EXPECT_EQ(nullptr, h.GetCities()->GetNext());
}

TEST_F(HexReaderTest, ReadingAgainReplacesTheCities) {
    MapVersion = 9;
    MyHex h;
    // The second read clears the first read's cities even though the new record has none.
    TokenReader first("1 0 0 0 0 0 0 0 0 0 0 1 1 0 0 c A 1 5 5 -");
    ASSERT_TRUE(ReadHexRecord(first, &h));
    TokenReader second("1 0 0 0 0 0 0 0 0 0 0 1 1 0 0 -");
    ASSERT_TRUE(ReadHexRecord(second, &h));
    EXPECT_EQ(nullptr, h.GetCities());
}

}  // namespace
