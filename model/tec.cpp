/*
 * Builds the terrain effects chart in the shared HexTypes records and in hexsides. LoadTEC
 * snapshots the chart in use, writes the built-in chart over it, then passes each line piece of
 * the file to HandleLine, which carries the current terrain type from call to call. Terrain lines
 * (*) pick the type that later DIEMOD, FLAGS and movement lines fill, while '?' and '+' lines set
 * map-wide values. An unknown terrain, option or hexside aborts and restores the snapshot; other
 * bad lines are reported and skipped.
 */
#include "model/tec.h"

#include "model/datafile.h"
#include "model/hxmmessage.h"
#include "model/linepieces.h"
#include "model/tokenreader.h"

#include <wx/msgdlg.h>

#include <cstring>

namespace {

// The built-in rows below have this many costs, one for each pair of weather and movement class.
const int TEC_COSTS = WEATHER_CLASSES * MOVE_CLASSES;

// Chart lines are at most this long; a longer one goes on as the next line.
const size_t TEC_LINE_MAX = 299;

struct Keyword {
    const char *word;
    int value;
};

// Tested in this order, the first whose word begins the text wins: JUNGLE
// comes after the longer words it begins.
const Keyword TerrainKeywords[] = {
    {"NONE", 0},         {"CLEAR", 1},          {"ROUGH", 2},         {"WOODS", 3},
    {"FOREST", 5},       {"WOODEDROUGH", 4},    {"MOUNTAIN", 6},      {"SWAMP", 7},
    {"LAKE", 9},         {"WOODEDLAKE", 10},    {"BOCAGE", 11},       {"CANALS", 12},
    {"GLACIER", 13},     {"RAVINES", 15},       {"TUNDRA", 14},       {"SALTDESERT", 17},
    {"SALTLAKE", 18},    {"SALTMARSH", 19},     {"SAND", 20},         {"STONYDESERT", 21},
    {"WOODEDSWAMP", 22}, {"JUNGLEROUGH", 24},   {"JUNGLEMNT", 25},    {"JUNGLESWAMP", 26},
    {"JUNGLE", 23},      {"EXTREMERAVINES", 31}, {"INTIRRIGATION", 30},
};

const Keyword MoveKeywords[] = {
    {"MP_NORMAL", MC_NORMAL}, {"MP_MOT", MC_MOT}, {"MP_LIGHT", MC_LIGHT},
    {"MP_CAV", MC_CAV},       {"MP_MNT", MC_MOUNTAIN}, {"MP_SKI", MC_SKI},
};

// Matched by prefix like the terrain words, and tecflags moves past the whole word, so flag
// keywords need no separator between them.
const Keyword FlagKeywords[] = {
    {"NO_AEC", TEF_NO_AEC},
    {"CM_HALVED", TEF_CM_HALVED},
    {"GS_HALVED", TEF_GS_HALVED},
    {"INF_HALVED", TEF_ATTACKER_HALVED},
    {"MNT_HALVED", TEF_MOUNTAIN_HALVED_TOO},
    {"ART_HALVED", TEF_ARTILLERY_HALVED},
    {"FROSES", TEF_FREEZES},
};

// Hexsides of a "+" line, each with its normal and iced crossing cost.
struct HexsideKeyword {
    const char *word;
    int TecHexsides::*normal;
    int TecHexsides::*iced;
};
// HandleLine takes the first entry whose word begins the text after '+' and writes both costs
// through the member pointers, so one entry serves both fields.
const HexsideKeyword HexsideKeywords[] = {
    {"MINORCANAL", &TecHexsides::minorCanal, &TecHexsides::minorCanalIced},
    {"RIVER", &TecHexsides::river, &TecHexsides::riverIced},
    {"MAJORRIVER", &TecHexsides::majorRiver, &TecHexsides::majorRiverIced},
};

// True when text begins with word, whatever follows it: a terrain line "*CLEARING" still reads as
// CLEAR, type 1.
bool StartsWith(const char *text, const char *word) { return strncmp(text, word, strlen(word)) == 0; }

// The keyword of `list` that begins `text`, or null.
template <size_t N>
const Keyword *MatchKeyword(const Keyword (&list)[N], const char *text) {
    for (const Keyword &k : list)
        if (StartsWith(text, k.word))
            return &k;
    return nullptr;
}

// The `n` whitespace-separated integers that follow a keyword; nothing is
// stored unless all of them are there.
bool ReadValues(const char *text, int *values, int n) {
    TokenReader in(text);
    // Values go to this buffer first and are copied out only once all n were read, so a short line
    // leaves the target unchanged; the buffer's size is the reason for the limit on n.
    int v[WEATHER_CLASSES];
    if (n > WEATHER_CLASSES)
        return false;
    for (int i = 0; i < n; ++i)
        if (!in.ReadInt(&v[i]))
            return false;
    memcpy(values, v, n * sizeof(int));
    return true;
}

// Built-in chart (Grand Valdra). P is the cost of a prohibited move.
const int P = 19;
// LoadBuiltInTEC leaves the flags of a type with this value as they were before the call.
const int NOT_SET = -1000;  // the built-in chart has no flags for the type

struct BuiltInType {
    int type;
    int mp[TEC_COSTS];
    int dieMod;
    int flags;
};

// One P for each of the eighteen costs the rows below give.
#define PROHIBITED P, P, P, P, P, P, P, P, P, P, P, P, P, P, P, P, P, P
const BuiltInType BuiltInChart[] = {
    {0, {PROHIBITED}, 0, NOT_SET},
    {1, {1, 1, 1, 1, 1, 1, 2, 4, 2, 3, 2, 2, 2, 3, 2, 2, 2, 1}, 0, 256},
    {2, {2, 2, 1, 1, 1, 2, 3, 4, 3, 3, 3, 3, 2, 3, 2, 2, 2, 1}, -1, 256},
    {3, {2, 2, 1, 2, 2, 2, 3, 4, 3, 3, 3, 3, 2, 3, 2, 2, 2, 1}, -1, 256},
    {4, {3, 3, 2, 2, 2, 3, 3, 6, 3, 3, 3, 3, 3, 6, 3, 3, 2, 2}, -2, 256},
    {5, {3, 6, 2, 2, 3, 3, 3, 6, 3, 3, 3, 3, 3, 6, 3, 3, 3, 2}, -2, 70},
    {6, {3, 6, 3, 3, 2, 2, 3, 6, 3, 3, 3, 3, 4, P, 4, 4, 3, 3}, -2, 79},
    {7, {3, 6, 2, 2, 3, 3, 3, 6, 3, 3, 3, 3, 2, 3, 2, 2, 2, 1}, -1, 222},
    {8, {PROHIBITED}, 0, NOT_SET},
    {9, {1, 2, 1, 1, 1, 1, 2, 4, 2, 3, 2, 2, 2, 3, 2, 2, 2, 1}, 0, 147},
    {10, {2, 2, 2, 2, 2, 2, 3, 4, 3, 3, 3, 3, 2, 3, 2, 2, 2, 1}, -1, 147},
    {11, {1, 3, 1, 1, 1, 1, 2, 4, 2, 2, 2, 2, 2, 4, 2, 2, 2, 1}, -1, 66},
    {12, {1, 3, 1, 1, 1, 1, 2, 4, 2, 3, 2, 2, 2, 3, 2, 2, 2, 1}, -1, 192},
    {13, {PROHIBITED}, 0, 0},
    {14, {3, P, 2, 2, 3, 3, 3, P, 3, 3, 3, 3, 2, 3, 2, 2, 2, 1}, -2, 128},
    {15, {2, 4, 2, 2, 2, 2, 3, 6, 3, 3, 3, 3, 3, 6, 3, 3, 3, 2}, -1, 64},
    {16, {PROHIBITED}, 0, NOT_SET},
    {17, {PROHIBITED}, 0, 0},
    {18, {1, 2, 1, 1, 1, 1, 2, 4, 2, 3, 2, 2, 2, 3, 2, 2, 2, 1}, 0, 19},
    {19, {PROHIBITED}, 0, 0},
    {20, {2, 3, 2, 2, 2, 2, 2, 3, 2, 2, 2, 2, 2, 3, 2, 2, 2, 1}, 0, 0},
    {21, {1, 2, 1, 1, 1, 1, 2, 4, 2, 2, 2, 2, 2, 6, 2, 2, 2, 1}, 0, 0},
    {22, {3, 6, 2, 2, 3, 3, 3, 6, 3, 3, 3, 3, 2, 3, 2, 2, 2, 1}, -2, 198},
    {23, {3, P, 2, 3, 2, 3, 4, P, 3, 4, 3, 4, 3, P, 2, 3, 2, 3}, -2, 79},
    {24, {4, P, 3, 4, 3, 4, 5, P, 4, 5, 4, 5, 4, P, 3, 4, 3, 4}, -2, 79},
    {25, {5, P, 5, 5, 4, 5, 6, P, 6, 6, 5, 6, 5, P, 5, 5, 4, 5}, -2, 79},
    {26, {5, P, 4, 5, 4, 5, 6, P, 4, 6, 5, 6, 5, P, 4, 5, 4, 5}, -2, 79},
    {30, {1, 3, 1, 1, 1, 1, 6, P, 6, 6, 6, 6, 2, 3, 2, 2, 2, 1}, -1, 95},
    {31, {3, 6, 3, 3, 2, 3, 4, P, 4, 4, 3, 4, 3, 6, 3, 3, 2, 3}, -1, 79},
};
#undef PROHIBITED

// Everything a chart load can change, to put back when the load fails.
struct ChartSnapshot {
    struct TypeValues {
        int mp[TEC_COSTS];
        int dieMod, flags;
    } types[HEX_TYPE_COUNT];
    TecHexsides hexsides;

