// Block transfers between canvases: the raster operations, scaling, masks
// and 1-bit glyphs.
#include "gfx/canvas.h"

// HX_COPY and any operation not listed return the source byte unchanged; HX_OR_INVERT inverts the
// source before the OR, so s=0x0F, d=0x30 gives 0xF0.
static inline uint8_t Combine(HxRop rop, uint8_t s, uint8_t d) {
    switch (rop) {
    case HX_AND:
        return s & d;
    case HX_OR:
        return s | d;
    case HX_XOR:
        return s ^ d;
    case HX_OR_INVERT:
        return (uint8_t)(~s | d);
    case HX_COPY:
        break;
    }
    return s;
}

// Applies the operation to each of the three bytes of one pixel on its own.
static inline void CombinePixel(HxRop rop, const uint8_t *s, uint8_t *d) {
    d[0] = Combine(rop, s[0], d[0]);
    d[1] = Combine(rop, s[1], d[1]);
    d[2] = Combine(rop, s[2], d[2]);
}

// Used as the hole of a mask and as the ink of a glyph.
static inline bool IsBlack(const uint8_t *p) { return p[0] == 0 && p[1] == 0 && p[2] == 0; }

void HxCanvas::Blit(int dx, int dy, int bw, int bh, const HxCanvas &src, int sx, int sy, HxRop rop) {
    if (&src == this) {  // overlapping rectangles of one canvas: read from a copy
        const HxCanvas copy(src);
        Blit(dx, dy, bw, bh, copy, sx, sy, rop);
        return;
    }
    // Shrinks the rectangle to the source canvas, the destination canvas and its clip, and moves
    // both corners by the same amount so each source pixel stays paired with its destination
    // pixel.
    if (!ClipTransfer(dx, dy, bw, bh, src, sx, sy))
        return;
    for (int j = 0; j < bh; ++j) {
        uint8_t *d = At(dx, dy + j);
        const uint8_t *s = src.At(sx, sy + j);
        // A row of bw pixels is bw*3 contiguous bytes, so each byte is combined on its own.
        for (int i = 0; i < bw * 3; ++i)
            d[i] = Combine(rop, s[i], d[i]);
    }
}

void HxCanvas::StretchBlit(int dx, int dy, int dw, int dh, const HxCanvas &src, int sx, int sy, int sw, int sh,
                           HxRop rop) {
    if (sw <= 0 || sh <= 0)
        return;
    if (&src == this) {
        const HxCanvas copy(src);
        StretchBlit(dx, dy, dw, dh, copy, sx, sy, sw, sh, rop);
        return;
    }
    // The clipped copies choose which destination pixels are written, while dx, dy, dw, dh keep
    // the scale mapping anchored to the unclipped rectangle.
    int x = dx, y = dy, cw = dw, ch = dh;
    if (!ClipRect(x, y, cw, ch))
        return;
    for (int j = y; j < y + ch; ++j) {
        // Nearest source row, truncated: dh=20, sh=10 and j-dy=5 give sy+2, as 50/20 is 2.5; the
        // long long product keeps large sizes from overflowing.
        const long long srcY = sy + (long long)(j - dy) * sh / dh;
        // Rows or columns that map outside the source leave the destination as it was.
        if (srcY < 0 || srcY >= src.h)
            continue;
        uint8_t *d = At(x, j);
        for (int i = x; i < x + cw; ++i, d += 3) {
            const long long srcX = sx + (long long)(i - dx) * sw / dw;
            if (srcX >= 0 && srcX < src.w)
                CombinePixel(rop, src.At((int)srcX, (int)srcY), d);
        }
    }
}

void HxCanvas::MaskBlit(int dx, int dy, int bw, int bh, const HxCanvas &src, int sx, int sy, const HxCanvas &mask,
                        int mx, int my) {
    // One copy of this canvas serves as the source, the mask or both.
    if (&src == this || &mask == this) {
        const HxCanvas copy(*this);
        MaskBlit(dx, dy, bw, bh, &src == this ? copy : src, sx, sy, &mask == this ? copy : mask, mx, my);
        return;
    }
    // The unclipped corner is kept so the mask offset can follow the shift that clipping makes.
    const int ox = dx, oy = dy;
    if (!ClipTransfer(dx, dy, bw, bh, src, sx, sy))
        return;
    // The mask is read where the destination is written; outside the mask
    // is a hole.
    mx += dx - ox;
    my += dy - oy;
    for (int j = 0; j < bh; ++j) {
        const int mj = my + j;
        if (mj < 0 || mj >= mask.h)
            continue;
        uint8_t *d = At(dx, dy + j);
        const uint8_t *s = src.At(sx, sy + j);
        for (int i = 0; i < bw; ++i, d += 3, s += 3) {
            const int mi = mx + i;
            // The raster operation is not used here: a non-black mask pixel copies the source
            // pixel outright.
            if (mi >= 0 && mi < mask.w && !IsBlack(mask.At(mi, mj))) {
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
            }
        }
    }
}

void HxCanvas::ColourThroughMask(int dx, int dy, int bw, int bh, const HxCanvas &symbol, int sx, int sy,
                                 HxColour colour) {
    if (&symbol == this) {
        const HxCanvas copy(symbol);
        ColourThroughMask(dx, dy, bw, bh, copy, sx, sy, colour);
        return;
    }
    if (!ClipTransfer(dx, dy, bw, bh, symbol, sx, sy))
        return;
    const uint8_t c[3] = {colour.r, colour.g, colour.b};
    for (int j = 0; j < bh; ++j) {
        uint8_t *d = At(dx, dy + j);
        const uint8_t *s = symbol.At(sx, sy + j);
        // Where a symbol bit is 1 the destination bit stays, where it is 0 the colour bit is
        // taken: a black symbol byte paints the colour, a white one leaves the destination.
        for (int i = 0; i < bw * 3; ++i)
            d[i] = (uint8_t)(((d[i] ^ c[i % 3]) & s[i]) ^ c[i % 3]);
    }
}

// The whole glyph is drawn from its own corner, and a glyph that is this canvas draws nothing.
// Every pixel in the clipped rectangle is written: black glyph pixels take textFg and the rest
// take textBg.
void HxCanvas::DrawGlyph(const HxCanvas &glyph, int x, int y) {
    int sx = 0, sy = 0, gw = glyph.w, gh = glyph.h;
    if (&glyph == this || !ClipTransfer(x, y, gw, gh, glyph, sx, sy))
        return;
    for (int j = 0; j < gh; ++j) {
        uint8_t *d = At(x, y + j);
        const uint8_t *s = glyph.At(sx, sy + j);
        for (int i = 0; i < gw; ++i, d += 3, s += 3) {
            const HxColour c = IsBlack(s) ? textFg : textBg;
            d[0] = c.r;
            d[1] = c.g;
            d[2] = c.b;
        }
    }
}
