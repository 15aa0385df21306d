/*
 * Holds the combat results table in use (cells by column and die row, its die range and custom
 * result names), loads it from the built-in table or a text file, and maps odds and a die roll to
 * a result. LoadCRT parses into a WorkingTable copy and makes it current only once the whole file
 * is accepted, so a failed load leaves the table in use untouched. Cell codes from CRT_AE to
 * CRT_BXM are standard results; a cell at zero or below names a custom result by its negated slot.
 * odds2result clamps the die to the loaded range, then to the table bounds, before the lookup.
 */
#include "model/crt.h"

#include "model/datafile.h"
#include "model/hxmmessage.h"
#include "model/linepieces.h"

#include <wx/msgdlg.h>

#include <cstdlib>
#include <cstring>

// Each entry's code equals its index, which result2name relies on when it indexes this array by
// code.
const CRTResultName CRTResultNames[CRT_RESULT_NAMES] = {
    {"**", 0}, {"AE", 1},  {"AH", 2},  {"AR", 3},  {"AS", 4},  {"EX", 5},  {"HX", 6},
    {"DR", 7}, {"DH", 8},  {"DE", 9},  {"AQ", 10}, {"AD", 11}, {"DD", 12}, {"AL", 13},
    {"DL", 14}, {"AX", 15}, {"DX", 16}, {"DXM", 17}, {"BX", 18}, {"BXM", 19},
};

// The index of each name is the column that odds2column returns.
const char *const CRTOddsNames[CRT_COLUMNS] = {"1:4", "1:3", "1:2", "1:1", "1.5:1", "2:1", "3:1",
                                               "4:1", "5:1", "6:1", "7:1", "8:1", "9:1"};

// Indexed [column][die - CRT_LOWEST_DIE], the transpose of BuiltInCRT's [row][column].
int CurrentCRT[CRT_COLUMNS][CRT_ROWS];
// The lowest and highest die rows loaded; the built-in table gives -1 to 8.
int CRTMinDie = -1;
int CRTMaxDie = 8;
char CustomResultNames[CRT_MAX_CUSTOM][CRT_CUSTOM_NAME_SIZE];
int CustomResultCount;

// Fills all 13 columns of a row with -1, for die rolls the built-in table has no row for.
#define N -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1
const int BuiltInCRT[CRT_ROWS][CRT_COLUMNS] = {
    {N},  // -4
    {N},  // -3
    {N},  // -2
    // 1:4    1:3     1:2     1:1     1.5:1   2:1     3:1     4:1     5:1     6:1     7:1     8:1     9:1
    {CRT_AE, CRT_AE, CRT_AE, CRT_AE, CRT_AE, CRT_AE, CRT_AH, CRT_AR, CRT_AS, CRT_DR, CRT_DR, CRT_DR, CRT_DR},  // -1
    {CRT_AE, CRT_AE, CRT_AE, CRT_AE, CRT_AH, CRT_AH, CRT_AR, CRT_AS, CRT_EX, CRT_EX, CRT_HX, CRT_DR, CRT_DH},  // 0
    {CRT_AE, CRT_AE, CRT_AE, CRT_AH, CRT_AR, CRT_AR, CRT_AS, CRT_EX, CRT_HX, CRT_DR, CRT_DR, CRT_DH, CRT_DH},  // 1
    {CRT_AE, CRT_AE, CRT_AH, CRT_AR, CRT_AR, CRT_AS, CRT_EX, CRT_HX, CRT_DR, CRT_DR, CRT_DH, CRT_DH, CRT_DE},  // 2
    {CRT_AE, CRT_AH, CRT_AR, CRT_AR, CRT_AS, CRT_AS, CRT_HX, CRT_DR, CRT_DR, CRT_DH, CRT_DE, CRT_DE, CRT_DE},  // 3
    {CRT_AE, CRT_AR, CRT_AR, CRT_AS, CRT_AS, CRT_EX, CRT_DR, CRT_DR, CRT_DH, CRT_DE, CRT_DE, CRT_DE, CRT_DE},  // 4
    {CRT_AH, CRT_AR, CRT_AS, CRT_AS, CRT_EX, CRT_HX, CRT_DR, CRT_DH, CRT_DE, CRT_DE, CRT_DE, CRT_DE, CRT_DE},  // 5
    {CRT_AH, CRT_AS, CRT_HX, CRT_DR, CRT_DR, CRT_DR, CRT_DH, CRT_DE, CRT_DE, CRT_DE, CRT_DE, CRT_DE, CRT_DE},  // 6
    {CRT_AR, CRT_AS, CRT_HX, CRT_HX, CRT_DH, CRT_DH, CRT_DE, CRT_DE, CRT_DE, CRT_DE, CRT_DE, CRT_DE, CRT_DE},  // 7
    {CRT_AR, CRT_HX, CRT_DR, CRT_DH, CRT_DE, CRT_DE, CRT_DE, CRT_DE, CRT_DE, CRT_DE, CRT_DE, CRT_DE, CRT_DE},  // 8
    {N},  // 9
    {N},  // 10
};
#undef N

