// What every data dialog of the program shares: how values travel between
// a dialog's transfer record and its controls, the fall-back for a chosen
// name that no table holds, and the common layout (framed groups, the row
// of OK and Cancel at the bottom, fitted and centred).
//
// The protocol: the opener fills the dialog's static record, builds the
// dialog on its stack and shows it modally; the dialog's init handler copies
// the record into the controls; after OK the opener calls the dialog's
// StoreValues, which copies the controls back, and reads the record. Cancel
// leaves the record as the opener filled it.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <functional>

class wxDialog;
class wxSizer;
class wxStaticBoxSizer;
class wxTextCtrl;
class wxWindow;

// ---- record fields ----

// A text field of a record: the control's text as bytes (Latin-1), cut to
// width - 1 characters so that the field always stays terminated.
void StoreRecordText(char *field, std::size_t width, const wxString &text);
template <std::size_t N> void StoreRecordText(char (&field)[N], const wxString &text) {
    StoreRecordText(field, N, text);
}
// The text of a record field for a control.
wxString RecordText(const char *field);

// A number typed into a text field, read as the C library reads a decimal
// number: leading blanks, an optional sign, digits up to the first other
// character; no leading number gives 0. A number beyond the range of int is
// held at its end.
int RecordNumber(const char *text);
int RecordNumber(const wxString &text);
// The same with the C library's automatic base: "0x" hexadecimal, a leading
// "0" octal, else decimal.
int RecordNumberAutoBase(const char *text);
int RecordNumberAutoBase(const wxString &text);

// ---- choices ----

// Bytes compared as strcmp does, ignoring the case of ASCII letters whatever
// the locale: the order of the program's sorted lists.
int CompareNoCaseBytes(const char *a, const char *b);

// The index of a chosen list text in a table, found by exact comparison; of
// several equal names the last one wins. Null names never match. When no
// entry matches, shows `message` (caption "HXM", OK) and returns `fallback`.
int FindChoiceIndex(const wxString &chosen, int count, const std::function<const char *(int index)> &nameAt,
                    const char *message, int fallback);

// ---- layout ----

// A row of buttons centred at the bottom of the top sizer. Each button ends
// the dialog with its id through the toolkit's standard handling
// (wxID_OK / wxID_CANCEL); none is made the default button.
void AddButtonRow(wxWindow *dlg, wxSizer *top, const char *okLabel = "OK", const char *cancelLabel = "Cancel");
// A framed group with a heading, never narrower than the heading: GTK draws
// the heading over the frame's top line, inset from both corners, and a box
// sized by its contents alone cuts a heading wider than they are.
wxStaticBoxSizer *HeadedBox(wxWindow *parent, int orient, const char *heading);
// Attaches the top sizer, fits the dialog to it, makes that its minimum size
// and, unless told otherwise, centres it.
void FinishDialogLayout(wxDialog *dlg, wxSizer *top, bool centre = true);
// Widens a text field's minimum so that it shows the text whole; never
// narrows it. For a field whose text is known only when the dialog opens.
void WidenFieldFor(wxTextCtrl *field, const wxString &text);
// Fits the dialog anew after its init handler gave a control a text of
// another size than the one it was built with (a description, the rows of
// a list), and centres it again when told.
void RefitDialog(wxDialog *dlg, bool centre = true);
