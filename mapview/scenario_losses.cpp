// Where the losses of the current turn are kept: slot `Turn` of the month,
// counted on through the whole table (turn 2 of a month lands in slot 0 of
// the next). Dates the tables don't reach get no entry.
#include "mapview/mymap.h"
#include "model/gamestate.h"

int *MyMap::CurrentLossEntry(int side, int isolated) {
    if (side != SIDE_AXIS && side != SIDE_ALLIED)
        return nullptr;
    if (Year < 0 || Month < 0 || Month > 11 || Turn < 0)
        return nullptr;
    const long long entry = ((long long)(Year % 100) * 12 + Month) * 2 + Turn;
    if (entry >= LOSS_YEARS * 24)
        return nullptr;
    const int y = (int)(entry / 24), m = (int)(entry % 24) / 2, slot = (int)(entry % 2);
    LossTable &table = isolated ? isolatedLosses : losses;
    return &table[y][m][slot][side];
}
