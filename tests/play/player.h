// A random player on the real main frame: each action is drawn from the
// game's seed and the action's number only, so any action of any game can be
// played again without the ones before it changing what it draws.
#pragma once

#include "play/playdialogs.h"

#include <wx/string.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

class MyFrame;
class MyMap;
class MyUnitWindow;

// Where a game starts: the sample as it is, its combat phase with attacks
// ordered, or its movement phase with planes in the air on missions.
enum PlayStart { START_SAMPLE, START_COMBAT, START_AIR };

class RandomPlayer {
  public:
    RandomPlayer(MyFrame *frame, uint32_t seed, const wxString &folder);
    ~RandomPlayer();

    // The stream of one action: the same for the same seed and number.
    static std::mt19937 StreamFor(uint32_t seed, uint32_t action);

    // Sets the start position (after the sample was opened); what it did.
    std::string Prepare(PlayStart start, RandomDialogHook &hook);
    // Plays action n with the stream; what it did, in words.
    std::string Act(std::mt19937 &rng);
    // After a Save and Open: what changed in the counters, or "".
    const std::string &SaveOpenFault() const { return saveOpenFault; }

  private:
    int Pick(int n);
    bool Chance(int percent);
    void Send(int id);
    void SendToMap(int id);
    // A mouse event over the middle of the hex, scrolling it into view
    // first as a player would.
    void Mouse(wxEventType type, int c, int r);
    // A hex to click: near the selected one, one with counters, or any.
    void ChooseHex(int *c, int *r);
    void PressRow(wxEventType type, int row);
    // The unit list's popup: the row becomes the only one selected, then
    // one of its items.
    std::string RowPopup();
    std::string MapPopup();
    std::string Key();
    std::string SaveAndOpen();
    std::string Favoured();
    // What a player does most: picks a stack, selects some of its rows and
    // moves them or gives them a command.
    std::string Manoeuvre();
    // Selects the hex, then (with rows) its rows of the side at the
    // controls, of the kind or (0) of any.
    void SelectOwn(int c, int r, int kind, bool rows = true);
    std::vector<int> commands;  // the frame's command table, less three
    std::vector<int> favoured;  // the commands of the scripted start
    MyFrame *frame;
    MyMap *map;
    MyUnitWindow *list;
    uint32_t seed;
    wxString folder;
    std::mt19937 *rng = nullptr;
    std::string saveOpenFault;
    int popupChoice = 0;
};
