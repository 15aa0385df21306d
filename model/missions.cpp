/*
 * Maps air mission codes to display names from a fixed table, and keeps small sets of distinct
 * codes in int arrays where -1 marks a free entry. Escort codes reuse the table's names behind an
 * "escort" prefix.
 */
#include "model/missions.h"

#include <cstdio>

static const char *const MissionNames[MISSION_ESCORT + 1] = {
    "",
    "ground support",
    "airfield bombing",
    "railroad bombing",
    "harassment bombing",
    "ship in port bombing",
    "defensive air support",
    "plane bombing",
    "naval patrol",
    "coastal fortification bombing",
    "general purpose tactical bombing",
    "port bombing",
    "strategic rail marshal yard bombing",
    "strategic port bombing",
    "general strategic bombing",
    "bombing",
    "airdrop",
    "transport",
    "minelaying",
    "intercept",
    "combat air patrol",
    "transfer",
    "staging",
    "escort",
};

const char *mission2name(int code) {
    if (code >= 0 && code <= MISSION_ESCORT)
        return MissionNames[code];
    if (code > MISSION_ESCORT && code <= MISSION_ESCORT + MISSION_LAST_ESCORTED) {
        static char escort[64];
        // Code 24 gives index 1, so "escort ground support"; code 45 gives index 22, so "escort
        // staging".
        snprintf(escort, sizeof escort, "escort %s", MissionNames[code - MISSION_ESCORT]);
        return escort;
    }
    return "";
}

void clearmissions(int set[MISSION_SET_SIZE]) {
    for (int i = 0; i < MISSION_SET_SIZE; ++i)
        set[i] = -1;
}

int addmission(int code, int set[MISSION_SET_SIZE]) {
    int n = 0;
    // Counts the used entries before the first -1, stopping at 18 when none is free.
    while (n < MISSION_SET_SIZE && set[n] != -1)
        ++n;
    for (int i = 0; i < n; ++i)
        if (set[i] == code)
            return n;
    if (n < MISSION_SET_SIZE)
        set[n++] = code;
    return n;
}
