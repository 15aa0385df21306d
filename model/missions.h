// Air mission codes and their names. An air group keeps its mission in six
// bits: 0 is no mission, 1 to 23 the missions of the table, 24 to 45 the
// escorts of missions 1 to 22.
#pragma once

enum AirMission {
    MISSION_NONE = 0,
    MISSION_GROUND_SUPPORT = 1,
    MISSION_AIRFIELD = 2,
    MISSION_RAILROAD = 3,
    MISSION_HARASSMENT = 4,
    MISSION_SHIP_IN_PORT = 5,
    MISSION_DAS = 6,
    MISSION_PLANES = 7,
    MISSION_NAVAL_PATROL = 8,
    MISSION_COASTAL = 9,
    MISSION_GENERAL_TACTICAL = 10,
    MISSION_PORT = 11,
    MISSION_STRAT_RAIL = 12,
    MISSION_STRAT_PORT = 13,
    MISSION_STRAT_GENERAL = 14,
    MISSION_BOMBING = 15,
    MISSION_AIRDROP = 16,
    MISSION_TRANSPORT = 17,
    MISSION_MINELAYING = 18,
    MISSION_INTERCEPT = 19,
    MISSION_CAP = 20,
    MISSION_TRANSFER = 21,
    MISSION_STAGING = 22,
    MISSION_ESCORT = 23,
    MISSION_LAST_ESCORTED = 22  // escorts exist of missions 1 to this one
};

// The mission's name; "" for no mission and for a code that names no
// mission (negative, or above the escort of the last escorted mission).
// Escort names share one buffer that the next escort name overwrites.
const char *mission2name(int code);

// A set of distinct mission codes, -1 marking a free entry.
const int MISSION_SET_SIZE = 18;
void clearmissions(int set[MISSION_SET_SIZE]);
// Puts the code into the first free entry unless the set holds it already
// (a full set stays as it is); the number of codes in the set afterwards.
int addmission(int code, int set[MISSION_SET_SIZE]);
