// Reading and writing whole scenarios: the sample game survives a round trip
// byte for byte, every value reaches its place, and the versions, the map
// file and the tables named by a file are checked.
#include "scenariofixture.h"

#include "app/settings.h"

#include "mapview/mymap.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/hit.h"
#include "model/replpool.h"
#include "model/rulevalues.h"
#include "model/scenario.h"
#include "model/sit.h"

#include <wx/frame.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Reads a whole file as raw bytes. Binary mode leaves line endings untouched, so two saves can be
// compared exactly. A file that can't be opened yields an empty string.
std::string Slurp(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the first `from` of the text.
std::string Replace(std::string text, const std::string &from, const std::string &to) {
    // A missing `from` is recorded as a test failure and the text is returned unchanged. A stale
    // marker therefore shows up as an error instead of silently testing an unmodified file.
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Returns the first hit marker of the given hit type in the hex's stack, or nullptr if there is
// none. The kind is checked before the cast, so only CNT_HIT counters are treated as MyHit.
MyHit *FindHit(MySit *sit, int type) {
    for (Counter *c = sit->GetStack(); c; c = c->GetNext())
        if (c->GetKind() == CNT_HIT && static_cast<MyHit *>(c)->GetType() == type)
            return static_cast<MyHit *>(c);
    return nullptr;
}

}  // namespace

// Loads the sample, saves it as a.scn, reads that back, then saves b.scn. The fingerprint must
// survive the round trip and both saved files must be identical, so writing and reading lose
// nothing the sample contains.
TEST_F(ScenarioTest, SampleGameRoundTripIsByteIdentical) {
    const char *runtime = getenv("HXM_RUNTIME");
    ASSERT_TRUE(runtime);
    // The sample names its map and tables by plain names: they are found in
    // the working folder.
    wxSetWorkingDirectory(runtime);
    // The status bar is created so the load has somewhere to report its result text, which is
    // checked below.
    frame->CreateStatusBar();

    // shown collects the texts of the dialogs answered during loading. The first one is printed on
    // failure, guarded because the list may be empty.
    ASSERT_EQ(LoadAnswering("kald.scn"), 1) << (shown.empty() ? "" : shown[0]);
    EXPECT_TRUE(shown.empty()) << shown[0];
    EXPECT_EQ(Bytes(frame->GetStatusBar()->GetStatusText()), "File loaded ok");
    // A successful load leaves the game named after its file and unmodified.
    EXPECT_EQ(map->scenarioNamed, 1);
    EXPECT_EQ(map->modified, 0);
    EXPECT_EQ(map->crt.fileName, "qv.crt");
    EXPECT_EQ(map->tec.fileName, "qv.tec");
    const std::string first = Fingerprint();

    const std::string a = PathOf("a.scn"), b = PathOf("b.scn");
    // Saving under a new path makes that path the scenario's file name, which the next load
    // replaces again.
    ASSERT_EQ(map->SaveScenario(a.c_str(), MakeBackups), 1);
    EXPECT_EQ(map->scenarioFileName, a);
    // Everything that was read is back after reading what was written.
    ASSERT_EQ(LoadAnswering(a), 1);
    EXPECT_EQ(Fingerprint(), first);
    ASSERT_EQ(map->SaveScenario(b.c_str(), MakeBackups), 1);
    const std::string textA = Slurp(a), textB = Slurp(b);
    // The size floor rejects the case where both saves are equal only because each wrote almost
    // nothing.
    EXPECT_GT(textA.size(), 10000u);
    EXPECT_TRUE(textA == textB) << "the second save differs from the first";
}

// Loads the small fixture file and checks that the header, date, phase, weather, rules,
// configuration, losses, counters, hit markers, hex owner and pools each land in their global or
// map field.
TEST_F(ScenarioTest, EveryValueReachesItsPlace) {
    WriteText("small.scn", SmallScenarioText());
    ASSERT_EQ(LoadAnswering("small.scn"), 1) << (shown.empty() ? "" : shown[0]);
    EXPECT_EQ(map->width, W);
    EXPECT_EQ(map->height, H);
    EXPECT_EQ(map->mapFileName, "small.map");
    EXPECT_EQ(map->GetHex(2, 1)->GetHexNumber(), 106);
    EXPECT_EQ(Year, 42);
    EXPECT_EQ(Month, 11);
    EXPECT_EQ(Turn, 2);
    EXPECT_EQ(CurrentPlayer, SIDE_ALLIED);
    EXPECT_EQ(Phase, PHASE_COMBAT);
    EXPECT_EQ(Weather[3], WEATHER_SNOW);
    EXPECT_EQ(Ice[3], 1);
    EXPECT_EQ(Weather[20], WEATHER_MUD);
    EXPECT_EQ(Turns, 2);
    // Both values come from one CorpsZOC line, slot 0 filling CorpsZOC and slot 1 filling
    // U2CorpsZOC.
    EXPECT_EQ(U2CorpsZOC, 0);
    EXPECT_EQ(CorpsZOC, 2);
    EXPECT_EQ(CMV, 1);
    EXPECT_EQ(map->cmPassword, "s3cret word");
    // Without CRT and TEC lines the built-in tables are in use.
    EXPECT_EQ(map->crt.fileName, "<built-in>");
    EXPECT_EQ(map->tec.fileName, "<built-in>");
    // Loss tables are indexed first by the file's year and month, here 42 and 11.
    EXPECT_EQ(map->losses[42][11][1][1], 9);
    EXPECT_EQ(map->isolatedLosses[42][11][1][0], 4);

    // Counters in their hexes, with their hex as position, and hit markers
    // made again from the hexes' values.
    EXPECT_EQ(map->GetSit(1, 0)->CountCounters(), 2);
    EXPECT_EQ(map->GetSit(1, 1)->CountCounters(), 2);
    Counter *ship = map->GetSit(0, 1)->GetFirstShip();
    ASSERT_TRUE(ship);
    int x, y;
    // A ship's position is its hex's column and row, set while the stack is read.
    ship->GetPosition(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 1);
    MyHit *af = FindHit(map->GetSit(0, 0), HIT_AIRFIELD);
    ASSERT_TRUE(af);
    EXPECT_EQ(af->GetCount(), 2);
    ASSERT_TRUE(FindHit(map->GetSit(2, 1), HIT_AXIS_MINES));
    EXPECT_EQ(FindHit(map->GetSit(2, 1), HIT_AXIS_MINES)->GetCount(), 3);
    EXPECT_TRUE(FindHit(map->GetSit(2, 1), HIT_RAIL));
    EXPECT_EQ(map->GetSit(0, 0)->GetOwner(), SIDE_AXIS);
    EXPECT_EQ(ReplPools[1].GetCount(), 1);
    EXPECT_EQ(AirReplPools[0].GetCount(), 1);
    EXPECT_EQ(ReplPools[0].GetCount(), 0);
}

// PHASE_SETUP itself is not written. The saved header must carry SetupSavedPhase instead, and the
// whole first line is compared, with '-' where an empty game has no map name.
TEST_F(ScenarioTest, SetupModeSavesThePhaseItLeft) {
    Phase = PHASE_SETUP;
    SetupSavedPhase = PHASE_MOVEMENT;
    ASSERT_EQ(map->SaveScenario(PathOf("setup.scn").c_str(), MakeBackups), 1);
    const std::string text = ReadText("setup.scn");
    EXPECT_EQ(text.substr(0, text.find('\n')), "HXM/SCN:09.00 2 3 - 0 0 0 0 8") << "map name of an empty game";
}

// Each case swaps the magic of the small file and answers the first dialog with OK or Cancel. It
// then checks whether the file loads, which question was asked and which version numbers are
// recorded.
TEST_F(ScenarioTest, VersionsAndTheirQuestions) {
    const std::string base = SmallScenarioText();
    // The weather section of an old file: 21 numbers for zones A to G.
    std::string weather40;
    {
        // The weather section runs from after the header line up to "Rules>". Only the 08.00 case
        // replaces it with the 21-number form below.
        const size_t start = base.find('\n') + 1, end = base.find("Rules>");
        weather40 = base.substr(start, end - start);
    }
    const std::string weather21 = "0 0 0 3 0 0 0  0 0 0 1 0 0 0  0 0 0 0 0 0 0\n";
    // The text shown for a file older than the program; each case puts its own version in place of
    // %s.
    const std::string newer = "This scenario file has version number %s, but your\ngame uses newer version 09.00. File "
                              "may not contain all\nthe information supported by your version of the HXM.";
    struct Case {
        const char *magic;
        bool oldWeather;
        int answer;
        int loaded;
        std::string question;
        int version, minor;
    } cases[] = {
        {"HXM/SCN:09.00", false, wxID_OK, 1, "", 9, 0},
        {"HXM/SCN:08.00", true, wxID_OK, 1, Replace(newer, "%s", "08.00"), 8, 0},
        {"HXM/SCN:09.01", false, wxID_OK, 1,
         "This scenario file has version number 09.01, but your\ngame uses older version 09.00. File may contain "
         "some\ninformation not supported by your version of the HXM.",
         9, 1},
        {"HXM/SCN:10.00", false, wxID_CANCEL, 0,
         "This scenario file has major version number 10.00, but your,\ngame only supports older version 09.00, "
         "trying to load it propablycrashes HXM\n\nTry to load anyway (not recommended)?",
         0, 0},
        {"HXM/SCN:10.00", false, wxID_OK, 1, "", 10, 0},
        {"HXM-SCN:09.00", false, wxID_CANCEL, 0,
         "This scenario file uses unrecognized format!\n\nTry to load anyway (not recommended)?", 0, 0},
        {"HXM-SCN:09.00", false, wxID_OK, 1, "", 9, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.magic) + (k.answer == wxID_OK ? " OK" : " Cancel"));
        std::string text = Replace(base, "HXM/SCN:09.00", k.magic);
        if (k.oldWeather)
            text = Replace(text, weather40, weather21);
        WriteText("v.scn", text);
        // A named game, zone 20 weather and a zero version are set before each load. A declined
        // load must leave the name, and an old file must leave zone 20 alone.
        map->scenarioNamed = 1;
        map->scenarioFileName = "game in play";
        Weather[20] = WEATHER_WINTER;
        ScenarioVersion = 0;
        EXPECT_EQ(LoadAnswering("v.scn", k.answer), k.loaded);
        // A case that expects a question fails at once when no dialog was shown.
        ASSERT_FALSE(shown.empty() && !k.question.empty());
        if (!k.question.empty()) {
            EXPECT_EQ(shown[0], k.question);
        }
        if (!k.loaded) {
            // Declined: the game in play is untouched.
            EXPECT_EQ(map->scenarioFileName, "game in play");
            // Year is reset to 0 after each accepted case, so 0 here shows that the declined
            // file's year 42 was not taken over.
            EXPECT_EQ(Year, 0);
            continue;
        }
        EXPECT_EQ(ScenarioVersion, k.version);
        EXPECT_EQ(ScenarioMinorVersion, k.minor);
        EXPECT_EQ(Weather[3], WEATHER_SNOW);
        // An old file knows zones A to G only; the others keep their weather.
        EXPECT_EQ(Weather[20], k.oldWeather ? WEATHER_WINTER : WEATHER_MUD);
        // The same three counters come back for every accepted version and magic.
        EXPECT_EQ(map->GetSit(2, 1)->CountCounters(), 3) << "unit and two hit markers";
        Year = 0;
    }
}

