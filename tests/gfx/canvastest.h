// Small helpers of the canvas tests: pixels compared as colours.
#pragma once

#include "gfx/canvas.h"

#include <gtest/gtest.h>

#include <ostream>

inline std::ostream &operator<<(std::ostream &os, const HxColour &c) {
    return os << "(" << (int)c.r << ", " << (int)c.g << ", " << (int)c.b << ")";
}

// Number of pixels of colour c in the rectangle.
inline int CountColour(const HxCanvas &cv, HxColour c, int x, int y, int w, int h) {
    int n = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            n += cv.GetPixel(i, j) == c;
    return n;
}

inline int CountColour(const HxCanvas &cv, HxColour c) {
    return CountColour(cv, c, 0, 0, cv.GetWidth(), cv.GetHeight());
}
