/*
 * Builds the "Select target" dialog. The opener adds counters with AddCounter before ShowModal;
 * OnInitDialog lists their long texts and selects the first. After the modal loop the opener calls
 * StoreSelection and then GetSelectedCounter, which maps the kept row back to a counter.
 */
#include "dialogs/targetdlg.h"

#include "dialogs/dlgprotocol.h"
#include "model/counter.h"

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// Smallest list size in pixels, even when the entries are shorter.
const wxSize TargetListRoom(200, 100);

}  // namespace

wxBEGIN_EVENT_TABLE(TargetDlg, wxDialog)
    EVT_INIT_DIALOG(TargetDlg::OnInitDialog)
wxEND_EVENT_TABLE()

TargetDlg::TargetDlg(wxWindow *parent) : wxDialog(parent, wxID_ANY, "Select target") {
    auto *top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, "Select target from the list below"), 0, wxALL, 5);
    const wxString placeholder[1] = {"ListItem"};
    // As wide as its longest entry and at least as big as the space the
    // list always had; the rows come when the dialog opens.
    list = new wxListBox(this, ID_TARGET_LIST, wxDefaultPosition, wxDefaultSize, 1, placeholder, wxLB_SINGLE);
    list->SetMinSize(TargetListRoom);
    top->Add(list, 0, wxALL, 5);
    AddButtonRow(this, top);
    FinishDialogLayout(this, top, false);
}

void TargetDlg::AddCounter(Counter *cnt) {
    // A counter past the 50th is dropped without notice.
    if (count < TARGET_DLG_MAX)
        targets[count++] = cnt;
}

void TargetDlg::OnInitDialog(wxInitDialogEvent &) {
    list->Clear();
    for (int i = 0; i < count; ++i) {
        char text[COUNTER_TEXT_SIZE] = "";
        targets[i]->GetLongText(text, 0);
        // Counter texts are single-byte and converted as ISO 8859-1.
        list->Append(wxString(text, wxConvISO8859_1));
    }
    if (count > 0)
        list->SetSelection(0);
    wxSize room = list->GetBestSize();
    // IncTo raises each dimension to at least 200 by 100, so only longer entries widen the list.
    room.IncTo(TargetListRoom);
    list->SetMinSize(room);
    RefitDialog(this, false);
}

// GetSelection gives wxNOT_FOUND, which is -1, when no row is chosen.
void TargetDlg::StoreSelection() { selection = list->GetSelection(); }

Counter *TargetDlg::GetSelectedCounter() const {
    // Any row outside 0 to count - 1, including -1, gives null.
    return selection >= 0 && selection < count ? targets[selection] : nullptr;
}
