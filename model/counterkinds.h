// The record functions of every counter kind that the scenario file holds,
// registered once when the program starts. Hit markers have none: they are
// remade from the hex's values and never written.
#pragma once

void RegisterCounterRecords();
