/*
 * Resource point markers: the points are shown as text, drawn under a half-filled circle, and
 * stored as the only field of their record.
 */
#include "model/rp.h"

#include "gfx/canvas.h"
#include "model/counterdraw.h"
#include "art/counterfont.h"
#include "model/gamestate.h"
#include "model/texttoken.h"
#include "model/tokenreader.h"

#include <cstdio>
#include <ostream>

MyRP::MyRP() {
    kind = CNT_RP;
    // A new marker takes the side of the player in CurrentPlayer.
    SetSide(CurrentPlayer);
}

void MyRP::GetShortText(char *str) { snprintf(str, COUNTER_TEXT_SIZE, "%d resource pts        ", points); }

void MyRP::GetLongText(char *str, int) { GetShortText(str); }

// A circle with its left half filled, and the points under it.
void MyRP::Draw(HxCanvas *dc, int x, int y, int) {
    if (!dc)
        return;
    DrawMarkerBox(dc, x, y);
    dc->DrawEllipse(x + 8, y + 3, 11, 11);
    // Each entry is one vertical line, from column 13 by the circle's middle out to column 8 at
    // its left edge, with the spans narrowing to follow the curve.
    static const struct {
        int col, top, bottom;
    } half[] = {{13, 4, 13}, {12, 4, 13}, {11, 5, 12}, {10, 5, 12}, {9, 6, 11}, {8, 7, 10}};
    for (const auto &l : half)
        dc->DrawLine(x + l.col, y + l.top, x + l.col, y + l.bottom);
    dc->SetTextForeground(HX_BLACK);
    DrawTextCentred(dc, int2str(points), x + 14, y + 13, CounterFont7());
}

bool ReadRPRecord(TokenReader &in, MyRP &rp) {
    int points = 0;
    if (!in.ReadInt(&points))
        return false;
    rp.SetPoints(points);
    return true;
}

std::ostream &operator<<(std::ostream &out, MyRP &rp) { return out << rp.GetPoints() << ' '; }
