/*
 * Builds the "Insert Map" dialog and reads its three fields back as a file-system path and two
 * clamped offsets. The constructor lays out a static box holding a two-column grid: the scenario
 * label beside the path field and its "..." button, then one row for each offset. Two help texts,
 * the button row and the final layout follow. The getters read the controls directly when called,
 * so the caller reads them after ShowModal returns. OnBrowse is the only event handler here, and
 * it only writes the path field.
 */
#include "dialogs/insertdlg.h"

#include "dialogs/dlgfields.h"
#include "dialogs/dlgprotocol.h"
#include "mapview/mymap.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

// A scenario path of 40 characters, and an offset of a 16-bit number.
const char *const InsertWidestFile = "/home/player/valdra/scenarios/kald43.scn";
// The widest 16-bit value, so an offset field fits any such number.
const char *const InsertWidestOffset = "-32768";

}  // namespace

// Only the "..." button is routed to a handler in this table.
wxBEGIN_EVENT_TABLE(InsertDlg, wxDialog)
    EVT_BUTTON(ID_INSERT_BROWSE, InsertDlg::OnBrowse)
wxEND_EVENT_TABLE()

InsertDlg::InsertDlg(wxWindow *parent) : wxDialog(parent, wxID_ANY, "Insert Map") {
    auto *top = new wxBoxSizer(wxVERTICAL);
    auto *box = new wxStaticBoxSizer(wxVERTICAL, this, "");
    // Every control in the box is created as a child of the static box, as a wxStaticBoxSizer
    // expects.
    wxWindow *inBox = box->GetStaticBox();

    // Two columns: the label on the left, then its control.
    auto *grid = new wxFlexGridSizer(2);
    grid->Add(new wxStaticText(inBox, wxID_ANY, "Scenario file"), 0, wxALL | wxALIGN_CENTRE_VERTICAL, 5);
    auto *fileRow = new wxBoxSizer(wxHORIZONTAL);
    fileField = new wxTextCtrl(inBox, wxID_ANY);
    FitFieldTo(fileField, InsertWidestFile);
    // wxBU_EXACTFIT keeps the button only as wide as "...".
    browseButton = new wxButton(inBox, ID_INSERT_BROWSE, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    // The field and its button share one grid cell, so the grid stays two columns wide.
    fileRow->Add(fileField, 0, wxALIGN_CENTRE_VERTICAL);
    fileRow->Add(browseButton, 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(fileRow, 0, wxALL, 5);
    grid->Add(new wxStaticText(inBox, wxID_ANY, "X-offset"), 0, wxALL | wxALIGN_CENTRE_VERTICAL, 5);
    xField = new wxTextCtrl(inBox, wxID_ANY);
    FitFieldTo(xField, InsertWidestOffset);
    grid->Add(xField, 0, wxALL, 5);
    grid->Add(new wxStaticText(inBox, wxID_ANY, "Y-offset"), 0, wxALL | wxALIGN_CENTRE_VERTICAL, 5);
    yField = new wxTextCtrl(inBox, wxID_ANY);
    FitFieldTo(yField, InsertWidestOffset);
    grid->Add(yField, 0, wxALL, 5);
    box->Add(grid, 0, wxALL, 0);

    box->Add(new wxStaticText(inBox, wxID_ANY,
                              "Offset is location in the _existing_ scenario where\n"
                              "new scenario will be inserted. It is possible to enter\n"
                              "negative values."),
             0, wxEXPAND | wxALL, 5);
    box->Add(new wxStaticText(inBox, wxID_ANY,
                              "Offset is given in x,y hex coordinates, not as Valdra\n"
                              "hex number (ie. 1A:1234). You can find coordinates\n"
                              "of any hex by double-clicking the hex. Coordinates\n"
                              "are show after Valdra hex number."),
             0, wxEXPAND | wxALL, 5);
    top->Add(box, 0, wxEXPAND | wxALL, 5);

    // The button row has to be in top before FinishDialogLayout runs, so that the finished layout
    // includes it.
    AddButtonRow(this, top);
    FinishDialogLayout(this, top);
}

std::string InsertDlg::GetFileName() const {
    // The path goes to the C library's file functions: bytes in the file
    // system's encoding.
    const wxCharBuffer path = fileField->GetValue().fn_str();
    // When the text cannot be converted, the buffer holds no data and the path comes back empty.
    return path.data() ? std::string(path.data()) : std::string();
}

namespace {

// An offset beyond the largest map side puts every hex off the map, as
// that side itself does.
int Offset(const wxString &text) {
    // RecordNumberAutoBase's result is clamped to the range -MAX_MAP_SIDE to MAX_MAP_SIDE. For
    // example, "-99999" gives -MAX_MAP_SIDE.
    return std::max(-MAX_MAP_SIDE, std::min(MAX_MAP_SIDE, RecordNumberAutoBase(text)));
}

}  // namespace

int InsertDlg::GetXOffset() const { return Offset(xField->GetValue()); }
int InsertDlg::GetYOffset() const { return Offset(yField->GetValue()); }

void InsertDlg::OnBrowse(wxCommandEvent &) {
    wxFileDialog picker(this, "Open scenario", "", "", "HXM Scenario (*.scn)|*.scn|All files (*.*)|*.*",
                        wxFD_OPEN);
    // Cancel keeps whatever was typed. OK replaces it with the selector's full path.
    if (picker.ShowModal() == wxID_OK)
        fileField->SetValue(picker.GetPath());
}
