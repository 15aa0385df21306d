// The Resolve Combat dialog: its controls, the recalculation from the
// fields, the die roll choice and the record.
#include "dialogs/diedlg.h"
#include "tests/dialogs/dlgexpect.h"

#include "mapview/appstate.h"
#include "mapview/mymap.h"

#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <cstring>

namespace {

class DieDlgTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The record is global, so it is zeroed before each test; StoresTheDieChoiceAndTheModifier
        // relies on its strengths starting empty.
        memset(&DieDlgData, 0, sizeof DieDlgData);
        // The built-in table, as the map window loads it.
        CombatResultsTable().LoadBuiltInCRT();
    }
    // Both helpers give null when the control has another type.
    static wxTextCtrl *Field(wxDialog *d, int id) { return dynamic_cast<wxTextCtrl *>(d->FindWindow(id)); }
    static wxRadioButton *Radio(wxDialog *d, int id) { return dynamic_cast<wxRadioButton *>(d->FindWindow(id)); }
    // Labels and text controls are read the same way, so a check need not know which kind an id
    // names.
    static std::string Text(wxDialog *d, int id) {
        if (auto *t = dynamic_cast<wxStaticText *>(d->FindWindow(id)))
            return Bytes(t->GetLabel());
        return Bytes(Field(d, id)->GetValue());
    }
    // Chooses a radio button as the user does: its value, then its event.
    static void Choose(wxDialog *d, int id) {
        // SetValue on a radio button sends no event, so the event is built and processed to run
        // the dialog's handler.
        Radio(d, id)->SetValue(true);
        wxCommandEvent ev(wxEVT_RADIOBUTTON, id);
        ev.SetEventObject(Radio(d, id));
        d->GetEventHandler()->ProcessEvent(ev);
    }
    // Shows the dialog and runs the check on it once its init ran.
    int Show(const std::function<int(DieDlg *)> &check, DieDlg *dlg = nullptr) {
        // With no dialog given a local one is shown and dropped; passing one lets the caller read
        // its results after the modal loop.
        DieDlg own(frame);
        DieDlg *d = dlg ? dlg : &own;
        int rc = 0;
        wxTEST_DIALOG(rc = d->ShowModal(), ExpectDlg<DieDlg>([&](DieDlg *shown) {
                          // The check calls InitDialog itself before looking at the controls, and
                          // its return value becomes the result of ShowModal.
                          shown->InitDialog();
                          return check(shown);
                      }));
        return rc;
    }
};

TEST_F(DieDlgTest, ControlsAndLabels) {
    DieDlg dlg(frame);
    EXPECT_EQ("Resolve Combat", Bytes(dlg.GetTitle()));
    const std::vector<std::string> texts = TextsOf(&dlg);
    for (const char *label : {"Attacking units", "Defending units", "Ground support", "Defensive air support",
                              "Other support", "Other defensive support", "Total", "Odds", "Die modifier",
                              "Die roll:", "1 DR", "2 DR", "3 HX", "4 AS", "5 DH", "6 DE"})
        EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), label)) << label;
    // Every id from ID_DIE_ROLL to ID_ODDS names a window, so the ids in that range must all be
    // created.
    for (int id = ID_DIE_ROLL; id <= ID_ODDS; ++id)
        EXPECT_NE(nullptr, dlg.FindWindow(id)) << id;
    EXPECT_EQ("Computer die roll", Bytes(Radio(&dlg, ID_COMPUTER_DIE)->GetLabel()));
    EXPECT_EQ("Manual die roll", Bytes(Radio(&dlg, ID_MANUAL_DIE)->GetLabel()));
    // The totals and odds are shown, not typed.
    for (int id : {ID_ATTACK_TOTAL, ID_DEFENCE_TOTAL, ID_ODDS})
        EXPECT_FALSE(Field(&dlg, id)->IsEditable()) << id;
    EXPECT_TRUE(ButtonOf(&dlg, wxID_OK) && ButtonOf(&dlg, wxID_CANCEL));
    EXPECT_EQ(nullptr, dlg.GetDefaultItem());
}

