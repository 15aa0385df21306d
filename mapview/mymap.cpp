// The map window's construction, in the order that fills the tables and
// loads every bitmap, and its destruction.
#include "mapview/mymap.h"

#include "mapview/bitmapcheck.h"
#include "mapview/resources.h"
#include "mapview/symbols.h"
#include "mapview/tilepaths.h"
#include "model/gamestate.h"
#include "model/hextype.h"
#include "model/nationalities.h"
#include "model/unittypes.h"

#include <wx/timer.h>

MyMap *TheMap = nullptr;
wxPoint cur(-1, -1);

wxBEGIN_EVENT_TABLE(MyMap, wxScrolledWindow)
    EVT_PAINT(MyMap::OnPaint)
    EVT_ERASE_BACKGROUND(MyMap::OnEraseBackground)
    EVT_TIMER(MAP_TIMER_ID, MyMap::OnTimer)
    EVT_SIZE(MyMap::OnSize)
    EVT_MOTION(MyMap::OnMotion)
    EVT_LEFT_DOWN(MyMap::OnLeftDown)
    EVT_LEFT_UP(MyMap::OnLeftUp)
    EVT_LEFT_DCLICK(MyMap::OnLeftDClick)
    EVT_RIGHT_DOWN(MyMap::OnRightDown)
wxEND_EVENT_TABLE()

MyMap::MyMap(wxWindow *parent, wxWindowID id, const wxPoint &pos, const wxSize &size, long)
    : wxScrolledWindow(parent, id, pos, size, wxHSCROLL | wxVSCROLL) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SizeBuffer();

    TheMap = this;
    zoom = 1.0f;
    pathWalking = 0;
    SetBackgroundColour(*wxWHITE);

    CMV = 1;
    cur = wxPoint(-1, -1);

    LoadBuiltInCRT();
    bitmaps = new MapBitmaps;
    // Terrain tiles are not checked; the pens, the map symbols with their
    // checks, the fixed bitmaps, the glyph font and the replay pen follow.
    LoadTerrainTiles();
    LoadMapGraphics(pens, *bitmaps);
    LoadBuiltInTEC();

    // Once more, unchecked: the tile set's own river-ice pictures replace
    // those of the fixed folder.
    LoadTerrainTiles();
    LoadMapSymbols(*bitmaps);

    LoadUnitTypeSymbols([](const char *path) { return LoadBitmapFile(path); });
    ClearCorpsMarkers();
    ComposeAirSymbols(CreateActiveAirgrpBitmap);
    ComposeShipSymbols(CreateShipBitmap);

    timer = new wxTimer(this, MAP_TIMER_ID);
    timer->Start(50);

    width = 40;
    height = 40;
    AllocMap();
    SetMapScrollbars(0, 0);
}

MyMap::~MyMap() {
    timer->Stop();
    delete timer;
    FreeMap();
    FreeNationalitySymbols();
    FreeUnitTypeSymbols();
    FreeHexTypeTiles();
    FreeMapGraphics(*bitmaps);
    delete bitmaps;
    if (TheMap == this)
        TheMap = nullptr;
}

void MyMap::LoadTerrainTiles() { LoadHexTypeTiles(LoadTerrainTile); }

void MyMap::OnTimer(wxTimerEvent &) {}
