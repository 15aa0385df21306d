#include "dialogs/dlgfields.h"

#include "dialogs/dlgprotocol.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

void FitFieldTo(wxTextCtrl *field, const char *longest) {
    const wxString text = wxString::FromAscii(longest);
    WidenFieldFor(field, text);
    field->SetSize(field->GetMinSize().x, -1);
    // GTK gives an entry its whole frame only once its window is shown; the
    // frame measured before is some pixels short. Fit the field and its
    // dialog again then. Only wider: an init handler may already have
    // widened the field for a longer text than `longest`.
    wxWindow *top = wxGetTopLevelParent(field);
    if (!top)
        return;
    top->Bind(wxEVT_SHOW, [field, text, top](wxShowEvent &event) {
        event.Skip();
        if (!event.IsShown())
            return;
        WidenFieldFor(field, text);
        if (auto *dlg = dynamic_cast<wxDialog *>(top))
            RefitDialog(dlg, false);
    });
}

void AddGridLabel(wxWindow *parent, wxSizer *grid, const char *label, int border) {
    grid->Add(new wxStaticText(parent, wxID_ANY, label), 0, wxALL | wxALIGN_CENTRE_VERTICAL, border);
}

wxTextCtrl *AddGridField(wxWindow *parent, wxSizer *grid, const char *label, int id, int width, int border) {
    AddGridLabel(parent, grid, label, border);
    auto *field = new wxTextCtrl(parent, id, "", wxDefaultPosition, wxSize(width, -1));
    grid->Add(field, 0, wxALL, border);
    return field;
}

wxTextCtrl *AddFittedGridField(wxWindow *parent, wxSizer *grid, const char *label, int id, const char *longest,
                               int border) {
    wxTextCtrl *field = AddGridField(parent, grid, label, id, wxDefaultCoord, border);
    FitFieldTo(field, longest);
    return field;
}

wxChoice *AddGridList(wxWindow *parent, wxSizer *grid, const char *label, int id, int width, int border) {
    AddGridLabel(parent, grid, label, border);
    auto *list = new wxChoice(parent, id, wxDefaultPosition, wxSize(width, -1));
    grid->Add(list, 0, wxALL, border);
    return list;
}

void MakeOKDefault(wxWindow *dlg) {
    if (auto *ok = dynamic_cast<wxButton *>(dlg->FindWindow(wxID_OK)))
        ok->SetDefault();
}
