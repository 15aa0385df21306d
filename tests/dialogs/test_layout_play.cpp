// The dialogs of play laid out under GTK's font: each one opened with
// typical values and with the longest values its fields take, shown at its
// default size, and checked for text that is cut, controls that cover each
// other and controls outside the window.
#include "common/layoutcheck.h"
#include "tests/dialogs/dlgexpect.h"
#include "tests/dialogs/layoutexpect.h"
#include "tests/dialogs/listevents.h"

#include "dialogs/aadlg.h"
#include "dialogs/aircombatdlg.h"
#include "dialogs/airmissiondlg.h"
#include "dialogs/die2dlg.h"
#include "dialogs/diedlg.h"
#include "dialogs/repldlg.h"
#include "dialogs/ruleeditor.h"
#include "dialogs/takeoffdlg.h"
#include "dialogs/targetdlg.h"
#include "dialogs/turndlg.h"
#include "dialogs/turnenddlg.h"
#include "dialogs/unitmover.h"
#include "model/crt.h"
#include "model/gamestate.h"
#include "model/missions.h"
#include "model/replpool.h"
#include "model/rulevalues.h"
#include "model/ship.h"
#include "model/unit.h"

#include <wx/listctrl.h>

#include <cstring>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The enumerators index LayoutFillNames, so the two must stay in the same order.
enum LayoutFill { LAYOUT_TYPICAL, LAYOUT_LONGEST };
const char *const LayoutFillNames[] = {"typical values", "longest values"};

// 40 characters: the longest names the game files give counters and rules.
const char *const LayoutLongName = "Panzergrenadier Regiment Grossdeutschlan";


// LayoutCounters the dialogs list, deleted with the fixture.
class LayoutCounters {
  public:
    // Every ship made through Ship is deleted here; the test builds a fresh keeper for each fill
    // and destroys the dialog first, so no dialog outlives its ships.
    ~LayoutCounters() {
        for (Counter *c : owned)
            delete c;
    }
    Counter *Ship(const char *name) {
        auto *s = new MyShip;
        s->SetName(name);
        owned.push_back(s);
        return s;
    }

  private:
    std::vector<Counter *> owned;
};

// Returns the label of the choice with that value, or an empty label, of length 0, when no choice
// has it.
const char *LayoutRuleLabelOf(const RuleDesc &rule, int value) {
    for (int k = 0; k < rule.nchoices; ++k)
        if (rule.choices[k].value == value)
            return rule.choices[k].label;
    return "";
}

// The first option's 36-character label is the widest of the three short choices used by the
// typical rule editor.
const RuleChoice LayoutRuleOptions[3] = {{"Old system (house rule, 1st edition)", 0}, {"New", 1}, {"None", 2}};

struct LayoutCase {
    const char *name;
    // Builds the dialog over the parent and fills it for the fill.
    std::function<wxDialog *(wxWindow *parent, LayoutFill fill, LayoutCounters &counters)> build;
};

