// The air group: packed fields, texts and its record.
#include "countertest.h"

#include "model/airunit.h"
#include "model/tokenreader.h"
#include "model/missions.h"

#include <cstring>

namespace {

class AirUnitTest : public NationalityTest {
  protected:
    // Gives nationality 37 of side 0 a name, so the long text of MakeFighter's group opens with
    // "Luftwaffe".
    void SetUp() override {
        NationalityTest::SetUp();
        strcpy(AirSubTypes[0][37].name, "Luftwaffe");
    }

    // An Axis jet fighter of nationality 37, flying a night interception.
    static void MakeFighter(MyAirUnit &a) {
        a.SetName("Me 109");
        a.SetSide(0);
        a.SetNationality(37);
        a.SetAttack(4);
        a.SetDefense(5);
        a.SetTacticalBombing(1);
        a.SetRange(12);
        a.SetMP(7);
        a.SetAirType(AIR_FIGHTER);
        a.SetCapabilityCode(9);
        a.SetSpecialCapability(AIR_SPECIAL_JET);
        a.SetFlying(1);
        a.SetNight(1);
        a.SetPosition(-3, 41);
        a.SetOrders(MISSION_INTERCEPT);
        // Pushed 'a' then 'c', and the record lists the replay newest first, so it ends in "ca".
        a.PushReplay('a');
        a.PushReplay('c');
    }
};

TEST_F(AirUnitTest, NewGroupIsAnAlliedGroupWithoutRange) {
    // A default group is on side 1 and its range is AIR_RANGE_NOT_SET, which the record test below
    // sees written as 255.
    MyAirUnit a;
    EXPECT_EQ(CNT_AIRUNIT, a.GetKind());
    EXPECT_EQ(1, a.GetSide());
    EXPECT_EQ(AIR_RANGE_NOT_SET, a.GetMA());
    EXPECT_EQ(0, a.GetMP());
    EXPECT_STREQ("", a.GetName());
    EXPECT_EQ(0, a.GetFlagWord());
    EXPECT_EQ(0, a.GetOrders());
    EXPECT_EQ(0, a.GetNationality());
}

// Each packed field keeps the bits it doesn't own and takes the low bits of
// its value; the nationality is split over two bytes beside other fields.
TEST_F(AirUnitTest, PackedFieldsKeepTheirNeighbours) {
    MyAirUnit a;
    a.SetSpecialCapability(AIR_SPECIAL_ROCKET);
    a.SetOrders(45);
    a.SetNationality(0x7f);
    EXPECT_EQ(0x7f, a.GetNationality());
    EXPECT_EQ(AIR_SPECIAL_ROCKET, a.GetSpecialCapability());
    EXPECT_EQ(45, a.GetOrders());
    a.SetNationality(0x80 | 37);  // only 7 bits are kept
    EXPECT_EQ(37, a.GetNationality());
    // Orders keep 6 bits, so 64 + 19 reads back as 19, and the nationality set before stays 37.
    a.SetOrders(64 + 19);
    EXPECT_EQ(19, a.GetOrders());
    EXPECT_EQ(37, a.GetNationality());

    // Attack keeps 4 bits: 0x1f reads back as 0xf.
    a.SetAttack(0x1f);
    a.SetDefense(9);
    EXPECT_EQ(0xf, a.GetAttack());
    EXPECT_EQ(9, a.GetDefense());
    // Tactical bombing fills the high nibble and strategic the low one, so 3 and 6 give 0x36.
    a.SetTacticalBombing(3);
    a.SetStrategicBombing(6);
    EXPECT_EQ(0x36, a.GetBombingByte());
    a.SetAirType(AIR_HEAVY_BOMBER);
    a.SetCapabilityCode(11);
    EXPECT_EQ(AIR_HEAVY_BOMBER, a.GetAirType());
    EXPECT_EQ(11, a.GetCapabilityCode());

    // The operative state is stored inverted: SetOperative(0) sets AF_INOPERATIVE and
    // SetOperative(1) clears it, leaving only the two flags set next.
    a.SetOperative(0);
    EXPECT_EQ(AF_INOPERATIVE, a.GetFlagWord());
    EXPECT_FALSE(a.IsOperative());
    a.SetOperative(1);
    a.SetJettisoned(1);
    a.SetNavalPatrol(1);
    EXPECT_EQ(AF_JETTISONED | AF_NAVAL_PATROL, a.GetFlagWord());
    a.SetFlag(0x8000);  // a bit without meaning is kept
    a.ClearFlag(AF_JETTISONED);
    EXPECT_EQ(AF_NAVAL_PATROL | 0x8000, a.GetFlagWord());
}

TEST_F(AirUnitTest, NameIsKeptInTokenFormAndCutToTenCharacters) {
    MyAirUnit a;
    // Blanks become '_' and the newline becomes 0xA4; the ten-character cut then drops the final
    // 'a' of "Stuka".
    a.SetName("Ju 87\nStuka");
    EXPECT_STREQ("Ju_87\xA4Stuk", a.GetName());
    a.SetName(nullptr);
    EXPECT_STREQ("", a.GetName());
}

TEST_F(AirUnitTest, BaseAnswersForWhatAnAirGroupHasNot) {
    MyAirUnit a;
    MakeFighter(a);
    // Size and AA setters are accepted but change nothing; the group's size, AA, RE, strengths and
    // rail answers read zero.
    a.SetSize(12);
    a.SetAA(3);
    EXPECT_EQ(0, a.GetSize());
    EXPECT_EQ(0, a.GetAA());
    EXPECT_EQ(0.0f, a.GetRE());
    EXPECT_EQ(0.0f, a.GetAttackStrength());
    EXPECT_EQ(0.0f, a.GetDefenseStrength());
    EXPECT_EQ(0.0f, a.GetAAStrength());
    EXPECT_EQ(0, a.IsOnTrain());
    EXPECT_EQ(0, a.GetRailFactor());
}

TEST_F(AirUnitTest, TypeAndCapabilityNames) {
    // Special capability letters come before the type letters (J, N, R here); a type outside the
    // table adds nothing, so type 10 gives just "N".
    EXPECT_STREQ("JF", airtype2text(AIR_FIGHTER, AIR_SPECIAL_JET));
    EXPECT_STREQ("NHB", airtype2text(AIR_HEAVY_BOMBER, AIR_SPECIAL_NIGHT));
    EXPECT_STREQ("RGHT", airtype2text(AIR_HEAVY_GLIDER, AIR_SPECIAL_ROCKET));
    EXPECT_STREQ("N", airtype2text(10, AIR_SPECIAL_NIGHT));
    EXPECT_STREQ("", airtype2text(-1, 7));
    EXPECT_STREQ("I", capcode2letter(9));
    EXPECT_STREQ("V1 carrier", capcode2name(11));
    // The name check swaps 0 for 12, so code 0 is checked only for having no letter.
    for (int code : {0, 12, 15, -1, 1000}) {
        EXPECT_STREQ("", capcode2letter(code)) << code;
        EXPECT_STREQ("", capcode2name(code == 0 ? 12 : code)) << code;
    }
}

TEST_F(AirUnitTest, ShortTexts) {
    struct Case {
        int type, special, attack, defence, tactical, strategic, code, flags;
        const char *text;
    } cases[] = {
        {AIR_FIGHTER, AIR_SPECIAL_JET, 4, 5, 1, 0, 9, 0, "G 4JF5 1 I          "},
        {AIR_BOMBER, 0, 2, 3, 3, 6, 0, 0, "G 2B3 3-6            "},
        {AIR_ATTACK, 0, 2, 3, 3, 0, CAP_LOW_ALTITUDE, AF_CARRIER | AF_LOW_ALTITUDE, "G 2A3 3 CL          "},
        {AIR_DIVE_BOMBER, 0, 2, 3, 3, 0, CAP_CARRIER, AF_CARRIER | AF_LOW_ALTITUDE, "G 2D3 3 LC          "},
        {12, AIR_SPECIAL_NIGHT, 1, 1, 0, 0, 0, 0, "G 1N?1 0           "},
        {AIR_HEAVY_GLIDER, 0, 0, 0, 0, 0, 14, 0, "G 0GHT0 0           "},
    };
    // Each case builds a fresh group named "G": name, attack, type letters and defence, then
    // tactical bombing with "-strategic" only when strategic is set, then capability letters. Type
    // 12 shows "?". With both carrier and low-altitude flags set, the pair prints as CL under
    // CAP_LOW_ALTITUDE and LC under CAP_CARRIER.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        MyAirUnit a;
        a.SetName("G");
        a.SetAirType(c.type);
        a.SetSpecialCapability(c.special);
        a.SetAttack(c.attack);
        a.SetDefense(c.defence);
        a.SetTacticalBombing(c.tactical);
        a.SetStrategicBombing(c.strategic);
        a.SetCapabilityCode(c.code);
        a.SetFlag(c.flags);
        EXPECT_EQ(c.text, ShortText(a));
    }
}

