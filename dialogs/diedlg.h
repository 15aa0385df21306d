// The "Resolve Combat" dialog: both sides' strengths with their supports,
// the totals, odds and the six possible results recomputed at every change,
// the die modifier, and the choice of a computer or a typed die roll.
#pragma once

#include <wx/dialog.h>

class wxCommandEvent;
class wxInitDialogEvent;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

const int DIE_TEXT_SIZE = 255;

// The transfer record: the opener writes the seven number texts, the dialog
// gives back the die roll choice and text and the modifier text.
struct DieDlgDataRecord {
    char dieRoll[DIE_TEXT_SIZE];
    int computerDieRoll;
    int manualDieRoll;
    char attackingUnits[DIE_TEXT_SIZE];
    char defendingUnits[DIE_TEXT_SIZE];
    char dieModifier[DIE_TEXT_SIZE];
    char defensiveAirSupport[DIE_TEXT_SIZE];
    char groundSupport[DIE_TEXT_SIZE];
    char otherSupport[DIE_TEXT_SIZE];
    char otherDefensiveSupport[DIE_TEXT_SIZE];
};
extern DieDlgDataRecord DieDlgData;

// Control ids.
enum {
    ID_DIE_ROLL = 1,
    ID_DIE_ROLL_LABEL = 2,
    ID_COMPUTER_DIE = 3,
    ID_MANUAL_DIE = 4,
    ID_ATTACKING_UNITS = 5,
    ID_DEFENDING_UNITS = 6,
    ID_DIE_MODIFIER = 7,
    ID_DEFENSIVE_AIR_SUPPORT = 8,
    ID_GROUND_SUPPORT = 9,
    ID_OTHER_SUPPORT = 10,
    ID_OTHER_DEFENSIVE_SUPPORT = 11,
    ID_ATTACK_TOTAL = 12,
    ID_DEFENCE_TOTAL = 13,
    ID_RESULT_FIRST = 14,  // 14 to 19: the results of die rolls 1 to 6
    ID_ODDS = 20
};

// Odds never shown higher than this (a defence near 0).
const float DIE_DLG_MAX_ODDS = 999;

// The odds as the dialog shows them: "%.2f:1" below 1, "%.1f:1" below 2,
// else "%d:1"; a fraction that the rounding would carry into a higher odds
// column is cut instead.
wxString OddsText(float odds);

class DieDlg : public wxDialog {
  public:
    explicit DieDlg(wxWindow *parent);
    ~DieDlg() override;

    void OnInitDialog(wxInitDialogEvent &event);
    void OnManualDieRoll(wxCommandEvent &event);
    void OnComputerDieRoll(wxCommandEvent &event);
    void OnAttackingUnitsChanged(wxCommandEvent &) { Recalculate(); }
    void OnDefendingUnitsChanged(wxCommandEvent &) { Recalculate(); }
    void OnDefensiveAirSupportChanged(wxCommandEvent &) { Recalculate(); }
    void OnGroundSupportChanged(wxCommandEvent &) { Recalculate(); }
    void OnOtherSupportChanged(wxCommandEvent &) { Recalculate(); }
    void OnDieModifierChanged(wxCommandEvent &) { Recalculate(); }
    void OnOtherDefensiveSupportChanged(wxCommandEvent &) { Recalculate(); }

    // Totals, odds, modifier and result lines from the fields.
    void Recalculate();
    // After OK: the die roll choice and text and the modifier text into
    // DieDlgData.
    void StoreValues();
    float GetOdds() const { return odds; }
    int GetDieModifier() const { return dieModifier; }
    // A strength field holds a negative or non-finite number.
    bool HasBadStrength() const;

  private:
    // The number at the start of a field (at most its first 254
    // characters), 0 when there is none.
    double FieldValue(int id) const;
    void EnableDieField(bool on);

    wxTextCtrl *dieField;
    wxStaticText *dieLabel;
    wxRadioButton *computerButton;
    wxRadioButton *manualButton;
    wxTextCtrl *modifierField;
    wxTextCtrl *attackTotal;
    wxTextCtrl *defenceTotal;
    wxTextCtrl *oddsField;
    wxStaticText *resultLines[6];
    float odds = 0;
    int dieModifier = 0;

    wxDECLARE_EVENT_TABLE();
};
