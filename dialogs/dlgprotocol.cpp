#include "dialogs/dlgprotocol.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

wxString RecordText(const char *field) { return wxString(field ? field : "", wxConvISO8859_1); }

namespace {

int ReadNumber(const char *text, int base) {
    if (!text)
        return 0;
    long v = std::strtol(text, nullptr, base);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return (int)v;
}

// The program's texts are bytes; a character outside Latin-1 can't be one
// of them and is kept as '?' rather than losing the whole text.
std::string Latin1Bytes(const wxString &text) {
    std::string out;
    for (wxUniChar ch : text)
        out += ch.GetValue() < 256 ? (char)ch.GetValue() : '?';
    return out;
}

}  // namespace

void StoreRecordText(char *field, std::size_t width, const wxString &text) {
    if (!field || width == 0)
        return;
    const std::string bytes = Latin1Bytes(text);
    std::strncpy(field, bytes.c_str(), width - 1);
    field[width - 1] = 0;
}

int RecordNumber(const char *text) { return ReadNumber(text, 10); }
int RecordNumber(const wxString &text) { return RecordNumber(Latin1Bytes(text).c_str()); }
int RecordNumberAutoBase(const char *text) { return ReadNumber(text, 0); }
int RecordNumberAutoBase(const wxString &text) { return RecordNumberAutoBase(Latin1Bytes(text).c_str()); }

int CompareNoCaseBytes(const char *a, const char *b) {
    for (;; ++a, ++b) {
        int ca = (unsigned char)*a, cb = (unsigned char)*b;
        if (ca >= 'A' && ca <= 'Z')
            ca += 'a' - 'A';
        if (cb >= 'A' && cb <= 'Z')
            cb += 'a' - 'A';
        if (ca != cb || !ca)
            return ca - cb;
    }
}

int FindChoiceIndex(const wxString &chosen, int count, const std::function<const char *(int index)> &nameAt,
                    const char *message, int fallback) {
    const std::string want = Latin1Bytes(chosen);
    int found = -1;
    for (int i = 0; i < count; ++i) {
        const char *name = nameAt(i);
        if (name && want == name)
            found = i;
    }
    if (found >= 0)
        return found;
    wxMessageBox(message, "HXM", wxOK, nullptr);
    return fallback;
}

void AddButtonRow(wxWindow *dlg, wxSizer *top, const char *okLabel, const char *cancelLabel) {
    auto *row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxButton(dlg, wxID_OK, okLabel), 0, wxALL, 5);
    row->Add(new wxButton(dlg, wxID_CANCEL, cancelLabel), 0, wxALL, 5);
    top->Add(row, 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 5);
}

wxStaticBoxSizer *HeadedBox(wxWindow *parent, int orient, const char *heading) {
    // The inset of the heading from each corner of the frame.
    const int inset = 10;
    auto *box = new wxStaticBoxSizer(orient, parent, heading);
    const int width = box->GetStaticBox()->GetTextExtent(box->GetStaticBox()->GetLabelText()).x;
    if (width > 0)
        box->SetMinSize(width + 2 * inset, -1);
    return box;
}

void FinishDialogLayout(wxDialog *dlg, wxSizer *top, bool centre) {
    dlg->SetAutoLayout(true);
    dlg->SetSizer(top);
    top->Fit(dlg);
    top->SetSizeHints(dlg);
    if (centre)
        dlg->Centre(wxBOTH);
}

void WidenFieldFor(wxTextCtrl *field, const wxString &text) {
    // The frame GTK measures is that of an entry without focus; the focused
    // entry's frame is a pixel wider.
    const int focusFrameRoom = 2;
    const int width = field->GetSizeFromTextSize(field->GetTextExtent(text).x).x + focusFrameRoom;
    if (width > field->GetMinSize().x)
        field->SetMinSize(wxSize(width, -1));
}

void RefitDialog(wxDialog *dlg, bool centre) {
    wxSizer *top = dlg->GetSizer();
    if (!top)
        return;
    // The minimum first: a dialog that must grow may not be held at the
    // smaller minimum of its first layout.
    dlg->SetMinSize(wxDefaultSize);
    top->SetSizeHints(dlg);
    dlg->Layout();
    if (centre)
        dlg->Centre(wxBOTH);
}
