// The main frame's scenario file commands: New, Open and the recent files,
// Insert, Save and Save As, and the commands that change the combat results
// table and the terrain effects chart of the running game.
#include "app/filecmds.h"

#include "mapview/appstate.h"
#include "app/hxm.h"
#include "app/settings.h"
#include "dialogs/insertdlg.h"
#include "dialogs/newgamedlg.h"
#include "dialogs/turndlg.h"
#include "mapview/mymap.h"
#include "model/datafile.h"
#include "model/gamestate.h"
#include "model/replpool.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include <cstring>

namespace {

const char *const SCENARIO_FILTER = "HXM Scenario (*.scn)|*.scn|All files (*.*)|*.*";

void ShowFileMessage(const char *text) { wxMessageBox(text, "HXM", wxOK, nullptr); }

// The chosen file of a selector, or "" after Cancel. A chosen file's folder
// becomes the working folder, so the data files a scenario names are found
// beside it.
wxString ChooseFile(wxWindow *parent, const FileSelector &s, long style) {
    wxFileDialog dlg(parent, s.title, "", s.defaultFile, s.filter, style);
    if (dlg.ShowModal() != wxID_OK)
        return wxString();
    const wxString path = dlg.GetPath();
    const wxString folder = wxFileName(path).GetPath();
    if (!folder.empty())
        wxSetWorkingDirectory(folder);
    return path;
}

// Opening or starting a game drops the one in play: a modified one only
// when the user agrees.
bool MayDropGame(MyMap *map) {
    if (!map || !map->modified)
        return true;
    return wxMessageBox("All the changes you have made will be lost, really continue?", "HXM", wxYES_NO) == wxYES;
}

struct GameSnapshot {
    int phase, year, month, turn, side, width, height, named;
    std::string name;
    bool operator==(const GameSnapshot &o) const {
        return phase == o.phase && year == o.year && month == o.month && turn == o.turn && side == o.side &&
               width == o.width && height == o.height && named == o.named && name == o.name;
    }
};

GameSnapshot Snapshot(const MyMap *map) {
    return {Phase, Year, Month, Turn, CurrentPlayer, map->width, map->height, map->scenarioNamed, map->scenarioFileName};
}

}  // namespace

const FileSelector OpenSelector = {"Open scenario", "", SCENARIO_FILTER};
const FileSelector SaveAsSelector = {"Save scenario", "default.scn", SCENARIO_FILTER};
const FileSelector CRTSelector = {"Load CRT", "qv.crt", "HXM CRT (*.crt)|*.crt|All files (*.*)|*.*"};
const FileSelector TECSelector = {"Load TEC", "qv.tec", "HXM TEC (*.tec)|*.tec|All files (*.*)|*.*"};

void PushRecentFile(const wxString &path) {
    wxString *entries[] = {&RecentFile1, &RecentFile2, &RecentFile3, &RecentFile4, &RecentFile5};
    wxString moving = path;
    for (wxString *entry : entries) {
        wxString old = *entry;
        *entry = moving;
        if (old == path)
            return;
        moving = old;
    }
}

int MyFrame::OpenScenario(const char *path) {
    if (!map)
        return 0;
    const GameSnapshot before = Snapshot(map);
    if (!map->LoadScenario(path)) {
        // A read that failed past the header has dropped the old game: the
        // window shows the state read so far, without a file name.
        if (!(Snapshot(map) == before)) {
            if (!map->scenarioNamed)
                fileName.clear();
            PhasingPlayer = CurrentPlayer;
            ShowStateTexts();
            SetupToolBar();
            UpdateTitle();
            EnableMenus();
        }
        return 0;
    }
    fileName = wxString(path, wxConvFile);
    PhasingPlayer = CurrentPlayer;
    ShowStateTexts();
    SetupToolBar();
    UpdateTitle();
    PushRecentFile(fileName);
    EnableMenus();
    SaveSettings();
    return 1;
}

void MyFrame::CmOpen(wxCommandEvent &) {
    if (!MayDropGame(map))
        return;
    DialogActive = 1;
    wxString path = ChooseFile(this, OpenSelector, wxFD_OPEN);
    if (!path.empty())
        OpenScenario(path.fn_str());
    DialogActive = 0;
}

void MyFrame::OpenRecentFile(const wxString &entry) {
    if (!MayDropGame(map))
        return;
    // An empty entry "-" goes to the reader like any path, which reports it.
    const wxString path = entry;
    OpenScenario(path.fn_str());
}

