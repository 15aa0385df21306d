// Tile folders, the loading of the map bitmaps and the questions asked when
// one is missing.
#include "common/hxmtest.h"
#include "resources_fixture.h"

#include "gfx/canvas.h"
#include "mapview/bitmapcheck.h"
#include "art/glyphfont.h"
#include "mapview/mappens.h"
#include "mapview/resources.h"
#include "mapview/tilepaths.h"
#include "model/hextype.h"
#include "model/unittypes.h"

#include <wx/filename.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One case holds the tile set to select, the path function to call, and the path it must return
// for "x.bmp".
struct TilePathCase {
    int tileSet;
    const char *(*fn)(const char *);
    const char *expected;
};

// Tile set 0 uses the plain folders and set 1 the "-vkr" folders. Set 7 gets the same map folder
// as set 1. Every path joins folder and name with a double slash.
TEST(TilePaths, FolderOfEachTileSetWithDoubleSlash) {
    const TilePathCase cases[] = {
        {0, ClearTilePath, "bitmaps/clear//x.bmp"},     {0, MudTilePath, "bitmaps/mud//x.bmp"},
        {0, SnowTilePath, "bitmaps/snow//x.bmp"},       {0, FrostTilePath, "bitmaps/frost//x.bmp"},
        {0, MapTilePath, "bitmaps/map//x.bmp"},         {1, ClearTilePath, "bitmaps/clear-vkr//x.bmp"},
        {1, MudTilePath, "bitmaps/mud-vkr//x.bmp"},     {1, SnowTilePath, "bitmaps/snow-vkr//x.bmp"},
        {1, FrostTilePath, "bitmaps/frost-vkr//x.bmp"}, {1, MapTilePath, "bitmaps/map-vkr//x.bmp"},
        {7, MapTilePath, "bitmaps/map-vkr//x.bmp"},
    };
    for (const TilePathCase &c : cases) {
        SelectTileSet(c.tileSet);
        EXPECT_STREQ(c.expected, c.fn("x.bmp")) << "tile set " << c.tileSet;
    }
    // The selected tile set is global, so it is put back to 0 for later tests.
    SelectTileSet(0);
}

// Each path function writes into its own buffer. A call to a different function leaves an earlier
// result alone, while a second call to the same function changes the text its first pointer shows.
TEST(TilePaths, EachFunctionKeepsItsOwnBuffer) {
    SelectTileSet(0);
    const char *clear = ClearTilePath("a.bmp");
    const char *map = MapTilePath("b.bmp");
    EXPECT_STREQ("bitmaps/clear//a.bmp", clear);
    EXPECT_STREQ("bitmaps/map//b.bmp", map);
    MapTilePath("c.bmp");
    EXPECT_STREQ("bitmaps/map//c.bmp", map);  // the same function overwrites its result
}

// A 400-character name comes back cut to 254 characters, and the folder prefix is kept intact.
TEST(TilePaths, OverlongNameIsCutAtTheBuffer) {
    SelectTileSet(1);
    std::string name(400, 'n');
    const char *path = FrostTilePath(name.c_str());
    EXPECT_EQ(254u, strlen(path));
    EXPECT_EQ(0, strncmp(path, "bitmaps/frost-vkr//nnn", 22));
    SelectTileSet(0);
}

