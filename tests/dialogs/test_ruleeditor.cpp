// The rule editor: its pages and value texts, the three kinds of prompt,
// Cancel against OK, and the limits of what can be added.
#include "dialogs/numberprompt.h"
#include "dialogs/ruleeditor.h"
#include "mapview/appstate.h"
#include "tests/dialogs/choiceexpect.h"
#include "tests/dialogs/listevents.h"
#include "tests/common/messagelog.h"

#include <wx/imaglist.h>
#include <wx/listctrl.h>

namespace {

// The number prompt answers with what the test put here, and records what
// it was asked.
struct NumberAnswer {
    // Returned to the editor as the prompt's result; the tests use -1 for a cancelled prompt.
    static long answer;
    static int calls;
    static long shownValue, shownMin, shownMax;
    static std::string message, prompt, caption;
    // Captures DialogActive at the moment of the call, so a test can see its value while the
    // prompt was up.
    static int dialogActive;
    // Has the signature of NumberPromptFunction; the parent window is ignored.
    static long Ask(const wxString &m, const wxString &p, const wxString &c, long value, long min, long max,
                    wxWindow *) {
        ++calls;
        message = Bytes(m);
        prompt = Bytes(p);
        caption = Bytes(c);
        shownValue = value;
        shownMin = min;
        shownMax = max;
        dialogActive = DialogActive;
        return answer;
    }
};
// Definitions of the static members. Being statics, they start at zero and empty strings.
long NumberAnswer::answer, NumberAnswer::shownValue, NumberAnswer::shownMin, NumberAnswer::shownMax;
int NumberAnswer::calls, NumberAnswer::dialogActive;
std::string NumberAnswer::message, NumberAnswer::prompt, NumberAnswer::caption;

class RuleEditorTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        // NumberPrompt is a global function pointer. It is swapped for the recorder so no real
        // prompt opens, and TearDown puts the saved one back so later tests get the original.
        saved = NumberPrompt;
        NumberPrompt = NumberAnswer::Ask;
        // Only calls is reset per test. The other recorded fields keep their last values, so tests
        // read them only after a call.
        NumberAnswer::calls = 0;
        DialogActive = 0;
    }
    void TearDown() override {
        NumberPrompt = saved;
        DialogTest::TearDown();
    }

    // A few rules of every kind on three pages.
    void Fill(RuleEditor &e) {
        // The first argument is the page, an index into the category list. Page 7 is past the
        // seven pages, so "Nowhere" shows on none, yet ApplyValues still writes it (see the last
        // test).
        e.AddYesNoRule(0, "Yes or no", &yesNo);
        e.AddNumberRule(2, "A number", &number, 1, 60);
        e.AddChoiceRule(2, "A choice", &choice, Options, 3);
        // odd starts at 2, a yes/no value that is neither 0 nor 1.
        e.AddYesNoRule(2, "Half \xBD a rule", &odd);
        e.AddYesNoRule(7, "Nowhere", &nowhere);
    }

    static std::vector<std::string> Rows(wxListCtrl *list) {
        std::vector<std::string> rows;
        for (int i = 0; i < list->GetItemCount(); ++i)
            rows.push_back(RowText(list, i));
        return rows;
    }

    static void Activate(RuleEditor *d, int row) {
        // Activating a row is what opens that rule's prompt. The event goes straight to the list
        // with no user involved.
        SendListEvent(d->GetRuleList(), wxEVT_LIST_ITEM_ACTIVATED, row);
    }

    static void SelectPage(RuleEditor *d, int page) {
        SendListEvent(d->GetCategoryList(), wxEVT_LIST_ITEM_SELECTED, page);
    }

    // Each option pairs a label with the value stored. The values 1, 5 and 9 differ from the list
    // positions 0 to 2, so a test can tell a stored value from a stored index.
    static constexpr RuleChoice Options[3] = {{"Low", 1}, {"Mid", 5}, {"High", 9}};
    int yesNo = 1, number = 12, choice = 5, odd = 2, nowhere = 0;
    NumberPromptFunction saved = nullptr;
};
// An out-of-class definition of the static constexpr array. Pre-C++17 compilers need it when the
// array is odr-used, as when it is passed to AddChoiceRule.
constexpr RuleChoice RuleEditorTest::Options[3];

