// The ground unit's 28 x 27 counter picture in its nationality's colours.
#include "gfx/canvas.h"
#include "art/counterart.h"
#include "model/gamestate.h"
#include "model/nationalities.h"
#include "model/rulevalues.h"
#include "model/texttoken.h"
#include "model/unit.h"
#include "model/unittypes.h"

#include <wx/font.h>
#include <wx/gdicmn.h>

#include <cstdio>

namespace {

// Paints the black ink of a mark in the colour; a missing mark is skipped.
void colour_mark(HxCanvas *dc, int x, int y, int w, int h, const HxCanvas *mark, HxColour colour) {
    if (mark && mark->IsOk())
        dc->ColourThroughMask(x, y, w, h, *mark, 0, 0, colour);
}

int size_mark_slot(MyUnit &u) {
    const int size = u.GetSize();
    // German cadres from divisional group to corps show the Divisionsgruppe mark; other nations'
    // cadres in that range and army cadres show the cadre mark. Every other unit, cadres below
    // divisional group included, gets the mark of its size, and an unlisted code such as 15 gets
    // the company mark.
    if (u.IsCadre()) {
        if (size >= SIZE_DIVISIONAL_GRP && size <= SIZE_CORPS)
            return u.IsGerman() ? SYM_DIVISIONGRUPPE : SYM_CADRE;
        if (size == SIZE_ARMY)
            return SYM_CADRE;
    }
    switch (size) {
    case SIZE_DIVISION_HQ: return SYM_DIVISION;
    case SIZE_CORPS_HQ: return SYM_CORPS;
    case SIZE_ARMY_HQ: return SYM_ARMY;
    case SIZE_BATTALION_GRP: return SYM_BATTALION_GRP;
    case SIZE_BATTALION: return SYM_BATTALION;
    case SIZE_REGIMENT_GRP: return SYM_REGIMENT_GRP;
    case SIZE_REGIMENT: return SYM_REGIMENT;
    case SIZE_BRIGADE_GRP: return SYM_BRIGADE_GRP;
    case SIZE_BRIGADE: return SYM_BRIGADE;
    case SIZE_DIVISIONAL_GRP: return SYM_DIVISIONAL;
    case SIZE_DIVISION: return SYM_DIVISION;
    case SIZE_CORPS: return SYM_CORPS;
    case SIZE_ARMY: return SYM_ARMY;
    default: return SYM_COMPANY;
    }
}

void draw_size_mark(HxCanvas *dc, int x, int y, MyUnit &u, HxColour colour) {
    const int type = u.GetType();
    if (u.IsTransport()) {
        // Transports show their capacity instead of a size.
        int slot = u.GetCustomRE2() == 4 ? SYM_2RE : u.GetCustomRE2() == 6 ? SYM_3RE : SYM_1RE;
        colour_mark(dc, x + 7, y + 1, 13, 5, SymbolBitmap(slot), colour);
        return;
    }
    // Positional units, trucks, fortified areas and units of no size get no size mark.
    if (type == UT_PORT_FORT || type == UT_POS_HEAVY_AA || type == UT_POS_LIGHT_AA || type == UT_TRUCK ||
        type == UT_FORTIFIED_AREA || u.GetSize() == SIZE_NONE)
        return;
    const int size = u.GetSize();
    // The wider army marks start two pixels further left, so both widths are centred on x + 13.5.
    if (size == SIZE_ARMY_HQ || size == SIZE_ARMY)
        colour_mark(dc, x + 6, y + 1, 15, 4, SymbolBitmap(size_mark_slot(u)), colour);
    else
        colour_mark(dc, x + 8, y + 1, 11, 4, SymbolBitmap(size_mark_slot(u)), colour);
    // A cadre too small for a cadre mark of its own shows its size mark struck through by one
    // line.
    if (u.IsCadre() && size < SIZE_DIVISIONAL_GRP) {
        dc->SetPen(HxPen(colour));
        dc->DrawLine(x + 8, y + 3, x + 19, y + 3);
    }
}

void draw_support_mark(HxCanvas *dc, int x, int y, MyUnit &u) {
    const int type = u.GetType();
    const bool hasAA = u.GetAA() != 0;
    // A self-supported mark needs a non-truck that is either flagged self-supported and is no
    // fortified area, or is a cadre of divisional group size or more not flagged
    // cadre-unsupported. It wins over the unsupported ring.
    const bool selfSupported =
        type != UT_TRUCK && ((u.TestFlag(UF_SELF_SUPPORTED) && type != UT_FORTIFIED_AREA) ||
                             (u.IsCadre() && u.GetSize() >= SIZE_DIVISIONAL_GRP && !u.TestFlag(UF_CADRE_UNSUPPORTED)));
    // Draws with the caller's pen: a filled dot at the top left, moved to the top right when an AA
    // figure takes that corner.
    if (selfSupported) {
        const int x0 = hasAA ? x + 23 : x + 3;
        dc->DrawLine(x0, y + 2, x0 + 2, y + 2);
        dc->DrawLine(x0 - 1, y + 3, x0 + 3, y + 3);
        dc->DrawLine(x0 - 1, y + 4, x0 + 3, y + 4);
        dc->DrawLine(x0, y + 5, x0 + 2, y + 5);
    } else if (u.TestFlag(UF_UNSUPPORTED)) {
        const int x0 = hasAA ? x + 22 : x + 2;
        dc->DrawLine(x0, y + 2, x0 - 1, y + 3);
        dc->DrawLine(x0 - 1, y + 3, x0 - 1, y + 4);
        dc->DrawLine(x0 - 1, y + 4, x0, y + 5);
        dc->DrawLine(x0, y + 5, x0 + 1, y + 5);
        dc->DrawLine(x0 + 1, y + 5, x0 + 2, y + 4);
        dc->DrawLine(x0 + 2, y + 4, x0 + 2, y + 3);
        dc->DrawLine(x0 + 2, y + 3, x0 + 1, y + 2);
        dc->DrawLine(x0 + 1, y + 2, x0, y + 2);
    }
}

void strength_text(MyUnit &u, char *buf, size_t size) {
    // Attack and defence switch to the cadre values once UF_REDUCED is set, the allowance once the
    // unit is a cadre.
    const int a = u.GetAttack(), d = u.GetDefense(), ma = u.GetMA();
    const int type = u.GetType();
    // Example: attack 5, defence 3, MA 8 give "5-3-8", while 4, 4 and 8 give "4-8". A rail-only
    // unit shows R in place of the allowance, and a transport puts '+' before its strengths.
    if (u.TestFlag(UF_RAIL_ONLY)) {
        if (a == d)
            snprintf(buf, size, "%d-R", a);
        else
            snprintf(buf, size, "%d-%d-R", a, d);
    } else if (u.IsTransport()) {
        if (a == 0 && d == 0)
            snprintf(buf, size, "%d", ma);
        else if (a == d)
            snprintf(buf, size, "+%d-%d", a, ma);
        else
            snprintf(buf, size, "+%d+%d-%d", a, d, ma);
    } else if (type == UT_TRUCK) {
        // A reduced truck shows its allowance followed by D.
        snprintf(buf, size, u.TestFlag(UF_REDUCED) ? "%dD" : "%d", ma);
    } else if ((u.GetSize() >= SIZE_DIVISION_HQ && u.GetSize() <= SIZE_ARMY_HQ) || type == UT_POS_HEAVY_AA ||
               type == UT_POS_LIGHT_AA) {
        snprintf(buf, size, "%d", ma);
    } else if (a == d) {
        snprintf(buf, size, "%d-%d", a, ma);
    } else {
        snprintf(buf, size, "%d-%d-%d", a, d, ma);
    }
}

// Draws a glyph text centred on cx.
void centred_glyph_text(HxCanvas *dc, int cx, int y, const char *text) {
    // Integer halving: a 13-pixel text at cx starts at cx - 6.
    DrawGlyphText(dc, cx - GetGlyphTextWidth(text) / 2, y, text);
}

// A white box with a black frame for the status letters.
void status_box(HxCanvas *dc, int x, int y, int w, int h, HxColour textColour) {
    dc->SetTextForeground(textColour);
    dc->SetTextBackground(HX_WHITE);
    dc->SetPen(HxPen(HX_BLACK));
    dc->SetBrush(HxBrush(HX_WHITE));
    dc->DrawRectangle(x, y, w, h);
}

}  // namespace

