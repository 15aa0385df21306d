// Zoom steps and the scroll bars. The zoom factor divides: at 2 the map is
// shown at half its size. One scroll unit is one window pixel. The scroll
// commands are still to come.
#include "mapview/mymap.h"

#include <wx/msgdlg.h>

#include <algorithm>

const float ZoomSteps[ZOOM_STEPS] = {0.5f, 1.0f, 1.5f, 2.0f, 4.0f, 8.0f, 16.0f};

void MyMap::SetMapScrollbars(int x, int y) {
    if (x < 0 || y < 0) {
        // Keep the view: its start in map pixels.
        int vx, vy;
        GetViewStart(&vx, &vy);
        x = (int)(vx * zoom);
        y = (int)(vy * zoom);
    }
    const int unitsX = (int)(32 * width / zoom), unitsY = (int)((32 * height + 3) / zoom);
    // The toolkit keeps a position past the end on GTK; the view would then
    // show more than the map and the scroll bars would disagree with it.
    int w, h;
    GetClientSize(&w, &h);
    const int posX = std::max(0, std::min((int)(x / zoom), unitsX - w));
    const int posY = std::max(0, std::min((int)(y / zoom), unitsY - h));
    SetScrollbars(1, 1, unitsX, unitsY, posX, posY, true);
}

void MyMap::SetZoom(float factor) {
    // The map pixel at the top-left corner stays there.
    int vx, vy;
    GetViewStart(&vx, &vy);
    const int x = (int)(vx * zoom), y = (int)(vy * zoom);
    zoom = factor;
    SetMapScrollbars(x, y);
}

void MyMap::Zoom(int step) {
    float factor = 1.0f;
    if (step != 0) {
        int i = 0;
        while (i < ZOOM_STEPS && ZoomSteps[i] != zoom)
            ++i;
        if (i < ZOOM_STEPS) {
            const int next = step < 0 ? i - 1 : i + 1;
            if (next < 0 || next >= ZOOM_STEPS)
                return;  // already at the end of the steps
            factor = ZoomSteps[next];
        }
    }
    SetZoom(factor);
    Refresh(false);
}

void MyMap::CenterOnHex(int c, int r) {
    const int x = 32 * c + 16 * (r & 1), y = 32 * r;
    int w, h;
    GetClientSize(&w, &h);
    // The cell's centre (16, 16) at the middle of the client area.
    int vx = (int)(x + 16 - (w / 2) * zoom), vy = (int)(y + 16 - (h / 2) * zoom);
    if (vx < 0)
        vx = 0;
    if (vy < 0)
        vy = 0;
    SetMapScrollbars(vx, vy);
    Refresh(false);
}

void MyMap::CmScroll(int) { wxMessageBox("Scroll: TODO", "HXM", wxOK); }
