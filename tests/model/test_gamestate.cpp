/*
 * Checks the lookup helpers of the game state: each name table returns an empty string for an
 * index outside it, turns print as Roman numerals through 20 and as plain digits beyond that and
 * at 0, weather codes fold into three classes, and zone weather and ice come from the global
 * Weather and Ice arrays, with zones 40 and 63 reported clear and ice-free.
 */
#include "common/hxmtest.h"

#include "model/gamestate.h"

#include <string>

namespace {

using GameStateTest = HxmTest;

TEST_F(GameStateTest, NameListsAreGuarded) {
    struct Case {
        const char *(*fn)(int);
        int index;
        const char *name;
    } cases[] = {
        {MonthName, 0, "Jan"},     {MonthName, 11, "Dec"},        {MonthName, 12, ""},
        {MonthName, -1, ""},       {SideName, 0, "Axis"},         {SideName, 2, "Neutral"},
        {SideName, 3, ""},         {PhaseName, 0, "No Game"},     {PhaseName, 12, "React cmbt"},
        {PhaseName, 17, "10th Naval"}, {PhaseName, 18, "Exploitation"}, {PhaseName, 19, ""},
        {WeatherName, 4, "Winter"}, {WeatherName, 5, ""},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(c.name, c.fn(c.index)) << c.index;
}

TEST_F(GameStateTest, TurnTextBeyondRomanNumerals) {
    EXPECT_STREQ("I", TurnText(1));
    EXPECT_STREQ("XVIII", TurnText(18));
    EXPECT_STREQ("XX", TurnText(20));
    EXPECT_STREQ("21", TurnText(21));
    EXPECT_STREQ("60", TurnText(60));
    EXPECT_STREQ("0", TurnText(0));
}

TEST_F(GameStateTest, WeatherClasses) {
    // Codes 0 and 1 fall in class 0, code 2 alone in class 1, and codes 3 and 4 in class 2.
    const int classes[] = {0, 0, 1, 2, 2};
    for (int code = 0; code < 5; ++code)
        EXPECT_EQ(classes[code], WeatherClass(code)) << WeatherNames[code];
}

TEST_F(GameStateTest, ZonesBeyondTheTablesAreClearWithoutIce) {
    Weather[11] = WEATHER_SNOW;
    Ice[11] = 1;
    Weather[39] = WEATHER_MUD;
    EXPECT_EQ(WEATHER_SNOW, ZoneWeather(11));
    EXPECT_EQ(1, ZoneIce(11));
    EXPECT_EQ(WEATHER_MUD, ZoneWeather(39));
    EXPECT_EQ(WEATHER_CLEAR, ZoneWeather(40));
    EXPECT_EQ(WEATHER_CLEAR, ZoneWeather(63));
    EXPECT_EQ(0, ZoneIce(63));
}

}  // namespace
