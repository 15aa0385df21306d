/*
 * Defines the shared game-state variables, the name tables and guarded lookups over them. Each
 * lookup goes through pick, which takes the table length from the array type, so an index outside
 * its table gives "". ResetGameState sets every variable defined here to 0, which for Phase is
 * PHASE_NOGAME and for each zone's weather is WEATHER_CLEAR.
 */
#include "model/gamestate.h"

#include <cstdio>

int Phase = 0;
int SetupSavedPhase = 0;
int Year = 0;
int Month = 0;
int Turn = 0;
int CurrentPlayer = 0;
int PhasingPlayer = 0;
int Weather[WEATHER_ZONES];
int Ice[WEATHER_ZONES];
int ZoneReserved[WEATHER_ZONES];
int CMV = 0;
int ScenarioVersion = 0;
int ScenarioMinorVersion = 0;
int MapVersion = 0;

const char *const MonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

const char *const SideNames[3] = {"Axis", "Allied", "Neutral"};

const char *const RomanNumerals[20] = {"I",   "II",   "III",  "IV",    "V",   "VI",  "VII",
                                       "VIII", "IX",  "X",    "XI",    "XII", "XIII", "XIV",
                                       "XV",  "XVI",  "XVII", "XVIII", "XIX", "XX"};

const char *const PhaseNames[PHASE_COUNT] = {
    "No Game",   "Setup",     "Initial",   "1st Naval", "2nd Naval",  "3rd Naval", "4th Naval",
    "5th Naval", "Movement",  "Reaction",  "Combat",    "React move", "React cmbt", "6th Naval",
    "7th Naval", "8th Naval", "9th Naval", "10th Naval", "Exploitation"};

const char *const WeatherNames[5] = {"Clear", "Frost", "Mud", "Snow", "Winter"};

// N is deduced from the array reference, so each table's bound comes from its own size; index -1
// or N both give "".
template <int N>
static const char *pick(const char *const (&list)[N], int index) {
    return (index >= 0 && index < N) ? list[index] : "";
}

const char *MonthName(int month) { return pick(MonthNames, month); }
const char *SideName(int side) { return pick(SideNames, side); }
const char *PhaseName(int phase) { return pick(PhaseNames, phase); }
const char *WeatherName(int code) { return pick(WeatherNames, code); }

const char *TurnText(int turn) {
    // Roman numerals point into the constant table and stay valid, while a decimal turn lives in
    // this one buffer: turn 21 gives "21" until the next call with a number outside 1 to 20.
    static char buf[16];
    if (turn >= 1 && turn <= 20)
        return RomanNumerals[turn - 1];
    snprintf(buf, sizeof buf, "%d", turn);
    return buf;
}

// Frost falls to the default and reads as class 0 like Clear; any code outside the five weather
// values does too.
int WeatherClass(int code) {
    switch (code) {
    case WEATHER_MUD:
        return 1;
    case WEATHER_SNOW:
    case WEATHER_WINTER:
        return 2;
    default:
        return 0;
    }
}

int ZoneWeather(int zone) { return (zone >= 0 && zone < WEATHER_ZONES) ? Weather[zone] : WEATHER_CLEAR; }

int ZoneIce(int zone) { return (zone >= 0 && zone < WEATHER_ZONES) ? Ice[zone] : 0; }

void ResetGameState() {
    Phase = SetupSavedPhase = Year = Month = Turn = 0;
    CurrentPlayer = PhasingPlayer = 0;
    for (int i = 0; i < WEATHER_ZONES; ++i)
        Weather[i] = Ice[i] = ZoneReserved[i] = 0;
    CMV = 0;
    ScenarioVersion = ScenarioMinorVersion = MapVersion = 0;
}
