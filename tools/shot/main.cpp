// Takes the picture of the main window that the help shows: the real frame
// on the sample game, laid out as at start-up, with its biggest stack
// selected so that the unit list has rows. Runs at build time under a virtual display.
//   hxmshot --runtime DIR --out FILE.png
// Any dialog the program would show stops the run with an error instead of
// waiting for an answer no one gives.
#include "app/hxm.h"
#include "app/settings.h"
#include "mapview/mymap.h"
#include "model/counter.h"
#include "model/counterkinds.h"
#include "model/sit.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/utils.h>

#include <cstdio>

namespace {

class RefuseDialogs : public wxModalDialogHook {
  public:
    bool refused = false;

  protected:
    int Enter(wxDialog *dialog) override {
        fprintf(stderr, "hxmshot: the program asked \"%s\"\n", (const char *)dialog->GetTitle().utf8_str());
        refused = true;
        return wxID_CANCEL;
    }
};

// A left click at the middle of the hex, as a player selects it, and the
// pointer resting there, so that the info bar describes the hex. The hex's
// view position is already relative to the scrolled window.
void ClickHex(MyMap *map, int c, int r) {
    int x = c, y = r;
    map->HexToPixel(x, y);
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MOTION}) {
        wxMouseEvent e(type);
        e.m_x = (int)((x + 16) / map->GetZoom());
        e.m_y = (int)((y + 16) / map->GetZoom());
        e.m_leftDown = type == wxEVT_LEFT_DOWN;
        e.SetEventObject(map);
        map->ProcessWindowEvent(e);
    }
}

// The hex whose stack the unit list shows: the one with the most ground
// units, the first of them in rows from the top.
wxPoint BiggestStack(const MyMap &map) {
    wxPoint best(0, 0);
    int most = -1;
    for (int r = 0; r < map.height; ++r)
        for (int c = 0; c < map.width; ++c) {
            int units = 0;
            for (const Counter *k = map.GetSit(c, r)->GetStack(); k; k = k->GetNext())
                units += k->GetKind() == CNT_UNIT;
            if (units > most) {
                most = units;
                best = wxPoint(c, r);
            }
        }
    return best;
}

void Settle() {
    for (int i = 0; i < 20; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
}

class ShotApp : public MyApp {
  public:
    bool OnInit() override;

  private:
    void TakeShot();
    [[noreturn]] void Fail(const char *what);

    wxString runtime = ".", out = "mainwindow.png", settings;
    RefuseDialogs refuse;
};

void ShotApp::Fail(const char *what) {
    fprintf(stderr, "hxmshot: %s\n", what);
    if (!settings.empty() && wxFileExists(settings))
        wxRemoveFile(settings);
    exit(1);
}

bool ShotApp::OnInit() {
    wxSetAssertHandler(HxmAssertHandler);
    delete wxLog::SetActiveTarget(new wxLogStderr);
    for (int i = 1; i + 1 < argc; i += 2) {
        if (argv[i] == "--runtime")
            runtime = argv[i + 1];
        else if (argv[i] == "--out")
            out = argv[i + 1];
    }
    out = wxFileName(out).GetAbsolutePath();
    if (!wxSetWorkingDirectory(runtime))
        Fail("can't enter the runtime folder");
    refuse.Register();
    // The user's own settings are neither read nor changed.
    settings = wxFileName::CreateTempFileName("hxmshot");
    wxRemoveFile(settings);
    SetSettingsFilePath(settings);
    SetDefaultSettings();
    RegisterCounterRecords();
    SetDefaultRules();

    frame = new MyFrame("HXM", wxDefaultPosition, wxSize(700, 500));
    frame->Show(true);
    SetTopWindow(frame);
    if (frame->OpenScenario("kald.scn") != 1 || refuse.refused)
        Fail("can't open the sample game kald.scn");
    CallAfter(&ShotApp::TakeShot);
    return true;
}

void ShotApp::TakeShot() {
    Settle();
    MyMap *map = frame->GetMap();
    const wxPoint stack = BiggestStack(*map);
    map->CenterOnHex(stack.x, stack.y);
    Settle();
    ClickHex(map, stack.x, stack.y);
    frame->Raise();
    Settle();
    frame->Update();
    Settle();

    const wxRect r = frame->GetScreenRect();
    wxBitmap shot(r.width, r.height);
    {
        wxScreenDC screen;
        wxMemoryDC mem(shot);
        mem.Blit(0, 0, r.width, r.height, &screen, r.x, r.y);
    }
    wxInitAllImageHandlers();
    wxFileName::Mkdir(wxFileName(out).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const bool saved = shot.ConvertToImage().SaveFile(out, wxBITMAP_TYPE_PNG);
    if (refuse.refused)
        Fail("a dialog came up while taking the picture");
    if (!saved)
        Fail("can't write the picture");
    wxRemoveFile(settings);
    frame->Destroy();
}

}  // namespace

int main(int argc, char **argv) {
    wxApp::SetInstance(new ShotApp);
    return wxEntry(argc, argv);
}
