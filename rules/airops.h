// Air operations: what the air commands (MyMap methods, rules/air*.cpp)
// share, and the bombing hit table.
#pragma once

#include <string>

class Counter;
class MyAirUnit;

// The air group behind a counter of the air-group kind; null for any other
// counter.
MyAirUnit *AirGroup(Counter *cnt);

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
