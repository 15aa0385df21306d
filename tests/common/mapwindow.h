// A map window on a plain frame, built as the program builds it, with the
// runtime folder (HXM_RUNTIME) as the working folder. Without the generated
// art there, every failed bitmap check is answered No and counted.
#pragma once

#include "common/hxmtest.h"

#include <wx/frame.h>
#include <wx/modalhook.h>

#include <string>
#include <vector>

class MyMap;

// Answers the "Bitmap load failed" questions of start-up with No and keeps
// their texts; any other dialog is left to the other hooks.
class BitmapQuestionHook : public wxModalDialogHook {
  public:
    std::vector<std::string> texts;

  protected:
    int Enter(wxDialog *dlg) override;
    void Exit(wxDialog *) override {}
};

class MapWindowTest : public HxmTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The runtime folder has the art the map window loads.
    static bool RuntimeHasArt();
    // Replaces the map with an empty one of the size.
    void ResizeMap(int w, int h);
    // Shows the frame and lets the map window paint what is pending, so
    // that nothing is left to be painted.
    void PaintNow();

    wxFrame *frame = nullptr;
    MyMap *map = nullptr;
    BitmapQuestionHook bitmapQuestions;
    wxString oldCwd;
};