TEST_F(DieDlgTest, FieldsGiveTotalsOddsAndResults) {
    struct Case {
        const char *attack, *gs, *other, *defence, *das, *otherDefence, *modifier;
        const char *attackTotal, *defenceTotal, *odds;
        float oddsValue;
        int dieModifier;
        const char *lines[6];
    } cases[] = {
        {"10", "0", "0", "3", "0", "0", "0", "10.00", "3.00", "3:1", 10.0f / 3, 0,
         {"1  AS", "2  EX", "3  HX", "4  DR", "5  DR", "6  DH"}},
        {"6", "2.5", "1.5", "4", "1", "2", "0", "10.00", "7.00", "1.4:1", 10.0f / 7, 0,
         {"1  AH", "2  AR", "3  AR", "4  AS", "5  AS", "6  DR"}},
        {"3", "", "", "2", "", "", "0", "3.00", "2.00", "1.5:1", 1.5f, 0,
         {"1  AR", "2  AR", "3  AS", "4  AS", "5  EX", "6  DR"}},
        // Rounding would name the 2:1 column; the 1.5:1 column is used.
        {"1.99", "", "", "1", "", "", "0", "1.99", "1.00", "1.9:1", 1.99f, 0,
         {"1  AR", "2  AR", "3  AS", "4  AS", "5  EX", "6  DR"}},
        {"2.99", "", "", "1", "", "", "", "2.99", "1.00", "2:1", 2.99f, 0,
         {"1  AR", "2  AS", "3  AS", "4  EX", "5  HX", "6  DR"}},
        {"1.3", "", "", "1", "", "", "", "1.30", "1.00", "1.3:1", 1.3f, 0,
         {"1  AH", "2  AR", "3  AR", "4  AS", "5  AS", "6  DR"}},
        {"1", "", "", "3", "", "", "", "1.00", "3.00", "0.33:1", 1.0f / 3, 0,
         {"1  AE", "2  AE", "3  AH", "4  AR", "5  AR", "6  AS"}},
        {"0.999", "", "", "1", "", "", "", "1.00", "1.00", "0.99:1", 0.999f, 0,
         {"1  AE", "2  AH", "3  AR", "4  AR", "5  AS", "6  HX"}},
        {"1", "", "", "4", "", "", "", "1.00", "4.00", "0.25:1", 0.25f, 0,
         {"1  AE", "2  AE", "3  AE", "4  AE", "5  AH", "6  AH"}},
        {"5", "", "", "0", "", "", "x", "5.00", "0.00", "9:1", 9, 0,
         {"1  DH", "2  DE", "3  DE", "4  DE", "5  DE", "6  DE"}},
        {"1e9", "", "", "1", "", "", "", "1000000000.00", "1.00", "999:1", 999, 0,
         {"1  DH", "2  DE", "3  DE", "4  DE", "5  DE", "6  DE"}},
        // Dice beyond the table's range take its first or last row.
        {"10", "", "", "3", "", "", "-2", "10.00", "3.00", "3:1", 10.0f / 3, -2,
         {"1  AH", "2  AR", "3  AS", "4  EX", "5  HX", "6  DR"}},
        {"10", "", "", "3", "", "", "+4 more", "10.00", "3.00", "3:1", 10.0f / 3, 4,
         {"1  DR", "2  DH", "3  DE", "4  DE", "5  DE", "6  DE"}},
        {" 7abc", "1,5", "", "2", "", "", "", "8.00", "2.00", "4:1", 4, 0,
         {"1  EX", "2  HX", "3  DR", "4  DR", "5  DH", "6  DE"}},
    };
    // Each side's total sums its three fields, e.g. 6 + 2.5 + 1.5 = 10.00 against 4 + 1 + 2 =
    // 7.00, odds 1.43 shown truncated as 1.4:1.
    for (const Case &k : cases) {
        DieDlg dlg(frame);
        Show(
            [&](DieDlg *d) {
                const struct {
                    int id;
                    const char *text;
                } fields[] = {{ID_ATTACKING_UNITS, k.attack},       {ID_GROUND_SUPPORT, k.gs},
                              {ID_OTHER_SUPPORT, k.other},          {ID_DEFENDING_UNITS, k.defence},
                              {ID_DEFENSIVE_AIR_SUPPORT, k.das},    {ID_OTHER_DEFENSIVE_SUPPORT, k.otherDefence},
                              {ID_DIE_MODIFIER, k.modifier}};
                // Each change recalculates: no other call is needed.
                for (const auto &f : fields)
                    Field(d, f.id)->SetValue(f.text);
                // Fields read as much number as they start with: " 7abc" is 7 and "1,5" is 1, so 8
                // against 2 gives 4:1; empty fields count as 0, and a zero defence gives odds 9.
                EXPECT_EQ(k.attackTotal, Text(d, ID_ATTACK_TOTAL)) << k.attack;
                EXPECT_EQ(k.defenceTotal, Text(d, ID_DEFENCE_TOTAL)) << k.attack;
                EXPECT_EQ(k.odds, Text(d, ID_ODDS)) << k.attack;
                for (int i = 0; i < 6; ++i)
                    EXPECT_EQ(k.lines[i], Text(d, ID_RESULT_FIRST + i)) << k.attack << " line " << i + 1;
                return wxID_OK;
            },
            &dlg);
        // GetOdds keeps the unrounded value, 10/7 in the second case, while a 1e9 attack is held
        // at 999 and a zero defence at 9.
        EXPECT_FLOAT_EQ(k.oddsValue, dlg.GetOdds()) << k.attack;
        // The modifier reads the same way: "x" is 0 and "+4 more" is 4.
        EXPECT_EQ(k.dieModifier, dlg.GetDieModifier()) << k.attack;
    }
}

