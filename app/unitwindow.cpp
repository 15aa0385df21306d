#include "app/unitwindow.h"

MyUnitWindow::MyUnitWindow(wxWindow *parent, wxWindowID id, const wxPoint &pos, const wxSize &size)
    : wxScrolledWindow(parent, id, pos, size, wxHSCROLL | wxVSCROLL) {
    SetBackgroundColour(*wxWHITE);
}

MyUnitWindow::~MyUnitWindow() = default;
