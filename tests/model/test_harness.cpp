// The test harness itself: message boxes are answered by expectations.
#include "common/hxmtest.h"

#include <wx/msgdlg.h>

namespace {

using HarnessTest = HxmTest;

TEST_F(HarnessTest, MessageBoxIsAnsweredByItsExpectation) {
    int answer = 0;
    wxTEST_DIALOG(answer = wxMessageBox("Really?", "HXM", wxYES_NO),
                  ExpectMessage("Really?", "HXM", wxYES_NO, wxID_NO));
    EXPECT_EQ(wxNO, answer);
    wxTEST_DIALOG(answer = wxMessageBox(wxString("Latin \xE9", wxConvISO8859_1), "HXM", wxOK),
                  ExpectMessage("Latin \xE9", "HXM", wxOK, wxID_OK));
}

}  // namespace
