// Armour-effects classes of a combat, from the RE on each side of it.
#pragma once

#include "model/unittypes.h"

// A combat's class is none, full, half (the classes of a unit) or reduced:
// a seventh, or a tenth under the OneTenthAEC rule.
enum { AEC_REDUCED = 5 };

// The class that RE of the full, half, neutral and none classes give.
int aecratio2class(float full, float half, float neutral, float none);
