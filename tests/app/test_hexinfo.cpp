// Hex Info: the whole report of a few hexes and the fields it leaves for the
// hex info dialog; the map-size report.
#include "scriptedmapfixture.h"

#include "common/messagelog.h"
#include "dialogs/hexdlg.h"
#include "model/hextype.h"
#include "model/misc.h"
#include "model/hxmmessage.h"
#include "model/rulevalues.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// The rule line that opens every report; Header puts it first, so each expected text starts the
// way the real report does.
const std::string STARS = "******************************************************************\n";

// The header the report opens with, for hex 1A:1234 at (1, 1).
std::string Header(const char *terrain, const char *owner, const char *weather) {
    // The id and position come from the map id word and hex number the loop sets before each case.
    // A blank line follows the owner and another the weather, so the next section brings its own
    // leading newline or none.
    return STARS + "Hex: 1A:1234 (1, 1)\nTerrain:\t" + terrain + "\nOwner:\t" + owner + "\n\nWeather:\t" + weather +
           "\n\n";
}

// Closes every report with one entry per movement kind, each passed as the printed text, a number
// or a formula such as "1/2MP+1". The two leading newlines let it follow the last section
// directly.
std::string Moves(const char *normal, const char *mot, const char *light, const char *cav, const char *mtn,
                  const char *ski) {
    return std::string("\n\nMovement points:\n    -Normal:\t") + normal + "\n    -Mot/Art:\t" + mot +
           "\n    -Light:     \t" + light + "\n    -Cavalry:\t" + cav + "\n    -Mountain:\t" + mtn +
           "\n    -Ski:\t\t" + ski;
}

// A city of the given kind and name, handed straight to AppendCity; the tests keep no pointer to
// it afterwards.
MyCity *City(unsigned kind, const char *name) {
    auto *c = new MyCity;
    c->SetKind(kind);
    c->SetName(name);
    return c;
}

// Fixture for the hex report: the scripted map base supplies map, cur, Sit() and FreshMap(), and
// this class adds the shortcut to the selected hex.
class HexInfoTest : public ScriptedMapTest {
  protected:
    void SetUp() override {
        ScriptedMapTest::SetUp();
        // Reset so that fields written by an earlier test cannot pass for ones this test's report
        // left unwritten.
        HexInfoTexts = HexInfoRecord{};
    }
    // The selected hex, the one CmHexInfo reports on; setups change its terrain, features and
    // cities through this.
    MyHex *Hex() { return map->GetHex(cur.x, cur.y); }
};

