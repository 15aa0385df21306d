// Paths of click-to-move: the cheapest way back from a hex to the selected
// hex through the reach words, and the preview line that follows the mouse.
// The preview is drawn into the back buffer and erased by painting its area
// again; every paint draws it anew while it is shown.
#include "mapview/mymap.h"

#include "mapview/paintsettings.h"
#include "model/counter.h"
#include "model/hex.h"
#include "model/sit.h"

#include <wx/cursor.h>

#include <algorithm>

namespace {

const int MAX_PATH = 999;

int Cost(const MySit *s) { return s->GetMoveCost() & REACH_COST; }

}  // namespace

bool MyMap::PathStepBack(int cx, int cy, int best, bool preview, int *nc, int *nr, int *dir) {
    Counter *unit = LineSelected;
    const bool air = unit->GetKind() == CNT_AIRUNIT;
    const bool rail = !air && (unit->IsOnTrain() || movementMode == 2);
    const int here = Cost(GetSit(cx, cy));
    int winner = -1, winnerCost = 0, wc = 0, wr = 0;
    for (int d : ALL_DIRS) {
        int c, r;
        if (!GetAdjacentHex(d, cx, cy, &c, &r))
            continue;
        const MySit *s = GetSit(c, r);
        // A hex no fill visited is no step of any way.
        if (s->GetMoveCost() == 0)
            continue;
        const int cost = Cost(s);
        bool candidate;
        if (air)
            candidate = !preview || cost == here - 1;
        else if (rail)
            candidate = IsRailroadSide(cx, cy, d);
        else
            candidate = here - cost == CalcMoveCost(unit, c, r, OppositeDir(d));
        if (candidate && (winner < 0 || cost < winnerCost)) {
            winner = d;
            winnerCost = cost;
            wc = c;
            wr = r;
        }
    }
    if (winner < 0 || winnerCost >= best)
        return false;
    *nc = wc;
    *nr = wr;
    *dir = OppositeDir(winner);
    return true;
}

const char *MyMap::FindPath(int c, int r) {
    pathText.clear();
    if (!LineSelected || !IsOnMap(c, r) || !IsCurHexValid())
        return "";
    int best = 999, cx = c, cy = r;
    while (!IsCurHex(cx, cy) && (int)pathText.size() < MAX_PATH) {
        int nc, nr, dir;
        if (!PathStepBack(cx, cy, best, false, &nc, &nr, &dir))
            break;
        best = Cost(GetSit(nc, nr));
        pathText += dir2replay(dir);
        cx = nc;
        cy = nr;
    }
    // A way that stops short of `cur` would walk the units from the wrong
    // hex: none is better.
    if (!IsCurHex(cx, cy))
        pathText.clear();
    return pathText.c_str();
}

wxRect MyMap::DrawPathPreview(HxCanvas &dc, int c0, int r0, int c1, int r1) {
    wxRect area;
    if (!LineSelected || (c0 == c1 && r0 == r1) || !IsOnMap(c1, r1))
        return area;
    dc.SetPen(HxPen(HX_BLACK, 4));
    int best = 999, cx = c1, cy = r1;
    for (int steps = 0; !(cx == c0 && cy == r0) && steps < MAX_PATH; ++steps) {
        int nc, nr, dir;
        if (!PathStepBack(cx, cy, best, true, &nc, &nr, &dir))
            break;
        best = Cost(GetSit(nc, nr));
        int x0 = cx, y0 = cy, x1 = nc, y1 = nr;
        HexToPixel(x0, y0);
        HexToPixel(x1, y1);
        const int wx0 = (int)((x0 + 16) / zoom), wy0 = (int)((y0 + 16) / zoom);
        const int wx1 = (int)((x1 + 16) / zoom), wy1 = (int)((y1 + 16) / zoom);
        dc.DrawLine(wx0, wy0, wx1, wy1);
        area.Union(wxRect(wxPoint(std::min(wx0, wx1) - 3, std::min(wy0, wy1) - 3),
                          wxPoint(std::max(wx0, wx1) + 3, std::max(wy0, wy1) + 3)));
        cx = nc;
        cy = nr;
    }
    return area;
}

void MyMap::ShowPathPreview(int c, int r) {
    if (!ClickToMove)
        return;
    // Made on first use, after start-up, and kept for the program's life.
    static wxCursor *hand = nullptr;
    const MySit *s = GetSit(c, r);
    const bool qualifies = LineSelected && s && s->GetMoveCost() != 0 && !s->IsGrayed() && !IsCurHex(c, r);
    if (previewDrawn) {
        if (qualifies && c == previewEndX && r == previewEndY)
            return;
        ErasePathPreview();
    }
    if (!qualifies) {
        SetCursor(wxNullCursor);
        return;
    }
    previewArea = DrawPathPreview(buffer, cur.x, cur.y, c, r);
    ShowBufferRect(previewArea);
    previewDrawn = 1;
    previewEndX = c;
    previewEndY = r;
    if (!hand)
        hand = new wxCursor(wxCURSOR_HAND);
    SetCursor(*hand);
}

void MyMap::ErasePathPreview() {
    if (!ClickToMove || !previewDrawn)
        return;
    previewDrawn = 0;
    Refresh(false, &previewArea);
}
