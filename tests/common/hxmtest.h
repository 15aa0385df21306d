// What every test of the program shares: the fixture that puts the global game
// state back, and the modal-dialog expectations on top of <wx/testing.h>.
// Include this header instead of <wx/testing.h>.
#pragma once

#include <gtest/gtest.h>

#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <string>

// A dialog that no expectation asked for fails the test and is cancelled,
// instead of waiting for someone to close it.
class HxmTestingModalHook;
#define wxTEST_DIALOG_HOOK_CLASS HxmTestingModalHook
#include <wx/testing.h>

class HxmTestingModalHook : public wxTestingModalHook {
  public:
    HxmTestingModalHook(const char *file, int line, const char *func) : wxTestingModalHook(file, line, func) {}

  protected:
    int Enter(wxDialog *dlg) override {
        int rc = wxTestingModalHook::Enter(dlg);
        return rc == wxID_NONE ? wxID_CANCEL : rc;
    }
    void ReportFailure(const wxString &msg) override { ADD_FAILURE() << msg.utf8_str(); }
};

// Expects a message box with exactly this text, caption and buttons
// (wxOK, wxYES_NO, wxOK | wxCANCEL ...) and answers it with `answer`
// (wxID_OK, wxID_YES, wxID_NO, wxID_CANCEL). Texts are given as bytes of
// the program (Latin-1).
class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage> {
  public:
    ExpectMessage(const std::string &text, const std::string &caption, long buttons, int answer)
        : text(text), caption(caption), buttons(buttons), answer(answer) {}

  protected:
    int OnInvoked(wxMessageDialog *dlg) const override;
    wxString GetDefaultDescription() const override;

  private:
    std::string text, caption;
    long buttons;
    int answer;
};

// The byte text the program gave a toolkit string (Latin-1, as the program
// converts its game texts).
std::string Bytes(const wxString &s);

// Every test starts from the game state and rule values of a fresh start:
// state zero, rules at their defaults, empty replacement pools.
class HxmTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};