namespace {

// Table lines are at most this long; a longer one goes on as the next line.
const size_t CRT_LINE_MAX = 254;

// Everything a table load changes. A load fills a copy and makes it the
// working table only when the whole file was read.
struct WorkingTable {
    int cells[CRT_COLUMNS][CRT_ROWS];
    int minDie, maxDie;
    char custom[CRT_MAX_CUSTOM][CRT_CUSTOM_NAME_SIZE];
    int customCount;

    // Starts as a copy of the table in use, so cells outside the rows a file gives keep their
    // current values.
    WorkingTable() {
        memcpy(cells, CurrentCRT, sizeof cells);
        memcpy(custom, CustomResultNames, sizeof custom);
        minDie = CRTMinDie;
        maxDie = CRTMaxDie;
        customCount = CustomResultCount;
    }
    void MakeCurrent() const {
        memcpy(CurrentCRT, cells, sizeof cells);
        memcpy(CustomResultNames, custom, sizeof custom);
        CRTMinDie = minDie;
        CRTMaxDie = maxDie;
        CustomResultCount = customCount;
    }
};

// Reads the table in use, not a WorkingTable; -1 for a column or die outside the table.
int CellOf(int column, int die) {
    if (column < 0 || column >= CRT_COLUMNS || die < CRT_LOWEST_DIE || die > CRT_HIGHEST_DIE)
        return -1;
    return CurrentCRT[column][die - CRT_LOWEST_DIE];
}


}  // namespace

// Transposes the built-in rows into CurrentCRT; with CustomResultCount at 0, result2name finds no
// custom names.
void CombatResultsTable::LoadBuiltInCRT() {
    for (int d = 0; d < CRT_ROWS; ++d)
        for (int c = 0; c < CRT_COLUMNS; ++c)
            CurrentCRT[c][d] = BuiltInCRT[d][c];
    CRTMinDie = -1;
    CRTMaxDie = 8;
    CustomResultCount = 0;
}

int CombatResultsTable::LoadCRT() {
    LinePieceReader in(CRT_LINE_MAX);
    if (!in.Open(DataFilePath(fileName).c_str())) {
        ShowHxmError(StrPrintf("CRT file '%s' not found!", fileName.c_str()));
        return 0;
    }
    WorkingTable table;
    // Custom names of an earlier load are replaced from slot 0 on.
    table.customCount = 0;
    bool allowCustom = false;
    bool anyRow = false;
    std::string line;
    while (in.Next(&line)) {
        const char *s = skipblanks(line.c_str());
        if (!*s || *s == '#' || *s == ';')
            continue;
        // Compares only the 20 letters of the keyword, so the rest of the line is ignored; it lets
        // custom names into the rows after it, not before.
        if (strncmp(s, "ALLOW_CUSTOM_RESULTS", 20) == 0) {
            allowCustom = true;
            continue;
        }
        // A row without its die roll would be read as the row of 0; it is
        // refused, and the caller reports the failed load.
        char *end;
        // "-1 AE AE ..." gives die -1, with end just past "-1".
        long die = strtol(s, &end, 10);
        if (end == s)
            return 0;
        if (die < CRT_LOWEST_DIE) {
            ShowHxmError(StrPrintf("CRT load error: smallest possible die roll is %d\n", CRT_LOWEST_DIE));
            return 0;
        }
        if (die > CRT_HIGHEST_DIE) {
            ShowHxmError(StrPrintf("CRT load error: largest possible die roll is %d\n", CRT_HIGHEST_DIE));
            return 0;
        }
        // A die roll between the first and the last that no row gave would
        // keep a cell of the table in use, which may be none at all (the
        // built-in table has -1 outside its range).
        if (anyRow && die != table.maxDie + 1) {
            ShowHxmError(StrPrintf("CRT load error: rows must run one per die roll, in increasing order\n%s", s));
            return 0;
        }
        const char *p = skipblanks(end);
        for (int c = 0; c < CRT_COLUMNS; ++c) {
            // Room for any token of a line, so a long one is seen whole.
            char token[CRT_LINE_MAX + 1];
            const char *rest;
            int code = parseresult(p, &rest, token, sizeof token);
            int &cell = table.cells[c][die - CRT_LOWEST_DIE];
            if (code >= CRT_AE && code <= CRT_BXM) {
                cell = code;
            } else if (allowCustom && token[0] && strlen(token) < CRT_CUSTOM_NAME_SIZE &&
                       table.customCount < CRT_MAX_CUSTOM) {
                strcpy(table.custom[table.customCount], token);
                cell = -table.customCount;
                ++table.customCount;
            } else {
                // Also a missing token, a custom name too long for its slot
                // and a custom result the name table has no room for.
                ShowHxmError(StrPrintf("Illegal CRT entry for die %d / odds %s\n%s^here", (int)die, CRTOddsNames[c], p));
                return 0;
            }
            p = rest;
        }
        // The first row fixes the lowest die, each row the highest so far.
        if (!anyRow)
            table.minDie = (int)die;
        table.maxDie = (int)die;
        anyRow = true;
    }
    // A file without a table row gives no die range to look up in; the
    // caller reports the failure.
    if (!anyRow)
        return 0;
    table.MakeCurrent();
    return 1;
}

