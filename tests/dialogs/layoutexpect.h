// A prompt the program builds inside a command, checked as it opens: under
// the test hook it is never shown, so its layout is judged at the size the
// toolkit gave it, then it is cancelled. The name of every prompt checked is
// printed, so a run lists them.
#pragma once

#include "common/layoutcheck.h"
#include "tests/dialogs/dlgexpect.h"

#include <cstdio>
#include <iostream>
#include <string>

class ExpectLaidOut : public wxExpectModalBase<wxDialog, ExpectLaidOut> {
  public:
    explicit ExpectLaidOut(const std::string &name, int answer = wxID_CANCEL) : name(name), answer(answer) {}

  protected:
    int OnInvoked(wxDialog *dlg) const override {
        std::cout << "layout checked: " << name << std::endl;
        for (const std::string &fault : LayoutFaults(dlg))
            ADD_FAILURE() << name << ": " << fault;
        return answer;
    }
    wxString GetDefaultDescription() const override { return "prompt \"" + wxString(name) + "\""; }

  private:
    std::string name;
    int answer;
};

// A text into a dialog record's field, cut to the field.
inline void PutLayoutText(char *field, std::size_t size, const char *text) { std::snprintf(field, size, "%s", text); }
template <std::size_t N> void PutLayoutText(char (&field)[N], const char *text) {
    PutLayoutText(field, N, text);
}