void MyUnit::Draw(HxCanvas *dc, int x, int y, int outline) {
    const SubType &nat = GetSubType(GetSide(), nationality);
    const MyUnitType &ut = GetUnitType(type);
    const HxColour symbolColour = nat.symbolColour;
    char text[40];

    // Background.
    dc->SetBrush(HxBrush(nat.bgColour));
    // With an outline, the black frame covers the full 28 x 27; without one, only the inside is
    // filled and the border pixels stay as they were.
    if (outline) {
        dc->SetPen(HxPen(HX_BLACK));
        dc->DrawRectangle(x, y, 28, 27);
    } else {
        dc->SetPen(HxPen(nat.bgColour));
        dc->DrawRectangle(x + 1, y + 1, 26, 25);
    }

    // Type symbol with the reserve, training and mountain overlays.
    colour_mark(dc, x + 7, y + 6, 13, 11, ut.symbol, symbolColour);
    // Each overlay goes into the same 13 x 11 box over the type symbol.
    if (TestFlag(UF_RESERVE))
        colour_mark(dc, x + 7, y + 6, 13, 11, GetUnitType(UT_RESERVE).symbol, symbolColour);
    if (TestFlag(UF_TRAINING))
        colour_mark(dc, x + 7, y + 6, 13, 11, GetUnitType(UT_TRAINING).symbol, symbolColour);
    if (TestFlag(UF_MOUNTAIN))
        colour_mark(dc, x + 7, y + 6, 13, 11, SymbolBitmap(SYM_MNTMASK), symbolColour);

    // Wheels of a unit motorized beyond its type.
    const bool wheels = IsMotorized() && !(ut.flags & UTF_MOTORIZED);
    // The wheels take rows 17 and 18, so the strength text then starts one row lower.
    if (wheels) {
        dc->SetPen(HxPen(symbolColour));
        dc->SetBrush(HxBrush(symbolColour));
        dc->DrawRectangle(x + 9, y + 17, 3, 2);
        dc->DrawRectangle(x + 16, y + 17, 3, 2);
    }

    // Returns before any size, support, strength or status drawing, and resets the text colour as
    // the end of Draw does.
    if (IsHiddenPartisan()) {
        // Nothing but the symbol and the allowance gives the partisan away.
        dc->SetTextBackground(nat.bgColour);
        dc->SetTextForeground(nat.textColour);
        snprintf(text, sizeof text, "P%d", GetMA());
        centred_glyph_text(dc, x + 14, y + 18, text);
        dc->SetTextForeground(HX_BLACK);
        return;
    }

    // HQ staff.
    if (GetSize() >= SIZE_DIVISION_HQ && GetSize() <= SIZE_ARMY_HQ) {
        dc->SetPen(HxPen(symbolColour));
        dc->DrawLine(x + 6, y + 6, x + 6, y + 26);
        dc->DrawLine(x + 7, y + 17, x + 7, y + 26);
        dc->SetPen(HxPen(HX_BLACK));
    }

    draw_size_mark(dc, x, y, *this, symbolColour);
    // draw_support_mark draws with the current pen, so this symbol-colour pen must be set first.
    dc->SetPen(HxPen(symbolColour));
    draw_support_mark(dc, x, y, *this);

    // Strengths.
    dc->SetTextBackground(nat.bgColour);
    dc->SetTextForeground(nat.textColour);
    // The AA figure appears only when nonzero; the same test moved the support mark to the right
    // side.
    if (GetAA() != 0) {
        snprintf(text, sizeof text, "%d", GetAA());
        DrawGlyphText(dc, x + 2, y + 2, text);
    }
    strength_text(*this, text, sizeof text);
    centred_glyph_text(dc, x + 14, wheels ? y + 19 : y + 18, text);

    if (GetSupply() == SUPPLY_OUT) {
        // The colour changes with every count, so a count that went up
        // shows at a glance.
        const HxColour red(255, 0, 0), darkBlue(0, 0, 100);
        // The count's parity and the phasing player pick the colour: with player 0 phasing, an odd
        // count is dark blue and an even one red, and the other way round otherwise. A count of 3
        // shows "U2".
        const bool odd = GetOutOfSupplyCount() % 2 == 1;
        status_box(dc, x + 19, y, 13, 13, (PhasingPlayer == 0) == odd ? darkBlue : red);
        snprintf(text, sizeof text, "U%d", GetOutOfSupplyLevel());
        DrawGlyphText(dc, x + 21, y + 2, text);
    }
    // The isolated box sits right below the supply box.
    if (IsIsolated()) {
        status_box(dc, x + 19, y + 13, 13, 13, HX_BLACK);
        DrawGlyphText(dc, x + 24, y + 15, "I");
    }
    // Attack supply shows only when the AttackSup setting is on; its green box covers the top-left
    // corner where an AA figure would be.
    if (AttackSup && HasAttackSupply()) {
        status_box(dc, x, y, 10, 10, HxColour(0, 150, 0));
        dc->DrawText("A", x + 1, y - 1, *wxSMALL_FONT);
    }
    dc->SetTextForeground(HX_BLACK);
}
