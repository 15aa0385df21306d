// A 24-bit pixel canvas with the raster operations the toolkit's device
// contexts lack on GTK (AND, OR, XOR, inverted OR block transfers), exact
// non-antialiased lines and rectangles, 1-bit glyph drawing and cached text.
// Bitmaps loaded from files are canvases too. Knows nothing of the game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class wxDC;
class wxFont;
class wxImage;
class wxRect;

struct HxColour {
    uint8_t r = 0, g = 0, b = 0;
    HxColour() = default;
    constexpr HxColour(uint8_t r, uint8_t g, uint8_t b) : r(r), g(g), b(b) {}
    bool operator==(const HxColour &o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const HxColour &o) const { return !(*this == o); }
};

const HxColour HX_BLACK(0, 0, 0);
const HxColour HX_WHITE(255, 255, 255);
const HxColour HX_RED(255, 0, 0);

// Block transfer modes, source combined into destination.
enum HxRop {
    HX_COPY,      // dst = src
    HX_AND,       // dst = src & dst
    HX_OR,        // dst = src | dst
    HX_XOR,       // dst = src ^ dst
    HX_OR_INVERT  // dst = ~src | dst
};

enum HxPenStyle { HX_SOLID, HX_DOT, HX_LONG_DASH, HX_TRANSPARENT_PEN };

struct HxPen {
    HxColour colour;
    int width = 1;
    HxPenStyle style = HX_SOLID;
    HxPen() = default;
    HxPen(HxColour c, int w = 1, HxPenStyle s = HX_SOLID) : colour(c), width(w), style(s) {}
};

struct HxBrush {
    HxColour colour = HX_WHITE;
    bool transparent = false;
    HxBrush() = default;
    explicit HxBrush(HxColour c) : colour(c) {}
    static HxBrush Transparent() {
        HxBrush b;
        b.transparent = true;
        return b;
    }
};

struct HxPoint {
    int x = 0, y = 0;
};

class HxCanvas {
  public:
    HxCanvas() = default;
    HxCanvas(int w, int h, HxColour fill = HX_WHITE) { Create(w, h, fill); }

    // ---- pixel buffer ----
    void Create(int w, int h, HxColour fill = HX_WHITE);
    bool IsOk() const { return w > 0 && h > 0; }
    int GetWidth() const { return w; }
    int GetHeight() const { return h; }
    HxColour GetPixel(int x, int y) const;  // black outside the canvas
    void SetPixel(int x, int y, HxColour c);  // clipped
    void Clear(HxColour c);
    const uint8_t *Data() const { return pix.data(); }  // rows of RGB bytes, no padding

    // ---- files ----
    // Reads a Windows BMP (1, 4, 8, 24 or 32 bits per pixel); false when the
    // file is missing or not a readable BMP. Never shows a log window.
    bool LoadBMP(const char *path);
    // Writes a 24-bit BMP; false on any write failure.
    bool SaveBMP(const char *path) const;
    // Conversions to and from the toolkit's image (PNG contact sheets, tests).
    void ToImage(wxImage &img) const;
    void FromImage(const wxImage &img);

    // ---- raster transfers (clipped to both canvases and the clip rectangle) ----
    void Blit(int dx, int dy, int bw, int bh, const HxCanvas &src, int sx, int sy, HxRop rop = HX_COPY);
    // Nearest-neighbour scaling of the source rectangle onto the destination one.
    void StretchBlit(int dx, int dy, int dw, int dh, const HxCanvas &src, int sx, int sy, int sw, int sh,
                     HxRop rop = HX_COPY);
    // Copies only where the mask is white, i.e. the mask's black pixels are holes.
    // (Convention of the program's masks: white = draw, black = keep destination.)
    void MaskBlit(int dx, int dy, int bw, int bh, const HxCanvas &src, int sx, int sy, const HxCanvas &mask,
                  int mx, int my);
    // The XOR-AND-XOR idiom: black ink of `symbol` ends in `colour`, its white
    // pixels leave the destination as it was.
    void ColourThroughMask(int dx, int dy, int bw, int bh, const HxCanvas &symbol, int sx, int sy,
                           HxColour colour);

    // ---- pens, brushes, shapes ----
    void SetPen(const HxPen &p) { pen = p; }
    const HxPen &GetPen() const { return pen; }
    void SetBrush(const HxBrush &b) { brush = b; }
    const HxBrush &GetBrush() const { return brush; }
    // The end point is not drawn, as with the toolkit's lines.
    void DrawLine(int x1, int y1, int x2, int y2);
    void DrawPoint(int x, int y);
    // Outline in the pen, inside in the brush; w x h includes the outline.
    void DrawRectangle(int x, int y, int rw, int rh);
    // Fills without touching pen or brush.
    void FillRect(int x, int y, int rw, int rh, HxColour c);
    // Closed outline through the points, offset by dx, dy; filled with the
    // brush unless it is transparent.
    void DrawPolygon(int n, const HxPoint *points, int dx = 0, int dy = 0);
    // The ellipse inscribed in the w x h box at x, y: its rim in the pen,
    // inside in the brush.
    void DrawEllipse(int x, int y, int ew, int eh);

    // ---- text ----
    void SetTextForeground(HxColour c) { textFg = c; }
    HxColour GetTextForeground() const { return textFg; }
    void SetTextBackground(HxColour c) { textBg = c; }
    HxColour GetTextBackground() const { return textBg; }
    // Opaque background under drawn text (true) or transparent (false).
    void SetTextOpaque(bool o) { textOpaque = o; }
    bool GetTextOpaque() const { return textOpaque; }
    // A 1-bit glyph: its black pixels in the text colour, its other pixels
    // in the text background colour, always opaque.
    void DrawGlyph(const HxCanvas &glyph, int x, int y);
    // Ordinary text in a toolkit font; each character is rendered once per
    // font and kept. Bytes are Latin-1.
    void DrawText(const char *text, int x, int y, const wxFont &font);
    static void GetTextExtent(const char *text, const wxFont &font, int *tw, int *th);

    // ---- clipping ----
    void SetClip(int x, int y, int cw, int ch);
    void ResetClip();

    // ---- showing ----
    // Copies the canvas rectangle (sx, sy, cw, ch) to the window DC at (dx, dy).
    void CopyTo(wxDC &dc, int dx, int dy, int sx, int sy, int cw, int ch) const;

  private:
    // Narrows the rectangle to the canvas and the clip rectangle; false when
    // nothing of it is left.
    bool ClipRect(int &x, int &y, int &cw, int &ch) const;
    // The same for a transfer from src: the source rectangle is narrowed to
    // src as well, and sx, sy follow the destination's changes.
    bool ClipTransfer(int &dx, int &dy, int &bw, int &bh, const HxCanvas &src, int &sx, int &sy) const;
    uint8_t *At(int x, int y) { return &pix[((std::size_t)y * w + x) * 3]; }
    const uint8_t *At(int x, int y) const { return &pix[((std::size_t)y * w + x) * 3]; }

    int w = 0, h = 0;
    std::vector<uint8_t> pix;
    HxPen pen;
    HxBrush brush;
    HxColour textFg = HX_BLACK, textBg = HX_WHITE;
    bool textOpaque = false;
    int clipX = 0, clipY = 0, clipW = -1, clipH = -1;  // clipW < 0: no clip
};
