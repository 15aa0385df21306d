#include "resources_fixture.h"

#include "gfx/canvas.h"
#include "mapview/tilepaths.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

int QuestionRecorder::Enter(wxDialog *dlg) {
    auto *m = dynamic_cast<wxMessageDialog *>(dlg);
    texts.push_back(m ? Bytes(m->GetMessage()) : Bytes(dlg->GetTitle()));
    return wxID_NO;
}

std::string BitmapQuestion(const std::string &name) {
    return "loading of bitmap for " + name +
           " failed,\nplease check your installation\n\nExit program now (recommend)?";
}

void ResourceFolderTest::SetUp() {
    HxmTest::SetUp();
    oldCwd = Bytes(wxGetCwd());
    char tmpl[] = "/tmp/hxm_resources_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    ASSERT_TRUE(wxSetWorkingDirectory(dir));
    SelectTileSet(0);
}

void ResourceFolderTest::TearDown() {
    SelectTileSet(0);
    wxSetWorkingDirectory(wxString(oldCwd.c_str(), wxConvISO8859_1));
    wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
    HxmTest::TearDown();
}

void ResourceFolderTest::WriteBitmap(const std::string &path) {
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    HxCanvas bmp(2, 2, HX_BLACK);
    ASSERT_TRUE(bmp.SaveBMP(path.c_str())) << path;
}