TEST_F(DieDlgTest, OddsTextNeverNamesAHigherColumn) {
    const struct {
        float odds;
        const char *text;
    } cases[] = {{0.2f, "0.20:1"}, {0.3333f, "0.33:1"}, {0.4999f, "0.49:1"}, {0.5f, "0.50:1"}, {0.999f, "0.99:1"},
                 {1, "1.0:1"},     {1.46f, "1.4:1"},    {1.5f, "1.5:1"},     {1.99f, "1.9:1"},  {2, "2:1"},
                 {8.999f, "8:1"},  {9, "9:1"},          {5000, "999:1"}};
    // Below 1 the text keeps two truncated decimals (0.4999 gives 0.49), from 1 below 2 one
    // decimal (1.99 gives 1.9), from 2 whole numbers (8.999 gives 8), and anything above 999 shows
    // 999.
    for (const auto &k : cases)
        EXPECT_EQ(k.text, Bytes(OddsText(k.odds))) << k.odds;
}

TEST_F(DieDlgTest, OpensFromTheRecordWithTheComputerDie) {
    // The record asks for a manual roll of 5, yet the dialog opens with the computer die and an
    // empty, disabled roll field.
    strcpy(DieDlgData.attackingUnits, "12.50");
    strcpy(DieDlgData.groundSupport, "1.00");
    strcpy(DieDlgData.otherSupport, "2.00");
    strcpy(DieDlgData.defendingUnits, "3.00");
    strcpy(DieDlgData.defensiveAirSupport, "0.50");
    strcpy(DieDlgData.otherDefensiveSupport, "1.00");
    strcpy(DieDlgData.dieModifier, "-1");
    strcpy(DieDlgData.dieRoll, "5");
    DieDlgData.manualDieRoll = 1;
    Show([&](DieDlg *d) {
        EXPECT_EQ("12.50", Text(d, ID_ATTACKING_UNITS));
        EXPECT_EQ("1.00", Text(d, ID_GROUND_SUPPORT));
        EXPECT_EQ("2.00", Text(d, ID_OTHER_SUPPORT));
        EXPECT_EQ("3.00", Text(d, ID_DEFENDING_UNITS));
        EXPECT_EQ("0.50", Text(d, ID_DEFENSIVE_AIR_SUPPORT));
        EXPECT_EQ("1.00", Text(d, ID_OTHER_DEFENSIVE_SUPPORT));
        EXPECT_EQ("-1", Text(d, ID_DIE_MODIFIER));
        // Keys typed into the fields stay there while it is shown.
        EXPECT_EQ(1, DialogActive);
        // Totals come from the record: 12.50 + 1 + 2 = 15.50 against 3 + 0.5 + 1 = 4.50, odds 3.44
        // shown as 3:1.
        EXPECT_EQ("15.50", Text(d, ID_ATTACK_TOTAL));
        EXPECT_EQ("4.50", Text(d, ID_DEFENCE_TOTAL));
        EXPECT_EQ("3:1", Text(d, ID_ODDS));
        EXPECT_TRUE(Radio(d, ID_COMPUTER_DIE)->GetValue());
        EXPECT_EQ("", Text(d, ID_DIE_ROLL));
        EXPECT_FALSE(Field(d, ID_DIE_ROLL)->IsEnabled());
        EXPECT_FALSE(d->FindWindow(ID_DIE_ROLL_LABEL)->IsEnabled());
        // Choosing manual enables the roll field and its label; choosing computer again disables
        // them.
        Choose(d, ID_MANUAL_DIE);
        EXPECT_TRUE(Field(d, ID_DIE_ROLL)->IsEnabled());
        EXPECT_TRUE(d->FindWindow(ID_DIE_ROLL_LABEL)->IsEnabled());
        Choose(d, ID_COMPUTER_DIE);
        EXPECT_FALSE(Field(d, ID_DIE_ROLL)->IsEnabled());
        return wxID_CANCEL;
    });
    // DialogActive is 1 while the dialog is shown and 0 once it closes.
    EXPECT_EQ(0, DialogActive);
    // Cancel leaves the record as the opener filled it.
    EXPECT_EQ(1, DieDlgData.manualDieRoll);
    EXPECT_STREQ("5", DieDlgData.dieRoll);
}