// Each case builds its dialog over the parent, fills globals or calls setters for the fill, and
// returns it unshown; FaultsOfShown then shows and destroys it.
const LayoutCase LayoutCases[] = {
    {"Resolve Combat",
     [](wxWindow *parent, LayoutFill fill, LayoutCounters &) -> wxDialog * {
         // The combat table is loaded before the dialog is built from the filled record.
         CombatResultsTable().LoadBuiltInCRT();
         // The sample's ordered attack, and the biggest strengths a stack
         // reaches.
         const char *attack = fill == LAYOUT_LONGEST ? "999.99" : "24.00";
         const char *defence = fill == LAYOUT_LONGEST ? "999.99" : "0.00";
         // All three attacking fields get the same text, each bounded by DIE_TEXT_SIZE.
         for (char *f : {DieDlgData.attackingUnits, DieDlgData.groundSupport, DieDlgData.otherSupport})
             PutLayoutText(f, DIE_TEXT_SIZE, attack);
         for (char *f :
              {DieDlgData.defendingUnits, DieDlgData.defensiveAirSupport, DieDlgData.otherDefensiveSupport})
             PutLayoutText(f, DIE_TEXT_SIZE, defence);
         PutLayoutText(DieDlgData.dieModifier, fill == LAYOUT_LONGEST ? "-10" : "0");
         return new DieDlg(parent);
     }},
    {"Resolve Combat, lowest odds",
     [](wxWindow *parent, LayoutFill fill, LayoutCounters &) -> wxDialog * {
         // Attack 0.01 against 999.99 gives a ratio near 0.00001, far below 1, in the longest
         // fill; the typical fill still attacks 1.00 against 999.99.
         CombatResultsTable().LoadBuiltInCRT();
         for (char *f : {DieDlgData.attackingUnits, DieDlgData.groundSupport, DieDlgData.otherSupport})
             PutLayoutText(f, DIE_TEXT_SIZE, fill == LAYOUT_LONGEST ? "0.01" : "1.00");
         for (char *f :
              {DieDlgData.defendingUnits, DieDlgData.defensiveAirSupport, DieDlgData.otherDefensiveSupport})
             PutLayoutText(f, DIE_TEXT_SIZE, "999.99");
         PutLayoutText(DieDlgData.dieModifier, "-3");
         return new DieDlg(parent);
     }},
    {"Roll two dies",
     [](wxWindow *parent, LayoutFill fill, LayoutCounters &) -> wxDialog * {
         auto *d = new Die2Dlg(parent);
         d->SetDescription(fill == LAYOUT_LONGEST ? "Bf109E4abc 15HF15 15-15 ABCD fires Spitfire5 15HF15 15-15 ABCD"
                                           : "Bf109 4F6 0 fires Spitfire 5F5 0");
         return d;
     }},
    {"Roll two dies, bombing",
     [](wxWindow *parent, LayoutFill fill, LayoutCounters &) -> wxDialog * {
         auto *d = new Die2Dlg(parent);
         d->SetDescription(fill == LAYOUT_LONGEST ? "Bomb with 255 pts, -155 die mod. Needs 12 to hit."
                                           : "Bomb with 6 pts, +0 die mod. Needs 8 to hit.");
         d->SetOneDie(1);
         return d;
     }},
    {"Fire AA",
     [](wxWindow *parent, LayoutFill fill, LayoutCounters &) -> wxDialog * {
         // The record is reset to its value-initialised state before its texts are filled.
         AADlgData = AADlgDataRecord();
         PutLayoutText(AADlgData.targetDescription,
             fill == LAYOUT_LONGEST ? "Luftwaffe Bf109E4abc 15HF15 15-15 ABCD Long range fighter (aborted) flying night "
                               "Ground support at extended range (assigned to naval patrol)"
                             : "Luftwaffe Ju88 2B8 6 flying Ground support");
         PutLayoutText(AADlgData.aaStrength, fill == LAYOUT_LONGEST ? "255" : "4");
         PutLayoutText(AADlgData.dieModifier, fill == LAYOUT_LONGEST ? "-10" : "0");
         PutLayoutText(AADlgData.firstDie, "6");
         PutLayoutText(AADlgData.secondDie, "6");
         AAManualDieRoll = 1;
         return new AADlg(parent);
     }},
    {"Air Combat", [](wxWindow *parent, LayoutFill, LayoutCounters &) -> wxDialog * { return new AirCombatDlg(parent); }},
    {"Air Mission",
     [](wxWindow *parent, LayoutFill fill, LayoutCounters &) -> wxDialog * {
         // The mission preset decides the dialog's values: general tactical for the longest fill,
         // ground support otherwise.
         PresetAirMission(AirMissionDlgData, fill == LAYOUT_LONGEST ? MISSION_GENERAL_TACTICAL : MISSION_GROUND_SUPPORT);
         return new AirMissionDlg(parent);
     }},
    {"Takeoff", [](wxWindow *parent, LayoutFill, LayoutCounters &) -> wxDialog * { return new TakeOffDlg(parent); }},
    {"Select target",
     [](wxWindow *parent, LayoutFill fill, LayoutCounters &counters) -> wxDialog * {
         auto *d = new TargetDlg(parent);
         // The longest fill adds TARGET_DLG_MAX ships, the typical fill 2; all are owned by the
         // counters keeper, not by the dialog.
         for (int i = 0; i < (fill == LAYOUT_LONGEST ? TARGET_DLG_MAX : 2); ++i)
             d->AddCounter(counters.Ship(fill == LAYOUT_LONGEST ? "Admiral Graf Spee Grossdeutsc" : "Bismarck"));
         return d;
     }},
    {"Time Jump",
     [](wxWindow *parent, LayoutFill fill, LayoutCounters &) -> wxDialog * {
         auto *d = new TurnDlg(parent);
         // Phase is a global set here, as the dialog is built, before the dialog is shown; the
         // longest fill passes -32768, six characters with its sign, as the first value.
         Phase = fill == LAYOUT_LONGEST ? PHASE_REACTION : PHASE_MOVEMENT;
         if (fill == LAYOUT_LONGEST)
             d->ProposeDate(-32768, 8, 4);
         else
             d->ProposeDate(41, 5, 2);
         return d;
     }},
    {"End of Turn", [](wxWindow *parent, LayoutFill, LayoutCounters &) -> wxDialog * { return new EndOfTurnDlg(parent); }},
    {"Unit mover",
     [](wxWindow *parent, LayoutFill, LayoutCounters &) -> wxDialog * { return new MoveUnits(parent, nullptr); }},
    {"Rule Editor",
     [](wxWindow *parent, LayoutFill fill, LayoutCounters &) -> wxDialog * {
         auto *d = new RuleEditor(parent);
         if (fill == LAYOUT_TYPICAL) {
             // Static, so the addresses handed to the editor stay valid after the lambda returns
             // and while the dialog lives.
             static int weather = 1, stage = 4, capacity = 0;
             d->AddYesNoRule(0, "Weather", &weather);
             d->AddNumberRule(0, "Stage range", &stage, 0, 100);
             d->AddChoiceRule(0, "Air capacity", &capacity, LayoutRuleOptions, 3);
             return d;
         }
         // Every rule of the game on the first page, each choice showing its
         // longest option, every number its longest end.
         static std::vector<int> values;
         // The vector is sized once before any address is taken and never grows afterwards, so
         // each &values[i] stays valid; it is static for the same reason as the typical values.
         values.assign(RuleEditorRowCount, 0);
         for (int i = 0; i < RuleEditorRowCount; ++i) {
             const RuleDesc &rule = *RuleEditorRows[i];
             int &value = values[i];
             switch (rule.kind) {
             case RULE_YESNO:
                 d->AddYesNoRule(0, rule.label, &value);
                 break;
             case RULE_NUMBER:
                 // The end that prints more characters wins, and a tie goes to max: with min -100
                 // and max 50, "-100" has 4 characters against 2, so the value is -100.
                 value = std::to_string(rule.min).size() > std::to_string(rule.max).size() ? rule.min : rule.max;
                 d->AddNumberRule(0, rule.label, &value, rule.min, rule.max);
                 break;
             case RULE_CHOICE:
                 // The first choice seeds the value, and a later one replaces it only if its label
                 // is strictly longer than the current value's label, so a tie keeps the earlier
                 // choice.
                 for (int k = 0; k < rule.nchoices; ++k)
                     if (k == 0 || std::strlen(rule.choices[k].label) > std::strlen(LayoutRuleLabelOf(rule, value)))
                         value = rule.choices[k].value;
                 d->AddChoiceRule(0, rule.label, &value, rule.choices, rule.nchoices);
                 break;
             // Rules of any other kind are left out of the editor.
             default:
                 break;
             }
         }
         return d;
     }},
    {"Replacement Pool",
     [](wxWindow *parent, LayoutFill fill, LayoutCounters &) -> wxDialog * {
         // The units go into the Allied pool as the current player's; the test empties every pool
         // after each case.
         CurrentPlayer = SIDE_ALLIED;
         for (int i = 0; i < (fill == LAYOUT_LONGEST ? 150 : 3); ++i) {
             auto *u = new MyUnit;
             u->SetSide(SIDE_ALLIED);
             u->SetId(fill == LAYOUT_LONGEST ? "Grossdeutschland" : "21");
             ReplPools[SIDE_ALLIED].Add(u);
         }
         auto *d = new ReplDlg(parent);
         d->SetAirPool(0);
         // The first unit picked, its text shown under the grid.
         wxMouseEvent click(wxEVT_LEFT_DOWN);
         // The click lands one pixel inside the grid's top-left corner and is handled at once by
         // the dialog's own handler, so the first unit is picked before the dialog is shown.
         click.m_x = REPL_LEFT + 1;
         click.m_y = REPL_TOP + 1;
         click.SetEventObject(d);
         d->GetEventHandler()->ProcessEvent(click);
         return d;
     }},
};

