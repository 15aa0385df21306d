// The main frame: its windows' places, its texts, closing, help, and the
// file name of a path.
#include "framefixture.h"

#include "app/shell.h"
#include "model/datafile.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/statusbr.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The layout rule: a left column 210 wide (info bar 150 high, the unit list
// below it to the status bar) and the map over the rest.
void ExpectLayout(MyFrame *frame) {
    const wxSize c = frame->GetClientSize();
    EXPECT_EQ(wxRect(0, 0, 210, 150), frame->GetInfoBar()->GetRect());
    EXPECT_EQ(wxRect(0, 150, 210, c.y - 150), frame->GetUnitWindow()->GetRect());
    EXPECT_EQ(wxRect(210, 0, c.x - 210, c.y), frame->GetMap()->GetRect());
}

TEST_F(FrameTest, StartsAt800x600WithTheColumnAndTheMapInPlace) {
    MakeFrame();
    EXPECT_EQ(wxSize(800, 600), frame->GetSize());
    ExpectLayout(frame);
    EXPECT_EQ("HXM", frame->GetTitle());
    EXPECT_EQ("Welcome to HXM version 2.2.0", frame->GetStatusBar()->GetStatusText(0));
    EXPECT_EQ(1, frame->GetStatusBar()->GetFieldsCount());
    EXPECT_TRUE(frame->GetIcon().IsOk());
}

TEST_F(FrameTest, ResizingKeepsTheColumnAndGivesTheMapTheRest) {
    MakeFrame();
    frame->Show();
    Settle();
    const wxSize sizes[] = {{1000, 700}, {640, 480}, {820, 900}};
    for (const wxSize &s : sizes) {
        SCOPED_TRACE(testing::Message() << s.x << "x" << s.y);
        frame->SetSize(s);
        Settle();
        EXPECT_EQ(s, frame->GetSize());
        ExpectLayout(frame);
    }
}

TEST_F(FrameTest, ChildWindowsSitRightBelowTheToolBar) {
    MakeFrame();
    frame->Show();
    Settle();
    const wxRect tools = Tools()->GetScreenRect();
    EXPECT_EQ(tools.GetBottom() + 1, frame->GetInfoBar()->GetScreenRect().GetTop());
    EXPECT_EQ(tools.GetBottom() + 1, frame->GetMap()->GetScreenRect().GetTop());
}

TEST_F(FrameTest, CloseWithoutChangesAsksNothing) {
    MakeFrame();
    EXPECT_TRUE(frame->Close());
    EXPECT_TRUE(wxPendingDelete.Member(frame));
}

TEST_F(FrameTest, CloseWithChangesAsksAndNoKeepsTheFrame) {
    MakeFrame();
    frame->GetMap()->modified = 1;
    bool closed = true;
    wxTEST_DIALOG(closed = frame->Close(),
                  ExpectMessage("All the changes you have made will be lost, really exit?", "HXM", wxYES_NO,
                                wxID_NO));
    EXPECT_FALSE(closed);
    EXPECT_FALSE(wxPendingDelete.Member(frame));
    EXPECT_EQ(1, frame->GetMap()->modified);
}

TEST_F(FrameTest, ExitWithChangesAndYesCloses) {
    MakeFrame();
    frame->GetMap()->modified = 1;
    wxTEST_DIALOG(Send(CM_EXIT), ExpectMessage("All the changes you have made will be lost, really exit?", "HXM",
                                               wxYES_NO, wxID_YES));
    EXPECT_TRUE(wxPendingDelete.Member(frame));
}

// Runs in a fresh empty folder and goes back to the test's own.
class InTempFolder {
  public:
    InTempFolder() : home(wxGetCwd()) {
        dir = wxFileName::CreateTempFileName("hxmtest");
        wxRemoveFile(dir);
        wxMkdir(dir);
        wxSetWorkingDirectory(dir);
    }
    ~InTempFolder() {
        wxSetWorkingDirectory(home);
        wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
    }
    const wxString &Path() const { return dir; }

  private:
    wxString home, dir;
};

// Start-up as the program runs it; the test's assert handler stays.
void RunStartUp() {
    wxAssertHandler_t handler = wxSetAssertHandler(nullptr);
    wxSetAssertHandler(handler);
    EXPECT_TRUE(wxGetApp().MyApp::OnInit());
    wxSetAssertHandler(handler);
}

TEST_F(FrameTest, StartUpWorksInTheFolderThatHxmdirNames) {
    const wxString home = wxGetCwd();
    InTempFolder runtime;
    wxSetWorkingDirectory(home);

    wxSetEnv("HXMDIR", runtime.Path());
    RunStartUp();
    frame = wxGetApp().GetFrame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(wxFileName::DirName(runtime.Path()).SameAs(wxFileName::DirName(wxGetCwd())));
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame, wxGetApp().GetTopWindow());
    EXPECT_EQ(wxSize(800, 600), frame->GetSize());
    EXPECT_EQ("HXM", frame->GetTitle());
    CloseFrame();
    EXPECT_EQ(nullptr, wxGetApp().GetFrame());

    // A folder that can't be entered leaves the start folder, silently.
    wxSetWorkingDirectory(home);
    wxSetEnv("HXMDIR", runtime.Path() + "/missing");
    RunStartUp();
    frame = wxGetApp().GetFrame();
    wxLog::FlushActive();
    EXPECT_TRUE(wxFileName::DirName(home).SameAs(wxFileName::DirName(wxGetCwd())));
    wxUnsetEnv("HXMDIR");
}

