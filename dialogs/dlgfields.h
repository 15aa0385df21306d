// Pieces the counter dialogs build their forms from: label and value grids,
// the OK button as default, and numbers written into record texts.
#pragma once

#include <cstddef>
#include <cstdio>

class wxChoice;
class wxSizer;
class wxTextCtrl;
class wxWindow;

// The gap the dialogs leave round their controls.
const int BORDER = 5;

// Sizes a text field to show `longest`, the widest text it takes, whole in
// the field's own font: pixel widths made for a smaller font cut text under
// GTK. The height stays the toolkit's. The field and its dialog are
// fitted again when the dialog is shown, when GTK knows the entry's frame.
void FitFieldTo(wxTextCtrl *field, const char *longest);

// A label in the grid's first column.
void AddGridLabel(wxWindow *parent, wxSizer *grid, const char *label, int border);
// The label and, beside it, an empty text field of the width.
wxTextCtrl *AddGridField(wxWindow *parent, wxSizer *grid, const char *label, int id, int width, int border);
// The label and, beside it, a text field sized by FitFieldTo for `longest`.
wxTextCtrl *AddFittedGridField(wxWindow *parent, wxSizer *grid, const char *label, int id, const char *longest,
                               int border);
// The label and, beside it, a drop-down list of the width (wxDefaultCoord:
// as wide as its entries need).
wxChoice *AddGridList(wxWindow *parent, wxSizer *grid, const char *label, int id, int width, int border);

// Enter presses the dialog's OK button.
void MakeOKDefault(wxWindow *dlg);

// A number into a record text, as "%d".
template <std::size_t N> void PutRecordNumber(char (&field)[N], int value) {
    std::snprintf(field, N, "%d", value);
}
