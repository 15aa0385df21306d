/*
 * Rolls a six-sided die: rand() % 6 gives 0 to 5, and adding one gives 1 to 6.
 */
#include "rules/dice.h"

#include <cstdlib>

int rolldie() { return rand() % 6 + 1; }
