// Mission names, escorts included.
#include "common/hxmtest.h"

#include "model/missions.h"

#include <string>

namespace {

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
    const char *first = mission2name(24);
    const std::string kept = first;
    mission2name(25);
    EXPECT_EQ("escort airfield bombing", std::string(first));
    EXPECT_EQ("escort ground support", kept);
}

}  // namespace
