// The "Time Jump" dialog: a date, the side whose player turn it is and a
// phase. Time Jump shows it over the game state; New shows it with the
// proposed start date.
#pragma once

#include <wx/dialog.h>

class wxChoice;
class wxComboBox;
class wxInitDialogEvent;

// The dialog's transfer record, filled only by StoreValues.
struct TurnDlgRecord {
    int month;   // 0 to 11
    int turn;    // from 1
    int year;    // two digits
    int phase;   // 2 "Initial" to 18 "Exploitation"
    int player;  // 0 Axis, 1 Allied
};
extern TurnDlgRecord TurnDlgData;

class TurnDlg : public wxDialog {
  public:
    explicit TurnDlg(wxWindow *parent);
    // Clears DialogActive.
    ~TurnDlg() override;

    // The date the dialog opens with instead of the game's, which stays as
    // it is until the opener takes the stored one.
    void ProposeDate(int year, int month, int turn);

    // The date (or the proposal), the phasing side and the phase into the
    // choices; then DialogActive.
    void OnInitDialog(wxInitDialogEvent &event);
    // A list left without a choice, and a year typed below zero, keep what
    // the dialog opened with.
    void StoreValues();

    wxComboBox *GetYearField() const { return yearField; }
    wxChoice *GetMonthList() const { return monthList; }
    wxChoice *GetTurnList() const { return turnList; }
    wxChoice *GetPlayerList() const { return playerList; }
    wxChoice *GetPhaseList() const { return phaseList; }

  private:
    wxComboBox *yearField;
    wxChoice *monthList, *turnList, *playerList, *phaseList;
    bool proposed = false;
    // What the dialog shows: the proposal or the game state at opening.
    TurnDlgRecord shown{};

    wxDECLARE_EVENT_TABLE();
};