TEST_F(RuleEditorTest, ListsThePagesAndTheirRules) {
    RuleEditor editor(frame);
    Fill(editor);
    // The checks before InitDialog look only at the fixed layout. The rule list is filled by
    // InitDialog.
    wxTEST_DIALOG(editor.ShowModal(), ExpectDlg<RuleEditor>([this](RuleEditor *d) {
                      EXPECT_EQ("Rule Editor", Bytes(d->GetTitle()));
                      EXPECT_EQ((std::vector<std::string>{
                                    "Select category from the left, double click rule on the right to change it."}),
                                TextsOf(d));
                      wxListCtrl *pages = d->GetCategoryList();
                      EXPECT_EQ(ID_RULE_CATEGORIES, pages->GetId());
                      EXPECT_TRUE(pages->HasFlag(wxLC_ICON));
                      EXPECT_EQ(7, pages->GetItemCount());
                      const char *labels[] = {"Game Serie", "General", "Movement", "Combat",
                                              "Air",        "Naval",   "Stacking"};
                      for (int i = 0; i < std::min(7, pages->GetItemCount()); ++i)
                          EXPECT_EQ(labels[i], Bytes(pages->GetItemText(i)));
                      EXPECT_EQ(7, d->GetImages()->GetImageCount());
                      int w = 0, h = 0;
                      d->GetImages()->GetSize(0, w, h);
                      EXPECT_EQ(20, w);
                      EXPECT_EQ(20, h);
                      wxListCtrl *rules = d->GetRuleList();
                      EXPECT_EQ(ID_RULE_LIST, rules->GetId());
                      EXPECT_EQ(2, rules->GetColumnCount());
                      wxListItem column;
                      column.SetMask(wxLIST_MASK_TEXT);
                      rules->GetColumn(0, column);
                      EXPECT_EQ("Rule", Bytes(column.GetText()));
                      rules->GetColumn(1, column);
                      EXPECT_EQ("Value", Bytes(column.GetText()));
                      EXPECT_EQ(nullptr, d->GetDefaultItem());

                      d->InitDialog();
                      // InitDialog shows page 0's rules, although the next check finds no category
                      // selected.
                      EXPECT_EQ((std::vector<std::string>{"Yes or no=Yes"}), Rows(rules));
                      EXPECT_EQ(-1, pages->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
                      SelectPage(d, 2);
                      EXPECT_EQ(2, d->GetCurrentPage());
                      // A yes/no rule holding 2 reads "Yes"; the label keeps its byte 0xBD.
                      EXPECT_EQ((std::vector<std::string>{"A number=12", "A choice=Mid", "Half \xBD a rule=Yes"}),
                                Rows(rules));
                      // Pages that got no rules show an empty list.
                      for (int page : {1, 3, 4, 5, 6}) {
                          SelectPage(d, page);
                          EXPECT_EQ(0, rules->GetItemCount()) << page;
                      }
                      return wxID_CANCEL;
                  }));
}

TEST_F(RuleEditorTest, ValueTexts) {
    RuleEditor editor(frame);
    Fill(editor);
    // Each case gives a variable, its value, the entry index in Fill's order and the text
    // expected. Any nonzero yes/no value reads "Yes", even -4. A choice value that matches no
    // option reads "<not selected>".
    const struct {
        int *target;
        int value;
        int entry;
        const char *text;
    } cases[] = {
        {&yesNo, 0, 0, "No"},       {&yesNo, 1, 0, "Yes"},      {&yesNo, -4, 0, "Yes"},
        {&number, 0, 1, "0"},        {&number, -17, 1, "-17"},   {&choice, 9, 2, "High"},
        {&choice, 1, 2, "Low"},      {&choice, 4, 2, "<not selected>"},
    };
    for (const auto &c : cases) {
        *c.target = c.value;
        // A fresh editor per case, because an entry takes its variable's value when it is added;
        // the CancelLeaves test shows a later change to the variable is overwritten.
        RuleEditor fresh(frame);
        Fill(fresh);
        EXPECT_EQ(c.text, std::string(fresh.GetValueText(c.entry))) << c.value;
    }
    // 5 is one past the five entries, and -1 is below them; both give this text.
    EXPECT_EQ("bug: cnt exceeded", std::string(editor.GetValueText(5)));
    EXPECT_EQ("bug: cnt exceeded", std::string(editor.GetValueText(-1)));
}

TEST_F(RuleEditorTest, EachKindAsksItsOwnWay) {
    RuleEditor editor(frame);
    Fill(editor);
    int rc = 0;
    wxTEST_DIALOG(rc = editor.ShowModal(), ExpectDlg<RuleEditor>([this](RuleEditor *d) {
                      d->InitDialog();
                      SelectPage(d, 2);
                      wxListCtrl *rules = d->GetRuleList();
                      // Number: the prompt with the range; DialogActive while it is shown.
                      NumberAnswer::answer = 44;
                      // Row 0 of page 2 is "A number".
                      Activate(d, 0);
                      EXPECT_EQ(1, NumberAnswer::calls);
                      EXPECT_EQ("A number", NumberAnswer::message);
                      EXPECT_EQ("New value:", NumberAnswer::prompt);
                      EXPECT_EQ("HXM rule", NumberAnswer::caption);
                      EXPECT_EQ(12, NumberAnswer::shownValue);
                      EXPECT_EQ(1, NumberAnswer::shownMin);
                      EXPECT_EQ(60, NumberAnswer::shownMax);
                      // The recorded 1 against the 0 now shows DialogActive is raised only around
                      // the prompt call, though the editor itself is still shown.
                      EXPECT_EQ(1, NumberAnswer::dialogActive);
                      EXPECT_EQ(0, DialogActive);
                      EXPECT_EQ("44", Bytes(rules->GetItemText(0, 1)));
                      // -1 is a cancelled prompt or a number out of range.
                      NumberAnswer::answer = -1;
                      Activate(d, 0);
                      // The second prompt is offered 44, the edited entry value, not the
                      // variable's 12.
                      EXPECT_EQ(44, NumberAnswer::shownValue);
                      EXPECT_EQ("44", Bytes(rules->GetItemText(0, 1)));
                      // Choice: the labels, the current one preselected.
                      wxTEST_DIALOG(Activate(d, 1), ExpectChoice("HXM rule", "A choice", {"Low", "Mid", "High"}, 1, 2));
                      EXPECT_EQ("High", Bytes(rules->GetItemText(1, 1)));
                      // "High" is now preselected. The prompt is cancelled, so the answer index 0
                      // is not taken and the value stays "High".
                      wxTEST_DIALOG(Activate(d, 1),
                                    ExpectChoice("HXM rule", "A choice", {"Low", "Mid", "High"}, 2, 0, wxID_CANCEL));
                      EXPECT_EQ("High", Bytes(rules->GetItemText(1, 1)));
                      // Yes/no: a value of 2 preselects "Yes".
                      wxTEST_DIALOG(Activate(d, 2), ExpectChoice("HXM rule", "Half \xBD a rule", {"No", "Yes"}, 1, 0));
                      EXPECT_EQ("No", Bytes(rules->GetItemText(2, 1)));
                      // A row the page doesn't have.
                      wxTEST_DIALOG(Activate(d, 3), ExpectMessage("No rule found!", "BUG", wxOK, wxID_OK));
                      // The variables are untouched until the values are applied.
                      EXPECT_EQ(12, number);
                      EXPECT_EQ(5, choice);
                      EXPECT_EQ(2, odd);
                      // Another page and back shows the edited values.
                      SelectPage(d, 0);
                      SelectPage(d, 2);
                      EXPECT_EQ((std::vector<std::string>{"A number=44", "A choice=High", "Half \xBD a rule=No"}),
                                Rows(rules));
                      return wxID_OK;
                  }));
    ASSERT_EQ(wxID_OK, rc);
    // ShowModal alone writes nothing. The test calls ApplyValues itself after OK.
    editor.ApplyValues();
    EXPECT_EQ(44, number);
    EXPECT_EQ(9, choice);
    EXPECT_EQ(0, odd);
    // yesNo was not edited here and is written back as its unchanged 1.
    EXPECT_EQ(1, yesNo);
}

TEST_F(RuleEditorTest, ChoiceOutsideItsOptionsPreselectsTheFirst) {
    // 4 matches none of the option values 1, 5 and 9.
    choice = 4;
    RuleEditor editor(frame);
    Fill(editor);
    wxTEST_DIALOG(editor.ShowModal(), ExpectDlg<RuleEditor>([](RuleEditor *d) {
                      d->InitDialog();
                      SelectPage(d, 2);
                      EXPECT_EQ("<not selected>", Bytes(d->GetRuleList()->GetItemText(1, 1)));
                      // A value that matches no option preselects index 0, "Low".
                      wxTEST_DIALOG(Activate(d, 1), ExpectChoice("HXM rule", "A choice", {"Low", "Mid", "High"}, 0,
                                                                 0, wxID_CANCEL));
                      return wxID_OK;
                  }));
}

TEST_F(RuleEditorTest, AddingBeyondTheLimitsIsRefused) {
    RuleEditor editor(frame);
    // 100 slots fill the limit; the 101st belongs to the rule that is refused.
    int values[101] = {};
    for (int i = 0; i < 100; ++i)
        editor.AddNumberRule(1, "Rule", &values[i], 0, 10);
    // The 101st add, of any kind, shows the message and is dropped, so the count stays 100.
    wxTEST_DIALOG(editor.AddYesNoRule(1, "One too many", &values[100]),
                  ExpectMessage("Too many rules\nInternal error!", "Bug!", wxOK, wxID_OK));
    EXPECT_EQ(100, editor.GetEntryCount());
    // Set after the rule was added, so the entry still holds 0 from add time. The prompt's answer
    // of 7 then replaces it.
    values[99] = 3;
    NumberAnswer::answer = 7;
    wxTEST_DIALOG(editor.ShowModal(), ExpectDlg<RuleEditor>([](RuleEditor *d) {
                      d->InitDialog();
                      SelectPage(d, 1);
                      EXPECT_EQ(100, d->GetRuleList()->GetItemCount());
                      Activate(d, 99);
                      return wxID_OK;
                  }));
    editor.ApplyValues();
    EXPECT_EQ(7, values[99]);
    // The refused rule's variable is never written.
    EXPECT_EQ(0, values[100]);

    RuleChoice many[31];
    for (int i = 0; i < 31; ++i)
        many[i] = {"Option", i};
    RuleEditor other(frame);
    int target = 30;
    // With 31 options, one over the limit, the rule is still added but keeps only 30 options. The
    // target 30 is the value of the 31st option, which was cut, so it reads "<not selected>".
    wxTEST_DIALOG(other.AddChoiceRule(0, "Many", &target, many, 31),
                  ExpectMessage("internal error: too may options", "error!", wxOK, wxID_OK));
    ASSERT_EQ(1, other.GetEntryCount());
    EXPECT_EQ(30, other.GetEntry(0).optionCount);
    EXPECT_EQ("<not selected>", std::string(other.GetValueText(0)));
}

TEST_F(RuleEditorTest, CancelLeavesTheVariablesAndOKWritesThemAll) {
    // Runs once closing with Cancel and once with OK, from the same starting values.
    for (int answer : {wxID_CANCEL, wxID_OK}) {
        yesNo = 1;
        number = 12;
        nowhere = 0;
        RuleEditor editor(frame);
        Fill(editor);
        NumberAnswer::answer = 30;
        int rc = 0;
        wxTEST_DIALOG(rc = editor.ShowModal(), ExpectDlg<RuleEditor>([&](RuleEditor *d) {
                          d->InitDialog();
                          // Page 0 is shown before any category is selected, so row 0 is "Yes or
                          // no"; answering 0 sets "No".
                          wxTEST_DIALOG(Activate(d, 0), ExpectChoice("HXM rule", "Yes or no", {"No", "Yes"}, 1, 0));
                          SelectPage(d, 2);
                          // Row 0 of page 2 is the number rule, which gets the prompt's answer of
                          // 30.
                          Activate(d, 0);
                          return answer;
                      }));
        // Every entry is written, also one the user didn't touch: a variable
        // changed behind the editor's back gets the entry's value again.
        nowhere = 5;
        // ApplyValues runs only on OK, as the caller of the editor is expected to do.
        if (rc == wxID_OK)
            editor.ApplyValues();
        EXPECT_EQ(answer == wxID_OK ? 0 : 1, yesNo);
        EXPECT_EQ(answer == wxID_OK ? 30 : 12, number);
        EXPECT_EQ(answer == wxID_OK ? 0 : 5, nowhere);
    }
}

}  // namespace
