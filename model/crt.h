// The combat results table: 13 odds columns from 1:4 to 9:1 against a
// modified die roll of -4 to 10. The working table is the built-in one or
// one read from a table file, which may also define results of its own
// (custom results: shown and reported, their effects left to the players).
#pragma once

#include <cstddef>
#include <string>

const int CRT_COLUMNS = 13;
const int CRT_LOWEST_DIE = -4;
const int CRT_HIGHEST_DIE = 10;
const int CRT_ROWS = CRT_HIGHEST_DIE - CRT_LOWEST_DIE + 1;
const int CRT_MAX_CUSTOM = 55;
const int CRT_CUSTOM_NAME_SIZE = 9;  // 8 characters and the closing zero

// Standard results; a code of 0 or below is custom result -code.
enum {
    CRT_AE = 1, CRT_AH, CRT_AR, CRT_AS, CRT_EX, CRT_HX, CRT_DR, CRT_DH, CRT_DE, CRT_AQ,
    CRT_AD, CRT_DD, CRT_AL, CRT_DL, CRT_AX, CRT_DX, CRT_DXM, CRT_BX, CRT_BXM,
    CRT_RESULT_NAMES
};

struct CRTResultName {
    char name[5];
    int code;
};
// Index = code, 0 to 19.
extern const CRTResultName CRTResultNames[CRT_RESULT_NAMES];
extern const char *const CRTOddsNames[CRT_COLUMNS];

// The working table: column, then die roll + 4.
extern int CurrentCRT[CRT_COLUMNS][CRT_ROWS];
// Die range of the table in use.
extern int CRTMinDie;
extern int CRTMaxDie;
extern char CustomResultNames[CRT_MAX_CUSTOM][CRT_CUSTOM_NAME_SIZE];
extern int CustomResultCount;

// The built-in table by die roll (-4 to 10), then column. Rows that its
// die range (-1 to 8) never reaches hold -1.
extern const int BuiltInCRT[CRT_ROWS][CRT_COLUMNS];

// The name of the table in use, and the loads that change it together with
// the working table. The map window keeps one.
class CombatResultsTable {
  public:
    // The built-in table becomes the working table (the name is left alone).
    void LoadBuiltInCRT();
    // Reads the file named by fileName into the working table: 1 when read,
    // 0 after an error message, and then the working table is as it was.
    int LoadCRT();
    // Makes `name` the table's name and loads it; a load that fails keeps
    // the table in use under its old name.
    int LoadCRTFile(const char *name);
    // The working table as the View CRT command shows it, and the command.
    std::string CRTText() const;
    void ShowCRT() const;

    // "<built-in>" names the built-in table.
    std::string fileName;
};

// Odds column (0 "1:4" to 12 "9:1") of the odds, compared in single
// precision.
int odds2column(float odds);

// Result code of the working table for the odds (compared in single
// precision) and the modified die roll, which is held to the die range.
int odds2result(float odds, int die);

// Standard name of codes 1 to 19, otherwise the custom name of the slot
// numbered by the code's absolute value ("" for a slot the table hasn't).
const char *result2name(int code);

// Code of the first token of `text`: 1 to 19 for a standard name, 0 for
// "**", -1 for anything else. The token goes into `token` (size bytes with
// the closing zero; a token that doesn't fit is cut and names nothing), and
// *rest is the text after it, blanks skipped.
int parseresult(const char *text, const char **rest, char *token, size_t size);