void MyFrame::CmRecentFile1(wxCommandEvent &) { OpenRecentFile(RecentFile1); }
void MyFrame::CmRecentFile2(wxCommandEvent &) { OpenRecentFile(RecentFile2); }
void MyFrame::CmRecentFile3(wxCommandEvent &) { OpenRecentFile(RecentFile3); }
void MyFrame::CmRecentFile4(wxCommandEvent &) { OpenRecentFile(RecentFile4); }
void MyFrame::CmRecentFile5(wxCommandEvent &) { OpenRecentFile(RecentFile5); }

void MyFrame::CmInsert(wxCommandEvent &) {
    InsertDlg dlg(this);
    DialogActive = 1;
    if (dlg.ShowModal() == wxID_OK && map)
        map->InsertScenario(dlg.GetFileName().c_str(), dlg.GetXOffset(), dlg.GetYOffset());
    DialogActive = 0;
}

void MyFrame::CmSave(wxCommandEvent &ev) {
    if (map && map->scenarioNamed)
        map->SaveScenario(nullptr, MakeBackups);
    else
        CmSaveAs(ev);
}

void MyFrame::CmSaveAs(wxCommandEvent &) {
    DialogActive = 1;
    SaveAs();
    DialogActive = 0;
}

int MyFrame::SaveAs() {
    if (Phase == PHASE_NOGAME || !map)
        return 0;
    const wxString path = ChooseFile(this, SaveAsSelector, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (path.empty())
        return 0;
    // The writer names the map window and the frame after the file.
    const std::string target(path.fn_str());
    const int saved = map->SaveScenario(target.c_str(), MakeBackups);
    UpdateTitle();
    return saved;
}

void MyFrame::CmNew(wxCommandEvent &) {
    if (!map || !MayDropGame(map))
        return;
    NewGameDlg files(this);
    TurnDlg date(this);
    if (files.ShowModal() != wxID_OK)
        return;
    files.StoreValues();
    const std::string mapFile = NewGameDlgData.mapFile;
    const std::string crtFile = NewGameDlgData.crtFile;
    const std::string tecFile = NewGameDlgData.tecFile;
    // The start date is only proposed: the game's date stays until the
    // new game begins.
    date.ProposeDate(41, 5, 2);
    if (date.ShowModal() != wxID_OK)
        return;
    date.StoreValues();
    if (!map->LoadCRTFile(crtFile.c_str())) {
        ShowFileMessage("Failed to load CRT (Combat Result Table)");
        return;
    }
    if (!map->LoadTECFile(tecFile.c_str())) {
        ShowFileMessage("Failed to load TEC (Terrain Effects Chart)");
        return;
    }
    if (!map->LoadMap(mapFile.c_str())) {
        ShowFileMessage("Failed to initalize a new game");
        return;
    }
    wxCommandEvent rules;
    CmRules(rules);
    // The phase chosen in the dialog is not used: a new game begins with
    // its first phase.
    PhasingPlayer = CurrentPlayer = TurnDlgData.player;
    Year = TurnDlgData.year;
    Month = TurnDlgData.month;
    Turn = TurnDlgData.turn;
    Phase = PHASE_NOGAME;
    // Nothing of the game played before stays: its pools, its losses, and
    // the name it would be saved under.
    for (int side = 0; side < 2; ++side) {
        ReplPools[side].Clear();
        AirReplPools[side].Clear();
    }
    memset(map->losses, 0, sizeof map->losses);
    memset(map->isolatedLosses, 0, sizeof map->isolatedLosses);
    fileName.clear();
    EndPhase();
    map->Refresh(true);
    UpdateTitle();
}

void MyFrame::CmChangeCRT(wxCommandEvent &) {
    const wxString path = ChooseFile(this, CRTSelector, wxFD_OPEN);
    if (path.empty() || !map)
        return;
    // Only the name goes to the loader: the table is read from the working
    // folder.
    if (!map->LoadCRTFile(path2filename(path.fn_str())))
        ShowFileMessage("Failed to load CRT");
    else
        map->ShowCRT();
}

void MyFrame::CmChangeTEC(wxCommandEvent &) {
    const wxString path = ChooseFile(this, TECSelector, wxFD_OPEN);
    if (path.empty() || !map)
        return;
    if (!map->LoadTECFile(path2filename(path.fn_str())))
        ShowFileMessage("Failed to load TEC");
}
