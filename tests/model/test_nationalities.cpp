/*
 * Checks the per-side ground, air and ship nationality tables: sample rows, the shape of every
 * row, name uniqueness within a side, which ground rows each game series and group filter offers,
 * lookups outside the tables, and composing and freeing the symbol canvases kept in the rows.
 * Lookups go through GetSubType, GetAirSubType and GetShipSubType, while some checks read the
 * SubTypes, AirSubTypes and ShipSubTypes arrays directly. The Compose calls fill symbol pointers
 * in the rows from a caller-supplied factory, and ClearCorpsMarkers and FreeNationalitySymbols
 * empty those pointers again.
 */
#include "common/hxmtest.h"

#include "model/nationalities.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// Colours shared by the sample cases below.
const HxColour BLACK(0, 0, 0), WHITE(255, 255, 255);

// Each case checks the short and long name, the group mask and all three ground colours. Messages
// carry side/nat or the long name, so a failing row can be found.
TEST(NationalitiesTest, GroundSampleRows) {
    struct Case {
        int side, nat;
        const char *shortName, *longName;
        int mask;
        HxColour symbol, text, bg;
    } cases[] = {
        {0, 0, "Ger", "Wehrmacht", 0xfff, BLACK, BLACK, {149, 162, 116}},
        {0, 1, "SS", "Waffen-SS", 0xfff, WHITE, WHITE, BLACK},
        {0, 4, "Fin", "Finnish", 0x91, {58, 95, 205}, {58, 95, 205}, {245, 245, 245}},
        {0, 6, "Ita", "Italian", 0xfff, BLACK, BLACK, {201, 211, 176}},
        {0, 66, "IJA", "Imprerial Japanese Army", 0x4000, BLACK, BLACK, {255, 23, 62}},
        {1, 0, "Sov", "Soviet", 0x11, BLACK, BLACK, {205, 133, 63}},
        {1, 4, "USA", "US Army", 0x4006, WHITE, WHITE, {88, 89, 57}},
        {1, 8, "Br", "British", 0x520e, BLACK, BLACK, {178, 163, 122}},
        {1, 12, "Fr", "French", 0x5206, BLACK, BLACK, {79, 148, 205}},
        {1, 87, "Chinese", "China Central Army", 0x4000, WHITE, WHITE, {100, 112, 162}},
    };
    for (const Case &c : cases) {
        const SubType &n = GetSubType(c.side, c.nat);
        EXPECT_STREQ(c.shortName, n.shortName) << c.side << "/" << c.nat;
        EXPECT_STREQ(c.longName, n.longName) << c.side << "/" << c.nat;
        EXPECT_EQ(c.mask, n.groupMask) << c.longName;
        EXPECT_TRUE(c.symbol == n.symbolColour) << c.longName;
        EXPECT_TRUE(c.text == n.textColour) << c.longName;
        EXPECT_TRUE(c.bg == n.bgColour) << c.longName;
    }
    // More rows by name and mask only.
    struct Row {
        int side, nat;
        const char *shortName, *longName;
        int mask;
    } rows[] = {
        {0, 22, "Ger.F", "German Foreign/Special Cont.", 0x2},
        {0, 38, "Por", "Portuguese", 0x4100},
        {0, 44, "Sui", "Swiss", 0x1100},
        {0, 52, "Sov", "Soviet Winterized", 0x10},
        {0, 56, "Hun", "Hungarian ", 0x1000},
        {0, 59, "Wurt", "Wurttemburg", 0x1000},
        {0, 74, "Jehol", "Jehol", 0x4000},
        {1, 47, "Ppl", "People's Army", 0x20},
        {1, 65, "Rus", "Russian Provisional Gov't", 0x1000},
        {1, 66, "Ita", "Italian ", 0x1000},
        {1, 67, "Bel", "Belgian ", 0x1000},
        {1, 70, "RN", "Royal Navy ", 0x1000},
        {1, 76, "Dutch", "Dutch ", 0x1000},
        {1, 78, "Coss", "Cossack", 0x1000},
        {1, 81, "E.San", "Eastern Sanussi", 0x1000},
        {1, 94, "Chi.MSF", "Chinese Misc Southern Factions", 0x4000},
        {1, 102, "Multinat.", "Multinational", 0x4000},
        {1, 103, "Phil", "Philippine", 0x4000},
    };
    for (const Row &r : rows) {
        const SubType &n = GetSubType(r.side, r.nat);
        EXPECT_STREQ(r.shortName, n.shortName) << r.side << "/" << r.nat;
        EXPECT_STREQ(r.longName, n.longName) << r.side << "/" << r.nat;
        EXPECT_EQ(r.mask, n.groupMask) << r.longName;
    }
}

