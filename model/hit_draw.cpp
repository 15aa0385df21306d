// The hit marker's picture: the damaged thing and the number of hits.
#include "model/hit.h"

#include "gfx/canvas.h"
#include "art/counterart.h"
#include "model/counterdraw.h"
#include "art/counterfont.h"
#include "model/texttoken.h"

namespace {

// Where a hit type puts its bitmap, where its count is centred and whether
// the small hit mark follows the count (its x is counted from the count's
// half width).
struct HitPicture {
    int type;
    int slot;  // symbol slot; -1 for the first port symbol
    int bx, by, bw, bh;
    int countX;  // 0: no count
    int smallHitX;  // 0: no small hit mark
};

const int PORT_SYMBOL = -1;

const HitPicture Pictures[] = {
    {HIT_PORT, PORT_SYMBOL, 10, 3, 9, 11, 10, 13},
    {HIT_COASTAL, SYM_CDHIT, 7, 2, 15, 15, 10, 14},
    {HIT_HARASSMENT, SYM_HARPLANE, 7, 3, 14, 12, 10, 13},
    {HIT_AXIS_MINES, SYM_AXMINE, 7, 4, 14, 12, 14, 0},
    {HIT_ALLIED_MINES, SYM_ALMINE, 7, 4, 14, 12, 14, 0},
    {HIT_PORT_DESTROYED, SYM_DESTROYED, 5, 5, 18, 18, 0, 0},
};

}  // namespace

void MyHit::Draw(HxCanvas *dc, int x, int y, int) {
    if (!dc)
        return;
    DrawMarkerBox(dc, x, y);
    dc->SetTextForeground(HX_BLACK);
    const char *countText = int2str(count);
    int w = 0, h = 0;
    HxCanvas::GetTextExtent(countText, CounterFont7(), &w, &h);

    if (type == HIT_RAIL || type == HIT_AIRFIELD) {
        dc->SetPen(HxPen(HX_BLACK, 2));
        dc->DrawLine(x + 9, y + 11, x + 18, y + 5);
        dc->DrawLine(x + 9, y + 5, x + 18, y + 11);
        dc->DrawLine(x + 14, y + 14, x + 14, y + 2);
        dc->DrawText(countText, x + 14 - w / 2, y + 14, CounterFont7());
        return;
    }
    for (const HitPicture &p : Pictures) {
        if (p.type != type)
            continue;
        const HxCanvas *bmp = p.slot == PORT_SYMBOL ? PortBitmap(PB_ZANTHMINOR) : SymbolBitmap(p.slot);
        DrawCounterBitmap(dc, x + p.bx, y + p.by, p.bw, p.bh, bmp);
        if (p.countX)
            dc->DrawText(countText, x + p.countX - w / 2, y + 14, CounterFont7());
        if (p.smallHitX)
            DrawCounterBitmap(dc, x + p.smallHitX + w / 2, y + 16, 8, 8, SymbolBitmap(SYM_SMALLHIT));
    }
}