// An unknown key is skipped together with its value. A key missing from the file leaves its rule
// as it was. Extra rule entries put before "<Rules" are read even though they follow the usual
// lines.
TEST_F(ScenarioTest, RuleLinesInAnyOrderAndUnknownKeys) {
    std::string text = SmallScenarioText();
    // A key the program doesn't know is skipped with its value; a key
    // missing from the file leaves its rule as it was.
    text = Replace(text, "Turns 2\n", "NewFancyRule 17\n");
    // CorpsZOC gets two values, slot 0 then slot 1, so CorpsZOC becomes 1 and U2CorpsZOC 0.
    text = Replace(text, "<Rules", "AutoDE 0 CorpsZOC 1 0 <Rules");
    WriteText("r.scn", text);
    Turns = 5;
    ASSERT_EQ(LoadAnswering("r.scn"), 1);
    EXPECT_EQ(Turns, 5);
    EXPECT_EQ(AutoDE, 0);
    EXPECT_EQ(CorpsZOC, 1);
    EXPECT_EQ(U2CorpsZOC, 0);
    EXPECT_EQ(GameUnits, 1) << "the value after the unknown key is not taken for the next key";
}

// ReducedZOCs 1 in the file makes loading show exactly one note pointing at the rule page; 0 shows
// none.
TEST_F(ScenarioTest, ReducedZOCNoteWhenNonPhasMoveFollowsIt) {
    struct Case {
        int reduced;
        size_t notes;
    } cases[] = {{1, 1}, {0, 0}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.reduced);
        // The global is cleared first, so the note depends only on the value read from this file.
        ReducedZOCs = 0;
        std::string text = Replace(SmallScenarioText(), "ReducedZOCs 0", "ReducedZOCs " + std::to_string(k.reduced));
        WriteText("z.scn", text);
        ASSERT_EQ(LoadAnswering("z.scn"), 1);
        ASSERT_EQ(shown.size(), k.notes);
        if (k.notes) {
            EXPECT_EQ(shown[0], "All divisions of both players have reduced ZOC's,\nsee 'Options->Rules->Movement'");
        }
    }
}

