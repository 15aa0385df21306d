// Reading combat results table files: rows, custom results, refusals that
// keep the table in use.
#include "common/hxmtest.h"
#include "common/tempfiles.h"
#include "model/crt.h"

#include <string>
#include <vector>

namespace {

class CrtFileTest : public HxmTest {
  protected:
    void SetUp() override {
        HxmTest::SetUp();
        table.LoadBuiltInCRT();
        table.fileName = "<built-in>";
    }
    std::string File(const char *name, const std::string &text) { return files.Write(name, text); }
    // The whole working table as text, to compare tables.
    static std::string Working() {
        // Captures the die range, every working cell and the custom result names, so a refused
        // load can be shown to change none of them.
        std::string s = std::to_string(CRTMinDie) + ".." + std::to_string(CRTMaxDie) + "\n";
        for (int d = 0; d < CRT_ROWS; ++d) {
            for (int c = 0; c < CRT_COLUMNS; ++c)
                s += std::to_string(CurrentCRT[c][d]) + " ";
            s += "\n";
        }
        for (int k = 0; k < CustomResultCount; ++k)
            s += std::string(result2name(-k)) + " ";
        return s;
    }
    CombatResultsTable table;
    TempFiles files;
};

std::string Row(const char *die, const char *cells) { return std::string(die) + " " + cells; }
// A comment of the longest line a table reads.
std::string LongComment() {
    std::string text = "# a comment as long as a line can be, whose tail is the next line ";
    // The 254 characters fill the line a table reads, so the row appended after it in
    // FileRowsReplaceTheirDieRolls is read on its own and sets die 4.
    return text + std::string(254 - text.size(), '.');
}
const char *const AllDE = "DE DE DE DE DE DE DE DE DE DE DE DE DE";

TEST_F(CrtFileTest, FileRowsReplaceTheirDieRolls) {
    const std::vector<std::string> lines = {
        "; a table",
        "  # indented comment",
        "\t",
        "-3\tAE AH AR AS EX HX DR DH DE AQ AD DD AL",
        LongComment() + "4 DL AX DX DXM BX BXM AE AE AE AE AE AE AE",
        " +10 " + std::string(AllDE),
    };
    // Both line endings must give the same table, so each pass reloads the built-in one first.
    for (const char *end : {"\n", "\r\n"}) {
        SCOPED_TRACE(end[0] == '\r' ? "CRLF" : "LF");
        table.LoadBuiltInCRT();
        std::string text;
        for (const std::string &l : lines)
            text += l + end;
        std::string path = File("rows.crt", text);
        ASSERT_EQ(1, table.LoadCRTFile(path.c_str()));
        EXPECT_EQ(path, table.fileName);
        EXPECT_EQ(-3, CRTMinDie);
        EXPECT_EQ(10, CRTMaxDie);
        EXPECT_EQ(CRT_AE, odds2result(0.1f, -3));
        // Die -10 lies below the new minimum -3 and is clamped onto that row, whose 9:1 cell is
        // AL.
        EXPECT_EQ(CRT_AL, odds2result(9.f, -10));
        EXPECT_EQ(CRT_DL, odds2result(0.1f, 4));
        EXPECT_EQ(CRT_BXM, odds2result(2.f, 4));
        EXPECT_EQ(CRT_DE, odds2result(9.f, 12));
        // A die roll no row gives keeps the table's cells before.
        EXPECT_EQ(CRT_AE, odds2result(1.f, 0));
        // Die 9 is inside the new range -3..10, yet no row sets it, so the cell the built-in load
        // left there, -1, comes back.
        EXPECT_EQ(-1, odds2result(1.f, 9));
    }
}

TEST_F(CrtFileTest, OneRowTableHoldsEveryDieRoll) {
    // With a single row at die 0 the range is 0..0, so dice -4 and 10 are both clamped onto that
    // row.
    ASSERT_EQ(1, table.LoadCRTFile(File("one.crt", Row("0", AllDE)).c_str()));
    EXPECT_EQ(CRT_DE, odds2result(0.1f, -4));
    EXPECT_EQ(CRT_DE, odds2result(0.1f, 10));
}

TEST_F(CrtFileTest, CustomResults) {
    // ALLOW_CUSTOM_RESULTS admits names outside the standard set: "**" becomes result 0 and
    // CAPTURED result -1, two in all.
    std::string path = File("custom.crt", "ALLOW_CUSTOM_RESULTS\n0 ** AE AE AE AE AE AE AE AE AE AE AE CAPTURED\n");
    ASSERT_EQ(1, table.LoadCRTFile(path.c_str()));
    EXPECT_EQ(2, CustomResultCount);
    EXPECT_EQ(0, odds2result(0.1f, 5));
    EXPECT_EQ(-1, odds2result(9.f, -1));
    EXPECT_STREQ("**", result2name(0));
    EXPECT_STREQ("CAPTURED", result2name(-1));
    std::string text = table.CRTText();
    // View CRT prints custom names with a trailing '*' and, after the rows, the note explaining
    // it.
    EXPECT_NE(std::string::npos, text.find("\n 0: \t***\tAE \tAE "));
    EXPECT_NE(std::string::npos, text.find("\tAE \tCAPTURED*\n\nNOTE: asterisk after result name ('XX*') means "
                                           "non-standard combat result that is NOT automaticaly handled by HXM."));

    // The built-in table again: its range, no custom results.
    table.LoadBuiltInCRT();
    EXPECT_EQ(0, CustomResultCount);
    EXPECT_EQ(CRT_AE, odds2result(0.1f, -3));
    EXPECT_EQ(CRT_AR, odds2result(0.1f, 10));
}

// Every refusal keeps the table in use under its name.
TEST_F(CrtFileTest, RefusedFilesKeepTheTableInUse) {
    // The table each refused load below must leave in place, its name included.
    std::string first = File("first.crt", "ALLOW_CUSTOM_RESULTS\n1 " + std::string(AllDE) + "\n2 " + AllDE + " X\n");
    ASSERT_EQ(1, table.LoadCRTFile(first.c_str()));
    const std::string inUse = Working();

    std::string custom56 = "ALLOW_CUSTOM_RESULTS\n";
    // The load is refused at the 56th "C" cell: four full rows of 13 and three cells come before
    // die 0 at 1:1.
    for (int die = -4; die <= 0; ++die)
        custom56 += std::to_string(die) + " C C C C C C C C C C C C C\n";
    // A message names the die and the odds column of the first bad cell, then the rest of the line
    // from that cell with "^here" appended. A row short of cells shows nothing before "^here";
    // "**" is refused without the custom line and a nine-character name even with it. A row
    // without a die, and a file with no rows, are refused without a message.
    struct Case {
        const char *name;
        std::string text;
        std::string message;  // "" for none
    } cases[] = {
        {"low.crt", Row("0", AllDE) + "\n" + Row("-5", AllDE), "CRT load error: smallest possible die roll is -4\n"},
        {"high.crt", Row("11", AllDE), "CRT load error: largest possible die roll is 10\n"},
        {"stars.crt", "0 AE AE ** AE AE AE AE AE AE AE AE AE AE\n",
         "Illegal CRT entry for die 0 / odds 1:2\n** AE AE AE AE AE AE AE AE AE AE^here"},
        {"unknown.crt", Row("2", AllDE) + "\n3 AE AE AE AE XX AE AE AE AE AE AE AE AE",
         "Illegal CRT entry for die 3 / odds 1.5:1\nXX AE AE AE AE AE AE AE AE^here"},
        {"short.crt", "2 AE AE\r\n", "Illegal CRT entry for die 2 / odds 1:2\n^here"},
        {"longname.crt", "ALLOW_CUSTOM_RESULTS\n1 AE NINECHARS AE AE AE AE AE AE AE AE AE AE AE\n",
         "Illegal CRT entry for die 1 / odds 1:3\nNINECHARS AE AE AE AE AE AE AE AE AE AE AE^here"},
        {"many.crt", custom56, "Illegal CRT entry for die 0 / odds 1:1\nC C C C C C C C C C^here"},
        {"nodie.crt", Row("0", AllDE) + "\nDE DE DE DE DE DE DE DE DE DE DE DE DE\n", ""},
        {"empty.crt", "# only a comment\n\n", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = File(c.name, c.text);
        // ok starts at 1, so each case must set it to 0 by refusing.
        int ok = 1;
        if (c.message.empty())
            ok = table.LoadCRTFile(path.c_str());
        else
            wxTEST_DIALOG(ok = table.LoadCRTFile(path.c_str()), ExpectMessage(c.message, "HXM", wxOK, wxID_OK));
        EXPECT_EQ(0, ok);
        EXPECT_EQ(first, table.fileName);
        EXPECT_EQ(inUse, Working());
    }

    // A path in a folder that does not exist gives the not-found message.
    std::string missing = testing::TempDir() + "no/such.crt";
    int ok = 1;
    wxTEST_DIALOG(ok = table.LoadCRTFile(missing.c_str()),
                  ExpectMessage("CRT file '" + missing + "' not found!", "HXM", wxOK, wxID_OK));
    EXPECT_EQ(0, ok);
    EXPECT_EQ(first, table.fileName);
    EXPECT_EQ(inUse, Working());
}

}  // namespace
