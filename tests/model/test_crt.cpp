// The built-in combat results table, lookup by odds and die, and the table
// as View CRT shows it.
#include "common/hxmtest.h"
#include "model/crt.h"

#include <cstdlib>
#include <string>

namespace {

class CrtTest : public HxmTest {
  protected:
    void SetUp() override {
        HxmTest::SetUp();
        // Puts the built-in table in the working one and gives it the name the View CRT text
        // prints.
        table.LoadBuiltInCRT();
        table.fileName = "<built-in>";
    }
    CombatResultsTable table;
};

TEST_F(CrtTest, LookupByOddsAndDieOnTheBuiltInTable) {
    // The built-in table covers die rolls -1 to 8.
    EXPECT_EQ(-1, CRTMinDie);
    EXPECT_EQ(8, CRTMaxDie);
    struct Case {
        float odds;
        int die;
        int result;
    } cases[] = {
        {0.3f, -1, CRT_AE},       {0.3f, 8, CRT_AR},       {0.f, 5, CRT_AH},      {0.33f, 8, CRT_AR},
        {1.f / 3.f, 8, CRT_HX},   {0.49f, 6, CRT_AS},      {0.5f, 6, CRT_HX},     {0.99f, 8, CRT_DR},
        {1.f, 8, CRT_DH},         {1.49f, 0, CRT_AE},      {1.5f, 0, CRT_AH},     {2.f, 4, CRT_EX},
        {3.f, 3, CRT_HX},         {4.f, 3, CRT_DR},        {5.f, 0, CRT_EX},      {6.99f, 0, CRT_EX},
        {7.f, 0, CRT_HX},         {8.f, -1, CRT_DR},       {8.99f, 0, CRT_DR},    {9.f, 0, CRT_DH},
        {100.f, -1, CRT_DR},      {100.f, 8, CRT_DE},      // table corners
        {2.f, -5, CRT_AE},        {2.f, -100, CRT_AE},     {2.f, 9, CRT_DE},      {0.3f, 1000, CRT_AR},  // clamped
    };
    // Odds pick the highest column whose ratio they reach: 0.33 still falls in 1:4 while exactly
    // 1/3 gives 1:3, and 0.99 gives 1:2 but 1.0 gives 1:1. Dice outside -1..8 are clamped, so die
    // 9 at 2:1 reads row 8 and gives DE.
    for (const Case &c : cases)
        EXPECT_EQ(c.result, odds2result(c.odds, c.die)) << c.odds << " " << c.die;
}

TEST_F(CrtTest, ResultNames) {
    EXPECT_STREQ("AE", result2name(CRT_AE));
    EXPECT_STREQ("DXM", result2name(CRT_DXM));
    EXPECT_STREQ("BXM", result2name(CRT_BXM));
    // No custom results in the built-in table: their slots name nothing.
    EXPECT_STREQ("", result2name(0));
    EXPECT_STREQ("", result2name(-54));
    EXPECT_STREQ("", result2name(-1000));
    EXPECT_STREQ("", result2name(20));
}

TEST_F(CrtTest, ParseResult) {
    struct Case {
        const char *text;
        int code;
        const char *token, *rest;
    } cases[] = {
        {"DXM rest", CRT_DXM, "DXM", "rest"}, {"  BX\t \tY", CRT_BX, "BX", "Y"}, {"**", 0, "**", ""},
        {"ae", -1, "ae", ""},                  {"DE\r", CRT_DE, "DE", "\r"},      {"", -1, "", ""},
        {"LONGTOKEN X", -1, "LONG", "X"},  // cut to the buffer: names nothing
    };
    for (const Case &c : cases) {
        // Five bytes hold four characters and the terminator, so "LONGTOKEN" comes back as "LONG".
        char token[5];
        const char *rest = nullptr;
        // Leading blanks and tabs are skipped, and rest points past those after the token, but a
        // carriage return stays in rest; "**" parses as 0, while lowercase "ae", an empty text and
        // a cut token give -1.
        EXPECT_EQ(c.code, parseresult(c.text, &rest, token, sizeof token)) << c.text;
        EXPECT_STREQ(c.token, token) << c.text;
        EXPECT_STREQ(c.rest, rest) << c.text;
    }
}

TEST_F(CrtTest, ViewCRTShowsTheBuiltInTable) {
    std::string text = table.CRTText();
    // The header names the thirteen odds columns; each die row starts with the die right-aligned
    // in two places, then a tab and a three-character cell per column.
    EXPECT_EQ(0u, text.find("CRT: <built-in>\n\n\t1:4\t1:3\t1:2\t1:1\t1.5:1\t2:1\t3:1\t4:1\t5:1\t6:1\t7:1\t8:1\t9:1\n"
                            "-1: \tAE \tAE \tAE \tAE \tAE \tAE \tAH \tAR \tAS \tDR \tDR \tDR \tDR \n"
                            " 0: \tAE \tAE \tAE \tAE \tAH \tAH \tAR \tAS \tEX \tEX \tHX \tDR \tDH \n"));
    EXPECT_NE(std::string::npos,
              text.find("\n 8: \tAR \tHX \tDR \tDH \tDE \tDE \tDE \tDE \tDE \tDE \tDE \tDE \tDE \n"));
    EXPECT_EQ(text.size() - 1, text.rfind('\n'));  // ten rows and no note
    EXPECT_EQ(std::string::npos, text.find("NOTE"));
    // ShowCRT must show the same text in a message box titled "HXM" with an OK button.
    wxTEST_DIALOG(table.ShowCRT(), ExpectMessage(text, "HXM", wxOK, wxID_OK));
}

// The table shipped for new games is the built-in one written as a file.
TEST_F(CrtTest, ShippedTableEqualsTheBuiltInOne) {
    const char *runtime = getenv("HXM_RUNTIME");
    ASSERT_TRUE(runtime) << "HXM_RUNTIME names the runtime folder";
    // Zeroing the working table first makes every matching cell come from the file, since a load
    // keeps the cells of die rolls the file gives no row for.
    for (int c = 0; c < CRT_COLUMNS; ++c)
        for (int d = 0; d < CRT_ROWS; ++d)
            CurrentCRT[c][d] = 0;
    ASSERT_EQ(1, table.LoadCRTFile((std::string(runtime) + "/qv.crt").c_str()));
    EXPECT_EQ(-1, CRTMinDie);
    EXPECT_EQ(8, CRTMaxDie);
    EXPECT_EQ(0, CustomResultCount);
    for (int d = -1; d <= 8; ++d)
        for (int c = 0; c < CRT_COLUMNS; ++c)
            EXPECT_EQ(BuiltInCRT[d + 4][c], CurrentCRT[c][d + 4]) << d << " " << CRTOddsNames[c];
}

}  // namespace