// Air rows carry a text colour and a second colour, and ship rows a single foreground. Each case's
// fg must match both air colours.
TEST(NationalitiesTest, AirAndShipSampleRows) {
    struct Case {
        bool ship;
        int side, nat;
        const char *name;
        int mask;
        HxColour fg, bg;
    } cases[] = {
        {false, 0, 0, "Luftwaffe", 0xfff, BLACK, {176, 196, 222}},
        {false, 1, 5, "RAF", 0x4ffe, BLACK, {205, 196, 176}},
        {true, 0, 0, "Kriegsmarine", 0xfff, BLACK, {118, 100, 155}},
        {true, 1, 1, "Royal Navy", 0x428e, BLACK, {153, 153, 153}},
        {true, 1, 2, "US Navy", 0x4206, WHITE, {80, 80, 80}},
    };
    for (const Case &c : cases) {
        if (c.ship) {
            const ShipSubType &n = GetShipSubType(c.side, c.nat);
            EXPECT_STREQ(c.name, n.name);
            EXPECT_EQ(c.mask, n.groupMask) << c.name;
            EXPECT_TRUE(c.fg == n.fgColour) << c.name;
            EXPECT_TRUE(c.bg == n.bgColour) << c.name;
        } else {
            const AirSubType &n = GetAirSubType(c.side, c.nat);
            EXPECT_STREQ(c.name, n.name);
            EXPECT_EQ(c.mask, n.groupMask) << c.name;
            EXPECT_TRUE(c.fg == n.textColour) << c.name;
            EXPECT_TRUE(c.fg == n.secondColour) << c.name;
            EXPECT_TRUE(c.bg == n.bgColour) << c.name;
        }
    }
    // Further air and ship rows, checked by name and mask only.
    struct Row {
        bool ship;
        int side, nat;
        const char *name;
        int mask;
    } rows[] = {
        {false, 0, 18, "Lithuanian", 0x140},     {false, 0, 28, "Slovakian", 0x2cb},
        {false, 0, 30, "Imperial Japanese Navy", 0x4000}, {false, 1, 7, "French", 0x5fff},
        {false, 1, 10, "FAA", 0xffe},            {false, 1, 38, "China Central Army", 0x4000},
        {true, 0, 15, "Yugoslavian", 0x100},     {true, 0, 27, "Japanese Army", 0x4000},
        {true, 1, 37, "Chinese MSF", 0x4000},    {true, 1, 39, "Shantung", 0x4000},
    };
    for (const Row &r : rows) {
        // The ship flag picks which table both the name and the mask come from.
        const char *name = r.ship ? GetShipSubType(r.side, r.nat).name : GetAirSubType(r.side, r.nat).name;
        int mask = r.ship ? GetShipSubType(r.side, r.nat).groupMask : GetAirSubType(r.side, r.nat).groupMask;
        EXPECT_STREQ(r.name, name) << r.side << "/" << r.nat;
        EXPECT_EQ(r.mask, mask) << r.name;
    }
}

