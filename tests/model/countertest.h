// What the counter kind tests share: records written to text and read back,
// and pictures drawn on a canvas with the glyph font, known nationality
// colours and test-made bitmaps in the symbol tables.
#pragma once

#include "common/hxmtest.h"
#include "gfx/canvas.h"
#include "gfx/canvastest.h"
#include "art/glyphfont.h"
#include "mapview/resources.h"
#include "model/counter.h"
#include "model/nationalities.h"
#include "model/texttoken.h"
#include "model/tokenreader.h"

#include <wx/font.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>

// The record as the writer puts it into the file.
template <class T> std::string RecordOf(T &counter) {
    std::ostringstream out;
    out << counter;
    return out.str();
}

// The counter's replay letters, newest first.
inline std::string ReplayOf(const Counter &c) {
    std::string s;
    for (int i = 0; i < REPLAY_LEN && c.GetReplay(i) != 0; ++i)
        s += (char)c.GetReplay(i);
    return s;
}

// Every token of a record, cut off one by one from the end, must fail the
// reader: a record that ends early or holds a broken number is refused.
inline std::string DropLastToken(const std::string &record) {
    std::string s = record;
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    const size_t blank = s.find_last_of(' ');
    return blank == std::string::npos ? std::string() : s.substr(0, blank + 1);
}

// The texts of a counter; a buffer the counter doesn't write reads
// "untouched".
inline std::string ShortText(Counter &c) {
    char buf[COUNTER_TEXT_SIZE] = "untouched";
    c.GetShortText(buf);
    return buf;
}

inline std::string LongText(Counter &c, int detail = 0) {
    char buf[COUNTER_TEXT_SIZE] = "untouched";
    c.GetLongText(buf, detail);
    return buf;
}

// The nationality tables, put back after the test.
class NationalityTest : public HxmTest {
  protected:
    void SetUp() override {
        HxmTest::SetUp();
        std::copy(&AirSubTypes[0][0], &AirSubTypes[0][0] + 2 * AIR_NATIONALITIES, &savedAir[0][0]);
        std::copy(&ShipSubTypes[0][0], &ShipSubTypes[0][0] + 2 * SHIP_NATIONALITIES, &savedShip[0][0]);
    }
    void TearDown() override {
        std::copy(&savedAir[0][0], &savedAir[0][0] + 2 * AIR_NATIONALITIES, &AirSubTypes[0][0]);
        std::copy(&savedShip[0][0], &savedShip[0][0] + 2 * SHIP_NATIONALITIES, &ShipSubTypes[0][0]);
        HxmTest::TearDown();
    }

  private:
    AirSubType savedAir[2][AIR_NATIONALITIES];
    ShipSubType savedShip[2][SHIP_NATIONALITIES];
};

const HxColour TEST_FG(200, 30, 30);
const HxColour TEST_BG(240, 230, 100);
const HxColour TEST_PAPER(10, 120, 10);  // the canvas under the picture

// Pictures: the glyph font, nationality colours and bitmaps of the test's
// own making, all put back after the test.
class CounterPictureTest : public NationalityTest {
  protected:
    void SetUp() override {
        NationalityTest::SetUp();
        CreateGlyphFont();
        cv.Create(40, 40, TEST_PAPER);
    }
    void TearDown() override {
        for (HxCanvas *&slot : SymbolBitmaps) {
            delete slot;
            slot = nullptr;
        }
        for (HxCanvas *&slot : NoteBitmaps) {
            delete slot;
            slot = nullptr;
        }
        for (HxCanvas *&slot : PortBitmaps) {
            delete slot;
            slot = nullptr;
        }
        FreeGlyphFont();
        NationalityTest::TearDown();
    }

    // A bitmap of one colour in a table slot.
    static HxCanvas *Solid(HxCanvas *&slot, int w, int h, HxColour c) {
        delete slot;
        slot = new HxCanvas(w, h, c);
        return slot;
    }

    // Whether the glyph text drawn at x, y in fg on bg is in the picture,
    // pixel for pixel.
    ::testing::AssertionResult GlyphTextAt(int x, int y, const char *text, HxColour fg, HxColour bg) const {
        HxCanvas ref(cv.GetWidth(), cv.GetHeight(), TEST_PAPER);
        ref.SetTextForeground(fg);
        ref.SetTextBackground(bg);
        DrawGlyphText(&ref, x, y, text);
        return SameWhereDrawn(ref, text);
    }

    // Whether the text in the toolkit font, drawn at x, y in colour c, has
    // its ink in the picture.
    ::testing::AssertionResult TextAt(int x, int y, const char *text, const wxFont &font, HxColour c) const {
        HxCanvas ref(cv.GetWidth(), cv.GetHeight(), TEST_PAPER);
        ref.SetTextForeground(c);
        ref.DrawText(text, x, y, font);
        return SameWhereDrawn(ref, text);
    }

    // Left x of a text centred on cx by its width in the font.
    static int CentredX(const char *text, const wxFont &font, int cx) {
        int w = 0, h = 0;
        HxCanvas::GetTextExtent(text, font, &w, &h);
        return cx - w / 2;
    }

    HxCanvas cv;

  private:
    ::testing::AssertionResult SameWhereDrawn(const HxCanvas &ref, const char *text) const {
        int drawn = 0;
        for (int y = 0; y < ref.GetHeight(); ++y)
            for (int x = 0; x < ref.GetWidth(); ++x) {
                if (ref.GetPixel(x, y) == TEST_PAPER)
                    continue;
                ++drawn;
                if (ref.GetPixel(x, y) != cv.GetPixel(x, y))
                    return ::testing::AssertionFailure()
                           << "\"" << text << "\" differs at " << x << ", " << y << ": " << cv.GetPixel(x, y)
                           << " instead of " << ref.GetPixel(x, y);
            }
        if (!drawn)
            return ::testing::AssertionFailure() << "\"" << text << "\" draws nothing";
        return ::testing::AssertionSuccess();
    }
};