// Every question of a start-up with no bitmap file at all, in order.
std::vector<std::string> AllQuestions() {
    // The ten city and fortification labels come first. The loops then join a direction with a
    // feature. For example, "water" gives "w water", "sw water" and "se water", so the 15 features
    // make 45 labels. All directions of one feature come before the next feature.
    std::vector<std::string> names = {"reference city", "dot city", "partl hex city", "full hex city",
                                      "fortress", "ouvrage", "westwall", "point city", "reference point",
                                      "city bgnd"};
    for (const char *f : {"water", "resrt. water", "mountain", "high mtn", "high mtn pass", "karst", "river",
                          "major river", "border", "border/river", "internal border/river", "internal border",
                          "wadi", "glacier", "saltdesert"})
        for (const char *o : {"w ", "sw ", "se "})
            names.push_back(std::string(o) + f);
    for (const char *p : {"minor port", "std port", "major port", "great port", "marginal port", "anchorage",
                          "artifical port", "strong port"})
        names.push_back(p);
    // Here the direction comes first and the space sits in the feature: 2 features x 6 directions
    // give 12 labels such as "nw fort".
    for (const char *f : {" fort", " escarpment"})
        for (const char *o : {"nw", "ne", "e", "se", "sw", "w"})
            names.push_back(std::string(o) + f);
    for (const char *n : {"sw water mask", "se water mask", "w water mask", "escarpment color"})
        names.push_back(n);
    for (const char *f : {"canal", "minor canal"})
        for (const char *o : {"w ", "sw ", "se "})
            names.push_back(std::string(o) + f);
    for (const char *f : {" clear", " rough", " forest"})
        for (const char *o : {"sw", "se", "w"})
            names.push_back(std::string(o) + f);
    // The 94 labelled questions are counted before any question that names a file path.
    EXPECT_EQ(94u, names.size());

    // These later checks name the file path itself, built from a folder and a ".bmp" name.
    for (const char *f : {"hit", "w_minriver_ice", "sw_minriver_ice", "se_minriver_ice", "w_majriver_ice",
                          "sw_majriver_ice", "se_majriver_ice", "hexmask", "w_road", "sw_road", "se_road"})
        names.push_back(std::string("bitmaps/map/") + f + ".bmp");
    for (const char *f :
         {"infobox", "target", "airtarget", "airunit", "axis", "allied", "mapfort", "tempaf", "permaf",
          "company", "battalion", "battalion_grp", "regiment", "regiment_grp", "brigade", "brigade_grp",
          "divisional", "division", "corps", "army", "cadre", "divisiongruppe", "1re", "2re", "3re",
          "destroyed", "smallhit", "cdhit", "harplane", "axmine", "almine", "mulberry", "note", "gndreport",
          "airreport", "navreport", "mapnote", "maprp", "mapsp", "maphit", "nosupply", "axnosupply",
          "spcsupply", "axisspcsupply", "isolated", "axisisolated", "unitbgnd", "mapent", "mapimpfort",
          "mapfield", "zepbase", "contest", "bal_barrage", "supplydepot"})
        names.push_back(std::string("bitmaps/images/") + f + ".bmp");
    for (const char *f : {"warship", "cargoship", "cruiser", "destroyer", "auxship", "lc", "submarine",
                          "carrier", "armcorps", "infcorps", "meccorps", "mxdcorps", "mntmask"})
        names.push_back(std::string("bitmaps/units/") + f + ".bmp");

    // Each name becomes the exact dialog text through BitmapQuestion, so the recorded questions
    // can be compared directly.
    std::vector<std::string> questions;
    for (const std::string &n : names)
        questions.push_back(BitmapQuestion(n));
    return questions;
}

// TearDown frees whatever LoadMapGraphics loaded into maps and the global symbol tables. This
// keeps one test's bitmaps out of the next test.
class ResourceLoadTest : public ResourceFolderTest {
  protected:
    void TearDown() override {
        FreeMapGraphics(maps);
        ResourceFolderTest::TearDown();
    }
    MapPens pens;
    MapBitmaps maps;
};

// With no files present, each tile set records every question of AllQuestions in that order. Every
// slot is left null and loading still finishes.
TEST_F(ResourceLoadTest, NoFilesAsksEveryCheckedBitmapInOrderAndGoesOnWithNothing) {
    for (int tileSet : {0, 1}) {
        SelectTileSet(tileSet);
        QuestionRecorder rec;
        LoadMapGraphics(pens, maps);
        EXPECT_EQ(AllQuestions(), rec.texts) << "tile set " << tileSet;
        for (HxCanvas *b : maps.bmp)
            EXPECT_EQ(nullptr, b);
        for (HxCanvas *b : SymbolBitmaps)
            EXPECT_EQ(nullptr, b);

        // The 3-pixel replay pen exists even though every question was answered.
        ASSERT_NE(nullptr, ReplayPen);  // made after the questions, whatever the answers
        EXPECT_EQ(3, ReplayPen->width);

        rec.texts.clear();
        // LoadMapSymbols loads without questions, even when nothing is found.
        LoadMapSymbols(maps);  // the second loading is never checked
        EXPECT_TRUE(rec.texts.empty());
    }
}

