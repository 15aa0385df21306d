// Game state shared by every part of the program: phase, date, sides,
// weather of each zone and the combat-marker visibility.
#pragma once

enum { SIDE_AXIS = 0, SIDE_ALLIED = 1, SIDE_NEUTRAL = 2 };

enum {
    PHASE_NOGAME = 0,
    PHASE_SETUP = 1,
    PHASE_INITIAL = 2,
    PHASE_NAVAL1 = 3,
    PHASE_NAVAL5 = 7,
    PHASE_MOVEMENT = 8,
    PHASE_REACTION = 9,
    PHASE_COMBAT = 10,
    PHASE_REACT_MOVE = 11,
    PHASE_REACT_COMBAT = 12,
    PHASE_NAVAL6 = 13,
    PHASE_NAVAL10 = 17,
    PHASE_EXPLOITATION = 18,
    PHASE_COUNT = 19
};

// The two runs of naval phases, on either side of the land phases.
inline bool IsNavalPhase(int phase) {
    return (phase >= PHASE_NAVAL1 && phase <= PHASE_NAVAL5) || (phase >= PHASE_NAVAL6 && phase <= PHASE_NAVAL10);
}

enum { WEATHER_CLEAR = 0, WEATHER_FROST = 1, WEATHER_MUD = 2, WEATHER_SNOW = 3, WEATHER_WINTER = 4 };

const int WEATHER_ZONES = 40;

extern int Phase;
extern int SetupSavedPhase;
extern int Year;
extern int Month;
extern int Turn;
extern int CurrentPlayer;
extern int PhasingPlayer;
extern int Weather[WEATHER_ZONES];
extern int Ice[WEATHER_ZONES];
extern int ZoneReserved[WEATHER_ZONES];
extern int CMV;
extern int ScenarioVersion;
extern int ScenarioMinorVersion;
extern int MapVersion;

extern const char *const MonthNames[12];
extern const char *const SideNames[3];
extern const char *const RomanNumerals[20];
extern const char *const PhaseNames[PHASE_COUNT];
extern const char *const WeatherNames[5];

// Guarded lookups: the values may come from a file, so an index outside its
// list gives "" instead of reading past the table.
const char *MonthName(int month);
const char *SideName(int side);
const char *PhaseName(int phase);
const char *WeatherName(int code);

// The turn as shown in the date: a Roman numeral for 1 to 20, the decimal
// number for any other value (the rules allow up to 60 turns a month).
// The text stays valid until the next call.
const char *TurnText(int turn);

// Movement and the terrain effects chart read weather by class:
// 0 Clear and Frost, 1 Mud, 2 Snow and Winter.
int WeatherClass(int code);

// Weather and ice of a hex's weather zone. The zone field of a hex can hold
// 40 to 63, which have no entry: such a zone is Clear without ice.
int ZoneWeather(int zone);
int ZoneIce(int zone);

// Back to the values the program starts with (all zero).
void ResetGameState();
