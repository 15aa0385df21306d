// The damaged-file corpus: one file per distinct fault that a broken
// download or a hand-edited file may hold, each read through the command or
// reader that reads it in the program. None may stop the program (crash,
// hang, assert, sanitizer report); each says what is wrong, and none is
// taken as read. A few files are hostile rather than damaged and are read
// as the program reads them; their rows say so.
#include "framefixture.h"

#include "common/smallgame.h"

#include "dialogs/newgamedlg.h"
#include "dialogs/ruleeditor.h"
#include "dialogs/turndlg.h"
#include "mapview/mymap.h"
#include "model/hex.h"
#include "model/sit.h"
#include "model/unit.h"

#include <wx/ffile.h>
#include <wx/modalhook.h>
#include <wx/statusbr.h>

#include <string>
#include <vector>

namespace {

const char *const DropQuestion = "All the changes you have made will be lost, really continue?";

// Keeps the text of every message box. The question before the game in
// play is dropped is answered Yes and not kept; other questions (locate a
// missing map?) are answered No. New's dialogs take their proposals (the
// map "kald.map") and leave the rules as they are.
class OpeningLog : public wxModalDialogHook {
  public:
    std::vector<std::string> texts;

  protected:
    int Enter(wxDialog *dlg) override {
        if (dynamic_cast<NewGameDlg *>(dlg) || dynamic_cast<TurnDlg *>(dlg)) {
            dlg->InitDialog();
            return wxID_OK;
        }
        if (dynamic_cast<RuleEditor *>(dlg))
            return wxID_CANCEL;
        auto *m = dynamic_cast<wxMessageDialog *>(dlg);
        if (!m) {
            ADD_FAILURE() << "a dialog that is no message box: " << dlg->GetTitle().utf8_str();
            return wxID_CANCEL;
        }
        const std::string text = Bytes(m->GetMessage());
        if (text == DropQuestion)
            return wxID_YES;
        texts.push_back(text);
        return m->GetMessageDialogStyle() & wxYES_NO ? wxID_NO : wxID_OK;
    }
    void Exit(wxDialog *) override {}
};

const int W = 3, H = 2;  // of the small game

// The offset of the line that follows `lines` lines after `from`.
size_t SkipLines(const std::string &text, size_t from, int lines) {
    for (int i = 0; i < lines && from != std::string::npos; ++i) {
        from = text.find('\n', from);
        if (from != std::string::npos)
            ++from;
    }
    return from;
}

std::string Replace(std::string text, size_t at, size_t length, const std::string &with) {
    return at == std::string::npos ? "" : text.replace(at, length, with);
}
std::string Replace(const std::string &text, const std::string &from, const std::string &to) {
    return Replace(text, text.find(from), from.size(), to);
}

enum class Reader {
    NewGame,   // New with the file as its map "kald.map"
    Open,      // Open, as from the file selector or a recent file
    Insert,    // Insert at offset 0, 0
    Table,     // a combat results table, as Change CRT and a scenario load it
    Chart,     // a terrain effects chart, likewise
    Settings,  // the user settings, as start-up reads them
};

struct DamagedFile {
    const char *name;  // named for its fault
    Reader reader;
    std::string bytes;
    std::vector<std::string> messages;  // every message shown, in order
    // Taken by the program: a hostile file it reads as it stands, or
    // settings, whose good lines around the damage are all read.
    bool read = false;
};

class DamagedFileTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        char pattern[] = "/tmp/hxmdamagedXXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        dir = pattern;
        for (const char *table : {"qv.crt", "qv.tec"})
            ASSERT_TRUE(wxCopyFile(table, dir + "/" + table));
        ASSERT_TRUE(wxSetWorkingDirectory(dir));
        Write("good.map", SmallMapText());
        MakeFrame();
    }
    void TearDown() override {
        FrameTest::TearDown();
        wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
    }

    void Write(const wxString &name, const std::string &bytes) {
        wxFFile f(wxFileName(name).IsAbsolute() ? name : dir + "/" + name, "wb");
        ASSERT_TRUE(f.IsOpened());
        f.Write(bytes.data(), bytes.size());
    }

    // A modified game in play, New on the small map, with a counter added
    // in hex (0,0).
    void StartGame() {
        Write("kald.map", SmallMapText());
        OpeningLog log;
        log.Register();
        Send(CM_NEW);
        log.Unregister();
        ASSERT_TRUE(log.texts.empty()) << log.texts[0];
        frame->GetMap()->GetSit(0, 0)->AppendCounter(new MyUnit);
        frame->GetMap()->modified = 1;
    }
    bool GameInPlay() const {
        MyMap *map = frame->GetMap();
        return map->width == W && map->height == H && map->GetSit(0, 0)->CountCounters() == 1 &&
               map->GetHex(2, 1)->GetHexNumber() == 106 && map->modified == 1 && Phase == PHASE_INITIAL;
    }
    // No hex holds anything read from a file.
    bool EmptyMap() const {
        MyMap *map = frame->GetMap();
        for (int r = 0; r < map->height; ++r)
            for (int c = 0; c < map->width; ++c)
                if (map->GetSit(c, r)->GetStack() || map->GetHex(c, r)->GetHexNumber() ||
                    map->GetHex(c, r)->GetCities())
                    return false;
        return true;
    }

    wxString dir;
};

