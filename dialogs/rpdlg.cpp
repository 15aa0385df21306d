/*
 * Builds the "RP Properties" dialog: the resource point disc centred on top, a labelled points
 * field, and the shared button row. RpDlgData carries the points as text in both directions.
 * OnInitDialog copies the record into the field when the dialog opens, and StoreValues copies the
 * field back. The opener fills the record before ShowModal and calls StoreValues only after OK.
 */
#include "dialogs/rpdlg.h"

#include "dialogs/dlgfields.h"
#include "dialogs/dlgprotocol.h"
#include "mapview/appstate.h"

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// One record shared by every RpDlg, so it is valid only between the opener writing it and reading
// it back.
RpDlgRecord RpDlgData;

namespace {

// A disc, its left half black and its right half white in a black rim.
const char *const RpDisc[] = {
    "16 16 3 1",
    ". c None",
    "B c #000000",
    "W c #FFFFFF",
    "................",
    ".....BBBB.......",
    "...BBBBWWBB.....",
    "..BBBBBWWWWB....",
    ".BBBBBBWWWWWB...",
    "BBBBBBBWWWWWWB..",
    "BBBBBBBWWWWWWWB.",
    "BBBBBBBWWWWWWWB.",
    "BBBBBBBWWWWWWWB.",
    "BBBBBBBWWWWWWWB.",
    "BBBBBBBWWWWWWWB.",
    ".BBBBBBWWWWWWWB.",
    ".BBBBBBWWWWWWB..",
    "..BBBBBWWWWB....",
    "...BBBBWWBB.....",
    ".....BBBB.......",
};

}  // namespace

// Only index 0 has a picture; every other index yields wxNullBitmap.
wxBitmap rpdlgbitmap(int index) { return index == 0 ? wxBitmap(RpDisc) : wxNullBitmap; }

wxBEGIN_EVENT_TABLE(RpDlg, wxDialog)
    EVT_INIT_DIALOG(RpDlg::OnInitDialog)
wxEND_EVENT_TABLE()

RpDlg::RpDlg(wxWindow *parent) : wxDialog(parent, wxID_ANY, "RP Properties") {
    auto *top = new wxBoxSizer(wxVERTICAL);

    auto *pictureRow = new wxBoxSizer(wxHORIZONTAL);
    pictureRow->Add(new wxStaticBitmap(this, wxID_ANY, rpdlgbitmap(0)), 0, wxALL, 5);
    top->Add(pictureRow, 0, wxALIGN_CENTRE_HORIZONTAL);

    auto *fieldRow = new wxBoxSizer(wxHORIZONTAL);
    fieldRow->Add(new wxStaticText(this, wxID_ANY, "Resource points"), 0, wxALL | wxALIGN_CENTRE_VERTICAL, 5);
    pointsField = new wxTextCtrl(this, ID_RP_POINTS);
    // The field is sized from the text "255", the widest value the counter keeps.
    FitFieldTo(pointsField, "255");
    fieldRow->Add(pointsField, 0, wxALL, 5);
    top->Add(fieldRow, 0, wxALL, 5);

    AddButtonRow(this, top);
    MakeOKDefault(this);
    FinishDialogLayout(this, top);
}

// DialogActive is cleared however the dialog ends, OK or cancel.
RpDlg::~RpDlg() { DialogActive = 0; }

void RpDlg::OnInitDialog(wxInitDialogEvent &) {
    pointsField->SetValue(RecordText(RpDlgData.points));
    DialogActive = 1;
}

// The text goes back into the record as typed; turning it into a number is left to the opener.
void RpDlg::StoreValues() { StoreRecordText(RpDlgData.points, pointsField->GetValue()); }
