// The switchable game rules. Each value is a global named by its key in the
// scenario file; one table of descriptors drives the defaults, the file's
// rules block and the rule editor.
#pragma once

#define HXM_RULE_VALUES(X)                                                                   \
    X(GameUnits) X(HRNMPs) X(HRNPhases) X(FirstPlayer) X(Turns) X(UnitTypeFlags)              \
    X(AllowCustomREs) X(HidePartisans) X(HQRE2) X(CompanyRE2) X(BattalionRE2) X(RegimentRE2) \
    X(BrigadeRE2) X(CadreRE2) X(DivGrpRE2) X(DivisionRE2) X(CorpsRE2) X(ArmyRE2)              \
    X(AllowCustomZOCs) X(BattalionZOC) X(U2BattalionZOC) X(RegimentZOC) X(U2RegimentZOC)      \
    X(BrigadeZOC) X(U2BrigadeZOC) X(CadreZOC) X(U2CadreZOC) X(DivGrpZOC) X(U2DivGrpZOC)       \
    X(DivisionZOC) X(U2DivisionZOC) X(CorpsZOC) X(U2CorpsZOC) X(DisableMPCalc)                \
    X(OnlyClearAdmin) X(ToTrain1MP) X(ReducedZOCs) X(NonPhasMove) X(NoGaugeChk) X(MP6Swamp)   \
    X(AllowUxAdminMove) X(TempAFMP) X(ZOCLeaveCost) X(ZOC2ZOCCost) X(GermanCMZOCRule)         \
    X(ZOCEnterMot) X(ZOCEnterNormal) X(RoadsCanBeBroken) X(AutoDR) X(AutoDH) X(AutoDE)        \
    X(OnlyIsolU1Halved) X(WestCityMod) X(NewSwamp) X(AttackSup) X(DASMode) X(GSHalved)        \
    X(AxisHalfAT) X(WeatherDieMod) X(SnowReducedAEC) X(FrozingAllowed) X(OneTenthAEC)         \
    X(OnDemandAirMissions) X(NewAFCapacitySystem) X(EndAirCombatAtFirstResult) X(HFIsF)       \
    X(AbortedPlanesToPool) X(NewAAMods) X(StageRange) X(TmpAFCap) X(JettisonEsc)              \
    X(OldNavalSystem) X(SeparateNavalPhases) X(EnableCDCalc) X(StackNDivType) X(StackDivs)    \
    X(StackNDivs) X(StackArt) X(StackMDivs) X(StackMNDivs) X(StackMArt) X(StackADivs)         \
    X(StackANDivs) X(StackAArt) X(FightersCarryingBombs)

#define HXM_DECLARE_RULE(name) extern int name;
HXM_RULE_VALUES(HXM_DECLARE_RULE)
#undef HXM_DECLARE_RULE

enum RuleKind { RULE_NONE, RULE_YESNO, RULE_NUMBER, RULE_CHOICE };

enum RulePage {
    RULEPAGE_NONE = -1,
    RULEPAGE_SERIE = 0,
    RULEPAGE_GENERAL,
    RULEPAGE_MOVEMENT,
    RULEPAGE_COMBAT,
    RULEPAGE_AIR,
    RULEPAGE_NAVAL,
    RULEPAGE_STACKING,
    RULE_PAGES
};

extern const char *const RulePageNames[RULE_PAGES];

struct RuleChoice {
    const char *label;
    int value;
};

struct RuleDesc {
    const char *name;     // the global's name
    int *value;
    const char *fileKey;  // key of the scenario-file line, null when not stored
    int fileSlot;         // 0: first value of the line, 1: the second (U2 ZOCs)
    bool hasDefault;      // Turns and AllowUxAdminMove have none
    int def;
    int page;             // editor page, RULEPAGE_NONE when the editor has no row
    const char *label;    // bytes; the "½" of one label is Latin-1 0xBD
    RuleKind kind;
    int min, max;         // RULE_NUMBER
    const RuleChoice *choices;  // RULE_CHOICE
    int nchoices;
};

// Every rule value in the order the scenario file writes them; the one value
// without a key (FightersCarryingBombs) comes last.
extern const RuleDesc RuleTable[];
extern const int RuleTableSize;

// The rule editor's rows in their order: page by page, 80 rows in all.
extern const RuleDesc *const RuleEditorRows[];
extern const int RuleEditorRowCount;

const RuleDesc *FindRule(const char *name);

// Finds the descriptor of a scenario-file line's key and slot, null if none.
const RuleDesc *FindRuleByFileKey(const char *key, int slot);

// Sets every rule value that has a default.
void SetDefaultRuleValues();

// Every rule value back to 0, as before start-up (for tests).
void ClearRuleValues();
