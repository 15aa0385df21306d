// Air operations: what the air commands (MyMap methods, rules/air*.cpp)
// share, and the bombing hit table.
#pragma once

#include <string>

class Counter;
class MyAirUnit;

// The air group behind a counter of the air-group kind; null for any other
// counter.
MyAirUnit *AirGroup(Counter *cnt);

// A third of a plane's strength, as planes at extended range bomb with:
// taken at extended precision.
const long double THIRD = 1.0L / 3.0L;

// Fighters and heavy fighters.
bool is_fighter(const MyAirUnit *a);

// "+" before a value of 0 or more, else nothing (the minus is the value's).
std::string sign_of(int value);

// Movement points as an air group holds them: 0 to 255.
int ClampAirMP(long points);

// Message boxes of the air commands: a note with the toolkit's default
// caption, and boxes captioned "HXM" with an OK button, with the error
// icon, with the information icon, and a question (true for Yes).
void AirNote(const std::string &text);
void AirMessage(const std::string &text);
void AirError(const std::string &text);
void AirInfo(const std::string &text);
bool AirQuestion(const std::string &text);

// 2 when a bombing attack of the strength hits with the die, else 1.
int bombhit(int strength, int die);
// The lowest die (1 to 6) that hits with the strength; 7 when none does.
int bombhitneeds(int strength);

// ---- anti-aircraft fire ----

// AA fire results.
enum AAResult { AA_MISS = 0, AA_RETURN = 1, AA_ABORT = 2, AA_KILL = 3 };

// The value held within low..high.
int clamp(int value, int low, int high);
// The die modifier of AA fire at the plane; positive favours the plane.
int aadiemod(MyAirUnit *plane);
// The result of the AA points firing with the two dice and the modifier,
// read from the table of the current NewAAMods.
int aaroll2result(int points, int die1, int die2, int modifier);
// "miss", "return", "abort", "kill"; "bug found!" for any other value.
const char *aaresult2name(int result);

// What the player settled in the Fire AA dialog for one shot: the points
// and modifier as typed, and the two dice when they were typed (manual).
struct AAShot {
    int points = 0;
    int modifier = 0;
    int manual = 0;
    int die1 = 1, die2 = 1;
};

// ---- air combat ----

// Shot results of an air combat.
enum AirShotResult { AIR_MISSED = 0, AIR_RETURNED = 1, AIR_ABORTED = 2, AIR_SHOT_DOWN = 3, AIR_NO_FIRE = 4 };

// (a + b / 2) / b * b in integers.
int roundtomultiple(int a, int b);
// The result of a shot with the differential and the modified roll.
int airdiff2result(int differential, int roll);
// "missed", "returned", "aborted", "shot down", "didn't fire at";
// "bugged" for any other value.
const char *aircombatresult2name(int result);
// Cuts the text after its last character that is not a blank.
void trimright(char *text);
// The shooter's air attack against the target's air defence: the
// differential (-99 when the shooter has no attack left) and the die
// modifier, which is also returned.
int AirDifferential(MyAirUnit *shooter, MyAirUnit *target, int *differential, int *modifier);
// The die modifier of the shooter firing at the target; negative favours
// the shooter.
int AirDieMod(MyAirUnit *shooter, MyAirUnit *target);
