// Editing a ground unit through its dialog: what the dialog opens with, what
// the unit holds after OK, the values its type and size force with their
// notes, and what a new unit starts from.
#include "tests/dialogs/unitdlgfixture.h"

#include "mapview/appstate.h"

#include <cstring>
#include <ostream>

namespace {

// Everything of a unit the dialog edits, and the flags it leaves alone.
struct UnitFields {
    // Full strengths (attack, defence, AA, movement), MP left, the cadre's four values and the
    // size, as read through the unit's getters.
    int type, nat, attack, defence, aa, ma, mp, cadreAttack, cadreDefence, cadreAA, cadreMA, size;
    // The unit's whole flag word, so flags the dialog has no control for are compared too.
    uint32_t flags;
    // Supply state, out-of-supply turn count, isolation and the custom RE as re2, which the cases
    // keep at twice the RE shown (3.0 gives 6, 0.5 gives 1).
    int supply, oos, isolated, re2;
    std::string id;
    // Compares every field, so EXPECT_EQ on two snapshots catches a change to any one of them.
    bool operator==(const UnitFields &o) const {
        return type == o.type && nat == o.nat && attack == o.attack && defence == o.defence && aa == o.aa &&
               ma == o.ma && mp == o.mp && cadreAttack == o.cadreAttack && cadreDefence == o.cadreDefence &&
               cadreAA == o.cadreAA && cadreMA == o.cadreMA && size == o.size && flags == o.flags &&
               supply == o.supply && oos == o.oos && isolated == o.isolated && re2 == o.re2 && id == o.id;
    }
};

// Lets gtest print both snapshots when an EXPECT_EQ fails; std::dec after the hex flags keeps the
// fields that follow in decimal.
std::ostream &operator<<(std::ostream &out, const UnitFields &f) {
    return out << "type " << f.type << " nat " << f.nat << " " << f.attack << "-" << f.defence << "-" << f.ma
               << " AA " << f.aa << " MP " << f.mp << " cadre " << f.cadreAttack << "-" << f.cadreDefence << "-"
               << f.cadreMA << " AA " << f.cadreAA << " size " << f.size << " flags 0x" << std::hex << f.flags
               << std::dec << " supply " << f.supply << " oos " << f.oos << " isolated " << f.isolated << " RE2 "
               << f.re2 << " id '" << f.id << "'";
}

// Snapshots a unit for before-and-after comparison; the values are aggregate-initialized, so their
// order must match the member order of UnitFields.
UnitFields FieldsOf(const MyUnit &u) {
    return UnitFields{u.GetType(),        u.GetNationality(), u.GetFullAttack(),   u.GetFullDefense(), u.GetFullAA(),
                  u.GetFullMA(),      Mutable(u).GetMP(),         u.GetCadreAttack(), u.GetCadreDefense(),
                  u.GetCadreAA(),     u.GetCadreMA(),     Mutable(u).GetSize(),       u.GetFlagWord(),
                  u.GetSupply(),      u.GetOutOfSupplyCount(),                 u.IsIsolated(),     u.GetCustomRE2(),
                  u.GetIdText()};
}

using UnitChange = std::function<void(MyUnit &)>;
using DlgUser = std::function<void(MyUnitDlg *)>;
using FieldsExpect = std::function<void(UnitFields &)>;

// A dialog user that touches no control, so OK or Cancel sees just what the dialog opened with.
const auto UntouchedDialog = [](MyUnitDlg *) {};

using UnitEdit = UnitDlgTest;

// Opens the dialog for each case and closes it with Cancel. Looks pairs control ids with the text
// ExpectLooks should read from each, and the unit must come back unchanged.
TEST_F(UnitEdit, OpensWithTheUnitsValues) {
    const struct {
        const char *name;
        UnitChange change;
        Looks looks;
    } cases[] = {
        {"division",
         [](MyUnit &) {},
         {{ID_UD_TYPE, "Infantry"},
          {ID_UD_NATIONALITY, "Wehrmacht"},
          {T_IDFIELD, "'12 Inf'"},
          {ID_UD_ATTACK, "'7'"},
          {ID_UD_DEFENCE, "'6'"},
          {ID_UD_AA, "'1'"},
          {ID_UD_MOVEMENT, "'5'"},
          {T_MPLEFT, "'4'"},
          {ID_UD_CADREATTACK, "'3'"},
          {ID_UD_CADREDEFENCE, "'2'"},
          {ID_UD_CADREAA, "'0'"},
          {ID_UD_CADREMOVEMENT, "'4'"},
          {ID_UD_HASCADRE, "[x]"},
          {T_ISCADRE, "[ ]"},
          {T_HASZOC, "[ ] off"},
          {ID_UD_UNSUPPORTED, "[ ]"},
          {ID_UD_CADREUNSUPPORTED, "[ ]"},
          {ID_UD_SELFSUPPORTED, "[ ]"},
          {ID_UD_MOTORIZED, "[ ]"},
          {ID_UD_SIZE, "Division"},
          {ID_UD_RE, "3.0 off"},
          {ID_UD_REGULARSUPPLY, "(*)"},
          {ID_UD_OOSTURN, "'0'"},
          {ID_UD_ISOLATED, "[ ]"}}},
        {"reduced, isolated and out of supply for 3 turns",
         [](MyUnit &u) {
             // UF_REDUCED shows as a ticked T_ISCADRE and drops the shown RE from 3.0 to 1.0.
             u.SetFlag(UF_REDUCED | UF_MOTORIZED | UF_RAIL_ONLY | UF_MOUNTAIN | UF_TRAINING | UF_RESERVE |
                       UF_UNSUPPORTED | UF_CADRE_UNSUPPORTED | UF_ZOC);
             // Out of supply selects that radio and clears the regular one; the count of 3 fills
             // the OOS turn field.
             u.SetSupply(SUPPLY_OUT);
             u.SetOutOfSupplyCount(3);
             u.SetIsolated(1);
         },
         {{T_ISCADRE, "[x]"},
          {ID_UD_MOTORIZED, "[x]"},
          {ID_UD_RAILONLY, "[x]"},
          {ID_UD_MOUNTAIN, "[x]"},
          {ID_UD_TRAINING, "[x]"},
          {ID_UD_REPLRESERVE, "[x]"},
          {ID_UD_UNSUPPORTED, "[x]"},
          {ID_UD_CADREUNSUPPORTED, "[x]"},
          {T_HASZOC, "[x] off"},
          {ID_UD_OUTOFSUPPLY, "(*)"},
          {ID_UD_REGULARSUPPLY, "( )"},
          {ID_UD_OOSTURN, "'3'"},
          {ID_UD_ISOLATED, "[x]"},
          {ID_UD_RE, "1.0 off"}}},
        {"battalion without cadre in special supply",
         [](MyUnit &u) {
             // With UF_HAS_CADRE cleared, the cadre fields still show the division's values, while
             // the RE follows the battalion size at 0.5.
             u.SetSize(SIZE_BATTALION);
             u.ClearFlag(UF_HAS_CADRE);
             u.SetSupply(SUPPLY_SPECIAL);
         },
         {{ID_UD_SIZE, "Battalion"},
          {T_ISCADRE, "[ ] off"},
          {ID_UD_CADREATTACK, "'3' off"},
          {ID_UD_CADREDEFENCE, "'2' off"},
          {ID_UD_CADREAA, "'0' off"},
          {ID_UD_CADREMOVEMENT, "'4' off"},
          {ID_UD_CADREUNSUPPORTED, "[ ]"},
          {ID_UD_SPECIALSUPPLY, "(*)"},
          {ID_UD_RE, "0.5 off"}}},
        {"transport of 2 RE",
         [](MyUnit &u) {
             // A transport with no size shows its own RE of 2 as 2.0.
             u.SetType(UT_TRANSPORT);
             u.SetSize(SIZE_NONE);
             u.SetCustomRE(2);
         },
         {{ID_UD_TYPE, "Transport"}, {ID_UD_SIZE, "No size"}, {ID_UD_RE, "2.0"}}},
        {"own RE under custom REs",
         [](MyUnit &u) {
             // AllowCustomREs is a rule global; the reset at the top of each loop pass keeps it
             // from reaching the next case.
             AllowCustomREs = 1;
             u.SetCustomRE(2.5f);
         },
         {{ID_UD_RE, "2.5"}}},
        {"a type and a nationality the series leave out",
         [](MyUnit &u) {
             // A type and nationality outside the dialog's series still open by their names.
             u.SetType(UT_FLAME_TANK);
             u.SetNationality(N_ITALIAN);
         },
         {{ID_UD_TYPE, "Flamethrower Tank"}, {ID_UD_NATIONALITY, "Italian"}}},
        {"Allied unit of a shared name",
         [](MyUnit &u) {
             // N_COLONIAL shares its shown name with N_COLONIAL2 (see the last test); with the
             // allied side playing, the dialog still opens on the name for this unit.
             CurrentPlayer = SIDE_ALLIED;
             u.SetSide(SIDE_ALLIED);
             u.SetNationality(N_COLONIAL);
         },
         {{ID_UD_NATIONALITY, "Spanish Colonial"}}},
        {"an id without text",
         [](MyUnit &u) { u.SetId(""); },
         {{T_IDFIELD, "''"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Rules, the side playing and the globals the cases set are reset before each case, so an
        // earlier case can't leak into it.
        ClearRuleValues();
        SetDefaultRuleValues();
        CurrentPlayer = SIDE_AXIS;
        MyUnit u;
        // The base unit: per the first case, an Infantry Wehrmacht division 7-6-5 with AA 1, MP 4
        // left, cadre 3-2-4 with AA 0, id "12 Inf", RE 3.0 and regular supply.
        Division(u);
        c.change(u);
        // Taken after the case's change, so the final comparison checks only what the dialog does.
        const UnitFields before = FieldsOf(u);
        const int result = EditUnit(
            u,
            [&](MyUnitDlg *d) {
                ExpectLooks(d, c.looks, c.name);
                // DialogActive reads 1 while the dialog is up and is back to 0 once EditUnit
                // returns.
                EXPECT_EQ(1, DialogActive);
            },
            wxID_CANCEL);
        // EditUnit gives 0 for Cancel here and 1 for OK in the tests below.
        EXPECT_EQ(0, result);
        EXPECT_EQ(0, DialogActive);
        EXPECT_EQ(before, FieldsOf(u));
    }
}

// What OK gives the fixture's division when nothing is changed: divisions
// always have a ZOC, and the RE the list shows (3.0) becomes its own.
void UntouchedDivisionAfterOK(UnitFields &f) {
    f.flags |= UF_ZOC;
    // re2 holds twice the RE, so the 3.0 shown is stored as 6.
    f.re2 = 6;
}

// Each case changes the division, drives controls and presses OK. Its expect lambda edits the
// snapshot only where OK should differ from the untouched result.
TEST_F(UnitEdit, OKStoresTheControlsIntoTheUnit) {
    const auto same = [](MyUnit &) {};
    const struct {
        const char *name;
        UnitChange change;
        DlgUser user;
        FieldsExpect expect;  // on top of UntouchedDivisionAfterOK
    } cases[] = {
        {"nothing changed", same, UntouchedDialog, [](UnitFields &) {}},
        {"attack 9 and a corps", same,
         [](MyUnitDlg *d) {
             Type(d, ID_UD_ATTACK, "9");
             // Typing 9 moves the stored cadre attack from 3 to 4, so the cadre suggestion follows
             // the typed attack.
             ChooseSize(d, SIZE_CORPS);
         },
         [](UnitFields &f) {
             f.attack = 9;
             f.cadreAttack = 4;
             f.size = SIZE_CORPS;
         }},
        {"every box the user ticks", same,
         [](MyUnitDlg *d) {
             // ID_UD_ISOLATED sets the isolated field rather than a flag, and T_ISCADRE sets
             // UF_REDUCED.
             for (int id : std::initializer_list<int>{ID_UD_MOTORIZED, ID_UD_RAILONLY, ID_UD_MOUNTAIN,
                                                      ID_UD_REPLRESERVE, ID_UD_TRAINING, ID_UD_ISOLATED,
                                                      ID_UD_SELFSUPPORTED, T_ISCADRE, ID_UD_CADREUNSUPPORTED})
                 Tick(d, id, true);
         },
         [](UnitFields &f) {
             f.flags |= UF_MOTORIZED | UF_RAIL_ONLY | UF_MOUNTAIN | UF_RESERVE | UF_TRAINING | UF_SELF_SUPPORTED |
                        UF_REDUCED | UF_CADRE_UNSUPPORTED;
             f.isolated = 1;
         }},
        {"is cadre without a cadre reduces nothing", same,
         [](MyUnitDlg *d) {
             // With no cadre, ticking Is cadre sets no UF_REDUCED; only UF_HAS_CADRE is cleared.
             Tick(d, ID_UD_HASCADRE, false);
             Tick(d, T_ISCADRE, true);
         },
         [](UnitFields &f) { f.flags &= ~UF_HAS_CADRE; }},
        {"a battalion's own ZOC; its cadre is never unsupported", same,
         [](MyUnitDlg *d) {
             // A battalion keeps UF_ZOC only when T_HASZOC is ticked. The ticked cadre-unsupported
             // box leaves no flag, and re2 becomes 1 for its 0.5 RE.
             ChooseSize(d, SIZE_BATTALION);
             Tick(d, T_HASZOC, true);
             Tick(d, ID_UD_CADREUNSUPPORTED, true);
         },
         [](UnitFields &f) {
             f.size = SIZE_BATTALION;
             f.re2 = 1;
         }},
        {"a battalion without ZOC", same, [](MyUnitDlg *d) { ChooseSize(d, SIZE_BATTALION); },
         [](UnitFields &f) {
             // Without the tick, the battalion loses the ZOC every division gets.
             f.size = SIZE_BATTALION;
             f.flags &= ~UF_ZOC;
             f.re2 = 1;
         }},
        {"special supply", same, [](MyUnitDlg *d) { Press(d, ID_UD_SPECIALSUPPLY); },
         [](UnitFields &f) { f.supply = SUPPLY_SPECIAL; }},
        {"out of supply", same, [](MyUnitDlg *d) { Press(d, ID_UD_OUTOFSUPPLY); },
         [](UnitFields &f) {
             // Choosing out of supply also starts the out-of-supply count at 1.
             f.supply = SUPPLY_OUT;
             f.oos = 1;
         }},
        {"an empty id becomes a blank", same, [](MyUnitDlg *d) { Type(d, T_IDFIELD, ""); },
         [](UnitFields &f) { f.id = "_"; }},
        {"a long id keeps 10 characters", same, [](MyUnitDlg *d) { Type(d, T_IDFIELD, "Panzer Lehr Division"); },
         [](UnitFields &f) { f.id = "Panzer_Leh"; }},
        {"another nationality", same, [](MyUnitDlg *d) { Choose(d, ID_UD_NATIONALITY, "Waffen-SS"); },
         [](UnitFields &f) { f.nat = N_SS; }},
        {"an RE chosen under custom REs", [](MyUnit &) { AllowCustomREs = 1; },
         [](MyUnitDlg *d) { Choose(d, ID_UD_RE, "4.5"); }, [](UnitFields &f) { f.re2 = 9; }},
        {"flags the dialog doesn't show stay",
         [](MyUnit &u) { u.SetFlag(UF_OVERSTACK | UF_ON_SHIP | UF_ATTACK_SUPPLY | UF_HALF_MP | UF_REDUCED_ZOC); },
         UntouchedDialog, [](UnitFields &) {}},
        {"a type and a nationality the series leave out stay",
         [](MyUnit &u) {
             // Type and nationality are kept on OK although the series leave them out, and OK adds
             // UF_MOTORIZED for this type.
             u.SetType(UT_FLAME_TANK);
             u.SetNationality(N_ITALIAN);
         },
         UntouchedDialog, [](UnitFields &f) { f.flags |= UF_MOTORIZED; }},
        {"until the user picks another", [](MyUnit &u) { u.SetType(UT_FLAME_TANK); },
         [](MyUnitDlg *d) { Choose(d, ID_UD_TYPE, "Antitank"); }, [](UnitFields &f) { f.type = UT_ANTITANK; }},
        {"a shared nationality name keeps the unit's entry",
         [](MyUnit &u) {
             // The Allied unit keeps N_COLONIAL, not the other nationality shown by the same name.
             CurrentPlayer = SIDE_ALLIED;
             u.SetSide(SIDE_ALLIED);
             u.SetNationality(N_COLONIAL);
         },
         UntouchedDialog, [](UnitFields &) {}},
        {"no size selected keeps the unit's size", same,
         [](MyUnitDlg *d) { Ctrl<wxListBox>(d, ID_UD_SIZE)->SetSelection(wxNOT_FOUND); }, [](UnitFields &) {}},
        {"a size choice moves the RE that OK stores", same, [](MyUnitDlg *d) { ChooseSize(d, SIZE_BRIGADE); },
         [](UnitFields &f) {
             // A brigade has no ZOC, and its RE of 1.0 is stored as re2 2.
             f.size = SIZE_BRIGADE;
             f.flags &= ~UF_ZOC;
             f.re2 = 2;
         }},
        {"with no RE shown the opener's stays", [](MyUnit &) { BrigadeRE2 = 15; },
         [](MyUnitDlg *d) { ChooseSize(d, SIZE_BRIGADE); },
         [](UnitFields &f) {
             // re2 is left at the untouched 6 here, not 2 as in the case before, because the
             // change set BrigadeRE2 to 15.
             f.size = SIZE_BRIGADE;
             f.flags &= ~UF_ZOC;
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ClearRuleValues();
        SetDefaultRuleValues();
        CurrentPlayer = SIDE_AXIS;
        MyUnit u;
        Division(u);
        c.change(u);
        // Expected values are built in three layers: the unit after the case's change, then what
        // OK does to an untouched division, then the case's own differences.
        UnitFields expected = FieldsOf(u);
        UntouchedDivisionAfterOK(expected);
        c.expect(expected);
        EXPECT_EQ(1, EditUnit(u, c.user, wxID_OK));
        EXPECT_EQ(expected, FieldsOf(u));
        EXPECT_EQ(0, DialogActive);
    }
}

// Choosing a type by its shown name also sets the flag that type brings, on top of the untouched
// OK result.
TEST_F(UnitEdit, TypesBringTheirFlags) {
    const struct {
        const char *name;
        int type;
        uint32_t flag;
    } cases[] = {{"Armored/Panzer", UT_ARMOR, UF_MOTORIZED},
                 {"Mountain/Alpine", UT_MOUNTAIN, UF_MOUNTAIN},
                 {"High Mountain", UT_HIGH_MOUNTAIN, UF_MOUNTAIN},
                 {"Reserve", UT_RESERVE, UF_RESERVE},
                 {"Training", UT_TRAINING, UF_TRAINING}};
    for (const auto &c : cases) {
        MyUnit u;
        Division(u);
        UnitFields expected = FieldsOf(u);
        UntouchedDivisionAfterOK(expected);
        expected.type = c.type;
        expected.flags |= c.flag;
        EditUnit(u, [&](MyUnitDlg *d) { Choose(d, ID_UD_TYPE, c.name); }, wxID_OK);
        EXPECT_EQ(expected, FieldsOf(u)) << c.name;
    }
}

// Each case types one field and reads one stored value. Numbers are held to the field's range:
// attack, movement and MP to 255; AA, cadre values and OOS turns to 15; cadre AA to 7. Negatives
// become 0, leading digits before other text are kept ("12abc" gives 12), and text without digits
// gives 0.
TEST_F(UnitEdit, TypedNumbersAreHeldInTheirFieldsRanges) {
    const struct {
        int id;
        const char *typed;
        // Pointer to the UnitFields member this case checks, read with .* after the edit.
        int UnitFields::*field;
        int stored;
    } cases[] = {
        {ID_UD_ATTACK, "300", &UnitFields::attack, 255},
        {ID_UD_ATTACK, "12abc", &UnitFields::attack, 12},
        {ID_UD_ATTACK, "40", &UnitFields::cadreAttack, 15},  // the suggestion, held too
        {ID_UD_DEFENCE, "-5", &UnitFields::defence, 0},
        {ID_UD_DEFENCE, "  8", &UnitFields::defence, 8},
        {ID_UD_AA, "99", &UnitFields::aa, 15},
        {ID_UD_AA, "99", &UnitFields::cadreAA, 7},
        {ID_UD_MOVEMENT, "256", &UnitFields::ma, 255},
        {ID_UD_MOVEMENT, "x", &UnitFields::ma, 0},
        {T_MPLEFT, "1000", &UnitFields::mp, 255},
        {T_MPLEFT, "", &UnitFields::mp, 0},
        {ID_UD_CADREATTACK, "99", &UnitFields::cadreAttack, 15},
        {ID_UD_CADREDEFENCE, "16", &UnitFields::cadreDefence, 15},
        {ID_UD_CADREAA, "9", &UnitFields::cadreAA, 7},
        {ID_UD_CADREMOVEMENT, "16", &UnitFields::cadreMA, 15},
        {ID_UD_CADREMOVEMENT, "-1", &UnitFields::cadreMA, 0},
        {ID_UD_OOSTURN, "20", &UnitFields::oos, 15},
        {ID_UD_OOSTURN, "-3", &UnitFields::oos, 0},
    };
    for (const auto &c : cases) {
        MyUnit u;
        Division(u);
        EditUnit(u, [&](MyUnitDlg *d) { Type(d, c.id, c.typed); }, wxID_OK);
        EXPECT_EQ(c.stored, FieldsOf(u).*c.field) << c.id << " '" << c.typed << "'";
    }
}

// Cancel must leave the unit unchanged after several controls were changed. MyUnitDlgData still
// holds what the opener put in, with the edit fields as text ("7", "3", "12 Inf").
TEST_F(UnitEdit, CancelKeepsTheUnitAndTheOpenersRecord) {
    MyUnit u;
    Division(u);
    const UnitFields before = FieldsOf(u);
    EXPECT_EQ(0, EditUnit(
                     u,
                     [](MyUnitDlg *d) {
                         Type(d, ID_UD_ATTACK, "9");
                         Choose(d, ID_UD_NATIONALITY, "Finnish");
                         ChooseSize(d, SIZE_ARMY);
                     },
                     wxID_CANCEL));
    EXPECT_EQ(before, FieldsOf(u));
    EXPECT_STREQ("7", MyUnitDlgData.attack);
    EXPECT_STREQ("3", MyUnitDlgData.cadreAttack);
    EXPECT_STREQ("12 Inf", MyUnitDlgData.id);
    EXPECT_EQ(SIZE_DIVISION, MyUnitDlgData.size);
    EXPECT_EQ(1, MyUnitDlgData.hasCadre);
    EXPECT_EQ(1, MyUnitDlgData.regularSupply);
    EXPECT_EQ(0, DialogActive);
    EXPECT_EQ(1, HidePartisans);
}

// Choosing the Partisan type stores UT_PARTISAN but leaves HidePartisans at 1, both during and
// after the dialog.
TEST_F(UnitEdit, PartisanHidingIsLeftAsItIs) {
    MyUnit u;
    Division(u);
    EditUnit(
        u,
        [](MyUnitDlg *d) {
            EXPECT_EQ(1, HidePartisans);
            Choose(d, ID_UD_TYPE, "Partisan");
        },
        wxID_OK);
    EXPECT_EQ(1, HidePartisans);
    EXPECT_EQ(UT_PARTISAN, u.GetType());
}

// Each case lists the notes EditUnit must see on OK and the stored values the forcing leads to.
TEST_F(UnitEdit, TypesAndSizesForceTheirValuesWithNotes) {
    const char *hq = "Note: HQ has combat strength of zero";
    const char *truck = "Note: truck has combat strength of zero";
    const char *transport = "Note: transport has combat strength of zero";
    const char *zeroSize = "Note: transport has zero size";
    const auto same = [](MyUnit &) {};
    // Sets strength to zero beforehand, so there is nothing to force and, for an HQ, no note.
    const auto noStrength = [](MyUnit &u) {
        u.SetAttack(0);
        u.SetDefense(0);
    };
    // A transport chosen for the division, with an RE entry.
    const auto toTransport = [](const char *re) {
        // Returns a dialog user that picks Transport and then the given RE, so the transport cases
        // differ only in the capacity text.
        return [=](MyUnitDlg *d) {
            Choose(d, ID_UD_TYPE, "Transport");
            Choose(d, ID_UD_RE, re);
        };
    };
    const auto transportOf = [](int re2) {
        // Expected transport result: zero strengths including AA, no size and the given re2.
        return [=](UnitFields &f) {
            f.type = UT_TRANSPORT;
            f.attack = f.defence = f.aa = 0;
            f.size = SIZE_NONE;
            f.re2 = re2;
        };
    };
    const struct {
        const char *name;
        UnitChange change;
        DlgUser user;
        std::vector<std::string> notes;
        FieldsExpect expect;  // on top of UntouchedDivisionAfterOK
    } cases[] = {
        {"an HQ with strength", same, [](MyUnitDlg *d) { ChooseSize(d, SIZE_CORPS_HQ); }, {hq},
         [](UnitFields &f) {
             // Corps HQ strength is forced to zero with the HQ note; the HQ loses the division's
             // ZOC and stores RE 1.0 as re2 2.
             f.size = SIZE_CORPS_HQ;
             f.attack = f.defence = 0;
             f.flags &= ~UF_ZOC;
             f.re2 = 2;
         }},
        {"an HQ without strength", noStrength, [](MyUnitDlg *d) { ChooseSize(d, SIZE_ARMY_HQ); }, {},
         [](UnitFields &f) {
             // Strength is already zero, so no note is raised; only the size and its RE change.
             f.size = SIZE_ARMY_HQ;
             f.flags &= ~UF_ZOC;
             f.re2 = 2;
         }},
        {"positional AA", same, [](MyUnitDlg *d) { Choose(d, ID_UD_TYPE, "Positional Heavy AA"); },
         {"Note: positional AA has combat strength of zero"},
         [](UnitFields &f) {
             // Only attack and defence are forced to zero; AA stays at 1.
             f.type = UT_POS_HEAVY_AA;
             f.attack = f.defence = 0;
         }},
        {"a truck", [](MyUnit &u) { u.ClearFlag(UF_HAS_CADRE); },
         [](MyUnitDlg *d) {
             Choose(d, ID_UD_TYPE, "Truck");
             ChooseSize(d, SIZE_BATTALION);
         },
         {truck},
         [](UnitFields &f) {
             // The truck also has AA zeroed, and UF_HAS_CADRE comes back although the change
             // cleared it. The battalion choice brings no ZOC and re2 1, while the size field is
             // expected to stay the division's.
             f.type = UT_TRUCK;
             f.attack = f.defence = f.aa = 0;
             f.flags = (f.flags | UF_HAS_CADRE) & ~UF_ZOC;
             f.re2 = 1;
         }},
        {"a truck with AA only", noStrength, [](MyUnitDlg *d) { Choose(d, ID_UD_TYPE, "Truck"); }, {truck},
         [](UnitFields &f) {
             // Attack and defence are already zero, so only AA is forced, and the truck note still
             // appears.
             f.type = UT_TRUCK;
             f.aa = 0;
         }},
        {"a transport without capacity", same, toTransport("0.0"),
         {transport, zeroSize, "Note: no capacity selected, using 1 RE"}, transportOf(2)},
        {"a transport of 1 RE and no size", [](MyUnit &u) { u.SetSize(SIZE_NONE); }, toTransport("1.0"), {transport},
         [=](UnitFields &f) {
             // Starting from no size gives no zero-size note, and the ZOC goes too; the 1.0 entry
             // stores re2 2. The 0.0 and 2.5 entries raise a note and also store 2 (1 RE), while
             // 3.0 stores 6.
             transportOf(2)(f);
             f.flags &= ~UF_ZOC;
         }},
        {"a transport of 2.5 RE", same, toTransport("2.5"),
         {transport, zeroSize, "Allowed capacities are 1, 2 or 3 RE's"}, transportOf(2)},
        {"a transport of 3 RE", same, toTransport("3.0"), {transport, zeroSize}, transportOf(6)},
        {"a fortified area", same, [](MyUnitDlg *d) { Choose(d, ID_UD_TYPE, "Fortified Area"); },
         {"Note: fortified area is always self supported", "Note: fortified has no size"},
         [](UnitFields &f) {
             // The fortified area is made self supported with a note and stores re2 0. The size
             // note is raised, but the expected size stays Division, with its ZOC.
             f.type = UT_FORTIFIED_AREA;
             f.flags |= UF_SELF_SUPPORTED;
             f.re2 = 0;
         }},
        {"a self-supported fortified area of no size", [](MyUnit &u) { u.SetFlag(UF_SELF_SUPPORTED); },
         [](MyUnitDlg *d) {
             Choose(d, ID_UD_TYPE, "Fortified Area");
             ChooseSize(d, SIZE_NONE);
         },
         {},
         [](UnitFields &f) {
             // Already self supported and of no size, so no notes are raised; re2 still goes to 0.
             f.type = UT_FORTIFIED_AREA;
             f.size = SIZE_NONE;
             f.flags &= ~UF_ZOC;
             f.re2 = 0;
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MyUnit u;
        Division(u);
        c.change(u);
        UnitFields expected = FieldsOf(u);
        UntouchedDivisionAfterOK(expected);
        c.expect(expected);
        // The fourth argument lists the messages EditUnit must see for this case.
        EXPECT_EQ(1, EditUnit(u, c.user, wxID_OK, c.notes));
        EXPECT_EQ(expected, FieldsOf(u));
    }
}

// With type flags and game units emptied, both lists show "-" and OK falls back to defaults, with
// a message for each. The last-used names then read Infantry and Wehrmacht.
TEST_F(UnitEdit, NewUnitWithEmptyListsFallsBackWithBothMessages) {
    UnitTypeFlags = 0;
    GameUnits = 0;
    MyUnit u;
    u.SetSide(SIDE_AXIS);
    EXPECT_EQ(1, EditUnit(
                     u,
                     [](MyUnitDlg *d) {
                         ExpectLooks(d, {{ID_UD_TYPE, "-"}, {ID_UD_NATIONALITY, "-"}, {ID_UD_SIZE, "No size"}},
                                     "empty lists");
                     },
                     wxID_OK, {"No type selected, using default!", "No nationality selected, using default!"}));
    EXPECT_EQ(20, u.GetType());
    EXPECT_EQ(0, u.GetNationality());
    EXPECT_EQ(SIZE_NONE, u.GetSize());
    EXPECT_STREQ("Infantry", LastUnitTypeName);
    EXPECT_STREQ("Wehrmacht", LastUnitNationalityName);
}

TEST_F(UnitEdit, NewUnitStartsFromTheLastEdit) {
    // After an OK: the confirmed values and names.
    MyUnit division;
    // Confirming attack 9 and Waffen-SS here is what the next new unit's dialog opens with.
    Division(division);
    EditUnit(
        division,
        [](MyUnitDlg *d) {
            Type(d, ID_UD_ATTACK, "9");
            Choose(d, ID_UD_NATIONALITY, "Waffen-SS");
        },
        wxID_OK);
    MyUnit fresh;
    fresh.SetSide(SIDE_AXIS);
    EXPECT_EQ(1, EditUnit(
                     fresh,
                     [](MyUnitDlg *d) {
                         // The new unit opens on the last confirmed values: attack 9 with cadre
                         // attack 4, Waffen-SS and a division, but RE 0.0.
                         ExpectLooks(d,
                                     {{ID_UD_TYPE, "Infantry"},
                                      {ID_UD_NATIONALITY, "Waffen-SS"},
                                      {ID_UD_ATTACK, "'9'"},
                                      {ID_UD_CADREATTACK, "'4'"},
                                      {ID_UD_SIZE, "Division"},
                                      {ID_UD_RE, "0.0 off"},
                                      {ID_UD_HASCADRE, "[x]"}},
                                     "after OK");
                     },
                     wxID_OK));
    EXPECT_EQ(20, fresh.GetType());
    EXPECT_EQ(N_SS, fresh.GetNationality());
    EXPECT_EQ(9, fresh.GetFullAttack());
    EXPECT_EQ(SIZE_DIVISION, fresh.GetSize());

    // After a Cancel: what the opener put into the record for the other unit.
    MyUnit battalion;
    // Opened with attack 4 and cancelled after typing 6; the next new unit shows the opener's 4,
    // not the typed value.
    Make(battalion, SIDE_AXIS, 4, N_FINNISH, SIZE_BATTALION, 4, 2, 3);
    EditUnit(battalion, [](MyUnitDlg *d) { Type(d, ID_UD_ATTACK, "6"); }, wxID_CANCEL);
    MyUnit another;
    another.SetSide(SIDE_AXIS);
    EditUnit(
        another,
        [](MyUnitDlg *d) {
            ExpectLooks(d,
                        {{ID_UD_TYPE, "Artillery"},
                         {ID_UD_NATIONALITY, "Finnish"},
                         {ID_UD_ATTACK, "'4'"},
                         {ID_UD_SIZE, "Battalion"},
                         {ID_UD_HASCADRE, "[ ]"}},
                        "after Cancel");
        },
        wxID_CANCEL);
    // Cancel leaves the new unit's size unset.
    EXPECT_EQ(SIZE_NOT_SET, another.GetSize());
}

TEST_F(UnitEdit, NewUnitWithoutSizeGetsNoSize) {
    // A size of 20 in the record shows as "-", and OK stores SIZE_NONE in both the unit and the
    // record.
    MyUnitDlgData.size = 20;
    MyUnit u;
    u.SetSide(SIDE_AXIS);
    EditUnit(u, [](MyUnitDlg *d) { EXPECT_EQ("-", Show(d, ID_UD_SIZE)); }, wxID_OK);
    EXPECT_EQ(SIZE_NONE, u.GetSize());
    EXPECT_EQ(SIZE_NONE, MyUnitDlgData.size);
}

TEST_F(UnitEdit, ANewUnitOfASharedNameTakesTheLastEntry) {
    CurrentPlayer = SIDE_ALLIED;
    MyUnit u;
    // Picking Spanish Colonial for a new Allied unit gives N_COLONIAL2, the other entry of that
    // name, while an existing N_COLONIAL unit keeps its own on OK.
    EditUnit(u, [](MyUnitDlg *d) { Choose(d, ID_UD_NATIONALITY, "Spanish Colonial"); }, wxID_OK);
    EXPECT_EQ(N_COLONIAL2, u.GetNationality());
}

}  // namespace
