// The about box from the frame's About command.
#include "dlgexpect.h"

#include "mapview/commands.h"
#include "app/hxm.h"
#include "dialogs/aboutdlg.h"
#include "model/gamestate.h"

namespace {

TEST_F(DialogTest, AboutBoxNamesTheProgramAndItsVersion) {
    // Both answers are tried so the check on rc shows that ShowModal returns whatever the
    // expectation's lambda returned, not a fixed code.
    for (int answer : {wxID_OK, wxID_CANCEL}) {
        AboutDlg *shown = nullptr;
        int rc = 0;
        wxTEST_DIALOG(rc = AboutDlg(frame).ShowModal(), ExpectDlg<AboutDlg>([&](AboutDlg *dlg) {
                          shown = dlg;
                          EXPECT_EQ("About HXM", Bytes(dlg->GetTitle()));
                          EXPECT_EQ((std::vector<std::string>{"HXM Valdra Tool", "Version", "2.2.0"}), TextsOf(dlg));
                          wxButton *ok = ButtonOf(dlg, wxID_OK);
                          EXPECT_TRUE(ok && ok->GetLabel() == "OK");
                          return answer;
                      }));
        // shown stays null unless the expectation ran on the dialog, so this catches a ShowModal
        // that never reached the hook.
        EXPECT_NE(nullptr, shown);
        EXPECT_EQ(answer, rc);
    }
}

}  // namespace
