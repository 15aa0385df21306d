/*
 * Builds the Rule Editor: an icon list with one item per page, beside a two-column report list of
 * the chosen page's rules. The opener adds entries into a fixed array before the dialog is shown.
 * ShowCategory lists the current page's entries in array order, and OnRuleActivated finds an entry
 * from a row by counting in that same order, so both must filter alike. Edits change only each
 * entry's value; ApplyValues writes every value into its target.
 */
#include "dialogs/ruleeditor.h"

#include "dialogs/dlgprotocol.h"
#include "dialogs/numberprompt.h"
#include "mapview/appstate.h"

#include <wx/choicdlg.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include <algorithm>
#include <string>

#include <cstdio>

#include "dialogs/ruleicons.xpm"
#include "model/latin1.h"

namespace {

// The widths the columns had for the other toolkit's font: the least they
// get.
const int RULE_COLUMN_WIDTH = 315, VALUE_COLUMN_WIDTH = 195;
// The rule list's size then: the least it gets, the columns may widen it.
const int RULE_LIST_WIDTH = 510, RULE_LIST_HEIGHT = 430;
// Room a list cell leaves round its text.
const int RULE_CELL_MARGIN = 12;

// The text's width in the list's font, after reading it as Latin-1, plus the margin; a text 300
// pixels wide needs 312.
int RuleCellWidth(wxWindow *list, const char *text) {
    return list->GetTextExtent(Latin1(text)).x + RULE_CELL_MARGIN;
}

}  // namespace

wxBEGIN_EVENT_TABLE(RuleEditor, wxDialog)
    EVT_INIT_DIALOG(RuleEditor::OnInitDialog)
    EVT_LIST_ITEM_SELECTED(ID_RULE_CATEGORIES, RuleEditor::OnCategorySelected)
    EVT_LIST_ITEM_ACTIVATED(ID_RULE_LIST, RuleEditor::OnRuleActivated)
wxEND_EVENT_TABLE()

RuleEditor::RuleEditor(wxWindow *parent) : wxDialog(parent, wxID_ANY, "Rule Editor") {
    auto *top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY,
                              "Select category from the left, double click rule on the right to change it."),
             0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 5);

    auto *lists = new wxBoxSizer(wxHORIZONTAL);
    // As wide as the longest page name needs.
    categoryList = new wxListCtrl(this, ID_RULE_CATEGORIES, wxDefaultPosition, wxSize(-1, 430),
                                  wxLC_ICON | wxLC_SINGLE_SEL | wxBORDER_SUNKEN);
    // Masked 20 x 20 pictures; AssignImageList hands them to the category list, which deletes them
    // along with itself.
    images = new wxImageList(20, 20, true, RULE_PAGES);
    // The icon order must follow the page order, because the item for page n uses image n.
    for (const char *const *picture : {globe_xpm, swords_xpm, rule_tank_xpm, rule_gun_xpm, plane_xpm, ship_xpm, tanks_xpm})
        images->Add(wxBitmap(picture));
    categoryList->AssignImageList(images, wxIMAGE_LIST_NORMAL);
    // Item index equals page number, so OnCategorySelected passes the index straight on as the
    // page.
    for (int page = 0; page < RULE_PAGES; ++page)
        categoryList->InsertItem(page, RulePageNames[page], page);
    lists->Add(categoryList, 0, wxALL, 5);

    ruleList = new wxListCtrl(this, ID_RULE_LIST, wxDefaultPosition, wxSize(RULE_LIST_WIDTH, RULE_LIST_HEIGHT),
                              wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN);
    // These widths are only floors; FitColumns widens them to the longest text once all entries
    // exist.
    ruleList->AppendColumn("Rule", wxLIST_FORMAT_LEFT, RULE_COLUMN_WIDTH);
    ruleList->AppendColumn("Value", wxLIST_FORMAT_LEFT, VALUE_COLUMN_WIDTH);
    lists->Add(ruleList, 0, wxALL, 5);
    top->Add(lists, 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 5);

    AddButtonRow(this, top);
    FinishDialogLayout(this, top);
}

