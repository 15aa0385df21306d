/*
 * Builds hit markers, refuses to edit them and produces their texts. The texts come from a table
 * keyed by hit type. Each entry has a format for a count of 1 and one for any other count, for
 * both the short list text and the long description. The chosen format is printed with snprintf
 * into a COUNTER_TEXT_SIZE buffer. A new marker belongs to the current player.
 */
#include "model/hit.h"

#include "model/gamestate.h"

#include <wx/msgdlg.h>

#include <cstdio>

MyHit::MyHit(int type) : type((uint8_t)type) {
    kind = CNT_HIT;
    SetSide(CurrentPlayer);
}

int MyHit::Edit() {
    wxMessageBox("You can't directly edit this counter.\nInstead, use commands in Hex-menu in the\n"
                 "setup mode to change hex properties",
                 "HXM", wxOK | wxICON_INFORMATION);
    return 1;
}

namespace {

// The texts of a hit type: the unit list's and the description's, each for
// a count of 1 and for any other count ("%d" takes the count).
struct HitTexts {
    int type;
    const char *shortOne, *shortMany;
    const char *longOne, *longMany;
};

// Some count-1 formats still hold %d and some have none; snprintf ignores the surplus argument, so
// a port hit with count 1 prints "1 port hits" and a rail hit never shows its count.
const HitTexts Texts[] = {
    {HIT_RAIL, "Rail/road hit          ", "Rail/road hit          ", "railroad broken", "railroad broken"},
    {HIT_AIRFIELD, "1 AF hit        ", "%d AF hits      ", "1 hit of damage on the airfield",
     "%d hits of damage on the airfield"},
    {HIT_PORT, "%d port hits    ", "%d port hits    ", "%d hits of damage on the port", "%d hits of damage on the port"},
    {HIT_COASTAL, "%d CD hits      ", "%d CD hits      ", "%d hits on the coastal defences",
     "%d hits on the coastal defences"},
    {HIT_HARASSMENT, "1 harasmnt hit ", "%d harsmnt hits ", "%d harassment hits", "%d harassment hits"},
    {HIT_AXIS_MINES, "1 axis mine     ", "%d axis mines   ", "1 axis mine point", "%d axis mine points"},
    {HIT_PORT_DESTROYED, "Port destroyed", "Port destroyed", "Port destroyed", "Port destroyed"},
    {HIT_ALLIED_MINES, "1 allied mine    ", "%d allied mines  ", "1 allied mine point", "%d allied mine points"},
};

const HitTexts *TextsOf(int type) {
    // This is a linear search; types missing from the table give null, and the callers then leave
    // the buffer untouched.
    for (const HitTexts &t : Texts)
        if (t.type == type)
            return &t;
    return nullptr;
}

}  // namespace

void MyHit::GetShortText(char *str) {
    if (const HitTexts *t = TextsOf(type))
        snprintf(str, COUNTER_TEXT_SIZE, count == 1 ? t->shortOne : t->shortMany, count);
}

void MyHit::GetLongText(char *str, int) {
    if (const HitTexts *t = TextsOf(type))
        snprintf(str, COUNTER_TEXT_SIZE, count == 1 ? t->longOne : t->longMany, count);
}
