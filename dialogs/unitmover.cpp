#include "dialogs/unitmover.h"

#include "mapview/mymap.h"
#include "model/hxmmessage.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include <algorithm>
#include <initializer_list>

wxBEGIN_EVENT_TABLE(MoveUnits, wxDialog)
    EVT_INIT_DIALOG(MoveUnits::OnInitDialog)
    EVT_BUTTON(UM_EAST, MoveUnits::OnEast)
    EVT_BUTTON(UM_NORTHEAST, MoveUnits::OnNortheast)
    EVT_BUTTON(UM_NORTHWEST, MoveUnits::OnNorthwest)
    EVT_BUTTON(UM_SOUTHEAST, MoveUnits::OnSoutheast)
    EVT_BUTTON(UM_SOUTHWEST, MoveUnits::OnSouthwest)
    EVT_BUTTON(UM_WEST, MoveUnits::OnWest)
    EVT_BUTTON(UM_HOME, MoveUnits::OnHome)
    EVT_BUTTON(UM_CLOSE, MoveUnits::OnClose)
    EVT_CLOSE(MoveUnits::OnCloseBox)
wxEND_EVENT_TABLE()

namespace {

// A direction button as small as its label allows: GTK shows no label at
// all on a button narrower than its padding.
wxButton *Small(wxWindow *parent, int id, const char *label) {
    return new wxButton(parent, id, label, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
}

// The direction buttons all as wide as the widest, and never narrower than
// the panel's 30 pixels, so that the rows line up like the hexes round the
// stack.
void SameWidth(std::initializer_list<wxWindow *> buttons) {
    int width = 30;
    for (wxWindow *b : buttons)
        width = std::max(width, b->GetBestSize().x);
    for (wxWindow *b : buttons)
        b->SetMinSize(wxSize(width, -1));
}

}  // namespace

MoveUnits::MoveUnits(wxWindow *parent, MyMap *map)
    : wxDialog(parent, wxID_ANY, "Unit mover", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      map(map) {
    auto *top = new wxBoxSizer(wxVERTICAL);

    wxButton *northwest = Small(this, UM_NORTHWEST, "NW"), *northeast = Small(this, UM_NORTHEAST, "NE");
    wxButton *west = Small(this, UM_WEST, "W"), *home = Small(this, UM_HOME, "Hm"), *east = Small(this, UM_EAST, "E");
    wxButton *southwest = Small(this, UM_SOUTHWEST, "SW"), *southeast = Small(this, UM_SOUTHEAST, "SE");
    SameWidth({northwest, northeast, west, home, east, southwest, southeast});

    auto *north = new wxBoxSizer(wxHORIZONTAL);
    north->Add(northwest, 0, wxTOP | wxLEFT, 5);
    north->Add(northeast, 0, wxTOP | wxRIGHT, 5);
    top->Add(north, 0, wxALIGN_CENTER_HORIZONTAL);

    auto *middle = new wxBoxSizer(wxHORIZONTAL);
    middle->Add(west, 0, wxLEFT, 5);
    middle->Add(home, 0, 0, 0);
    middle->Add(east, 0, wxRIGHT, 5);
    top->Add(middle, 0, wxALIGN_CENTER_HORIZONTAL);

    auto *south = new wxBoxSizer(wxHORIZONTAL);
    south->Add(southwest, 0, wxLEFT, 5);
    south->Add(southeast, 0, wxRIGHT, 5);
    top->Add(south, 0, wxALIGN_CENTER_HORIZONTAL);

    top->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(100, -1)), 0,
             wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    top->Add(new wxButton(this, UM_CLOSE, "Close"), 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);

    SetSizer(top);
    SetAutoLayout(true);
    top->Fit(this);
    top->SetSizeHints(this);
}

void MoveUnits::OnInitDialog(wxInitDialogEvent &) {}
void MoveUnits::OnEast(wxCommandEvent &) { map->CmMoveEast(); }
void MoveUnits::OnNortheast(wxCommandEvent &) { map->CmMoveNortheast(); }
void MoveUnits::OnNorthwest(wxCommandEvent &) { map->CmMoveNorthwest(); }
void MoveUnits::OnSoutheast(wxCommandEvent &) { map->CmMoveSoutheast(); }
void MoveUnits::OnSouthwest(wxCommandEvent &) { map->CmMoveSouthwest(); }
void MoveUnits::OnWest(wxCommandEvent &) { map->CmMoveWest(); }
void MoveUnits::OnHome(wxCommandEvent &) { map->CmUndoMovement(); }
void MoveUnits::OnClose(wxCommandEvent &) { Hide(); }
// The close box hides the panel as Close does; it is never destroyed
// before its map window.
void MoveUnits::OnCloseBox(wxCloseEvent &) { Hide(); }

void MyMap::CmUnitMover() {
    if (unitMover) {
        unitMover->Show(!unitMover->IsShown());
        return;
    }
    auto *panel = new ::MoveUnits(this, this);
    if (!panel->GetHandle()) {
        // Nothing is kept: the next use tries again.
        panel->Destroy();
        ShowMessageBox("Failed to create the initial move-dialog!", "HXM", wxOK);
        return;
    }
    unitMover = panel;
    panel->Show();
}
