// A temporary folder holding copies of the sample game's files (scenario,
// map, combat results table, terrain effects chart) from the working
// folder, for tests that save and open games; it goes with the object.
#pragma once

#include "common/hxmtest.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

class SampleFolder {
  public:
    // A fresh folder, or with a name the same folder in every process that
    // runs the test (a death test's child runs it anew).
    explicit SampleFolder(const char *name = nullptr) {
        if (name) {
            dir = wxFileName::GetTempDir() + "/" + name;
        } else {
            dir = wxFileName::CreateTempFileName("hxmscn");
            wxRemoveFile(dir);
        }
        wxMkdir(dir);
        for (const char *name : {"kald.scn", "kald.map", "qv.crt", "qv.tec"})
            if (wxFileExists(name))
                wxCopyFile(name, dir + "/" + name);
    }
    ~SampleFolder() {
        wxArrayString files;
        wxDir::GetAllFiles(dir, &files);
        for (const wxString &f : files)
            wxRemoveFile(f);
        wxRmdir(dir);
    }
    wxString Path(const char *name) const { return dir + "/" + name; }

  private:
    wxString dir;
};
