// The "Rule Editor": the game rules listed page by page with their values.
// The opener adds one typed entry per rule, each pointing at the rule's
// variable; the values are edited in the entries and written into the
// variables only by ApplyValues, which the opener calls after OK.
#pragma once

#include "model/rulevalues.h"

#include <wx/dialog.h>

class wxImageList;
class wxInitDialogEvent;
class wxListCtrl;
class wxListEvent;

const int RULE_EDITOR_ENTRIES = 100;
const int RULE_EDITOR_OPTIONS = 30;

enum { ID_RULE_CATEGORIES = 1, ID_RULE_LIST = 2 };

struct RuleEntry {
    const char *text;  // kept, not copied: bytes (Latin-1)
    RuleKind kind;
    int page;          // 0 to 6; an entry of another page is never listed
    int value;         // what the editor shows and edits
    int *target;
    int min, max;      // RULE_NUMBER
    RuleChoice options[RULE_EDITOR_OPTIONS];
    int optionCount;   // RULE_CHOICE
};

class RuleEditor : public wxDialog {
  public:
    explicit RuleEditor(wxWindow *parent);

    // Each takes the target's value as it is now. Beyond 100 entries, or 30
    // options, a message reports the internal error and the rest is dropped.
    void AddYesNoRule(int page, const char *text, int *target);
    void AddNumberRule(int page, const char *text, int *target, int min, int max);
    void AddChoiceRule(int page, const char *text, int *target, const RuleChoice *options, int count);

    // Every entry's value into its target, changed or not.
    void ApplyValues();

    // Lists the entries of the page with their values.
    void ShowCategory(int page);
    // An entry's value as the list shows it; the text lives until the next
    // call.
    const char *GetValueText(int entry) const;

    void OnInitDialog(wxInitDialogEvent &event);
    void OnCategorySelected(wxListEvent &event);
    // Asks for the new value of the row's entry, by the entry's kind.
    void OnRuleActivated(wxListEvent &event);

    wxListCtrl *GetCategoryList() const { return categoryList; }
    wxListCtrl *GetRuleList() const { return ruleList; }
    wxImageList *GetImages() const { return images; }
    int GetEntryCount() const { return entryCount; }
    const RuleEntry &GetEntry(int i) const { return entries[i]; }
    int GetCurrentPage() const { return currentPage; }

  private:
    RuleEntry *AddEntry(int page, const char *text, int *target, RuleKind kind);
    // The columns as wide as the texts of every entry, the dialog fitted to
    // them.
    void FitColumns();
    // The entry's new value; false when the user kept the old one.
    bool AskValue(const RuleEntry &entry, int &value);

    RuleEntry entries[RULE_EDITOR_ENTRIES];
    int entryCount = 0;
    int currentPage = 0;
    wxListCtrl *categoryList;
    wxListCtrl *ruleList;
    wxImageList *images;

    wxDECLARE_EVENT_TABLE();
};
