// Reading chart files: values changed line by line on top of the built-in
// chart, lines that are reported and skipped, loads that are aborted.
#include "tec_fixture.h"

namespace {

// Ends every line, the last one included, with end, so the same lines can be written with LF or
// CRLF.
std::string Lines(const std::vector<std::string> &lines, const char *end) {
    std::string text;
    for (const std::string &l : lines)
        text += l + end;
    return text;
}

TEST_F(TecTest, FileChangesTheLinesItGives) {
    const std::vector<std::string> lines = {
        "# a chart",
        "   # indented comment",
        " \t ",
        "",
        "*CLEAR rest of the line ignored",
        "MP_MOT 199 199 199",
        "  MP_MNT 1 2 3",
        "DIEMOD 3",
        "FLAGS NO_AEC FROSES",
        "*WOODEDROUGH",
        "\tMP_NORMAL 0x10 010 -7",
        "FLAGS 0",
        "+RIVER 5 6",
        "+MAJORRIVER 7 8",
        "+MINORCANAL 0 3",
        "?HRN_HEXSIDES 1",
    };
    for (const char *end : {"\n", "\r\n"}) {
        SCOPED_TRACE(end[0] == '\r' ? "CRLF" : "LF");
        chart.LoadBuiltInTEC();
        EXPECT_EQ(1, chart.LoadTEC(File("change.tec", Lines(lines, end)).c_str()));
        // Each MP_ line sets one column in all three groups. MP_MOT puts 199 in the second
        // entries, and MP_MNT 1 2 3 sets the fifth, so group three's 2 becomes 3.
        EXPECT_EQ(Costs(1), "1 199 1 1 1 1 | 2 199 2 3 2 2 | 2 199 2 2 3 1");
        EXPECT_EQ(3, HexTypes[1].dieMod);
        EXPECT_EQ(TEF_NO_AEC | TEF_FREEZES, HexTypes[1].flags);
        // Numbers take C prefixes: 0x10 is 16 and 010 is 8, and -7 is kept as given.
        EXPECT_EQ(Costs(4), "16 3 2 2 2 3 | 8 6 3 3 3 3 | -7 6 3 3 2 2");
        // WOODEDROUGH keeps its built-in -2 because the file gives it no DIEMOD. FLAGS 0 clears
        // its flags.
        EXPECT_EQ(-2, HexTypes[4].dieMod);
        EXPECT_EQ(0, HexTypes[4].flags);
        EXPECT_EQ(Costs(3), "2 2 1 2 2 2 | 3 4 3 3 3 3 | 2 3 2 2 2 1");  // untouched
        EXPECT_EQ(5, chart.hexsides.river);
        EXPECT_EQ(6, chart.hexsides.riverIced);
        EXPECT_EQ(7, chart.hexsides.majorRiver);
        EXPECT_EQ(8, chart.hexsides.majorRiverIced);
        EXPECT_EQ(0, chart.hexsides.minorCanal);
        // +MINORCANAL 0 3 sets the normal and then the iced value.
        EXPECT_EQ(3, chart.hexsides.minorCanalIced);
        EXPECT_EQ(1, chart.hexsides.hrnHexsides);
    }
}

// A line that isn't understood is reported and skipped; the rest of the file
// is still read.
TEST_F(TecTest, LinesNotUnderstoodAreReportedAndSkipped) {
    struct Case {
        const char *line;
        const char *shown;  // in the message
        bool flagsField;
    } cases[] = {
        {"FLAGS NO_AEC,CM_HALVED", "NO_AEC,CM_HALVED", true},
        {"FLAGS  256", "256", true},
        {"MP_MOT 1 2", "MP_MOT 1 2", false},
        {"  MP_MOT 1 2 x", "MP_MOT 1 2 x", false},
        {"DIEMOD", "DIEMOD", false},
        {"DIEMOD 1,5", "DIEMOD 1,5", false},
        {"+RIVER 3", "+RIVER 3", false},
        {"?HRN_HEXSIDES on", "?HRN_HEXSIDES on", false},
        {"MOVE 1 2 3", "MOVE 1 2 3", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        chart.LoadBuiltInTEC();
        std::string before = Chart();
        std::string path = File("skip.tec", std::string("*CLEAR\n") + c.line + "\n*ROUGH\nDIEMOD 4\n");
        std::string text = c.flagsField
                               ? "unknown text in FLAGS field in line 2 in TEC file '" + path + "':\n'" + c.shown + "'"
                               : "Unknown text in line 2 in TEC file '" + path + "':\n'" + c.shown + "'";
        int ok = 0;
        wxTEST_DIALOG(ok = chart.LoadTEC(path.c_str()), ExpectMessage(text, "HXM", wxOK, wxID_OK));
        EXPECT_EQ(1, ok);
        // ROUGH's built-in DIEMOD is -1, and the file's later DIEMOD 4 shows the rest of the file
        // was read. With -1 put back, the chart must equal before, so the bad line changed
        // nothing.
        HexTypes[2].dieMod = -1;  // the one change the file makes
        EXPECT_EQ(before, Chart());
    }
}

TEST_F(TecTest, ValueLineBeforeAnyTerrainLineIsReported) {
    std::string path = File("early.tec", "DIEMOD 5\n*CLEAR\nDIEMOD 6\n");
    int ok = 0;
    wxTEST_DIALOG(
        ok = chart.LoadTEC(path.c_str()),
        ExpectMessage("Unknown text in line 1 in TEC file '" + path + "':\n'DIEMOD 5'", "HXM", wxOK, wxID_OK));
    EXPECT_EQ(1, ok);
    EXPECT_EQ(6, HexTypes[1].dieMod);
    EXPECT_EQ(0, HexTypes[0].dieMod);
}

// Lines longer than 299 characters go on as the next line, which is counted.
TEST_F(TecTest, OverLongLineIsReadInPieces) {
    std::string path =
        File("long.tec", "#" + std::string(310, 'x') + "\nBOGUS\n*CLEAR\nDIEMOD" + std::string(300, ' ') + "4\n");
    int ok = 0;
    wxTEST_DIALOG(
        ok = chart.LoadTEC(path.c_str()),
        ExpectMessage("Unknown text in line 2 in TEC file '" + path + "':\n'" + std::string(12, 'x') + "'", "HXM", wxOK,
                      wxID_OK),
        ExpectMessage("Unknown text in line 3 in TEC file '" + path + "':\n'BOGUS'", "HXM", wxOK, wxID_OK),
        ExpectMessage("Unknown text in line 5 in TEC file '" + path + "':\n'DIEMOD" + std::string(293, ' ') + "'",
                      "HXM", wxOK, wxID_OK),
        ExpectMessage("Unknown text in line 6 in TEC file '" + path + "':\n'4'", "HXM", wxOK, wxID_OK));
    EXPECT_EQ(1, ok);
    EXPECT_EQ(0, HexTypes[1].dieMod);
}

// An aborted or impossible load puts back the chart and the name in use.
TEST_F(TecTest, FailedLoadKeepsTheChartInUse) {
    std::string first = File("first.tec", "*CLEAR\nDIEMOD 5\n+RIVER 3 3\n");
    // LoadTECFile keeps the name it was given in fileName, which the failed loads below must leave
    // unchanged.
    ASSERT_EQ(1, chart.LoadTECFile(first.c_str()));
    EXPECT_EQ(first, chart.fileName);
    const std::string inUse = Chart();

    struct Case {
        const char *name;
        const char *text;  // null: no such file
        const char *message;
    } cases[] = {
        {"terrain.tec", "*CLEAR\nDIEMOD 9\n\n*SEA\n",
         "Unknown terrain type 'SEA' in line 4 in TEC file '%s',\nTEC loading aborted!"},
        {"option.tec", "+RIVER 0 0\n ?HRN_OPTION 1\n",
         "Unknown option '?HRN_OPTION 1' in line 2 in TEC file '%s',\nTEC loading aborted!"},
        {"hexside.tec", "?HRN_HEXSIDES 1\n+CANAL 1 1\n",
         "Unknown hexside '+CANAL 1 1' in line 2 in TEC file '%s',\nTEC loading aborted!"},
        {"missing.tec", nullptr, "Failed to open TEC file '%s'!\nReverting back to default QV TEC"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // terrain.tec's DIEMOD 9 comes before the aborting SEA line, yet the chart must still
        // equal the one in use. The missing case points into a folder that doesn't exist under the
        // temp dir.
        std::string path = c.text ? File(c.name, c.text) : testing::TempDir() + "no/such/" + c.name;
        std::string text = c.message;
        // The %s in each message is replaced by the path the load was given.
        text.replace(text.find("%s"), 2, path);
        int ok = 1;
        wxTEST_DIALOG(ok = chart.LoadTECFile(path.c_str()), ExpectMessage(text, "HXM", wxOK, wxID_OK));
        // An unknown terrain, an unknown ? option and an unknown + hexside abort the load, unlike
        // an unknown value line, and LoadTECFile returns 0.
        EXPECT_EQ(0, ok);
        EXPECT_EQ(first, chart.fileName);
        EXPECT_EQ(inUse, Chart());
    }
}

// Every file starts from the built-in chart: of an earlier file only what the
// built-in chart has no value for remains.
TEST_F(TecTest, SecondFileStartsFromTheBuiltInChart) {
    ASSERT_EQ(1, chart.LoadTEC(File("a.tec", "*NONE\nFLAGS NO_AEC\n*CLEAR\nDIEMOD 7\n+MAJORRIVER 3 5\n").c_str()));
    ASSERT_EQ(1, chart.LoadTEC(File("b.tec", "# nothing\n").c_str()));
    // b.tec changes nothing, yet CLEAR's DIEMOD is back to 0 and majorRiver to 2, because b starts
    // from the built-in chart. majorRiverIced 5 and NONE's NO_AEC remain because the built-in
    // chart has no value for them.
    EXPECT_EQ(0, HexTypes[1].dieMod);
    EXPECT_EQ(2, chart.hexsides.majorRiver);
    EXPECT_EQ(5, chart.hexsides.majorRiverIced);
    EXPECT_EQ(TEF_NO_AEC, HexTypes[0].flags);
}

TEST_F(TecTest, NamedChartFile) {
    // No name: nothing to load and nothing said.
    std::string before = Chart();
    // With a null name, LoadTEC returns 0.
    EXPECT_EQ(0, chart.LoadTEC(nullptr));
    EXPECT_EQ(before, Chart());

    // A name written on Windows finds the file whatever its letter case.
    std::string path = File("case.tec", "*CLEAR\nDIEMOD 2\n");
    // Swaps the last eight characters, the name case.tec, for CASE.TEC, so only the file name's
    // letter case differs.
    std::string upper = path.substr(0, path.size() - 8) + "CASE.TEC";
    EXPECT_EQ(1, chart.LoadTECFile(upper.c_str()));
    EXPECT_EQ(upper, chart.fileName);
    // fileName keeps the upper-case spelling, while the values come from case.tec.
    EXPECT_EQ(2, HexTypes[1].dieMod);
}

}  // namespace
