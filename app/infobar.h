// The info bar at the top of the main frame's left column: the game date and
// the phasing side and phase on top, below them what lies under the mouse
// pointer on the map. It only shows texts that others hand to it.
#pragma once

#include "mapview/frameservices.h"

#include <wx/window.h>

class wxStaticText;

class MyInfoBar : public wxWindow, public InfoBarView {
  public:
    MyInfoBar(wxWindow *parent, wxWindowID id, const wxPoint &pos, const wxSize &size);
    ~MyInfoBar() override;

    // The date and the side-and-phase texts (bytes).
    void SetTopTexts(const char *date, const char *phase);
    // The hex under the pointer; every text is bytes, none may be null.
    void SetHexInfo(const char *mapId, const char *hexNumber, const char *terrain, const char *hexside,
                    const char *other, const char *road, const char *city, const char *zone,
                    const char *weather) override;

    // The value fields, for whoever needs to read them back.
    wxStaticText *GetDateField() const { return date; }
    wxStaticText *GetPhaseField() const { return phase; }
    wxStaticText *GetHexIdField() const { return hexId; }
    wxStaticText *GetTerrainField() const { return terrain; }
    wxStaticText *GetHexsideField() const { return hexside; }
    wxStaticText *GetRoadField() const { return road; }
    wxStaticText *GetOtherField() const { return other; }
    wxStaticText *GetWeatherField() const { return weather; }
    wxStaticText *GetContentsField() const { return contents; }

  private:
    wxStaticText *date;
    wxStaticText *phase;
    wxStaticText *hexId;
    wxStaticText *terrain;
    wxStaticText *hexside;
    wxStaticText *road;
    wxStaticText *other;
    wxStaticText *weather;
    wxStaticText *contents;
};
