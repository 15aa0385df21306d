/*
 * Checks the rule table that the rule editor and scenario files work from: each rule's start-up
 * default, how editor rows are grouped by page, which rules get a row, the stored labels, the
 * choice lists and number ranges, and how a file key plus a slot index leads to a rule entry. The
 * tests read the global tables and rule variables directly. The defaults test clears the values
 * before applying defaults, so a value left by another test cannot pass for a default.
 */
#include "common/hxmtest.h"

#include "app/hxm.h"
#include "model/rulevalues.h"

#include <cstring>
#include <set>
#include <string>

namespace {

using RuleValuesTest = HxmTest;

TEST_F(RuleValuesTest, DefaultsAtStartUp) {
    // Clearing first means a rule that SetDefaultRules skips keeps the value set here, not one
    // left behind by an earlier test.
    ClearRuleValues();
    Turns = 7;  // no default: start-up leaves it alone
    MyApp::SetDefaultRules();
    struct Case {
        int *value;
        int expected;
    } cases[] = {
        {&GameUnits, 1},        {&UnitTypeFlags, 512},  {&HidePartisans, 1},   {&HQRE2, 2},
        {&CompanyRE2, 1},       {&DivGrpRE2, 6},        {&ArmyRE2, 12},        {&DivGrpZOC, 2},
        {&U2DivGrpZOC, 1},      {&CorpsZOC, 2},         {&U2CorpsZOC, 1},      {&RegimentZOC, 0},
        {&NoGaugeChk, 1},       {&MP6Swamp, 1},         {&TempAFMP, 6},        {&ZOCLeaveCost, 2},
        {&ZOC2ZOCCost, 3},      {&GermanCMZOCRule, 1},  {&DASMode, 2},         {&AxisHalfAT, 0},
        {&OnDemandAirMissions, 1}, {&StageRange, 300}, {&TmpAFCap, 3},         {&EnableCDCalc, 1},
        {&StackDivs, 3},        {&StackArt, 2},         {&StackMArt, 1},       {&StackAArt, 1},
        {&FightersCarryingBombs, 0}, {&Turns, 7},       {&AllowUxAdminMove, 0},
    };
    for (const Case &c : cases) {
        // Each expected value is tied to its table entry by pointer. A variable that no RuleDesc
        // points at fails the assertion, and a wrong value fails with the rule's name in the
        // message.
        const RuleDesc *d = nullptr;
        for (int i = 0; i < RuleTableSize; ++i)
            if (RuleTable[i].value == c.value)
                d = &RuleTable[i];
        ASSERT_NE(nullptr, d);
        EXPECT_EQ(c.expected, *c.value) << d->name;
    }
}

// Rows must be grouped by page. The per-page counts 3+26+15+14+9+3+10 add up to the 80 rows
// asserted first.
TEST_F(RuleValuesTest, EditorRowsPerPage) {
    ASSERT_EQ(80, RuleEditorRowCount);
    int perPage[RULE_PAGES] = {};
    int lastPage = 0;
    for (int i = 0; i < RuleEditorRowCount; ++i) {
        const RuleDesc *d = RuleEditorRows[i];
        ASSERT_NE(nullptr, d) << "row " << i;
        // Page numbers may repeat or rise but never fall, so a page-2 row after a page-3 row fails
        // here.
        ASSERT_GE(d->page, lastPage) << d->name << ": rows must come page by page";
        lastPage = d->page;
        // d->page indexes perPage directly, so every editor row's page must be below RULE_PAGES.
        ++perPage[d->page];
        EXPECT_NE(nullptr, d->label) << d->name;
    }
    const int expected[RULE_PAGES] = {3, 26, 15, 14, 9, 3, 10};
    for (int p = 0; p < RULE_PAGES; ++p)
        EXPECT_EQ(expected[p], perPage[p]) << RulePageNames[p];
    // Row 3 is the first row after page 0's three rows, and row 79 is the last row of page 6.
    EXPECT_STREQ("Turns", RuleEditorRows[3]->name);
    EXPECT_STREQ("StackAArt", RuleEditorRows[79]->name);
}

TEST_F(RuleValuesTest, EveryValueWithARowIsInTheEditorOnce) {
    // The set drops duplicate pointers, so equal sizes mean no rule appears twice in the editor.
    std::set<const RuleDesc *> rows(RuleEditorRows, RuleEditorRows + RuleEditorRowCount);
    EXPECT_EQ((size_t)RuleEditorRowCount, rows.size());
    for (int i = 0; i < RuleTableSize; ++i) {
        const RuleDesc &d = RuleTable[i];
        // A rule has exactly one editor row when its page is not RULEPAGE_NONE, and none
        // otherwise; one comparison checks both directions.
        EXPECT_EQ(d.page != RULEPAGE_NONE, rows.count(&d) == 1) << d.name;
    }
}

// Labels are compared byte for byte with the strings below, so any change to a listed label's text
// fails here.
TEST_F(RuleValuesTest, LabelsKeepTheirSpelling) {
    struct Case {
        const char *name, *label;
    } cases[] = {
        {"DivGrpRE2", "Disional grouping size in RE's"},
        {"U2DivGrpZOC", "U2 Divisional grp Z ZOC"},
        {"AutoDR", "DR: Automatic defender retrat to random direction"},
        {"OnlyIsolU1Halved", "Only isolated U1 unit's attack strentgh is halved"},
        {"TmpAFCap", "Temporart airfield capacity"},
        {"AxisHalfAT", "Axis AT units have only \xBD ATEC before 3.43 (KalD/ZR)"},
    };
    for (const Case &c : cases) {
        const RuleDesc *d = FindRule(c.name);
        ASSERT_NE(nullptr, d) << c.name;
        EXPECT_STREQ(c.label, d->label);
    }
    // The one-half sign is one Latin-1 byte and survives the trip into the toolkit.
    wxString label(FindRule("AxisHalfAT")->label, wxConvISO8859_1);
    EXPECT_NE(wxNOT_FOUND, label.Find(wxUniChar(0xBD)));
}

TEST_F(RuleValuesTest, ChoicesAndRanges) {
    // Choice rules keep value/label pairs. The value stored in the rule variable is looked up to
    // find the text the editor shows, and the two differ.
    const RuleDesc *re = FindRule("DivisionRE2");
    ASSERT_EQ(16, re->nchoices);
    const char *shown = nullptr;
    for (int i = 0; i < re->nchoices; ++i)
        if (re->choices[i].value == 6)
            shown = re->choices[i].label;
    EXPECT_STREQ("3.0", shown);
    const RuleDesc *turns = FindRule("Turns");
    // Turns is a plain number limited to 1..60 with no default, which matches SetDefaultRules
    // leaving it alone in the defaults test.
    EXPECT_EQ(RULE_NUMBER, turns->kind);
    EXPECT_EQ(1, turns->min);
    EXPECT_EQ(60, turns->max);
    EXPECT_FALSE(turns->hasDefault);
    EXPECT_EQ(5, FindRule("GameUnits")->nchoices);
    EXPECT_EQ(1000, FindRule("StageRange")->max);
}

TEST_F(RuleValuesTest, FileKeysAndSlots) {
    // A file key with slot 0 gives the rule itself and slot 1 gives its U2 partner. A U2 name is
    // not a file key of its own, FightersCarryingBombs has no file key, and a one-slot rule such
    // as GameUnits has no slot 1.
    EXPECT_STREQ("U2CorpsZOC", FindRuleByFileKey("CorpsZOC", 1)->name);
    EXPECT_STREQ("CorpsZOC", FindRuleByFileKey("CorpsZOC", 0)->name);
    EXPECT_STREQ("U2BattalionZOC", FindRuleByFileKey("BattalionZOC", 1)->name);
    EXPECT_EQ(nullptr, FindRuleByFileKey("U2CorpsZOC", 0));
    EXPECT_EQ(nullptr, FindRuleByFileKey("FightersCarryingBombs", 0));
    EXPECT_EQ(nullptr, FindRuleByFileKey("GameUnits", 1));
}

}  // namespace
