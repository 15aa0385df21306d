/*
 * Checks the Counter base through a minimal kind whose answers come from the base: the side bit
 * within the flag byte, the base answers for values a marker lacks, 16-bit signed positions, and
 * the replay record kept by PushReplay, SetReplay and ClearReplay. replay_text reads the replay as
 * letters so records compare as strings.
 */
#include "common/hxmtest.h"

#include "model/counter.h"

#include <string>

namespace {

// The smallest concrete kind: answers every question with the base.
class BareCounter : public Counter {
  public:
    BareCounter() { kind = CNT_PTS; }
    int Edit() override { return 0; }
    void GetShortText(char *s) override { s[0] = 0; }
};

std::string replay_text(const Counter &c) {
    std::string s;
    // Stops at the first value below 'a', which ends the record, and never reads past slot
    // REPLAY_LEN.
    for (int i = 0; i <= REPLAY_LEN && c.GetReplay(i) >= 'a'; ++i)
        s += (char)c.GetReplay(i);
    return s;
}

using CounterTest = HxmTest;

TEST_F(CounterTest, NewCounterIsAlliedWithoutReplay) {
    BareCounter m;
    EXPECT_EQ(1, m.GetSide());
    EXPECT_TRUE(m.IsAllied());
    EXPECT_EQ(0, m.GetReplay(0));
    EXPECT_FALSE(m.HasReplayRecord());
    m.SetSide(0);
    EXPECT_EQ(0, m.GetSide());
    // 7 reads back as 1, as the side is kept as one flag bit, 0x01, which SetAxis sets for side 0.
    m.SetSide(7);
    EXPECT_EQ(1, m.GetSide());
}

TEST_F(CounterTest, SideBitLeavesOtherFlagBitsAlone) {
    BareCounter m;
    m.SetFlags(0x80 | 0x04);
    // SetAxis sets bit 0x01, turning 0x84 into 0x85, and SetAllied clears it again.
    m.SetAxis();
    EXPECT_EQ(0x85, m.GetFlagByte());
    m.SetAllied();
    EXPECT_EQ(0x84, m.GetFlagByte());
    EXPECT_TRUE(m.TestFlags(0x04 | 0x01));
    m.ClearFlag(0x04);
    EXPECT_FALSE(m.TestFlags(0x04));
}

TEST_F(CounterTest, MarkerGivesBaseAnswersAndIgnoresSetters) {
    BareCounter m;
    m.SetMP(5);
    m.SetMA(5);
    m.SetAttack(4);
    m.SetDefense(4);
    m.SetAA(3);
    m.SetSize(12);
    m.SetOrders(2);
    m.SetFlying(1);
    m.SetAborted(1);
    m.SetOnTrain(1);
    // Whatever was set, the base answers -1 for MP and MA and zero for the rest.
    EXPECT_EQ(-1, m.GetMP());
    EXPECT_EQ(-1, m.GetMA());
    EXPECT_EQ(0, m.GetAttack());
    EXPECT_EQ(0, m.GetDefense());
    EXPECT_EQ(0, m.GetAA());
    EXPECT_EQ(0, m.GetSize());
    EXPECT_EQ(0, m.GetOrders());
    EXPECT_EQ(0, m.IsFlying());
    EXPECT_EQ(0, m.IsAborted());
    EXPECT_EQ(0, m.IsOnTrain());
    EXPECT_EQ(0.0f, m.GetAttackStrength());
    EXPECT_EQ(0.0f, m.GetDefenseStrength());
    EXPECT_EQ(0.0f, m.GetAAStrength());
    EXPECT_EQ(0.0f, m.GetRE());
}

TEST_F(CounterTest, PositionIsSigned16Bits) {
    BareCounter m;
    int x = 0, y = 0;
    // The row comes back as 70000 - 65536 = 4464.
    m.SetPosition(-1, 70000);  // 70000 wraps as the field is 16 bits wide
    m.GetPosition(&x, &y);
    EXPECT_EQ(-1, x);
    EXPECT_EQ((int)(int16_t)70000, y);
}

TEST_F(CounterTest, PushKeepsNewestFiftyAndClosingZero) {
    BareCounter m;
    std::string pushed;
    // pushed gets each letter at its front to mirror the newest-first record; the 51st push drops
    // the oldest letter, and the newest, i = 50, is 'a' + 2 = 'c'.
    for (int i = 0; i < 51; ++i) {
        char letter = (char)('a' + i % 6);
        m.PushReplay(letter);
        pushed.insert(pushed.begin(), letter);
    }
    EXPECT_EQ(pushed.substr(0, REPLAY_LEN), replay_text(m));
    EXPECT_EQ(0, m.GetReplay(REPLAY_LEN));
    EXPECT_EQ('a' + 50 % 6, m.GetReplay(0));
}

TEST_F(CounterTest, SetReplayKeepsAtMostFiftyLetters) {
    struct Case {
        std::string text, kept;
    } cases[] = {
        {std::string(60, 'c'), std::string(50, 'c')},
        {"abd", "abd"},
        {"", ""},
    };
    for (const Case &c : cases) {
        BareCounter m;
        m.PushReplay('f');  // an older, longer record is overwritten whole
        m.PushReplay('f');
        m.PushReplay('f');
        m.PushReplay('f');
        m.SetReplay(c.text.c_str());
        EXPECT_EQ(c.kept, replay_text(m)) << c.text;
        // The zero after the letters sits at the kept length, or at REPLAY_LEN when fifty letters
        // fill the record.
        EXPECT_EQ(0, m.GetReplay((int)c.kept.size() < REPLAY_LEN ? (int)c.kept.size() : REPLAY_LEN));
    }
}

TEST_F(CounterTest, ClearReplayKeepsAZeroedRecord) {
    BareCounter m;
    m.ClearReplay();  // nothing to clear yet
    EXPECT_FALSE(m.HasReplayRecord());
    m.SetReplay("abcdef");
    m.ClearReplay();
    EXPECT_TRUE(m.HasReplayRecord());
    for (int i = 0; i <= REPLAY_LEN; ++i)
        EXPECT_EQ(0, m.GetReplay(i));
}

}  // namespace