// The dialog shown as a player sees it, for the toolkit to settle its
// layout; the faults found; then it is gone.
std::vector<std::string> FaultsOfShown(wxDialog *d) {
    // Three yields let the toolkit size and place the controls before the check; Destroy on a
    // dialog only schedules its deletion, so one more yield follows it.
    d->Show();
    for (int i = 0; i < 3; ++i)
        wxYield();
    std::vector<std::string> faults = LayoutFaults(d);
    d->Hide();
    d->Destroy();
    wxYield();
    return faults;
}

using LayoutPlayTest = DialogTest;

// Each case is built twice; counters lives for one round only and is destroyed after FaultsOfShown
// has already destroyed the dialog.
TEST_F(LayoutPlayTest, DialogsShowTheirTextWhole) {
    for (const LayoutCase &c : LayoutCases)
        for (LayoutFill fill : {LAYOUT_TYPICAL, LAYOUT_LONGEST}) {
            LayoutCounters counters;
            wxDialog *d = c.build(frame, fill, counters);
            std::cout << "layout checked: " << c.name << " (" << LayoutFillNames[fill] << ")" << std::endl;
            for (const std::string &fault : FaultsOfShown(d))
                ADD_FAILURE() << c.name << " (" << LayoutFillNames[fill] << "): " << fault;
            // Units that a case put into any pool are deleted, so the next case starts with empty
            // pools.
            for (CounterPool &pool : ReplPools)
                while (pool.GetCount() > 0)
                    delete pool.RemoveAt(0);
        }
}

