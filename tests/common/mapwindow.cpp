#include "common/mapwindow.h"

#include "mapview/mymap.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>

#include <cstdlib>

int BitmapQuestionHook::Enter(wxDialog *dlg) {
    auto *m = dynamic_cast<wxMessageDialog *>(dlg);
    if (!m || m->GetCaption() != "Bitmap load failed")
        return wxID_NONE;
    texts.push_back(Bytes(m->GetMessage()));
    return wxID_NO;
}

bool MapWindowTest::RuntimeHasArt() {
    const char *runtime = getenv("HXM_RUNTIME");
    return runtime && wxDirExists(wxString(runtime) + "/bitmaps");
}

void MapWindowTest::SetUp() {
    HxmTest::SetUp();
    oldCwd = wxGetCwd();
    if (const char *runtime = getenv("HXM_RUNTIME"))
        wxSetWorkingDirectory(runtime);
    bitmapQuestions.Register();
    frame = new wxFrame(nullptr, wxID_ANY, "HXM", wxDefaultPosition, wxSize(800, 600));
    // The left column: with a second child the frame leaves the map's size
    // alone.
    new wxWindow(frame, wxID_ANY, wxPoint(0, 0), wxSize(210, 500));
    map = new MyMap(frame, -1, wxPoint(210, 0), wxSize(400, 500), 0);
}

void MapWindowTest::TearDown() {
    delete frame;  // and the map window with it
    bitmapQuestions.Unregister();
    wxSetWorkingDirectory(oldCwd);
    HxmTest::TearDown();
}

void MapWindowTest::ResizeMap(int w, int h) {
    map->FreeMap();
    map->width = w;
    map->height = h;
    map->AllocMap();
    map->SetMapScrollbars(0, 0);
}

void MapWindowTest::PaintNow() {
    if (!frame->IsShown()) {
        frame->Show();
        // Until the window is mapped there is nothing to paint on.
        for (int i = 0; i < 100 && !map->GetDirtyRegion().IsEmpty(); ++i) {
            wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
    }
    map->Update();
}