// The glyph font is freed first so that none of its characters exist. Each of the eleven
// characters, the digits and then the minus sign, is asked for once.
TEST_F(ResourceLoadTest, GlyphsThatCantBeMadeAreAskedForByCharacter) {
    FreeGlyphFont();
    QuestionRecorder rec;
    CheckGlyphFont();
    std::vector<std::string> expected;
    for (const char *c : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-"})
        expected.push_back(BitmapQuestion(std::string("Font character '") + c + "'"));
    EXPECT_EQ(expected, rec.texts);
}

// Six files are written. The expected questions are all of AllQuestions except the five whose
// label or path matches a written file. oasis.bmp has no question in that list, so it changes
// nothing there.
TEST_F(ResourceLoadTest, PresentFilesLoadWithoutQuestion) {
    WriteBitmap("bitmaps/map/refcity.bmp");
    WriteBitmap("bitmaps/map/oasis.bmp");
    WriteBitmap("bitmaps/map/port_great.bmp");
    WriteBitmap("bitmaps/images/axis.bmp");
    WriteBitmap("bitmaps/images/note.bmp");
    WriteBitmap("bitmaps/units/mxdcorps.bmp");
    QuestionRecorder rec;
    LoadMapGraphics(pens, maps);

    std::vector<std::string> expected;
    for (const std::string &q : AllQuestions())
        if (q.find("reference city") == std::string::npos && q.find("great port") == std::string::npos &&
            q.find("/axis.bmp") == std::string::npos && q.find("/note.bmp") == std::string::npos &&
            q.find("/mxdcorps.bmp") == std::string::npos)
            expected.push_back(q);
    EXPECT_EQ(expected, rec.texts);

    // The loaded refcity bitmap is 2 pixels wide.
    ASSERT_NE(nullptr, maps.bmp[MB_REFCITY]);
    EXPECT_EQ(2, maps.bmp[MB_REFCITY]->GetWidth());
    EXPECT_NE(nullptr, maps.bmp[MB_OASIS]);
    EXPECT_NE(nullptr, maps.bmp[MB_MXDCORPS]);
    EXPECT_NE(nullptr, PortBitmaps[PB_GREAT]);
    EXPECT_NE(nullptr, SymbolBitmaps[SYM_AXIS]);
    EXPECT_NE(nullptr, NoteBitmaps[NOTE_NOTE]);
    // Slots whose files were not written stay null.
    EXPECT_EQ(nullptr, maps.bmp[MB_DOTCITY]);
    EXPECT_EQ(nullptr, SymbolBitmaps[SYM_ALLIED]);
}

// With tile set 1, the city symbols come only from map-vkr, so the dot city in map/ is ignored and
// asked for once. Roads and river ice are taken from the standard map folder without a question.
TEST_F(ResourceLoadTest, AlternativeTileSetTakesMapSymbolsFromItsOwnFolder) {
    SelectTileSet(1);
    WriteBitmap("bitmaps/map-vkr/refcity.bmp");
    WriteBitmap("bitmaps/map/dotcity.bmp");  // the standard set's file is not looked at
    WriteBitmap("bitmaps/map/w_road.bmp");   // roads come from the standard map folder
    WriteBitmap("bitmaps/map/w_minriver_ice.bmp");
    QuestionRecorder rec;
    LoadMapGraphics(pens, maps);
    EXPECT_NE(nullptr, maps.bmp[MB_REFCITY]);
    EXPECT_EQ(nullptr, maps.bmp[MB_DOTCITY]);
    EXPECT_NE(nullptr, maps.bmp[MB_W_ROAD]);
    EXPECT_NE(nullptr, maps.bmp[MB_W_MINRIVER_ICE]);
    EXPECT_EQ(1, std::count(rec.texts.begin(), rec.texts.end(), BitmapQuestion("dot city")));
    EXPECT_EQ(0, std::count(rec.texts.begin(), rec.texts.end(), BitmapQuestion("reference city")));
    EXPECT_EQ(0, std::count(rec.texts.begin(), rec.texts.end(), BitmapQuestion("bitmaps/map/w_minriver_ice.bmp")));

    // The second loading puts the tile set's own river ice in place of the
    // checked one, and this tile set has none.
    rec.texts.clear();
    // The second loading replaces the river ice with the tile set's own, which is missing here, so
    // the slot becomes null. The road and city slots keep their bitmaps.
    LoadMapSymbols(maps);
    EXPECT_TRUE(rec.texts.empty());
    EXPECT_EQ(nullptr, maps.bmp[MB_W_MINRIVER_ICE]);
    EXPECT_NE(nullptr, maps.bmp[MB_W_ROAD]);
    EXPECT_NE(nullptr, maps.bmp[MB_REFCITY]);
}

// With only the "-vkr" ice present, the first loading asks once for the standard folder's ice. The
// second loading then fills the slot from map-vkr.
TEST_F(ResourceLoadTest, MissingIceOfTheStandardFolderIsAskedForInEitherTileSet) {
    SelectTileSet(1);
    WriteBitmap("bitmaps/map-vkr/w_minriver_ice.bmp");
    QuestionRecorder rec;
    LoadMapGraphics(pens, maps);
    EXPECT_EQ(1, std::count(rec.texts.begin(), rec.texts.end(), BitmapQuestion("bitmaps/map/w_minriver_ice.bmp")));
    LoadMapSymbols(maps);
    EXPECT_NE(nullptr, maps.bmp[MB_W_MINRIVER_ICE]);
}

// Hex type 1 reads clear.bmp from each tile slot's folder. mud-vkr serves only set 1 and frost/
// serves only set 0. Missing tiles stay null and are never asked for.
TEST_F(ResourceLoadTest, TerrainTilesComeFromTheTileSetsFoldersWithoutQuestions) {
    const int clearTerrain = 1;  // its tile file is clear.bmp
    WriteBitmap("bitmaps/mud-vkr/clear.bmp");
    WriteBitmap("bitmaps/frost/clear.bmp");
    for (int tileSet : {0, 1}) {
        SCOPED_TRACE(tileSet);
        SelectTileSet(tileSet);
        QuestionRecorder rec;
        LoadHexTypeTiles(LoadTerrainTile);
        EXPECT_TRUE(rec.texts.empty());  // nothing else is there, and no tile is asked for
        EXPECT_EQ(nullptr, HexTypes[clearTerrain].tiles[TILE_CLEAR]);
        EXPECT_EQ(tileSet == 1, HexTypes[clearTerrain].tiles[TILE_MUD] != nullptr);
        EXPECT_EQ(tileSet == 0, HexTypes[clearTerrain].tiles[TILE_FROST] != nullptr);
        FreeHexTypeTiles();
    }
    // TILE_SLOTS is one past the last slot and yields no tile.
    EXPECT_EQ(nullptr, LoadTerrainTile(TILE_SLOTS, "clear.bmp"));
}

// LoadUnitTypeSymbols loads through the loader it is given. Missing symbols are asked for by full
// path, including subfolders such as hrn/, while the symbol that was written is not asked for.
TEST_F(ResourceLoadTest, AMissingUnitSymbolIsAskedForByItsPath) {
    WriteBitmap("bitmaps/units/ampharmor.bmp");
    QuestionRecorder rec;
    LoadUnitTypeSymbols(LoadBitmapFile);
    auto asked = [&](const char *path) {
        return std::count(rec.texts.begin(), rec.texts.end(), BitmapQuestion(path)) > 0;
    };
    EXPECT_TRUE(asked("bitmaps/units/armor.bmp"));
    EXPECT_TRUE(asked("bitmaps/units/hrn/sturm.bmp"));
    EXPECT_FALSE(asked("bitmaps/units/ampharmor.bmp"));
    FreeUnitTypeSymbols();
}

// A file that exists but cannot be read as a bitmap raises the same question under the title
// "Bitmap load failed" with Yes and No buttons. Answering No makes LoadBitmapFile return null.
TEST_F(ResourceLoadTest, AnUnreadableFileCountsAsMissing) {
    wxFileName::Mkdir("bitmaps/units", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    FILE *f = fopen("bitmaps/units/armor.bmp", "wb");
    ASSERT_NE(nullptr, f);
    fputs("not a bitmap", f);
    fclose(f);
    HxCanvas *b = nullptr;
    wxTEST_DIALOG(b = LoadBitmapFile("bitmaps/units/armor.bmp"),
                  ExpectMessage(BitmapQuestion("bitmaps/units/armor.bmp"), "Bitmap load failed", wxYES_NO,
                                wxID_NO));
    EXPECT_EQ(nullptr, b);
}

// After a loading that found two files, freeing clears the map slots, the symbol table, the glyphs
// and the replay pen.
TEST_F(ResourceLoadTest, FreeingEmptiesEverySlot) {
    WriteBitmap("bitmaps/map/refcity.bmp");
    WriteBitmap("bitmaps/images/axis.bmp");
    QuestionRecorder rec;
    LoadMapGraphics(pens, maps);
    FreeMapGraphics(maps);
    EXPECT_EQ(nullptr, maps.bmp[MB_REFCITY]);
    EXPECT_EQ(nullptr, SymbolBitmaps[SYM_AXIS]);
    EXPECT_EQ(nullptr, GetGlyph(0));
    EXPECT_EQ(nullptr, ReplayPen);
}

TEST(CheckBitmap, AGoodBitmapAsksNothing) {
    HxCanvas good(3, 3);
    CheckBitmap(&good, "anything");  // an unexpected dialog would fail the test
}

// A default-constructed canvas counts as empty. Answering No returns from CheckBitmap so the
// program goes on.
TEST(CheckBitmap, AnEmptyBitmapIsAskedForAndNoGoesOn) {
    HxCanvas empty;
    wxTEST_DIALOG(CheckBitmap(&empty, "Font character '-'"),
                  ExpectMessage(BitmapQuestion("Font character '-'"), "Bitmap load failed", wxYES_NO, wxID_NO));
}

// Answering Yes ends the process with exit code -1. The exit status keeps only the low 8 bits, so
// it is seen as 255.
TEST(CheckBitmapDeathTest, YesEndsTheProgramWithExitCodeMinusOne) {
    EXPECT_EXIT(
        {
            wxTEST_DIALOG(CheckBitmap(nullptr, "reference city"),
                          ExpectMessage(BitmapQuestion("reference city"), "Bitmap load failed", wxYES_NO,
                                        wxID_YES));
        },
        ::testing::ExitedWithCode(255), "");
}

}  // namespace
