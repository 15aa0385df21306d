/*
 * Builds the "Ship Properties" dialog and moves values between its controls and the shared
 * ShipDlgData record. The opener fills ShipDlgData and calls SetClassName and SetNationality
 * before ShowModal. OnInitDialog copies the record's texts into the text controls, fills the
 * nationality and class lists and sets DialogActive. After OK, StoreValues copies the texts back
 * into the same record fields and keeps the chosen nationality and class code in the dialog for
 * GetNationality and GetClass. The ShipFields table is the one mapping between control ids and
 * record fields, so init and store cannot drift apart.
 */
#include "dialogs/shipdlg.h"

#include "dialogs/dlgfields.h"
#include "dialogs/dlgprotocol.h"
#include "dialogs/nationalitylist.h"
#include "mapview/appstate.h"
#include "model/countertoken.h"
#include "model/ship.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <cstring>

// One record for every ShipDlg; it outlives each dialog, so the opener fills it before ShowModal
// and reads it after StoreValues.
ShipDlgRecord ShipDlgData;

namespace {

using TextField = char (ShipDlgRecord::*)[255];

// The text fields with their record fields, in the order the init handler
// fills them and the store copies them back.
const struct {
    int id;
    // A member pointer to one 255-char array, applied as ShipDlgData.*field.
    TextField field;
} ShipFields[] = {
    {ID_SHIP_AA, &ShipDlgRecord::aa},
    {ID_SHIP_NAME, &ShipDlgRecord::name},
    {ID_SHIP_PRIMARY, &ShipDlgRecord::primary},
    {ID_SHIP_SECONDARY, &ShipDlgRecord::secondary},
    {ID_SHIP_THIRD, &ShipDlgRecord::third},
    {ID_SHIP_MAX_HITS, &ShipDlgRecord::maxHits},
    {ID_SHIP_HITS_LEFT, &ShipDlgRecord::hitsLeft},
    {ID_SHIP_PROTECTION, &ShipDlgRecord::protection},
    {ID_SHIP_SPEED, &ShipDlgRecord::speed},
    {ID_SHIP_TORPEDO_STRENGTH, &ShipDlgRecord::torpedoStrength},
    {ID_SHIP_TORPEDO_RELOADS, &ShipDlgRecord::torpedoReloads},
};

// Space in pixels around every field, list, box and group in this dialog.
const int ShipBorder = 2;

// A name of the most characters a ship keeps.
const char *const ShipWidestName = "Generalfeldmarschall von Molt";

// Numbers up to 255 unless told otherwise.
void AddShipField(wxWindow *parent, wxSizer *grid, const char *label, int id, const char *longest = "255") {
    AddFittedGridField(parent, grid, label, id, longest, ShipBorder);
}

}  // namespace

wxBEGIN_EVENT_TABLE(ShipDlg, wxDialog)
    EVT_INIT_DIALOG(ShipDlg::OnInitDialog)
wxEND_EVENT_TABLE()