TEST_F(DamagedFileTest, NoneStopsTheProgramAndNoneIsTakenAsRead) {
    const std::string map = SmallMapText(), scn = SmallScenarioText("good.map");
    const size_t hexLines = SkipLines(scn, scn.find("<Data\n"), 101), pools = SkipLines(scn, hexLines, W * H);
    std::string gapAtOne;
    for (int die = -1; die <= 8; ++die)
        if (die != 1)
            gapAtOne += std::to_string(die) + " DE DE DE DE DE DE DE DE DE DE DE DE DE\n";
    const std::string failedNew = "Failed to initalize a new game";
    const std::string rowOrder = "CRT load error: rows must run one per die roll, in increasing order\n";

    const DamagedFile corpus[] = {
        {"map-cut-in-hex-record.map", Reader::NewGame, map.substr(0, SkipLines(map, 0, 5) + 10),
         {"Map file \"kald.map\" is damaged or ends early at hex 1,1", failedNew}},
        {"map-letter-for-number.map", Reader::NewGame, Replace(map, SkipLines(map, 0, 3) + 2, 1, "x"),
         {"Map file \"kald.map\" is damaged or ends early at hex 2,0", failedNew}},
        {"map-v9-without-ext-end.map", Reader::NewGame, "9 2 3\nExt> 4 5\n" + map.substr(SkipLines(map, 0, 1)),
         {"Map file \"kald.map\" is damaged or ends early at hex 0,0", failedNew}},
        {"map-size-beyond-limit.map", Reader::NewGame, Replace(map, "7 2 3", "7 1001 3"),
         {"Map \"kald.map\" has wrong size!\n\nLoad aborted.", failedNew}},

        {"scenario-names-a-damaged-map.scn", Reader::Open, Replace(scn, " good.map ", " map-cut-in-hex-record.map "),
         {"Map file \"map-cut-in-hex-record.map\" is damaged or ends early at hex 1,1"}},
        {"scenario-map-larger-than-file.scn", Reader::Open, Replace(scn, "HXM/SCN:09.00 2 3 ", "HXM/SCN:09.00 900 900 "),
         {"Scenario file \"scenario-map-larger-than-file.scn\" is damaged or ends early (map size).\n\nLoad aborted."}},
        {"scenario-ends-in-rules.scn", Reader::Open, scn.substr(0, scn.find("<Rules")),
         {"Scenario file \"scenario-ends-in-rules.scn\" is damaged or ends early (rules).\n\nLoad aborted."}},
        {"scenario-hex-line-letter.scn", Reader::Open, Replace(scn, SkipLines(scn, hexLines, 1), 1, "x"),
         {"Hex 1,0 of the scenario is damaged or ends early, reading stopped"}},
        {"scenario-pool-count-not-a-number.scn", Reader::Open, Replace(scn, pools, 1, "x"),
         {"Replacement pool data is damaged, can't load replacement pool"}},
        // The scrambled password is not checked: characters below their
        // base decode in byte arithmetic, and the file loads.
        {"scenario-cmpw-below-base.scn", Reader::Open, Replace(scn, "CMPW \n", "CMPW 0000\n"), {}, true},

        {"insert-ends-in-hex-lines.scn", Reader::Insert, scn.substr(0, SkipLines(scn, hexLines, 3) + 3),
         {"Hex 0,1 of the scenario is damaged or ends early, reading stopped"}},

        {"crt-gap-at-die-1.crt", Reader::Table, gapAtOne,
         {rowOrder + "2 DE DE DE DE DE DE DE DE DE DE DE DE DE"}},
        {"crt-rows-out-of-order.crt", Reader::Table,
         "1 AE AE AE AE AE AE AE AE AE AE AE AE AE\n0 DE DE DE DE DE DE DE DE DE DE DE DE DE\n",
         {rowOrder + "0 DE DE DE DE DE DE DE DE DE DE DE DE DE"}},

        {"tec-unknown-terrain.tec", Reader::Chart, "*NOSUCHLAND\nDIEMOD 1\n",
         {"Unknown terrain type 'NOSUCHLAND' in line 1 in TEC file 'tec-unknown-terrain.tec',\nTEC loading aborted!"}},
        {"tec-unknown-hexside.tec", Reader::Chart, std::string("+\x01\xff 1 2\n", 8),
         {"Unknown hexside '+\x01\xff 1 2' in line 1 in TEC file 'tec-unknown-hexside.tec',\nTEC loading aborted!"}},

        // Settings report nothing.
        {"settings-vt-before-equals.conf", Reader::Settings, "\v=", {}, true},
        {"settings-cr-before-equals.conf", Reader::Settings, "x\r=1", {}, true},
        {"settings-escaped-blank-key.conf", Reader::Settings, "\\ =1", {}, true},
        {"settings-unicode-blank-key.conf", Reader::Settings, "\xe3\x80\x80=1", {}, true},
        {"settings-repeated-group.conf", Reader::Settings, "[b]\n[b]", {}, true},
        // Found by the fuzzer: a character past U+10FFFF.
        {"settings-beyond-unicode.conf", Reader::Settings, "\xf4\x91\x91\x80", {}, true},
    };
    for (const DamagedFile &f : corpus) {
        SCOPED_TRACE(f.name);
        ASSERT_FALSE(f.bytes.empty()) << "the fault could not be made";
        Write(f.name, f.bytes);
        StartGame();
        const wxString title = frame->GetTitle();
        MyMap *m = frame->GetMap();
        const std::string crtText = m->crt.CRTText(), tecName = m->tec.fileName;
        bool read = false;
        frame->SetStatusText("");

        OpeningLog log;
        log.Register();
        switch (f.reader) {
        case Reader::NewGame:
            Write("kald.map", f.bytes);
            Send(CM_NEW);
            read = !GameInPlay() || frame->GetTitle() != title;
            break;
        case Reader::Open:
            read = frame->OpenScenario(f.name) == 1;
            EXPECT_EQ(read, Bytes(frame->GetStatusBar()->GetStatusText()) == "File loaded ok");
            if (!read) {
                EXPECT_TRUE(GameInPlay() || EmptyMap()) << "the game in play or nothing, never half a game";
            }
            break;
        case Reader::Insert:
            read = m->InsertScenario(f.name, 0, 0) == 1;
            break;
        case Reader::Table:
            read = m->LoadCRTFile(f.name) == 1;
            EXPECT_EQ(crtText, m->crt.CRTText()) << "the table in use stays";
            break;
        case Reader::Chart:
            read = m->LoadTECFile(f.name) == 1;
            EXPECT_EQ(tecName, m->tec.fileName);
            break;
        case Reader::Settings:
            Write(settingsPath, "ShowAxisAtt=0\n" + f.bytes + "\nTileSet=1\n");
            SetDefaultSettings();
            MyFrame::LoadSettings();
            read = ShowAxisAtt == 0 && TileSet == 1;
            SetDefaultSettings();
            break;
        }
        log.Unregister();
        EXPECT_EQ(f.messages, log.texts);
        EXPECT_EQ(f.read, read);
    }

    // The hostile password of the corpus, as it was read.
    EXPECT_EQ(1, frame->OpenScenario("scenario-cmpw-below-base.scn"));
    EXPECT_EQ("\xff\xfe", frame->GetMap()->cmPassword);
}

