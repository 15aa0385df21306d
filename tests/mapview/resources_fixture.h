// A scratch working folder for the bitmap loading tests, and a recorder that
// answers every question of the loader with No.
#pragma once

#include "common/hxmtest.h"

#include <wx/modalhook.h>

#include <string>
#include <vector>

class QuestionRecorder : public wxModalDialogHook {
  public:
    QuestionRecorder() { Register(); }
    ~QuestionRecorder() override { Unregister(); }
    std::vector<std::string> texts;

  protected:
    int Enter(wxDialog *dlg) override;
    void Exit(wxDialog *) override {}
};

// The question a failed check asks about `name`.
std::string BitmapQuestion(const std::string &name);

// Runs the test in an empty folder of its own, made the working folder.
class ResourceFolderTest : public HxmTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Writes a small valid BMP at the path, making its folders.
    void WriteBitmap(const std::string &path);

    std::string oldCwd, dir;
};
