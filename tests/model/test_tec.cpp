// The built-in terrain effects chart, the keywords of a chart file and the
// chart files the program ships.
#include "tec_fixture.h"

#include <cstdlib>

namespace {

TEST_F(TecTest, BuiltInChartValues) {
    // Costs gives a type's MP values in three groups of six. These are the built-in ones.
    EXPECT_EQ(Costs(1), "1 1 1 1 1 1 | 2 4 2 3 2 2 | 2 3 2 2 2 1");
    EXPECT_EQ(Costs(6), "3 6 3 3 2 2 | 3 6 3 3 3 3 | 4 19 4 4 3 3");
    EXPECT_EQ(Costs(26), "5 19 4 5 4 5 | 6 19 4 6 5 6 | 5 19 4 5 4 5");
    EXPECT_EQ(Costs(31), "3 6 3 3 2 3 | 4 19 4 4 3 4 | 3 6 3 3 2 3");
    // Each of these types has 19 in every entry of the built-in chart.
    for (int type : {0, 8, 13, 16, 17, 19})
        EXPECT_EQ(Costs(type), "19 19 19 19 19 19 | 19 19 19 19 19 19 | 19 19 19 19 19 19") << type;

    struct Case {
        int type, dieMod, flags;
    } cases[] = {{1, 0, 256},   {4, -2, 256}, {5, -2, 70},  {7, -1, 222}, {9, 0, 147},  {11, -1, 66},
                 {12, -1, 192}, {14, -2, 128}, {15, -1, 64}, {18, 0, 19},  {20, 0, 0},   {22, -2, 198},
                 {30, -1, 95},  {31, -1, 79}};
    // dieMod and flags are checked on their own for a sample of types. Type 20 has 0 for both.
    for (const Case &c : cases) {
        EXPECT_EQ(c.dieMod, HexTypes[c.type].dieMod) << c.type;
        EXPECT_EQ(c.flags, HexTypes[c.type].flags) << c.type;
    }

    EXPECT_EQ(0, chart.hexsides.minorCanal);
    EXPECT_EQ(0, chart.hexsides.minorCanalIced);
    EXPECT_EQ(1, chart.hexsides.river);
    EXPECT_EQ(0, chart.hexsides.riverIced);
    EXPECT_EQ(2, chart.hexsides.majorRiver);
    EXPECT_EQ(0, chart.hexsides.hrnHexsides);
}

// What the built-in chart has no value for keeps what was there before.
TEST_F(TecTest, BuiltInChartLeavesWhatItHasNoValueFor) {
    HexTypes[27].mp[0] = 5;
    HexTypes[32].dieMod = -3;
    // Type 0's costs are built in, but its flags are not, so the flags set here survive.
    HexTypes[0].flags = TEF_NO_AEC;
    HexTypes[16].flags = TEF_FREEZES;
    chart.hexsides.majorRiverIced = 4;
    // river is the control: the built-in chart does have a value for it, so the 9 goes back to 1.
    chart.hexsides.river = 9;
    chart.LoadBuiltInTEC();
    EXPECT_EQ(5, HexTypes[27].mp[0]);
    EXPECT_EQ(-3, HexTypes[32].dieMod);
    EXPECT_EQ(TEF_NO_AEC, HexTypes[0].flags);
    EXPECT_EQ(TEF_FREEZES, HexTypes[16].flags);
    EXPECT_EQ(4, chart.hexsides.majorRiverIced);
    EXPECT_EQ(1, chart.hexsides.river);
}

TEST(TecKeywordTest, TerrainKeywordsAreMatchedAsPrefixesInOrder) {
    struct Case {
        const char *text;
        int type;
    } cases[] = {
        {"WOODEDROUGH", 4}, {"WOODS", 3},           {"JUNGLE", 23},      {"JUNGLESWAMP", 26},
        {"JUNGLEMNT x", 25}, {"JUNGLEROUGH", 24},   {"RAVINES", 15},     {"EXTREMERAVINES", 31},
        {"LAKE", 9},        {"WOODEDLAKE", 10},     {"SALTLAKE", 18},    {"INTIRRIGATION", 30},
        {"CLEARING", 1},    {"NONE", 0},            {"SEA", -1},         {"clear", -1},
        {" CLEAR", -1},     {"", -1},
    };
    // Worked: JUNGLESWAMP gives 26, not JUNGLE's 23, so longer keywords are matched ahead of the
    // shorter ones they start with. CLEARING gives CLEAR's 1, and text after a keyword is ignored.
    // Matching is case-sensitive and doesn't skip leading spaces, and -1 means no match.
    for (const Case &c : cases)
        EXPECT_EQ(c.type, terrain2type(c.text)) << c.text;
}

TEST(TecKeywordTest, FlagFields) {
    struct Case {
        const char *field;
        int flags;
    } cases[] = {
        {"0", 0},
        {"", 0},
        {"NO_AEC CM_HALVED", TEF_NO_AEC | TEF_CM_HALVED},
        {"\tGS_HALVED\t INF_HALVED", TEF_GS_HALVED | TEF_ATTACKER_HALVED},
        {"MNT_HALVEDART_HALVEDFROSES", TEF_MOUNTAIN_HALVED_TOO | TEF_ARTILLERY_HALVED | TEF_FREEZES},
        {"0 FROSES\n junk", TEF_FREEZES},
        {"NO_AEC,CM_HALVED", -1},
        {"256", -1},
        {"no_aec", -1},
    };
    // Tabs and spaces separate keywords, which may also run together. A field of 0 or an empty
    // field gives 0, and nothing after a newline is read. A comma, any other number or lower case
    // makes the whole field -1. INF_HALVED sets TEF_ATTACKER_HALVED and FROSES sets TEF_FREEZES.
    for (const Case &c : cases)
        EXPECT_EQ(c.flags, tecflags(c.field)) << c.field;
}

// The chart shipped for new games is the built-in one written as a file.
TEST_F(TecTest, ShippedChartEqualsTheBuiltInOne) {
    const char *runtime = getenv("HXM_RUNTIME");
    // The test stops here unless HXM_RUNTIME names the folder holding qv.tec.
    ASSERT_TRUE(runtime) << "HXM_RUNTIME names the runtime folder";
    std::string before = Chart();
    EXPECT_EQ(1, chart.LoadTEC((std::string(runtime) + "/qv.tec").c_str()));
    // Loading qv.tec must change nothing, since the file holds exactly the built-in values.
    EXPECT_EQ(before, Chart());
}

}  // namespace
