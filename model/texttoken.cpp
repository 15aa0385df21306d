// Names and texts as scenario-file tokens, integers as text, and strength
// texts in the glyph font.
#include "model/texttoken.h"

#include "gfx/canvas.h"
#include "art/glyphfont.h"

#include <cstdio>

// Stands for a line break inside a token, so a multi-line text travels as one token; a text that
// already holds this byte comes back from token2text with a line break there.
static const char LINE_BREAK_BYTE = (char)0xA4;

static void ReplaceAll(char *buf, char from, char to) {
    for (char *p = buf; *p; ++p)
        if (*p == from)
            *p = to;
}

// Spaces become '_' so the token holds no blanks; the change is in place and keeps the length.
void text2token(char *buf) {
    if (!buf)
        return;
    ReplaceAll(buf, ' ', '_');
    ReplaceAll(buf, '\n', LINE_BREAK_BYTE);
}

void token2text(char *buf) {
    if (!buf)
        return;
    ReplaceAll(buf, '_', ' ');
    ReplaceAll(buf, LINE_BREAK_BYTE, '\n');
}

// 1 when any character is neither a space nor a tab, so "\n" counts as text; null and "" give 0.
int hastext(const char *text) {
    if (!text)
        return 0;
    for (const char *p = text; *p; ++p)
        if (*p != ' ' && *p != '\t')
            return 1;
    return 0;
}

// Returns a static buffer that the next call overwrites; 16 bytes hold any 32-bit value with its
// sign.
char *int2str(int value) {
    static char buf[16];
    snprintf(buf, sizeof buf, "%d", value);
    return buf;
}

// Digits and the minus sign keep a fixed pitch, so that strengths line up
// whatever the glyphs' own widths.
static int DigitAdvance(char ch) { return ch == '1' ? 4 : 5; }
static const int MINUS_ADVANCE = 3;

// Other characters take their glyph's width plus a one-pixel gap, or just the gap without a glyph.
// "-12" gives 3 + 4 + 5 = 12.
int GetGlyphTextWidth(const char *text) {
    if (!text)
        return 0;
    int width = 0;
    for (const char *p = text; *p; ++p) {
        if (*p == '-') {
            width += MINUS_ADVANCE;
        } else if (*p >= '0' && *p <= '9') {
            width += DigitAdvance(*p);
        } else {
            if (const HxCanvas *g = GetGlyph((unsigned char)*p))
                width += g->GetWidth();
            width += 1;
        }
    }
    return width;
}

// Only A to Z, '-' and digits are drawn; any other character neither draws nor moves the pen.
// Digits use glyphs 0 to 9 by their value.
void DrawGlyphText(HxCanvas *dc, int x, int y, const char *text) {
    if (!dc || !text)
        return;
    int pen = x;
    for (const char *p = text; *p; ++p) {
        const char ch = *p;
        const HxCanvas *g = nullptr;
        int advance = 0;
        if (ch >= 'A' && ch <= 'Z') {
            g = GetGlyph((unsigned char)ch);
            advance = (g ? g->GetWidth() : 0) + 1;
        } else if (ch == '-') {
            g = GetGlyph(GLYPH_MINUS);
            advance = MINUS_ADVANCE;
        } else if (ch >= '0' && ch <= '9') {
            g = GetGlyph(ch - '0');
            advance = DigitAdvance(ch);
        }
        if (g)
            dc->DrawGlyph(*g, pen, y);
        pen += advance;
    }
}
