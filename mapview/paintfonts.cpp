/*
 * Makes the map's four fonts lazily and keeps them in a file-local pointer table indexed by the
 * enum below. Each public getter passes its index to Get, which creates the font on first use, and
 * FreeMapFonts deletes and nulls every entry so later calls create them again.
 */
#include "mapview/paintfonts.h"

#include <wx/font.h>

namespace {

// The enum's order must match the rows of looks in Get, and FONT_COUNT sizes both arrays.
enum { FONT_BOLD10, FONT_PLAIN8, FONT_BOLD8, FONT_PLAIN6, FONT_COUNT };

// Being a namespace-scope array, every entry starts null, which Get reads as "not made yet".
wxFont *fonts[FONT_COUNT];

// which must lie in 0..FONT_COUNT-1; no check is made.
const wxFont &Get(int which) {
    if (!fonts[which]) {
        struct FontLook {
            int points;
            wxFontFamily family;
            wxFontWeight weight;
        } const looks[FONT_COUNT] = {{10, wxFONTFAMILY_DEFAULT, wxFONTWEIGHT_BOLD},
                                {8, wxFONTFAMILY_SWISS, wxFONTWEIGHT_NORMAL},
                                {8, wxFONTFAMILY_SWISS, wxFONTWEIGHT_BOLD},
                                {6, wxFONTFAMILY_SWISS, wxFONTWEIGHT_NORMAL}};
        const FontLook &s = looks[which];
        // An empty face name leaves the face to the family; the fonts are normal style and not
        // underlined.
        fonts[which] = new wxFont(s.points, s.family, wxFONTSTYLE_NORMAL, s.weight, false, "");
    }
    return *fonts[which];
}

}  // namespace

const wxFont &MapFontBold10() { return Get(FONT_BOLD10); }
const wxFont &MapFont8() { return Get(FONT_PLAIN8); }
const wxFont &MapFontBold8() { return Get(FONT_BOLD8); }
const wxFont &MapFont6() { return Get(FONT_PLAIN6); }

void FreeMapFonts() {
    // Deleting a null pointer does nothing, so this may run before any font was made or twice in a
    // row.
    for (wxFont *&f : fonts) {
        delete f;
        f = nullptr;
    }
}
