// Map files: the versions and their fields, the size checks that protect
// the game in play, and a missing file located by the user.
#include "common/mapwindow.h"
#include "common/tempfiles.h"

#include "mapview/mymap.h"
#include "model/gamestate.h"
#include "model/hex.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <cstdio>
#include <string>

namespace {

// A 3 x 2 map whose every field of every hex holds a value of its own, so a
// field read into the wrong place or a hex into the wrong cell shows.
const int W = 3, H = 2;

int Terrain(int k) { return 1 + k; }
int Border(int k) { return 0x11 * k; }
// Bytes 2, 3 and 6 hold only the summary bits (6 and 7), so that no side
// feature makes the reader add one.
int FeatureByte(int i, int k) {
    if (i == HB_MOUNTAIN || i == HB_PASS || i == HB_WADI)
        return ((k + i) % 4) << 6;
    return (16 * i + k + 1) & 0xff;
}
int HexNumber(int k) { return 1001 + 111 * k; }
int MapIdWord(int k) { return 0x0300 + k; }

// Hex (1, 0) holds two cities, hex (0, 1) one; before version 9 a hex holds
// one at most.
std::string Cities(int version, int k) {
    const bool chain = version >= 9;
    if (k == 1)
        return chain ? " c Kald_Nord 4 5 2 c Ost 1 3 9 -" : " c Kald_Nord 4 5 2";
    if (k == 3)
        return chain ? " c Brill 2 7 1 -" : " c Brill 2 7 1";
    return " -";
}

std::string MapText(int version, int w = W, int h = H) {
    std::string t = std::to_string(version) + " " + std::to_string(h) + " " + std::to_string(w) + "\n";
    if (version >= 8)
        t += "Ext> 5 c - Something else 17 <Ext\n";
    const int bytes = version >= 11 ? 13 : version >= 10 ? 12 : version >= 9 ? 11 : 9;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const int k = (r * w + c) % (W * H);
            char num[16];
            // One hex writes its number in hexadecimal, as files may.
            snprintf(num, sizeof num, k == 2 ? "0x%x" : "%d", HexNumber(k));
            t += std::to_string(Terrain(k)) + " " + std::to_string(Border(k));
            for (int i = 0; i < 9; ++i)
                t += " " + std::to_string(FeatureByte(i, k));
            t += std::string(" ") + num + " " + std::to_string(MapIdWord(k));
            for (int i = 9; i < bytes; ++i)
                t += " " + std::to_string(FeatureByte(i, k));
            t += Cities(version, k) + "\r\n";
        }
    return t;
}

class MapFileTest : public MapWindowTest {
  protected:
    void SetUp() override {
        MapWindowTest::SetUp();
        // The game in play: a named scenario with a city on the map.
        map->scenarioNamed = 1;
        map->scenarioFileName = "old.scn";
        map->mapFileName = "old.map";
        map->GetHex(3, 4)->AppendCity(new MyCity);
        map->GetHex(3, 4)->SetTerrainType(5);
    }

    void ExpectGameKept() {
        EXPECT_EQ(40, map->width);
        EXPECT_EQ(40, map->height);
        ASSERT_NE(nullptr, map->GetHex(3, 4));
        EXPECT_NE(nullptr, map->GetHex(3, 4)->GetCities());
        EXPECT_EQ(5, map->GetHex(3, 4)->GetTerrainType());
        EXPECT_EQ(1, map->scenarioNamed);
        EXPECT_EQ("old.scn", map->scenarioFileName);
        EXPECT_EQ("old.map", map->mapFileName);
    }

    static std::string WrongSize(const std::string &name) {
        return "Map \"" + name + "\" has wrong size!\n\nLoad aborted.";
    }

    TempFiles files;
};

void ExpectCity(const MyCity *city, const char *name, unsigned kind, int sym, int label) {
    ASSERT_NE(nullptr, city);
    EXPECT_STREQ(name, city->GetName());
    EXPECT_EQ(kind, city->GetKind());
    EXPECT_EQ(sym, city->GetSymbolPos());
    EXPECT_EQ(label, city->GetLabelPos());
}

