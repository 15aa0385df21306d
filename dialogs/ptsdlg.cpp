/*
 * Edits a status marker's caption, its points and what they add to: two text fields over six radio
 * buttons plus a hidden none button. The caller fills PtsDlgData and calls SetKind before
 * ShowModal, and OnInitDialog copies both into the controls. Each button's handler sets kind the
 * moment it is clicked. StoreValues copies only the two text fields back, and the caller takes the
 * kind from GetKind.
 */
#include "dialogs/ptsdlg.h"

#include "dialogs/dlgfields.h"
#include "dialogs/dlgprotocol.h"
#include "dialogs/radiogroup.h"
#include "mapview/appstate.h"
#include "model/pts.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

PtsDlgRecord PtsDlgData;

namespace {

// The buttons top to bottom, by kind of points.
const struct {
    int id;
    const char *label;
} KindRows[] = {
    {ID_PTS_NONE, "Don't include points to any calculations."},
    {ID_PTS_ATTACK, "Add to attack strength."},
    {ID_PTS_DEFENCE, "Add to defence strength."},
    {ID_PTS_AA, "Add to AA strength."},
    {ID_PTS_COASTAL, "Add to coastal defence strength."},
    {ID_PTS_DIE_MODIFIER, "Add to combat die roll modifier."},
};
// A table that falls out of step with PTS_KINDS fails to compile.
static_assert(sizeof KindRows / sizeof KindRows[0] == PTS_KINDS, "one button per kind of points");

}  // namespace

// The kind follows clicks through these handlers. StoreValues never reads the buttons.
wxBEGIN_EVENT_TABLE(PtsDlg, wxDialog)
    EVT_RADIOBUTTON(ID_PTS_AA, PtsDlg::OnAddToAA)
    EVT_RADIOBUTTON(ID_PTS_ATTACK, PtsDlg::OnAddToAttack)
    EVT_RADIOBUTTON(ID_PTS_DEFENCE, PtsDlg::OnAddToDefence)
    EVT_RADIOBUTTON(ID_PTS_NONE, PtsDlg::OnDontInclude)
    EVT_RADIOBUTTON(ID_PTS_COASTAL, PtsDlg::OnAddToCoastalDefence)
    EVT_RADIOBUTTON(ID_PTS_DIE_MODIFIER, PtsDlg::OnAddToDieModifier)
    EVT_INIT_DIALOG(PtsDlg::OnInitDialog)
wxEND_EVENT_TABLE()

PtsDlg::PtsDlg(wxWindow *parent) : wxDialog(parent, wxID_ANY, "Status Marker Properties") {
    auto *top = new wxBoxSizer(wxVERTICAL);
    auto *box = new wxStaticBoxSizer(wxVERTICAL, this, "");
    wxWindow *inBox = box->GetStaticBox();

    auto *grid = new wxFlexGridSizer(2);
    // A caption keeps 19 characters; points are 16-bit numbers.
    captionField = AddFittedGridField(inBox, grid, "Caption:", ID_PTS_CAPTION, "Coastal Defence Pts", 5);
    pointsField = AddFittedGridField(inBox, grid, "Points:", ID_PTS_POINTS, "-32768", 5);
    box->Add(grid);

    // Button k is the one turned on for kind k, while the handlers store PTS_ constants. The two
    // agree only while those constants follow this table's order.
    for (int k = 0; k < Kinds; ++k) {
        kindButtons[k] = new wxRadioButton(inBox, KindRows[k].id, KindRows[k].label, wxDefaultPosition,
                                           wxDefaultSize, k == 0 ? wxRB_GROUP : 0);
        box->Add(kindButtons[k], 0, wxALL, 5);
    }
    // This has to come right after the six buttons, so that it joins their group.
    none = AddNoChoiceButton(inBox);
    top->Add(box, 0, wxEXPAND | wxALL, 5);

    AddButtonRow(this, top);
    FinishDialogLayout(this, top);
}

PtsDlg::~PtsDlg() { DialogActive = 0; }

void PtsDlg::OnInitDialog(wxInitDialogEvent &) {
    // A kind outside 0 to 5 turns on the hidden button, which shows none on.
    ShowRadioChoice(kindButtons, Kinds, kind, none);
    captionField->SetValue(RecordText(PtsDlgData.caption));
    pointsField->SetValue(RecordText(PtsDlgData.points));
    DialogActive = 1;
}

void PtsDlg::OnAddToAA(wxCommandEvent &) { kind = PTS_AA; }
void PtsDlg::OnAddToAttack(wxCommandEvent &) { kind = PTS_ATTACK; }
void PtsDlg::OnAddToDefence(wxCommandEvent &) { kind = PTS_DEFENCE; }
void PtsDlg::OnDontInclude(wxCommandEvent &) { kind = PTS_NONE; }
void PtsDlg::OnAddToCoastalDefence(wxCommandEvent &) { kind = PTS_COASTAL; }
void PtsDlg::OnAddToDieModifier(wxCommandEvent &) { kind = PTS_DIE_MODIFIER; }

void PtsDlg::StoreValues() {
    StoreRecordText(PtsDlgData.caption, captionField->GetValue());
    // The points are stored as typed, and turning them into a number is left to the caller.
    StoreRecordText(PtsDlgData.points, pointsField->GetValue());
}
