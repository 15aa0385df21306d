/*
 * Builds the "Resolve Combat" dialog: three strengths per side with totals, the odds, a die
 * modifier, the result for each die face, and a choice of computer or manual die roll.
 * OnInitDialog fills the fields from DieDlgData, always selects the computer roll and
 * recalculates. Recalculate sums each side, derives and shows the odds, and names the table result
 * for faces 1 to 6 under the modifier. StoreValues writes back only the die choice, the die roll
 * and the modifier. HasBadStrength reports any strength that is negative or not finite.
 */
#include "dialogs/diedlg.h"

#include "dialogs/dlgfields.h"
#include "dialogs/dlgprotocol.h"
#include "mapview/appstate.h"
#include "model/cnumeric.h"
#include "model/hxmmessage.h"
#include "rules/combat.h"
#include "model/crt.h"

#include <wx/bitmap.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cmath>
#include <cstring>

#include "dialogs/diedlgart.xpm"

// The texts OnInitDialog shows. StoreValues writes back only the die fields and the modifier.
DieDlgDataRecord DieDlgData;

wxBEGIN_EVENT_TABLE(DieDlg, wxDialog)
    EVT_INIT_DIALOG(DieDlg::OnInitDialog)
    EVT_RADIOBUTTON(ID_MANUAL_DIE, DieDlg::OnManualDieRoll)
    EVT_RADIOBUTTON(ID_COMPUTER_DIE, DieDlg::OnComputerDieRoll)
    EVT_TEXT(ID_ATTACKING_UNITS, DieDlg::OnAttackingUnitsChanged)
    EVT_TEXT(ID_DEFENDING_UNITS, DieDlg::OnDefendingUnitsChanged)
    EVT_TEXT(ID_DEFENSIVE_AIR_SUPPORT, DieDlg::OnDefensiveAirSupportChanged)
    EVT_TEXT(ID_GROUND_SUPPORT, DieDlg::OnGroundSupportChanged)
    EVT_TEXT(ID_OTHER_SUPPORT, DieDlg::OnOtherSupportChanged)
    EVT_TEXT(ID_DIE_MODIFIER, DieDlg::OnDieModifierChanged)
    EVT_TEXT(ID_OTHER_DEFENSIVE_SUPPORT, DieDlg::OnOtherDefensiveSupportChanged)
wxEND_EVENT_TABLE()

