/*
 * Shows the read-only "Hex Info" dialog for one hex. The constructor builds three framed groups
 * whose placeholder texts set the first layout. Only some labels are kept as members; the combat
 * effects and movement point values stay fixed texts. OnInitDialog calls InitControls, which
 * copies the strings of the global HexInfoTexts into those labels, remembers the terrain, refits
 * the dialog and repaints the picture panel. OnPaint draws that terrain's clear tile. The bold
 * font is shared by every instance, made on first use and deleted by a wxModule when the toolkit
 * shuts down.
 */
#include "dialogs/hexdlg.h"

#include "gfx/canvas.h"
#include "model/hextype.h"
#include "model/latin1.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/font.h>
#include <wx/module.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

// The opener fills this before showing the dialog; InitControls reads its terrain and the fields
// texts by index.
HexInfoRecord HexInfoTexts;

namespace {

// The dialog's bold font, made on first use: fonts made before the toolkit
// starts come out invalid. Freed when the toolkit shuts down.
wxFont *HexDlgFont = nullptr;

// The first call makes an 8-point bold roman font; later calls return the same object.
const wxFont &BoldFont() {
    if (!HexDlgFont)
        HexDlgFont = new wxFont(8, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false);
    return *HexDlgFont;
}

class HexDlgFontModule : public wxModule {
  public:
    bool OnInit() override { return true; }
    // The pointer is reset so that a later BoldFont call would make a new font rather than use a
    // deleted one.
    void OnExit() override {
        delete HexDlgFont;
        HexDlgFont = nullptr;
    }

  private:
    wxDECLARE_DYNAMIC_CLASS(HexDlgFontModule);
};

// The registration lets wxWidgets find the module and run its OnExit at shutdown.
wxIMPLEMENT_DYNAMIC_CLASS(HexDlgFontModule, wxModule);


// A width of -1 leaves the width to the toolkit; the height is always the toolkit's.
wxStaticText *Text(wxWindow *parent, const wxString &label, int width = -1, long style = 0) {
    return new wxStaticText(parent, wxID_ANY, label, wxDefaultPosition, wxSize(width, -1), style);
}

wxStaticText *Bold(wxStaticText *t) {
    t->SetFont(BoldFont());
    // Resized after the font change so that the larger bold text is not cut at the size measured
    // in the default font.
    t->SetSize(t->GetBestSize());
    return t;
}

}  // namespace

wxBEGIN_EVENT_TABLE(HexDlg, wxDialog)
    EVT_INIT_DIALOG(HexDlg::OnInitDialog)
wxEND_EVENT_TABLE()

