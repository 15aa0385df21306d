// Dice. The generator is never seeded, so every run of the program rolls
// the same sequence.
#pragma once

// One die: 1 to 6.
int rolldie();
