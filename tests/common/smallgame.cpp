/*
 * Builds the texts of a small game for file-reading tests: a 3 x 2 map whose hexes are numbered
 * from 101, and a scenario written by WriteScenario from a local grid of situations. The Axis
 * ground pool is filled only while writing and is cleared afterwards.
 */
#include "common/smallgame.h"

#include "mapview/mymap.h"
#include "model/replpool.h"
#include "model/scenario.h"
#include "model/sit.h"
#include "model/unit.h"

#include <sstream>

namespace {

const int W = 3, H = 2;

}  // namespace

std::string SmallMapText() {
    std::string t = "7 2 3\n";
    for (int i = 0; i < W * H; ++i)
        t += "2 0 0 0 0 0 0 0 0 0 0 " + std::to_string(101 + i) + " 1 -\n";
    return t;
}

std::string SmallScenarioText(const char *mapName) {
    MySit sits[H][W];
    auto *unit = new MyUnit;
    unit->SetType(20);
    unit->SetId("44 Inf");
    unit->SetPosition(1, 0);
    sits[0][1].InsertCounter(unit);
    sits[1][2].SetAxisMines(2);
    // The pool is written from the program's own; it is the only entry.
    ReplPools[0].Clear();
    ReplPools[0].Add(new MyUnit);
    LossTable none = {};
    ScenarioImage image;
    image.width = W;
    image.height = H;
    image.mapFile = mapName;
    image.losses = &none[0][0][0][0];
    image.isolatedLosses = &none[0][0][0][0];
    // The grid is indexed row first, while the callback receives column, then row.
    image.sit = [&sits](int c, int r) { return &sits[r][c]; };
    std::ostringstream out;
    WriteScenario(out, image);
    ReplPools[0].Clear();
    return out.str();
}
