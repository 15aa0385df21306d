/*
 * Starts the wxWidgets toolkit once for every fuzz target and gives each input a file in a private
 * temporary folder. FuzzStart installs an application whose OnInit does nothing, routes the log to
 * stderr, makes toolkit asserts abort and answers modal dialogs at once through a hook, then
 * changes into the new folder. FuzzFile writes each input there under a relative name, which the
 * target then hands to a reader. FuzzMap builds one map window on first use and reuses it for
 * later inputs. LLVMFuzzerInitialize runs FuzzStart before the first input; when HXM_FUZZ_SEEDS is
 * set, it writes the target's seeds and exits instead.
 */
#include "harness.h"

#include "app/hxm.h"
#include "mapview/mymap.h"
#include "model/counterkinds.h"

#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

class FuzzApp : public MyApp {
  public:
    // Returns true without building a main window, so start-up opens no frame.
    bool OnInit() override { return true; }
};

class AnswerAtOnce : public wxModalDialogHook {
  protected:
    // A hook result other than wxID_NONE makes ShowModal return it without showing the dialog.
    // Dialogs that are not message boxes get Cancel; message boxes get No when they ask Yes/No,
    // otherwise OK.
    int Enter(wxDialog *dlg) override {
        auto *m = dynamic_cast<wxMessageDialog *>(dlg);
        if (!m)
            return wxID_CANCEL;
        const long style = m->GetMessageDialogStyle();
        return style & wxYES_NO ? wxID_NO : wxID_OK;
    }
    void Exit(wxDialog *) override {}
};

void AbortOnAssert(const wxString &file, int line, const wxString &, const wxString &cond, const wxString &msg) {
    fprintf(stderr, "toolkit assert %s at %s:%d: %s\n", (const char *)cond.utf8_str(), (const char *)file.utf8_str(),
            line, (const char *)msg.utf8_str());
    // Aborting turns a toolkit assert into a crash the fuzzer records, rather than a prompt that
    // would stall the run.
    abort();
}

std::string workDir;

}  // namespace

void FuzzStart() {
    static bool started = false;
    if (started)
        return;
    started = true;
    // SetActiveTarget returns the previous log target, which is deleted here.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    // The instance must be set before wxEntryStart, so the toolkit starts FuzzApp rather than a
    // default application.
    wxApp::SetInstance(new FuzzApp);
    int argc = 1;
    char name[] = "fuzz";
    char *argv[] = {name, nullptr};
    // wxEntryStart fails without a display; the exit ends the run before any input.
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "the toolkit could not start (no display?)\n");
        exit(1);
    }
    RegisterCounterRecords();
    wxTheApp->CallOnInit();
    wxSetAssertHandler(AbortOnAssert);
    static AnswerAtOnce answers;
    answers.Register();
    wxLog::EnableLogging(false);

    // mkdtemp fills in the XXXXXX in place, which is why the pattern is a writable array.
    char pattern[] = "/tmp/hxmfuzzXXXXXX";
    if (!mkdtemp(pattern))
        exit(1);
    workDir = pattern;
    // Relative names passed to FuzzFile resolve inside this folder from now on.
    wxSetWorkingDirectory(workDir);
}

std::string FuzzFile(const char *name, const uint8_t *data, size_t size) {
    // Each input overwrites the file of the same name; a size of 0 leaves it empty.
    FILE *f = fopen(name, "wb");
    if (!f)
        abort();
    if (size)
        fwrite(data, 1, size, f);
    fclose(f);
    return name;
}

std::string FuzzFile(const char *name, const std::string &text) {
    return FuzzFile(name, reinterpret_cast<const uint8_t *>(text.data()), text.size());
}

MyMap *FuzzMap() {
    static MyMap *map = nullptr;
    if (!map) {
        auto *frame = new wxFrame(nullptr, wxID_ANY, "HXM", wxDefaultPosition, wxSize(800, 600));
        // A 210-pixel-wide window is placed at the left of the frame, and the map starts at x =
        // 210 beside it.
        new wxWindow(frame, wxID_ANY, wxPoint(0, 0), wxSize(210, 500));
        map = new MyMap(frame, -1, wxPoint(210, 0), wxSize(400, 500), 0);
    }
    return map;
}

std::string SourceFileText(const char *relative) {
    std::ifstream in(std::string(HXM_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream s;
    // If the file cannot be opened, nothing is read and the result is empty.
    s << in.rdbuf();
    return s.str();
}

// Before the first input: with HXM_FUZZ_SEEDS set, the target writes its
// starting files there and ends.
extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    FuzzStart();
    if (const char *seeds = getenv("HXM_FUZZ_SEEDS")) {
        // Seed mode writes the starting files and ends the process, so no input is ever run.
        WriteSeeds(seeds);
        exit(0);
    }
    return 0;
}
