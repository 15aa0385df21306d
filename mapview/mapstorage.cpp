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

void MyMap::AllocMap() {
    hexRows = new (std::nothrow) MyHex *[height]();
    if (!hexRows)
        MapCorrupted("Can't allocate mem for map hex-row pointers!\nMap is now corrupted, exiting.");
    sitRows = new (std::nothrow) MySit *[height]();
    if (!sitRows)
        MapCorrupted("Can't allocate mem for situation data rows!\nMap is now corrupted, exiting.");
    for (int r = 0; r < height; ++r) {
        hexRows[r] = new (std::nothrow) MyHex[width];
        sitRows[r] = hexRows[r] ? new (std::nothrow) MySit[width] : nullptr;
        if (!hexRows[r] || !sitRows[r])
            MapCorrupted("Can't allocate memory map rows!\nMap is now corrupted, exiting.");
    }
}

void MyMap::FreeMap() {
    ReleaseSelection();
    // No selection or outline may point into the map that goes.
    cur = wxPoint(-1, -1);
    hiliteX = hiliteY = -1;
    for (int r = 0; r < height; ++r) {
        if (hexRows && hexRows[r]) {
            for (int c = 0; c < width; ++c)
                hexRows[r][c].ClearCities();
            delete[] hexRows[r];
        }
        if (sitRows && sitRows[r]) {
            for (int c = 0; c < width; ++c)
                sitRows[r][c].DeleteCounters();
            delete[] sitRows[r];
        }
    }
    delete[] hexRows;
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
