// Pixel buffer and BMP files of the canvas.
#include "gfx/canvas.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// Negative sizes become an empty canvas; the buffer is filled and any clip is removed.
void HxCanvas::Create(int cw, int ch, HxColour fill) {
    w = cw > 0 ? cw : 0;
    h = ch > 0 ? ch : 0;
    pix.assign((size_t)w * h * 3, 0);
    Clear(fill);
    ResetClip();
}

// Reads outside the canvas give HX_BLACK, and the clip is ignored.
HxColour HxCanvas::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h)
        return HX_BLACK;
    const uint8_t *p = &pix[((size_t)y * w + x) * 3];
    return HxColour(p[0], p[1], p[2]);
}

void HxCanvas::SetPixel(int x, int y, HxColour c) {
    if (x < 0 || y < 0 || x >= w || y >= h)
        return;
    // A non-negative clipW means a clip is set; it limits writes only.
    if (clipW >= 0 && (x < clipX || y < clipY || x >= clipX + clipW || y >= clipY + clipH))
        return;
    uint8_t *p = &pix[((size_t)y * w + x) * 3];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
}

void HxCanvas::Clear(HxColour c) {
    // Stops before an incomplete trailing pixel.
    for (size_t i = 0; i + 2 < pix.size(); i += 3) {
        pix[i] = c.r;
        pix[i + 1] = c.g;
        pix[i + 2] = c.b;
    }
}

void HxCanvas::SetClip(int x, int y, int cw, int ch) {
    clipX = x;
    clipY = y;
    // Negative sizes become a zero-size clip, which rejects every pixel in SetPixel and ClipRect.
    clipW = cw < 0 ? 0 : cw;
    clipH = ch < 0 ? 0 : ch;
}

void HxCanvas::ResetClip() {
    clipX = clipY = 0;
    // A width of -1 marks "no clip".
    clipW = clipH = -1;
}

// Writes little-endian, as the BMP format stores its numbers.
static void put16(FILE *f, unsigned v) {
    fputc(v & 0xff, f);
    fputc((v >> 8) & 0xff, f);
}

static void put32(FILE *f, unsigned v) {
    put16(f, v & 0xffff);
    put16(f, v >> 16);
}

bool HxCanvas::SaveBMP(const char *path) const {
    if (!IsOk())
        return false;
    FILE *f = fopen(path, "wb");
    if (!f)
        return false;
    // Rows are padded to a multiple of 4 bytes: w=5 gives 15 bytes, rounded to 16.
    const unsigned rowBytes = ((unsigned)w * 3 + 3) & ~3u;
    const unsigned dataSize = rowBytes * (unsigned)h;
    fputc('B', f);
    fputc('M', f);
    // 54 bytes of headers, 14 for the file and 40 for the info block, come before the pixels.
    put32(f, 54 + dataSize);
    put32(f, 0);
    put32(f, 54);
    put32(f, 40);
    put32(f, (unsigned)w);
    // A positive height stores the rows bottom-up.
    put32(f, (unsigned)h);
    put16(f, 1);
    put16(f, 24);
    put32(f, 0);
    put32(f, dataSize);
    // Horizontal and vertical resolution, in pixels per metre.
    put32(f, 2835);
    put32(f, 2835);
    put32(f, 0);
    put32(f, 0);
    std::vector<uint8_t> row(rowBytes, 0);
    // Writes the last row first and swaps RGB into the file's BGR order.
    for (int y = h - 1; y >= 0; --y) {
        const uint8_t *p = &pix[(size_t)y * w * 3];
        for (int x = 0; x < w; ++x) {
            row[x * 3] = p[x * 3 + 2];
            row[x * 3 + 1] = p[x * 3 + 1];
            row[x * 3 + 2] = p[x * 3];
        }
        fwrite(row.data(), 1, rowBytes, f);
    }
    // A write error or a failed close both report failure.
    bool ok = !ferror(f);
    if (fclose(f) != 0)
        ok = false;
    return ok;
}

// Intersection of two rectangles, left in the first; false when empty.
static bool Intersect(int &x, int &y, int &cw, int &ch, int x2, int y2, int w2, int h2) {
    // The far edges are computed in long long so x+cw cannot overflow int.
    int l = x > x2 ? x : x2;
    int t = y > y2 ? y : y2;
    long long r = std::min((long long)x + cw, (long long)x2 + w2);
    long long b = std::min((long long)y + ch, (long long)y2 + h2);
    if (r <= l || b <= t)
        return false;
    x = l;
    y = t;
    cw = (int)(r - l);
    ch = (int)(b - t);
    return true;
}

bool HxCanvas::ClipRect(int &x, int &y, int &cw, int &ch) const {
    if (cw <= 0 || ch <= 0 || !Intersect(x, y, cw, ch, 0, 0, w, h))
        return false;
    // The canvas bounds are applied first, then the clip only when one is set.
    return clipW < 0 || Intersect(x, y, cw, ch, clipX, clipY, clipW, clipH);
}

bool HxCanvas::ClipTransfer(int &dx, int &dy, int &bw, int &bh, const HxCanvas &src, int &sx, int &sy) const {
    int x = sx, y = sy;
    // First the source rectangle is clipped to the source canvas and the destination is shifted to
    // match (sx=-2, bw=10 gives sx=0, bw=8, dx+2); then the destination is clipped and the source
    // shifted back by the same amount.
    if (bw <= 0 || bh <= 0 || !Intersect(x, y, bw, bh, 0, 0, src.w, src.h))
        return false;
    dx += x - sx;
    dy += y - sy;
    sx = x;
    sy = y;
    x = dx;
    y = dy;
    if (!ClipRect(x, y, bw, bh))
        return false;
    sx += x - dx;
    sy += y - dy;
    dx = x;
    dy = y;
    return true;
}
