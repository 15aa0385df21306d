/*
 * Checks that operator<< writes a MyUnit record and ReadUnitRecord reads it back from a
 * TokenReader. The cases are a lossless round trip in scenario version 9, placeholders for an
 * empty id and no replay, and the shorter records and old size numbers of earlier versions. They
 * also cover values cut to their field widths and damaged records that must fail without touching
 * the unit. Each test sets the global ScenarioVersion first, since reading depends on it.
 */
#include "unitfixture.h"

#include "model/gamestate.h"
#include "model/tokenreader.h"

#include <sstream>
#include <string>

namespace {

using UnitRecord = UnitTest;

std::string written(MyUnit &u) {
    std::ostringstream out;
    out << u;
    return out.str();
}

std::string replay_of(const MyUnit &u) {
    std::string s;
    // Stops at REPLAY_LEN or at the first value below 'a', such as the zero that ends a shorter
    // record.
    for (int i = 0; i < REPLAY_LEN && u.GetReplay(i) >= 'a'; ++i)
        s += (char)u.GetReplay(i);
    return s;
}

// Every field of the record, the id and the replay letters aside.
void expect_same_fields(MyUnit &a, MyUnit &b) {
    int ac, ar, bc, br;
    a.GetPosition(&ac, &ar);
    b.GetPosition(&bc, &br);
    EXPECT_EQ(ac, bc);
    EXPECT_EQ(ar, br);
    EXPECT_EQ(a.GetKind(), b.GetKind());
    EXPECT_EQ(a.GetFlagByte(), b.GetFlagByte());
    EXPECT_EQ(a.GetFullAttack(), b.GetFullAttack());
    EXPECT_EQ(a.GetFullDefense(), b.GetFullDefense());
    EXPECT_EQ(a.GetCadreStrengthByte(), b.GetCadreStrengthByte());
    EXPECT_EQ(a.GetType(), b.GetType());
    EXPECT_EQ(a.GetNationality(), b.GetNationality());
    EXPECT_EQ(a.GetFlagWord(), b.GetFlagWord());
    EXPECT_EQ(a.GetSupplyByte(), b.GetSupplyByte());
    EXPECT_EQ(a.GetAASizeByte(), b.GetAASizeByte());
    EXPECT_EQ(a.GetDirMoveByte(), b.GetDirMoveByte());
    EXPECT_EQ(a.GetRailOrdersByte(), b.GetRailOrdersByte());
    EXPECT_EQ(a.GetCadreAAMAByte(), b.GetCadreAAMAByte());
    EXPECT_EQ(a.GetTurnsREByte(), b.GetTurnsREByte());
    EXPECT_EQ(a.GetMP(), b.GetMP());
    EXPECT_EQ(a.GetFullMA(), b.GetFullMA());
}

// A unit with every field holding something.
void make_full(MyUnit &u) {
    u.SetFlagByte(0x85);  // Axis, with bits that mean nothing
    u.SetPosition(12, -3);
    u.SetId("Gross DL");
    u.SetAttack(7);
    u.SetDefense(6);
    u.SetCadreAttack(2);
    u.SetCadreDefense(3);
    u.SetType(3);
    u.SetNationality(1);
    // The top bit makes the flag word negative when written as a signed number, as in FULL_RECORD.
    u.SetFlagWord(UF_MOTORIZED | UF_CADRE_UNSUPPORTED | 0x80000000u);
    u.SetSupply(SUPPLY_OUT);
    u.SetOutOfSupplyCount(3);
    u.SetIsolated(1);
    u.SetAA(5);
    u.SetSize(SIZE_DIVISION);
    u.SetAttackDir(4);
    u.SetUsedAdminMove(1);
    u.SetRailRemainder(7);
    u.SetOrders(ORDERS_AIRFIELD);
    u.SetCadreAA(1);
    u.SetCadreMA(3);
    u.SetOrderTurns(1);
    u.SetCustomRE(2.5f);
    u.SetMP(4);
    u.SetMA(8);
    // Pushed b then c, the letters are written and read back as "cb", latest first.
    u.PushReplay('b');
    u.PushReplay('c');
}

// Twenty tokens: the kind 1, the flag byte 0x85 as 133, the position, the id with its blank as an
// underscore, and last the replay letters.
const char *const FULL_RECORD = "1 133 12 -3 Gross_DL 7 6 50 3 1 -2147352575 78 197 18 135 25 21 4 8 cb ";

TEST_F(UnitRecord, WrittenAndReadBackInTheCurrentVersion) {
    ScenarioVersion = 9;
    MyUnit u;
    make_full(u);
    EXPECT_EQ(FULL_RECORD, written(u));

    TokenReader in(FULL_RECORD);
    MyUnit back;
    ASSERT_TRUE(ReadUnitRecord(in, back));
    expect_same_fields(u, back);
    EXPECT_STREQ("Gross DL", back.GetIdText());  // the blank comes back as a blank
    EXPECT_EQ("cb", replay_of(back));
    EXPECT_TRUE(in.AtEnd());
    // Writing the read unit gives the same text again, so nothing is lost in this version.
    EXPECT_EQ(FULL_RECORD, written(back));
}

TEST_F(UnitRecord, PlaceholdersForAnEmptyIdAndNoReplay) {
    ScenarioVersion = 9;
    const struct {
        const char *id;
        const char *token;
    } ids[] = {{"", "_"}, {" ", "_"}, {"???", "_"}, {"7", "7"}, {"a\nb", "a\xA4"
                                                                        "b"}};
    for (const auto &c : ids) {
        MyUnit u;
        u.SetSize(SIZE_DIVISION);
        u.SetId(c.id);
        // Apart from the kind 1, the 192 that carries SIZE_DIVISION and the replay placeholder, a
        // default unit writes only zeros.
        std::string expected = std::string("1 0 0 0 ") + c.token + " 0 0 0 0 0 0 0 192 0 0 0 0 0 0 _ ";
        EXPECT_EQ(expected, written(u)) << c.id;
    }

    // An id without text comes back as a single blank, and a cleared replay
    // record is written as no replay.
    MyUnit u;
    u.SetId("???");
    u.PushReplay('a');
    // A cleared replay record is written as _ again.
    u.ClearReplay();
    TokenReader in(written(u));
    MyUnit back;
    ASSERT_TRUE(ReadUnitRecord(in, back));
    EXPECT_STREQ(" ", back.GetIdText());
    EXPECT_EQ(0, back.GetReplay(0));
}

TEST_F(UnitRecord, OlderVersionsLackTheOwnREAndNumberSizesTheOldWay) {
    // Version 3 has no token for order turns and own RE: 19 tokens.
    ScenarioVersion = 3;
    // Two records back to back, each of 19 tokens with the turns and RE token missing, so MP and
    // allowance are the 17th and 18th tokens.
    TokenReader in("1 1 4 5 _ 3 2 0 20 0 0 0 48 0 0 0 6 9 _ 1 0 2 3 x 1 2 3 4 5 6 7 8 9 10 11 12 14 a ");
    MyUnit u;
    ASSERT_TRUE(ReadUnitRecord(in, u));
    EXPECT_EQ(0, u.GetTurnsREByte());
    EXPECT_EQ(6, u.GetMP());
    EXPECT_EQ(9, u.GetFullMA());
    EXPECT_EQ(SIZE_BATTALION, u.GetSize());  // old 3
    EXPECT_EQ(0, u.GetReplay(0));
    MyUnit second;
    ASSERT_TRUE(ReadUnitRecord(in, second));
    EXPECT_STREQ("x", second.GetIdText());
    EXPECT_EQ(12, second.GetMP());
    EXPECT_EQ(14, second.GetFullMA());
    EXPECT_EQ("a", replay_of(second));

    // Sizes of files before version 7, each with AA 5 kept.
    const int converted[16] = {0, 1, 4, 6, 8, 10, 11, 12, 13, 9, 10, 11, 12, 13, 14, 15};
    for (int version : {4, 6, 7, 9}) {
        ScenarioVersion = version;
        for (int old = 0; old < 16; ++old) {
            // Old goes in the high four bits and AA 5 in the low ones: old 3 gives 48 + 5 = 53.
            std::string rec = "1 0 0 0 _ 0 0 0 0 0 0 0 " + std::to_string(old << 4 | 5) + " 0 0 0 0 0 0 _ ";
            TokenReader r(rec);
            MyUnit v;
            ASSERT_TRUE(ReadUnitRecord(r, v)) << rec;
            EXPECT_EQ(version < 7 ? converted[old] : old, v.GetSize()) << "version " << version << " size " << old;
            EXPECT_EQ(5, v.GetFullAA());
        }
    }
}

TEST_F(UnitRecord, ValuesAreCutToTheirFields) {
    ScenarioVersion = 9;
    std::string letters(60, 'd');
    // Each value is wider than its field: 0x101, 70000, a 14-letter id, 0x1ff, -1, 300 and 60
    // replay letters.
    std::string rec = "1 0x101 70000 -1 ABCDEFGHIJKLMN 0x1ff -1 0 300 0 0xffffffff 0 0 0 0 0 0 0 0 " + letters + " ";
    TokenReader in(rec);
    MyUnit u;
    ASSERT_TRUE(ReadUnitRecord(in, u));
    int col, row;
    u.GetPosition(&col, &row);
    EXPECT_EQ((int16_t)70000, col);
    EXPECT_EQ(-1, row);
    // Values keep their low bits: 0x101 gives 1, 0x1ff and -1 give 0xff, and 300 gives 44. The id
    // keeps ten letters and the replay fifty.
    EXPECT_EQ(1, u.GetFlagByte());
    EXPECT_STREQ("ABCDEFGHIJ", u.GetIdText());
    EXPECT_EQ(0xff, u.GetFullAttack());
    EXPECT_EQ(0xff, u.GetFullDefense());
    EXPECT_EQ(300 & 0xff, u.GetType());
    EXPECT_EQ(0xffffffffu, u.GetFlagWord());
    EXPECT_EQ(letters.substr(0, 50), replay_of(u));
}

TEST_F(UnitRecord, ReplayTokenSetsOrClearsTheRecord) {
    ScenarioVersion = 9;
    MyUnit u;
    u.PushReplay('e');
    // The _ placeholder empties the replay letters but leaves the unit with a replay record.
    TokenReader in("1 0 0 0 _ 0 0 0 0 0 0 0 0 0 0 0 0 0 0 _ ");
    ASSERT_TRUE(ReadUnitRecord(in, u));
    EXPECT_TRUE(u.HasReplayRecord());
    EXPECT_EQ(0, u.GetReplay(0));
}

TEST_F(UnitRecord, DamagedRecordFailsAndLeavesTheUnitAlone) {
    ScenarioVersion = 9;
    const std::string good = "1 0 3 4 x 5 6 0 20 0 0 0 192 0 0 0 0 2 3 ab";
    // Cut after every token, then each number replaced by a word.
    std::vector<std::string> damaged;
    // Every prefix ending just before a blank, from only the kind up to all but the replay token.
    for (size_t pos = good.find(' '); pos != std::string::npos; pos = good.find(' ', pos + 1))
        damaged.push_back(good.substr(0, pos));
    damaged.push_back("");
    damaged.push_back("   \n ");
    std::istringstream tokens(good);
    std::vector<std::string> words;
    for (std::string w; tokens >> w;)
        words.push_back(w);
    for (size_t i = 0; i < words.size(); ++i) {
        if (i == 4 || i == words.size() - 1)
            continue;  // id and replay are texts
        std::string rec;
        for (size_t j = 0; j < words.size(); ++j)
            rec += (j == i ? std::string("12x") : words[j]) + " ";
        damaged.push_back(rec);
    }
    damaged.push_back("2 0 3 4 x 5 6 0 20 0 0 0 192 0 0 0 0 2 3 ab");  // an air group's kind
    // An allowance beyond int fails as an overflow.
    damaged.push_back("1 0 3 4 x 5 6 0 20 0 0 0 192 0 0 0 0 2 99999999999 ab");

    for (const auto &rec : damaged) {
        MyUnit u;
        // make_full fills every field, so any field a failing read changed would show in the
        // written text.
        make_full(u);
        TokenReader in(rec);
        EXPECT_FALSE(ReadUnitRecord(in, u)) << "\"" << rec << "\"";
        EXPECT_TRUE(in.Failed()) << rec;
        // Each damaged record fails, leaves the reader failed and the unit still writing as
        // FULL_RECORD.
        EXPECT_EQ(FULL_RECORD, written(u)) << rec;
    }

    // The undamaged record reads, so each failure above comes from its damage.
    TokenReader in(good);
    MyUnit u;
    EXPECT_TRUE(ReadUnitRecord(in, u));
}

}  // namespace
