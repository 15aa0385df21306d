// Where a hex lies in its 32 x 32 map cell: the outline has the corners
// (0, 3), (16, -3), (32, 3), (32, 29), (16, 35), (0, 29) relative to the
// cell's top-left corner; pixel (x, y) has its centre at (x, y).
#pragma once

#include "tools/paint/draw.h"

namespace paint {

extern const Pt kHexCorners[6];

// Signed distance from a point to the hex outline: positive inside.
double HexInside(double x, double y);

// Distance from a cell pixel to the nearest line of the whole hex grid
// (this hex's outline and its neighbours').
double GridDistance(double x, double y);

}  // namespace paint
