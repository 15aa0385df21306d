// The generated runtime folder holds every bitmap the map loads at start-up.
#include "common/hxmtest.h"
#include "resources_fixture.h"

#include "mapview/bitmapcheck.h"
#include "mapview/mappens.h"
#include "mapview/resources.h"
#include "mapview/tilepaths.h"
#include "model/hextype.h"
#include "model/unittypes.h"

#include <wx/filefn.h>

#include <cstdlib>
#include <string>

namespace {

// TearDown frees the terrain tiles, map graphics and unit symbols, and selects tile set 0 again.
// It restores the working directory only when oldCwd was set. That happens after the skip check,
// so a skipped test leaves the directory alone.
class RuntimeBitmapsTest : public HxmTest {
  protected:
    void TearDown() override {
        FreeMapGraphics(maps);
        FreeHexTypeTiles();
        FreeUnitTypeSymbols();
        SelectTileSet(0);
        if (!oldCwd.empty())
            wxSetWorkingDirectory(oldCwd);
        HxmTest::TearDown();
    }
    MapPens pens;
    MapBitmaps maps;
    wxString oldCwd;
};

// The loaders use relative "bitmaps/..." paths, so the test runs from the runtime folder. For each
// tile set it loads tiles, map graphics, unit symbols and then map symbols, and expects no
// question at all.
TEST_F(RuntimeBitmapsTest, EveryBitmapLoadsWithoutAQuestionInBothTileSets) {
    const char *runtime = getenv("HXM_RUNTIME");
    ASSERT_NE(nullptr, runtime) << "HXM_RUNTIME names the runtime folder";
    if (!wxDirExists(wxString(runtime) + "/bitmaps"))
        GTEST_SKIP() << "the runtime folder has no bitmaps yet";
    oldCwd = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(runtime));

    for (int tileSet : {0, 1}) {
        SCOPED_TRACE(tileSet);
        SelectTileSet(tileSet);
        QuestionRecorder rec;
        LoadHexTypeTiles(LoadTerrainTile);
        LoadMapGraphics(pens, maps);
        LoadUnitTypeSymbols(LoadBitmapFile);
        LoadMapSymbols(maps);
        EXPECT_EQ(std::vector<std::string>(), rec.texts);
        for (int i = 0; i < MB_COUNT; ++i)
            EXPECT_NE(nullptr, maps.bmp[i]) << "map bitmap " << i;
        for (int i = 0; i < PB_COUNT; ++i)
            EXPECT_NE(nullptr, PortBitmaps[i]) << "port " << i;
        for (int i = 0; i < NOTE_COUNT; ++i)
            EXPECT_NE(nullptr, NoteBitmaps[i]) << "note " << i;
        // The three empty symbol slots are not expected to hold a bitmap.
        for (int i = 0; i < SYM_COUNT; ++i)
            if (i != SYM_EMPTY1 && i != SYM_EMPTY2 && i != SYM_EMPTY3) {
                EXPECT_NE(nullptr, SymbolBitmaps[i]) << "symbol " << i;
            }
        // Only hex types that have a tile file need all of their slots filled.
        for (int t = 0; t < HEX_TYPE_COUNT; ++t)
            for (int slot = 0; slot < TILE_SLOTS; ++slot)
                if (HexTypes[t].tileFile) {
                    EXPECT_NE(nullptr, HexTypes[t].tiles[slot]) << "terrain " << t << " tile " << slot;
                }
    }
}

}  // namespace
