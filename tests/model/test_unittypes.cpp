/*
 * Checks the built-in unit type table against known values. SampleRows looks up chosen types
 * through GetUnitType and compares every field. EveryRowIsWellFormed holds rows 0 to 100 to the
 * table's rules. ListsPerSeries asks UnitTypeOffered which types each series offers, and
 * OutOfRangeTypeGetsAnEmptyRecord checks lookups outside the table. SymbolsLoadedFromTheirFiles
 * drives LoadUnitTypeSymbols with a loader callback and then FreeUnitTypeSymbols, so the symbol
 * pointers in the shared UnitTypes array change in that test and end null.
 */
#include "common/hxmtest.h"

#include "gfx/canvas.h"
#include "model/hextype.h"
#include "model/unittypes.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// Each case names a type and every value its row must hold, from the long name to the bitmap path;
// the type number is streamed into each failure so a bad row can be told apart.
TEST(UnitTypesTest, SampleRows) {
    struct Case {
        int type;
        const char *name, *shortName;
        int move, cls, aeca, aecd, atec, flags;
        const char *file;
    } cases[] = {
        {0, "Air Landing", "Air Lndg", 0, 1, 0, 0, 0, 0x200, "bitmaps/units/airlndg.bmp"},
        {3, "Armored/Panzer", "Arm", 1, 2, 1, 1, 1, 0x621, "bitmaps/units/armor.bmp"},
        {6, "Assault Engineer Tank", "Aslt Eng Tnk", 1, 2, 1, 2, 2, 0x629, "bitmaps/units/asltengtank.bmp"},
        {16, "Flamethrower Tank", "Fl Tnk", 1, 2, 3, 2, 3, 0x221, "bitmaps/units/fltank.bmp"},
        {24, "Light infantry/Jager", "Lt Inf", 2, 1, 0, 0, 0, 0x600, "bitmaps/units/ltinf.bmp"},
        {30, "Mixed", "Mxd", 0, 1, 4, 4, 4, 0x201, "bitmaps/units/mixed.bmp"},
        {45, "Positional Heavy Antiaircraft", "Pos AA", 0, 1, 0, 0, 0, 0x601, "bitmaps/units/hvaa.bmp"},
        {48, "Replacement", "Repl", 0, 1, 0, 0, 0, 0x600, "bitmaps/units/reserve.bmp"},
        {53, "Siege Artillery", "Sge Art", 1, 3, 3, 3, 3, 0x701, "bitmaps/units/siegeart.bmp"},
        {54, "Ski", "Ski", 5, 1, 0, 0, 0, 0x600, "bitmaps/units/ski.bmp"},
        {63, "Transport", "Transport", 1, 1, 3, 3, 3, 0x201, "bitmaps/units/transport.bmp"},
        {64, "APC", "APC", 1, 1, 3, 3, 3, 0x201, "bitmaps/units/mech.bmp"},
        {70, "Chasseur a'Pied", "Chrrs", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/chssr.bmp"},
        {71, "Coast Artillery", "Coast Art", 0, 1, 0, 0, 0, 0x600, "bitmaps/units/hrn/coastart.bmp"},
        {89, "Machinegun (HRN)", "Mg", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/mg.bmp"},
        {99, "Stosstruppen Machingun", "Stoss Mg", 0, 1, 0, 0, 0, 0x400, "bitmaps/units/hrn/stossmg.bmp"},
        {100, "Horse Artillery", "Hors.Art", 1, 3, 3, 3, 3, 0x301, "bitmaps/units/horsart.bmp"},
    };
    for (const Case &c : cases) {
        const MyUnitType &t = GetUnitType(c.type);
        EXPECT_STREQ(c.name, t.name) << c.type;
        EXPECT_STREQ(c.shortName, t.shortName) << c.type;
        EXPECT_EQ(c.move, t.moveClass) << c.type;
        EXPECT_EQ(c.cls, t.unitClass) << c.type;
        EXPECT_EQ(c.aeca, t.aeca) << c.type;
        EXPECT_EQ(c.aecd, t.aecd) << c.type;
        EXPECT_EQ(c.atec, t.atec) << c.type;
        EXPECT_EQ(c.flags, t.flags) << c.type;
        EXPECT_STREQ(c.file, t.symbolFile) << c.type;
    }
    // Row 101 follows the last real type and is an empty record: no name, no flags and no symbol
    // file.
    const MyUnitType &last = UnitTypes[101];
    EXPECT_STREQ("", last.name);
    EXPECT_EQ(0, last.flags);
    EXPECT_EQ(nullptr, last.symbolFile);
}

TEST(UnitTypesTest, EveryRowIsWellFormed) {
    std::set<std::string> names;
    // Types 0 to 100 are the real rows, so each must have both names, a class and a series.
    for (int i = 0; i <= 100; ++i) {
        const MyUnitType &t = UnitTypes[i];
        EXPECT_NE('\0', t.name[0]) << i;
        // The name is a fixed char array, so its text must be shorter than the array to leave room
        // for the terminator.
        EXPECT_LT(strlen(t.name), sizeof t.name) << i;
        EXPECT_NE('\0', t.shortName[0]) << i;
        EXPECT_TRUE(names.insert(t.name).second) << t.name;  // the dialog finds a type by name
        EXPECT_LT(t.moveClass, MOVE_CLASSES) << i;
        EXPECT_TRUE(t.unitClass >= UCLASS_INFANTRY && t.unitClass <= UCLASS_ARTILLERY) << i;
        for (int aec : {t.aeca, t.aecd, t.atec})
            EXPECT_TRUE(aec <= AEC_NEUTRAL || (i == 30 && aec == AEC_MIXED)) << i;
        // Every type belongs to at least one of the two series, or no list would offer it.
        EXPECT_NE(0, t.flags & (UTF_MAIN_SERIES | UTF_HARNWALD)) << i;
        // No flag bit outside the mask may be set.
        EXPECT_EQ(0, t.flags & ~0x739) << i;
        // Artillery-class types are the ones counted with the artillery.
        EXPECT_EQ(t.unitClass == UCLASS_ARTILLERY, (t.flags & UTF_ARTILLERY) != 0) << i;
        std::string file = t.symbolFile;
        // Rows 67 to 99 are the sister series, whose bitmaps sit under the hrn folder; every other
        // row, 100 included, sits directly under bitmaps/units.
        bool sister = i >= 67 && i <= 99;
        EXPECT_EQ(0u, file.find(sister ? "bitmaps/units/hrn/" : "bitmaps/units/")) << i;
        EXPECT_EQ(sister, file.find("/hrn/") != std::string::npos) << i;
    }
}

TEST(UnitTypesTest, ListsPerSeries) {
    std::vector<int> main, harnwald;
    // The loop starts at -1 and ends at UNIT_TYPE_COUNT, so both out-of-range ends are asked too
    // and must not be offered.
    for (int i = -1; i <= UNIT_TYPE_COUNT; ++i) {
        if (UnitTypeOffered(i, UTF_MAIN_SERIES))
            main.push_back(i);
        if (UnitTypeOffered(i, UTF_HARNWALD))
            harnwald.push_back(i);
    }
    // The main series offers 0 to 66, then 71 and 100, in ascending order because the loop above
    // runs upward.
    std::vector<int> expectMain;
    for (int i = 0; i <= 66; ++i)
        expectMain.push_back(i);
    expectMain.push_back(71);
    expectMain.push_back(100);
    EXPECT_EQ(expectMain, main);

    int early = 0, sister = 0;
    for (int t : harnwald) {
        early += t <= 60;
        sister += t >= 67 && t <= 99;
    }
    // 28 early types plus 33 sister types make all 61, so the Harnwald list holds nothing from 61
    // to 66 and not type 100.
    EXPECT_EQ(28, early);
    EXPECT_EQ(33, sister);
    EXPECT_EQ(61u, harnwald.size());
    EXPECT_TRUE(UnitTypeOffered(20, UTF_HARNWALD));  // Infantry, 0x600
    // Row 101 has no flags (checked above), so even a mask of all bits does not offer it.
    EXPECT_FALSE(UnitTypeOffered(101, 0xffff));
}

TEST(UnitTypesTest, OutOfRangeTypeGetsAnEmptyRecord) {
    // Below the table, at its count and far past it, a lookup must return an empty record instead
    // of reading outside the array.
    for (int type : {-1, UNIT_TYPE_COUNT, 255}) {
        const MyUnitType &t = GetUnitType(type);
        EXPECT_STREQ("", t.name) << type;
        EXPECT_STREQ("", t.shortName) << type;
        EXPECT_EQ(0, t.flags) << type;
        EXPECT_EQ(nullptr, t.symbol) << type;
    }
}

TEST(UnitTypesTest, SymbolsLoadedFromTheirFiles) {
    std::vector<std::string> paths;
    // The loader records each requested path and answers with a fresh 1x1 canvas, so every row
    // that asks gets a symbol.
    LoadUnitTypeSymbols([&](const char *path) {
        paths.push_back(path);
        return new HxCanvas(1, 1);
    });
    // One load per type with a symbol, then the extra one, which nobody keeps.
    ASSERT_EQ(102u, paths.size());
    // The first load is type 0, the 101st is type 100 and the 102nd is the extra file.
    EXPECT_EQ("bitmaps/units/airlndg.bmp", paths[0]);
    EXPECT_EQ("bitmaps/units/horsart.bmp", paths[100]);
    EXPECT_EQ("bitmaps/units/hrn/sturm.bmp", paths[101]);
    for (int i = 0; i <= 100; ++i)
        EXPECT_NE(nullptr, UnitTypes[i].symbol) << i;
    EXPECT_EQ(nullptr, UnitTypes[101].symbol);
    EXPECT_NE(UnitTypes[19].symbol, UnitTypes[45].symbol);  // same file, each its own

    // A failed load leaves the type without a symbol.
    LoadUnitTypeSymbols([](const char *path) { return strstr(path, "/hrn/") ? nullptr : new HxCanvas(1, 1); });
    // Row 67 is the first hrn row, so its load fails; row 66 is the last row outside that folder
    // and still gets its canvas.
    EXPECT_EQ(nullptr, UnitTypes[67].symbol);
    EXPECT_NE(nullptr, UnitTypes[66].symbol);
    // After freeing, every row is left without a symbol, row 101 included.
    FreeUnitTypeSymbols();
    for (const MyUnitType &t : UnitTypes)
        EXPECT_EQ(nullptr, t.symbol);
}

}  // namespace
