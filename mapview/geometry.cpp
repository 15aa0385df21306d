// Where hexes lie: rows are horizontal, odd rows shifted half a hex to the
// right; the cell of hex (c, r) is the 32 x 32 square at map pixel
// (32c + 16 (r mod 2), 32r).
#include "mapview/mymap.h"

#include "model/hex.h"

#include <wx/msgdlg.h>

namespace {

struct DirInfo {
    int dir;
    int evenDc, evenDr;  // neighbour of a hex in an even row
    int oddDc, oddDr;    // and in an odd row
    int opposite;
    char letter;
};

const DirInfo dirs[] = {
    {DIR_NW, -1, -1, 0, -1, DIR_SE, 'f'}, {DIR_NE, 0, -1, 1, -1, DIR_SW, 'c'}, {DIR_E, 1, 0, 1, 0, DIR_W, 'a'},
    {DIR_SE, 0, 1, 1, 1, DIR_NW, 'b'},    {DIR_SW, -1, 1, 0, 1, DIR_NE, 'e'}, {DIR_W, -1, 0, -1, 0, DIR_E, 'd'},
};

const DirInfo *FindDir(int dir) {
    for (const DirInfo &d : dirs)
        if (d.dir == dir)
            return &d;
    return nullptr;
}

void ShowBug(const char *text) { wxMessageBox(text, "HXM", wxOK); }

}  // namespace

void MyMap::PixelToHex(int &x, int &y) const {
    int ox, oy;
    CalcUnscrolledPosition(0, 0, &ox, &oy);
    const int mx = x + (int)(ox * zoom), my = y + (int)(oy * zoom);
    // Truncating divisions: the half cell left of an odd row is column 0.
    y = my / 32;
    x = (mx - 16 * (y & 1)) / 32;
}

void MyMap::HexToPixel(int &c, int &r) const {
    int sx, sy;
    CalcScrolledPosition(0, 0, &sx, &sy);
    c = 32 * c + 16 * (r & 1) + (int)(sx * zoom);
    r = 32 * r + (int)(sy * zoom);
}

int MyMap::GetHexsideAt(int x, int y) const {
    int cx = x, cy = y;
    PixelToHex(cx, cy);
    HexToPixel(cx, cy);
    const int dx = x - cx, dy = y - cy;
    if (dx < 16)
        return dy < 10 ? DIR_NW : dy <= 21 ? DIR_W : DIR_SW;
    return dy < 10 ? DIR_NE : dy <= 21 ? DIR_E : DIR_SE;
}

int MyMap::GetAdjacentHex(int dir, int c, int r, int *nc, int *nr) const {
    const DirInfo *d = FindDir(dir);
    if (!d)
        return 0;
    const bool odd = r & 1;
    *nc = c + (odd ? d->oddDc : d->evenDc);
    *nr = r + (odd ? d->oddDr : d->evenDr);
    return IsOnMap(*nc, *nr);
}

int MyMap::OppositeDir(int dir) {
    const DirInfo *d = FindDir(dir);
    return d ? d->opposite : 0;
}

char dir2replay(int dir) {
    if (const DirInfo *d = FindDir(dir))
        return d->letter;
    ShowBug("BUG: dir2replay: illegal dir\nplease report this bug");
    return 0;
}

int replay2dir(char letter) {
    for (const DirInfo &d : dirs)
        if (d.letter == letter)
            return d.dir;
    ShowBug("BUG: replay2dir: illegal dir\nplease report this bug");
    return 0;
}
