// Text in the toolkit's fonts on the canvas. Each character of a font is
// rendered once through the toolkit, black on white, and kept as the set of
// its ink pixels; drawing lays the characters out side by side and sets the
// ink in the text colour. A line break starts a new line, as the toolkit's
// own text drawing does.
#include "gfx/canvas.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/image.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

struct CharInk {
    bool made = false;
    int w = 0, h = 0;
    std::vector<uint8_t> ink;  // w * h, 1 = ink
};

struct FontInk {
    int lineHeight = 0;
    CharInk chars[256];
};

// Plain memory only: nothing of the toolkit outlives a call.
std::map<std::string, FontInk> &Cache() {
    static std::map<std::string, FontInk> cache;
    return cache;
}

FontInk &InkOf(const wxFont &font) {
    const std::string key(font.GetNativeFontInfoDesc().utf8_str());
    auto it = Cache().find(key);
    if (it != Cache().end())
        return it->second;
    FontInk &f = Cache()[key];
    wxBitmap bmp(1, 1, 24);
    wxMemoryDC dc(bmp);
    dc.SetFont(font);
    f.lineHeight = dc.GetCharHeight();
    return f;
}

void Render(const wxFont &font, unsigned char byte, CharInk &ci) {
    ci.made = true;
    if (byte < 0x20)  // control characters take no room
        return;
    const char ch = (char)byte;
    const wxString str(&ch, wxConvISO8859_1, 1);
    wxCoord tw = 0, th = 0;
    {
        wxBitmap probe(1, 1, 24);
        wxMemoryDC dc(probe);
        dc.SetFont(font);
        dc.GetTextExtent(str, &tw, &th);
    }
    if (tw <= 0 || th <= 0)
        return;
    ci.w = tw;
    ci.h = th;
    wxBitmap cell(tw, th, 24);
    {
        wxMemoryDC dc(cell);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(font);
        dc.SetTextForeground(*wxBLACK);
        dc.SetBackgroundMode(wxTRANSPARENT);
        dc.DrawText(str, 0, 0);
    }
    const wxImage img = cell.ConvertToImage();
    ci.ink.assign((size_t)tw * th, 0);
    if (!img.IsOk() || img.GetWidth() != tw || img.GetHeight() != th)
        return;
    const unsigned char *p = img.GetData();
    // Antialiased edges: a pixel a third dark or more is ink. The thin stem
    // of a small font's letter often falls between two pixel columns and
    // comes out as two light greys; at half dark it was lost ("Kald" read
    // "Ka:o").
    for (size_t i = 0; i < ci.ink.size(); ++i, p += 3)
        ci.ink[i] = (p[0] * 299 + p[1] * 587 + p[2] * 114) < 170 * 1000;
}

const CharInk &Char(const wxFont &font, FontInk &f, unsigned char byte) {
    CharInk &ci = f.chars[byte];
    if (!ci.made)
        Render(font, byte, ci);
    return ci;
}

}  // namespace

void HxCanvas::DrawText(const char *text, int x, int y, const wxFont &font) {
    if (!text || !*text || !font.IsOk())
        return;
    FontInk &f = InkOf(font);
    int px = x;
    for (const char *s = text; *s; ++s) {
        if (*s == '\n') {
            px = x;
            y += f.lineHeight;
            continue;
        }
        const CharInk &ci = Char(font, f, (unsigned char)*s);
        if (textOpaque)
            FillRect(px, y, ci.w, ci.h, textBg);
        for (int j = 0; j < ci.h; ++j)
            for (int i = 0; i < ci.w; ++i)
                if (ci.ink[(size_t)j * ci.w + i])
                    SetPixel(px + i, y + j, textFg);
        px += ci.w;
    }
}

void HxCanvas::GetTextExtent(const char *text, const wxFont &font, int *tw, int *th) {
    int width = 0, height = 0;
    if (text && *text && font.IsOk()) {
        FontInk &f = InkOf(font);
        int line = 0;
        height = f.lineHeight;
        for (const char *s = text; *s; ++s) {
            if (*s == '\n') {
                line = 0;
                height += f.lineHeight;
            } else {
                line += Char(font, f, (unsigned char)*s).w;
                width = std::max(width, line);
            }
        }
    }
    if (tw)
        *tw = width;
    if (th)
        *th = height;
}
