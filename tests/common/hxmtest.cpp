/*
 * Checks message boxes against expected bytes and resets the program's global state around each
 * test. SetUp clears game state and rule values before applying the default rules, then empties
 * both sides' ground and air replacement pools; TearDown empties the pools again.
 */
#include "common/hxmtest.h"

#include "app/hxm.h"
#include "model/gamestate.h"
#include "model/replpool.h"
#include "model/rulevalues.h"

std::string Bytes(const wxString &s) {
    wxCharBuffer buf = s.mb_str(wxConvISO8859_1);
    // A failed conversion yields a null buffer, which becomes an empty string.
    return buf.data() ? std::string(buf.data()) : std::string();
}

int ExpectMessage::OnInvoked(wxMessageDialog *dlg) const {
    EXPECT_EQ(text, Bytes(dlg->GetMessage()));
    EXPECT_EQ(caption, Bytes(dlg->GetCaption()));
    const long mask = wxOK | wxCANCEL | wxYES_NO;
    EXPECT_EQ(buttons, dlg->GetMessageDialogStyle() & mask) << "buttons of \"" << text << "\"";
    return answer;
}

wxString ExpectMessage::GetDefaultDescription() const {
    return wxString("message box \"") + wxString(text.c_str(), wxConvISO8859_1) + "\"";
}

namespace {

void ClearPools() {
    for (int side = 0; side < 2; ++side) {
        ReplPools[side].Clear();
        AirReplPools[side].Clear();
    }
}

}  // namespace

void HxmTest::SetUp() {
    ResetGameState();
    ClearRuleValues();
    MyApp::SetDefaultRules();
    ClearPools();
}

// What a test left in the pools goes with it.
void HxmTest::TearDown() { ClearPools(); }
