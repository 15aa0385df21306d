#include "dialogs/dlgfields.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

void FitFieldTo(wxTextCtrl *field, const char *longest) {
    const int text = field->GetTextExtent(wxString::FromAscii(longest)).x;
    field->SetMinSize(wxSize(field->GetSizeFromTextSize(text).x, -1));
    field->SetSize(field->GetMinSize().x, -1);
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
