// Finding a hex by its id, a city by its name and a unit by its id or a
// ship by its name, and going on from the last find.
#pragma once

class Counter;
class MyMap;

enum SearchKind { SEARCH_AGAIN = -1, SEARCH_HEX = 0, SEARCH_CITY = 1, SEARCH_UNIT = 2 };

// Non-null when the pattern occurs in the text, letters of either case
// alike; the bytes are compared as unsigned characters (Latin-1 names).
// The result points at the first occurrence.
const char *stristr(const char *text, const char *pattern);

struct SearchHit {
    int col = -1, row = -1;
    // For a unit search: the counter found and its place in the stack.
    int pos = 0;
    Counter *counter = nullptr;
};

// The first hex from (col, row) on, in rows from top to bottom, that
// matches: by hex id, by a city's name or by a counter of its stack. False
// when none does.
bool FindOnMap(const MyMap &map, int kind, const char *pattern, int col, int row, SearchHit *hit);

// Forgets the last search, as at start-up: Search Again then does nothing.
void ForgetLastSearch();