// Table driven: each case rebuilds the map, sets up one hex, runs the report and compares the
// shown message, every field text and the terrain the report copies into HexInfoTexts.
TEST_F(HexInfoTest, ReportAndFieldsOfHexes) {
    using Setup = std::function<void()>;
    // name labels failures, setup changes the fresh hex, text is the report after its "Hex info|"
    // caption, and fields lists the expected field strings in index order.
    struct Case {
        const char *name;
        Setup setup;
        std::string text;
        std::vector<std::string> fields;  // 8 is never written
    };
    // The weather line of an untouched hex, whose zone reads as A; the field form in plainFields
    // shortens it to "Clear, no ice [WZ A]".
    const std::string clearWeather = "Clear, rivers and lakes are not frozen [WZ A]";
    // Clear terrain costs one point for each of the six movement kinds.
    const std::string clearMoves = Moves("1", "1", "1", "1", "1", "1");
    const std::string noEffects = "\nCombat effects:\n    -No effects\n";
    // Shared by both swamp cases, which differ only in the Mot/Art movement entry; the -1 modifier
    // comes from the hex alone.
    const std::string swampEffects = "\nCombat effects:\n    -C/M attacker halved\n    -Attacing artillery halved\n"
                                     "    -Ground support halved\n    -No AEC\n    -Freezes in winter\n"
                                     "Defence modifier:\t-1 (Hex: -1)\n";
    // What an untouched clear Allied hex leaves: position, terrain, owner, short weather, then "-"
    // for each feature it lacks.
    const std::vector<std::string> plainFields = {" (1, 1)", "Clear", "Allied", "Clear, no ice [WZ A]", "-", "-", "-",
                                                  "-", "", "-"};
    // Copies plainFields and overwrites only the listed indexes, so a case names just what its
    // setup changes; {{1, "Swamp"}} replaces the terrain field and keeps the other nine.
    auto fieldsWith = [&](std::vector<std::pair<int, std::string>> changes) {
        std::vector<std::string> f = plainFields;
        for (const auto &c : changes)
            f[c.first] = c.second;
        return f;
    };
    const std::vector<Case> cases = {
        {"plain clear", [] {},
         Header("Clear", "Allied", clearWeather.c_str()) + noEffects + "Defence modifier:\t0 (Hex: 0)\n" + clearMoves,
         plainFields},
        {"narrow broken railroad, two harassment hits, airfield hits",
         [this] {
             Hex()->SetFeatureByte(HB_ROAD, DIR_W);  // a railroad across the west side
             // Gauge 0 prints as narrow, and the broken flag adds the warning both in the report
             // and in field 4; the two harassment hits show in field 5 as "+2 MP's".
             Sit()->SetGauge(0);
             Sit()->SetRailBroken(1);
             Sit()->SetHarassmentHits(2);
             Hex()->AppendCity(City(CITY_DOT, "Tessik"));
             // The left figure is the capacity less the usage that SetAFCapacity stores: 2 - 1 = 1
             // here, as 16 - 5 = 11 in the port case.
             Sit()->SetAFHits(1);
             Sit()->SetAFCapacity(1);
         },
         Header("Clear", "Allied", clearWeather.c_str()) +
             "Dot city: Tessik\nRail gauge:  narrow\nRailroad is broken!!\n2 harassment hits!!\n"
             "\nCombat effects:\n    -No AEC\nDefence modifier:\t0 (Hex: 0)\n"
             "\nAirfield, 1 hits, Capacity: 2 (1 left)" +
             clearMoves,
         fieldsWith({{4, "Narrow, broken!!\n"},
                     {5, "+2 MP's"},
                     {6, "1 hits, capacity: 2 (1 left)"},
                     {9, "Dot city: Tessik"}})},
        {"artificial port with mulberry and hits",
         [this] {
             // The port size goes in the top bits of the HB_WADI byte, hence the shift by 6;
             // HB_PORT holds the port kind.
             Hex()->SetFeatureByte(HB_WADI, PORT_MAJOR << 6);
             Hex()->SetFeatureByte(HB_PORT, PORTKIND_ARTIFICIAL);
             // With the mulberry marker in the stack, the artificial port's line becomes
             // "Mulberry, ..." and field 7 gains "mulberry".
             Put(new MyMisc(MISC_MULBERRY));
             // Usage 5 against capacity 16 leaves 11. A major port also brings a 2-point coastal
             // defence line, against 1 point for the minor port below.
             Sit()->SetPortHits(2);
             Sit()->SetPortUsage(5);
         },
         Header("Clear", "Allied", clearWeather.c_str()) + noEffects + "Defence modifier:\t0 (Hex: 0)\n" +
             "\nArtifical Major Port\nMulberry, 2 hits, capacity: 16 (11 left)"
             "\n2 points coastal defences, 0 hits" +
             clearMoves,
         fieldsWith({{7, "Artifical Major Portmulberry\n2 hits, capacity: 16 (11 left)"}})},
        {"destroyed strong natural port",
         [this] {
             Hex()->SetFeatureByte(HB_WADI, PORT_MINOR << 6);
             Hex()->SetFeatureByte(HB_PORT, PORTKIND_STRONG_NATURAL);
             // Once destroyed, the port reports capacity 0 with 0 left, even with a hit recorded.
             Sit()->SetPortHits(1);
             Sit()->SetPortDestroyed(1);
         },
         Header("Clear", "Allied", clearWeather.c_str()) + noEffects + "Defence modifier:\t0 (Hex: 0)\n" +
             "\nStrong natural Minor Port, 1 hits, capacity: 0 (0 left)\nPort is destroyed!"
             "\n1 points coastal defences, 0 hits" +
             clearMoves,
         fieldsWith({{7, "Strong Natural  Minor Port\n1 hits, capacity: 0 (0 left)"}})},
        {"coastal defences, one hit",
         [this] {
             // The fort adds -1, listed beside the hex's own 0 in the modifier line, while the
             // fields stay those of a plain hex.
             Put(new MyMisc(MISC_FORT));
             Sit()->SetCDHits(1);
         },
         Header("Clear", "Allied", clearWeather.c_str()) + noEffects +
             "Defence modifier:\t-1 (Hex: 0, Fort: -1)\n\n1 points coastal defences, 1 hits" + clearMoves,
         plainFields},
        {"three cities past 50 characters",
         [this] {
             // Three names push the text past 50 characters; the report and field 9 still keep
             // every name, one per line, in the order appended.
             Hex()->AppendCity(City(CITY_FULL_HEX, "Kaldberg"));
             Hex()->AppendCity(City(CITY_POINT, "Malm\xf6"));
             Hex()->AppendCity(City(CITY_FORTRESS, "Ostwacht"));
         },
         Header("Clear", "Allied", clearWeather.c_str()) +
             "Full hex city: Kaldberg\nPoint city: Malm\xf6\nFortress: Ostwacht\n"
             "\nCombat effects:\n    -Attacker halved\n    -C/M attacker halved\n    -Ground support halved\n"
             "    -No AEC\nDefence modifier:\t-1 (Hex: -1)\n\nAirfield, 0 hits, Capacity: 6 (6 left)" +
             clearMoves,
         fieldsWith({{6, "0 hits, capacity: 6 (6 left)"},
                     {9, "Full hex city: Kaldberg\nPoint city: Malm\xf6\nFortress: Ostwacht"}})},
        {"swamp, MP6Swamp off", [this] { Hex()->SetTerrainType(TERRAIN_SWAMP); },
         Header("Swamp", "Allied", clearWeather.c_str()) + swampEffects + Moves("3", "1/2MP+1", "2", "2", "3", "3"),
         fieldsWith({{1, "Swamp"}})},
        {"swamp, MP6Swamp on",
         [this] {
             Hex()->SetTerrainType(TERRAIN_SWAMP);
             // Only the Mot/Art entry changes, from "1/2MP+1" to 6; the loop resets the flag
             // before every case so it cannot leak into the next.
             MP6Swamp = 1;
         },
         Header("Swamp", "Allied", clearWeather.c_str()) + swampEffects + Moves("3", "6", "2", "2", "3", "3"),
         fieldsWith({{1, "Swamp"}})},
        // The effect lines in the order of the report, not of the flag bits.
        {"jungle in a frozen, muddy sister-series zone",
         [this] {
             Hex()->SetTerrainType(23);
             Hex()->SetWeatherZone(12);
             // Weather and Ice are indexed by zone, so only hexes in zone 12 see mud and frozen
             // water; the field shortens this to "Mud, ice".
             Weather[12] = WEATHER_MUD;
             Ice[12] = 1;
             Sit()->SetOwner(SIDE_AXIS);
         },
         Header("Jungle", "Axis", "Mud, rivers and lakes are frozen [WZ 2]") +
             "\nCombat effects:\n    -Attacker halved\n    -Exception: Infantry attacker NOT halved\n"
             "    -Exception: Mountain attacker NOT halved\n    -C/M attacker halved\n"
             "    -Attacing artillery halved\n    -Ground support halved\n    -No AEC\n"
             "Defence modifier:\t-4 (Hex: -4)\n" +
             Moves("4", "19", "3", "4", "3", "4"),
         fieldsWith({{1, "Jungle"}, {2, "Axis"}, {3, "Mud, ice [WZ 2]"}})},
        {"zone past the table reads clear without ice",
         [this] {
             // A zone beyond the weather tables reads clear with no ice, though its label still
             // appears in the header and the field.
             Hex()->SetWeatherZone(45);
             Sit()->SetOwner(SIDE_NEUTRAL);
         },
         Header("Clear", "Neutral", "Clear, rivers and lakes are not frozen [WZ 35]") + noEffects +
             "Defence modifier:\t0 (Hex: 0)\n" + clearMoves,
         fieldsWith({{2, "Neutral"}, {3, "Clear, no ice [WZ 35]"}})},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        // A fresh map for every case, so setups never pile up; the id word and hex number go on
        // after it because they make the id that Header expects.
        FreshMap();
        MP6Swamp = 0;
        // Low byte 1 and high byte 'A' print as "1A".
        Hex()->SetMapIdWord(1 | ('A' << 8));
        Hex()->SetHexNumber(1234);
        k.setup();
        // The log must exist before the command runs; it records each message as "caption|text".
        MessageLog log;
        map->CmHexInfo();
        EXPECT_EQ(std::vector<std::string>{"Hex info|" + k.text}, log.shown);
        // Copied into a vector so a single comparison covers every field in order.
        EXPECT_EQ(k.fields, std::vector<std::string>(std::begin(HexInfoTexts.fields), std::end(HexInfoTexts.fields)));
        EXPECT_EQ(Hex()->GetTerrainType(), HexInfoTexts.terrain);
    }
}

