// Ships and fleets: movement points, texts and the record of each file
// version.
#include "countertest.h"

#include "model/gamestate.h"
#include "model/rulevalues.h"
#include "model/ship.h"

#include <cstring>

namespace {

// Names subtype [1][3], the entry a side-1 ship of nationality 3 uses, so long texts begin "Royal
// Navy". ScenarioVersion 9 is past version 6, so the full record with protection, speed, torpedoes
// and radar is read; OlderVersions and the damaged-record test lower it.
class ShipTest : public NationalityTest {
  protected:
    void SetUp() override {
        NationalityTest::SetUp();
        strcpy(ShipSubTypes[1][3].name, "Royal Navy");
        ScenarioVersion = 9;
    }

    // A British battleship with every field set.
    static void MakeBattleship(MyShip &s) {
        s.SetSide(1);
        s.SetClass(5);
        s.SetNationality(3);
        s.SetName("Hood");
        s.SetGunnery(8, 4, 2);
        s.SetShipAA(3);
        s.SetHits(5, 6);
        s.SetProtection("A B");
        s.PushReplay('e');
    }
};

// A new ship's side and class come from globals read when it is constructed: CurrentPlayer gives
// the side, and OldNavalSystem picks SHIP_NAVAL_TRANSPORT ("NT") over FLEET_NAVAL_TRANSPORT
// ("NTP"). Both globals must be set before each MyShip is made.
TEST_F(ShipTest, NewShipDependsOnTheNavalSystem) {
    CurrentPlayer = 0;
    OldNavalSystem = 1;
    MyShip ship;
    EXPECT_EQ(CNT_SHIP, ship.GetKind());
    EXPECT_EQ(0, ship.GetSide());
    EXPECT_EQ(SHIP_NAVAL_TRANSPORT, ship.GetClass());
    EXPECT_EQ("NT Titanic          ", ShortText(ship));
    EXPECT_STREQ("1", ship.GetProtection());
    EXPECT_EQ(1, ship.GetSpeed());
    EXPECT_EQ(1, ship.GetPrintedStrength());
    EXPECT_EQ(0, ship.GetHits());

    CurrentPlayer = 1;
    OldNavalSystem = 0;
    MyShip fleet;
    EXPECT_EQ(1, fleet.GetSide());
    EXPECT_EQ(FLEET_NAVAL_TRANSPORT, fleet.GetClass());
    EXPECT_EQ("NTP Titanic          ", ShortText(fleet));
}

// Fleet movement points live in one byte, and values above 100 read back as the value minus 256:
// 250 reads -6 and 101 reads -155. Readable points therefore run from -155 to 100, and setting
// -180 stops at -155 instead of wrapping to a positive value.
TEST_F(ShipTest, MovementPointsOfShipsAndFleets) {
    MyShip fleet;
    fleet.SetClass(FLEET_BASE + 2);
    fleet.SetMP(250);
    fleet.SetMA(12);
    EXPECT_EQ(-6, fleet.GetMP());
    EXPECT_EQ(12, fleet.GetMA());
    fleet.SetMP(100);
    EXPECT_EQ(100, fleet.GetMP());
    fleet.SetMP(101);
    EXPECT_EQ(101 - 256, fleet.GetMP());
    // Overspending stops at the lowest number the byte reads back.
    fleet.SetMP(-150 - 30);
    EXPECT_EQ(-155, fleet.GetMP());

    // A ship keeps its gunnery in the same bytes: setting MP leaves it, and
    // asking for them reads it.
    MyShip ship;
    // For class 5, GetMP returns the primary gunnery 8, not the 5 just set, and SetMA only shows
    // the message while the secondary 4 stays.
    ship.SetClass(5);
    ship.SetGunnery(8, 4, 2);
    ship.SetMP(5);
    EXPECT_EQ(8, ship.GetPrimary());
    EXPECT_EQ(8, ship.GetMP());
    wxTEST_DIALOG(ship.SetMA(3), ExpectMessage("Old style ships do not have MP's\n", "Message", wxOK, wxID_OK));
    EXPECT_EQ(4, ship.GetSecondary());

    // Under the old naval system, MP and MA read 0 for fleets and ships alike, whatever their
    // bytes hold.
    OldNavalSystem = 1;
    EXPECT_EQ(0, fleet.GetMP());
    EXPECT_EQ(0, fleet.GetMA());
    EXPECT_EQ(0, ship.GetMP());
}

// SetAttack and SetAA leave nothing on a ship, and every getter that belongs to other counter
// kinds answers 0. Ship AA has its own getter, here 3.
TEST_F(ShipTest, BaseAnswersForWhatAShipHasNot) {
    MyShip ship;
    MakeBattleship(ship);
    ship.SetAttack(5);
    ship.SetAA(5);
    EXPECT_EQ(0, ship.GetAttack());
    EXPECT_EQ(0, ship.GetDefense());
    EXPECT_EQ(0, ship.GetAA());
    EXPECT_EQ(3, ship.GetShipAA());
    EXPECT_EQ(0, ship.GetOrders());
    EXPECT_EQ(0, ship.IsFlying());
    EXPECT_EQ(0.0f, ship.GetRE());
    EXPECT_EQ(0.0f, ship.GetAAStrength());
}

// Long text runs nationality, class name, quoted name, then gunnery and AA for a ship. For a fleet
// it runs strength and AA instead. SetHits(5, 6) prints "5 of 6 hits left", while the fleet's
// SetHits(1, 4) prints strength=4 and "1 hits".
TEST_F(ShipTest, TextsOfShipsAndFleets) {
    MyShip ship;
    MakeBattleship(ship);
    EXPECT_EQ("BB Hood          ", ShortText(ship));
    EXPECT_EQ("Royal Navy Battleship 'Hood' 8-4-2  AA=3  5 of 6 hits left     ", LongText(ship));

    MyShip fleet;
    fleet.SetSide(1);
    fleet.SetNationality(3);
    fleet.SetClass(FLEET_BASE + 3);
    fleet.SetName("Force H");
    fleet.SetHits(1, 4);
    fleet.SetShipAA(2);
    EXPECT_EQ("CG Force H          ", ShortText(fleet));
    EXPECT_EQ("Royal Navy Carrier Group 'Force H'  strength=4  AA=2  1 hits     ", LongText(fleet));

    char name[30];
    fleet.GetName(name);
    EXPECT_STREQ("Force H", name);
}

// The cases bracket each table edge: 27 is named and 28 is not, and 50 and 65 are named while 49
// and 66 are not. For codes outside the tables, including 255 and -1, both lookups return empty
// strings.
TEST_F(ShipTest, ClassTables) {
    struct Case {
        int code;
        const char *abbreviation, *name;
    } cases[] = {
        {0, "V", "Fleet Carrier"},       {26, "SS", "Sea going Submarin"}, {27, "SO", "Ocean Going Submarine"},
        {50, "NTP", "Naval Transport"},   {65, "DD", "Destroyer Flotilla"}, {28, "", ""},
        {49, "", ""},                     {66, "", ""},                    {255, "", ""},
        {-1, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_STREQ(c.abbreviation, ShipClassAbbreviation(c.code));
        EXPECT_STREQ(c.name, ShipClassName(c.code));
    }
    struct Strength {
        int code;
        const char *text;
    } strengths[] = {
        {50, "C3"}, {51, "C3"}, {52, "3"}, {53, "(3)"}, {54, "S3"}, {55, "RF3"}, {56, "BB3"}, {65, "DD3"}, {22, ""},
        {66, ""},
    };
    for (const Strength &s : strengths) {
        // The buffer starts as "x", so an expected empty result proves FleetStrengthText wrote a
        // terminator for codes 22 and 66. Codes 50 and 51 share the C prefix, 52 is the bare
        // number and 53 is wrapped in parentheses.
        char buf[16] = "x";
        FleetStrengthText(s.code, 3, buf, sizeof buf);
        EXPECT_STREQ(s.text, buf) << s.code;
    }
    EXPECT_EQ(-1, ShipSilhouetteSlot(50));
    EXPECT_EQ(-1, ShipSilhouetteSlot(28));
}

// Codes outside both tables and nationalities outside the side's table
// name nothing.
TEST_F(ShipTest, UnknownClassAndNationalityNameNothing) {
    // Class 30 and nationality 200 give empty names, leaving only the separating blanks around
    // 'Hood'. Class 70, past the fleet table, still gets the fleet layout, with strength=6 taken
    // from the hit maximum.
    MyShip ship;
    MakeBattleship(ship);
    ship.SetClass(30);
    ship.SetNationality(200);
    EXPECT_EQ(" Hood          ", ShortText(ship));
    EXPECT_EQ(" 'Hood' 8-4-2  AA=3  5 of 6 hits left     ", LongText(ship).substr(1));
    EXPECT_EQ("  'Hood'", LongText(ship).substr(0, 8));
    ship.SetClass(70);
    EXPECT_EQ("  'Hood'  strength=6", LongText(ship).substr(0, 20));
}

// Tokens run: flags, class, three gunnery values, name, four numbers, replay text, protection,
// speed, torpedo strength, torpedo reloads, radar. Flags 0x40 are written as 64, and the re-read
// ship is on side 1.
TEST_F(ShipTest, RecordOfTheCurrentVersionReadsBack) {
    MyShip ship;
    MakeBattleship(ship);
    ship.SetFlags(0x40);
    const std::string record = RecordOf(ship);
    EXPECT_EQ("64 5 8 4 2 Hood 3 5 6 3 e A_B 1 0 0 0 ", record);

    TokenReader in(record);
    MyShip back;
    ASSERT_TRUE(ReadShipRecord(in, back));
    EXPECT_EQ(record, RecordOf(back));
    EXPECT_EQ(1, back.GetSide());
    EXPECT_EQ("e", ReplayOf(back));
    EXPECT_STREQ("A_B", back.GetProtection());
}

// Writing leaves the ship as it is: a blank in the protection rating or the
// name stays a blank, and an empty rating stays empty, while the file gets
// their tokens.
TEST_F(ShipTest, WritingLeavesTheShipAsItIs) {
    MyShip ship;
    MakeBattleship(ship);
    ship.SetName("Prince of Wales");
    EXPECT_EQ("0 5 8 4 2 Prince_of_Wales 3 5 6 3 e A_B 1 0 0 0 ", RecordOf(ship));
    EXPECT_STREQ("A B", ship.GetProtection());
    EXPECT_STREQ("Prince of Wales", ship.GetNameText());

    // An empty name is written "-" and a one-blank protection "0". Both read back literally, so
    // this round trip does not restore the empty values.
    ship.SetName("");
    ship.SetProtection(" ");
    const std::string record = RecordOf(ship);
    EXPECT_EQ("0 5 8 4 2 - 3 5 6 3 e 0 1 0 0 0 ", record);
    EXPECT_STREQ(" ", ship.GetProtection());
    TokenReader in(record);
    MyShip back;
    ASSERT_TRUE(ReadShipRecord(in, back));
    EXPECT_STREQ("-", back.GetNameText());
    EXPECT_STREQ("0", back.GetProtection());
}

// The reader bounds each field. The name is cut to 29 characters with underscores turned into
// blanks, and protection is cut to "ABCD". Primary 300 keeps its low byte, 44. "0x11" reads as
// speed 17, radar 3 reads as 1, and flags 1 give side 0.
TEST_F(ShipTest, ReaderKeepsTheFieldsLimits) {
    TokenReader in("1 9 300 0 0 A_very_long_name_of_thirty_five_chars 0 0 0 2 _ ABCDEFG 0x11 1 2 3");
    MyShip s;
    ASSERT_TRUE(ReadShipRecord(in, s));
    EXPECT_STREQ("A very long name of thirty fi", s.GetNameText());
    EXPECT_STREQ("ABCD", s.GetProtection());
    EXPECT_EQ(300 & 0xff, s.GetPrimary());
    EXPECT_EQ(0x11, s.GetSpeed());
    EXPECT_EQ(1, s.GetTorpedoStrength());
    EXPECT_EQ(2, s.GetTorpedoReloads());
    EXPECT_EQ(1, s.HasRadar());
    EXPECT_EQ(0, s.GetSide());
}

// Files before version 6 have no protection, speed, torpedoes or radar:
// those keep the new ship's values. Files before version 5 hold old class
// codes.
TEST_F(ShipTest, OlderVersions) {
    // At version 5 the record ends with the replay text. Protection, speed, torpedoes and radar
    // keep the new-ship values "1", 1, 0 and 0, and the trailing 7s remain unread.
    ScenarioVersion = 5;
    {
        TokenReader in("0 27 1 2 3 U_47 0 1 1 4 abc 7 7 7 7 7");
        MyShip s;
        ASSERT_TRUE(ReadShipRecord(in, s));
        EXPECT_EQ(27, s.GetClass());
        EXPECT_STREQ("1", s.GetProtection());
        EXPECT_EQ(1, s.GetSpeed());
        EXPECT_EQ(0, s.GetTorpedoStrength());
        EXPECT_EQ(0, s.HasRadar());
        EXPECT_EQ("abc", ReplayOf(s));
        int next = 0;
        EXPECT_TRUE(in.ReadInt(&next));  // the tokens after the record are left
        EXPECT_EQ(7, next);
    }
    // Version 4 holds older class codes, and some of them depend on OldNavalSystem: old code 5
    // becomes 50 under the new system but 22 under the old one. Unknown code 10 also gives 22.
    ScenarioVersion = 4;
    struct Case {
        int old, naval, code;
    } cases[] = {
        {0, 0, 22}, {1, 0, 15}, {2, 0, 12}, {3, 0, 9},  {4, 0, 5},  {6, 1, 50},
        {7, 1, 51}, {8, 0, 52}, {9, 0, 53}, {5, 0, 50}, {5, 1, 22}, {10, 1, 22},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.old);
        OldNavalSystem = c.naval;
        MyShip s;
        TokenReader in("0 " + std::to_string(c.old) + " 1 2 3 X 0 1 1 0 _");
        ASSERT_TRUE(ReadShipRecord(in, s));
        EXPECT_EQ(c.code, s.GetClass());
    }
}

// A failed read leaves the target as a new ship, with name Titanic, class FLEET_NAVAL_TRANSPORT
// and no replay record.
TEST_F(ShipTest, DamagedRecordFailsAndLeavesTheShip) {
    MyShip ship;
    MakeBattleship(ship);
    const std::string record = RecordOf(ship);
    std::vector<std::string> damaged;
    // The record has 16 tokens, so this gives 15 truncated records, down to the lone flags token.
    // The 11-token one is the version-5 form, which fails here only because ScenarioVersion is 9.
    for (std::string s = DropLastToken(record); !s.empty(); s = DropLastToken(s))
        damaged.push_back(s);
    damaged.push_back("0 5 8 4 2 Hood 3 5 6 3 e A_B one 0 0 0");
    damaged.push_back("0 5x 8 4 2 Hood 3 5 6 3 e A_B 1 0 0 0");
    for (const std::string &s : damaged) {
        SCOPED_TRACE(s);
        MyShip b;
        TokenReader in(s);
        EXPECT_FALSE(ReadShipRecord(in, b));
        EXPECT_STREQ("Titanic", b.GetNameText());
        EXPECT_EQ(FLEET_NAVAL_TRANSPORT, b.GetClass());
        EXPECT_FALSE(b.HasReplayRecord());
    }
    // The version-5 form of the same record is whole.
    ScenarioVersion = 5;
    TokenReader in("0 5 8 4 2 Hood 3 5 6 3 e");
    MyShip b;
    EXPECT_TRUE(ReadShipRecord(in, b));
}

}  // namespace
