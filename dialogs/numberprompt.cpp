/*
 * Points NumberPrompt at a thin wrapper around wxGetNumberFromUser, which a test can swap for its
 * own function.
 */
#include "dialogs/numberprompt.h"

#include <wx/numdlg.h>

namespace {

long ToolkitNumberPrompt(const wxString &message, const wxString &prompt, const wxString &caption, long value,
                         long min, long max, wxWindow *parent) {
    return wxGetNumberFromUser(message, prompt, caption, value, min, max, parent);
}

}  // namespace

NumberPromptFunction NumberPrompt = ToolkitNumberPrompt;
