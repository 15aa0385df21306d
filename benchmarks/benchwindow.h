// What the benchmarks that need the map window share: the toolkit started
// on a display, the runtime folder as working folder (the bitmaps the map
// window loads), start-up questions answered No, and the window on a frame
// laid out as the program lays it out.
#pragma once

#include "mapview/mymap.h"
#include "model/tokenreader.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/modalhook.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// Reads a file token by token and does nothing else: the floor a file
// reader's time is measured against. -1 when the file can't be opened.
inline int CountTokens(const std::string &path) {
    TokenReader in;
    if (!in.Open(path.c_str()))
        return -1;
    std::string token;
    int n = 0;
    while (in.ReadToken(&token))
        ++n;
    return n;
}

class BenchWindow {
  public:
    // False (after a message) when the toolkit could not start.
    bool Start(int argc, char **argv) {
        wxApp::SetInstance(new wxApp);
        if (!wxEntryStart(argc, argv)) {
            fprintf(stderr, "the toolkit could not start (no display?)\n");
            return false;
        }
        if (const char *runtime = getenv("HXM_RUNTIME"))
            wxSetWorkingDirectory(runtime);
        hook.Register();
        frame = new wxFrame(nullptr, wxID_ANY, "HXM", wxDefaultPosition, wxSize(800, 600));
        new wxWindow(frame, wxID_ANY, wxPoint(0, 0), wxSize(210, 500));
        map = new MyMap(frame, -1, wxPoint(210, 0), wxSize(400, 500), 0);
        return true;
    }
    // Replaces the map with an empty one of the size, the view at its corner.
    void ResizeMap(int width, int height) {
        map->FreeMap();
        map->width = width;
        map->height = height;
        map->AllocMap();
        map->SetMapScrollbars(0, 0);
    }
    void Stop() {
        delete frame;
        hook.Unregister();
        wxEntryCleanup();
    }
    MyMap *map = nullptr;

  private:
    class NoToEverything : public wxModalDialogHook {
      protected:
        int Enter(wxDialog *) override { return wxID_NO; }
        void Exit(wxDialog *) override {}
    };
    NoToEverything hook;
    wxFrame *frame = nullptr;
};