// Stands in for the browser while it lives: records what it was handed and
// answers as the test says, so no program is started.
class FakeBrowser {
  public:
    FakeBrowser(bool starts = true, int error = 0) {
        opened.clear();
        answer = starts;
        failure = error;
        old = SetBrowserLauncher(Launch);
    }
    ~FakeBrowser() { SetBrowserLauncher(old); }
    static std::vector<wxString> opened;

  private:
    static bool Launch(const wxString &address) {
        opened.push_back(address);
        errno = failure;
        return answer;
    }
    static bool answer;
    static int failure;
    BrowserLauncher old;
};
std::vector<wxString> FakeBrowser::opened;
bool FakeBrowser::answer;
int FakeBrowser::failure;

// Writes help/hxm.htm under `folder`.
void WriteHelpPage(const wxString &folder) {
    ASSERT_TRUE(wxFileName::Mkdir(folder + "/help", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    wxFile page(folder + "/help/hxm.htm", wxFile::write);
    ASSERT_TRUE(page.IsOpened());
    page.Write("<html></html>");
}

TEST_F(FrameTest, HelpWithoutItsPageSaysThePageIsMissing) {
    MakeFrame();
    InTempFolder empty;
    FakeBrowser browser;
    const std::string text = std::string("Failed to open help file 'help/hxm.htm': ") + strerror(ENOENT) + "\n";
    wxTEST_DIALOG(Send(CM_HELP), ExpectMessage(text, "Error", wxOK, wxID_OK));
    EXPECT_TRUE(FakeBrowser::opened.empty());
}

// The page goes to the browser as one file address of its absolute path,
// whatever the runtime folder's name holds.
TEST_F(FrameTest, HelpOpensThePageOfTheWorkingFolderAsAFileAddress) {
    MakeFrame();
    InTempFolder temp;
    const struct {
        const char *folder, *inAddress;
    } cases[] = {
        {"runtime", "/runtime/help/hxm.htm"},
        {"my games/hxm 2", "/my%20games/hxm%202/help/hxm.htm"},
        {"a#1%", "/a%231%25/help/hxm.htm"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.folder);
        const wxString folder = temp.Path() + "/" + c.folder;
        WriteHelpPage(folder);
        ASSERT_TRUE(wxSetWorkingDirectory(folder));
        FakeBrowser browser;
        Send(CM_HELP);  // no message box
        ASSERT_EQ(1u, FakeBrowser::opened.size());
        const wxString address = FakeBrowser::opened[0];
        EXPECT_TRUE(address.StartsWith("file:///")) << address;
        EXPECT_TRUE(address.EndsWith(c.inAddress)) << address;
        EXPECT_EQ(wxString::npos, address.find(' ')) << address;
        EXPECT_TRUE(wxFileName::URLToFileName(address).SameAs(wxFileName(folder + "/help/hxm.htm"))) << address;
    }
}

TEST_F(FrameTest, HelpWhoseBrowserFailsSaysWhy) {
    MakeFrame();
    InTempFolder folder;
    WriteHelpPage(folder.Path());
    const struct {
        int error, shown;  // errno the launcher leaves, the error named
    } cases[] = {
        {EACCES, EACCES},
        {0, ENOENT},  // no reason given: the browser was not found
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.error);
        FakeBrowser browser(false, c.error);
        const std::string text = std::string("Failed to open help file 'help/hxm.htm': ") + strerror(c.shown) + "\n";
        wxTEST_DIALOG(Send(CM_HELP), ExpectMessage(text, "Error", wxOK, wxID_OK));
        EXPECT_EQ(1u, FakeBrowser::opened.size());
    }
}

TEST_F(FrameTest, ScenarioFileNameKeepsLatin1Bytes) {
    MakeFrame();
    frame->SetFileName("c:\\games\\k\xE4mpfe.scn");
    EXPECT_EQ("c:\\games\\k\xE4mpfe.scn", Bytes(frame->GetFileName()));
}

TEST(PathToFileName, TakesTheTextAfterTheLastSeparator) {
    const struct {
        std::string path, name;
    } cases[] = {
        {"maps\\front.map", "front.map"},
        {"a/b\\c.scn", "c.scn"},
        {"a\\b/c.scn", "c.scn"},
        {"front.map", "front.map"},
        {"maps\\", ""},
        {"\\front.map", "\\front.map"},  // the first character is never a separator
        {"", ""},
        {std::string(400, 'd') + "/x.scn", "x.scn"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.name, path2filename(c.path.c_str())) << c.path;
}

TEST(PathToFileName, AResultStaysUntilTheNextCall) {
    const char *first = path2filename("a\\one.scn");
    EXPECT_STREQ("one.scn", first);
    path2filename("b\\two.scn");
    EXPECT_STREQ("two.scn", first);
}

}  // namespace

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>

namespace {

// A picture of the frame as a user first sees it, for review: written as
// "frame.png" into the build folder (the runtime folder's parent).
TEST_F(FrameTest, ScreenshotOfTheFirstFrame) {
    const char *runtime = getenv("HXM_RUNTIME");
    if (!runtime)
        GTEST_SKIP() << "no runtime folder";
    MakeFrame();
    frame->Show();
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
    wxImage img = shot.ConvertToImage();
    wxInitAllImageHandlers();
    const wxString path = wxFileName(wxString(runtime), "").GetPath() + "/../frame.png";
    ASSERT_TRUE(img.SaveFile(path, wxBITMAP_TYPE_PNG));
    // The picture shows something: not a single colour all over.
    const unsigned char *p = img.GetData();
    bool varied = false;
    for (int i = 3; i < r.width * r.height * 3 && !varied; i += 3)
        varied = p[i] != p[0] || p[i + 1] != p[1] || p[i + 2] != p[2];
    EXPECT_TRUE(varied);
}

}  // namespace
