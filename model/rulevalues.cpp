/*
 * Defines the rule globals and the tables that describe them. The X-macro list from the header
 * gives one zeroed int per rule. Each RuleTable row then ties a global, through its address, to
 * its scenario-file key and slot, default, editor page, label and allowed values. FindRule and
 * FindRuleByFileKey are linear scans of that table. SetDefaultRuleValues and ClearRuleValues write
 * through each row's value pointer.
 */
#include "model/rulevalues.h"

#include <cstring>

// Zero-initialized, so a rule holds 0 until defaults are set; the shared list keeps these
// definitions in step with the header's extern declarations.
#define HXM_DEFINE_RULE(name) int name = 0;
HXM_RULE_VALUES(HXM_DEFINE_RULE)
#undef HXM_DEFINE_RULE

const char *const RulePageNames[RULE_PAGES] = {"Game Serie", "General", "Movement", "Combat",
                                               "Air",        "Naval",   "Stacking"};

// Element count of an array; given a pointer it would give a wrong count, so it is used only on
// the arrays defined here.
#define N(a) (int)(sizeof(a) / sizeof((a)[0]))

// Each choice pairs a label with the value stored; the combined ones carry the sum of their parts,
// Valdra/Zanth 5 being 1 + 4 and All of them 7 being 1 + 2 + 4.
static const RuleChoice GameUnitsChoices[] = {
    {"Valdra", 1}, {"Zanth", 4}, {"Valdra/Zanth", 5}, {"Harnwald", 2}, {"All of them", 7}};
static const RuleChoice FirstPlayerChoices[] = {{"Axis player", 0}, {"Allied player", 1}};
// Unlike GameUnits, these values are 512 and 1024, and UnitTypeFlags defaults to 512, the
// Valdra/Zanth entry.
static const RuleChoice UnitTypeFlagsChoices[] = {{"Valdra/Zanth", 512}, {"Harnwald", 1024}};
// Each value is twice its label, so values count half REs: "1.5" is 3, and DivisionRE2's default 6
// shows as "3.0".
static const RuleChoice REChoices[] = {
    {"0.5", 1}, {"1.0", 2},  {"1.5", 3},  {"2.0", 4},  {"2.5", 5},  {"3.0", 6},  {"3.5", 7},  {"4.0", 8},
    {"4.5", 9}, {"5.0", 10}, {"5.5", 11}, {"6.0", 12}, {"6.5", 13}, {"7.0", 14}, {"7.5", 15}, {"8.0", 16}};
// ZOC values rise from None 0 to Normal 2; the same list serves every ZOC row and its U2 partner.
static const RuleChoice ZOCChoices[] = {{"None", 0}, {"Reduced", 1}, {"Normal", 2}};
// Several lists put value 1 before 0, so a choice's position in its array is not its value.
static const RuleChoice ToTrainChoices[] = {{"1 MP to board, KalD/ZR allowances", 1},
                                            {"0 MP to board, XN allowances", 0}};
static const RuleChoice SwampChoices[] = {{"6 MP", 1}, {"1/2MP+1", 0}};
static const RuleChoice WestCityChoices[] = {{"Full:-2, Partial:-1 (east)", 0},
                                             {"Full:-1, Partial:0 (west)", 1}};
// A stored 1 stands for the -1 modifier and 0 for -2, so the stored value is not the modifier
// itself.
static const RuleChoice NewSwampChoices[] = {{"-1", 1}, {"-2", 0}};
static const RuleChoice DASModeChoices[] = {{"Printed, modified by terrain", 0},
                                            {"Printed, unmodified", 1},
                                            {"Printed/2, unmodified", 2}};
static const RuleChoice OneTenthChoices[] = {{"1/7", 0}, {"1/10", 1}};
static const RuleChoice AFCapChoices[] = {{"Needed for takeoffs and staging", 0},
                                          {"Needed for air group activation", 1}};
static const RuleChoice EndAirCombatChoices[] = {{"End combat after first result", 1},
                                                 {"Cumulative results; 2*abort=kill", 0}};
static const RuleChoice AAModsChoices[] = {{"New (XN etc.)", 1}, {"Old (KalD/ZR)", 0}};
static const RuleChoice JettisonChoices[] = {{"Stay in the mission force", 0}, {"Become escorts", 1}};
static const RuleChoice NavalChoices[] = {{"Separate capital ships (KalD/ZR)", 1},
                                          {"Task forces, carriet groups (XN)", 0}};