// The game's rule of the kind with the longest text.
const RuleDesc &LongestRuleOfKind(RuleKind kind) {
    // A rule replaces the current one only if its label is strictly longer, so among equal lengths
    // the first listed is kept.
    const RuleDesc *longest = nullptr;
    for (int i = 0; i < RuleEditorRowCount; ++i) {
        const RuleDesc &rule = *RuleEditorRows[i];
        if (rule.kind == kind && (!longest || std::strlen(rule.label) > std::strlen(longest->label)))
            longest = &rule;
    }
    return *longest;
}

// The rule editor's prompts for a rule's new value: a number, yes or no,
// one of the rule's options; each with the rule's text as its message.
// First for short rules, then for the game's longest of each kind.
TEST_F(LayoutPlayTest, RulePromptsShowTheirTextWhole) {
    // Static so the editor's pointers to them stay valid across both fills; index k follows the
    // order of kinds and names.
    static int values[3];
    const RuleKind kinds[3] = {RULE_NUMBER, RULE_YESNO, RULE_CHOICE};
    const char *const names[3] = {"Rule number prompt", "Rule yes or no prompt", "Rule choice prompt"};
    for (LayoutFill fill : {LAYOUT_TYPICAL, LAYOUT_LONGEST}) {
        RuleEditor d(frame);
        if (fill == LAYOUT_TYPICAL) {
            d.AddNumberRule(0, "Stage range", &values[0], 0, 100);
            d.AddYesNoRule(0, "Weather", &values[1]);
            d.AddChoiceRule(0, "Air capacity", &values[2], LayoutRuleOptions, 3);
        } else {
            for (int k = 0; k < 3; ++k) {
                const RuleDesc &r = LongestRuleOfKind(kinds[k]);
                // The editor gets a copy of the rule's current value rather than the rule's own
                // variable.
                values[k] = *r.value;
                if (r.kind == RULE_NUMBER)
                    d.AddNumberRule(0, r.label, &values[k], r.min, r.max);
                else if (r.kind == RULE_YESNO)
                    d.AddYesNoRule(0, r.label, &values[k]);
                else
                    d.AddChoiceRule(0, r.label, &values[k], r.choices, r.nchoices);
            }
        }
        // InitDialog fills the rule list before rows are activated; the rows were added as number,
        // yes or no, choice in both fills, matching names.
        d.InitDialog();
        for (int row = 0; row < 3; ++row) {
            const std::string name = std::string(names[row]) + " (" + LayoutFillNames[fill] + ")";
            // wxTEST_DIALOG runs the activation and expects the prompt it opens to be checked by
            // ExpectLaidOut under that name.
            wxTEST_DIALOG(SendListEvent(d.GetRuleList(), wxEVT_LIST_ITEM_ACTIVATED, row), ExpectLaidOut(name));
        }
    }
}

}  // namespace

// GTK may tell a dialog it is shown after its init handler has widened a
// field for a long text: fitting the field again then must not narrow it.
TEST_F(LayoutPlayTest, ShowingAfterTheInitHandlerKeepsAWidenedField) {
    auto *d = new Die2Dlg(frame);
    d->SetDescription("Bf109E4abc 15HF15 15-15 ABCD fires Spitfire5 15HF15 15-15 ABCD");
    d->InitDialog();
    // The show event is sent by hand after InitDialog, without showing the dialog, to reproduce
    // GTK's order.
    wxShowEvent shown(d->GetId(), true);
    shown.SetEventObject(d);
    d->GetEventHandler()->ProcessEvent(shown);
    for (const std::string &fault : LayoutFaults(d))
        ADD_FAILURE() << fault;
    d->Destroy();
}
