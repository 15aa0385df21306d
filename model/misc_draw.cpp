// The construction marker's picture.
#include "model/misc.h"

#include "gfx/canvas.h"
#include "art/counterart.h"
#include "model/counterdraw.h"
#include "model/texttoken.h"

// The bitmap of a marker drawn from the symbol table, -1 for none.
static int MiscSymbolSlot(int type) {
    switch (type) {
    case MISC_FIELDWORKS:
        return SYM_MAPFIELD;
    case MISC_ENTRENCHMENT:
        return SYM_MAPENT;
    case MISC_IMPROVED_FORT:
        return SYM_MAPIMPFORT;
    case MISC_BALLOON_BARRAGE:
        return SYM_BAL_BARRAGE;
    case MISC_ZEPPELIN_BASE:
        return SYM_ZEPBASE;
    case MISC_CONTESTED:
        return SYM_CONTEST;
    }
    return -1;
}

void MyMisc::Draw(HxCanvas *dc, int x, int y, int) {
    if (!dc)
        return;
    DrawMarkerBox(dc, x, y);
    // This 2-wide pen serves the fort outline and the airfield strokes.
    dc->SetPen(HxPen(HX_BLACK, 2));
    switch (type) {
    case MISC_FORT: {
        // The points are relative to the counter's corner; DrawPolygon offsets them by x, y.
        static const HxPoint hexagon[6] = {{13, 5}, {19, 9}, {19, 14}, {13, 18}, {8, 14}, {8, 9}};
        dc->DrawPolygon(6, hexagon, x, y);
        break;
    }
    case MISC_PERM_AF3:
    case MISC_PERM_AF6:
    case MISC_PERM_AF9:
    case MISC_PERM_AF12: {
        dc->DrawLine(x + 20, y + 8, x + 20, y + 20);
        dc->DrawLine(x + 21, y + 9, x + 10, y + 20);
        dc->DrawLine(x + 22, y + 18, x + 9, y + 18);
        // The capacity box is drawn with a thin pen after the thick runway lines.
        dc->SetPen(HxPen(HX_BLACK));
        dc->DrawRectangle(x + 2, y + 3, 11, 11);
        dc->SetTextForeground(HX_BLACK);
        dc->SetTextBackground(HX_WHITE);
        static const char *const capacity[4] = {"3", "6", "9", "12"};
        // The four permanent airfield types run from 2 to 5, so subtracting MISC_PERM_AF3 indexes
        // capacity; MISC_PERM_AF9 (4) gives 2, which is "9".
        const int i = type - MISC_PERM_AF3;
        // The two-digit "12" starts 2 pixels further left to fit the box.
        DrawGlyphText(dc, type == MISC_PERM_AF12 ? x + 4 : x + 6, y + 5, capacity[i]);
        break;
    }
    case MISC_TEMP_AF:
        dc->DrawLine(x + 18, y + 6, x + 18, y + 18);
        dc->DrawLine(x + 20, y + 8, x + 8, y + 18);
        break;
    case MISC_MULBERRY:
        DrawCounterBitmap(dc, x + 4, y + 7, 19, 16, SymbolBitmap(SYM_MULBERRY));
        break;
    default:
        // Fieldworks, entrenchments, improved forts, balloon barrages, zeppelin bases and
        // contested hexes are drawn here from MiscSymbolSlot's symbol.
        DrawCounterBitmap(dc, x + 4, y + 4, 19, 19, SymbolBitmap(MiscSymbolSlot(type)));
        break;
    }
}
