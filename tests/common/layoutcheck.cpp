#include "common/layoutcheck.h"

#include <wx/combobox.h>
#include <wx/control.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

const int StaticBoxHeadingInset = 10;
// The frame GTK draws round an entry's text (and, in a combo box, its
// button). A shown entry measures its frame from its present allocation,
// which says little for a field too narrow for its text, and adds room for
// the cursor that the text doesn't need: so each frame is measured once, on
// a control that is never shown.
int EntryFrame(wxWindow *parent, bool combo) {
    static int frames[2] = {-1, -1};
    int &frame = frames[combo];
    if (frame < 0) {
        wxControl *probe = combo ? static_cast<wxControl *>(new wxComboBox(parent, wxID_ANY))
                                 : static_cast<wxControl *>(new wxTextCtrl(parent, wxID_ANY));
        probe->Hide();
        frame = probe->GetSizeFromTextSize(0).x;
        probe->Destroy();
    }
    return frame;
}

std::string Describe(wxWindow *w) {
    wxString text = w->GetLabel();
    if (auto *t = dynamic_cast<wxTextCtrl *>(w))
        text = t->GetValue();
    std::string out = std::string(wxString(w->GetClassInfo()->GetClassName()).utf8_str()) + " id " +
                      std::to_string(w->GetId());
    if (!text.empty())
        out += " \"" + std::string(text.utf8_str()) + "\"";
    return out;
}

// What the list draws round a cell's text; a longer text is cut short
// with "...".
const int ListCellMargin = 8;

// The cells of a report list whose text its column cuts.
void CheckColumns(wxListCtrl *list, std::vector<std::string> &faults) {
    if (!list->InReportView())
        return;
    for (int col = 0; col < list->GetColumnCount(); ++col) {
        const int width = list->GetColumnWidth(col);
        for (long row = 0; row < list->GetItemCount(); ++row) {
            const wxString text = list->GetItemText(row, col);
            const int need = list->GetTextExtent(text).x + ListCellMargin;
            if (need > width)
                faults.push_back(Describe(list) + ": column " + std::to_string(col) + " (" + std::to_string(width) +
                                 " wide) cuts \"" + std::string(text.utf8_str()) + "\", " + std::to_string(need));
        }
    }
}

bool Judged(wxWindow *w) { return w->IsShown() && !w->IsTopLevel(); }

// A static box draws a frame around the controls it groups: they lie on it
// by design, whether they are its children or its siblings.
bool Encloses(wxWindow *box, wxWindow *other) {
    return dynamic_cast<wxStaticBox *>(box) && box->GetRect().Contains(other->GetRect());
}

void Check(wxWindow *parent, std::vector<std::string> &faults) {
    std::vector<wxWindow *> shown;
    for (wxWindow *c : parent->GetChildren())
        if (Judged(c))
            shown.push_back(c);

    const wxSize area = parent->GetClientSize();
    for (wxWindow *c : shown) {
        const wxRect r = c->GetRect();
        wxSize need = c->GetBestSize();
        if (dynamic_cast<wxTextCtrl *>(c) && !(c->GetWindowStyle() & wxTE_MULTILINE))
            need.x = NeededTextWidth(c);  // a field's best width is a default, not its text
        if (dynamic_cast<wxComboBox *>(c))
            need.x = std::max(need.x, NeededTextWidth(c));  // its list's entries, or a longer typed text
        if (auto *list = dynamic_cast<wxListCtrl *>(c))
            CheckColumns(list, faults);
        if (auto *box = dynamic_cast<wxStaticBox *>(c)) {
            // A box's best size is the extent of its children as they were
            // when it was first asked, stale once a fill changed them; the
            // children are judged against the box themselves. What the box
            // itself shows is its heading, which GTK draws over the frame's
            // top line, inset from both corners.
            need = box->GetTextExtent(box->GetLabelText());
            need.x += 2 * StaticBoxHeadingInset;
        }
        if (r.width < need.x || r.height < need.y)
            faults.push_back(Describe(c) + ": " + std::to_string(r.width) + "x" + std::to_string(r.height) +
                             " is smaller than it needs, " + std::to_string(need.x) + "x" +
                             std::to_string(need.y));
        if (r.x < 0 || r.y < 0 || r.GetRight() >= area.x || r.GetBottom() >= area.y)
            faults.push_back(Describe(c) + ": lies outside " + Describe(parent) + " (" + std::to_string(r.x) + "," +
                             std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
                             std::to_string(r.height) + " in " + std::to_string(area.x) + "x" +
                             std::to_string(area.y) + ")");
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            wxWindow *a = shown[i], *b = shown[j];
            if (Encloses(a, b) || Encloses(b, a))
                continue;
            if (a->GetRect().Intersects(b->GetRect()))
                faults.push_back(Describe(a) + " overlaps " + Describe(b));
        }
    // A control's own parts (the header and rows of a list, say) are the
    // control's to arrange; only windows that group controls are looked in.
    for (wxWindow *c : shown)
        if (!dynamic_cast<wxControl *>(c) || dynamic_cast<wxStaticBox *>(c))
            Check(c, faults);
}

}  // namespace

int NeededTextWidth(wxWindow *control) {
    if (auto *field = dynamic_cast<wxTextCtrl *>(control))
        return field->GetTextExtent(field->GetValue()).x + EntryFrame(field->GetParent(), false);
    if (auto *combo = dynamic_cast<wxComboBox *>(control))
        return combo->GetTextExtent(combo->GetValue()).x + EntryFrame(combo->GetParent(), true);
    return control->GetBestSize().x;
}

std::vector<std::string> LayoutFaults(wxWindow *top) {
    std::vector<std::string> faults;
    Check(top, faults);
    return faults;
}
