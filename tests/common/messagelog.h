// A hook that answers every message box and keeps what each said, for
// operations that show more messages than a wxTEST_DIALOG list can name.
#pragma once

#include "common/hxmtest.h"

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <string>
#include <vector>

// Answers every message box (questions with `answer`, notes with OK) and
// keeps "caption|text" of each in order.
class MessageLog : public wxModalDialogHook {
  public:
    explicit MessageLog(int answer = wxID_YES) : answer(answer) { Register(); }
    ~MessageLog() override { Unregister(); }
    std::vector<std::string> shown;
    int answer;

  protected:
    int Enter(wxDialog *dlg) override {
        auto *m = dynamic_cast<wxMessageDialog *>(dlg);
        if (!m)
            return wxID_NONE;
        shown.push_back(Bytes(m->GetCaption()) + "|" + Bytes(m->GetMessage()));
        return m->GetMessageDialogStyle() & wxYES_NO ? answer : wxID_OK;
    }
    void Exit(wxDialog *) override {}
};
