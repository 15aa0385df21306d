// Scenario files for the reader, writer and insertion tests: a small 3 x 2
// game written by the program's own writer, its map beside it in a folder
// of the test's own, and a hook that answers every message box and keeps
// its text.
#pragma once

#include "common/mapwindow.h"

#include <wx/modalhook.h>

#include <string>
#include <vector>

class MySit;

// Answers every message box: questions with `answer`, notes with OK. The
// texts are kept in order.
class AnswerAllHook : public wxModalDialogHook {
  public:
    explicit AnswerAllHook(int answer = wxID_NO) : answer(answer) {}
    std::vector<std::string> texts;
    int answer;

  protected:
    int Enter(wxDialog *dlg) override;
    void Exit(wxDialog *) override {}
};

class ScenarioTest : public MapWindowTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    static constexpr int W = 3, H = 2;
    // The folder of the test's files, which is the working folder.
    std::string dir;
    // The path of a file of the folder.
    std::string PathOf(const std::string &name) const { return dir + "/" + name; }
    void WriteText(const std::string &name, const std::string &text) const;
    std::string ReadText(const std::string &name) const;

    // A version 7 map file of w x h plain hexes.
    static std::string MapText(int w, int h);
    // The small game: a ground unit of each side, an air group, a ship,
    // resource points, a note, hits and mines, pools, rule values, date,
    // weather, losses, a password and the map "small.map" beside it.
    std::string SmallScenarioText();

    // Loads with every message box answered by `answer`; the texts shown
    // are kept in `shown`.
    int LoadAnswering(const std::string &name, int answer = wxID_NO);
    std::vector<std::string> shown;

    // A record of the map's hexes (status bytes and written counters) and
    // of every value the file holds besides them.
    std::string Fingerprint();
};

// The text of one hex line as the writer writes it.
std::string HexLineText(MySit &sit);
