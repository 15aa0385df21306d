// A real main frame for each test, built as the program builds it at
// start-up (or in the phase the test sets first) and registered with the
// application object, which the key handler and the teleport mode use. The
// runtime folder (HXM_RUNTIME) is the working folder, as for the program,
// and the user settings live in a file of the test's own that starts out
// missing, so the user's real settings are never read or written.
#pragma once

#include "mapview/appstate.h"
#include "app/childwindows.h"
#include "mapview/commands.h"
#include "app/hxm.h"
#include "app/settings.h"
#include "app/unitwindow.h"
#include "common/hxmtest.h"
#include "common/mapwindow.h"
#include "mapview/mymap.h"
#include "model/counter.h"
#include "model/gamestate.h"
#include "model/sit.h"

#include <wx/menu.h>
#include <wx/toolbar.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <cstdlib>
#include <vector>

class FrameTest : public HxmTest {
  protected:
    void SetUp() override {
        HxmTest::SetUp();
        oldCwd = wxGetCwd();
        if (const char *runtime = getenv("HXM_RUNTIME"))
            wxSetWorkingDirectory(runtime);
        bitmapQuestions.Register();
        settingsPath = wxFileName::GetTempDir() + wxString::Format("/hxmtest-%lu.conf", wxGetProcessId());
        if (wxFileExists(settingsPath))
            wxRemoveFile(settingsPath);
        SetSettingsFilePath(settingsPath);
        SetDefaultSettings();
        MovementMode = MOVE_TACTICAL;
        ShowPaths = 1;
        TeleportMode = 0;
        DialogActive = 0;
    }

    void TearDown() override {
        CloseFrame();
        DialogActive = 0;
        if (wxFileExists(settingsPath))
            if (wxFileExists(settingsPath))
            wxRemoveFile(settingsPath);
        SetSettingsFilePath("");
        SetDefaultSettings();
        bitmapQuestions.Unregister();
        wxSetWorkingDirectory(oldCwd);
        HxmTest::TearDown();
    }

    MyFrame *MakeFrame() {
        CloseFrame();
        frame = new MyFrame("HXM", wxDefaultPosition, wxSize(700, 500));
        wxGetApp().SetFrame(frame);
        return frame;
    }

    void CloseFrame() {
        if (frame && !wxPendingDelete.Member(frame))
            delete frame;
        DeletePending();
        frame = nullptr;
    }

    // Lets the toolkit deliver what is queued and delete destroyed windows.
    static void Settle() {
        for (int i = 0; i < 10; ++i) {
            wxYield();
            wxMilliSleep(10);
        }
    }

    static void DeletePending() { wxTheApp->ProcessIdle(); }

    wxMenuBar *Bar() const { return frame->GetMenuBar(); }
    wxToolBar *Tools() const { return frame->GetToolBar(); }

    // Sends a command as a menu item or a tool does.
    void Send(int id) {
        wxCommandEvent ev(wxEVT_MENU, id);
        frame->GetEventHandler()->ProcessEvent(ev);
    }

    // Puts the counters into the hex, selects it and lists its stack, as a
    // click on the hex does.
    void ListHex(int c, int r, const std::vector<Counter *> &counters) {
        MyMap *m = frame->GetMap();
        for (Counter *cnt : counters)
            m->InsertUnit(c, r, cnt);
        cur = wxPoint(c, r);
        frame->GetUnitWindow()->Clear();
        frame->GetUnitWindow()->AddUnits(m->GetSit(c, r)->GetStack());
    }

    // The counters of a chain (a stack, LineSelected) in chain order.
    static std::vector<Counter *> Chain(Counter *head) {
        std::vector<Counter *> out;
        for (Counter *c = head; c; c = c->GetNext())
            out.push_back(c);
        return out;
    }
    std::vector<Counter *> Stack(int c, int r) const { return Chain(frame->GetMap()->GetSit(c, r)->GetStack()); }

    MyFrame *frame = nullptr;
    wxString settingsPath;
    wxString oldCwd;
    BitmapQuestionHook bitmapQuestions;
};
