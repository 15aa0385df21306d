// The two fonts the counter pictures write in: CounterFont7 for the numbers
// of air groups, ships and markers, CounterFont6 for fleet and air group
// names. Made on first use, so never before the toolkit has started.
#pragma once

class wxFont;

const wxFont &CounterFont7();
const wxFont &CounterFont6();
// Frees both; the next use makes them again. For the application's exit.
void FreeCounterFonts();
