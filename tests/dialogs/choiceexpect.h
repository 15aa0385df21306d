// A single-choice prompt answered as the user would: its caption, message,
// entries and preselected entry are checked, then an entry is picked (or the
// prompt cancelled). Under the test hook the toolkit reads the pick from the
// dialog's selection, so the index is what comes back.
#pragma once

#include "tests/dialogs/dlgexpect.h"

#include <wx/choicdlg.h>
#include <wx/listbox.h>

#include <algorithm>

#include <string>
#include <vector>

class ExpectChoice : public wxExpectModalBase<wxSingleChoiceDialog, ExpectChoice> {
  public:
    static const int ANY = -2;  // preselection not checked

    ExpectChoice(const std::string &caption, const std::string &message, const std::vector<std::string> &entries,
                 int preselected, int pick, int answer = wxID_OK)
        : caption(caption), message(message), entries(entries), preselected(preselected), pick(pick),
          answer(answer) {}

  protected:
    int OnInvoked(wxSingleChoiceDialog *dlg) const override {
        EXPECT_EQ(caption, Bytes(dlg->GetTitle()));
        const std::vector<std::string> texts = TextsOf(dlg);
        EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), message)) << message;
        std::vector<std::string> shown;
        for (wxWindow *c : dlg->GetChildren())
            if (auto *list = dynamic_cast<wxListBox *>(c))
                for (unsigned i = 0; i < list->GetCount(); ++i)
                    shown.push_back(Bytes(list->GetString(i)));
        EXPECT_EQ(entries, shown);
        if (preselected != ANY) {
            EXPECT_EQ(preselected, dlg->GetSelection()) << message;
        }
        if (answer == wxID_OK && pick >= 0)
            dlg->SetSelection(pick);
        return answer;
    }
    wxString GetDefaultDescription() const override {
        return "choice \"" + wxString(message.c_str(), wxConvISO8859_1) + "\"";
    }

  private:
    std::string caption, message;
    std::vector<std::string> entries;
    int preselected, pick, answer;
};