// A new user's first open, from the recent-file list as from the file
// selector: one message that names the problem, and the window as empty as
// before.
TEST_F(DamagedFileTest, ANewUserOpeningADamagedScenarioSeesOneMessageAndNoGame) {
    const std::string map = SmallMapText(), scn = SmallScenarioText("damaged.map");
    Write("damaged.map", map.substr(0, map.size() - 20));
    Write("first.scn", scn);
    ASSERT_EQ(PHASE_NOGAME, Phase);
    RecentFile1 = dir + "/first.scn";
    OpeningLog log;
    log.Register();
    Send(CM_RECENTFILE1);
    log.Unregister();
    EXPECT_EQ(std::vector<std::string>{"Map file \"damaged.map\" is damaged or ends early at hex 2,1"}, log.texts);
    EXPECT_NE("File loaded ok", Bytes(frame->GetStatusBar()->GetStatusText()));
    EXPECT_TRUE(EmptyMap());
    EXPECT_EQ(0, frame->GetMap()->scenarioNamed);
    EXPECT_EQ(std::string::npos, Bytes(frame->GetTitle()).find("first.scn")) << "no file in the title";
    EXPECT_EQ(dir + "/first.scn", RecentFile1) << "the list is as it was";
    EXPECT_EQ("-", RecentFile2);
}

}  // namespace