TEST_F(MapFileTest, EveryVersionFieldByField) {
    for (int version : {7, 8, 9, 10, 11, 12}) {
        SCOPED_TRACE(testing::Message() << "version " << version);
        const std::string path = files.Write("fields.map", MapText(version));
        ASSERT_EQ(1, map->LoadMap(path.c_str()));
        EXPECT_EQ(version, MapVersion);
        ASSERT_EQ(W, map->width);
        ASSERT_EQ(H, map->height);
        const int bytes = version >= 11 ? 13 : version >= 10 ? 12 : version >= 9 ? 11 : 9;
        for (int r = 0; r < H; ++r)
            for (int c = 0; c < W; ++c) {
                SCOPED_TRACE(testing::Message() << "hex " << c << "," << r);
                const int k = r * W + c;
                const MyHex *hex = map->GetHex(c, r);
                EXPECT_EQ(Terrain(k), hex->GetTerrainType());
                EXPECT_EQ(Border(k), hex->GetBorderFlags());
                for (int i = 0; i < HEX_FEATURE_BYTES; ++i)
                    EXPECT_EQ(i < bytes ? FeatureByte(i, k) : 0, hex->GetFeatureByte(i)) << "byte " << i;
                EXPECT_EQ(HexNumber(k), hex->GetHexNumber());
                EXPECT_EQ(MapIdWord(k), hex->GetMapIdWord());
            }
        const MyCity *city = map->GetHex(1, 0)->GetCities();
        ExpectCity(city, "Kald Nord", 4, 5, 2);
        if (version >= 9)
            ExpectCity(city->GetNext(), "Ost", 1, 3, 9);
        else
            EXPECT_EQ(nullptr, city->GetNext());
        ExpectCity(map->GetHex(0, 1)->GetCities(), "Brill", 2, 7, 1);
        EXPECT_EQ(nullptr, map->GetHex(0, 1)->GetCities()->GetNext());
        EXPECT_EQ(nullptr, map->GetHex(2, 1)->GetCities());
    }
}

TEST_F(MapFileTest, ANewMapDiscardsTheGameAndItsName) {
    cur = wxPoint(3, 4);
    map->HiliteHex(3, 4, 0);
    const std::string path = files.Write("new.map", MapText(11, 50, 45));
    ASSERT_EQ(1, map->LoadMap(path.c_str()));
    EXPECT_EQ(50, map->width);
    EXPECT_EQ(45, map->height);
    EXPECT_EQ(nullptr, map->GetHex(3, 4)->GetCities()) << "hex (3, 4) now holds the file's hex";
    EXPECT_EQ(0, map->scenarioNamed);
    EXPECT_TRUE(map->scenarioFileName.empty());
    EXPECT_EQ(path, map->mapFileName);
    EXPECT_EQ(wxPoint(-1, -1), cur);
    int hc, hr;
    map->GetHighlightedHex(&hc, &hr);
    EXPECT_EQ(-1, hc);
    EXPECT_EQ(1600, map->GetScrollLines(wxHORIZONTAL));
    EXPECT_EQ(1443, map->GetScrollLines(wxVERTICAL));
}

TEST_F(MapFileTest, AMissingMapFileChangesNothing) {
    const std::string path = testing::TempDir() + "no_such_file.map";
    wxTEST_DIALOG(EXPECT_EQ(0, map->LoadMap(path.c_str())),
                  ExpectMessage("Couldn't open mapfile", "HXM", wxOK, wxID_OK));
    ExpectGameKept();
}

// The size is read and checked before anything of the game in play goes,
// so a damaged or hostile header can't leave a broken game behind.
TEST_F(MapFileTest, ASizeOutOfRangeKeepsTheGame) {
    const char *headers[] = {
        "11 1001 5\n",  "11 5 1001\n", "11 -3 5\n", "11 5 -1\n", "11 0 5\n", "11 5 0\n",
        "11 x 5\n",     "11 5\n",      "",          "11 2147483647 2147483647\n",
    };
    for (const char *header : headers) {
        SCOPED_TRACE(header);
        const std::string path = files.Write("bad.map", header);
        wxTEST_DIALOG(EXPECT_EQ(0, map->LoadMap(path.c_str())),
                      ExpectMessage(WrongSize(path), "HXM", wxOK, wxID_OK));
        ExpectGameKept();
    }
    // The largest size is taken.
    std::string big = "11 1 1000\nExt> <Ext\n";
    for (int c = 0; c < 1000; ++c)
        big += "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 -\n";
    const std::string path = files.Write("big.map", big);
    EXPECT_EQ(1, map->LoadMap(path.c_str()));
    EXPECT_EQ(1000, map->width);
    EXPECT_EQ(1, map->height);
}

