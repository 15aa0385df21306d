// The pictures of the runtime folder: every file the map window, the counter
// pictures and the tool bar load is there at the size it is drawn at, drawn
// in the raster convention of its transfer, and pictures of different things
// differ. Also the probe set the painting tests use.
#include "common/hxmtest.h"

#include "gfx/canvas.h"
#include "model/hextype.h"
#include "model/unittypes.h"
#include "tools/paint/probe.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string runtime_dir() {
    const char *d = std::getenv("HXM_RUNTIME");
    return d ? d : "";
}

// Pictures by path relative to the runtime folder, loaded once.
class Art {
  public:
    explicit Art(std::string root) : root(std::move(root)) {}
    const HxCanvas *get(const std::string &rel) {
        auto it = cache.find(rel);
        if (it != cache.end())
            return it->second.IsOk() ? &it->second : nullptr;
        HxCanvas &c = cache[rel];
        c.LoadBMP((root + "/" + rel).c_str());
        return c.IsOk() ? &c : nullptr;
    }

  private:
    std::string root;
    std::map<std::string, HxCanvas> cache;
};

Art &art() {
    static Art a(runtime_dir());
    return a;
}

bool same_picture(const HxCanvas &a, const HxCanvas &b) {
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight())
        return false;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y))
                return false;
    return true;
}

// Black ink on white, both present: what the AND transfer and the colouring
// through XOR, AND, XOR need, and what a mask must be.
bool black_on_white(const HxCanvas &c) {
    bool black = false, white = false;
    for (int y = 0; y < c.GetHeight(); ++y)
        for (int x = 0; x < c.GetWidth(); ++x) {
            HxColour p = c.GetPixel(x, y);
            if (p == HX_BLACK)
                black = true;
            else if (p == HX_WHITE)
                white = true;
            else
                return false;
        }
    return black && white;
}

