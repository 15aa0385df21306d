/*
 * Builds the "Settings" dialog from three boxed groups, Graphics, Quickscroll and Movement, then
 * two loose boxes and the shared button row. DisplayOptionsDlgData is the transfer record.
 * OnInitDialog copies it into the controls when the dialog opens. StoreValues copies the controls
 * back as bytes of 0 or 1 plus the tile index, and is called only after OK. The quick-scroll speed
 * has no control: it is set before showing, clamped at init and read back through
 * GetQuickScrollSpeed.
 */
#include "dialogs/settingsdlg.h"

#include "dialogs/dlgprotocol.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

// One record shared by every DisplayOptionsDlg, valid between the opener filling it and reading it
// back.
DisplayOptionsDlgRecord DisplayOptionsDlgData;

namespace {

// Every control has the id -1: its name tells it apart.
wxCheckBox *AddBox(wxWindow *parent, wxSizer *sizer, const char *label, const char *name) {
    // The box starts unticked; OnInitDialog sets it from the record, and the name goes to the
    // control as its window name.
    auto *box = new wxCheckBox(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                               name);
    sizer->Add(box, 0, wxALL, 2);
    return box;
}

// A box of its own holds each pair, so each pair is a radio group of its own.
void AddCorpsMarkerPair(wxWindow *parent, wxSizer *row, const char *title, const char *side,
                        wxRadioButton *&attack, wxRadioButton *&defence) {
    // The buttons are children of the static box rather than the dialog, as wx recommends for
    // controls inside a wxStaticBoxSizer.
    auto *box = new wxStaticBoxSizer(wxVERTICAL, parent, title);
    wxWindow *inBox = box->GetStaticBox();
    // wxRB_GROUP starts a new group at each attack button, so switching on an allied button never
    // switches off an axis one.
    attack = new wxRadioButton(inBox, wxID_ANY, "Show attack strength", wxDefaultPosition, wxDefaultSize,
                               wxRB_GROUP, wxDefaultValidator, wxString(side) + "Attack");
    defence = new wxRadioButton(inBox, wxID_ANY, "Show defence strength", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, wxString(side) + "Defence");
    box->Add(attack, 0, wxALL, 2);
    box->Add(defence, 0, wxALL, 2);
    row->Add(box, 0, wxALL, 5);
}

// Turns a control's state into exactly 1 or 0 for the record's byte fields.
unsigned char Byte(bool on) { return on ? 1 : 0; }

}  // namespace

wxBEGIN_EVENT_TABLE(DisplayOptionsDlg, wxDialog)
    EVT_INIT_DIALOG(DisplayOptionsDlg::OnInitDialog)
wxEND_EVENT_TABLE()

DisplayOptionsDlg::DisplayOptionsDlg(wxWindow *parent) : wxDialog(parent, wxID_ANY, "Settings") {
    auto *top = new wxBoxSizer(wxVERTICAL);

    auto *graphics = new wxStaticBoxSizer(wxVERTICAL, this, "Graphics");
    // Every control in this group is a child of the group's static box.
    wxWindow *g = graphics->GetStaticBox();
    auto *tileRow = new wxBoxSizer(wxHORIZONTAL);
    tileRow->Add(new wxStaticText(g, wxID_ANY, "Map tiles:"), 0, wxALL | wxALIGN_CENTRE_VERTICAL, 2);
    // Entry 0 and entry 1 are the record's tileSet values 0 and 1.
    const wxString tiles[] = {"Standard HXM tiles", "Tiles by Vendo K. Ruml"};
    tileList = new wxChoice(g, wxID_ANY, wxDefaultPosition, wxDefaultSize, 2, tiles, 0, wxDefaultValidator,
                            "TileSet");
    tileRow->Add(tileList, 0, wxALL, 2);
    graphics->Add(tileRow, 0);
    oldSymbolsBox = AddBox(g, graphics, "Old HXM style flagpoles instead of counters on map", "OldMapSymbols");
    corpsMarkersBox = AddBox(g, graphics, "Show corps markers displayig stack strength on map", "UseCorpsMarkers");
    auto *pairs = new wxBoxSizer(wxHORIZONTAL);
    // Axis first, then Allied, side by side in one row under the two boxes above.
    AddCorpsMarkerPair(g, pairs, "Axis corps markers", "Axis", axisAttack, axisDefence);
    AddCorpsMarkerPair(g, pairs, "Allied corps markers", "Allied", alliedAttack, alliedDefence);
    graphics->Add(pairs, 0, wxALIGN_CENTRE_HORIZONTAL);
    weatherBox = AddBox(g, graphics, "Weather aware map graphics", "ShowWeather");
    top->Add(graphics, 0, wxEXPAND | wxALL, 5);

    auto *scroll = new wxStaticBoxSizer(wxVERTICAL, this, "Quickscroll");
    wxWindow *s = scroll->GetStaticBox();
    quickScrollBox =
        AddBox(s, scroll, "Enable Quickscroll (by moving mouse while pressing left button)", "QScrollEna");
    mirrorBox = AddBox(s, scroll, "Mirror directions", "QScrollMir");
    top->Add(scroll, 0, wxEXPAND | wxALL, 5);

    auto *movement = new wxStaticBoxSizer(wxVERTICAL, this, "Movement");
    wxWindow *m = movement->GetStaticBox();
    grayHexesBox = AddBox(m, movement, "Gray unreachable hexes", "GrayHexes");
    clickToMoveBox = AddBox(m, movement, "Mouse click moves selected units", "ClickToMove");
    showMpsBox = AddBox(m, movement, "Show Mp's on map", "ShowMpsOnMap");
    top->Add(movement, 0, wxEXPAND | wxALL, 5);

    auto *loose = new wxBoxSizer(wxVERTICAL);
    transparentTextBox = AddBox(this, loose, "Transparent stack strength text background", "TransparentText");
    backupsBox = AddBox(this, loose, "Make backup copy ('name.bak') of the scenario file when saving", "MakeBackups");
    top->Add(loose, 0, wxEXPAND | wxALL, 5);

    AddButtonRow(this, top);
    FinishDialogLayout(this, top);
}