// Replaces the small file's Config section with each case. qv.crt is copied next to the test files
// first, so a plain "CRT qv.crt" line can be opened.
TEST_F(ScenarioTest, ConfigurationSection) {
    const char *runtime = getenv("HXM_RUNTIME");
    ASSERT_TRUE(runtime);
    WriteText("qv.crt", Slurp(std::string(runtime) + "/qv.crt"));
    struct Case {
        std::string config;
        std::string crt, tec, password;
        std::vector<std::string> messages;
    } cases[] = {
        // "CMPW" with nothing after it ends the section.
        {"Config>\nCMV 0\nCMPW \n<Config", "<built-in>", "<built-in>", "", {}},
        {"Config>\nCRT qv.crt\nTEC <built-in>\nCMV 1\nCMPW " + pw2cmpw("pw") + "\n<Config", "qv.crt", "<built-in>",
         "pw", {}},
        // Names with a folder part are never opened.
        {"Config>\nCRT ../qv.crt\nTEC /etc/passwd\nCMV 0\n<Config", "<built-in>", "<built-in>", "",
         {"CRT loading failed, reverting back to built-in (Grand Valdra) CRT",
          "TEC loading failed, reverting back to built-in (Grand Valdra) TEC"}},
    };
    const std::string base = SmallScenarioText();
    // `to` lies just past the 7 characters of "<Config", so the replacement takes the whole
    // section including its closing tag.
    const size_t from = base.find("Config>"), to = base.find("<Config") + 7;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.config);
        WriteText("c.scn", base.substr(0, from) + k.config + base.substr(to));
        ASSERT_EQ(LoadAnswering("c.scn"), 1);
        // The answered dialog texts must match exactly, so a case with an empty list fails on any
        // message.
        EXPECT_EQ(shown, k.messages);
        EXPECT_EQ(map->crt.fileName, k.crt);
        EXPECT_EQ(map->tec.fileName, k.tec);
        EXPECT_EQ(map->cmPassword, k.password);
    }
}

