#include "art/counterfont.h"

#include <wx/font.h>

static wxFont *font7 = nullptr;
static wxFont *font6 = nullptr;

// Each font is created on its first request and kept until FreeCounterFonts deletes both and
// resets the pointers. After that, earlier references are invalid and the next request creates the
// font again.
const wxFont &CounterFont7() {
    if (!font7)
        font7 = new wxFont(7, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "");
    return *font7;
}

const wxFont &CounterFont6() {
    if (!font6)
        font6 = new wxFont(6, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "");
    return *font6;
}

void FreeCounterFonts() {
    delete font7;
    delete font6;
    font7 = font6 = nullptr;
}
