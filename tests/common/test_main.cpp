// Runs the tests inside a started toolkit, as the program runs: a real
// application object on an X display (xvfb-run in the test scripts).
#include "app/hxm.h"
#include "common/hxmtest.h"
#include "model/counterkinds.h"

#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <cstdio>

namespace {

class TestApp : public MyApp {
  public:
    // No main frame: each test builds the windows it needs.
    bool OnInit() override { return true; }
};

void TestAssertHandler(const wxString &file, int line, const wxString &func, const wxString &cond,
                       const wxString &msg) {
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "assert \"" << cond.utf8_str() << "\" in " << func.utf8_str() << ": " << msg.utf8_str();
}

// Catches a modal dialog shown outside any wxTEST_DIALOG: it fails the test
// and is cancelled rather than left waiting for a click.
class UnexpectedDialogHook : public wxModalDialogHook {
  protected:
    int Enter(wxDialog *dlg) override {
        wxString text = dlg->GetTitle();
        if (auto *m = dynamic_cast<wxMessageDialog *>(dlg))
            text = m->GetMessage();
        ADD_FAILURE() << "unexpected modal dialog: " << text.utf8_str();
        return wxID_CANCEL;
    }
    void Exit(wxDialog *) override {}
};

}  // namespace

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    // A loaded machine can make the X server slow to take a new client; that
    // says nothing about the code under test, so the start is tried again.
    // The messages of a failed start go to stderr: held by the toolkit's
    // own log, they would come up in a message box once a later attempt has
    // started the toolkit, with no one there to close it.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    bool started = false;
    for (int attempt = 0; attempt < 5 && !started; ++attempt) {
        if (attempt)
            wxMilliSleep(1000);
        wxApp::SetInstance(new TestApp);
        started = wxEntryStart(argc, argv);
        if (!started)
            wxApp::SetInstance(nullptr);
    }
    if (!started) {
        fprintf(stderr, "the toolkit could not start (no display?)\n");
        return 1;
    }
    RegisterCounterRecords();
    wxTheApp->CallOnInit();
    wxSetAssertHandler(TestAssertHandler);
    UnexpectedDialogHook unexpected;
    unexpected.Register();

    int rc = RUN_ALL_TESTS();

    unexpected.Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
