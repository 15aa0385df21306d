// Ground combat: what its operations (MyMap methods, rules/combat*.cpp)
// share with each other and with the Resolve Combat dialog.
#pragma once

#include <string>
#include <vector>

class Counter;
class MyUnit;

// The strengths of both sides of a combat, as computed and as the dialog
// shows them.
struct CombatTotals {
    float attack = 0;         // the attacking units
    float groundSupport = 0;  // planes flying ground support
    float otherAttack = 0;    // attack status markers
    float defence = 0;        // the defending units
    float airDefence = 0;     // planes flying defensive air support
    float otherDefence = 0;   // defence status markers

    float TotalAttack() const { return attack + groundSupport + otherAttack; }
    float TotalDefence() const { return defence + airDefence + otherDefence; }
};

// What the player settled in the Resolve Combat dialog.
struct CombatDieChoice {
    int computerDie = 1;  // roll the die; else dieText holds the typed one
    std::string dieText;
    float odds = 0;
    int dieModifier = 0;
    // A strength field holds a negative or non-finite number.
    bool badStrength = false;
};

// Die modifiers of an armour-effects class of a combat: added for the
// attacker (aeca), subtracted for the defender (aecd, atec).
int aeca2diemod(int cls);
int aecd2diemod(int cls);
int atec2diemod(int cls);

// The subset of defences (bit i for defences[i]; at most 20 are looked at)
// whose sum is half the total rounded up, or else the smallest sum above
// it; the lowest mask wins among equals. 0 for no defences.
int halflossmask(const std::vector<int> &defences);

// A die and its modifier added without overflowing; the table holds the
// sum to its own range anyway.
int modifieddie(int die, int modifier);

// A counter's text in the combat messages: its long text without details.
std::string CombatText(Counter *cnt);

// The ground unit behind a counter of the ground-unit kind; null for any
// other counter.
MyUnit *GroundUnit(Counter *cnt);

// Terrain types the combat rules single out.
enum CombatTerrain {
    TT_FOREST = 5,
    TT_MOUNTAIN = 6,
    TT_SWAMP = 7,
    TT_INTERMITTENT_LAKE = 9,
    TT_WOODED_INTERMITTENT_LAKE = 10,
    TT_BOCAGE = 11,
    TT_CANAL_INTENSIVE = 12,
    TT_TUNDRA = 14,
    TT_RAVINES = 15,
    TT_SALT_LAKE = 18,
    TT_WOODED_SWAMP = 22,
    TT_JUNGLE = 23,
    TT_JUNGLE_ROUGH = 24,
    TT_JUNGLE_MOUNTAIN = 25,
    TT_JUNGLE_SWAMP = 26,
    TT_IRRIGATION = 30,
    TT_EXTREME_RAVINES = 31
};

// The six neighbours of a target in the order the combat sums visit them.
extern const int CombatDirs[6];
