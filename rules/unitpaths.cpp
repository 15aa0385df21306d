// The paths the selected counters moved this turn, read back from their
// replay records and drawn over the map while Show Paths is on. They are
// drawn into the back buffer after every paint and erased by painting the
// hexes along them again.
#include "mapview/mymap.h"

#include "mapview/appstate.h"
#include "model/counter.h"
#include "model/hex.h"
#include "model/sit.h"

#include <algorithm>

int PathsShown = 0;

namespace {

// The way back from the hex a replay letter's move entered.
int BackDir(int letter) {
    switch (letter) {
    case 'a': return DIR_W;
    case 'b': return DIR_NW;
    case 'c': return DIR_SW;
    case 'd': return DIR_E;
    case 'e': return DIR_NE;
    case 'f': return DIR_SE;
    default: return 0;
    }
}

}  // namespace

wxRect DrawPathStep(HxCanvas &dc, int &x, int &y, int dir, float zoom) {
    int dx = 0, dy = 0;
    switch (dir) {
    case DIR_NW: dx = -16, dy = -32; break;
    case DIR_NE: dx = 16, dy = -32; break;
    case DIR_E: dx = 32; break;
    case DIR_SE: dx = 16, dy = 32; break;
    case DIR_SW: dx = -16, dy = 32; break;
    case DIR_W: dx = -32; break;
    default: return wxRect();
    }
    const int wx0 = (int)(x / zoom), wy0 = (int)(y / zoom);
    x += dx;
    y += dy;
    const int wx1 = (int)(x / zoom), wy1 = (int)(y / zoom);
    PathsShown = 1;
    if (ReplayPen)
        dc.SetPen(*ReplayPen);
    dc.DrawLine(wx0, wy0, wx1, wy1);
    return wxRect(wxPoint(std::min(wx0, wx1) - 2, std::min(wy0, wy1) - 2),
                  wxPoint(std::max(wx0, wx1) + 2, std::max(wy0, wy1) + 2));
}

void MyMap::DrawUnitPath(HxCanvas &dc, int c, int r, Counter *cnt) {
    DrawUnitPathArea(dc, c, r, cnt);
}

wxRect MyMap::DrawUnitPathArea(HxCanvas &dc, int c, int r, Counter *cnt) {
    int x = c, y = r;
    HexToPixel(x, y);
    x += 16;
    y += 16;
    wxRect area;
    for (int i = 0; i < REPLAY_LEN; ++i) {
        const int letter = cnt->GetReplay(i);
        if (!letter)
            break;
        if (const int dir = BackDir(letter))
            area.Union(DrawPathStep(dc, x, y, dir, zoom));
    }
    return area;
}

void MyMap::RepaintUnitPath(int c, int r, Counter *cnt) {
    drawingPath = 1;
    PaintHex(c, r);
    for (int i = 0; i < REPLAY_LEN; ++i) {
        const int letter = cnt->GetReplay(i);
        if (!letter)
            break;
        const int dir = BackDir(letter);
        if (!dir)
            continue;
        // The walk goes on off the map; only hexes on it are painted.
        int nc, nr;
        GetAdjacentHex(dir, c, r, &nc, &nr);
        c = nc;
        r = nr;
        PaintHex(c, r);
    }
    drawingPath = 0;
}

wxRect MyMap::PaintSelectedPaths() {
    wxRect area;
    if (ShowPaths && IsCurHexValid())
        for (Counter *cnt = LineSelected; cnt; cnt = cnt->GetNext())
            area.Union(DrawUnitPathArea(buffer, cur.x, cur.y, cnt));
    return area;
}

void MyMap::PaintPathOverlays() {
    PaintSelectedPaths();
    if (previewDrawn && IsCurHexValid())
        DrawPathPreview(buffer, cur.x, cur.y, previewEndX, previewEndY);
}

void MyMap::DrawSelectedPaths() {
    const wxRect area = PaintSelectedPaths();
    if (!area.IsEmpty())
        ShowBufferRect(area);
}

void MyMap::UpdatePaths() {
    if (!ShowPaths || !IsCurHexValid())
        return;
    Counter *stack = GetSit(cur.x, cur.y)->GetStack();
    if (!stack) {
        DrawSelectedPaths();
        return;
    }
    if (PathsShown)
        for (Counter *cnt = stack; cnt; cnt = cnt->GetNext())
            RepaintUnitPath(cur.x, cur.y, cnt);
    PathsShown = 0;
}
