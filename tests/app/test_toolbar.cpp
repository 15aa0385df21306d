// The tool bar: the tools of each phase, its toggles and its pictures.
#include "framefixture.h"

#include "app/toolbar.h"
#include "model/rulevalues.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>

namespace {

using ToolBarTest = FrameTest;

// A separator is listed as -1, which no tool id here uses.
const int S = -1;  // a separator

// Tool ids in their order on the bar, with S for each separator.
std::vector<int> ToolIds(wxToolBar *bar) {
    std::vector<int> ids;
    for (size_t i = 0; i < bar->GetToolsCount(); ++i) {
        const wxToolBarToolBase *tool = bar->GetToolByPos(int(i));
        ids.push_back(tool->IsSeparator() ? S : tool->GetId());
    }
    return ids;
}

// The tools every phase of a game begins with; an illegal phase leaves only these.
const std::vector<int> common = {24332, 24333, S, 24349, 24350, 0, 129, 113, S, 24, 11888, S};

// The common tools followed by the phase's own, in order.
std::vector<int> Common(std::vector<int> own) {
    std::vector<int> all = common;
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

TEST_F(ToolBarTest, NoGameHasOnlyNewAndOpen) {
    MakeFrame();
    // Without a game the bar holds only two tools.
    EXPECT_EQ((std::vector<int>{24331, 24332}), ToolIds(Tools()));
    EXPECT_EQ(ID_TOOLBAR, Tools()->GetId());
    EXPECT_EQ("toolbar", Tools()->GetName());
    EXPECT_EQ("New", Tools()->GetToolShortHelp(24331));
}

TEST_F(ToolBarTest, EachPhaseHasItsTools) {
    const std::vector<int> setup = Common({114, S, 14, 17, S, 109, 116, 132, 136, S, 115, 11852, 110, S, 11853, 11856,
                                           S, 121, 123, 122, 124, 11847});
    const std::vector<int> naval =
        Common({111, 8, 11894, 11895, S, 11896, 11897, 11901, S, 11898, 11899, S, 21, 11846});
    const std::vector<int> movement = Common({138, 135, 139, S, 111, 8, 18, 19, S, 11896, 11897, S, 133, 134, S, 122,
                                              20, 124, S, 21, 11846});
    const std::vector<int> reaction = Common({111, S, 21, 11848, 22, 8});
    const std::vector<int> combat = Common({111, 8, S});
    const std::vector<int> exploitation = Common({111, 8, S, 11896, 11897, S, 133, 134, S});
    // Appends the tools that depend on the air-mission setting to a phase's list.
    auto with = [](std::vector<int> v, std::vector<int> more) {
        v.insert(v.end(), more.begin(), more.end());
        return v;
    };
    // With on-demand air missions most phases gain more tools; in setup and reaction the list is
    // the same either way.
    const struct {
        int phase;
        int onDemand;
        std::vector<int> tools;
    } cases[] = {
        {PHASE_SETUP, 1, setup},
        {PHASE_SETUP, 0, setup},
        {PHASE_INITIAL, 1,
         Common({114, S, 109, 116, 132, 136, S, 115, 110, S, 11853, 11856, S, 121, 123, S, 21, 11846, 23, 11848,
                 11844, 11845, 22})},
        {PHASE_INITIAL, 0,
         Common({114, S, 109, 116, 132, 136, S, 115, 110, S, 11853, 11856, S, 121, 123, S, 21, 11846, 23, 22})},
        {3, 1, with(naval, {11848, 23, 11844, 11845, 22})},
        {7, 0, with(naval, {23, 22})},
        {13, 1, with(naval, {11848, 23, 11844, 11845, 22})},
        {17, 0, with(naval, {23, 22})},
        {PHASE_MOVEMENT, 1, with(movement, {11848, 23, 11844, 11845, 22})},
        {PHASE_MOVEMENT, 0, with(movement, {23, 22})},
        {PHASE_REACT_MOVE, 1, with(movement, {11848, 23, 11844, 11845, 22})},
        {PHASE_REACTION, 1, reaction},
        {PHASE_REACTION, 0, reaction},
        {PHASE_COMBAT, 1, with(combat, {21, 11848, 23, 11844, 11845, 22, S, 140, 11851, 11852})},
        {PHASE_COMBAT, 0, with(combat, {23, 11844, 11845, S, 140, 11851, 11852})},
        {PHASE_REACT_COMBAT, 0, with(combat, {23, 11844, 11845, S, 140, 11851, 11852})},
        {PHASE_EXPLOITATION, 1, with(exploitation, {21, 11848, 23, 11844, 11845, 22})},
        {PHASE_EXPLOITATION, 0, with(exploitation, {22})},
    };
    // One frame for all cases: SetupToolBar rebuilds the bar from Phase and OnDemandAirMissions
    // each time.
    MakeFrame();
    for (const auto &c : cases) {
        Phase = c.phase;
        OnDemandAirMissions = c.onDemand;
        frame->SetupToolBar();
        EXPECT_EQ(c.tools, ToolIds(Tools())) << "phase " << c.phase << " on demand " << c.onDemand;
    }
    // Back to no game: the same tool bar, emptied and refilled.
    wxToolBar *bar = Tools();
    Phase = PHASE_NOGAME;
    frame->SetupToolBar();
    // Going back to no game keeps the same bar object, emptied and filled again.
    EXPECT_EQ(bar, Tools());
    EXPECT_EQ((std::vector<int>{24331, 24332}), ToolIds(Tools()));
}

TEST_F(ToolBarTest, ShortHelpTexts) {
    Phase = PHASE_SETUP;
    MakeFrame();
    const struct {
        int id;
        const char *help;
    } cases[] = {
        {0, "Repaint"},
        {24, "Toggle hex owership visibity"},
        {11852, "Destroy to repl.pool"},
        {11847, "Teleport unit(s)"},
    };
    // Each short help text must match exactly, spelling included.
    for (const auto &c : cases)
        EXPECT_EQ(c.help, Tools()->GetToolShortHelp(c.id)) << c.id;
}

TEST_F(ToolBarTest, TogglesShowTheState) {
    MakeFrame();
    // Phase is set after the frame is built, so SetupToolBar must be called again for the toggles
    // to follow it.
    Phase = PHASE_SETUP;
    ShowPaths = 1;
    TeleportMode = 1;
    frame->SetupToolBar();
    // Setup mode, path display and teleport show as pressed; hex owners, left off, does not.
    EXPECT_TRUE(Tools()->GetToolState(CM_SETUPMODE));
    EXPECT_TRUE(Tools()->GetToolState(CM_SHOWPATHS));
    EXPECT_TRUE(Tools()->GetToolState(CM_TELEPORT));
    EXPECT_FALSE(Tools()->GetToolState(CM_SHOWHEXOWNERS));

    Phase = PHASE_MOVEMENT;
    ShowPaths = 0;
    // Only the strategic rail tool is pressed, the menu bar checks the same item, and the map
    // window's movement mode follows.
    MovementMode = MOVE_STRATEGIC_RAIL;
    frame->SetupToolBar();
    EXPECT_FALSE(Tools()->GetToolState(CM_SETUPMODE));
    EXPECT_FALSE(Tools()->GetToolState(CM_SHOWPATHS));
    EXPECT_FALSE(Tools()->GetToolState(CM_TACTICALMOVEMENT));
    EXPECT_FALSE(Tools()->GetToolState(CM_ADMINISTRATIVEMOVEMENT));
    EXPECT_TRUE(Tools()->GetToolState(CM_STRATEGICRAILMOVEMENT));
    EXPECT_TRUE(Bar()->IsChecked(CM_STRATEGICRAILMOVEMENT));
    EXPECT_FALSE(Bar()->IsChecked(CM_TACTICALMOVEMENT));
    EXPECT_EQ(MOVE_STRATEGIC_RAIL, frame->GetMap()->movementMode);
}

TEST_F(ToolBarTest, AnIllegalPhaseIsReported) {
    MakeFrame();
    // PHASE_COUNT is past the last phase: a message, and the bar keeps only the common tools.
    Phase = PHASE_COUNT;
    wxTEST_DIALOG(frame->SetupToolBar(),
                  ExpectMessage("Illegal phase, unable to setup speedbar", "HXM", wxOK, wxID_OK));
    EXPECT_EQ(common, ToolIds(Tools()));
}

// Pictures come from bitmaps/toolbar/ in the working folder; a missing one
// leaves its tool blank, without a message.
TEST_F(ToolBarTest, PicturesAreLoadedFromTheWorkingFolder) {
    const wxString home = wxGetCwd();
    // CreateTempFileName makes a file; it is removed so its unique name can be used for a folder.
    wxString dir = wxFileName::CreateTempFileName("hxmtools");
    wxRemoveFile(dir);
    wxFileName::Mkdir(dir + "/bitmaps/toolbar", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // A 20 by 20 red picture is saved for the New tool only; the Open tool has no picture.
    wxImage red(20, 20);
    red.SetRGB(wxRect(0, 0, 20, 20), 255, 0, 0);
    ASSERT_TRUE(red.SaveFile(dir + "/bitmaps/toolbar/filenew.bmp", wxBITMAP_TYPE_BMP));
    wxSetWorkingDirectory(dir);
    // Pictures loaded earlier are dropped so the frame reads them from the new folder; they are
    // dropped again afterwards so later tests read their own.
    FreeToolPictures();

    MakeFrame();
    wxImage newTool = Tools()->FindById(CM_NEW)->GetNormalBitmap().ConvertToImage();
    wxImage openTool = Tools()->FindById(CM_OPEN)->GetNormalBitmap().ConvertToImage();

    // The working folder is restored and the temporary one removed before any check.
    wxSetWorkingDirectory(home);
    wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
    FreeToolPictures();

    EXPECT_EQ(wxSize(20, 20), newTool.GetSize());
    // The New tool shows the saved red picture.
    EXPECT_EQ(255, newTool.GetRed(10, 10));
    EXPECT_EQ(0, newTool.GetGreen(10, 10));
    EXPECT_EQ(wxSize(20, 20), openTool.GetSize());
    // Blank: one colour all over.
    EXPECT_EQ(openTool.GetRed(0, 0), openTool.GetRed(19, 19));
    EXPECT_EQ(openTool.GetGreen(0, 0), openTool.GetGreen(10, 10));
}

}  // namespace
