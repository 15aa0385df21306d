/*
 * Checks the hex-type table through GetHexType, the shared HexTypes array and the tile loader. The
 * first tests read fixed rows and table-wide rules, the empty record for bad codes and GetMP
 * indexing. TilesByWeather fills the global tiles through a callback and leaves every tile slot
 * null again through FreeHexTypeTiles.
 */
#include "common/hxmtest.h"

#include "gfx/canvas.h"
#include "model/gamestate.h"
#include "model/hextype.h"

#include <map>
#include <string>
#include <vector>

namespace {

TEST(HexTypesTest, SampleRows) {
    struct Case {
        int type;
        const char *name, *file;
        int tiles;
    } cases[] = {
        {0, "None", "none.bmp", 1},
        {1, "Clear", "clear.bmp", 4},
        {8, "Sea", "sea.bmp", 1},
        {10, "Wooded interm. lake", "woodedlake.bmp", 4},
        {11, "Bocage", "bocace.bmp", 1},
        {14, "Perma-frst. Tundra", "tundra.bmp", 1},
        {22, "Wooded swamp", "woodedswamp.bmp", 4},
        {27, "Extreme Ravines/Loess", "intravines.bmp", 1},
        {31, "Extreme Ravines", "extravines.bmp", 1},
        {32, "Sea/Lake (subj. to icing)", "icingsea.bmp", 1},
    };
    for (const Case &c : cases) {
        const MyHexType &t = GetHexType(c.type);
        EXPECT_STREQ(c.name, t.name) << c.type;
        EXPECT_STREQ(c.file, t.tileFile) << c.type;
        EXPECT_EQ(c.tiles, t.tileCount) << c.type;
    }
}

// Each row needs a non-empty name, a .bmp tile file used by no other row, and one or four tiles.
TEST(HexTypesTest, EveryRowHasANameAndATile) {
    std::map<std::string, int> files;
    int four = 0;
    for (int i = 0; i < HEX_TYPE_COUNT; ++i) {
        const MyHexType &t = HexTypes[i];
        ASSERT_NE(nullptr, t.name) << i;
        EXPECT_NE('\0', t.name[0]) << i;
        std::string f = t.tileFile;
        EXPECT_EQ(".bmp", f.substr(f.size() - 4)) << i;
        EXPECT_TRUE(t.tileCount == 1 || t.tileCount == 4) << i;
        four += t.tileCount == 4;
        // files[f] starts at 0 for a new name and the post-increment returns the old count, so a
        // second row with the same file fails here.
        EXPECT_EQ(0, files[f]++) << f;
    }
    // Clear to Swamp, the two lakes and the wooded swamp change with the weather.
    EXPECT_EQ(10, four);
}

TEST(HexTypesTest, OutOfRangeTypeGetsAnEmptyRecord) {
    // The codes lie below zero, at the count itself and far above it, and each one gets a record
    // with an empty name, no tile, zero MP and zero flags.
    for (int type : {-1, HEX_TYPE_COUNT, 255, 1 << 20}) {
        const MyHexType &t = GetHexType(type);
        EXPECT_STREQ("", t.name) << type;
        EXPECT_EQ(nullptr, t.TileForWeather(WEATHER_CLEAR));
        EXPECT_EQ(0, t.GetMP(0, 0));
        EXPECT_EQ(0, t.flags);
    }
}

TEST(HexTypesTest, MovementCostIndex) {
    // With slot i holding 100 + i, each result names the slot read: 107 is slot 7 and 117 is the
    // last of 18. A first argument of 3 or a second of 6 gives 0 instead of a slot.
    MyHexType t = {};
    for (int i = 0; i < 18; ++i)
        t.mp[i] = 100 + i;
    EXPECT_EQ(100, t.GetMP(0, MC_NORMAL));
    EXPECT_EQ(107, t.GetMP(1, MC_MOT));
    EXPECT_EQ(117, t.GetMP(2, MC_SKI));
    EXPECT_EQ(0, t.GetMP(3, 0));
    EXPECT_EQ(0, t.GetMP(0, 6));
}

// Tiles are filed clear, mud, snow, frost; weather codes run Clear, Frost,
// Mud, Snow, Winter.
TEST(HexTypesTest, TilesByWeather) {
    std::vector<std::pair<int, std::string>> loads;
    std::map<HxCanvas *, std::pair<int, std::string>> made;
    // The loader records each slot and file and returns a fresh 1 x 1 canvas. Its pointer is the
    // key in made, so any tile TileForWeather returns can be traced back to its slot and file.
    LoadHexTypeTiles([&](int slot, const char *file) {
        loads.emplace_back(slot, file);
        HxCanvas *c = new HxCanvas(1, 1);
        made[c] = {slot, file};
        return c;
    });
    // Each of the 10 four-tile rows loads one tile per slot, and the 23 other rows load one tile
    // each: 40 + 23 = 63.
    EXPECT_EQ(10u * 4 + 23, loads.size());

    // Winter reuses the snow slot. A one-tile type such as 11 or 0 returns its clear tile under
    // any weather, and so does the unknown weather code 7.
    struct Case {
        int type, weather, slot;
        const char *file;
    } cases[] = {
        {1, WEATHER_CLEAR, TILE_CLEAR, "clear.bmp"}, {1, WEATHER_MUD, TILE_MUD, "clear.bmp"},
        {1, WEATHER_FROST, TILE_FROST, "clear.bmp"}, {1, WEATHER_SNOW, TILE_SNOW, "clear.bmp"},
        {1, WEATHER_WINTER, TILE_SNOW, "clear.bmp"}, {22, WEATHER_MUD, TILE_MUD, "woodedswamp.bmp"},
        {11, WEATHER_CLEAR, TILE_CLEAR, "bocace.bmp"}, {11, WEATHER_MUD, TILE_CLEAR, "bocace.bmp"},
        {11, WEATHER_WINTER, TILE_CLEAR, "bocace.bmp"}, {0, WEATHER_SNOW, TILE_CLEAR, "none.bmp"},
        {1, 7, TILE_CLEAR, "clear.bmp"},
    };
    for (const Case &c : cases) {
        HxCanvas *tile = GetHexType(c.type).TileForWeather(c.weather);
        // This is an assert so that the made[tile] reads below never add a null key.
        ASSERT_TRUE(made.count(tile)) << c.type << " " << c.weather;
        EXPECT_EQ(c.slot, made[tile].first) << c.type << " " << c.weather;
        EXPECT_EQ(c.file, made[tile].second) << c.type << " " << c.weather;
    }

    // Loading again replaces the tiles; a missing file leaves its slot empty.
    LoadHexTypeTiles([](int slot, const char *) { return slot == TILE_CLEAR ? nullptr : new HxCanvas(1, 1); });
    // Bocage has only its TILE_CLEAR slot, which this loader left null. Clear still has its mud
    // tile.
    EXPECT_EQ(nullptr, GetHexType(11).TileForWeather(WEATHER_MUD));
    EXPECT_NE(nullptr, GetHexType(1).TileForWeather(WEATHER_MUD));
    FreeHexTypeTiles();
    for (const MyHexType &t : HexTypes)
        for (HxCanvas *tile : t.tiles)
            EXPECT_EQ(nullptr, tile);
}

}  // namespace