void DisplayOptionsDlg::OnInitDialog(wxInitDialogEvent &) {
    const DisplayOptionsDlgRecord &r = DisplayOptionsDlgData;
    weatherBox->SetValue(r.weatherGraphics);
    transparentTextBox->SetValue(r.transparentText);
    // On GTK a pair always has one button on: turning one on is what counts.
    if (r.axisAttack)
        axisAttack->SetValue(true);
    // If both bytes of a pair are set, the defence button, switched on second, is the one left on.
    if (r.axisDefence)
        axisDefence->SetValue(true);
    if (r.alliedAttack)
        alliedAttack->SetValue(true);
    if (r.alliedDefence)
        alliedDefence->SetValue(true);
    quickScrollBox->SetValue(r.quickScroll);
    mirrorBox->SetValue(r.mirror);
    backupsBox->SetValue(r.backups);
    grayHexesBox->SetValue(r.grayHexes);
    clickToMoveBox->SetValue(r.clickToMove);
    showMpsBox->SetValue(r.showMps);
    oldSymbolsBox->SetValue(r.oldSymbols);
    corpsMarkersBox->SetValue(r.corpsMarkers);
    // An index that names no entry leaves the list without a choice.
    tileList->SetSelection(r.tileSet >= 0 && r.tileSet < (int)tileList->GetCount() ? r.tileSet : wxNOT_FOUND);
    // For example, a speed of 7 becomes 4, and 0 or anything negative becomes 1.
    if (quickScrollSpeed > 4)
        quickScrollSpeed = 4;
    if (quickScrollSpeed < 1)
        quickScrollSpeed = 1;
}

// Every control is read whether the user changed it or not; each byte of the record is
// overwritten.
void DisplayOptionsDlg::StoreValues() {
    DisplayOptionsDlgRecord &r = DisplayOptionsDlgData;
    r.alliedAttack = Byte(alliedAttack->GetValue());
    r.alliedDefence = Byte(alliedDefence->GetValue());
    r.axisAttack = Byte(axisAttack->GetValue());
    r.axisDefence = Byte(axisDefence->GetValue());
    r.backups = Byte(backupsBox->GetValue());
    r.weatherGraphics = Byte(weatherBox->GetValue());
    r.transparentText = Byte(transparentTextBox->GetValue());
    r.quickScroll = Byte(quickScrollBox->GetValue());
    r.mirror = Byte(mirrorBox->GetValue());
    r.grayHexes = Byte(grayHexesBox->GetValue());
    r.clickToMove = Byte(clickToMoveBox->GetValue());
    r.showMps = Byte(showMpsBox->GetValue());
    r.oldSymbols = Byte(oldSymbolsBox->GetValue());
    r.corpsMarkers = Byte(corpsMarkersBox->GetValue());
    // GetSelection gives wxNOT_FOUND, which is -1, when nothing is chosen, matching the record's
    // -1 for none.
    r.tileSet = tileList->GetSelection();
}
