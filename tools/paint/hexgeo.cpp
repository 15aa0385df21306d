/*
 * Measures points against the hex outline of kHexCorners. HexInside combines the nearest-edge
 * distance with a convexity test to give a signed distance. GridDistance takes the nearest
 * distance over this hex's edges and the same outline shifted to six neighbouring cells.
 */
#include "tools/paint/hexgeo.h"

#include <algorithm>

namespace paint {

const Pt kHexCorners[6] = {{0, 3}, {16, -3}, {32, 3}, {32, 29}, {16, 35}, {0, 29}};

double HexInside(double x, double y) {
    double d = 1e9;
    for (int i = 0; i < 6; ++i)
        d = std::min(d, SegDist({x, y}, kHexCorners[i], kHexCorners[(i + 1) % 6]));
    // Convex outline: inside when left of every edge walked clockwise on screen.
    bool inside = true;
    for (int i = 0; i < 6; ++i) {
        Pt a = kHexCorners[i], b = kHexCorners[(i + 1) % 6];
        // Positive cross product means inside. E.g. edge (0, 3) to (16, -3) with point (16, 16)
        // gives 304, and HexInside(16, 16) is 16.
        double cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
        if (cross < 0)
            inside = false;
    }
    return inside ? d : -d;
}

double GridDistance(double x, double y) {
    static const Pt offsets[7] = {{0, 0}, {32, 0}, {-32, 0}, {16, 32}, {-16, 32}, {16, -32}, {-16, -32}};
    double d = 1e9;
    for (const Pt &o : offsets)
        for (int i = 0; i < 6; ++i) {
            Pt a = {kHexCorners[i].x + o.x, kHexCorners[i].y + o.y};
            Pt b = {kHexCorners[(i + 1) % 6].x + o.x, kHexCorners[(i + 1) % 6].y + o.y};
            d = std::min(d, SegDist({x, y}, a, b));
        }
    return d;
}

}  // namespace paint
