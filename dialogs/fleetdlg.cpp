/*
 * Builds and runs the "Fleet Properties" dialog. The constructor lays out two drop-down lists and
 * six text fields in one framed group. The FleetFields table pairs each text field's id with its
 * record field, so that OnInitDialog and StoreValues walk the same six pairs. The opener sets
 * fleetType and nationality and fills FleetDlgData. OnInitDialog fills the lists from those
 * members, copies the record texts into the fields, refits the dialog and sets DialogActive, which
 * the destructor clears again. After OK, StoreValues reads the selections back into the members
 * and copies the field texts into FleetDlgData.
 */
#include "dialogs/fleetdlg.h"

#include "dialogs/dlgfields.h"
#include "dialogs/dlgprotocol.h"
#include "dialogs/nationalitylist.h"
#include "mapview/appstate.h"
#include "model/ship.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

FleetDlgRecord FleetDlgData;

namespace {

// The text fields with the record field each one stands for.
const struct {
    int id;
    // A pointer to a 255-character array member; it fits only while FleetDlgRecord's fields keep
    // that size.
    char (FleetDlgRecord::*field)[255];
} FleetFields[] = {
    {ID_FLEET_NAME, &FleetDlgRecord::name},         {ID_FLEET_MP_LEFT, &FleetDlgRecord::mpLeft},
    {ID_FLEET_MAX_MP, &FleetDlgRecord::maxMP},      {ID_FLEET_STRENGTH, &FleetDlgRecord::strength},
    {ID_FLEET_HITS, &FleetDlgRecord::hits},         {ID_FLEET_AA, &FleetDlgRecord::aa},
};

const int FleetBorder = 5;

// The widest texts of the fields: a name of the most characters a fleet
// keeps, and a number (movement points left go down to -155).
const char *const FleetWidestName = "Generalfeldmarschall von Molt";
const char *const FleetWidestNumber = "-155";

}  // namespace

wxBEGIN_EVENT_TABLE(FleetDlg, wxDialog)
    EVT_INIT_DIALOG(FleetDlg::OnInitDialog)
wxEND_EVENT_TABLE()

FleetDlg::FleetDlg(wxWindow *parent) : wxDialog(parent, wxID_ANY, "Fleet Properties") {
    auto *top = new wxBoxSizer(wxVERTICAL);
    // The group has no heading, and its controls are children of the static box rather than of the
    // dialog.
    auto *box = new wxStaticBoxSizer(wxVERTICAL, this, "");
    wxWindow *inBox = box->GetStaticBox();

    auto *names = new wxFlexGridSizer(2);
    nationalityList = AddGridList(inBox, names, "Nationality", ID_FLEET_NATIONALITY, wxDefaultCoord, FleetBorder);
    typeList = AddGridList(inBox, names, "Type", ID_FLEET_TYPE, wxDefaultCoord, FleetBorder);
    AddFittedGridField(inBox, names, "Name", ID_FLEET_NAME, FleetWidestName, FleetBorder);
    box->Add(names);

    auto *values = new wxBoxSizer(wxHORIZONTAL);
    auto *strength = new wxFlexGridSizer(2);
    AddFittedGridField(inBox, strength, "Strength", ID_FLEET_STRENGTH, FleetWidestNumber, FleetBorder);
    AddFittedGridField(inBox, strength, "Max MP", ID_FLEET_MAX_MP, FleetWidestNumber, FleetBorder);
    AddFittedGridField(inBox, strength, "AA", ID_FLEET_AA, FleetWidestNumber, FleetBorder);
    values->Add(strength);
    auto *hits = new wxFlexGridSizer(2);
    AddFittedGridField(inBox, hits, "Hits", ID_FLEET_HITS, FleetWidestNumber, FleetBorder);
    AddFittedGridField(inBox, hits, "MP's left", ID_FLEET_MP_LEFT, FleetWidestNumber, FleetBorder);
    values->Add(hits);
    box->Add(values);
    top->Add(box, 0, wxEXPAND | wxALL, 5);

    AddButtonRow(this, top);
    // The dialog is not centred here: RefitDialog centres it once the init handler has filled it.
    FinishDialogLayout(this, top, false);
}

FleetDlg::~FleetDlg() { DialogActive = 0; }

// Looks the field up by id among the dialog's descendants and casts it to a text control.
wxTextCtrl *FleetDlg::GetField(int id) const { return dynamic_cast<wxTextCtrl *>(FindWindow(id)); }

void FleetDlg::OnInitDialog(wxInitDialogEvent &) {
    FillShipNationalityList(nationalityList, nationality);
    SelectNationality(nationalityList, nationality);
    typeList->Clear();
    // Entry t is the class name of code FLEET_BASE + t, so a list position is a class code minus
    // FLEET_BASE.
    for (int t = 0; t < FLEET_TYPES; ++t)
        typeList->Append(ShipClassName(FLEET_BASE + t));
    // An out-of-range fleetType leaves no entry selected, and StoreValues then stores 0.
    if (fleetType >= 0 && fleetType < FLEET_TYPES)
        typeList->SetSelection(fleetType);
    for (const auto &f : FleetFields)
        GetField(f.id)->SetValue(RecordText(FleetDlgData.*f.field));
    // The lists were built empty with the default width, so the dialog is fitted and centred again
    // now that they hold their entries.
    RefitDialog(this);
    DialogActive = 1;
}

void FleetDlg::StoreValues() {
    const int type = typeList->GetSelection();
    // wxNOT_FOUND, meaning no selection, becomes type 0.
    fleetType = type == wxNOT_FOUND ? 0 : type;
    const int nat = SelectedNationality(nationalityList);
    nationality = nat < 0 ? 0 : nat;
    for (const auto &f : FleetFields)
        StoreRecordText(FleetDlgData.*f.field, GetField(f.id)->GetValue());
}
