// The map storage: for each row an array of width MyHex and an array of
// width MySit. Each hex owns its cities and each situation its counters.
#include "mapview/mymap.h"

#include "mapview/frameservices.h"
#include "model/hex.h"
#include "model/sit.h"

#include <wx/msgdlg.h>

#include <cstdlib>
#include <new>

bool IsValidMapSize(int w, int h) { return w >= 1 && w <= MAX_MAP_SIDE && h >= 1 && h <= MAX_MAP_SIDE; }

namespace {

[[noreturn]] void MapCorrupted(const char *text) {
    wxMessageBox(text, "HXM", wxOK | wxICON_ERROR);
    exit(-1);
}

}  // namespace

MyHex **MyMap::NewHexRows(int w, int h) {
    MyHex **rows = new (std::nothrow) MyHex *[h]();
    if (!rows)
        MapCorrupted("Can't allocate mem for map hex-row pointers!\nMap is now corrupted, exiting.");
    for (int r = 0; r < h; ++r) {
        rows[r] = new (std::nothrow) MyHex[w];
        if (!rows[r])
            MapCorrupted("Can't allocate memory map rows!\nMap is now corrupted, exiting.");
    }
    return rows;
}

void MyMap::DeleteHexRows(MyHex **rows, int h) {
    // A hex takes its cities with it.
    for (int r = 0; rows && r < h; ++r)
        delete[] rows[r];
    delete[] rows;
}

void MyMap::AdoptHexRows(MyHex **rows) {
    DeleteHexRows(hexRows, height);
    hexRows = rows;
}

void MyMap::AllocMap() {
    hexRows = NewHexRows(width, height);
    sitRows = new (std::nothrow) MySit *[height]();
    if (!sitRows)
        MapCorrupted("Can't allocate mem for situation data rows!\nMap is now corrupted, exiting.");
    for (int r = 0; r < height; ++r) {
        sitRows[r] = new (std::nothrow) MySit[width];
        if (!sitRows[r])
            MapCorrupted("Can't allocate memory map rows!\nMap is now corrupted, exiting.");
    }
}

void MyMap::FreeMap() {
    ReleaseSelection();
    // No selection or outline may point into the map that goes.
    cur = wxPoint(-1, -1);
    hiliteX = hiliteY = -1;
    DeleteHexRows(hexRows, height);
    for (int r = 0; sitRows && r < height; ++r) {
        if (sitRows[r]) {
            for (int c = 0; c < width; ++c)
                sitRows[r][c].DeleteCounters();
            delete[] sitRows[r];
        }
    }
    delete[] sitRows;
    hexRows = nullptr;
    sitRows = nullptr;
}

MyHex *MyMap::GetHex(int c, int r) const { return IsOnMap(c, r) && hexRows ? &hexRows[r][c] : nullptr; }

MySit *MyMap::GetSit(int c, int r) const { return IsOnMap(c, r) && sitRows ? &sitRows[r][c] : nullptr; }

void MyMap::ReleaseSelection() {
    // The unit list gives its selected counters back to the selected hex and
    // empties itself; it is linked once the main frame has made it.
    if (!unitWindow)
        return;
    unitWindow->UnselectAll();
    unitWindow->Clear();
}

void MyMap::ReloadUnitList() {
    if (!unitWindow)
        return;
    ReleaseSelection();
    if (IsCurHexValid())
        unitWindow->AddUnits(GetSit(cur.x, cur.y)->GetStack());
    unitWindow->RefreshList();
}