    // Copies the costs, die modifier and flags of every terrain type and the map-wide values; the
    // file name isn't part of it, LoadTECFile keeps that.
    explicit ChartSnapshot(const TecHexsides &h) : hexsides(h) {
        for (int t = 0; t < HEX_TYPE_COUNT; ++t) {
            memcpy(types[t].mp, HexTypes[t].mp, sizeof types[t].mp);
            types[t].dieMod = HexTypes[t].dieMod;
            types[t].flags = HexTypes[t].flags;
        }
    }
    // Needed because LoadBuiltInTEC and the lines read before an abort have already written the
    // live records.
    void Restore(TecHexsides *h) const {
        *h = hexsides;
        for (int t = 0; t < HEX_TYPE_COUNT; ++t) {
            memcpy(HexTypes[t].mp, types[t].mp, sizeof types[t].mp);
            HexTypes[t].dieMod = types[t].dieMod;
            HexTypes[t].flags = types[t].flags;
        }
    }
};


// A line that isn't understood is reported and skipped; the load goes on.
void ShowUnknownText(int lineNo, const char *path, const char *line) {
    ShowHxmError(StrPrintf("Unknown text in line %d in TEC file '%s':\n'%s'", lineNo, path, line));
}

}  // namespace

int terrain2type(const char *text) {
    const Keyword *k = MatchKeyword(TerrainKeywords, text);
    return k ? k->value : -1;
}