HexDlg::HexDlg(wxWindow *parent)
    : wxDialog(parent, wxID_ANY, "Hex Info", wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU) {
    auto *top = new wxBoxSizer(wxVERTICAL);

    // Hex properties.
    auto *props = new wxStaticBoxSizer(wxVERTICAL, this, "Hex properties");
    wxWindow *pb = props->GetStaticBox();
    auto *grid = new wxFlexGridSizer(2, 5, 5);
    // Adds a label and its value as one row of the two-column grid.
    auto row = [&](wxWindow *label, wxWindow *value) {
        grid->Add(label, 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(value, 0, wxALIGN_CENTER_VERTICAL);
    };
    // Wraps the value in its own horizontal box before it goes into the grid.
    auto rowSizer = [&](const char *label, wxWindow *value) {
        auto *box = new wxBoxSizer(wxHORIZONTAL);
        box->Add(value);
        grid->Add(Text(pb, label), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(box, 0, wxALIGN_CENTER_VERTICAL);
    };
    // A 30×30 raised panel that OnPaint draws the terrain tile on.
    picture = new wxPanel(pb, wxID_ANY, wxDefaultPosition, wxSize(30, 30), wxBORDER_RAISED);
    picture->Bind(wxEVT_PAINT, &HexDlg::OnPaint, this);
    // Placeholder texts that give the labels their first sizes; InitControls replaces them.
    hexField = Text(pb, "1A:1234 (10,20)");
    row(picture, hexField);
    terrainField = Bold(Text(pb, "Wooded rough"));
    row(Text(pb, "Terrain:"), terrainField);
    ownerField = Bold(Text(pb, "Allied"));
    rowSizer("Owner:", ownerField);
    weatherField = Bold(Text(pb, "Clear (zone D)"));
    row(Text(pb, "Weather"), weatherField);
    railroadField = Text(pb, "Wide, broken!");
    rowSizer("Railroad:", railroadField);
    airfieldField = Text(pb, "Capacity: 2 (net 3, 1 hits)");
    row(Text(pb, "Airfield:"), airfieldField);
    portField = Text(pb, "Major port, Capacity 12 (net 12, 0 hits).\nThis is strong natural port.");
    row(Text(pb, "Port:"), portField);
    // This row is never updated: it always shows the same text.
    row(Text(pb, "Coastal defence:"), Text(pb, "2 points (net 2, 0 hits)"));
    stuffField = Text(pb, "- Point city: Tessik\n- Improved Fortress: pelvo");
    row(Text(pb, "Stuff in hex:"), stuffField);
    props->Add(grid, 0, wxALL, 5);
    top->Add(props, 0, wxALL | wxEXPAND, 5);

    // Combat effects: fixed texts.
    auto *combat = new wxStaticBoxSizer(wxVERTICAL, this, "Combat effects");
    wxWindow *cb = combat->GetStaticBox();
    combat->Add(Text(cb, "- No AEC\n- Attacker halved"), 0, wxALL, 20);
    // Three columns; the value and its breakdown get fixed widths of 20 and 200 pixels.
    auto *dieGrid = new wxFlexGridSizer(3, 5, 5);
    dieGrid->Add(Text(cb, "Die modifier:"));
    dieGrid->Add(Text(cb, "-2", 20));
    dieGrid->Add(Text(cb, "(Hex: -1, Fort: -1)", 200));
    combat->Add(dieGrid, 0, wxALL, 5);
    top->Add(combat, 0, wxALL | wxEXPAND, 5);

    // Movement points (fixed texts) and the harassment.
    auto *movement = new wxStaticBoxSizer(wxHORIZONTAL, this, "Movement points");
    wxWindow *mb = movement->GetStaticBox();
    auto *mpGrid = new wxFlexGridSizer(2, 5, 5);
    const char *const mp[][2] = {{"Infantry:", "2"},  {"Mot/Art:", "\xbdMP+1"},  {"Light:", "1"},
                                 {"Cavalry:", "3"},   {"Mountain:  ", "2"},      {"Ski:", "2"}};
    for (const auto &pair : mp) {
        mpGrid->Add(Text(mb, pair[0]));
        // The values are Latin-1 bytes, so they are converted with that encoding rather than the
        // default one.
        mpGrid->Add(Text(mb, wxString(pair[1], wxConvISO8859_1)));
    }
    movement->Add(mpGrid, 0, wxLEFT, 15);
    auto *harassment = new wxBoxSizer(wxVERTICAL);
    auto *harassmentRow = new wxBoxSizer(wxHORIZONTAL);
    harassmentRow->Add(Text(mb, "Harassment:"), 0, wxRIGHT, 5);
    harassmentField = Bold(Text(mb, "+1 MP"));
    harassmentRow->Add(harassmentField);
    harassment->Add(harassmentRow);
    // Shown or hidden by InitControls according to the harassment text.
    harassmentNote = Text(mb, "Harassment is not included in\nMP's show left.");
    // Kept off the box's frame on the right.
    harassment->Add(harassmentNote, 0, wxTOP | wxRIGHT, 5);
    movement->Add(harassment, 0, wxLEFT, 30);
    top->Add(movement, 0, wxALL | wxEXPAND, 5);

    auto *buttons = new wxBoxSizer(wxHORIZONTAL);
    // The only button uses wxID_OK, so the standard handling closes the modal dialog with OK;
    // there is no Cancel.
    buttons->Add(new wxButton(this, wxID_OK, "Close"));
    top->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);

    SetAutoLayout(true);
    SetSizer(top);
    // Fits the dialog to its contents, makes that its minimum size and centres it.
    top->Fit(this);
    top->SetSizeHints(this);
    Centre(wxBOTH);
}

HexDlg::~HexDlg() = default;

void HexDlg::OnInitDialog(wxInitDialogEvent &) { InitControls(); }

void HexDlg::InitControls() {
    const HexInfoRecord &r = HexInfoTexts;
    // Kept for GetPicture, which paints the tile of this terrain.
    terrain = r.terrain;
    hexField->SetLabelText(Latin1(r.fields[0]));
    terrainField->SetLabelText(Latin1(r.fields[1]));
    ownerField->SetLabelText(Latin1(r.fields[2]));
    weatherField->SetLabelText(Latin1(r.fields[3]));
    railroadField->SetLabelText(Latin1(r.fields[4]));
    harassmentField->SetLabelText(Latin1(r.fields[5]));
    // "-" says there are no hits: the note would only puzzle then.
    harassmentNote->Show(r.fields[5].size() > 1);
    airfieldField->SetLabelText(Latin1(r.fields[6]));
    portField->SetLabelText(Latin1(r.fields[7]));
    stuffField->SetLabelText(Latin1(r.fields[9]));
    // Long port and city texts widen the dialog rather than being cut.
    GetSizer()->SetSizeHints(this);
    // Lays the controls out again at the new label sizes.
    Layout();
    // Repaints the panel so that it shows the new terrain's tile.
    picture->Refresh();
}

// The clear tile of the hex type for the stored terrain; when it is null, OnPaint draws nothing.
const HxCanvas *HexDlg::GetPicture() const { return GetHexType(terrain).tiles[TILE_CLEAR]; }

void HexDlg::OnPaint(wxPaintEvent &) {
    wxPaintDC dc(picture);
    // Copies the whole tile to the panel's top-left corner.
    if (const HxCanvas *tile = GetPicture())
        tile->CopyTo(dc, 0, 0, 0, 0, tile->GetWidth(), tile->GetHeight());
}
