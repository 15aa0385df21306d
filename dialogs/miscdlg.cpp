/*
 * Shows and stores the construct type of a marker through nine radio buttons that are built from
 * one table. Each table row ties a button to a MiscChoices field by member pointer. The caller
 * constructs the dialog, fills MiscDlgData and calls ShowModal. OnInitDialog then turns on the
 * matching button, or the hidden none button. After OK, StoreValues writes a flag for each button
 * back to the record.
 */
#include "dialogs/miscdlg.h"

#include "dialogs/dlgprotocol.h"
#include "dialogs/radiogroup.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

MiscChoices MiscDlgData;

namespace {

// The buttons top to bottom, with the record field each one stands for.
const struct {
    int id;
    const char *label;
    // This member pointer lets one loop read and write each field, in table order.
    int MiscChoices::*field;
} ConstructRows[MiscDlg::Buttons] = {
    {ID_MISC_FORT, "Fort", &MiscChoices::fort},
    {ID_MISC_IMPROVED_FORT, "Improved fort", &MiscChoices::improvedFort},
    {ID_MISC_FIELDWORKS, "Fieldworks", &MiscChoices::fieldworks},
    {ID_MISC_ENTRENCHMENT, "Entrenchment", &MiscChoices::entrenchment},
    {ID_MISC_PERM_AF3, "Permanent airfield, 3 capacity", &MiscChoices::permAF3},
    {ID_MISC_PERM_AF6, "Perm AF 6", &MiscChoices::permAF6},
    {ID_MISC_PERM_AF9, "Perm AF 9", &MiscChoices::permAF9},
    {ID_MISC_PERM_AF12, "Perm AF 12", &MiscChoices::permAF12},
    {ID_MISC_ZEPPELIN_BASE, "Zeppelin base", &MiscChoices::zeppelinBase},
};

}  // namespace

wxBEGIN_EVENT_TABLE(MiscDlg, wxDialog)
    EVT_INIT_DIALOG(MiscDlg::OnInitDialog)
wxEND_EVENT_TABLE()

MiscDlg::MiscDlg(wxWindow *parent) : wxDialog(parent, wxID_ANY, "Construct Properties") {
    auto *top = new wxBoxSizer(wxVERTICAL);
    auto *box = new wxStaticBoxSizer(wxVERTICAL, this, "");
    wxWindow *inBox = box->GetStaticBox();

    auto *spacer = new wxBoxSizer(wxHORIZONTAL);
    // Three empty 20 x 20 labels form a blank row at the top of the box.
    for (int i = 0; i < 3; ++i)
        spacer->Add(new wxStaticText(inBox, wxID_ANY, "", wxDefaultPosition, wxSize(20, 20)));
    box->Add(spacer);
    for (int i = 0; i < Buttons; ++i) {
        buttons[i] = new wxRadioButton(inBox, ConstructRows[i].id, ConstructRows[i].label, wxDefaultPosition, wxDefaultSize,
                                       i == 0 ? wxRB_GROUP : 0);
        box->Add(buttons[i], 0, wxLEFT | wxRIGHT | wxBOTTOM, 15);
    }
    // This has to come right after the nine buttons, so that the hidden button joins their group.
    none = AddNoChoiceButton(inBox);
    top->Add(box, 0, wxEXPAND | wxALL, 5);

    AddButtonRow(this, top);
    FinishDialogLayout(this, top);
}

void MiscDlg::OnInitDialog(wxInitDialogEvent &) {
    // Staying at -1 shows no button on. When several fields are set, the last one in the table
    // wins: with fort and "Perm AF 6" both set, chosen ends as 5.
    int chosen = -1;
    for (int i = 0; i < Buttons; ++i)
        if (MiscDlgData.*ConstructRows[i].field)
            chosen = i;
    ShowRadioChoice(buttons, Buttons, chosen, none);
}

void MiscDlg::StoreValues() {
    for (int i = 0; i < Buttons; ++i)
        MiscDlgData.*ConstructRows[i].field = buttons[i]->GetValue() ? 1 : 0;
}
