// The "End of Turn" offer shown when a player turn is over: save the game
// and quit, so the file can go to the opponent, or go on playing.
#pragma once

#include <wx/dialog.h>

class EndOfTurnDlg : public wxDialog {
  public:
    // ShowModal gives wxID_OK for "Save and Quit" and wxID_CANCEL for
    // "Continue Playing", Escape and the close box.
    explicit EndOfTurnDlg(wxWindow *parent);
};