TEST_F(AirUnitTest, LongTextTellsNationalityCapabilityStateAndMission) {
    MyAirUnit a;
    MakeFighter(a);
    EXPECT_EQ("Luftwaffe Me_109 4JF5 1 I          dedicated interceptor flying night intercept", LongText(a));

    struct Case {
        int flying, aborted, mission, flags;
        const char *tail;
    } cases[] = {
        {1, 0, MISSION_NONE, 0, "interceptor flying back to home"},
        {0, 0, MISSION_NONE, 0, "interceptor "},
        {0, 1, MISSION_TRANSFER, 0, "interceptor (aborted) transfer"},
        {1, 0, 24, AF_EXTENDED_RANGE, "interceptor flying escort ground support at extended range"},
        {0, 0, 45, AF_NAVAL_PATROL, "interceptor escort staging (assigned to naval patrol)"},
        {0, 0, 46, 0, "interceptor "},  // names no mission
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tail);
        MyAirUnit b;
        MakeFighter(b);
        // All flag bits are cleared so each tail shows only the flying, aborted, mission and flag
        // state the case sets; only the end of the text is compared.
        b.ClearFlag(0xffff);
        b.SetFlying(c.flying);
        b.SetAborted(c.aborted);
        b.SetOrders(c.mission);
        b.SetFlag(c.flags);
        const std::string text = LongText(b);
        ASSERT_GE(text.size(), strlen(c.tail));
        EXPECT_EQ(c.tail, text.substr(text.size() - strlen(c.tail)));
    }

    // A nationality outside the side's table names nothing.
    a.SetNationality(100);
    // The text then begins with the separating blank followed by the name in token form.
    EXPECT_EQ(" Me_109 ", LongText(a).substr(0, 8));
}

