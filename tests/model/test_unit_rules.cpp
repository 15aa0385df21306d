/*
 * Checks the unit model's rules one behaviour at a time through the UnitTest fixture: packed field
 * setters, effective strengths, size in regimental equivalents, zones of control, rail factors,
 * armour and antitank classes, combat support, the out-of-supply counter and validation. Most
 * tests are tables of cases run through one loop, which builds a fresh MyUnit per case with the
 * fixture's Make. Inside the loop it sets the global rule values that case needs and then queries
 * the unit. Rule values such as DivisionRE2 or HidePartisans are globals read at query time, so
 * they are assigned inside each iteration rather than once. Dialogs from refused or suspicious
 * values are caught with wxTEST_DIALOG, which expects them in the listed order.
 */
#include "unitfixture.h"

#include "model/gamestate.h"
#include "model/rulevalues.h"

namespace {

using UnitFields = UnitTest;
using UnitStrength = UnitTest;
using UnitRE = UnitTest;
using UnitZOC = UnitTest;
using UnitAEC = UnitTest;
using UnitSupply = UnitTest;
using UnitValidate = UnitTest;

// A default unit is on side 1, has kind CNT_UNIT and no size, zero movement and an empty id; later
// tests rely on these zero defaults for the fields they leave unset.
TEST_F(UnitFields, NewUnitIsAlliedGroundUnitWithoutSize) {
    MyUnit u;
    EXPECT_EQ(CNT_UNIT, u.GetKind());
    EXPECT_EQ(1, u.GetSide());
    EXPECT_EQ(SIZE_NOT_SET, u.GetSize());
    EXPECT_EQ(0, u.GetMP());
    EXPECT_EQ(0, u.GetMA());
    EXPECT_EQ(0u, u.GetFlagWord());
    EXPECT_STREQ("", u.GetIdText());
}

// Several fields share storage, so each setter must clip its own value and leave its neighbours
// intact; each step writes an out-of-range value and checks both the clipped result and a
// neighbour. For example AA 20 clips to 15 and a negative AA to 0, while size 0x1e keeps only its
// low 4 bits and reads 14.
TEST_F(UnitFields, PackedSettersKeepTheOtherBits) {
    MyUnit u;
    u.SetSize(SIZE_DIVISION);
    u.SetAA(20);
    EXPECT_EQ(15, u.GetFullAA());
    EXPECT_EQ(SIZE_DIVISION, u.GetSize());
    u.SetAA(-3);
    EXPECT_EQ(0, u.GetFullAA());
    u.SetSize(0x1e);  // low 4 bits
    EXPECT_EQ(14, u.GetSize());

    // The rail remainder keeps 6 bits, so 0x7f reads back as 0x3f; it shares a word with the
    // orders, which must survive a later remainder write.
    u.SetRailRemainder(0x7f);
    u.SetOrders(ORDERS_PORT);
    EXPECT_EQ(0x3f, u.GetRailRemainder());
    EXPECT_EQ(ORDERS_PORT, u.GetOrders());
    u.SetRailRemainder(5);
    EXPECT_EQ(ORDERS_PORT, u.GetOrders());

    // Custom RE is held in halves next to the order turns: 2.5 is stored as 5, and 7 turns reads
    // back as 3.
    u.SetCustomRE(2.5f);
    u.SetOrderTurns(7);
    EXPECT_EQ(3, u.GetOrderTurns());
    EXPECT_EQ(5, u.GetCustomRE2());

    // Cadre values are cut to their field widths: 0x13 gives 3, 0x25 gives 5, 9 gives 1 and 0x1c
    // gives 12.
    u.SetCadreAttack(0x13);
    u.SetCadreDefense(0x25);
    u.SetCadreAA(9);
    u.SetCadreMA(0x1c);
    EXPECT_EQ(3, u.GetCadreAttack());
    EXPECT_EQ(5, u.GetCadreDefense());
    EXPECT_EQ(1, u.GetCadreAA());
    EXPECT_EQ(12, u.GetCadreMA());

    // Full attack keeps only its low byte, so 0x105 reads back as 5.
    u.SetAttack(0x105);
    EXPECT_EQ(5, u.GetFullAttack());
}

// Custom RE is doubled, truncated and clamped to 0..15: 2.75 gives 5, 0.4 gives 0, 0.5 gives 1,
// 9.0 and 1e9 both give 15, and a negative RE gives 0. Order turns are set first to check that the
// clamp never spills into that shared field.
TEST_F(UnitFields, CustomREIsHalvesTruncatedAndClamped) {
    struct {
        float re;
        int half;
    } cases[] = {{2.75f, 5}, {9.0f, 15}, {1e9f, 15}, {0.4f, 0}, {-2.0f, 0}, {0.5f, 1}};
    for (const auto &c : cases) {
        MyUnit u;
        u.SetOrderTurns(3);
        u.SetCustomRE(c.re);
        EXPECT_EQ(c.half, u.GetCustomRE2()) << c.re;
        EXPECT_EQ(3, u.GetOrderTurns());
    }
}

// Only a single direction bit from 1 to 32 survives the round trip through the stored code; any
// other value, such as 12, is stored as no direction. The admin-move and on-train bits set first
// must stay in the same byte, which reads 0x50 with no direction and 0x51 with direction 32.
TEST_F(UnitFields, AttackDirectionIsStoredAsCode) {
    MyUnit u;
    u.SetUsedAdminMove(1);
    u.SetOnTrain(1);
    for (int dir : {1, 2, 4, 8, 16, 32}) {
        u.SetAttackDir(dir);
        EXPECT_EQ(dir, u.GetAttackDir());
    }
    u.SetAttackDir(12);  // not a single direction
    EXPECT_EQ(0, u.GetAttackDir());
    EXPECT_EQ(0x50, u.GetDirMoveByte());
    u.SetAttackDir(32);
    EXPECT_EQ(0x51, u.GetDirMoveByte());
}

// Tactical and strategic moves are separate bits of the direction/move byte: 0xa0 with both set,
// and 0x80 once the tactical bit is cleared.
TEST_F(UnitFields, MovementBitsAndFlags) {
    MyUnit u;
    u.SetUsedTacticalMove(1);
    u.SetUsedStrategicMove(1);
    EXPECT_EQ(0xa0, u.GetDirMoveByte());
    EXPECT_TRUE(u.HasUsedTacticalMove());
    EXPECT_FALSE(u.HasUsedAdminMove());
    u.SetUsedTacticalMove(0);
    EXPECT_EQ(0x80, u.GetDirMoveByte());

    u.SetHalfMP(1);
    u.SetOnShip(1);
    u.SetOverstack(1);
    EXPECT_EQ((uint32_t)(UF_HALF_MP | UF_ON_SHIP | UF_OVERSTACK), u.GetFlagWord());
    // Full and reduced ZOC exclude each other: setting either one clears the other, and
    // SetHasZOC(0) clears both.
    u.SetHasZOC(1);
    u.SetReducedZOC(1);
    EXPECT_FALSE(u.TestFlag(UF_ZOC));
    EXPECT_TRUE(u.TestFlag(UF_REDUCED_ZOC));
    u.SetHasZOC(1);
    EXPECT_FALSE(u.TestFlag(UF_REDUCED_ZOC));
    u.SetHasZOC(0);
    EXPECT_FALSE(u.TestFlag(UF_ZOC | UF_REDUCED_ZOC));
    // The out-of-supply ZOC pair follows the same rule, so the setter called last wins.
    u.SetOutOfSupplyReducedZOC(1);
    u.SetOutOfSupplyZOC(1);
    EXPECT_TRUE(u.TestFlag(UF_OOS_ZOC));
    EXPECT_FALSE(u.TestFlag(UF_OOS_REDUCED_ZOC));
}

// Blanks are stored as '_' and the line break as byte 0xA4, and the id is cut to the stored
// length, so " xyz" ends up as "_x". GetId copies into a caller buffer that needs UNIT_ID_LEN
// bytes plus one for the terminator.
TEST_F(UnitFields, SetIdStoresBlanksAndLineBreaksAsTokenBytes) {
    MyUnit u;
    u.SetId("7 Pz\nDiv xyz");
    EXPECT_STREQ("7_Pz\xA4"
                 "Div_x",
                 u.GetIdText());
    char buf[UNIT_ID_LEN + 1];
    u.GetId(buf);
    EXPECT_STREQ(u.GetIdText(), buf);
}

// Flag 0x4 alone reduces attack and defence, but only both cadre bits make
// a cadre with the cadre allowance, AA and RE.
TEST_F(UnitFields, ReducedWithoutCadreUsesCadreCombatOnly) {
    MyUnit u;
    // Make takes side, type, nationality, size and then attack, defence and movement allowance,
    // here 6-5-4. Each cadre value set below differs from its full counterpart, so every getter
    // shows which of the two it read.
    Make(u, 1, 20, 0, SIZE_BRIGADE, 6, 5, 4);
    u.SetAA(3);
    u.SetCadreAttack(2);
    u.SetCadreDefense(1);
    u.SetCadreAA(1);
    u.SetCadreMA(2);
    u.SetFlag(UF_REDUCED);
    EXPECT_EQ(2, u.GetAttack());
    EXPECT_EQ(1, u.GetDefense());
    EXPECT_EQ(4, u.GetMA());
    EXPECT_EQ(3, u.GetAA());
    EXPECT_FALSE(u.IsCadre());
    EXPECT_FLOAT_EQ(1.0f, u.GetRE());  // BrigadeRE2 2

    u.SetFlag(UF_HAS_CADRE);
    EXPECT_TRUE(u.IsCadre());
    EXPECT_EQ(2, u.GetMA());
    EXPECT_EQ(1, u.GetAA());
    EXPECT_FLOAT_EQ(0.5f, u.GetRE());
}

// The base unit is 6-4-3 with AA 3; each case sets supply status, out-of-supply count, isolation
// and two rules. A U1 count (2) halves attack only, and with OnlyIsolU1Halved on only an isolated
// unit is halved. Status 2 with count 0 still halves attack. A U2 count (3) also halves defence
// and AA, giving 3, 2 and 1.5. Special supply keeps full values even at count 5, and overstack
// zeroes everything. A hidden partisan shows attack 0, defence 99 and its AA unless it is
// overstacked.
TEST_F(UnitStrength, EffectiveStrengthsByRuleAndSupply) {
    struct Case {
        const char *what;
        int type;
        uint32_t flags;
        int supply, count, isolated, onlyIsol, hide;
        float att, def, aa;
    } cases[] = {
        {"in supply", 20, 0, 0, 0, 0, 1, 1, 6, 4, 3},
        {"special supply", 20, 0, 1, 5, 0, 1, 1, 6, 4, 3},
        {"U1 not isolated, only isolated halved", 20, 0, 2, 2, 0, 1, 1, 6, 4, 3},
        {"U1 isolated, only isolated halved", 20, 0, 2, 2, 1, 1, 1, 3, 4, 3},
        {"U1 not isolated, all halved", 20, 0, 2, 2, 0, 0, 1, 3, 4, 3},
        {"U1 count 0 out of supply", 20, 0, 2, 0, 0, 0, 1, 3, 4, 3},
        {"U2", 20, 0, 2, 3, 0, 1, 1, 3, 2, 1.5f},
        {"overstack", 20, UF_OVERSTACK, 0, 0, 0, 1, 1, 0, 0, 0},
        {"hidden partisan", UT_PARTISAN, 0, 0, 0, 0, 1, 1, 0, 99, 3},
        {"hidden partisan in overstack", UT_PARTISAN, UF_OVERSTACK, 0, 0, 0, 1, 1, 0, 0, 0},
        {"shown partisan", UT_PARTISAN, 0, 0, 0, 0, 1, 0, 6, 4, 3},
    };
    for (const auto &c : cases) {
        MyUnit u;
        Make(u, 0, c.type, 0, SIZE_REGIMENT, 6, 4, 3);
        u.SetAA(3);
        u.SetFlag(c.flags);
        u.SetSupply(c.supply);
        u.SetOutOfSupplyCount(c.count);
        u.SetIsolated(c.isolated);
        // Both rules are globals, so every case sets them; a case that skipped them would depend
        // on the previous row.
        OnlyIsolU1Halved = c.onlyIsol;
        HidePartisans = c.hide;
        EXPECT_FLOAT_EQ(c.att, u.GetAttackStrength()) << c.what;
        EXPECT_FLOAT_EQ(c.def, u.GetDefenseStrength()) << c.what;
        EXPECT_FLOAT_EQ(c.aa, u.GetAAStrength()) << c.what;
    }
}

// Halving is done in floating point, so odd values keep their half: 7 and 5 give 3.5 and 2.5 at
// count 4, where defence is halved as well.
TEST_F(UnitStrength, OddStrengthHalvesToAFraction) {
    MyUnit u;
    Make(u, 0, 20, 0, SIZE_DIVISION, 7, 5, 4);
    u.SetSupply(SUPPLY_OUT);
    u.SetOutOfSupplyCount(4);
    EXPECT_FLOAT_EQ(3.5f, u.GetAttackStrength());
    EXPECT_FLOAT_EQ(2.5f, u.GetDefenseStrength());
}

// Companies and battalion groupings count 0.5 RE; regiments, brigade groupings and corps HQs count
// 1.0. Divisions and divisional groupings take DivisionRE2 in halves (6 gives 3.0), an army 6.0,
// and no size or an unset size 0. A cadre takes the cadre RE (0.5 for a brigade, 1.0 for a
// division). A custom RE overrides both size and cadre, but only while AllowCustomREs is on. A
// hidden partisan counts 0 and a shown one counts by its size.
TEST_F(UnitRE, SizeInRegimentalEquivalents) {
    struct Case {
        const char *what;
        int type, size;
        uint32_t flags;
        int aa, customRE2, allowCustom, hide;
        float re;
    } cases[] = {
        {"HQ", 20, SIZE_CORPS_HQ, 0, 0, 0, 0, 1, 1.0f},
        {"company", 20, SIZE_COMPANY, 0, 0, 0, 0, 1, 0.5f},
        {"battalion grouping", 20, SIZE_BATTALION_GRP, 0, 0, 0, 0, 1, 0.5f},
        {"regiment", 20, SIZE_REGIMENT, 0, 0, 0, 0, 1, 1.0f},
        {"brigade grouping", 20, SIZE_BRIGADE_GRP, 0, 0, 0, 0, 1, 1.0f},
        {"divisional grouping", 20, SIZE_DIVISIONAL_GRP, 0, 0, 0, 0, 1, 3.0f},
        {"division", 20, SIZE_DIVISION, 0, 0, 0, 0, 1, 3.0f},
        {"army", 20, SIZE_ARMY, 0, 0, 0, 0, 1, 6.0f},
        {"no size", 20, SIZE_NONE, 0, 0, 0, 0, 1, 0.0f},
        {"size not set", 20, SIZE_NOT_SET, 0, 0, 0, 0, 1, 0.0f},
        {"brigade cadre", 20, SIZE_BRIGADE, UF_HAS_CADRE | UF_REDUCED, 0, 0, 0, 1, 0.5f},
        {"division cadre", 20, SIZE_DIVISION, UF_HAS_CADRE | UF_REDUCED, 0, 0, 0, 1, 1.0f},
        {"custom RE", 20, SIZE_DIVISION, 0, 0, 5, 1, 1, 2.5f},
        {"custom RE of a cadre", 20, SIZE_DIVISION, UF_HAS_CADRE | UF_REDUCED, 0, 5, 1, 1, 2.5f},
        {"positional AA", UT_POS_HEAVY_AA, SIZE_DIVISION, 0, 5, 3, 1, 1, 2.0f},
        {"positional AA 3", UT_POS_LIGHT_AA, SIZE_NONE, 0, 3, 0, 0, 1, 1.0f},
        {"hidden partisan", UT_PARTISAN, SIZE_DIVISION, 0, 0, 3, 1, 1, 0.0f},
        {"shown partisan", UT_PARTISAN, SIZE_DIVISION, 0, 0, 3, 0, 0, 3.0f},
    };
    for (const auto &c : cases) {
        MyUnit u;
        Make(u, 1, c.type, 0, c.size);
        u.SetFlag(c.flags);
        u.SetAA(c.aa);
        u.SetCadreAA(c.aa);
        // The table holds custom RE in halves while SetCustomRE takes whole RE, hence the factor
        // 0.5; cadre AA is set to the same value, so either AA read gives the same result.
        u.SetCustomRE(c.customRE2 * 0.5f);
        AllowCustomREs = c.allowCustom;
        HidePartisans = c.hide;
        DivisionRE2 = 6;
        EXPECT_FLOAT_EQ(c.re, u.GetRE()) << c.what;
    }
}

// GetRE uses CadreRE2 for a division cadre even when DivisionRE2 is 10 (3 halves gives 1.5), while
// GetStandardRE ignores the cadre state and gives 10 halves, 5.0.
TEST_F(UnitRE, DivisionCadreUsesCadreRuleWhateverTheDivisionRule) {
    MyUnit u;
    Make(u, 1, 20, 0, SIZE_DIVISION);
    u.SetFlag(UF_HAS_CADRE | UF_REDUCED);
    DivisionRE2 = 10;
    CadreRE2 = 3;
    EXPECT_FLOAT_EQ(1.5f, u.GetRE());
    EXPECT_FLOAT_EQ(5.0f, u.GetStandardRE());
}

// With the rule values the fixture leaves, divisions and divisional groupings have full ZOC. A U1
// count (2) keeps it and a U2 count (3 and up) cuts it to reduced. Regiments, battalions, armies
// and cadres have none, whatever their flags. With AllowCustomZOCs on, the UF_ZOC and
// UF_REDUCED_ZOC flags decide instead, and a U2 count no longer lowers them. A cadre then takes
// CadreZOC over its own flag, and CadreZOC 1 gives reduced ZOC.
TEST_F(UnitZOC, ZoneOfControlBySizeRulesAndSupply) {
    struct Case {
        const char *what;
        int size;
        uint32_t flags;
        int count;  // out of supply with this count when above 0
        int custom;
        int full, reduced;
    } cases[] = {
        {"division", SIZE_DIVISION, 0, 0, 0, 1, 0},
        {"division U1", SIZE_DIVISION, 0, 2, 0, 1, 0},
        {"division U2", SIZE_DIVISION, 0, 3, 0, 0, 1},
        {"corps U2", SIZE_CORPS, 0, 7, 0, 0, 1},
        {"divisional grouping", SIZE_DIVISIONAL_GRP, 0, 0, 0, 1, 0},
        {"regiment by default", SIZE_REGIMENT, 0, 0, 0, 0, 0},
        {"battalion", SIZE_BATTALION, UF_ZOC, 0, 0, 0, 0},
        {"army", SIZE_ARMY, UF_ZOC, 0, 0, 0, 0},
        {"cadre division", SIZE_DIVISION, UF_HAS_CADRE | UF_REDUCED, 0, 0, 0, 0},
        {"custom battalion with ZOC", SIZE_BATTALION, UF_ZOC, 0, 1, 1, 0},
        {"custom battalion reduced", SIZE_BATTALION, UF_REDUCED_ZOC, 0, 1, 0, 1},
        {"custom battalion none", SIZE_BATTALION, 0, 0, 1, 0, 0},
        {"custom division U2 keeps own", SIZE_DIVISION, UF_ZOC, 5, 1, 1, 0},
        {"custom cadre uses cadre rule", SIZE_DIVISION, UF_HAS_CADRE | UF_REDUCED | UF_ZOC, 0, 1, 0, 1},
    };
    for (const auto &c : cases) {
        MyUnit u;
        Make(u, 0, 20, 0, c.size);
        u.SetFlag(c.flags);
        if (c.count) {
            u.SetSupply(SUPPLY_OUT);
            u.SetOutOfSupplyCount(c.count);
        }
        AllowCustomZOCs = c.custom;
        // CadreZOC follows the custom switch, so the cadre case with custom ZOCs on expects
        // reduced ZOC and the plain cadre case expects none.
        CadreZOC = c.custom ? 1 : 0;
        EXPECT_EQ(c.full, u.HasZOC()) << c.what;
        EXPECT_EQ(c.reduced, u.HasReducedZOC()) << c.what;
    }
}

// Every size rule is zeroed before only the one under test is set, so ZOC can come only from that
// size's own entries: rule 2 gives full ZOC in supply, and U2 rule 1 gives reduced ZOC at count 3.
TEST_F(UnitZOC, EachSizeReadsItsOwnRule) {
    struct Case {
        int size;
        int *rule, *u2rule;
    } cases[] = {
        {SIZE_REGIMENT, &RegimentZOC, &U2RegimentZOC}, {SIZE_BRIGADE, &BrigadeZOC, &U2BrigadeZOC},
        {SIZE_DIVISIONAL_GRP, &DivGrpZOC, &U2DivGrpZOC}, {SIZE_DIVISION, &DivisionZOC, &U2DivisionZOC},
        {SIZE_CORPS, &CorpsZOC, &U2CorpsZOC},
    };
    for (const auto &c : cases) {
        MyUnit u;
        Make(u, 0, 20, 0, c.size);
        RegimentZOC = BrigadeZOC = DivGrpZOC = DivisionZOC = CorpsZOC = 0;
        U2RegimentZOC = U2BrigadeZOC = U2DivGrpZOC = U2DivisionZOC = U2CorpsZOC = 0;
        *c.rule = 2;
        *c.u2rule = 1;
        EXPECT_TRUE(u.HasZOC()) << c.size;
        u.SetSupply(SUPPLY_OUT);
        u.SetOutOfSupplyCount(3);
        EXPECT_FALSE(u.HasZOC()) << c.size;
        EXPECT_TRUE(u.HasReducedZOC()) << c.size;
    }
}

// The table gives one row of rail factors per ToTrain1MP value, indexed by movement allowance. For
// example MA 3 gives 13 with the rule off and 10 with it on, and MA 0 and 11 give 0 in both rows.
// UF_RAIL_ONLY forces 40 for every allowance.
TEST_F(UnitFields, RailFactorByAllowance) {
    const int factor[2][12] = {{0, 40, 20, 13, 10, 8, 7, 6, 5, 4, 4, 0}, {0, 40, 30, 10, 10, 10, 8, 6, 6, 5, 5, 0}};
    for (int rule = 0; rule < 2; ++rule) {
        ToTrain1MP = rule;
        for (int ma = 0; ma <= 11; ++ma) {
            MyUnit u;
            u.SetMA(ma);
            EXPECT_EQ(factor[rule][ma], u.GetRailFactor()) << "rule " << rule << " MA " << ma;
            u.SetFlag(UF_RAIL_ONLY);
            EXPECT_EQ(40, u.GetRailFactor());
        }
    }
    // A cadre moves by its cadre allowance.
    MyUnit c;
    c.SetMA(8);
    c.SetCadreMA(2);
    c.SetFlag(UF_HAS_CADRE | UF_REDUCED);
    ToTrain1MP = 0;
    // Cadre MA 2 selects the row-0 entry 20, not the entry 5 for the full MA of 8.
    EXPECT_EQ(20, c.GetRailFactor());
}

TEST_F(UnitAEC, ArmourAndAntitankClasses) {
    // Type defaults the cases rely on.
    UnitTypes[UT_ARMOR].aeca = UnitTypes[UT_ARMOR].aecd = UnitTypes[UT_ARMOR].atec = AEC_FULL;
    UnitTypes[UT_MECHANIZED].aeca = UnitTypes[UT_MECHANIZED].aecd = AEC_HALF;
    UnitTypes[UT_MECHANIZED].atec = AEC_FULL;
    UnitTypes[UT_LIGHT_ARMOR].aeca = AEC_FULL;
    UnitTypes[UT_LIGHT_ARMOR].aecd = AEC_HALF;
    UnitTypes[UT_LIGHT_ARMOR].atec = AEC_NEUTRAL;
    UnitTypes[UT_ASSAULT_GUN].atec = AEC_FULL;
    UnitTypes[UT_ANTITANK].atec = AEC_FULL;
    UnitTypes[30].aeca = UnitTypes[30].aecd = UnitTypes[30].atec = AEC_MIXED;

    // Classes are compared as raw numbers. The type table values come back as 1 for AEC_FULL, 2
    // for AEC_HALF, 3 for AEC_NEUTRAL and 4 for AEC_MIXED, and 0 means none. Month is zero-based,
    // as the case names show: 6 is July and 4 is May.
    struct Case {
        const char *what;
        int side, nat, type, size;
        uint32_t flags;
        int year, month, halfAT, count;
        int aeca, aecd, atec;
    } cases[] = {
        {"German panzer", 0, 0, UT_ARMOR, 12, 0, 41, 6, 0, 0, 1, 1, 1},
        {"Italian armour", 0, 5, UT_ARMOR, 12, 0, 41, 6, 0, 0, 1, 2, 2},
        {"Finnish armour", 0, 4, UT_ARMOR, 12, 0, 41, 6, 0, 0, 1, 1, 1},
        {"Allied armour of nationality 5", 1, 5, UT_ARMOR, 12, 0, 41, 6, 0, 0, 1, 1, 1},
        {"Republican armour", 1, 50, UT_ARMOR, 12, 0, 41, 6, 0, 0, 1, 2, 1},
        {"Soviet mech corps", 1, 0, UT_MECHANIZED, 13, 0, 41, 6, 0, 0, 1, 1, 1},
        {"Soviet mech division", 1, 0, UT_MECHANIZED, 12, 0, 41, 6, 0, 0, 2, 2, 1},
        {"Axis mech corps", 0, 0, UT_MECHANIZED, 13, 0, 41, 6, 0, 0, 2, 2, 1},
        {"Republican mech", 1, 50, UT_MECHANIZED, 12, 0, 41, 6, 0, 0, 2, 2, 2},
        {"Republican light armour", 1, 50, UT_LIGHT_ARMOR, 12, 0, 41, 6, 0, 0, 2, 2, 3},
        {"British light armour", 1, 8, UT_LIGHT_ARMOR, 12, 0, 41, 6, 0, 0, 1, 1, 1},
        {"British recon, motorized", 1, 8, UT_RECON, 12, UF_MOTORIZED, 41, 6, 0, 0, 3, 1, 1},
        {"Soviet light armour", 1, 0, UT_LIGHT_ARMOR, 12, 0, 41, 6, 0, 0, 1, 2, 2},
        {"Soviet recon", 1, 0, UT_RECON, 12, 0, 41, 6, 0, 0, 0, 0, 2},
        {"assault gun 41", 0, 0, UT_ASSAULT_GUN, 10, 0, 41, 8, 0, 0, 0, 0, 2},
        {"assault gun 42 May", 0, 0, UT_ASSAULT_GUN, 10, 0, 42, 4, 0, 0, 0, 0, 2},
        {"assault gun 42 July", 0, 0, UT_ASSAULT_GUN, 10, 0, 42, 6, 0, 0, 0, 0, 1},
        {"assault gun 43 March: month alone halves", 0, 0, UT_ASSAULT_GUN, 10, 0, 43, 2, 0, 0, 0, 0, 2},
        {"Axis antitank, rule off", 0, 0, UT_ANTITANK, 10, 0, 41, 2, 0, 0, 0, 0, 1},
        {"Axis antitank, rule on", 0, 0, UT_ANTITANK, 10, 0, 41, 6, 1, 0, 0, 0, 2},
        {"Axis antitank 42 May, rule on", 0, 0, UT_ANTITANK, 10, 0, 42, 4, 1, 0, 0, 0, 1},
        {"Allied antitank, rule on", 1, 4, UT_ANTITANK, 10, 0, 41, 2, 1, 0, 0, 0, 1},
        {"mixed", 1, 4, 30, 12, 0, 41, 6, 0, 0, 4, 4, 4},
        {"motorized infantry", 1, 4, 20, 12, UF_MOTORIZED, 41, 6, 0, 0, 3, 3, 3},
        {"German infantry 44 July", 0, 0, 20, 12, 0, 44, 6, 0, 0, 0, 0, 3},
        {"German infantry 44 June", 0, 0, 20, 12, 0, 44, 5, 0, 0, 0, 0, 0},
        {"German infantry 43 December", 0, 0, 20, 12, 0, 43, 11, 0, 0, 0, 0, 0},
        {"Italian infantry 44 July", 0, 5, 20, 12, 0, 44, 6, 0, 0, 0, 0, 0},
        {"German panzer U2", 0, 0, UT_ARMOR, 12, 0, 41, 6, 0, 3, 0, 0, 0},
        {"German panzer U1", 0, 0, UT_ARMOR, 12, 0, 41, 6, 0, 2, 1, 1, 1},
    };
    for (const auto &c : cases) {
        MyUnit u;
        Make(u, c.side, c.type, c.nat, c.size);
        u.SetFlag(c.flags);
        // Year and Month are globals for the current turn and are read by the class getters.
        Year = c.year;
        Month = c.month;
        // With AxisHalfAT on, Axis antitank is half in 41 July but already full in 42 May, and
        // Allied antitank stays full.
        AxisHalfAT = c.halfAT;
        // A nonzero count puts the unit out of supply: a U2 count (3) clears every class, while a
        // U1 count (2) keeps them.
        if (c.count) {
            u.SetSupply(SUPPLY_OUT);
            u.SetOutOfSupplyCount(c.count);
        }
        EXPECT_EQ(c.aeca, u.GetAECA()) << c.what;
        EXPECT_EQ(c.aecd, u.GetAECD()) << c.what;
        EXPECT_EQ(c.atec, u.GetATEC()) << c.what;
    }
}

// The same nationality number means a different country on each side: 0 is German on side 0 and
// Soviet on side 1. Neighbouring numbers such as 46/47 and 54/55 probe where each range starts and
// ends.
TEST_F(UnitFields, NationalityAndTypeQuestions) {
    struct Case {
        int side, nat;
        int german, soviet, republican;
    } nats[] = {
        {0, 0, 1, 0, 0},  {0, 3, 1, 0, 0},  {0, 4, 0, 0, 0},  {0, 16, 1, 0, 0}, {0, 18, 0, 0, 0},
        {0, 22, 1, 0, 0}, {0, 23, 0, 0, 0}, {1, 0, 0, 1, 0},  {1, 3, 0, 1, 0},  {1, 4, 0, 0, 0},
        {1, 21, 0, 1, 0}, {1, 22, 0, 1, 0}, {1, 46, 0, 0, 0}, {1, 47, 0, 0, 1}, {1, 54, 0, 0, 1},
        {1, 55, 0, 0, 0}, {0, 50, 0, 0, 0},
    };
    for (const auto &c : nats) {
        MyUnit u;
        Make(u, c.side, 20, c.nat, SIZE_DIVISION);
        EXPECT_EQ(c.german, u.IsGerman()) << c.side << "/" << c.nat;
        EXPECT_EQ(c.soviet, u.IsSoviet()) << c.side << "/" << c.nat;
        EXPECT_EQ(c.republican, u.IsSpanishRepublican()) << c.side << "/" << c.nat;
    }

    MyUnit u;
    Make(u, 0, 20, 0, SIZE_BRIGADE);
    EXPECT_FALSE(u.IsMountain());
    EXPECT_FALSE(u.HasHE());
    EXPECT_FALSE(u.IsArtillery());
    // Mountain comes from any of the three types listed, or from UF_MOUNTAIN on another type.
    for (int t : {UT_MOUNTAIN, UT_HIGH_MOUNTAIN, UT_SKI}) {
        u.SetType(t);
        EXPECT_TRUE(u.IsMountain()) << t;
    }
    u.SetType(20);
    u.SetFlag(UF_MOUNTAIN);
    EXPECT_TRUE(u.IsMountain());

    // Heavy equipment comes from the type (4 here), from being motorized or from an army HQ size;
    // each source is undone before the next is checked, so each counts on its own.
    u.SetType(4);
    EXPECT_TRUE(u.IsArtillery());
    EXPECT_TRUE(u.HasHE());  // the type carries heavy equipment
    u.SetType(20);
    u.SetMotorized(1);
    EXPECT_TRUE(u.HasHE());
    u.SetMotorized(0);
    u.SetSize(SIZE_ARMY_HQ);
    EXPECT_TRUE(u.HasHE());

    // Every type from 0 to 101 counts as normal RE except the five listed.
    for (int t = 0; t < 102; ++t) {
        u.SetType(t);
        bool special = t == 44 || t == 45 || t == 46 || t == 58 || t == 61;
        EXPECT_EQ(!special, (bool)u.CountsAsNormalRE()) << t;
    }
}

// A division or divisional grouping is supported unless it has UF_UNSUPPORTED, and
// UF_SELF_SUPPORTED overrides that flag. A brigade is supported only with UF_SELF_SUPPORTED. A
// cadre ignores UF_UNSUPPORTED and is refused only by UF_CADRE_UNSUPPORTED, and a corps HQ is not
// supported.
TEST_F(UnitFields, CombatSupport) {
    const uint32_t CADRE = UF_HAS_CADRE | UF_REDUCED;
    struct Case {
        int size;
        uint32_t flags;
        int supported;
    } cases[] = {
        {SIZE_DIVISION, 0, 1},
        {SIZE_DIVISION, UF_UNSUPPORTED, 0},
        {SIZE_DIVISION, UF_UNSUPPORTED | UF_SELF_SUPPORTED, 1},
        {SIZE_DIVISION, CADRE, 1},
        {SIZE_DIVISION, CADRE | UF_UNSUPPORTED, 1},
        {SIZE_DIVISION, CADRE | UF_CADRE_UNSUPPORTED, 0},
        {SIZE_DIVISIONAL_GRP, 0, 1},
        {SIZE_BRIGADE, 0, 0},
        {SIZE_BRIGADE, UF_SELF_SUPPORTED, 1},
        {SIZE_BRIGADE, CADRE | UF_SELF_SUPPORTED, 1},
        {SIZE_CORPS_HQ, 0, 0},
    };
    for (const auto &c : cases) {
        MyUnit u;
        Make(u, 0, 20, 0, c.size);
        u.SetFlag(c.flags);
        EXPECT_EQ(c.supported, u.IsSupported()) << c.size << " flags " << std::hex << c.flags;
    }
}

// Out-of-range statuses (3 and -1) raise the "Bug" dialog and leave both the status and the count
// untouched.
TEST_F(UnitSupply, IllegalStatusIsRefused) {
    MyUnit u;
    u.SetSupply(SUPPLY_SPECIAL);
    u.SetOutOfSupplyCount(5);
    wxTEST_DIALOG(u.SetSupply(3), ExpectMessage("Bug: illegal supply status", "MyUnit::SetSupply", wxOK, wxID_OK));
    wxTEST_DIALOG(u.SetSupply(-1), ExpectMessage("Bug: illegal supply status", "MyUnit::SetSupply", wxOK, wxID_OK));
    EXPECT_EQ(SUPPLY_SPECIAL, u.GetSupply());
    EXPECT_EQ(5, u.GetOutOfSupplyCount());
}

// UpdateOutOfSupplyCount steps at most once until ClearSupplyCounted marks a new phase, so two
// calls in one phase give 1. Regaining supply in the same phase takes that phase's step back (2 to
// 1), but after a new phase being in supply leaves the count as it is. The isolation set at the
// start survives all these count changes.
TEST_F(UnitSupply, CountStepsOncePerPhaseWithinItsRange) {
    MyUnit u;
    u.SetIsolated(1);
    u.SetSupply(SUPPLY_OUT);
    u.UpdateOutOfSupplyCount();
    u.UpdateOutOfSupplyCount();
    EXPECT_EQ(1, u.GetOutOfSupplyCount());
    u.ClearSupplyCounted();
    u.UpdateOutOfSupplyCount();
    EXPECT_EQ(2, u.GetOutOfSupplyCount());

    // Back in supply in the same phase: the step is taken back.
    u.SetSupply(SUPPLY_REGULAR);
    u.UpdateOutOfSupplyCount();
    u.UpdateOutOfSupplyCount();
    EXPECT_EQ(1, u.GetOutOfSupplyCount());
    // In supply in a later phase: the count stays.
    u.ClearSupplyCounted();
    u.UpdateOutOfSupplyCount();
    EXPECT_EQ(1, u.GetOutOfSupplyCount());
    EXPECT_TRUE(u.IsIsolated());

    u.SetSupply(SUPPLY_OUT);
    // Twenty phases out of supply stop at the ceiling of 15, and setting the count directly clamps
    // it to 0..15.
    for (int i = 0; i < 20; ++i) {
        u.ClearSupplyCounted();
        u.UpdateOutOfSupplyCount();
    }
    EXPECT_EQ(15, u.GetOutOfSupplyCount());
    EXPECT_EQ(SUPPLY_OUT, u.GetSupply());

    u.SetOutOfSupplyCount(-4);
    EXPECT_EQ(0, u.GetOutOfSupplyCount());
    u.SetOutOfSupplyCount(40);
    EXPECT_EQ(15, u.GetOutOfSupplyCount());
    EXPECT_TRUE(u.IsIsolated());
}

// Counts 0-2 show level 1, 3-4 level 2, 5-6 level 3, and 7 and above level 4.
TEST_F(UnitSupply, LevelShownOnTheCounter) {
    const int level[16] = {1, 1, 1, 2, 2, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    for (int count = 0; count < 16; ++count) {
        MyUnit u;
        u.SetOutOfSupplyCount(count);
        EXPECT_EQ(level[count], u.GetOutOfSupplyLevel()) << count;
    }
}

// Attack 30, MA 10 and AA 12 pass without any dialog, while attack 31 and MA 11 each raise a
// warning. Warnings only inform, so Validate still returns true. An illegal type (102),
// nationality (104) or unset size makes it return false. The refused nationality case shows its
// strength warning first and then the "Illegal type!" error.
TEST_F(UnitValidate, WarningsGoOnAndIllegalValuesRefuse) {
    MyUnit ok;
    Make(ok, 0, 20, 0, SIZE_ARMY, 30, 30, 10);
    ok.SetAA(12);
    EXPECT_TRUE(ok.Validate());

    MyUnit strong;
    Make(strong, 0, 20, 0, SIZE_DIVISION, 31, 2, 11);
    bool result = false;
    wxTEST_DIALOG(result = strong.Validate(),
                  ExpectMessage("Combat strength is suspiciously high.", "Hmm...", wxOK, wxID_OK),
                  ExpectMessage("This unit moves pretty fast.", "Hmm...", wxOK, wxID_OK));
    EXPECT_TRUE(result);

    MyUnit aa;
    Make(aa, 0, UT_POS_LIGHT_AA, 0, SIZE_NONE);
    wxTEST_DIALOG(result = aa.Validate(),
                  ExpectMessage("Your positional AA has AA strength of zero!", "Hmm...", wxOK, wxID_OK));
    EXPECT_TRUE(result);

    MyUnit badType;
    Make(badType, 0, 102, 0, SIZE_DIVISION);
    wxTEST_DIALOG(result = badType.Validate(), ExpectMessage("Illegal type!", "Error", wxOK, wxID_OK));
    EXPECT_FALSE(result);

    MyUnit badNat;
    Make(badNat, 1, 20, 104, SIZE_DIVISION, 40, 0, 0);
    wxTEST_DIALOG(result = badNat.Validate(),
                  ExpectMessage("Combat strength is suspiciously high.", "Hmm...", wxOK, wxID_OK),
                  ExpectMessage("Illegal type!", "Error", wxOK, wxID_OK));
    EXPECT_FALSE(result);

    MyUnit noSize;
    Make(noSize, 0, 20, 0, SIZE_NOT_SET);
    wxTEST_DIALOG(result = noSize.Validate(), ExpectMessage("Illegal size!", "Error", wxOK, wxID_OK));
    EXPECT_FALSE(result);
}

}  // namespace