// A map that can't be opened, that is named with a folder part, or whose size differs from the
// scenario makes the load return 0. The header, date and rules already read stay, no counters are
// read, and the game loses its name.
TEST_F(ScenarioTest, MissingOrWrongMapLeavesAnUnnamedEmptyMap) {
    const std::string base = SmallScenarioText();
    WriteText("big.map", MapText(4, 4));
    struct Case {
        const char *mapName;
        std::vector<std::string> messages;
    } cases[] = {
        {"nosuch.map",
         {"Couldn't open mapfile \"nosuch.map\"!\nDo you want to locate it by yourself.", "Loading aborted"}},
        {"../small.map",
         {"Couldn't open mapfile \"../small.map\"!\nDo you want to locate it by yourself.", "Loading aborted"}},
        {"big.map", {"Map \"big.map\" has wrong size!\n\nLoad aborted."}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.mapName);
        // The map name is replaced together with its surrounding spaces, so only the header's map
        // field matches.
        WriteText("m.scn", Replace(base, " small.map ", std::string(" ") + k.mapName + " "));
        map->scenarioNamed = 1;
        map->scenarioFileName = "old.scn";
        EXPECT_EQ(LoadAnswering("m.scn"), 0);
        EXPECT_EQ(shown, k.messages);
        // The file's size, date and rules; no counters; nothing to save over.
        EXPECT_EQ(map->width, W);
        EXPECT_EQ(Year, 42);
        EXPECT_EQ(Turns, 2);
        EXPECT_EQ(map->GetSit(1, 0)->CountCounters(), 0);
        EXPECT_EQ(map->scenarioNamed, 0);
        EXPECT_EQ(map->scenarioFileName, "");
        Year = 0;
    }
}

