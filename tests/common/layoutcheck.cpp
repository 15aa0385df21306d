#include "common/layoutcheck.h"

#include <wx/combobox.h>
#include <wx/control.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

const int StaticBoxHeadingInset = 10;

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
    // A control made of windows of its own (a list with its header and
    // rows) lays them out itself: only containers are looked into.
    for (wxWindow *c : shown)
        if (dynamic_cast<wxStaticBox *>(c) || !dynamic_cast<wxControl *>(c))
            Check(c, faults);
}

}  // namespace

int NeededTextWidth(wxWindow *control) {
    auto *field = dynamic_cast<wxTextCtrl *>(control);
    if (!field)
        return control->GetBestSize().x;
    const int text = field->GetTextExtent(field->GetValue()).x;
    // GTK's frame of an entry: the size it asks for a text of no width.
    return field->GetSizeFromTextSize(text).x;
}

std::vector<std::string> LayoutFaults(wxWindow *top) {
    std::vector<std::string> faults;
    Check(top, faults);
    return faults;
}
