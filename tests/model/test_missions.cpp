// Mission names, escorts included, and the mission set.
#include "common/hxmtest.h"

#include "model/missions.h"

#include <string>

namespace {

// Codes 23 to 45 name an escort of code minus 23. For example, 24 gives "escort " plus the name of
// 1, and 45 gives "escort " plus the name of 22. 23 alone is plain "escort". Code 46 would escort
// 23, itself an escort, so it has no name, and neither do 0 or codes beyond the table.
TEST(Missions, NamesOfMissionsAndEscorts) {
    struct Case {
        int code;
        const char *name;
    } cases[] = {
        {0, ""},
        {1, "ground support"},
        {10, "general purpose tactical bombing"},
        {12, "strategic rail marshal yard bombing"},
        {19, "intercept"},
        {22, "staging"},
        {23, "escort"},
        {24, "escort ground support"},
        {35, "escort strategic rail marshal yard bombing"},
        {45, "escort staging"},
        {46, ""},  // would escort an escort
        {63, ""},
        {-1, ""},
        {1000, ""},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(c.name, mission2name(c.code)) << c.code;
}

TEST(Missions, EscortNamesShareOneBuffer) {
    // The pointer for an escort name points into a buffer that the next escort lookup overwrites,
    // so first reads code 25's name afterwards. Callers keep a name only by copying it, as kept
    // does.
    const char *first = mission2name(24);
    const std::string kept = first;
    mission2name(25);
    EXPECT_EQ("escort airfield bombing", std::string(first));
    EXPECT_EQ("escort ground support", kept);
}

// A set keeps each code once, in the order added, and no more than it holds.
TEST(Missions, SetAddsEachCodeOnceUntilFull) {
    // Slots cleared by clearmissions read -1. addmission returns the number of codes held, so
    // adding 5 a second time leaves it at 2.
    int set[MISSION_SET_SIZE];
    clearmissions(set);
    EXPECT_EQ(1, addmission(5, set));
    EXPECT_EQ(2, addmission(2, set));
    EXPECT_EQ(2, addmission(5, set));
    EXPECT_EQ(5, set[0]);
    EXPECT_EQ(2, set[1]);
    EXPECT_EQ(-1, set[2]);

    clearmissions(set);
    for (int code = 1; code <= MISSION_SET_SIZE; ++code)
        addmission(code, set);
    // Once MISSION_SET_SIZE codes are held, a new code is dropped and no slot is overwritten.
    EXPECT_EQ(MISSION_SET_SIZE, addmission(40, set));
    for (int i = 0; i < MISSION_SET_SIZE; ++i)
        EXPECT_EQ(i + 1, set[i]);
}

}  // namespace