// A record is in use when the dialogs offer it and it isn't one of the two
// Allied ground gaps.
template <class T>
void check_rows(const char *what, int side, int size, int inUse, const std::set<int> &gaps,
                const char *(*name)(const T &), HxColour (*fg)(const T &), HxColour (*bg)(const T &),
                const T &(*get)(int, int)) {
    // Walks every slot up to the table size, not just those in use. Every name must be shorter
    // than 32 characters. A used row needs a name, a nonzero mask drawn only from the three group
    // bits, and differing foreground and background. An unused row must be wholly blank: empty
    // name, zero mask and default colours.
    for (int i = 0; i < size; ++i) {
        const T &n = get(side, i);
        // Example: for Allied ground, inUse is 104 and gaps are {79, 80}, so slots 79 and 80 are
        // checked as blank even though they lie below 104.
        bool used = i < inUse && !gaps.count(i);
        std::string where = std::string(what) + " " + std::to_string(side) + "/" + std::to_string(i);
        EXPECT_LT(strlen(name(n)), 32u) << where;
        if (used) {
            EXPECT_NE('\0', name(n)[0]) << where;
            EXPECT_NE(0, n.groupMask) << where;
            // Any mask bit outside GROUP_MAIN, GROUP_HARNWALD and GROUP_ZANTH fails this.
            EXPECT_EQ(0, n.groupMask & ~(GROUP_MAIN | GROUP_HARNWALD | GROUP_ZANTH)) << where;
            EXPECT_TRUE(fg(n) != bg(n)) << where;  // legible
        } else {
            EXPECT_STREQ("", name(n)) << where;
            EXPECT_EQ(0, n.groupMask) << where;
            EXPECT_TRUE(fg(n) == HxColour() && bg(n) == HxColour()) << where;
        }
    }
}

TEST(NationalitiesTest, EveryRowIsWellFormed) {
    // The in-use counts bound check_rows below and the sizes of the composed symbol lists in
    // ComposedSymbolsInTheRecordColours.
    EXPECT_EQ(75, GroundNationalitiesInUse(0));
    EXPECT_EQ(104, GroundNationalitiesInUse(1));
    EXPECT_EQ(31, AirNationalitiesInUse(0));
    EXPECT_EQ(39, AirNationalitiesInUse(1));
    EXPECT_EQ(28, ShipNationalitiesInUse(0));
    EXPECT_EQ(40, ShipNationalitiesInUse(1));
    for (int side = 0; side < 2; ++side) {
        // Ground rows are judged by their long name and text colour. Only the Allied side (side 1)
        // has the gaps 79 and 80.
        check_rows<SubType>(
            "ground", side, GROUND_NATIONALITIES, GroundNationalitiesInUse(side),
            side ? std::set<int>{79, 80} : std::set<int>{}, [](const SubType &n) { return (const char *)n.longName; },
            [](const SubType &n) { return n.textColour; }, [](const SubType &n) { return n.bgColour; }, GetSubType);
        check_rows<AirSubType>(
            "air", side, AIR_NATIONALITIES, AirNationalitiesInUse(side), {},
            [](const AirSubType &n) { return (const char *)n.name; }, [](const AirSubType &n) { return n.textColour; },
            [](const AirSubType &n) { return n.bgColour; }, GetAirSubType);
        check_rows<ShipSubType>(
            "ship", side, SHIP_NATIONALITIES, ShipNationalitiesInUse(side), {},
            [](const ShipSubType &n) { return (const char *)n.name; }, [](const ShipSubType &n) { return n.fgColour; },
            [](const ShipSubType &n) { return n.bgColour; }, GetShipSubType);
        // For every ground slot, used or not, the long and short names are either both set or both
        // empty, and the symbol colour equals the text colour.
        for (int i = 0; i < GROUND_NATIONALITIES; ++i) {
            const SubType &n = SubTypes[side][i];
            EXPECT_EQ(n.longName[0] != 0, n.shortName[0] != 0) << side << "/" << i;
            EXPECT_TRUE(n.symbolColour == n.textColour) << side << "/" << i;
        }
    }
}