TEST_F(AirUnitTest, RecordHoldsEveryFieldAndReadsBack) {
    MyAirUnit a;
    MakeFighter(a);
    a.SetFlag(0x4000);
    const std::string record = RecordOf(a);
    // The second token is 1 for side 0; 84 = 0x54 holds defence 5 in the high nibble and attack 4
    // in the low one; 16 = 0x10 is tactical bombing 1; range 12, MP 7, column -3 and row 41 follow
    // in their places.
    EXPECT_EQ("Me_109 1 37 84 16 12 7 144 42 16513 -3 41 83 ca ", record);
    EXPECT_STREQ("Me_109", a.GetName());  // writing changes nothing

    MyAirUnit b;
    TokenReader in(record);
    ASSERT_TRUE(ReadAirUnitRecord(in, b));
    // The name comes back in text form; everything else as it was.
    EXPECT_STREQ("Me 109", b.GetName());
    EXPECT_EQ(0, b.GetSide());
    EXPECT_EQ(37, b.GetNationality());
    EXPECT_EQ(a.GetStrengthsByte(), b.GetStrengthsByte());
    EXPECT_EQ(a.GetBombingByte(), b.GetBombingByte());
    EXPECT_EQ(12, b.GetMA());
    EXPECT_EQ(7, b.GetMP());
    EXPECT_EQ(a.GetTypeByte(), b.GetTypeByte());
    EXPECT_EQ(a.GetSpecialByte(), b.GetSpecialByte());
    EXPECT_EQ(a.GetFlagWord(), b.GetFlagWord());
    EXPECT_EQ(a.GetMissionByte(), b.GetMissionByte());
    int col, row;
    b.GetPosition(&col, &row);
    EXPECT_EQ(-3, col);
    EXPECT_EQ(41, row);
    EXPECT_EQ("ca", ReplayOf(b));
    // Writing the group that was read gives the same record again, so the round trip loses nothing
    // but the name's token form in memory.
    EXPECT_EQ(record, RecordOf(b));
}