// Each header has a map size that is zero, too large, too large both ways, or not a number. The
// load must fail with one message while the game in play is still kept.
TEST_F(ScenarioTest, DamagedSizeIsRefusedBeforeTheGameIsGiven) {
    const std::string base = SmallScenarioText();
    const char *headers[] = {"HXM/SCN:09.00 0 3 ", "HXM/SCN:09.00 2 1001 ", "HXM/SCN:09.00 900 900 ",
                             "HXM/SCN:09.00 2 x3 "};
    for (const char *header : headers) {
        SCOPED_TRACE(header);
        WriteText("d.scn", Replace(base, "HXM/SCN:09.00 2 3 ", header));
        // A port hit marker in the game in play serves as a witness: one counter after the failed
        // load shows the game was kept.
        map->GetSit(2, 1)->AppendCounter(new MyHit(HIT_PORT));
        map->scenarioNamed = 1;
        EXPECT_EQ(LoadAnswering("d.scn"), 0);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].find("is damaged or ends early (map size)"), std::string::npos) << shown[0];
        EXPECT_EQ(map->GetSit(2, 1)->CountCounters(), 1) << "the game in play is kept";
        EXPECT_EQ(map->scenarioNamed, 1);
        // Removing the marker lets every header start from the same empty hex.
        map->GetSit(2, 1)->DeleteCounters();
    }
}

// Cuts the small file before each section marker and at points inside the later sections. Every
// cut must fail to load, say so, and either keep the game in play or leave it unnamed.
TEST_F(ScenarioTest, FileEndingAtAnySectionNeverLoads) {
    const std::string text = SmallScenarioText();
    // Cut just before each of these, and in the middle of the losses, the
    // hex lines and the pools.
    const char *marks[] = {"HXM/SCN", " 2 3 small", " small.map", " 42 11 2", "\n0 0 0\n", "Rules>", "<Rules",
                           "Config>", "CMPW", "<Config", "Data>", "Losses>", "<OldLosses", "<Data", "Prolog>",
                           "Checksum", "<Prolog"};
    std::vector<size_t> cuts;
    for (const char *m : marks)
        cuts.push_back(text.find(m));
    // The first offset lies just past "<Data" and its newline. A second offset is reached by
    // skipping 100 lines from there. The last two cuts fall shortly before the final "Prolog>".
    const size_t losses = text.find("<Data") + 6, pools = text.rfind("Prolog>");
    size_t hexes = losses;
    for (int i = 0; i < 100; ++i)
        hexes = text.find('\n', hexes) + 1;
    cuts.push_back(losses + 400);
    cuts.push_back(hexes);
    cuts.push_back(text.find('\n', hexes + 40));
    cuts.push_back(text.rfind('\n', pools - 2));
    cuts.push_back(pools - 20);
    for (size_t cut : cuts) {
        // A marker that isn't found gives npos, which would make the cut meaningless.
        ASSERT_NE(cut, std::string::npos);
        SCOPED_TRACE(text.substr(cut, 20));
        WriteText("t.scn", text.substr(0, cut));
        map->scenarioNamed = 1;
        map->scenarioFileName = "t.scn";
        // Each round starts with exactly one port hit marker at (2,1), so a kept game can be
        // recognised.
        map->GetSit(2, 1)->DeleteCounters();
        map->GetSit(2, 1)->AppendCounter(new MyHit(HIT_PORT));
        EXPECT_EQ(LoadAnswering("t.scn"), 0);
        EXPECT_FALSE(shown.empty()) << "a failed read says so";
        // Either the game in play is untouched, name and all, or it is gone
        // and there is no name that a save could overwrite the file under.
        if (map->scenarioNamed) {
            EXPECT_EQ(map->scenarioFileName, "t.scn");
            ASSERT_TRUE(map->GetSit(2, 1));
            EXPECT_EQ(map->GetSit(2, 1)->CountCounters(), 1);
        } else {
            EXPECT_EQ(map->scenarioFileName, "");
        }
        // A cut anywhere after "Data>" must always leave the game unnamed.
        if (cut > text.find("Data>")) {
            EXPECT_EQ(map->scenarioNamed, 0);
        }
        // If the failed load left the map without a hex at (2,1), the map is rebuilt at the
        // fixture size before the next cut.
        if (!map->GetSit(2, 1))
            ResizeMap(W, H);
    }
}

// A file that can't be opened must show exactly the one OK message below, return 0, and leave the
// game's name untouched.
TEST_F(ScenarioTest, OpenFailure) {
    map->scenarioNamed = 1;
    wxTEST_DIALOG(EXPECT_EQ(map->LoadScenario("nothing.scn"), 0),
                  ExpectMessage("Couldn't open file \"nothing.scn\"!", "Message", wxOK, wxID_OK));
    EXPECT_EQ(map->scenarioNamed, 1);
}
