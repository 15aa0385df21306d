// Small pixel-drawing helpers for the art generator. They only use the
// canvas's pixel buffer, so the generator runs at build time without a
// display. End points of lines are drawn (unlike the canvas's own lines).
#pragma once

#include "gfx/canvas.h"

#include <string>
#include <vector>

namespace paint {

using Col = HxColour;

struct Pt {
    double x, y;
};

// Colour arithmetic.
Col Mix(Col a, Col b, double t);  // t = 0 gives a, 1 gives b
Col Shade(Col c, double f);       // multiplies each channel, clamped
// Deterministic noise in [0, 1) for a pixel and a seed.
double Noise(int x, int y, int seed);

void Fill(HxCanvas &c, int x, int y, int w, int h, Col col);
void Frame(HxCanvas &c, int x, int y, int w, int h, Col col);
void Line(HxCanvas &c, int x1, int y1, int x2, int y2, Col col);
// A line `width` pixels thick (pixels whose centre lies within width/2).
void ThickLine(HxCanvas &c, double x1, double y1, double x2, double y2, double width, Col col);
void Polygon(HxCanvas &c, const std::vector<Pt> &pts, Col col);  // filled, pixel centres inside
void Outline(HxCanvas &c, const std::vector<Pt> &pts, Col col);  // closed, 1 pixel
void Disc(HxCanvas &c, double cx, double cy, double r, Col col);
void Ring(HxCanvas &c, double cx, double cy, double r, double width, Col col);
void Ellipse(HxCanvas &c, double cx, double cy, double rx, double ry, Col col);
void EllipseRing(HxCanvas &c, double cx, double cy, double rx, double ry, Col col);
// Replaces every pixel of one colour by another.
void Replace(HxCanvas &c, Col from, Col to);

// Distance from point p to the segment a-b.
double SegDist(Pt p, Pt a, Pt b);

// The generator's own 3 x 5 pixel font: letters (either case), digits and
// a few signs. Each glyph advances 4 pixels at scale 1.
int TextWidth(const std::string &s, int scale = 1);
void Text(HxCanvas &c, int x, int y, const std::string &s, Col col, int scale = 1);

// A picture drawn through a mask the way the map window does it: XOR with
// the picture, AND with the mask, XOR with the picture; the picture shows
// where the mask is black.
void MaskedBlit(HxCanvas &dst, int dx, int dy, int w, int h, const HxCanvas &pic, const HxCanvas &mask);

}  // namespace paint