std::vector<std::string> words(const std::string &s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

// Files of one size: folder, names (".bmp" added), width, height.
struct Group {
    const char *folder;
    const char *names;
    int w, h;
};

// The tile set's map folder, as it is in "bitmaps/map/" and "bitmaps/map-vkr/".
const Group kTileMapGroups[] = {
    {"", "refcity dotcity ironrefpt coalrefpt oasis", 12, 12},
    {"", "partialhex fullhex", 28, 28},
    {"", "point_city", 4, 4},
    {"", "refpoint", 5, 5},
    {"", "citybgnd", 22, 22},
    {"", "oldfortress newfortress greatfortress fortress ouvrage westwall", 16, 16},
    {"", "esccolor", 12, 20},
    {"", "port_zanthminor port_marginal", 13, 14},
    {"", "port_standard port_major port_great port_anchorage", 11, 13},
    {"", "port_artifical", 11, 2},
    {"", "port_strong", 11, 4},
    {"", "w_river w_major_river w_minriver_ice w_majriver_ice w_border_river w_iborder_river w_canal w_minor_canal",
     7, 28},
    {"",
     "sw_river se_river sw_major_river se_major_river sw_minriver_ice se_minriver_ice sw_majriver_ice "
     "se_majriver_ice sw_border_river se_border_river sw_iborder_river se_iborder_river sw_canal se_canal "
     "sw_minor_canal se_minor_canal sw_wadi se_wadi sw_glacier se_glacier sw_saltdesert se_saltdesert",
     16, 8},
    {"", "w_wadi", 8, 28},
    {"", "w_glacier w_saltdesert", 10, 28},
    {"", "w_mountain w_highmnt w_highmntpass w_karst", 12, 28},
    {"", "sw_mountain se_mountain sw_highmnt se_highmnt sw_highmntpass se_highmntpass sw_karst se_karst", 16, 15},
    {"", "w_water w_rwater w_mask w_clear w_rough w_forest w_woods", 16, 28},
    {"",
     "sw_water se_water sw_rwater se_rwater sw_mask se_mask sw_clear se_clear sw_rough se_rough sw_forest "
     "se_forest sw_woods se_woods",
     16, 16},
    {"", "w_border w_iborder", 4, 28},
    {"", "sw_border se_border sw_iborder se_iborder", 16, 6},
    {"", "nw_escarpment ne_escarpment se_escarpment sw_escarpment nw_fort ne_fort se_fort sw_fort", 12, 7},
    {"", "e_escarpment w_escarpment", 4, 20},
    {"", "e_fort w_fort", 4, 11},
};

const Group kFixedGroups[] = {
    {"bitmaps/map/", "w_road", 32, 6},
    {"bitmaps/map/", "sw_road se_road", 16, 32},
    {"bitmaps/map/", "hexmask", 32, 35},
    {"bitmaps/map/", "hit", 10, 10},
    {"bitmaps/images/", "infobox", 240, 160},
    {"bitmaps/images/", "airunit", 18, 13},
    {"bitmaps/images/", "target airtarget", 12, 12},
    {"bitmaps/images/", "axis allied", 10, 10},
    {"bitmaps/images/", "unitbgnd", 117, 26},
    {"bitmaps/images/",
     "mapfort permaf tempaf mapnote maprp mapsp maphit mapent mapimpfort mapfield zepbase contest bal_barrage "
     "supplydepot",
     19, 19},
    {"bitmaps/images/", "destroyed", 18, 18},
    {"bitmaps/images/", "smallhit", 8, 8},
    {"bitmaps/images/", "cdhit", 15, 15},
    {"bitmaps/images/", "harplane axmine almine", 14, 12},
    {"bitmaps/images/", "mulberry", 19, 16},
    {"bitmaps/images/", "note gndreport airreport navreport", 20, 20},
    {"bitmaps/images/", "nosupply axnosupply spcsupply axisspcsupply", 10, 9},
    {"bitmaps/images/", "isolated axisisolated", 6, 9},
    {"bitmaps/images/",
     "company battalion battalion_grp brigade brigade_grp regiment regiment_grp divisional division corps "
     "divisiongruppe",
     11, 4},
    {"bitmaps/images/", "army cadre", 15, 4},
    {"bitmaps/images/", "1re 2re 3re", 13, 5},
    {"bitmaps/units/", "warship cruiser destroyer auxship lc submarine carrier cargoship", 17, 10},
    {"bitmaps/units/", "mntmask", 13, 11},
    {"bitmaps/units/", "armcorps infcorps meccorps mxdcorps", 18, 13},
    {"bitmaps/toolbar/",
     "aa activateair admin advance aircombat assignplane bomb changeside chowner combat destroyunit editunit "
     "filenew fileopen filesave fromship fromtrain hexowner hitaf hitrail land laymine moveunits mpminus "
     "mpminus30 mpplus newairunit newfort newship newunit permaf regauge removeunit repaint repair replpool "
     "rmowner rp setupmode setweather showpath stage strat sweepmine tactical takeoff teleport tempaf toship "
     "totrain undomove zoomin zoomout",
     20, 20},
};

const char *const kTileSets[2] = {"", "-vkr"};
const char *const kTileFolders[TILE_SLOTS] = {"clear", "mud", "snow", "frost"};

// Every file with its size: the groups above and the files the unit type and
// terrain type tables name.
std::vector<std::pair<std::string, std::pair<int, int>>> expected_files() {
    std::vector<std::pair<std::string, std::pair<int, int>>> out;
    auto add_group = [&](const std::string &folder, const Group &g) {
        for (const std::string &n : words(g.names))
            out.push_back({folder + n + ".bmp", {g.w, g.h}});
    };
    for (const char *set : kTileSets) {
        for (const Group &g : kTileMapGroups)
            add_group(std::string("bitmaps/map") + set + "/", g);
        for (int t = 0; t < HEX_TYPE_COUNT; ++t)
            for (int slot = 0; slot < HexTypes[t].tileCount; ++slot)
                out.push_back({std::string("bitmaps/") + kTileFolders[slot] + set + "/" + HexTypes[t].tileFile, {32, 32}});
    }
    for (const Group &g : kFixedGroups)
        add_group(g.folder, g);
    for (const MyUnitType &t : UnitTypes)
        if (t.symbolFile)
            out.push_back({t.symbolFile, {13, 11}});
    out.push_back({UnitSymbolExtraFile, {13, 11}});
    return out;
}

class ArtTest : public HxmTest {
  protected:
    void SetUp() override {
        HxmTest::SetUp();
        ASSERT_FALSE(runtime_dir().empty()) << "HXM_RUNTIME is not set";
    }
};

TEST_F(ArtTest, EveryPictureIsThereAtItsSize) {
    int checked = 0;
    for (const auto &[path, size] : expected_files()) {
        const HxCanvas *c = art().get(path);
        if (!c) {
            ADD_FAILURE() << path << " is missing or not a readable BMP";
            continue;
        }
        EXPECT_EQ(size.first, c->GetWidth()) << path;
        EXPECT_EQ(size.second, c->GetHeight()) << path;
        ++checked;
    }
    EXPECT_GT(checked, 500);
}

TEST_F(ArtTest, NoStrayFiles) {
    // The runtime folder holds the pictures of the list and nothing else, so a
    // misspelt file name shows up here as well as missing above.
    std::map<std::string, bool> known;
    for (const auto &f : expected_files())
        known[f.first] = true;
    for (const auto &e : fs::recursive_directory_iterator(runtime_dir() + "/bitmaps")) {
        if (!e.is_regular_file())
            continue;
        std::string rel = fs::relative(e.path(), runtime_dir()).generic_string();
        EXPECT_TRUE(known.count(rel)) << rel << " is not a picture the program loads";
    }
}

TEST_F(ArtTest, InkAndMasksAreBlackOnWhite) {
    // Unit symbols, size marks and ship silhouettes are coloured through XOR,
    // AND, XOR; masks and the dot city (drawn with AND and inverted OR) must
    // be pure black and white, or the map shows stray colours.
    std::vector<std::string> files;
    for (const MyUnitType &t : UnitTypes)
        if (t.symbolFile)
            files.push_back(t.symbolFile);
    files.push_back(UnitSymbolExtraFile);
    for (const Group &g : kFixedGroups) {
        std::string f = g.folder;
        bool size_mark = f == "bitmaps/images/" && g.h <= 5;
        if (f == "bitmaps/units/" || size_mark)
            for (const std::string &n : words(g.names))
                files.push_back(f + n + ".bmp");
    }
    files.push_back("bitmaps/images/axmine.bmp");  // the mask of the Allied mine
    files.push_back("bitmaps/map/hexmask.bmp");
    for (const char *set : kTileSets) {
        std::string map = std::string("bitmaps/map") + set + "/";
        for (const char *n : {"sw_mask", "se_mask", "w_mask", "sw_border", "se_border", "dotcity", "refcity",
                              "nw_escarpment", "ne_escarpment", "e_escarpment", "se_escarpment", "sw_escarpment",
                              "w_escarpment", "nw_fort", "ne_fort", "e_fort", "se_fort", "sw_fort", "w_fort"})
            files.push_back(map + n + ".bmp");
    }
    for (const std::string &f : files) {
        const HxCanvas *c = art().get(f);
        ASSERT_NE(nullptr, c) << f;
        EXPECT_TRUE(black_on_white(*c)) << f;
    }
}

TEST_F(ArtTest, PicturesOfDifferentThingsDiffer) {
    // Within a folder, two files stand for two different things.
    std::map<std::string, std::vector<std::string>> folders;
    for (const auto &f : expected_files()) {
        std::string folder = f.first.substr(0, f.first.rfind('/') + 1);
        auto &v = folders[folder];
        if (std::find(v.begin(), v.end(), f.first) == v.end())
            v.push_back(f.first);
    }
    for (const auto &[folder, files] : folders)
        for (size_t i = 0; i < files.size(); ++i)
            for (size_t j = i + 1; j < files.size(); ++j) {
                const HxCanvas *a = art().get(files[i]), *b = art().get(files[j]);
                if (a && b) {
                    EXPECT_FALSE(same_picture(*a, *b)) << files[i] << " and " << files[j] << " are the same picture";
                }
            }
    // The sister series' symbols stand beside the main series' ones.
    for (const MyUnitType &a : UnitTypes)
        for (const MyUnitType &b : UnitTypes)
            if (a.symbolFile && b.symbolFile && std::string(a.symbolFile) < b.symbolFile) {
                const HxCanvas *pa = art().get(a.symbolFile), *pb = art().get(b.symbolFile);
                if (pa && pb) {
                    EXPECT_FALSE(same_picture(*pa, *pb)) << a.symbolFile << " and " << b.symbolFile;
                }
            }
}

TEST_F(ArtTest, WeatherAndTileSetChangeTheTiles) {
    for (int t = 0; t < HEX_TYPE_COUNT; ++t) {
        const char *file = HexTypes[t].tileFile;
        for (int slot = 0; slot < HexTypes[t].tileCount; ++slot) {
            std::string std_path = std::string("bitmaps/") + kTileFolders[slot] + "/" + file;
            std::string vkr_path = std::string("bitmaps/") + kTileFolders[slot] + "-vkr/" + file;
            const HxCanvas *a = art().get(std_path), *b = art().get(vkr_path);
            ASSERT_TRUE(a && b) << file;
            EXPECT_FALSE(same_picture(*a, *b)) << vkr_path << " looks like " << std_path;
            for (int other = 0; other < slot; ++other) {
                const HxCanvas *o = art().get(std::string("bitmaps/") + kTileFolders[other] + "/" + file);
                ASSERT_TRUE(o);
                EXPECT_FALSE(same_picture(*a, *o)) << file << " is the same in " << kTileFolders[slot] << " and "
                                                   << kTileFolders[other];
            }
        }
    }
}

TEST_F(ArtTest, ProbeSetIsOneColourPerFile) {
    const char *probe = std::getenv("HXM_PROBE");
    ASSERT_NE(nullptr, probe) << "HXM_PROBE is not set";
    Art probes(probe);
    std::map<std::string, std::string> colours;
    for (const auto &[path, size] : expected_files()) {
        const HxCanvas *c = probes.get(path);
        if (!c) {
            ADD_FAILURE() << path << " is missing from the probe set";
            continue;
        }
        ASSERT_EQ(size.first, c->GetWidth()) << path;
        ASSERT_EQ(size.second, c->GetHeight()) << path;
        HxColour want = paint::ProbeColour(path);
        bool solid = true;
        for (int y = 0; y < c->GetHeight(); ++y)
            for (int x = 0; x < c->GetWidth(); ++x)
                solid = solid && c->GetPixel(x, y) == want;
        EXPECT_TRUE(solid) << path << " is not its probe colour throughout";
        std::ostringstream key;
        key << (int)want.r << "," << (int)want.g << "," << (int)want.b;
        auto it = colours.find(key.str());
        if (it != colours.end() && it->second != path)
            ADD_FAILURE() << path << " shares its probe colour with " << it->second;
        colours[key.str()] = path;
    }
}

}  // namespace