// Fills the next free slot and resets it first, so no field from an earlier entry survives. It
// records the target's current value. At 100 entries it reports the error and returns null, which
// callers setting extra fields check.
RuleEntry *RuleEditor::AddEntry(int page, const char *text, int *target, RuleKind kind) {
    if (entryCount >= RULE_EDITOR_ENTRIES) {
        wxMessageBox("Too many rules\nInternal error!", "Bug!", wxOK);
        return nullptr;
    }
    RuleEntry &e = entries[entryCount++];
    e = RuleEntry{};
    e.text = text;
    e.page = page;
    e.kind = kind;
    e.target = target;
    e.value = *target;
    return &e;
}

void RuleEditor::AddYesNoRule(int page, const char *text, int *target) { AddEntry(page, text, target, RULE_YESNO); }

void RuleEditor::AddNumberRule(int page, const char *text, int *target, int min, int max) {
    if (RuleEntry *e = AddEntry(page, text, target, RULE_NUMBER)) {
        e->min = min;
        e->max = max;
    }
}

void RuleEditor::AddChoiceRule(int page, const char *text, int *target, const RuleChoice *options, int count) {
    RuleEntry *e = AddEntry(page, text, target, RULE_CHOICE);
    if (!e)
        return;
    // Extra options are dropped after the message; with 35 given, the first 30 are kept.
    if (count > RULE_EDITOR_OPTIONS) {
        wxMessageBox("internal error: too may options", "error!", wxOK);
        count = RULE_EDITOR_OPTIONS;
    }
    for (int i = 0; i < count; ++i)
        e->options[i] = options[i];
    e->optionCount = count;
}

// Targets are written in entry order, so when two entries share a target the later entry's value
// is the one kept.
void RuleEditor::ApplyValues() {
    for (int i = 0; i < entryCount; ++i)
        *entries[i].target = entries[i].value;
}

// Rows are numbered only among this page's entries, so row r is the page's r-th entry in array
// order. currentPage is kept for OnRuleActivated.
void RuleEditor::ShowCategory(int page) {
    currentPage = page;
    ruleList->DeleteAllItems();
    long row = 0;
    for (int i = 0; i < entryCount; ++i) {
        if (entries[i].page != page)
            continue;
        ruleList->InsertItem(row, Latin1(entries[i].text));
        ruleList->SetItem(row, 1, Latin1(GetValueText(i)));
        ++row;
    }
    ruleList->Refresh();
}

// Numbers and choice labels share one static buffer, so each caller here converts the result to a
// wxString at once; yes/no answers and the error texts are literals.
const char *RuleEditor::GetValueText(int entry) const {
    static char text[64];
    if (entry < 0 || entry >= entryCount)
        return "bug: cnt exceeded";
    const RuleEntry &e = entries[entry];
    switch (e.kind) {
    case RULE_NUMBER:
        snprintf(text, sizeof text, "%d", e.value);
        return text;
    case RULE_YESNO:
        return e.value == 0 ? "No" : "Yes";
    case RULE_CHOICE: {
        // With duplicate option values the last match wins; a value matching no option shows "<not
        // selected>".
        const char *label = "<not selected>";
        for (int i = 0; i < e.optionCount; ++i)
            if (e.options[i].value == e.value)
                label = e.options[i].label;
        // The label is copied into the 64-byte buffer and cut to 63 characters.
        snprintf(text, sizeof text, "%s", label);
        return text;
    }
    default:
        return "";
    }
}