static const RuleChoice StackNDivChoices[] = {{"Number of units", 1}, {"RE's", 0}};
static const RuleChoice FightersBombsChoices[] = {{"-2 for both air attack and defence", 1},
                                                  {"-2 for air attack only", 0}};

// Row builders: the same key may be the editor's name for the value or not.
#define NOROW(name, def) {#name, &name, #name, 0, true, def, RULEPAGE_NONE, nullptr, RULE_NONE, 0, 0, nullptr, 0}
// A yes/no row carries the range 0 to 1 in min and max beside its RULE_YESNO kind.
#define YESNO(name, def, page, label) {#name, &name, #name, 0, true, def, page, label, RULE_YESNO, 0, 1, nullptr, 0}
// The bounds sit in min and max; StageRange, for one, runs from 1 to 1000 with a default of 300.
#define NUMBER(name, def, page, label, lo, hi) {#name, &name, #name, 0, true, def, page, label, RULE_NUMBER, lo, hi, nullptr, 0}
// N counts the list here, so adding a label to a choice array needs no other change to its rows.
#define CHOICE(name, def, page, label, ch) {#name, &name, #name, 0, true, def, page, label, RULE_CHOICE, 0, 0, ch, N(ch)}
// Unit sizes all sit on the General page and use the half-RE list.
#define RE(name, def, label) CHOICE(name, def, RULEPAGE_GENERAL, label, REChoices)
// One call makes two rows that share the first value's name as file key: slot 0 holds the named
// value and slot 1 the U2 value, so both are kept on one line of the scenario file.
#define ZOC(name, def, label, u2, def2, label2)                                                               \
    {#name, &name, #name, 0, true, def, RULEPAGE_GENERAL, label, RULE_CHOICE, 0, 0, ZOCChoices, N(ZOCChoices)}, \
    {#u2, &u2, #name, 1, true, def2, RULEPAGE_GENERAL, label2, RULE_CHOICE, 0, 0, ZOCChoices, N(ZOCChoices)}

// Rows written out in full are the ones the builders can't make: Turns and AllowUxAdminMove with
// hasDefault false, and the Battalion ZOC pair, which has no editor page or label.
const RuleDesc RuleTable[] = {
    CHOICE(GameUnits, 1, RULEPAGE_SERIE, "Available nationalities", GameUnitsChoices),
    NOROW(HRNMPs, 0),
    YESNO(HRNPhases, 0, RULEPAGE_SERIE, "Enable HRN reaction phases (movement & combat)"),
    CHOICE(FirstPlayer, 0, RULEPAGE_GENERAL, "Who moves first", FirstPlayerChoices),
    {"Turns", &Turns, "Turns", 0, false, 0, RULEPAGE_GENERAL, "Turns per month", RULE_NUMBER, 1, 60, nullptr, 0},
    CHOICE(UnitTypeFlags, 512, RULEPAGE_SERIE, "Available unit types", UnitTypeFlagsChoices),
    YESNO(AllowCustomREs, 0, RULEPAGE_GENERAL, "Allow individual unit's RE size to be changed"),
    NOROW(HidePartisans, 1),
    RE(HQRE2, 2, "HQ size in RE's"),
    RE(CompanyRE2, 1, "Company size in RE's"),
    RE(BattalionRE2, 1, "Battalion size in RE's"),
    RE(RegimentRE2, 2, "Regiment size in RE's"),
    RE(BrigadeRE2, 2, "Brigade size in RE's"),
    RE(CadreRE2, 2, "Cadre size in RE's"),
    RE(DivGrpRE2, 6, "Disional grouping size in RE's"),
    RE(DivisionRE2, 6, "Division size in RE's"),
    RE(CorpsRE2, 6, "Corps size in RE's"),
    RE(ArmyRE2, 12, "Army size in RE's"),
    YESNO(AllowCustomZOCs, 0, RULEPAGE_GENERAL, "Allow individual unit's ZOC to be changed"),
    {"BattalionZOC", &BattalionZOC, "BattalionZOC", 0, true, 0, RULEPAGE_NONE, nullptr, RULE_CHOICE, 0, 0, ZOCChoices, N(ZOCChoices)},
    {"U2BattalionZOC", &U2BattalionZOC, "BattalionZOC", 1, true, 0, RULEPAGE_NONE, nullptr, RULE_CHOICE, 0, 0, ZOCChoices, N(ZOCChoices)},
    ZOC(RegimentZOC, 0, "Regiment ZOC", U2RegimentZOC, 0, "U2 Regiment ZOC"),
    ZOC(BrigadeZOC, 0, "Brigade ZOC", U2BrigadeZOC, 0, "U2 Brigade ZOC"),
    ZOC(CadreZOC, 0, "Cadre ZOC", U2CadreZOC, 0, "U2 Cadre ZOC"),
    ZOC(DivGrpZOC, 2, "Divisional grp ZOC", U2DivGrpZOC, 1, "U2 Divisional grp Z ZOC"),
    ZOC(DivisionZOC, 2, "Division ZOC", U2DivisionZOC, 1, "U2 Division ZOC"),
    ZOC(CorpsZOC, 2, "Corps ZOC", U2CorpsZOC, 1, "U2 Corps ZOC"),
    YESNO(DisableMPCalc, 0, RULEPAGE_MOVEMENT, "Disable automatic MP calculation"),
    YESNO(OnlyClearAdmin, 0, RULEPAGE_MOVEMENT, "Administrative movement: only clear hexes allowed"),
    CHOICE(ToTrain1MP, 0, RULEPAGE_MOVEMENT, "Operative rail movement MP cost", ToTrainChoices),
    YESNO(ReducedZOCs, 0, RULEPAGE_MOVEMENT, "ALL divisional units have reduced ZOCs"),
    YESNO(NonPhasMove, 0, RULEPAGE_MOVEMENT, "Allow non-phasing player's units to move"),
    YESNO(NoGaugeChk, 1, RULEPAGE_MOVEMENT, "Disable automatic rail gauge checking"),
    CHOICE(MP6Swamp, 1, RULEPAGE_MOVEMENT, "MP's needed to enter swamp hex (c/m, art)", SwampChoices),
    {"AllowUxAdminMove", &AllowUxAdminMove, "AllowUxAdminMove", 0, false, 0, RULEPAGE_MOVEMENT,
     "Administrative movement: allow out-of supply units to use it", RULE_YESNO, 0, 1, nullptr, 0},
    NUMBER(TempAFMP, 6, RULEPAGE_MOVEMENT, "MP's needed to build temporary airfield", 1, 10),
    NUMBER(ZOCLeaveCost, 2, RULEPAGE_MOVEMENT, "MP's needed to leave ZOC", 0, 10),
    NUMBER(ZOC2ZOCCost, 3, RULEPAGE_MOVEMENT, "MP's needed to move from ZOC to ZOC", 0, 10),
    YESNO(GermanCMZOCRule, 1, RULEPAGE_MOVEMENT, "German c/m units pay 1MP less for ZOC"),
    NUMBER(ZOCEnterMot, 0, RULEPAGE_MOVEMENT, "MP's needed to enter ZOC (c/m units)", 0, 10),
    NUMBER(ZOCEnterNormal, 0, RULEPAGE_MOVEMENT, "MP's needed to enter ZOC (non-c/m units)", 0, 10),
    YESNO(RoadsCanBeBroken, 0, RULEPAGE_MOVEMENT, "Roads can be broken"),
    YESNO(AutoDR, 1, RULEPAGE_COMBAT, "DR: Automatic defender retrat to random direction"),
    YESNO(AutoDH, 1, RULEPAGE_COMBAT, "DH: Automatic selection of destroyed units"),
    YESNO(AutoDE, 1, RULEPAGE_COMBAT, "DE/EX/HX: Automatically destroy all defending units"),
    YESNO(OnlyIsolU1Halved, 1, RULEPAGE_COMBAT, "Only isolated U1 unit's attack strentgh is halved"),
    CHOICE(WestCityMod, 1, RULEPAGE_COMBAT, "Full/Partial hex city die roll modifiers", WestCityChoices),
    CHOICE(NewSwamp, 1, RULEPAGE_COMBAT, "Swamp die roll modifier", NewSwampChoices),
    YESNO(AttackSup, 0, RULEPAGE_COMBAT, "Require attack supply for full strength attack"),
    CHOICE(DASMode, 2, RULEPAGE_COMBAT, "DAS bombing strength calculation", DASModeChoices),
    YESNO(GSHalved, 1, RULEPAGE_COMBAT, "GS bombing strength halved on mtn, forest, swmp, and maj.city"),
    YESNO(AxisHalfAT, 0, RULEPAGE_COMBAT, "Axis AT units have only \xBD ATEC before 3.43 (KalD/ZR)"),
    YESNO(WeatherDieMod, 1, RULEPAGE_COMBAT, "Weather affect die roll (if yes: mud=-2, snow=-1)"),
    YESNO(SnowReducedAEC, 1, RULEPAGE_COMBAT, "Allow reduced AEC in snow weather (otherwise no AEC)"),
    YESNO(FrozingAllowed, 1, RULEPAGE_COMBAT, "Swamps freeze in snow/winter weather (die mod.=0)"),
    CHOICE(OneTenthAEC, 0, RULEPAGE_COMBAT, "AEC proportion needed for +/-1 die modifier", OneTenthChoices),
    YESNO(OnDemandAirMissions, 1, RULEPAGE_AIR, "On-demand air missions"),
    CHOICE(NewAFCapacitySystem, 1, RULEPAGE_AIR, "Airbase capacity usage", AFCapChoices),
    CHOICE(EndAirCombatAtFirstResult, 1, RULEPAGE_AIR, "When several planes are firing one plane",
           EndAirCombatChoices),
    NOROW(HFIsF, 0),
    YESNO(AbortedPlanesToPool, 1, RULEPAGE_AIR, "Aborted planes are placed to replacement pool"),
    CHOICE(NewAAMods, 1, RULEPAGE_AIR, "AA table and die modifiers", AAModsChoices),
    NUMBER(StageRange, 300, RULEPAGE_AIR, "Staging range, % of printed range (100=printed)", 1, 1000),
    NUMBER(TmpAFCap, 3, RULEPAGE_AIR, "Temporart airfield capacity", 1, 4),
    CHOICE(JettisonEsc, 0, RULEPAGE_AIR, "Fighters jettisoning their bombs", JettisonChoices),
    CHOICE(OldNavalSystem, 0, RULEPAGE_NAVAL, "Naval system", NavalChoices),
    YESNO(SeparateNavalPhases, 0, RULEPAGE_NAVAL, "5 separate naval phases (XN)"),
    YESNO(EnableCDCalc, 1, RULEPAGE_NAVAL, "Ports increase CD strength (min/std: 1, maj/gt: 2, fortss: 4)"),
    CHOICE(StackNDivType, 0, RULEPAGE_STACKING, "Calculate non-divisional units per", StackNDivChoices),
    NUMBER(StackDivs, 3, RULEPAGE_STACKING, "Normal: divisions", 1, 10),
    NUMBER(StackNDivs, 3, RULEPAGE_STACKING, "Normal: non-divisional units", 1, 12),
    NUMBER(StackArt, 2, RULEPAGE_STACKING, "Normal: artillery units", 1, 10),
    NUMBER(StackMDivs, 2, RULEPAGE_STACKING, "Mountain: divisions", 1, 10),
    NUMBER(StackMNDivs, 2, RULEPAGE_STACKING, "Mountain: non-divisional units", 1, 12),
    NUMBER(StackMArt, 1, RULEPAGE_STACKING, "Mountain: artillery units", 1, 10),
    NUMBER(StackADivs, 1, RULEPAGE_STACKING, "Arctic: divisions", 1, 10),
    NUMBER(StackANDivs, 1, RULEPAGE_STACKING, "Arctic: non-divisional units", 1, 12),
    NUMBER(StackAArt, 1, RULEPAGE_STACKING, "Arctic: artillery units", 1, 10),
    // Not kept in the scenario file: it stays from one scenario to the next.
    {"FightersCarryingBombs", &FightersCarryingBombs, nullptr, 0, true, 0, RULEPAGE_AIR,
     "Fighters carrying bombs", RULE_CHOICE, 0, 0, FightersBombsChoices, N(FightersBombsChoices)},
};
// Counted from the array, so it includes the key-less FightersCarryingBombs row at the end.
const int RuleTableSize = N(RuleTable);

#undef NOROW
#undef YESNO
#undef NUMBER
#undef CHOICE
#undef RE
#undef ZOC

// Compares against each row's name, not its file key, so a U2 value is found under its own name,
// such as U2RegimentZOC.
const RuleDesc *FindRule(const char *name) {
    for (const RuleDesc &d : RuleTable)
        if (strcmp(d.name, name) == 0)
            return &d;
    return nullptr;
}

// Key and slot must both match: "BattalionZOC" with slot 0 finds BattalionZOC, and with slot 1 it
// finds U2BattalionZOC. Rows with a null key are skipped, so FightersCarryingBombs is never found
// here.
const RuleDesc *FindRuleByFileKey(const char *key, int slot) {
    for (const RuleDesc &d : RuleTable)
        if (d.fileKey && d.fileSlot == slot && strcmp(d.fileKey, key) == 0)
            return &d;
    return nullptr;
}

// Rows name their rules; a misspelt name gives a null row, which the tests catch.
#define R(name) FindRule(#name)

// Filled by FindRule calls during static initialization, after RuleTable above. Rules on
// RULEPAGE_NONE (HRNMPs, HidePartisans, the Battalion ZOC pair and HFIsF) have no row. The order
// here, not the table's, is the editor's; NoGaugeChk, for example, comes second on Movement.
const RuleDesc *const RuleEditorRows[] = {
    // Game Serie
    R(GameUnits), R(UnitTypeFlags), R(HRNPhases),
    // General
    R(Turns), R(FirstPlayer), R(AllowCustomREs), R(HQRE2), R(CompanyRE2), R(BattalionRE2), R(RegimentRE2),
    R(BrigadeRE2), R(CadreRE2), R(DivGrpRE2), R(DivisionRE2), R(CorpsRE2), R(ArmyRE2), R(AllowCustomZOCs),
    R(RegimentZOC), R(U2RegimentZOC), R(BrigadeZOC), R(U2BrigadeZOC), R(CadreZOC), R(U2CadreZOC),
    R(DivGrpZOC), R(U2DivGrpZOC), R(DivisionZOC), R(U2DivisionZOC), R(CorpsZOC), R(U2CorpsZOC),
    // Movement
    R(DisableMPCalc), R(NoGaugeChk), R(MP6Swamp), R(OnlyClearAdmin), R(AllowUxAdminMove), R(ToTrain1MP),
    R(ReducedZOCs), R(NonPhasMove), R(TempAFMP), R(ZOCLeaveCost), R(ZOC2ZOCCost), R(GermanCMZOCRule),
    R(ZOCEnterMot), R(ZOCEnterNormal), R(RoadsCanBeBroken),
    // Combat
    R(AutoDR), R(AutoDH), R(AutoDE), R(OnlyIsolU1Halved), R(WestCityMod), R(NewSwamp), R(AttackSup),
    R(AxisHalfAT), R(DASMode), R(GSHalved), R(WeatherDieMod), R(FrozingAllowed), R(SnowReducedAEC),
    R(OneTenthAEC),
    // Air
    R(OnDemandAirMissions), R(NewAFCapacitySystem), R(EndAirCombatAtFirstResult), R(AbortedPlanesToPool),
    R(NewAAMods), R(StageRange), R(TmpAFCap), R(JettisonEsc), R(FightersCarryingBombs),
    // Naval
    R(OldNavalSystem), R(SeparateNavalPhases), R(EnableCDCalc),
    // Stacking
    R(StackNDivType), R(StackDivs), R(StackNDivs), R(StackArt), R(StackMDivs), R(StackMNDivs), R(StackMArt),
    R(StackADivs), R(StackANDivs), R(StackAArt),
};
// The count follows the array, so a row added above needs no change here.
const int RuleEditorRowCount = N(RuleEditorRows);

#undef R
#undef N

// Rows without a default keep whatever value they hold, so Turns and AllowUxAdminMove survive a
// reset to defaults.
void SetDefaultRuleValues() {
    for (const RuleDesc &d : RuleTable)
        if (d.hasDefault)
            *d.value = d.def;
}

void ClearRuleValues() {
    // Unlike the defaults, this reaches every row, Turns and AllowUxAdminMove included.
    for (const RuleDesc &d : RuleTable)
        *d.value = 0;
}
