// One hex of the scenario file: the hex's status bytes as numbers, then its
// counters kind by kind (ground units, air groups, status markers, resource
// points, construction markers, ships, notes), each kind a count followed by
// that many records. Hit markers are never written: they mirror the hex's
// hit and mine values and are remade after the line is read.
#pragma once

#include <iosfwd>

class MySit;
class TokenReader;

// Reads one hex line into the hex, replacing its counters; the stack keeps
// the file's order. The file's ScenarioVersion decides which status bytes
// the line holds. A damaged or truncated line shows a message and leaves the
// reader failed: the counters read before the damage stay in the hex, none is
// made from a count that wasn't read. A reader that has already failed reads
// nothing more and shows nothing.
TokenReader &operator>>(TokenReader &in, MySit &sit);

// The same for the hex at col, row, and false when the line couldn't be read.
// Ships, markers and notes have no position in their records: they take the
// hex's, so a counter always knows where it stands.
bool ReadHexLine(TokenReader &in, MySit &sit, int col, int row);

// Writes the hex line, ended by a line break. The hex and its counters stay
// as they were.
std::ostream &operator<<(std::ostream &out, const MySit &sit);
