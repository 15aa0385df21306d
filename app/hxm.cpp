// The application object and the main frame: start-up, the frame's layout,
// closing, and the frame's own small commands.
#include "app/hxm.h"

#include "mapview/appstate.h"
#include "app/childwindows.h"
#include "app/mapcalls.h"
#include "app/settings.h"
#include "app/shell.h"
#include "app/toolbar.h"
#include "dialogs/aboutdlg.h"
#include "art/counterfont.h"
#include "mapview/paintfonts.h"
#include "model/counterkinds.h"
#include "model/gamestate.h"
#include "model/rulevalues.h"

#include <wx/filefn.h>
#include <wx/icon.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/hxm_icon.xpm"

wxString RecentFile1, RecentFile2, RecentFile3, RecentFile4, RecentFile5;

const char *const HomePageAddress = "https://hxm.example.org/";

namespace {

// The left column: the info bar on top, the unit list below it.
const int LEFT_COLUMN_WIDTH = 210;
const int INFO_BAR_HEIGHT = 150;

// The help's first page, in the working folder (the runtime folder).
const char *const HELP_PAGE = "help/hxm.htm";

}  // namespace

MyApp &wxGetApp() { return *static_cast<MyApp *>(wxApp::GetInstance()); }

void HxmAssertHandler(const wxString &file, int line, const wxString &func, const wxString &cond,
                      const wxString &msg) {
    fprintf(stderr, "%s:%d: %s: assert \"%s\" failed: %s\n", (const char *)file.utf8_str(), line,
            (const char *)func.utf8_str(), (const char *)cond.utf8_str(), (const char *)msg.utf8_str());
}

// ---- application ----

wxBEGIN_EVENT_TABLE(MyApp, wxApp)
    EVT_KEY_DOWN(MyApp::OnKeyDown)
wxEND_EVENT_TABLE()

bool MyApp::OnInit() {
    wxSetAssertHandler(HxmAssertHandler);
    // Bitmaps, the help page and data files named without a folder are
    // found in the working folder. A folder that can't be entered leaves
    // the start folder in place, without a word.
    wxString dir;
    if (wxGetEnv("HXMDIR", &dir) && !dir.empty()) {
        wxLogNull quiet;
        wxSetWorkingDirectory(dir);
    }
    RegisterCounterRecords();
    frame = new MyFrame("HXM", wxDefaultPosition, wxSize(700, 500));
    frame->Show(true);
    SetTopWindow(frame);
    SetDefaultRules();
    return true;
}

int MyApp::OnExit() {
    FreeToolPictures();
    FreeCounterFonts();
    FreeMapFonts();
    return wxApp::OnExit();
}

void MyApp::SetDefaultRules() { SetDefaultRuleValues(); }

void MyApp::SetPhase(int phase) {
    Phase = phase;
    if (frame)
        frame->EnableMenus();
}

void MyApp::SetFileName(const char *path) {
    if (frame)
        frame->SetFileName(path);
}

void MyApp::ClearTeleportMode() {
    TeleportMode = 0;
    if (frame)
        frame->PressTeleportTool();
}

// ---- main frame ----

MyFrame::MyFrame(const wxString &title, const wxPoint &pos, const wxSize &size)
    : wxFrame(nullptr, wxID_ANY, title, pos, size, wxDEFAULT_FRAME_STYLE | wxNO_FULL_REPAINT_ON_RESIZE) {
    RecentFile1 = RecentFile2 = RecentFile3 = RecentFile4 = RecentFile5 = "-";
    LoadSettings();
    SetIcon(wxIcon(hxm_icon_xpm));
    CreateMenuBar();
    SetupToolBar();

    // The frame's tool bar lies outside the client area, so the column and
    // the map begin at the client area's top, right below the tool bar.
    const int top = 0;
    infoBar = NewInfoBar(wxPoint(0, top), wxSize(255, INFO_BAR_HEIGHT));
    unitWindow = NewUnitWindow(wxPoint(0, top + INFO_BAR_HEIGHT), wxSize(LEFT_COLUMN_WIDTH, 100));
    map = NewMap(wxPoint(LEFT_COLUMN_WIDTH, top), wxSize(400, 500));
    if (!unitWindow)
        wxMessageBox("UnitWindow creation failed", "Error", wxOK, nullptr);
    if (!infoBar)
        wxMessageBox("InfoBar creation failed", "Error", wxOK, nullptr);
    if (!map)
        wxMessageBox("Map creation failed", "Error", wxOK, nullptr);
    LinkChildWindows();

    CreateStatusBar(1);
    SetStatusText("Welcome to HXM version 2.2.0");
    EnableMenus();
    SetSize(800, 600);
    // The toolkit may deliver the size event of that resize later; the
    // children take their places now.
    LayoutChildren();
}

MyFrame::~MyFrame() {
    if (wxGetApp().GetFrame() == this)
        wxGetApp().SetFrame(nullptr);
}

void MyFrame::SetFileName(const char *path) { fileName = wxString(path ? path : "", wxConvISO8859_1); }

void MyFrame::LoadSettings() { ReadSettings(); }

void MyFrame::SaveSettings() { WriteSettings(); }

void MyFrame::OnSize(wxSizeEvent &) { LayoutChildren(); }

// The left column keeps its width and the map takes the rest. Only sizes
// change; the positions stay those given at creation.
void MyFrame::LayoutChildren() {
    if (map && Phase == PHASE_NOGAME)
        map->Refresh(true);
    const wxSize client = GetClientSize();
    if (unitWindow)
        unitWindow->SetSize(LEFT_COLUMN_WIDTH, std::max(client.y - INFO_BAR_HEIGHT, 0));
    if (infoBar)
        infoBar->SetSize(LEFT_COLUMN_WIDTH, INFO_BAR_HEIGHT);
    if (map)
        map->SetSize(std::max(client.x - LEFT_COLUMN_WIDTH, 0), client.y);
}

void MyFrame::OnClose(wxCloseEvent &event) {
    if (map && map->modified && event.CanVeto()) {
        int answer = wxMessageBox("All the changes you have made will be lost, really exit?", "HXM",
                                  wxYES_NO | wxICON_QUESTION);
        if (answer != wxYES) {
            event.Veto();
            return;
        }
    }
    Destroy();
}

void MyFrame::CmExit(wxCommandEvent &) { Close(false); }

void MyFrame::CmHelp(wxCommandEvent &) {
    int code = ShellOpenPage(HELP_PAGE);
    if (code)
        wxMessageBox(wxString::Format("Failed to open help file '%s': %s\n", HELP_PAGE, ShellErrorText(code)),
                     "Error", wxOK | wxICON_INFORMATION);
}

void MyFrame::CmHomePage(wxCommandEvent &) {
    int code = ShellOpenAddress(HomePageAddress);
    if (code)
        wxMessageBox(wxString::Format("Failed to open web browser: %s\n", ShellErrorText(code)), "Error",
                     wxOK | wxICON_INFORMATION);
}

void MyFrame::CmAbout(wxCommandEvent &) {
    AboutDlg dlg(this);
    dlg.ShowModal();
}

void MyFrame::CmRepaint(wxCommandEvent &) {
    MapRepaintAll(map);
}