TEST_F(MapFileTest, AFileOfAnotherSizeTouchesNoHex) {
    map->mapFileName = files.Write("small.map", MapText(11));
    const std::string name = map->mapFileName;
    wxTEST_DIALOG(EXPECT_EQ(0, map->ReadMapFile(false)), ExpectMessage(WrongSize(name), "HXM", wxOK, wxID_OK));
    EXPECT_EQ(5, map->GetHex(3, 4)->GetTerrainType());
    EXPECT_NE(nullptr, map->GetHex(3, 4)->GetCities());
    EXPECT_EQ(TERRAIN_CLEAR, map->GetHex(0, 0)->GetTerrainType());
}

// A map file that ends early or holds a damaged record is refused whole,
// whether it starts a new game or is a scenario's map.
TEST_F(MapFileTest, ADamagedFileIsRefusedWhole) {
    std::string cut = MapText(11);
    size_t at = 0;
    for (int i = 0; i < 4; ++i)
        at = cut.find("\r\n", at) + 2;
    cut.resize(at + 10);  // inside the record of the fifth hex
    const std::string path = files.Write("short.map", cut);
    const std::string message = "Map file \"" + path + "\" is damaged or ends early at hex 1,1";
    wxTEST_DIALOG(EXPECT_EQ(0, map->LoadMap(path.c_str())), ExpectMessage(message, "HXM", wxOK, wxID_OK));
    ExpectGameKept();

    // A scenario's map of the right size: no hex of the map in play is
    // touched either.
    ResizeMap(W, H);
    map->GetHex(0, 0)->SetTerrainType(5);
    map->mapFileName = path;
    wxTEST_DIALOG(EXPECT_EQ(0, map->ReadMapFile(false)), ExpectMessage(message, "HXM", wxOK, wxID_OK));
    EXPECT_EQ(5, map->GetHex(0, 0)->GetTerrainType());
    EXPECT_EQ(nullptr, map->GetHex(1, 0)->GetCities());
}

// A file may give one hex any number of cities: each is read in the same
// time, not in a time that grows with the chain.
TEST_F(MapFileTest, AHexWithAHugeCityChainLoads) {
    std::string text = MapText(11);
    std::string chain;
    for (int i = 0; i < 200000; ++i)
        chain += " c T 1 0 0";
    const std::string two = Cities(11, 1);
    text.replace(text.find(two), two.size(), chain + " -");
    const std::string path = files.Write("chain.map", text);
    wxTEST_DIALOG(EXPECT_EQ(1, map->LoadMap(path.c_str())),
                  ExpectMessage("two many cities in hex, a bug perhaps?", "Message", wxOK, wxID_OK));
    int count = 0;
    for (const MyCity *city = map->GetHex(1, 0)->GetCities(); city; city = city->GetNext())
        ++count;
    EXPECT_EQ(200000, count);
}

// The painter shows six cities of a hex; a crowded hex is reported once,
// when the map is read, however many there are.
TEST_F(MapFileTest, CrowdedHexesAreReportedOnceWhenRead) {
    std::string text = MapText(11);
    std::string seven;
    for (int i = 0; i < 7; ++i)
        seven += " c Town" + std::to_string(i) + " 1 0 0";
    for (int k : {1, 3}) {
        const std::string chain = Cities(11, k);
        text.replace(text.find(chain), chain.size(), seven + " -");
    }
    const std::string path = files.Write("crowded.map", text);
    wxTEST_DIALOG(EXPECT_EQ(1, map->LoadMap(path.c_str())),
                  ExpectMessage("two many cities in hex, a bug perhaps?", "Message", wxOK, wxID_OK));
    int count = 0;
    for (const MyCity *city = map->GetHex(1, 0)->GetCities(); city; city = city->GetNext())
        ++count;
    EXPECT_EQ(7, count) << "every city is kept";
}

// The file selector, checked for its title, default name and filter.
class ExpectMapSelector : public wxExpectModalBase<wxFileDialog, ExpectMapSelector> {
  public:
    ExpectMapSelector(const std::string &defaultName, const wxString &choice, int answer)
        : defaultName(defaultName), choice(choice), answer(answer) {}