TEST_F(DieDlgTest, StoresTheDieChoiceAndTheModifier) {
    struct Case {
        bool manual;
        const char *die, *modifier;
    } cases[] = {{true, "4", "+2"}, {false, "", "-1"}};
    for (const Case &k : cases) {
        DieDlg dlg(frame);
        ASSERT_EQ(wxID_OK, Show(
                               [&](DieDlg *d) {
                                   if (k.manual)
                                       Choose(d, ID_MANUAL_DIE);
                                   Field(d, ID_DIE_ROLL)->SetValue(k.die);
                                   Field(d, ID_DIE_MODIFIER)->SetValue(k.modifier);
                                   Field(d, ID_ATTACKING_UNITS)->SetValue("99");
                                   return wxID_OK;
                               },
                               &dlg));
        // Called after the modal loop ends; the radio choice is written as two exclusive flags,
        // and the roll and modifier texts as typed.
        dlg.StoreValues();
        EXPECT_EQ(k.manual ? 1 : 0, DieDlgData.manualDieRoll);
        EXPECT_EQ(k.manual ? 0 : 1, DieDlgData.computerDieRoll);
        EXPECT_STREQ(k.die, DieDlgData.dieRoll);
        EXPECT_STREQ(k.modifier, DieDlgData.dieModifier);
        // The strengths are not written back.
        EXPECT_STREQ("", DieDlgData.attackingUnits);
    }
}

TEST_F(DieDlgTest, StrengthsThatCantBeUsed) {
    struct Case {
        int id;
        const char *text;
        bool bad;
    } cases[] = {{ID_ATTACKING_UNITS, "-1", true},     {ID_OTHER_DEFENSIVE_SUPPORT, "-0.5", true},
                 {ID_GROUND_SUPPORT, "inf", true},     {ID_DEFENDING_UNITS, "nan", true},
                 {ID_DEFENSIVE_AIR_SUPPORT, "1e999", true}, {ID_OTHER_SUPPORT, "0", false},
                 {ID_ATTACKING_UNITS, "abc", false},   {ID_DIE_MODIFIER, "-5", false}};
    // Negative, infinite, NaN and overflowing strengths are bad; zero and non-numeric text are
    // not, and the modifier may be negative since it is not a strength.
    for (const Case &k : cases) {
        DieDlg dlg(frame);
        Show(
            [&](DieDlg *d) {
                Field(d, k.id)->SetValue(k.text);
                return wxID_OK;
            },
            &dlg);
        EXPECT_EQ(k.bad, dlg.HasBadStrength()) << k.text;
    }
}

}  // namespace
