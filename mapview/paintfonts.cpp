#include "mapview/paintfonts.h"

#include <wx/font.h>

namespace {

enum { BOLD10, PLAIN8, BOLD8, PLAIN6, FONTS };

wxFont *fonts[FONTS];

const wxFont &Get(int which) {
    if (!fonts[which]) {
        struct FontLook {
            int points;
            wxFontFamily family;
            wxFontWeight weight;
        } const looks[FONTS] = {{10, wxFONTFAMILY_DEFAULT, wxFONTWEIGHT_BOLD},
                                {8, wxFONTFAMILY_SWISS, wxFONTWEIGHT_NORMAL},
                                {8, wxFONTFAMILY_SWISS, wxFONTWEIGHT_BOLD},
                                {6, wxFONTFAMILY_SWISS, wxFONTWEIGHT_NORMAL}};
        const FontLook &s = looks[which];
        fonts[which] = new wxFont(s.points, s.family, wxFONTSTYLE_NORMAL, s.weight, false, "");
    }
    return *fonts[which];
}

}  // namespace

const wxFont &MapFontBold10() { return Get(BOLD10); }
const wxFont &MapFont8() { return Get(PLAIN8); }
const wxFont &MapFontBold8() { return Get(BOLD8); }
const wxFont &MapFont6() { return Get(PLAIN6); }

void FreeMapFonts() {
    for (wxFont *&f : fonts) {
        delete f;
        f = nullptr;
    }
}
