// A real main frame for each test, built as the program builds it at
// start-up (or in the phase the test sets first) and registered with the
// application object, which the key handler and the teleport mode use.
#pragma once

#include "app/appstate.h"
#include "app/childwindows.h"
#include "app/commands.h"
#include "app/hxm.h"
#include "common/hxmtest.h"
#include "model/gamestate.h"

#include <wx/menu.h>
#include <wx/toolbar.h>

#include <vector>

class FrameTest : public HxmTest {
  protected:
    void SetUp() override {
        HxmTest::SetUp();
        MovementMode = MOVE_TACTICAL;
        ShowPaths = 1;
        TeleportMode = 0;
        DialogActive = 0;
    }

    void TearDown() override {
        CloseFrame();
        DialogActive = 0;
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

    MyFrame *frame = nullptr;
};
