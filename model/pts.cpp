/*
 * Status markers as map counters: the caption and points appear in the texts, and the points are
 * drawn centred in a circle. The record holds points, kind and caption, and they are read into
 * locals before the marker is set.
 */
#include "model/pts.h"

#include "gfx/canvas.h"
#include "model/counterdraw.h"
#include "art/counterfont.h"
#include "model/countertoken.h"
#include "model/gamestate.h"
#include "model/texttoken.h"
#include "model/tokenreader.h"

#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

MyPts::MyPts(int kindOfPoints) : kindOfPoints((uint8_t)kindOfPoints) { kind = CNT_PTS; }

void MyPts::SetCaption(const char *text) {
    CopyText(caption, sizeof caption, text);
}

void MyPts::GetShortText(char *str) { snprintf(str, COUNTER_TEXT_SIZE, "%s                     ", caption); }

void MyPts::GetLongText(char *str, int detail) {
    static const char *const Details[PTS_KINDS] = {
        "",
        "\nAdded to attack strength",
        "\nAdded to defence strength",
        "\nAdded to AA strength",
        "\nAdded to CD strength",
        "\nAdded to die roll modifier",
    };
    // The kind picks the extra line, and PTS_NONE's entry is empty; 2 points captioned Fort of
    // kind PTS_DEFENCE, with detail set, give "2 pts status marker: Fort" and then "Added to
    // defence strength" on the next line.
    snprintf(str, COUNTER_TEXT_SIZE, "%d pts status marker: %s%s", points, caption,
             detail && kindOfPoints < PTS_KINDS ? Details[kindOfPoints] : "");
}

// The points in a circle.
void MyPts::Draw(HxCanvas *dc, int x, int y, int) {
    if (!dc)
        return;
    DrawMarkerBox(dc, x, y);
    dc->DrawEllipse(x + 2, y + 2, 24, 24);
    dc->SetTextForeground(HX_BLACK);
    const char *text = int2str(points);
    int w = 0, h = 0;
    HxCanvas::GetTextExtent(text, CounterFont7(), &w, &h);
    // The 24-pixel circle starts at x+2, y+2, so x+14 is its centre; half the text extent is taken
    // off so the number sits centred there.
    dc->DrawText(text, x + 14 - w / 2, y + 13 - h / 2, CounterFont7());
}

bool ReadPtsRecord(TokenReader &in, MyPts &p) {
    int points = 0, kindOfPoints = PTS_NONE;
    std::string caption;
    if (!in.ReadInt(&points) || (ScenarioVersion >= 3 && !in.ReadInt(&kindOfPoints)) || !in.ReadToken(&caption))
        return false;
    p.SetPoints(points);
    p.SetType(kindOfPoints);
    char text[PTS_CAPTION_LEN + 1];
    TokenToText(caption, text, sizeof text);
    p.SetCaption(text);
    return true;
}

std::ostream &operator<<(std::ostream &out, MyPts &p) {
    return out << p.GetPoints() << ' ' << p.GetType() << ' ' << TextAsToken(p.GetCaption(), "-") << ' ';
}