int tecflags(const char *text) {
    int flags = 0;
    const char *p = text;
    // Each pass skips blanks, then stops at the end of the string or line, skips a '0', or ORs in
    // one keyword's bit; any other text makes the whole field -1. "CM_HALVED 0 GS_HALVED" gives
    // TEF_CM_HALVED | TEF_GS_HALVED, a repeated keyword sets the same bit again, and an empty
    // field gives 0.
    for (;;) {
        p = skipblanks(p);
        if (!*p || *p == '\n' || *p == '\r')
            return flags;
        if (*p == '0') {
            ++p;
            continue;
        }
        const Keyword *k = MatchKeyword(FlagKeywords, p);
        if (!k)
            return -1;
        flags |= k->value;
        p += strlen(k->word);
    }
}

void TerrainEffectsChart::LoadBuiltInTEC() {
    for (const BuiltInType &b : BuiltInChart) {
        MyHexType &t = HexTypes[b.type];
        memcpy(t.mp, b.mp, sizeof t.mp);
        t.dieMod = b.dieMod;
        if (b.flags != NOT_SET)
            t.flags = b.flags;
    }
    hexsides.minorCanal = 0;
    hexsides.minorCanalIced = 0;
    hexsides.river = 1;
    hexsides.riverIced = 0;
    hexsides.majorRiver = 2;
    hexsides.hrnHexsides = 0;
}

int TerrainEffectsChart::LoadTEC(const char *path) {
    std::string name;
    if (path) {
        name = path;
    } else {
        if (fileName.empty())
            return 0;
        name = fileName;
    }
    // The snapshot comes before LoadBuiltInTEC, so a failure brings back the chart in use before
    // the call, not the built-in one.
    ChartSnapshot before(hexsides);
    LoadBuiltInTEC();

    // Lines longer than TEC_LINE_MAX arrive as several pieces, each handled and counted as a line
    // of its own, so reported line numbers count pieces.
    LinePieceReader in(TEC_LINE_MAX);
    if (!in.Open(DataFilePath(name).c_str())) {
        ShowHxmError(StrPrintf("Failed to open TEC file '%s'!\nReverting back to default QV TEC", name.c_str()));
        before.Restore(&hexsides);
        return 0;
    }
    std::string line;
    int lineNo = 0;
    // No terrain selected yet; HandleLine updates this through its pointer when it meets a terrain
    // line.
    int type = -1;
    while (in.Next(&line)) {
        ++lineNo;
        if (HandleLine(line.c_str(), lineNo, name.c_str(), &type) == LINE_ABORT) {
            before.Restore(&hexsides);
            return 0;
        }
    }
    // Lines that were reported and skipped don't fail the load; only an abort does.
    return 1;
}