// A null name is taken as empty; after a failed load the previous file name is put back, matching
// the table left in use.
int CombatResultsTable::LoadCRTFile(const char *name) {
    std::string previous = fileName;
    fileName = name ? name : "";
    int ok = LoadCRT();
    if (!ok)
        fileName = previous;
    return ok;
}

std::string CombatResultsTable::CRTText() const {
    std::string text = StrPrintf("CRT: %s\n\n", fileName.c_str());
    for (const char *odds : CRTOddsNames)
        text += StrPrintf("\t%s", odds);
    text += "\n";
    // Lists only the loaded rows; a code above zero is a standard result followed by a blank, any
    // other is marked with '*'.
    for (int die = CRTMinDie; die <= CRTMaxDie; ++die) {
        if (die < CRT_LOWEST_DIE || die > CRT_HIGHEST_DIE)
            continue;
        text += StrPrintf("%2d: ", die);
        for (int c = 0; c < CRT_COLUMNS; ++c) {
            int code = CellOf(c, die);
            text += StrPrintf(code > 0 ? "\t%s " : "\t%s*", result2name(code));
        }
        text += "\n";
    }
    // The note appears only when the loaded file gave custom names.
    if (CustomResultCount > 0)
        text += "\nNOTE: asterisk after result name ('XX*') means non-standard combat result that is NOT "
                "automaticaly handled by HXM.";
    return text;
}

void CombatResultsTable::ShowCRT() const { ShowHxmMessage(CRTText(), wxICON_INFORMATION); }

// Counts the limits at or below the odds: 2.5 passes 1/3, 0.5, 1, 1.5 and 2, giving column 5,
// "2:1"; below 1/3 gives "1:4", 9 and above gives "9:1".
int odds2column(float odds) {
    static const float limits[CRT_COLUMNS - 1] = {0.33333333333f, 0.5f, 1, 1.5f, 2, 3, 4, 5, 6, 7, 8, 9};
    int column = 0;
    while (column < CRT_COLUMNS - 1 && odds >= limits[column])
        ++column;
    return column;
}

int odds2result(float odds, int die) {
    const int column = odds2column(odds);
    // The loaded range clamps first, then the table bounds: die 11 with rows -1 to 8 looks up row
    // 8.
    if (die < CRTMinDie)
        die = CRTMinDie;
    if (die > CRTMaxDie)
        die = CRTMaxDie;
    if (die < CRT_LOWEST_DIE)
        die = CRT_LOWEST_DIE;
    if (die > CRT_HIGHEST_DIE)
        die = CRT_HIGHEST_DIE;
    return CellOf(column, die);
}

const char *result2name(int code) {
    if (code >= CRT_AE && code <= CRT_BXM)
        return CRTResultNames[code].name;
    // A negative code is negated to its custom slot; a slot at or past the loaded count gives "".
    long slot = code < 0 ? -(long)code : code;
    if (slot < CustomResultCount && slot < CRT_MAX_CUSTOM)
        return CustomResultNames[slot];
    return "";
}

// The token runs to the first blank, tab, CR or LF, and rest points past the blanks after it even
// when the token fails; a size of 0 writes nothing and gives -1.
int parseresult(const char *text, const char **rest, char *token, size_t size) {
    const char *start = skipblanks(text);
    const char *p = start;
    while (*p && *p != ' ' && *p != '\t' && *p != '\n' && *p != '\r')
        ++p;
    size_t len = (size_t)(p - start);
    *rest = skipblanks(p);
    if (size == 0)
        return -1;
    // A token too long for the buffer is cut to size - 1 bytes and refused with -1; an unknown
    // name also gives -1, and "**" gives 0.
    size_t n = len < size ? len : size - 1;
    memcpy(token, start, n);
    token[n] = 0;
    if (n < len)
        return -1;
    for (const CRTResultName &r : CRTResultNames)
        if (strcmp(token, r.name) == 0)
            return r.code;
    return -1;
}
