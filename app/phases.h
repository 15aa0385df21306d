// The phase sequence of the player turn and the texts of the game state.
#pragma once

#include <cstddef>

// Room for the date and the phase text, with the closing zero.
const size_t STATE_TEXT_SIZE = 32;

// "Jun II 41": month, turn and year; the blanks follow the numeral's length.
void datetext(char *buffer, size_t size = STATE_TEXT_SIZE);
// "Axis Movement": the side whose phase it is, and the phase.
void phasetext(char *buffer, size_t size = STATE_TEXT_SIZE);

int OtherSide(int side);
// The phase after `phase` within a player turn (Initial to Exploitation),
// as the three phase rules leave them in.
int NextPhase(int phase);
// The date after a complete game turn: the turn, or the month and year.
void AdvanceDate();
