// Where the canvas meets the toolkit's images: reading BMP files, image
// conversions and showing a rectangle on a window.
#include "gfx/canvas.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdio>
#include <cstring>

// The file is read by its bytes with the C library, so that a name is never
// converted, and decoded from memory. Needs no display.
bool HxCanvas::LoadBMP(const char *path) {
    Create(0, 0);
    if (!path)
        return false;
    FILE *f = fopen(path, "rb");
    if (!f)
        return false;
    std::vector<unsigned char> bytes;
    unsigned char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        bytes.insert(bytes.end(), buf, buf + n);
    const bool readOk = !ferror(f);
    fclose(f);
    if (!readOk || bytes.empty())
        return false;

    wxLogNull quiet;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_BMP))
        wxImage::AddHandler(new wxBMPHandler);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxImage img;
    if (!img.LoadFile(in, wxBITMAP_TYPE_BMP) || !img.IsOk())
        return false;
    FromImage(img);
    return IsOk();
}

void HxCanvas::ToImage(wxImage &img) const {
    if (!IsOk()) {
        img.Destroy();
        return;
    }
    img.Create(w, h, false);
    memcpy(img.GetData(), pix.data(), pix.size());
}

void HxCanvas::FromImage(const wxImage &img) {
    if (!img.IsOk()) {
        Create(0, 0);
        return;
    }
    Create(img.GetWidth(), img.GetHeight());
    if (IsOk())
        memcpy(pix.data(), img.GetData(), pix.size());
}

void HxCanvas::CopyTo(wxDC &dc, int dx, int dy, int sx, int sy, int cw, int ch) const {
    // Only the part that lies on the canvas is shown.
    int x = sx, y = sy;
    if (sx < 0) {
        cw += sx;
        dx -= sx;
        x = 0;
    }
    if (sy < 0) {
        ch += sy;
        dy -= sy;
        y = 0;
    }
    if (x + cw > w)
        cw = w - x;
    if (y + ch > h)
        ch = h - y;
    if (cw <= 0 || ch <= 0)
        return;
    wxImage img(cw, ch, false);
    unsigned char *d = img.GetData();
    for (int j = 0; j < ch; ++j)
        memcpy(d + (size_t)j * cw * 3, At(x, y + j), (size_t)cw * 3);
    dc.DrawBitmap(wxBitmap(img), dx, dy, false);
}