// The dialogs find a nationality again by its long name: names repeat
// across sides, never within a side's list.
TEST(NationalitiesTest, NamesAreUniqueWithinASide) {
    for (int side = 0; side < 2; ++side) {
        // The sets are rebuilt for each side, so the same name on both sides passes.
        std::set<std::string> ground, air, ship;
        for (const SubType &n : SubTypes[side]) {
            if (n.longName[0]) {
                // Allied 72 and 85 share a name: the dialog finds the first.
                EXPECT_TRUE(ground.insert(n.longName).second || !strcmp(n.longName, "Spanish Colonial"))
                    << n.longName;
            }
        }
        for (const AirSubType &n : AirSubTypes[side]) {
            if (n.name[0]) {
                EXPECT_TRUE(air.insert(n.name).second) << n.name;
            }
        }
        for (const ShipSubType &n : ShipSubTypes[side]) {
            if (n.name[0]) {
                EXPECT_TRUE(ship.insert(n.name).second) << n.name;
            }
        }
    }
    // Trailing blanks keep look-alikes apart.
    EXPECT_STREQ("Hungarian", SubTypes[0][8].longName);
    EXPECT_STREQ("Hungarian ", SubTypes[0][56].longName);
    // Short names are not unique.
    for (int i = 40; i <= 43; ++i)
        EXPECT_STREQ("Fr", SubTypes[0][i].shortName) << i;
    EXPECT_STREQ("Br", SubTypes[1][8].shortName);
    EXPECT_STREQ("Br", SubTypes[1][39].shortName);
}

// Returns, in ascending order, the in-use ground indices of a side whose mask NationalityOffered
// accepts for the given series bits and group filter.
std::vector<int> offered(int side, int gameUnits, int filter) {
    std::vector<int> list;
    for (int i = 0; i < GroundNationalitiesInUse(side); ++i)
        if (NationalityOffered(SubTypes[side][i].groupMask, gameUnits, filter))
            list.push_back(i);
    return list;
}

// Both ends are included, so range(0, 52) holds 53 values.
std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}

// The main series with the GROUP_MAIN filter offers 0 to 52. The other two series add their own
// block, 66 to 74 or 53 to 65, plus one main-series row: 38 (Portuguese, mask 0x4100) or 44
// (Swiss, mask 0x1100). Each of those two rows carries a bit of both series.
TEST(NationalitiesTest, ListsPerSeries) {
    EXPECT_EQ(range(0, 52), offered(0, SERIES_MAIN, GROUP_MAIN));
    std::vector<int> zanth = {38};
    for (int i : range(66, 74))
        zanth.push_back(i);
    EXPECT_EQ(zanth, offered(0, SERIES_ZANTH, GROUP_MAIN));
    std::vector<int> harnwald = {44};
    for (int i : range(53, 65))
        harnwald.push_back(i);
    EXPECT_EQ(harnwald, offered(0, SERIES_HARNWALD, GROUP_MAIN));

    // The filter picks groups of the main series only.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 6, 14, 15, 17, 18, 19, 20, 45, 47, 48, 52}),
              offered(0, SERIES_MAIN, 0x10));
    // A zero filter offers nothing from the main series, and zero series bits offer nothing at
    // all.
    EXPECT_TRUE(offered(0, SERIES_MAIN, 0).empty());
    EXPECT_TRUE(offered(1, 0, GROUP_MAIN).empty());
    // The gaps are never offered.
    for (int units : {1, 2, 4, 7})
        for (int i : offered(1, units, GROUP_MAIN))
            EXPECT_TRUE(i != 79 && i != 80);
    // 0x4100: Portuguese is main-series group 8 and Zanth.
    EXPECT_TRUE(NationalityOffered(0x4100, SERIES_MAIN, 0x100));
    EXPECT_FALSE(NationalityOffered(0x4100, SERIES_MAIN, 0x0ff));
    // The filter only narrows the main series, so Zanth offers 0x4100 even with filter 0.
    EXPECT_TRUE(NationalityOffered(0x4100, SERIES_ZANTH, 0));
    // A mask holding only 0x1000, Hungarian 56's mask, is not offered by the main or Zanth series,
    // whatever the filter.
    EXPECT_FALSE(NationalityOffered(0x1000, SERIES_MAIN | SERIES_ZANTH, 0xffff));
}

