/*
 * Collects the three file names a new game starts from: map, CRT and TEC. Each has a row with a
 * label, a text field prefilled with a default name, and a "..." selector button. A pick from a
 * selector puts only the file's name into its field. StoreValues copies the fields into
 * NewGameDlgData as file-system bytes, and the caller reads that record after OK. DialogActive is
 * set when the dialog initialises and cleared when it is destroyed.
 */
#include "dialogs/newgamedlg.h"

#include "dialogs/dlgfields.h"
#include "dialogs/dlgprotocol.h"
#include "mapview/appstate.h"
#include "model/datafile.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <cstring>
#include <string>

NewGameDlgRecord NewGameDlgData;

namespace {

// A data file name of 40 characters.
const char *const NewGameWidestFile = "valdra_east_front_1943_campaign_long.map";

// A file name goes to the C library's file functions: the bytes of the file
// system's encoding, cut so that the field stays terminated.
template <std::size_t N> void StoreFileName(char (&field)[N], const wxString &name) {
    const wxCharBuffer bytes = name.fn_str();
    // At most N-1 bytes are copied. A failed conversion stores an empty name.
    std::strncpy(field, bytes.data() ? bytes.data() : "", N - 1);
    // strncpy adds no terminator to a name that fills the limit. For N = 255, a 300-byte name
    // keeps 254 bytes plus this 0.
    field[N - 1] = 0;
}

}  // namespace

wxBEGIN_EVENT_TABLE(NewGameDlg, wxDialog)
    EVT_INIT_DIALOG(NewGameDlg::OnInitDialog)
    EVT_BUTTON(ID_NEWGAME_BROWSE_CRT, NewGameDlg::OnBrowseCRT)
    EVT_BUTTON(ID_NEWGAME_BROWSE_MAP, NewGameDlg::OnBrowseMap)
    EVT_BUTTON(ID_NEWGAME_BROWSE_TEC, NewGameDlg::OnBrowseTEC)
wxEND_EVENT_TABLE()

NewGameDlg::NewGameDlg(wxWindow *parent) : wxDialog(parent, wxID_ANY, "New Game") {
    auto *top = new wxBoxSizer(wxVERTICAL);
    auto *box = new wxStaticBoxSizer(wxVERTICAL, this, "");
    wxWindow *inBox = box->GetStaticBox();
    // Three columns: label, field, button.
    auto *grid = new wxFlexGridSizer(3);
    // One row: the label, the field and its "..." button.
    auto row = [&](const char *label, int fieldId, const char *initial, int buttonId, wxTextCtrl *&field,
                   wxButton *&button) {
        AddGridLabel(inBox, grid, label, 5);
        field = new wxTextCtrl(inBox, fieldId, initial);
        FitFieldTo(field, NewGameWidestFile);
        grid->Add(field, 0, wxALIGN_CENTRE_VERTICAL);
        button = new wxButton(inBox, buttonId, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        grid->Add(button, 0, wxALIGN_CENTRE_VERTICAL);
    };
    // The rows run map, CRT, TEC from top to bottom, each with its default name.
    row("Map file name", ID_NEWGAME_MAP, "kald.map", ID_NEWGAME_BROWSE_MAP, mapField, mapButton);
    row("CRT file name", ID_NEWGAME_CRT, "qv.crt", ID_NEWGAME_BROWSE_CRT, crtField, crtButton);
    row("TEC file name", ID_NEWGAME_TEC, "qv.tec", ID_NEWGAME_BROWSE_TEC, tecField, tecButton);
    box->Add(grid, 0, wxALL, 0);
    top->Add(box, 0, wxALL, 5);

    AddButtonRow(this, top);
    MakeOKDefault(this);
    FinishDialogLayout(this, top);
}

// This runs even when the dialog was never shown, and DialogActive is cleared in every case.
NewGameDlg::~NewGameDlg() { DialogActive = 0; }

void NewGameDlg::OnInitDialog(wxInitDialogEvent &) { DialogActive = 1; }

void NewGameDlg::StoreValues() {
    StoreFileName(NewGameDlgData.mapFile, mapField->GetValue());
    StoreFileName(NewGameDlgData.crtFile, crtField->GetValue());
    StoreFileName(NewGameDlgData.tecFile, tecField->GetValue());
}

void NewGameDlg::Browse(wxTextCtrl *field, const char *title, const char *filter) {
    wxFileDialog picker(this, title, "", "", filter, wxFD_OPEN);
    // Cancel leaves the field as it was.
    if (picker.ShowModal() != wxID_OK)
        return;
    // Every data file is opened from the working folder: only the name counts.
    const std::string path(picker.GetPath().fn_str());
    // The name bytes are read back in the file-system encoding, the same one StoreFileName uses to
    // write them.
    field->SetValue(wxString(path2filename(path.c_str()), wxConvFile));
}

void NewGameDlg::OnBrowseCRT(wxCommandEvent &) {
    Browse(crtField, "Select Combat Result Table", "HXM CRT (*.crt)|*.crt|All files (*.*)|*.*");
}

void NewGameDlg::OnBrowseMap(wxCommandEvent &) {
    Browse(mapField, "Select Map", "HXM map (*.map)|*.map|All files (*.*)|*.*");
}

void NewGameDlg::OnBrowseTEC(wxCommandEvent &) {
    Browse(tecField, "Select Terrain Effects Chart", "HXM TEC (*.tec)|*.tec|All files (*.*)|*.*");
}
