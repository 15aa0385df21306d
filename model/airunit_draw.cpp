// The air group's counter picture.
#include "model/airunit.h"

#include "gfx/canvas.h"
#include "model/counterdraw.h"
#include "art/counterfont.h"
#include "model/nationalities.h"
#include "model/texttoken.h"

#include <cstdio>
#include <cstring>

// Returns before drawing anything when dc is null or the nationality is at or beyond
// AIR_NATIONALITIES, the check that comes before GetAirSubType picks the colours by side and
// nationality.
void MyAirUnit::Draw(HxCanvas *dc, int x, int y, int outline) {
    if (!dc || GetNationality() >= AIR_NATIONALITIES)
        return;
    const AirSubType &nat = GetAirSubType(GetSide(), GetNationality());
    const HxColour fg = nat.textColour, bg = nat.bgColour;
    DrawCounterGround(dc, x, y, outline, bg);
    dc->SetTextBackground(bg);
    dc->SetTextForeground(fg);

    // An inoperative group shows only its name and "Inop."; the cross for an aborted group is
    // drawn in both cases.
    if (!IsOperative()) {
        DrawTextCentred(dc, name, x + 14, y + 6, CounterFont6());
        dc->DrawText("Inop.", x + 5, y + 14, CounterFont7());
    } else {
        const int attack = GetAttack(), defence = GetDefense();
        // With a two-digit attack the type glyphs are centred one pixel further right, on x + 15
        // instead of x + 14.
        DrawGlyphTextCentred(dc, attack < 10 ? x + 14 : x + 15, y + 2,
                             airtype2text(GetAirType(), GetSpecialCapability()));
        DrawGlyphText(dc, x + 2, y + 2, int2str(attack));
        // A one-digit defence starts at x + 22, a wider one at x + 19.
        DrawGlyphText(dc, defence < 10 ? x + 22 : x + 19, y + 2, int2str(defence));

        // token2text changes its buffer in place, so the name is turned into display text in a
        // copy and the field stays as it is.
        char text[AIR_NAME_LEN + 1];
        memcpy(text, name, sizeof text);
        token2text(text);
        DrawTextCentred(dc, text, x + 14, y + 8, CounterFont6());

        // hasCode is 0 or 1; besides choosing offsets it is subtracted as one pixel from the x of
        // the strategic number.
        const int hasCode = GetCapabilityCode() != CAP_NONE;
        if (GetStrategicBombing() == 0) {
            DrawGlyphText(dc, hasCode ? x + 2 : x + 3, y + 18, int2str(GetTacticalBombing()));
        } else {
            char dash[16];
            // Tactical 3 and strategic 5 draw "3-" at x + 1 (x + 2 without a code), then "5" just
            // past the width of "3-".
            snprintf(dash, sizeof dash, "%d-", GetTacticalBombing());
            DrawGlyphText(dc, hasCode ? x + 1 : x + 2, y + 18, dash);
            DrawGlyphText(dc, x + GetGlyphTextWidth(dash) - hasCode, y + 18, int2str(GetStrategicBombing()));
        }
        char letters[8];
        CapabilityLetters(letters, sizeof letters);
        DrawGlyphTextCentred(dc, x + 14, y + 18, letters);
        const char *range = int2str(GetMA());
        const int w = GetGlyphTextWidth(range);
        // The range is right-aligned, its right edge at x + 28 with a capability code and x + 27
        // without; a number 7 pixels wide starts at x + 21 or x + 20.
        DrawGlyphText(dc, hasCode ? x + 28 - w : x + 28 - (w + 1), y + 18, range);
    }

    // An aborted group is crossed out corner to corner with a two-pixel pen in its text colour.
    if (IsAborted()) {
        dc->SetPen(HxPen(fg, 2));
        dc->DrawLine(x, y, x + 27, y + 27);
        dc->DrawLine(x, y + 27, x + 27, y);
    }
    // Later drawing on the canvas gets black text again.
    dc->SetTextForeground(HX_BLACK);
}
