#include "app/childwindows.h"

#include "app/hxm.h"

MapPlaceholder::MapPlaceholder(wxWindow *parent, const wxPoint &pos, const wxSize &size, long style)
    : wxWindow(parent, wxID_ANY, pos, size, style) {
    SetBackgroundColour(*wxWHITE);
}

wxWindow *MyFrame::NewInfoBar(const wxPoint &pos, const wxSize &size) {
    return new wxWindow(this, wxID_ANY, pos, size);
}

wxWindow *MyFrame::NewUnitWindow(const wxPoint &pos, const wxSize &size) {
    return new wxWindow(this, wxID_ANY, pos, size);
}

MapPlaceholder *MyFrame::NewMap(const wxPoint &pos, const wxSize &size) {
    return new MapPlaceholder(this, pos, size, wxRETAINED | wxNO_FULL_REPAINT_ON_RESIZE);
}

void MyFrame::LinkChildWindows() {
    if (map) {
        map->SetUnitWindow(unitWindow);
        map->SetInfoBar(infoBar);
    }
}
