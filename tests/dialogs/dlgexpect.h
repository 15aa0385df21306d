// A modal-dialog expectation for the program's own dialog classes: the
// check runs while the dialog "is shown" and returns the code ShowModal
// gives back. Under the test hook the init handler doesn't run by itself;
// checks that need it call InitDialog() first.
#pragma once

#include "common/hxmtest.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>
#include <vector>

template <class T> class ExpectDlg : public wxExpectModalBase<T, ExpectDlg<T>> {
  public:
    explicit ExpectDlg(std::function<int(T *)> check) : check(std::move(check)) {}

  protected:
    int OnInvoked(T *dlg) const override { return check(dlg); }

  private:
    std::function<int(T *)> check;
};

// The dialog's text field of the id.
inline wxTextCtrl *Field(wxWindow *d, int id) { return dynamic_cast<wxTextCtrl *>(d->FindWindow(id)); }

// Every static text of a window and its children, depth first.
inline void CollectTexts(wxWindow *w, std::vector<std::string> &out) {
    for (wxWindow *c : w->GetChildren()) {
        if (auto *t = dynamic_cast<wxStaticText *>(c))
            out.push_back(Bytes(t->GetLabelText()));
        CollectTexts(c, out);
    }
}

inline std::vector<std::string> TextsOf(wxWindow *w) {
    std::vector<std::string> out;
    CollectTexts(w, out);
    return out;
}

inline wxButton *ButtonOf(wxWindow *w, int id) { return dynamic_cast<wxButton *>(w->FindWindow(id)); }

// A test with a parent frame for the dialog under test, as the main frame is
// the parent of the dialogs of its commands.
class DialogTest : public HxmTest {
  protected:
    void SetUp() override {
        HxmTest::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, "HXM");
    }
    void TearDown() override {
        frame->Destroy();
        HxmTest::TearDown();
    }
    wxFrame *frame = nullptr;
};
