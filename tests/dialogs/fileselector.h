// A file selector answered as the user would: its title, filter, default
// file and kind are checked, then a path is picked (or it is cancelled).
#pragma once

#include "common/hxmtest.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/utils.h>

// Expects a file selector with exactly this title, filter, default file and
// kind, and answers it: with OK and the path, or with Cancel.
class ExpectFileSelector : public wxExpectModalBase<wxFileDialog, ExpectFileSelector> {
  public:
    ExpectFileSelector(const char *title, const char *filter, const char *defaultFile, long style,
                       const wxString &path, int answer = wxID_OK)
        : title(title), filter(filter), defaultFile(defaultFile), style(style), path(path), answer(answer) {}

  protected:
    int OnInvoked(wxFileDialog *dlg) const override {
        EXPECT_EQ(title, dlg->GetMessage());
        EXPECT_EQ(filter, dlg->GetWildcard());
        EXPECT_EQ(defaultFile, dlg->GetFilename());
        EXPECT_EQ(style, dlg->GetWindowStyle() & (wxFD_OPEN | wxFD_SAVE | wxFD_OVERWRITE_PROMPT));
        if (answer == wxID_OK) {
            dlg->SetPath(path);
            // The toolkit's chooser takes the file once it has looked at
            // the folder.
            for (int i = 0; i < 200 && dlg->GetPath() != path; ++i) {
                wxTheApp->Yield(true);
                wxMilliSleep(5);
            }
            EXPECT_EQ(path, dlg->GetPath());
        }
        return answer;
    }
    wxString GetDefaultDescription() const override { return "file selector \"" + title + "\""; }

  private:
    wxString title, filter, defaultFile;
    long style;
    wxString path;
    int answer;
};
