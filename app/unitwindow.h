// The unit list: the lower part of the main frame's left column, one row for
// each counter of the selected hex, and the list of selected counters.
#pragma once

#include <wx/scrolwin.h>

class Counter;
class MyMap;

class MyUnitWindow : public wxScrolledWindow {
  public:
    MyUnitWindow(wxWindow *parent, wxWindowID id, const wxPoint &pos, const wxSize &size);
    ~MyUnitWindow() override;

    void SetMap(MyMap *m) { map = m; }
    MyMap *GetMap() const { return map; }

  private:
    MyMap *map = nullptr;
};