// Neither point names a hex the command accepts, so each gets the same note and no report.
TEST_F(HexInfoTest, NeedsASelectedHex) {
    for (wxPoint p : {wxPoint(-1, -1), wxPoint(4, 0)}) {
        cur = p;
        MessageLog log;
        map->CmHexInfo();
        EXPECT_EQ(std::vector<std::string>{"HXM|Select hex first!"}, log.shown);
    }
}

// Three cities in two hexes: the report counts 2, one for each hex that holds any, and sizes them
// with sizeof(MyCity).
TEST_F(HexInfoTest, MapInfoCountsTheHexesWithCities) {
    ResizeMap(5, 3);
    map->GetHex(0, 0)->AppendCity(City(CITY_FULL_HEX, "Kaldberg"));
    map->GetHex(0, 0)->AppendCity(City(CITY_POINT, "Tessik"));
    map->GetHex(4, 2)->AppendCity(City(CITY_DOT, "Ostwacht"));
    MessageLog log;
    map->CmMapInfo();
    const long hex = sizeof(MyHex), city = sizeof(MyCity), sit = sizeof(MySit);
    // 5x3 gives 15 hexes and 15 situations; the Kb figure uses integer division by 1024, so it
    // rounds down.
    const long total = 15 * hex + 2 * city + 15 * sit;
    EXPECT_EQ(std::vector<std::string>{StrPrintf("Map info|Map size is 5x3.\nSize of one hex is %ld bytes.\n"
                                                 "Whole map takes %ld bytes\nThere are 2 cities, %ld bytes each "
                                                 "-> %ld bytes\n%ld bytes of dynamic data (%ld bytes per hex)\n\n"
                                                 "TOTAL %ld Kb",
                                                 hex, 15 * hex, city, 2 * city, 15 * sit, sit, total / 1024)},
              log.shown);
}

}  // namespace
