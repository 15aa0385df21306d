// The progress box of the file readers: a grey box with the caption and a
// sunken bar that fills from left to right, drawn over the map in the back
// buffer and shown at once. The reader's final repaint takes it away.
#include "mapview/mymap.h"

namespace {

const HxColour lightGrey(192, 192, 192);
const HxColour darkFrame(60, 60, 60);
const HxColour lightFrame(230, 230, 230);

}  // namespace

void MyMap::DrawProgress(const char *caption) {
    int w, h;
    GetClientSize(&w, &h);
    const int left = w / 2 - 100, top = h / 2 - 50;
    progressLeft = left;
    progressTop = top;
    progressX = -1;

    HxCanvas &dc = buffer;
    dc.SetBrush(HxBrush(lightGrey));
    dc.SetPen(HxPen(HX_BLACK));
    dc.DrawRectangle(left, top, 200, 80);
    dc.DrawText(caption, left + 30, top + 10, *wxNORMAL_FONT);
    dc.SetPen(HxPen(darkFrame));
    dc.DrawLine(left + 49, top + 50, left + 49, top + 30);
    dc.DrawLine(left + 49, top + 30, left + 151, top + 30);
    dc.SetPen(HxPen(lightFrame));
    dc.DrawLine(left + 151, top + 30, left + 151, top + 50);
    dc.DrawLine(left + 151, top + 50, left + 49, top + 50);
    dc.SetBrush(HxBrush(HX_WHITE));
    dc.SetPen(HxPen(HX_WHITE));
    dc.DrawRectangle(left + 50, top + 31, 100, 18);
    dc.SetPen(HxPen(HX_BLACK));

    ShowBufferRect(wxRect(left, top, 200, 80));
    Update();
}

void MyMap::ProgressRow(int row, int rows) {
    if (rows <= 0)
        return;
    const int x = progressLeft + 50 + row * 100 / rows;
    if (x == progressX)
        return;
    progressX = x;
    buffer.SetPen(HxPen(HX_BLACK));
    buffer.DrawLine(x, progressTop + 32, x, progressTop + 48);
    if (x != 0)
        buffer.DrawLine(x - 1, progressTop + 32, x - 1, progressTop + 48);
    ShowBufferRect(wxRect(x - 1, progressTop + 32, 2, 16));
    Update();
}
