#include "app/phases.h"

#include "model/gamestate.h"
#include "model/rulevalues.h"

#include <cstdio>
#include <cstring>

void datetext(char *buffer, size_t size) {
    // TurnText gives a numeral for every turn, also outside the Roman list.
    const char *numeral = TurnText(Turn);
    const size_t len = strlen(numeral);
    const char *format = len == 3 ? "%s%s %d" : len == 4 ? "%s%s%d" : "%s %s %d";
    snprintf(buffer, size, format, MonthName(Month), numeral, Year);
}

void phasetext(char *buffer, size_t size) {
    const int side = (Phase == PHASE_REACT_MOVE || Phase == PHASE_REACT_COMBAT) ? OtherSide(PhasingPlayer)
                                                                                  : PhasingPlayer;
    if (Phase >= 0 && Phase < PHASE_COUNT)
        snprintf(buffer, size, "%s %s", SideName(side), PhaseName(Phase));
    else
        snprintf(buffer, size, "%s [%d]", SideName(side), Phase);
}

int OtherSide(int side) { return side == SIDE_AXIS ? SIDE_ALLIED : SIDE_AXIS; }

int NextPhase(int p) {
    if (p == PHASE_COMBAT && HRNPhases)
        return PHASE_REACT_MOVE;
    if (p == PHASE_INITIAL && !SeparateNavalPhases)
        return PHASE_MOVEMENT;
    if (p == PHASE_COMBAT && !HRNPhases)
        return PHASE_EXPLOITATION;
    if (p == PHASE_MOVEMENT && OnDemandAirMissions)
        return PHASE_COMBAT;
    return p + 1;
}

void AdvanceDate() {
    if (Turn != Turns) {
        ++Turn;
        return;
    }
    Turn = 1;
    // A month read from a file may lie outside the year: the next one is
    // January again.
    if (++Month >= 12 || Month < 0) {
        Month = 0;
        ++Year;
    }
}
