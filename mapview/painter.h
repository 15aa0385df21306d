// The map painter's working state for one piece of the window: where it
// draws (the back buffer at full size, or a scratch canvas that is scaled
// into the buffer), the map pixel at the canvas's top-left corner, and the
// hexes to draw. Coordinates given to it are map pixels; it takes them to
// the canvas. Every transfer from a missing bitmap draws nothing.
#pragma once

#include "gfx/canvas.h"

#include <string>
#include <vector>

class MyMap;
class MyHex;
class MySit;
class Counter;
class wxFont;

// The hexes of one rectangle: rows r0 to r1 and columns c0 to c1 - 1, and
// the widened range one hex larger all round, for symbols that reach into
// a neighbour (rows wr0 to wr1, columns wc0 to wc1 - 1). All on the map.
struct HexRange {
    int r0, r1, c0, c1;
    int wr0, wr1, wc0, wc1;
};

// The range of the map pixels from (x0, y0) to (x1, y1), exclusive; the
// rectangle's range takes a hex of slack before and after it.
HexRange HexRangeOf(int x0, int y0, int x1, int y1, int width, int height);

// Where the painter put the ink of a text or a symbol, or what stands in a
// hex, in map pixels. A test installs a list to see that the map reads
// cleanly; while none is installed nothing is kept.
struct PaintedBox {
    enum Kind {
        NAME,     // of a city or a map text
        CAPTION,  // a number written on what stands in a hex
        SYMBOL,   // of a city or a port
        COUNTER,  // what stands in a hex: a counter, a stack box or a marker
    };
    Kind kind;
    int x, y, w, h;
    std::string text;  // what a NAME or CAPTION says
};
// Null stops the recording.
void SetPaintRecord(std::vector<PaintedBox> *record);

class MapPainter {
  public:
    MapPainter(MyMap &map, HxCanvas &dc, int originX, int originY);

    // The light grey right of and below the map, and the half cell left of
    // each odd row, in the rows of the range.
    void PaintMargins(const HexRange &range);
    // Every layer, from the terrain up to the status marks.
    void PaintLayers(const HexRange &range);

    // ---- drawing in map pixels ----
    void Put(const HxCanvas *bmp, int x, int y, int w, int h, HxRop rop = HX_COPY, int sx = 0, int sy = 0);
    // At the bitmap's own size.
    void PutOwn(const HxCanvas *bmp, int x, int y, HxRop rop = HX_COPY);
    // The picture through a mask: where the mask is white the map stays,
    // where it is black the picture shows.
    void Masked(const HxCanvas *pic, const HxCanvas *mask, int x, int y, int w, int h);
    void Line(int x1, int y1, int x2, int y2);
    void Fill(int x, int y, int w, int h, HxColour c);
    void Text(const char *text, int x, int y, PaintedBox::Kind kind = PaintedBox::CAPTION);
    // Width and height of the text in the current font.
    void Extent(const char *text, int *w, int *h) const;
    void SetFont(const wxFont &f) { font = &f; }
    // Adds the box to the installed record, if any.
    void Record(PaintedBox::Kind kind, int x, int y, int w, int h);
    // Adds the box around the ink (what isn't white) of the bitmap's w x h
    // part at (sx, sy), put at (x, y), to the installed record, if any.
    void RecordInk(PaintedBox::Kind kind, const HxCanvas &bmp, int sx, int sy, int w, int h, int x, int y,
                   const char *text = "");
    HxCanvas &Canvas() { return dc; }
    int OriginX() const { return ox; }
    int OriginY() const { return oy; }

  private:
    // The layers, each over its hexes from the bottom row up, each row
    // from left to right.
    void PaintTerrain(const HexRange &h);
    void PaintBlends(const HexRange &h);
    void PaintRivers(const HexRange &h);
    void PaintWaterSides(const HexRange &h);
    void PaintRelief(const HexRange &h);
    void PaintRoads(const HexRange &h);
    void PaintEscarpments(const HexRange &h);
    void PaintBorders(const HexRange &h);
    void PaintOwners(const HexRange &h);
    void PaintCities(const HexRange &h);
    void PaintPorts(const HexRange &h);
    void PaintBrokenBridges(const HexRange &h);
    void PaintStacks(const HexRange &h);
    void PaintStatusMarks(const HexRange &h);

    // One hex of each of the per-hex layers.
    void BlendHex(const MyHex &hex, int x, int y);
    void RiverHex(const MyHex &hex, int x, int y);
    void WaterHex(const MyHex &hex, int x, int y);
    void ReliefHex(const MyHex &hex, int x, int y);
    void RoadHex(const MyHex &hex, const MySit &sit, int x, int y);
    void EscarpmentHex(const MyHex &hex, int x, int y);
    void CityHex(const MyHex &hex, int x, int y);
    void PortHex(const MyHex &hex, int x, int y);
    void StackHex(int c, int r, MySit &sit, int x, int y);
    void GroundHex(int c, int r, MySit &sit, int x, int y);
    void MarkerHex(MySit &sit, int x, int y);
    // The shadow on the right and bottom edges of a stack that holds more
    // than it shows, for what it shows.
    enum DepthKind { GROUND_DEPTH, BOX_DEPTH, AIR_SHIP_DEPTH };
    void DepthLines(int x, int y, DepthKind depth);
    // The top counter, with the depth lines when the stack holds more.
    void TopWithDepth(Counter *top, MySit &sit, int x, int y, DepthKind depth);
    void StatusHex(const MySit &sit, int x, int y);

    MyMap &map;
    HxCanvas &dc;
    int ox, oy;
    const wxFont *font;
};

// The hex at (c, r) has its cell's top-left corner at this map pixel.
inline int HexCellX(int c, int r) { return 32 * c + 16 * (r & 1); }
inline int HexCellY(int r) { return 32 * r; }

// A 26 x 25 box with the symbol of an armour-effects class and a number,
// for a hex of several combat units; in canvas pixels.
void DrawStackBox(HxCanvas *dc, int x, int y, HxColour symbol, HxColour background, HxColour text, int aecClass,
                  int number);
// A flag's pole: two lines 12 pixels long in the canvas's pen.
void DrawFlagpole(HxCanvas *dc, int x, int y);
