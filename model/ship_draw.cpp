// The ship's counter picture: a ship's silhouette and gunnery, or a fleet's
// name and strength, with the AA in the corner.
#include "model/ship.h"

#include "gfx/canvas.h"
#include "art/counterart.h"
#include "model/counterdraw.h"
#include "art/counterfont.h"
#include "model/nationalities.h"
#include "model/texttoken.h"

#include <cstdio>

void MyShip::Draw(HxCanvas *dc, int x, int y, int outline) {
    if (!dc || nationality >= SHIP_NATIONALITIES || (!IsShipClass(classCode) && !IsFleetClass(classCode)))
        return;
    const ShipSubType &nat = GetShipSubType(GetSide(), nationality);
    const HxColour fg = nat.fgColour, bg = nat.bgColour;
    DrawCounterGround(dc, x, y, outline, bg);
    dc->SetTextBackground(bg);
    dc->SetTextForeground(fg);

    if (IsShipClass(classCode)) {
        // The silhouette's black pixels in the foreground colour, its white
        // pixels leaving the ground.
        if (const HxCanvas *silhouette = SymbolBitmap(ShipSilhouetteSlot(classCode)))
            dc->ColourThroughMask(x + 7, y + 6, 17, 10, *silhouette, 0, 0, fg);
        if (classCode != SHIP_LANDING_CRAFT && classCode != SHIP_NAVAL_TRANSPORT) {
            char gunnery[32];
            snprintf(gunnery, sizeof gunnery, "%d-%d-%d", valueA, valueB, valueC);
            DrawGlyphTextCentred(dc, x + 14, y + 17, gunnery);
        }
    } else {
        DrawTextCentred(dc, name, x + 14, y + 9, CounterFont6());
        char strength[32];
        FleetStrengthText(classCode, valueD, strength, sizeof strength);
        DrawGlyphTextCentred(dc, x + 14, y + 19, strength);
    }
    DrawGlyphText(dc, x + 2, y + 2, int2str(aa));
    dc->SetTextForeground(HX_BLACK);
}
