// A small game as files, for the tests of damaged files and the fuzz
// targets' starting files: a 3 x 2 map and a scenario on it written by the
// program's own writer.
#pragma once

#include <string>

// A version 7 map of 3 x 2 plain hexes numbered 101 to 106.
std::string SmallMapText();
// A scenario on the map of that name, with a ground unit in hex (1,0),
// mines in hex (2,1) and a unit in the Axis ground pool; no password.
std::string SmallScenarioText(const char *mapName);
