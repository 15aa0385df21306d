// What must hold between any two actions of a game, whatever was done: each
// returns "" when it holds, else what is wrong, in words.
#pragma once

#include <map>
#include <string>
#include <vector>

class MyMap;
class MyUnitWindow;

// Every counter is in exactly one place: a hex's stack, a replacement pool
// or the selection (LineSelected), and the selection belongs to a hex.
std::string CheckCounterPlaces(MyMap *map);
// The unit list's rows are the selected hex's stack and the selection, the
// selection's rows marked selected and no others.
std::string CheckUnitListRows(MyMap *map, MyUnitWindow *list);
// Each hit marker shows a damage or mine value of its hex (the selected
// hex for a selected marker), with the count the value gives.
std::string CheckHitMarkers(MyMap *map);
// Movement points and allowances within what their kind holds.
std::string CheckMovementPoints(MyMap *map);
// No dialog left shown (the unit mover panel aside).
std::string CheckNoDialogOpen(MyMap *map);

// Every counter's record as the scenario file holds it, by place ("hex
// c,r" or "pool ..."), each place's records sorted: the readers put
// stacks in their own order.
using CounterDump = std::map<std::string, std::vector<std::string>>;
CounterDump DumpCounters(MyMap *map);
// The first place where the dumps differ, with both records; "" when equal.
std::string CompareDumps(const CounterDump &before, const CounterDump &after);

// The first difference between two saved files, tokens that stand for "no
// text" taken as equal; "" when they hold the same.
std::string CompareSavedFiles(const std::string &first, const std::string &second);

// The unit list rebuilt from the map, after a reported fault, so that the
// game goes on being checked from a sound list.
void ResyncUnitList(MyUnitWindow *list);
