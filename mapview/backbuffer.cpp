// The back buffer of the map window. The toolkit keeps no window contents
// on GTK and drawing on a client device context is unreliable, so every
// picture is made in the buffer and the paint handler copies the parts the
// toolkit asks for. Areas marked dirty are painted into the buffer first.
#include "mapview/mymap.h"

#include <wx/dcclient.h>

void MyMap::Refresh(bool eraseBackground, const wxRect *rect) {
    if (rect)
        dirty.Union(*rect);
    else
        dirty.Union(wxRect(0, 0, buffer.GetWidth(), buffer.GetHeight()));
    wxScrolledWindow::Refresh(eraseBackground, rect);
}

void MyMap::ShowBufferRect(const wxRect &rect) { wxScrolledWindow::Refresh(false, &rect); }

void MyMap::ScrollWindow(int dx, int dy, const wxRect *) {
    // The buffer moves with the view; only the strips brought into view are
    // left to the painter, and the whole window is shown again.
    const int w = buffer.GetWidth(), h = buffer.GetHeight();
    HxCanvas moved(w, h, HX_WHITE);
    moved.Blit(dx, dy, w, h, buffer, 0, 0);
    buffer = moved;
    dirty.Offset(dx, dy);
    wxRegion exposed(0, 0, w, h);
    exposed.Subtract(wxRect(dx, dy, w, h));
    dirty.Union(exposed);
    dirty.Intersect(wxRect(0, 0, w, h));
    wxScrolledWindow::Refresh(false);
}

bool MyMap::SizeBuffer() {
    int w, h;
    GetClientSize(&w, &h);
    if (w < 0)
        w = 0;
    if (h < 0)
        h = 0;
    if (w == buffer.GetWidth() && h == buffer.GetHeight())
        return false;
    buffer.Create(w, h, HX_WHITE);
    dirty = wxRegion(0, 0, w, h);
    return true;
}

void MyMap::OnSize(wxSizeEvent &event) {
    SizeBuffer();
    Refresh(false);
    event.Skip();  // the scroll bars follow the new size
}

void MyMap::OnPaint(wxPaintEvent &) {
    wxPaintDC dc(this);
    if (SizeBuffer())
        wxScrolledWindow::Refresh(false);  // a new buffer is shown whole
    std::vector<wxRect> shown, toPaint;
    for (wxRegionIterator it(GetUpdateRegion()); it; ++it) {
        const wxRect r = it.GetRect();
        shown.push_back(r);
        wxRegion part(dirty);
        part.Intersect(r);
        for (wxRegionIterator p(part); p; ++p)
            toPaint.push_back(p.GetRect());
        dirty.Subtract(r);
    }
    if (!toPaint.empty())
        PaintMapArea(toPaint);
    for (const wxRect &r : shown)
        buffer.CopyTo(dc, r.x, r.y, r.x, r.y, r.width, r.height);
}

void MyMap::OnEraseBackground(wxEraseEvent &) {}
