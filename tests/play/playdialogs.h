// Answers every modal dialog of a random game from the current action's
// random stream: message boxes with one of their buttons, prompts with a
// typed text or number, file selectors with a file of the game's folder,
// choice lists with a row, and the program's own dialogs with their fields
// filled at random and one of their buttons. Registered last, it comes
// before the hooks that fail a test on an unexpected dialog.
#pragma once

#include <wx/modalhook.h>
#include <wx/string.h>

#include <random>
#include <string>
#include <vector>

class wxWindow;

class RandomDialogHook : public wxModalDialogHook {
  public:
    RandomDialogHook();
    ~RandomDialogHook() override;

    // The stream of the action under way; null answers Cancel.
    void SetStream(std::mt19937 *stream) { rng = stream; }
    std::mt19937 *Stream() const { return rng; }
    // The folder whose files the selectors offer (absolute).
    void SetFolder(const wxString &dir) { folder = dir; }
    // Scripted set-ups: every question answered Yes or OK, fields still
    // filled at random.
    void SetAgreeing(bool on) { agreeing = on; }

    // "title|text" of each dialog answered in the action, cleared by the
    // caller.
    std::vector<std::string> seen;

  protected:
    int Enter(wxDialog *dlg) override;
    void Exit(wxDialog *) override {}

  private:
    int AnswerMessage(wxDialog *dlg);
    int AnswerFileSelector(wxDialog *dlg);
    int AnswerOwnDialog(wxDialog *dlg);
    int Pick(int n);
    bool Chance(int percent);
    // Fields, lists, check boxes and radio buttons of the window and its
    // children, each changed now and then with the event a user's change
    // sends.
    void FillControls(wxWindow *w);

    std::mt19937 *rng = nullptr;
    wxString folder;
    bool agreeing = false;
};

// A typed text as a player might type it into a field: numbers in and out
// of range, empty, long, with blanks and underscores, Latin-1 letters.
wxString RandomTypedText(std::mt19937 &rng);

// The number prompts of the program, answered from the hook's stream:
// a number in or out of the range, or -1 for Cancel. Null puts the
// toolkit's prompt back.
void InstallRandomNumberPrompt(RandomDialogHook *hook);
