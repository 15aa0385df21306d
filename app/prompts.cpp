/*
 * Shows a modal text or password entry dialog and returns the typed value, or an empty string
 * after Cancel. A guard keeps DialogActive at 1 for the whole call, including the early return.
 */
#include "app/prompts.h"

#include "mapview/appstate.h"

#include <wx/textdlg.h>

#include <memory>

DialogActiveGuard::DialogActiveGuard() { DialogActive = 1; }
DialogActiveGuard::~DialogActiveGuard() { DialogActive = 0; }

wxString AskText(wxWindow *parent, const char *message, const char *caption, const wxString &value, bool password) {
    DialogActiveGuard active;
    // Both the message and the caption are read as ISO-8859-1 bytes.
    const wxString text(message, wxConvISO8859_1), title(caption, wxConvISO8859_1);
    std::unique_ptr<wxTextEntryDialog> dlg;
    if (password)
        dlg.reset(new wxPasswordEntryDialog(parent, text, title, value));
    else
        dlg.reset(new wxTextEntryDialog(parent, text, title, value));
    if (dlg->ShowModal() != wxID_OK)
        return wxString();
    return dlg->GetValue();
}
