#include "app/hxm.h"

#include "model/rulevalues.h"

#include <wx/filefn.h>
#include <wx/utils.h>

#include <cstdio>

MyApp &wxGetApp() { return *static_cast<MyApp *>(wxApp::GetInstance()); }

void HxmAssertHandler(const wxString &file, int line, const wxString &func, const wxString &cond,
                      const wxString &msg) {
    fprintf(stderr, "%s:%d: %s: assert \"%s\" failed: %s\n", (const char *)file.utf8_str(), line,
            (const char *)func.utf8_str(), (const char *)cond.utf8_str(), (const char *)msg.utf8_str());
}

MyFrame::MyFrame(const wxString &title, const wxPoint &pos, const wxSize &size)
    : wxFrame(nullptr, wxID_ANY, title, pos, size) {}

bool MyApp::OnInit() {
    wxSetAssertHandler(HxmAssertHandler);
    wxString dir;
    if (wxGetEnv("HXMDIR", &dir) && !dir.empty())
        wxSetWorkingDirectory(dir);
    frame = new MyFrame("HXM", wxDefaultPosition, wxSize(700, 500));
    frame->Show(true);
    SetTopWindow(frame);
    SetDefaultRules();
    return true;
}

void MyApp::SetDefaultRules() { SetDefaultRuleValues(); }
