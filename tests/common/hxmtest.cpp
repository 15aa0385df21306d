#include "common/hxmtest.h"

#include "app/hxm.h"
#include "model/gamestate.h"
#include "model/rulevalues.h"

std::string Bytes(const wxString &s) {
    wxCharBuffer buf = s.mb_str(wxConvISO8859_1);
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

void HxmTest::SetUp() {
    ResetGameState();
    ClearRuleValues();
    MyApp::SetDefaultRules();
}

void HxmTest::TearDown() {}
