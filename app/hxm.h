// The application object and the main frame.
#pragma once

#include <wx/app.h>
#include <wx/frame.h>

class MyFrame : public wxFrame {
  public:
    MyFrame(const wxString &title, const wxPoint &pos, const wxSize &size);
};

class MyApp : public wxApp {
  public:
    bool OnInit() override;

    // Every rule value to its default; Turns and AllowUxAdminMove have none.
    static void SetDefaultRules();

    MyFrame *GetFrame() const { return frame; }

  protected:
    MyFrame *frame = nullptr;
};

wxDECLARE_APP(MyApp);

// Debian's toolkit has asserts on and would show each in a modal dialog,
// which stops a run that has no one to answer it; the program logs them.
void HxmAssertHandler(const wxString &file, int line, const wxString &func, const wxString &cond,
                      const wxString &msg);
