#include "app/infobar.h"
#include "model/latin1.h"

#include <wx/font.h>
#include <wx/module.h>
#include <wx/stattext.h>

namespace {

// The two fonts of the info bar, made on first use (fonts made before the
// toolkit starts come out invalid) and freed when the toolkit shuts down.
wxFont *BarBoldFont = nullptr;
wxFont *BarPlainFont = nullptr;

void MakeFonts() {
    if (!BarBoldFont)
        BarBoldFont = new wxFont(11, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
    if (!BarPlainFont)
        BarPlainFont = new wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
}

class InfoBarFontsModule : public wxModule {
  public:
    bool OnInit() override { return true; }
    void OnExit() override {
        delete BarBoldFont;
        delete BarPlainFont;
        BarBoldFont = BarPlainFont = nullptr;
    }

  private:
    wxDECLARE_DYNAMIC_CLASS(InfoBarFontsModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(InfoBarFontsModule, wxModule);


// A value field: fixed size whatever its text, white behind the text. Texts
// go in with SetLabelText, so an "&" of a name is shown, not taken as a
// mnemonic.
wxStaticText *Field(wxWindow *parent, int x, int y, int w, const wxFont &font) {
    auto *t = new wxStaticText(parent, wxID_ANY, "", wxPoint(x, y), wxSize(w, 17), wxST_NO_AUTORESIZE);
    t->SetFont(font);
    t->SetBackgroundColour(*wxWHITE);
    return t;
}

void Label(wxWindow *parent, const char *text, int x, int y) {
    new wxStaticText(parent, wxID_ANY, text, wxPoint(x, y));
}

}  // namespace

MyInfoBar::MyInfoBar(wxWindow *parent, wxWindowID id, const wxPoint &pos, const wxSize &size)
    : wxWindow(parent, id, pos, size, wxTAB_TRAVERSAL, "infobar") {
    MakeFonts();
    date = Field(this, 3, 5, 70, *BarBoldFont);
    phase = Field(this, 75, 5, 130, *BarBoldFont);
    hexId = Field(this, 3, 30, 60, *BarPlainFont);
    terrain = Field(this, 70, 30, 120, *BarPlainFont);
    Label(this, "Hexside:", 3, 51);
    hexside = Field(this, 70, 50, 120, *BarPlainFont);
    Label(this, "Road:", 3, 71);
    road = Field(this, 70, 70, 120, *BarPlainFont);
    Label(this, "Other:", 3, 91);
    other = Field(this, 70, 90, 120, *BarPlainFont);
    Label(this, "Weather:", 3, 111);
    weather = Field(this, 70, 110, 120, *BarPlainFont);
    contents = Field(this, 3, 130, 185, *BarBoldFont);
}

MyInfoBar::~MyInfoBar() {}

void MyInfoBar::SetTopTexts(const char *dateText, const char *phaseText) {
    date->SetLabelText(Latin1(dateText));
    phase->SetLabelText(Latin1(phaseText));
}

void MyInfoBar::SetHexInfo(const char *mapId, const char *hexNumber, const char *terrainText,
                           const char *hexsideText, const char *otherText, const char *roadText,
                           const char *city, const char *zone, const char *weatherText) {
    hexId->SetLabelText(Latin1(mapId) + ":" + Latin1(hexNumber));
    terrain->SetLabelText(Latin1(terrainText));
    hexside->SetLabelText(Latin1(hexsideText));
    road->SetLabelText(Latin1(roadText));
    other->SetLabelText(Latin1(otherText));
    contents->SetLabelText(Latin1(city));
    weather->SetLabelText(Latin1(weatherText) + " [" + Latin1(zone) + "]");
}