void RuleEditor::FitColumns() {
    // Wide enough for every rule text and every value it can show, whatever
    // page is chosen.
    int ruleWidth = RULE_COLUMN_WIDTH, valueWidth = VALUE_COLUMN_WIDTH;
    for (int i = 0; i < entryCount; ++i) {
        const RuleEntry &e = entries[i];
        ruleWidth = std::max(ruleWidth, RuleCellWidth(ruleList, e.text));
        valueWidth = std::max(valueWidth, RuleCellWidth(ruleList, GetValueText(i)));
        for (int k = 0; k < e.optionCount; ++k)
            valueWidth = std::max(valueWidth, RuleCellWidth(ruleList, e.options[k].label));
        if (e.kind == RULE_NUMBER)
            for (int v : {e.min, e.max})
                valueWidth = std::max(valueWidth, RuleCellWidth(ruleList, std::to_string(v).c_str()));
    }
    ruleList->SetColumnWidth(0, ruleWidth);
    ruleList->SetColumnWidth(1, valueWidth);
    // The list a little wider than its columns, for its frame and a
    // vertical scroll bar.
    const int frame = ruleList->GetSize().x - ruleList->GetClientSize().x;
    const int scrollBar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, ruleList);
    // For example, columns of 352 and 195 with a 4-pixel frame and a 17-pixel scroll bar give 568,
    // which is above the 510 floor.
    const int listWidth = std::max(ruleWidth + valueWidth + frame + scrollBar, RULE_LIST_WIDTH);
    ruleList->SetMinSize(wxSize(listWidth, RULE_LIST_HEIGHT));
    // Refitting after raising the minimum size lets the dialog grow to the wider list.
    RefitDialog(this);
}

void RuleEditor::OnInitDialog(wxInitDialogEvent &) {
    // Columns are fitted once, over the entries of every page, before the first page is listed.
    // Every Add...Rule call must therefore come before the dialog is shown.
    FitColumns();
    ShowCategory(0);
}

void RuleEditor::OnCategorySelected(wxListEvent &event) { ShowCategory((int)event.GetIndex()); }

void RuleEditor::OnRuleActivated(wxListEvent &event) {
    const long row = event.GetIndex();
    int found = -1;
    // Counts only the entries of the current page and stops at the row-th one, repeating
    // ShowCategory's order.
    for (int i = 0, n = 0; i < entryCount && found < 0; ++i)
        if (entries[i].page == currentPage && n++ == row)
            found = i;
    // A row beyond the page's entries has no entry to edit.
    if (found < 0) {
        wxMessageBox("No rule found!", "BUG", wxOK);
        return;
    }
    int value;
    if (!AskValue(entries[found], value))
        return;
    entries[found].value = value;
    ruleList->SetItem(row, 1, Latin1(GetValueText(found)));
}

bool RuleEditor::AskValue(const RuleEntry &e, int &value) {
    wxArrayString labels;
    int preselected = 0;
    switch (e.kind) {
    case RULE_NUMBER: {
        // DialogActive is raised only while the number prompt is open and lowered whatever it
        // returns.
        DialogActive = 1;
        const long typed = NumberPrompt(Latin1(e.text), "New value:", "HXM rule", e.value, e.min, e.max, this);
        DialogActive = 0;
        // The prompt's -1 is taken as the user cancelling, and the old value is kept.
        if (typed == -1)
            return false;
        value = (int)typed;
        return true;
    }
    case RULE_YESNO:
        labels.Add("No");
        labels.Add("Yes");
        // Any value but 0 reads as "Yes".
        preselected = e.value == 0 ? 0 : 1;
        break;
    case RULE_CHOICE:
        for (int i = 0; i < e.optionCount; ++i) {
            labels.Add(Latin1(e.options[i].label));
            if (e.options[i].value == e.value)
                preselected = i;
        }
        break;
    default:
        wxMessageBox("Don't know how to edit this rule", "BUG", wxOK);
        return false;
    }
    wxSingleChoiceDialog ask(this, Latin1(e.text), "HXM rule", labels);
    // A choice rule with no options gets no preselection.
    if (!labels.empty())
        ask.SetSelection(preselected);
    // Cancelling, or confirming with nothing chosen, keeps the entry's old value.
    if (ask.ShowModal() != wxID_OK || ask.GetSelection() < 0)
        return false;
    // A yes/no rule stores the index itself, so a stored 5 shown as "Yes" comes back as 1. A
    // choice rule stores the picked option's value.
    value = e.kind == RULE_CHOICE ? e.options[ask.GetSelection()].value : ask.GetSelection();
    return true;
}
