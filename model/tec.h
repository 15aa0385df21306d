// The terrain effects chart: what entering each terrain type costs by
// movement and weather class, the defender's die modifier and the combat
// effect flags of each type (kept in the terrain type records), and, for the
// whole map, the cost of crossing canals and rivers and the Harnwald series'
// hexside option (kept here). A built-in chart is the base; a chart file
// changes it line by line.
#pragma once

#include "model/hextype.h"

#include <string>

// The chart's values that belong to the whole map: crossing costs (normal
// and when the zone has ice) and the hexside option.
struct TecHexsides {
    int minorCanal = 0, minorCanalIced = 0;
    int river = 0, riverIced = 0;
    int majorRiver = 0, majorRiverIced = 0;
    int hrnHexsides = 0;
};

class TerrainEffectsChart {
  public:
    // Writes the built-in chart over the chart values. It leaves alone what
    // it has no value for: the major river's iced cost, terrain types 27, 28,
    // 29 and 32, and the flags of types 0, 8 and 16.
    void LoadBuiltInTEC();

    // Loads a chart file on top of the built-in chart: the given path, or
    // with null the chart file name (returns 0 at once when that is empty).
    // 1 when the whole file was read; 0 when it can't be opened or the load
    // is aborted, after its message, and then the chart in use before the
    // call is back.
    int LoadTEC(const char *path);

    // Makes `name` the chart file name and loads it; a load that fails puts
    // the previous name back with the previous chart.
    int LoadTECFile(const char *name);

    TecHexsides hexsides;
    // The chart file in use; "<built-in>" names the built-in chart.
    std::string fileName;

  private:
    // One line of a chart file (a piece of at most 299 characters).
    enum LineResult { LINE_OK, LINE_ABORT };
    LineResult HandleLine(const char *line, int lineNo, const char *path, int *type);
};

// Terrain type of the terrain keyword at the start of `text`, -1 when none.
int terrain2type(const char *text);

// Flag word of a FLAGS field, -1 when it holds text that is no flag keyword.
int tecflags(const char *text);