namespace {

// The six fields whose sum makes the odds.
const int StrengthFields[6] = {ID_ATTACKING_UNITS,  ID_GROUND_SUPPORT,        ID_OTHER_SUPPORT,
                               ID_DEFENDING_UNITS, ID_DEFENSIVE_AIR_SUPPORT, ID_OTHER_DEFENSIVE_SUPPORT};

// Each row's picture is shown at 20 by 20 pixels.
wxStaticBitmap *Picture(wxWindow *parent, const char *const *xpm) {
    return new wxStaticBitmap(parent, wxID_ANY, wxBitmap(xpm), wxDefaultPosition, wxSize(20, 20));
}

// The widest texts the fields show: a side's three strengths add up to a
// total of four digits before the point; the odds at their longest read
// like "0.33:1".
const char *const WidestStrength = "999.99";
const char *const WidestTotal = "9999.99";
const char *const WidestOdds = "0.00:1";
const char *const WidestModifier = "-10";
const char *const WidestDie = "6";
// Results as long as the longest the table names: the lines grow to show a
// longer one.
const char *const WidestResult = "6  DXM";

// An editable field sized to `widest`, by default a strength.
wxTextCtrl *NumberField(wxWindow *parent, int id, const char *widest = WidestStrength) {
    auto *field = new wxTextCtrl(parent, id, "");
    FitFieldTo(field, widest);
    return field;
}

// A read-only field for computed values, sized to `widest` and given a grey background.
wxTextCtrl *ShownField(wxWindow *parent, int id, const char *widest) {
    auto *field = new wxTextCtrl(parent, id, "", wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    FitFieldTo(field, widest);
    field->SetBackgroundColour(wxColour(0xC0, 0xC0, 0xC0));
    return field;
}

// One row of the strength grid: picture (or none), then the attacker's
// and the defender's label and field.
void AddStrengthRow(wxWindow *parent, wxFlexGridSizer *grid, const char *const *xpm, const char *attackLabel,
                    wxWindow *attackField, const char *defenceLabel, wxWindow *defenceField) {
    // A row without a picture gets an empty label, so the five grid columns stay aligned.
    if (xpm)
        grid->Add(Picture(parent, xpm), 0, wxALL | wxALIGN_CENTRE_VERTICAL, BORDER);
    else
        grid->Add(new wxStaticText(parent, wxID_ANY, ""), 0, wxALL, BORDER);
    grid->Add(new wxStaticText(parent, wxID_ANY, attackLabel), 0, wxALL | wxALIGN_CENTRE_VERTICAL, BORDER);
    grid->Add(attackField, 0, wxALL, BORDER);
    grid->Add(new wxStaticText(parent, wxID_ANY, defenceLabel), 0, wxALL | wxALIGN_CENTRE_VERTICAL, BORDER);
    grid->Add(defenceField, 0, wxALL, BORDER);
}

// The odds in the format (scale 10 ** its decimals), or cut to its
// decimals when rounding would name a column the odds don't reach.
wxString Decimals(float odds, const char *format, float scale) {
    // For example, odds of 0.996 with "%.2f" print "1.00". If odds2column puts 1.00 in a higher
    // column than 0.996, the text is redone as floor(99.6)/100, giving "0.99:1".
    std::string text = StrPrintf(format, odds);
    if (odds2column((float)CStrtod(text.c_str())) > odds2column(odds))
        text = StrPrintf(format, std::floor(odds * scale) / scale);
    return wxString(text + ":1");
}

}  // namespace

wxString OddsText(float odds) {
    // NaN fails the comparison too, so it is shown as the maximum odds.
    if (!(odds <= DIE_DLG_MAX_ODDS))
        odds = DIE_DLG_MAX_ODDS;
    // Odds below 1 get two decimals and odds below 2 get one, while higher odds are cut to a whole
    // number, so 3.7 shows "3:1".
    if (odds < 1)
        return Decimals(odds, "%.2f", 100);
    if (odds < 2)
        return Decimals(odds, "%.1f", 10);
    return wxString(StrPrintf("%d:1", (int)odds));
}

DieDlg::DieDlg(wxWindow *parent) : wxDialog(parent, wxID_ANY, "Resolve Combat") {
    auto *top = new wxBoxSizer(wxVERTICAL);
    auto *frame = new wxStaticBoxSizer(wxVERTICAL, this, "");
    wxWindow *in = frame->GetStaticBox();

    // The five columns are picture, attacker label, attacker field, defender label and defender
    // field.
    auto *grid = new wxFlexGridSizer(5);
    AddStrengthRow(in, grid, tank_xpm, "Attacking units", NumberField(in, ID_ATTACKING_UNITS), "Defending units",
                   NumberField(in, ID_DEFENDING_UNITS));
    AddStrengthRow(in, grid, bomber_xpm, "Ground support", NumberField(in, ID_GROUND_SUPPORT),
                   "Defensive air support", NumberField(in, ID_DEFENSIVE_AIR_SUPPORT));
    AddStrengthRow(in, grid, artillery_xpm, "Other support", NumberField(in, ID_OTHER_SUPPORT),
                   "Other defensive support", NumberField(in, ID_OTHER_DEFENSIVE_SUPPORT));
    attackTotal = ShownField(in, ID_ATTACK_TOTAL, WidestTotal);
    defenceTotal = ShownField(in, ID_DEFENCE_TOTAL, WidestTotal);
    AddStrengthRow(in, grid, nullptr, "Total", attackTotal, "Total", defenceTotal);
    frame->Add(grid, 0, wxALL, 0);

    auto *oddsRow = new wxBoxSizer(wxHORIZONTAL);
    oddsRow->Add(Picture(in, gun_xpm), 0, wxALL | wxALIGN_CENTRE_VERTICAL, BORDER);
    auto *oddsGrid = new wxFlexGridSizer(2);
    oddsField = ShownField(in, ID_ODDS, WidestOdds);
    modifierField = NumberField(in, ID_DIE_MODIFIER, WidestModifier);
    oddsGrid->Add(new wxStaticText(in, wxID_ANY, "Odds"), 0, wxALL | wxALIGN_CENTRE_VERTICAL, BORDER);
    oddsGrid->Add(oddsField, 0, wxALL, BORDER);
    oddsGrid->Add(new wxStaticText(in, wxID_ANY, "Die modifier"), 0, wxALL | wxALIGN_CENTRE_VERTICAL, BORDER);
    oddsGrid->Add(modifierField, 0, wxALL, BORDER);
    oddsRow->Add(oddsGrid, 0, wxALL, 0);
    auto *results = HeadedBox(in, wxVERTICAL, "Results");
    // These labels show until Recalculate names the results from the table.
    static const char *const initial[6] = {"1 DR", "2 DR", "3 HX", "4 AS", "5 DH", "6 DE"};
    for (int k = 0; k < 6; ++k) {
        resultLines[k] = new wxStaticText(results->GetStaticBox(), ID_RESULT_FIRST + k, initial[k]);
        // Each result line is at least as wide as WidestResult, so a new label does not squeeze
        // the box.
        resultLines[k]->SetMinSize(wxSize(resultLines[k]->GetTextExtent(WidestResult).x, -1));
        results->Add(resultLines[k], 0, wxLEFT | wxRIGHT, BORDER);
    }
    oddsRow->Add(results, 0, wxALL, BORDER);
    frame->Add(oddsRow, 0, wxALL, 0);

    auto *dieRow = new wxBoxSizer(wxHORIZONTAL);
    dieRow->Add(Picture(in, dice_xpm), 0, wxALL | wxALIGN_CENTRE_VERTICAL, BORDER);
    auto *dieColumn = new wxBoxSizer(wxVERTICAL);
    // wxRB_GROUP starts a group, so the computer and manual buttons exclude each other.
    computerButton = new wxRadioButton(in, ID_COMPUTER_DIE, "Computer die roll", wxDefaultPosition,
                                       wxDefaultSize, wxRB_GROUP);
    manualButton = new wxRadioButton(in, ID_MANUAL_DIE, "Manual die roll");
    dieColumn->Add(computerButton, 0, wxALL, BORDER);
    dieColumn->Add(manualButton, 0, wxALL, BORDER);
    auto *dieLine = new wxBoxSizer(wxHORIZONTAL);
    dieLabel = new wxStaticText(in, ID_DIE_ROLL_LABEL, "Die roll:");
    dieField = NumberField(in, ID_DIE_ROLL, WidestDie);
    dieLine->Add(dieLabel, 0, wxALL | wxALIGN_CENTRE_VERTICAL, BORDER);
    dieLine->Add(dieField, 0, wxALL, BORDER);
    dieColumn->Add(dieLine, 0, wxALL, 0);
    dieRow->Add(dieColumn, 0, wxALL, 0);
    frame->Add(dieRow, 0, wxALL, 0);

    top->Add(frame, 0, wxEXPAND | wxALL, BORDER);
    AddButtonRow(this, top);
    FinishDialogLayout(this, top);
}

// Keys typed into the fields are the fields': no main-window command.
DieDlg::~DieDlg() { DialogActive = 0; }

void DieDlg::OnInitDialog(wxInitDialogEvent &) {
    const struct {
        int id;
        const char *text;
    } fields[7] = {
        {ID_ATTACKING_UNITS, DieDlgData.attackingUnits},
        {ID_GROUND_SUPPORT, DieDlgData.groundSupport},
        {ID_OTHER_SUPPORT, DieDlgData.otherSupport},
        {ID_DEFENDING_UNITS, DieDlgData.defendingUnits},
        {ID_DEFENSIVE_AIR_SUPPORT, DieDlgData.defensiveAirSupport},
        {ID_OTHER_DEFENSIVE_SUPPORT, DieDlgData.otherDefensiveSupport},
        {ID_DIE_MODIFIER, DieDlgData.dieModifier},
    };
    // The seven ids all name text controls built by the constructor, which the static_cast relies
    // on.
    for (const auto &f : fields)
        static_cast<wxTextCtrl *>(FindWindow(f.id))->SetValue(RecordText(f.text));
    // Every combat starts from the computer's die, whatever the last one
    // used.
    computerButton->SetValue(true);
    // The computer roll has just been selected, so the die field and its label start disabled.
    EnableDieField(!computerButton->GetValue());
    DialogActive = 1;
    // Recalculate runs after the fields are filled, so the totals, odds and results match the
    // record.
    Recalculate();
}

void DieDlg::OnManualDieRoll(wxCommandEvent &) { EnableDieField(true); }

void DieDlg::OnComputerDieRoll(wxCommandEvent &) { EnableDieField(false); }

// The field and its label are enabled together, only for a manual roll.
void DieDlg::EnableDieField(bool on) {
    dieField->Enable(on);
    dieLabel->Enable(on);
}

double DieDlg::FieldValue(int id) const {
    char text[DIE_TEXT_SIZE];
    // The field text is copied into a DIE_TEXT_SIZE buffer and parsed by CStrtod.
    StoreRecordText(text, static_cast<wxTextCtrl *>(FindWindow(id))->GetValue());
    return CStrtod(text);
}

// For example, attack 6 + 2 + 0 = 8 against defence 4 gives odds 2 and "2:1". A defence of 0 gives
// 9 before the cap to DIE_DLG_MAX_ODDS.
void DieDlg::Recalculate() {
    const double attack = FieldValue(ID_ATTACKING_UNITS) + FieldValue(ID_GROUND_SUPPORT) + FieldValue(ID_OTHER_SUPPORT);
    const double defence =
        FieldValue(ID_DEFENDING_UNITS) + FieldValue(ID_DEFENSIVE_AIR_SUPPORT) + FieldValue(ID_OTHER_DEFENSIVE_SUPPORT);
    // ChangeValue does not emit EVT_TEXT, so writing the totals and odds starts no further text
    // events.
    attackTotal->ChangeValue(StrPrintf("%.2f", attack));
    defenceTotal->ChangeValue(StrPrintf("%.2f", defence));
    odds = defence == 0 ? 9.0f : (float)(attack / defence);
    if (!(odds <= DIE_DLG_MAX_ODDS))
        odds = DIE_DLG_MAX_ODDS;
    oddsField->ChangeValue(OddsText(odds));
    dieModifier = RecordNumber(modifierField->GetValue());
    bool grown = false;
    for (int k = 0; k < 6; ++k) {
        // Each face k+1 is modified by dieModifier before odds2result looks up the result at the
        // current odds.
        resultLines[k]->SetLabel(wxString(
            StrPrintf("%d  %s", k + 1, result2name(odds2result(odds, modifieddie(k + 1, dieModifier)))).c_str(),
            wxConvISO8859_1));
        // A label wider than its minimum raises the minimum to its best size, and the dialog is
        // refitted once after the loop.
        if (resultLines[k]->GetBestSize().x > resultLines[k]->GetMinSize().x) {
            resultLines[k]->SetMinSize(resultLines[k]->GetBestSize());
            grown = true;
        }
    }
    // A table of the scenario's own may name a result longer than ours.
    if (grown)
        RefitDialog(this);
}

bool DieDlg::HasBadStrength() const {
    for (int id : StrengthFields) {
        const double v = FieldValue(id);
        // isfinite also catches infinities and NaN, which the negative test alone would let pass.
        if (!std::isfinite(v) || v < 0)
            return true;
    }
    return false;
}

void DieDlg::StoreValues() {
    // The strength fields are not written back; only the die choice, die roll and modifier are.
    DieDlgData.manualDieRoll = manualButton->GetValue() ? 1 : 0;
    DieDlgData.computerDieRoll = computerButton->GetValue() ? 1 : 0;
    StoreRecordText(DieDlgData.dieRoll, dieField->GetValue());
    StoreRecordText(DieDlgData.dieModifier, modifierField->GetValue());
}
