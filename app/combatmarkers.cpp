// Hiding the combat markers from the opponent behind a password of the
// player's own, and showing them again. The password is a courtesy lock: it
// is saved with the scenario in a reversible form.
#include "mapview/mymap.h"

#include "app/hxm.h"
#include "app/prompts.h"
#include "model/gamestate.h"
#include "model/scenario.h"
#include "rules/phase.h"

#include <wx/msgdlg.h>

#include <string>

namespace {

// The typed text as the bytes the scenario keeps; false when a character
// has no Latin-1 byte and so could not be saved.
bool PasswordBytes(const wxString &typed, std::string *bytes) {
    bytes->clear();
    for (wxUniChar ch : typed) {
        if (ch.GetValue() > 0xff)
            return false;
        *bytes += (char)ch.GetValue();
    }
    return true;
}

}  // namespace

void MyMap::CmToggleCombatMarkers() {
    const bool shown = CMV != 0;
    const wxString typed = AskText(this,
                                   shown ? "Enter password that will be needed to re-enable combat markers (so\n"
                                           "that your opponent can't take a peek to your plans):"
                                         : "Enter password",
                                   "HXM", wxString(), true);
    if (typed.empty())
        return;
    std::string password;
    if (!PasswordBytes(typed, &password)) {
        ShowPlainMessage("The password may only hold Latin-1 characters!");
        return;
    }
    if (password.size() > (size_t)MAX_PASSWORD_LEN) {
        ShowPlainMessage("Too long password!");
        return;
    }
    if (shown) {
        cmPassword = password;
        CMV = 0;
    } else {
        if (password != cmPassword) {
            wxMessageBox("Invalid password", "HXM", wxOK | wxICON_ERROR);
            return;
        }
        CMV = 1;
    }
    modified = 1;
    Refresh(false);
    wxGetApp().SetPhase(Phase);
}
