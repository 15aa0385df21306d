#include "app/childwindows.h"

#include "app/hxm.h"
#include "app/settings.h"
#include "mapview/tilepaths.h"

MyInfoBar *MyFrame::NewInfoBar(const wxPoint &pos, const wxSize &size) {
    return new MyInfoBar(this, wxID_ANY, pos, size);
}

MyUnitWindow *MyFrame::NewUnitWindow(const wxPoint &pos, const wxSize &size) {
    return new MyUnitWindow(this, wxID_ANY, pos, size);
}

MyMap *MyFrame::NewMap(const wxPoint &pos, const wxSize &size) {
    // The map window loads its tiles while it is built: the stored tile set
    // is chosen first, and a later change shows after the next start.
    SelectTileSet(TileSet);
    return new MyMap(this, wxID_ANY, pos, size, wxRETAINED | wxNO_FULL_REPAINT_ON_RESIZE);
}

void MyFrame::LinkChildWindows() {
    if (map) {
        map->SetUnitWindow(unitWindow);
        map->SetInfoBar(infoBar);
    }
    if (unitWindow)
        unitWindow->SetMap(map);
}
