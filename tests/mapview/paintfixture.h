// A map window built on the probe art set, in which every picture file is
// one colour of its own, so that a test tells by a pixel which picture was
// drawn there. The map is made wide enough for the tests and a game is on.
#pragma once

#include "common/mapwindow.h"

#include "gfx/canvas.h"
#include "model/counter.h"

#include <string>

class MyHex;
class MySit;

class PaintTest : public MapWindowTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Paints the whole window now.
    void PaintAll();
    // The colour of a picture file of the probe set ("bitmaps/images/target.bmp").
    static HxColour Probe(const std::string &path);
    // The colour of the clear weather tile of clear terrain.
    static HxColour ClearTile();
    // The buffer's pixel at map pixel (x, y) without scrolling at zoom 1.
    HxColour At(int x, int y);
    MyHex *Hex(int c, int r);
    MySit *Sit(int c, int r);
};

// A counter of any kind that paints its whole picture in one colour.
class SolidCounter : public Counter {
  public:
    SolidCounter(int k, HxColour colour) : colour(colour) { kind = (uint8_t)k; }
    int Edit() override { return 0; }
    void GetShortText(char *s) override { s[0] = 0; }
    void Draw(HxCanvas *dc, int x, int y, int) override { dc->FillRect(x, y, 28, 27, colour); }

    HxColour colour;
};

// Canvas colours in test messages.
std::ostream &operator<<(std::ostream &os, const HxColour &c);