TEST_F(AirUnitTest, RecordPlaceholdersAndLimits) {
    MyAirUnit a;
    const std::string record = RecordOf(a);
    EXPECT_EQ("??? 0 0 0 0 255 0 0 0 0 0 0 0 _ ", record);
    MyAirUnit b;
    b.PushReplay('d');
    TokenReader in(record);
    ASSERT_TRUE(ReadAirUnitRecord(in, b));
    EXPECT_STREQ("???", b.GetName());
    // A name of blanks set by the user is kept in token form and written;
    // read from a file it is only blanks, and goes out as the placeholder.
    a.SetName("   ");
    EXPECT_EQ("___ ", RecordOf(a).substr(0, 4));
    TokenReader blanks(RecordOf(a));
    ASSERT_TRUE(ReadAirUnitRecord(blanks, b));
    EXPECT_STREQ("   ", b.GetName());
    EXPECT_EQ("??? ", RecordOf(b).substr(0, 4));
    // Side token 0 reads as side 1, the mirror of MakeFighter's side 0 written as 1.
    EXPECT_EQ(1, b.GetSide());
    EXPECT_EQ(0, b.GetReplay(0));
    EXPECT_TRUE(b.HasReplayRecord());  // cleared, not dropped

    // A long name keeps its first ten characters; numbers keep their low
    // bits; the nationality token is overwritten by the two bytes after it.
    TokenReader in2("Messerschmitt_Bf_109 7 5 0x154 0 300 -1 0 0x1f 0x10003 32769 2 0xc0 abc");
    // Worked values: side token 7 gives side 0, strengths 0x154 keep 0x54, range 300 keeps 44, MP
    // -1 becomes 0xff, flags 0x10003 keep 3 and column 32769 wraps to -32767 in 16 bits.
    MyAirUnit c;
    ASSERT_TRUE(ReadAirUnitRecord(in2, c));
    EXPECT_STREQ("Messerschm", c.GetName());
    EXPECT_EQ(0, c.GetSide());
    EXPECT_EQ(0x54, c.GetStrengthsByte());
    EXPECT_EQ(300 & 0xff, c.GetMA());
    EXPECT_EQ(0xff, c.GetMP());
    EXPECT_EQ(3 | (3 << 5), c.GetNationality());
    EXPECT_EQ(3, c.GetFlagWord());
    int col, row;
    c.GetPosition(&col, &row);
    EXPECT_EQ(-32767, col);
    EXPECT_EQ("abc", ReplayOf(c));
}

// A record that ends early or holds a broken number fails, and the group
// keeps what it had.
TEST_F(AirUnitTest, DamagedRecordFailsAndLeavesTheGroup) {
    MyAirUnit a;
    MakeFighter(a);
    std::string record = RecordOf(a);
    std::vector<std::string> damaged;
    // Drops tokens one by one from the 14-token record, giving 13 shortened records; the empty one
    // makes 14, and two records with "12x" and "-" as broken numbers follow.
    for (std::string s = DropLastToken(record); !s.empty(); s = DropLastToken(s))
        damaged.push_back(s);
    damaged.push_back("");
    damaged.push_back("Me_109 1 37 84 16 12x 7 144 42 129 -3 41 83 ca");
    damaged.push_back("Me_109 1 37 84 16 12 7 144 42 129 -3 41 - ca");
    EXPECT_EQ(14u, damaged.size() - 2);
    for (const std::string &s : damaged) {
        SCOPED_TRACE(s);
        MyAirUnit b;
        // Name and attack are set first so each failure can be shown to leave them, MP 0 and the
        // missing replay record untouched.
        b.SetName("Old");
        b.SetAttack(2);
        TokenReader in(s);
        EXPECT_FALSE(ReadAirUnitRecord(in, b));
        EXPECT_STREQ("Old", b.GetName());
        EXPECT_EQ(2, b.GetAttack());
        EXPECT_EQ(0, b.GetMP());
        EXPECT_FALSE(b.HasReplayRecord());
    }
}

}  // namespace