TEST(NationalitiesTest, OutOfRangeLookupsGetEmptyRecords) {
    struct Case {
        int side, nat;
    } cases[] = {{-1, 0}, {2, 0}, {0, -1}, {0, 104}, {1, 255}};
    for (const Case &c : cases) {
        EXPECT_STREQ("", GetSubType(c.side, c.nat).longName);
        EXPECT_EQ(0, GetSubType(c.side, c.nat).groupMask);
        EXPECT_EQ(nullptr, CorpsMarkerSlot(c.side, c.nat, 0));
    }
    EXPECT_STREQ("", GetAirSubType(0, 39).name);
    // Air side 0 uses 31 rows, so index 31 returns a blank record, as does index 39.
    EXPECT_STREQ("", GetAirSubType(0, 31).name);  // in the table, not in use
    EXPECT_STREQ("", GetShipSubType(1, 40).name);
    EXPECT_STREQ("", GetShipSubType(-1, 0).name);
    EXPECT_EQ(nullptr, GetShipSubType(3, 3).symbol);
    EXPECT_EQ(nullptr, CorpsMarkerSlot(0, 0, 4));
    EXPECT_EQ(nullptr, CorpsMarkerSlot(0, 0, -1));
    // An in-range request returns the address of the slot inside the record itself, so assigning
    // through it changes the table.
    EXPECT_EQ(&SubTypes[1][3].corpsMarkers[2], CorpsMarkerSlot(1, 3, 2));
}

// Each Compose call invokes the factory with the row's pen and fill colours and stores the canvas
// it returns in the row. The fills here let the stored canvas be recognised by its pixel colour.
TEST(NationalitiesTest, ComposedSymbolsInTheRecordColours) {
    struct Made {
        HxColour pen, fill;
    };
    std::vector<Made> air, ship;
    ComposeAirSymbols([&](HxColour pen, HxColour fill) {
        air.push_back({pen, fill});
        return new HxCanvas(18, 13, fill);
    });
    ComposeShipSymbols([&](HxColour pen, HxColour fill) {
        ship.push_back({pen, fill});
        return new HxCanvas(18, 13, fill);
    });
    // One factory call per in-use row: 31 + 39 air and 28 + 40 ship.
    EXPECT_EQ(31u + 39u, air.size());
    EXPECT_EQ(28u + 40u, ship.size());
    EXPECT_TRUE(air[0].pen == BLACK && air[0].fill == HxColour(176, 196, 222));
    // Side 0's 28 ship rows come first, so index 30 is side 1, row 2, the US Navy with white on
    // grey.
    EXPECT_TRUE(ship[28 + 2].pen == WHITE && ship[28 + 2].fill == HxColour(80, 80, 80));
    EXPECT_EQ(HxColour(176, 196, 222), AirSubTypes[0][0].activeSymbol->GetPixel(5, 5));
    // Rows past the in-use count get no canvas, and RAF's secondSymbol also stays null after
    // composing.
    EXPECT_EQ(nullptr, AirSubTypes[0][31].activeSymbol);
    EXPECT_EQ(nullptr, AirSubTypes[1][5].secondSymbol);
    EXPECT_EQ(nullptr, ShipSubTypes[0][28].symbol);
    EXPECT_NE(nullptr, ShipSubTypes[1][39].symbol);

    // Composing again replaces; a symbol that can't be made stays empty.
    ComposeShipSymbols([](HxColour, HxColour) { return nullptr; });
    EXPECT_EQ(nullptr, ShipSubTypes[1][39].symbol);

    *CorpsMarkerSlot(0, 3, CORPS_ARMOUR) = new HxCanvas(18, 13);
    // Empties the corps marker slots filled through CorpsMarkerSlot.
    ClearCorpsMarkers();
    EXPECT_EQ(nullptr, SubTypes[0][3].corpsMarkers[CORPS_ARMOUR]);

    *CorpsMarkerSlot(1, 0, CORPS_INFANTRY) = new HxCanvas(18, 13);
    // Empties corps markers and air symbols alike.
    FreeNationalitySymbols();
    EXPECT_EQ(nullptr, SubTypes[1][0].corpsMarkers[CORPS_INFANTRY]);
    EXPECT_EQ(nullptr, AirSubTypes[0][0].activeSymbol);
}

}  // namespace