  protected:
    int OnInvoked(wxFileDialog *dlg) const override {
        EXPECT_EQ("Choose a map file to use", dlg->GetMessage());
        EXPECT_EQ(defaultName, Bytes(dlg->GetFilename()));
        EXPECT_EQ("HXM maps (*.map)|*.map|All files (*.*)|*.*", dlg->GetWildcard());
        if (answer == wxID_OK) {
            dlg->SetPath(choice);
            // GTK's chooser selects the file once it has read the folder.
            for (int i = 0; i < 100 && dlg->GetPath() != choice; ++i) {
                wxYield();
                wxMilliSleep(10);
            }
        }
        return answer;
    }

  private:
    std::string defaultName;
    wxString choice;
    int answer;
};

// Data file names in a scenario are bare names in the working folder.
class MapFileFolderTest : public MapFileTest {
  protected:
    void SetUp() override {
        MapFileTest::SetUp();
        char tmpl[] = "/tmp/hxm_mapfile_XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(tmpl));
        dir = tmpl;
        ASSERT_TRUE(wxSetWorkingDirectory(dir));
        ASSERT_TRUE(wxMkdir(dir + "/sub"));
        Write("kald.map");
        Write("sub/inner.map");
        ResizeMap(W, H);
        MapVersion = 0;
    }
    void TearDown() override {
        wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
        MapFileTest::TearDown();
    }
    void Write(const std::string &name) {
        FILE *f = fopen((dir + "/" + name).c_str(), "wb");
        ASSERT_NE(nullptr, f);
        const std::string text = MapText(9);
        fwrite(text.data(), 1, text.size(), f);
        fclose(f);
    }
    static std::string Question(const std::string &name) {
        return "Couldn't open mapfile \"" + name + "\"!\nDo you want to locate it by yourself.";
    }

    std::string dir;
};

TEST_F(MapFileFolderTest, NamesFoundInTheWorkingFolderIgnoringCase) {
    for (const char *name : {"kald.map", "KALD.MAP", "Kald.Map"}) {
        map->mapFileName = name;
        MapVersion = 0;
        EXPECT_EQ(1, map->ReadMapFile(true)) << name;
        EXPECT_EQ(9, MapVersion) << name;
        EXPECT_EQ(name, map->mapFileName);
    }
}

TEST_F(MapFileFolderTest, NamesWithAFolderPartAreMissing) {
    for (const char *name : {"sub/inner.map", "./kald.map", "../kald.map", "sub\\inner.map", "..", "missing.map", ""}) {
        SCOPED_TRACE(name);
        map->mapFileName = name;
        wxTEST_DIALOG(EXPECT_EQ(0, map->ReadMapFile(true)),
                      ExpectMessage(Question(name), "HXM", wxYES_NO, wxID_NO),
                      ExpectMessage("Loading aborted", "HXM", wxOK, wxID_OK));
        EXPECT_EQ(0, MapVersion) << "nothing was read";
    }
}

TEST_F(MapFileFolderTest, AMissingFileLocatedByTheUser) {
    map->mapFileName = "maps\\lost.map";
    const wxString chosen = wxString(dir) + "/sub/inner.map";
    ASSERT_TRUE(wxSetWorkingDirectory("/"));
    wxTEST_DIALOG(EXPECT_EQ(1, map->ReadMapFile(true)),
                  ExpectMessage(Question("maps\\lost.map"), "HXM", wxYES_NO, wxID_YES),
                  ExpectMapSelector("lost.map", chosen, wxID_OK));
    EXPECT_EQ(9, MapVersion);
    EXPECT_EQ(Bytes(chosen), map->mapFileName) << "the chosen path with its folder";
    EXPECT_EQ(dir + "/sub", Bytes(wxGetCwd())) << "the chosen file's folder is the working folder";
}

TEST_F(MapFileFolderTest, LocatingCancelled) {
    map->mapFileName = "lost.map";
    wxTEST_DIALOG(EXPECT_EQ(0, map->ReadMapFile(true)),
                  ExpectMessage(Question("lost.map"), "HXM", wxYES_NO, wxID_YES),
                  wxExpectModal<wxFileDialog>("", wxID_CANCEL),
                  ExpectMessage("Loading aborted", "HXM", wxOK, wxID_OK));
    EXPECT_EQ("lost.map", map->mapFileName);
    EXPECT_EQ(0, MapVersion);
}

}  // namespace