ShipDlg::ShipDlg(wxWindow *parent) : wxDialog(parent, wxID_ANY, "Ship Properties") {
    auto *top = new wxBoxSizer(wxVERTICAL);

    auto *first = new wxBoxSizer(wxHORIZONTAL);
    auto *identity = new wxBoxSizer(wxVERTICAL);
    nationalityList = new wxChoice(this, ID_SHIP_NATIONALITY);
    identity->Add(nationalityList, 0, wxEXPAND | wxALL, ShipBorder);
    auto *names = new wxFlexGridSizer(2);
    AddShipField(this, names, "Name", ID_SHIP_NAME, ShipWidestName);
    classList = AddGridList(this, names, "Class", ID_SHIP_CLASS, wxDefaultCoord, ShipBorder);
    identity->Add(names);
    first->Add(identity, 0, wxALL, ShipBorder);

    auto *hitsBox = new wxStaticBoxSizer(wxVERTICAL, this, "Hits");
    auto *hits = new wxFlexGridSizer(2);
    // Controls inside a static box sizer are parented to its static box, not to the dialog.
    AddShipField(hitsBox->GetStaticBox(), hits, "Max hits", ID_SHIP_MAX_HITS);
    AddShipField(hitsBox->GetStaticBox(), hits, "Hits left", ID_SHIP_HITS_LEFT);
    hitsBox->Add(hits);
    first->Add(hitsBox, 0, wxALL, ShipBorder);
    top->Add(first);

    auto *second = new wxBoxSizer(wxHORIZONTAL);
    auto *gunneryBox = new wxStaticBoxSizer(wxVERTICAL, this, "Gunnery strengths");
    wxWindow *inGunnery = gunneryBox->GetStaticBox();
    auto *gunnery = new wxFlexGridSizer(2);
    AddShipField(inGunnery, gunnery, "Primary (2 hexes)", ID_SHIP_PRIMARY);
    AddShipField(inGunnery, gunnery, "Secondary (1 hex)", ID_SHIP_SECONDARY);
    AddShipField(inGunnery, gunnery, "Third (1 hex)", ID_SHIP_THIRD);
    AddShipField(inGunnery, gunnery, "Torpedo strength", ID_SHIP_TORPEDO_STRENGTH);
    AddShipField(inGunnery, gunnery, "Torpedo reloads", ID_SHIP_TORPEDO_RELOADS);
    AddShipField(inGunnery, gunnery, "Antiaircraft", ID_SHIP_AA);
    gunneryBox->Add(gunnery);
    second->Add(gunneryBox, 0, wxALL, ShipBorder);
    auto *other = new wxFlexGridSizer(2);
    AddShipField(this, other, "Protection rating", ID_SHIP_PROTECTION, "AA/B");
    AddShipField(this, other, "Speed", ID_SHIP_SPEED);
    radarBox = new wxCheckBox(this, ID_SHIP_RADAR, "Radar equipped");
    other->Add(radarBox, 0, wxALL, ShipBorder);
    second->Add(other, 0, wxALL, ShipBorder);
    top->Add(second);

    AddButtonRow(this, top);
    MakeOKDefault(this);
    FinishDialogLayout(this, top);
}

// Pairs with OnInitDialog, which sets DialogActive once the dialog is filled.
ShipDlg::~ShipDlg() { DialogActive = 0; }

void ShipDlg::SetClassName(const char *name) { CopyText(className, sizeof className, name); }

// FindWindow searches the dialog's children; the cast gives null for an id that is missing or is
// not a text control.
wxTextCtrl *ShipDlg::GetField(int id) const { return dynamic_cast<wxTextCtrl *>(FindWindow(id)); }

void ShipDlg::OnInitDialog(wxInitDialogEvent &) {
    // Each text control gets the text of its record field.
    for (const auto &f : ShipFields)
        GetField(f.id)->SetValue(RecordText(ShipDlgData.*f.field));
    FillShipNationalityList(nationalityList, nationality);
    SelectNationality(nationalityList, nationality);
    classList->Clear();
    int shown = 0;
    // Every class name is listed and compared; a later match overwrites an earlier one, so a name
    // given twice selects the last, and a name that matches none leaves class 0 selected.
    for (int c = 0; c < SHIP_CLASSES; ++c) {
        classList->Append(ShipClassName(c));
        if (std::strcmp(ShipClassName(c), className) == 0)
            shown = c;
    }
    classList->SetSelection(shown);
    // Any nonzero radar value ticks the box.
    radarBox->SetValue(ShipDlgData.radar != 0);
    // Refitted after the lists are filled, since their entries decide their widths.
    RefitDialog(this);
    DialogActive = 1;
}

void ShipDlg::StoreValues() {
    for (const auto &f : ShipFields)
        StoreRecordText(ShipDlgData.*f.field, GetField(f.id)->GetValue());
    nationality = ChosenNationality(nationalityList);
    const int chosen = classList->GetSelection();
    // With no class selected, the class code falls back to 0.
    classCode = chosen == wxNOT_FOUND ? 0 : chosen;
    // The record holds the box state as 0 or 1.
    ShipDlgData.radar = radarBox->GetValue() ? 1 : 0;
}
