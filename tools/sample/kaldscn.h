// The sample scenario on the Kald map: units, air groups, ships and fleets
// of both sides, resource points, construction, status markers and notes,
// damaged hexes, and a few counters in the replacement pools.
#pragma once

#include <string>

// The whole scenario file; the map file is "kald.map".
std::string MakeKaldScenario();