int TerrainEffectsChart::LoadTECFile(const char *name) {
    std::string previous = fileName;
    // LoadTEC(nullptr) reads fileName, so it is set first; a null or empty name makes LoadTEC
    // return 0 before touching the chart, and the old name comes back.
    fileName = name ? name : "";
    int ok = LoadTEC(nullptr);
    if (!ok)
        fileName = previous;
    return ok;
}

TerrainEffectsChart::LineResult TerrainEffectsChart::HandleLine(const char *line, int lineNo, const char *path,
                                                                int *type) {
    // Empty lines and lines whose first non-blank is '#' are comments.
    const char *s = skipblanks(line);
    if (!*s || *s == '#')
        return LINE_OK;

    if (*s == '*') {
        // The text right after '*' is the terrain keyword; the type chosen holds until the next
        // terrain line, and an unknown one aborts the whole load.
        int t = terrain2type(s + 1);
        if (t < 0) {
            ShowHxmError(StrPrintf("Unknown terrain type '%s' in line %d in TEC file '%s',\nTEC loading aborted!", s + 1,
                                lineNo, path));
            return LINE_ABORT;
        }
        *type = t;
        return LINE_OK;
    }
    if (*s == '?') {
        // HRN_HEXSIDES is twelve characters, so its value starts at s + 13, past the '?'; a
        // missing value is reported and the option keeps its value.
        if (strncmp(s + 1, "HRN_HEXSIDES", 12) != 0) {
            ShowHxmError(
                StrPrintf("Unknown option '%s' in line %d in TEC file '%s',\nTEC loading aborted!", s, lineNo, path));
            return LINE_ABORT;
        }
        if (!ReadValues(s + 13, &hexsides.hrnHexsides, 1))
            ShowUnknownText(lineNo, path, s);
        return LINE_OK;
    }
    if (*s == '+') {
        const HexsideKeyword *h = nullptr;
        for (const HexsideKeyword &k : HexsideKeywords)
            if (!h && StartsWith(s + 1, k.word))
                h = &k;
        if (!h) {
            ShowHxmError(
                StrPrintf("Unknown hexside '%s' in line %d in TEC file '%s',\nTEC loading aborted!", s, lineNo, path));
            return LINE_ABORT;
        }
        // "+RIVER 2 1" sets river to 2 and riverIced to 1; with fewer than two numbers both costs
        // stay and the line is reported.
        int v[2];
        if (!ReadValues(s + 1 + strlen(h->word), v, 2)) {
            ShowUnknownText(lineNo, path, s);
            return LINE_OK;
        }
        hexsides.*h->normal = v[0];
        hexsides.*h->iced = v[1];
        return LINE_OK;
    }

    // Value lines of the current terrain type. One before the first terrain
    // line has nowhere to go and is reported like any line not understood.
    const Keyword *move = MatchKeyword(MoveKeywords, s);
    bool understood = false;
    // A type at or past HEX_TYPE_COUNT has no record, so its value lines are reported as well.
    if (*type >= 0 && *type < HEX_TYPE_COUNT) {
        MyHexType &t = HexTypes[*type];
        if (StartsWith(s, "DIEMOD")) {
            understood = ReadValues(s + 6, &t.dieMod, 1);
        } else if (StartsWith(s, "FLAGS")) {
            const char *field = skipblanks(s + 5);
            int flags = tecflags(field);
            // A bad FLAGS field gets its own message and keeps the old flags; the early return
            // keeps it from being reported a second time below.
            if (flags < 0)
                ShowHxmError(StrPrintf("unknown text in FLAGS field in line %d in TEC file '%s':\n'%s'", lineNo, path,
                                    field));
            else
                t.flags = flags;
            return LINE_OK;
        } else if (move) {
            // A movement line needs one cost per weather class; the cost of weather w lands at w *
            // MOVE_CLASSES plus the class, so one line fills one class's column of the row.
            int costs[WEATHER_CLASSES];
            understood = ReadValues(s + strlen(move->word), costs, WEATHER_CLASSES);
            if (understood)
                for (int w = 0; w < WEATHER_CLASSES; ++w)
                    t.mp[w * MOVE_CLASSES + move->value] = costs[w];
        }
    }
    if (!understood)
        ShowUnknownText(lineNo, path, s);
    return LINE_OK;
}
