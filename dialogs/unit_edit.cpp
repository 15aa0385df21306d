// Editing a ground unit through the unit properties dialog, and the values
// that its type and size force on what the user confirmed.
#include "dialogs/dlgprotocol.h"
#include "dialogs/unitdlg.h"
#include "mapview/mymap.h"
#include "model/nationalities.h"
#include "model/texttoken.h"
#include "model/unittypes.h"

#include <wx/msgdlg.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

// The type and nationality names of the last edit, 99 characters at most, used to start a new
// unit.
char LastUnitTypeName[100];
char LastUnitNationalityName[100];

namespace {

// A modal note with no parent window.
void UnitNote(const char *text) { wxMessageBox(text, "HXM", wxOK, nullptr); }

void KeepUnitName(char (&kept)[100], const char *name) {
    // strncpy leaves no terminator when the name fills the buffer, hence the next line.
    std::strncpy(kept, name, sizeof kept - 1);
    kept[sizeof kept - 1] = 0;
}

// snprintf cuts a number that does not fit the field.
template <std::size_t N> void PutUnitNumber(char (&field)[N], int value) { std::snprintf(field, N, "%d", value); }

// A record text as a number held in 0 to max.
int UnitRecordValue(const char *text, int max) { return std::clamp(RecordNumber(text), 0, max); }

// Flags become booleans, the full and cadre values become text, the id is converted with
// token2text, and the supply state becomes three booleans of which at most one is set.
void FillUnitRecord(MyUnit &u) {
    MyUnitDlgRecord &r = MyUnitDlgData;
    r.hasCadre = u.TestFlag(UF_HAS_CADRE);
    r.isCadre = u.TestFlag(UF_REDUCED);
    r.motorized = u.TestFlag(UF_MOTORIZED);
    r.railOnly = u.TestFlag(UF_RAIL_ONLY);
    r.selfSupported = u.TestFlag(UF_SELF_SUPPORTED);
    r.unsupported = u.TestFlag(UF_UNSUPPORTED);
    r.mountain = u.TestFlag(UF_MOUNTAIN);
    r.replReserve = u.TestFlag(UF_RESERVE);
    r.training = u.TestFlag(UF_TRAINING);
    r.hasZOC = u.TestFlag(UF_ZOC);
    r.cadreUnsupported = u.TestFlag(UF_CADRE_UNSUPPORTED);
    PutUnitNumber(r.attack, u.GetFullAttack());
    PutUnitNumber(r.defence, u.GetFullDefense());
    PutUnitNumber(r.aa, u.GetFullAA());
    PutUnitNumber(r.movement, u.GetFullMA());
    PutUnitNumber(r.mpLeft, u.GetMP());
    PutUnitNumber(r.cadreAttack, u.GetCadreAttack());
    PutUnitNumber(r.cadreDefence, u.GetCadreDefense());
    PutUnitNumber(r.cadreAA, u.GetCadreAA());
    PutUnitNumber(r.cadreMovement, u.GetCadreMA());
    char id[UNIT_ID_LEN + 1];
    u.GetId(id);
    token2text(id);
    std::snprintf(r.id, sizeof r.id, "%s", id);
    PutUnitNumber(r.oosTurn, u.GetOutOfSupplyCount());
    r.regularSupply = u.GetSupply() == SUPPLY_REGULAR;
    r.specialSupply = u.GetSupply() == SUPPLY_SPECIAL;
    r.outOfSupply = u.GetSupply() == SUPPLY_OUT;
    r.isolated = u.IsIsolated();
    r.size = u.GetSize();
}

// Every flag the dialog shows; the unit's other flags stay as they are.
const uint32_t UNIT_DIALOG_FLAGS = UF_MOTORIZED | UF_HAS_CADRE | UF_REDUCED | UF_RAIL_ONLY | UF_SELF_SUPPORTED |
                              UF_UNSUPPORTED | UF_MOUNTAIN | UF_TRAINING | UF_RESERVE | UF_ZOC | UF_CADRE_UNSUPPORTED;

// Numbers are clamped: "300" for attack gives UNIT_STRENGTH_MAX and "-5" gives 0.
void ApplyUnitRecord(MyUnit &u) {
    const MyUnitDlgRecord &r = MyUnitDlgData;
    u.SetAttack(UnitRecordValue(r.attack, UNIT_STRENGTH_MAX));
    u.SetDefense(UnitRecordValue(r.defence, UNIT_STRENGTH_MAX));
    u.SetAA(UnitRecordValue(r.aa, UNIT_AA_MAX));
    u.SetMA(UnitRecordValue(r.movement, UNIT_STRENGTH_MAX));
    u.SetMP(UnitRecordValue(r.mpLeft, UNIT_STRENGTH_MAX));
    u.SetId(r.id);
    // An empty id is replaced by a single space.
    if (!*u.GetIdText())
        u.SetId(" ");
    u.SetCadreAttack(UnitRecordValue(r.cadreAttack, UNIT_CADRE_MAX));
    u.SetCadreDefense(UnitRecordValue(r.cadreDefence, UNIT_CADRE_MAX));
    u.SetCadreAA(UnitRecordValue(r.cadreAA, UNIT_CADRE_AA_MAX));
    u.SetCadreMA(UnitRecordValue(r.cadreMovement, UNIT_CADRE_MAX));
    u.SetSize(r.size);

    const int type = u.GetType();
    const bool divisional = r.size >= SIZE_DIVISIONAL_GRP;
    // The flags the dialog shows are cleared, while the unit's other flags are kept.
    uint32_t flags = u.GetFlagWord() & ~UNIT_DIALOG_FLAGS;
    // put only sets bits; a bit the record leaves off stays cleared.
    auto put = [&](uint32_t bit, bool on) {
        if (on)
            flags |= bit;
    };
    put(UF_MOTORIZED, r.motorized || (GetUnitType(type).flags & UTF_MOTORIZED));
    put(UF_HAS_CADRE, r.hasCadre || type == UT_TRUCK);
    // Reads flags after UF_HAS_CADRE is put, so a unit without a cadre can't be reduced, whatever
    // the box says.
    put(UF_REDUCED, (flags & UF_HAS_CADRE) && r.isCadre);
    put(UF_RAIL_ONLY, r.railOnly);
    put(UF_SELF_SUPPORTED, r.selfSupported);
    put(UF_UNSUPPORTED, r.unsupported);
    put(UF_MOUNTAIN, r.mountain || type == UT_HIGH_MOUNTAIN || type == UT_MOUNTAIN);
    put(UF_TRAINING, r.training || type == UT_TRAINING);
    put(UF_RESERVE, r.replReserve || type == UT_RESERVE);
    // A divisional group or larger always gets a ZOC, and only such units can have an unsupported
    // cadre.
    put(UF_ZOC, r.hasZOC || divisional);
    put(UF_CADRE_UNSUPPORTED, r.cadreUnsupported && divisional);
    u.SetFlagWord(flags);

    // The out-of-supply count is taken unclamped.
    u.SetOutOfSupplyCount(RecordNumber(r.oosTurn));
    // Regular wins over special, special over out; with none set, supply is regular.
    u.SetSupply(r.regularSupply ? SUPPLY_REGULAR
                : r.specialSupply ? SUPPLY_SPECIAL
                : r.outOfSupply   ? SUPPLY_OUT
                                  : SUPPLY_REGULAR);
    u.SetIsolated(r.isolated);
}

void ClearUnitStrengths(MyUnit &u, bool aaToo) {
    u.SetAttack(0);
    u.SetDefense(0);
    if (aaToo)
        u.SetAA(0);
}

// What some types and sizes can't have, with a note where the user asked
// for it; then the RE chosen in the dialog.
void CorrectUnitByType(MyUnit &u, int re2) {
    // Runs after ApplyUnitRecord, so it sees the type, size and strengths just confirmed.
    const int type = u.GetType();
    auto strength = [&] { return u.GetAttack() > 0 || u.GetDefense() > 0; };
    // Every size from division HQ to army HQ counts as an HQ.
    if (u.GetSize() >= SIZE_DIVISION_HQ && u.GetSize() <= SIZE_ARMY_HQ) {
        if (strength())
            UnitNote("Note: HQ has combat strength of zero");
        ClearUnitStrengths(u, false);
    }
    if (type == UT_POS_HEAVY_AA || type == UT_POS_LIGHT_AA) {
        if (strength())
            UnitNote("Note: positional AA has combat strength of zero");
        ClearUnitStrengths(u, false);
    }
    if (type == UT_TRUCK) {
        if (strength() || u.GetAA() > 0)
            UnitNote("Note: truck has combat strength of zero");
        ClearUnitStrengths(u, true);
        // A truck is always division size.
        u.SetSize(SIZE_DIVISION);
    }
    if (type == UT_TRANSPORT) {
        if (strength() || u.GetAA() > 0)
            UnitNote("Note: transport has combat strength of zero");
        ClearUnitStrengths(u, true);
        if (u.GetSize() != SIZE_NONE)
            UnitNote("Note: transport has zero size");
        // re2 is twice the RE: 4 gives 2 RE and 6 gives 3; 2 and 0 keep 1 RE, 0 with a note; any
        // other value, such as 5, notes the allowed capacities and keeps 1 RE.
        float capacity = 1.0f;
        if (re2 == 0)
            UnitNote("Note: no capacity selected, using 1 RE");
        else if (re2 == 4 || re2 == 6)
            capacity = re2 * 0.5f;
        else if (re2 != 2)
            UnitNote("Allowed capacities are 1, 2 or 3 RE's");
        u.SetCustomRE(capacity);
        u.SetSize(SIZE_NONE);
    }
    if (type == UT_FORTIFIED_AREA) {
        if (!u.IsSelfSupported()) {
            UnitNote("Note: fortified area is always self supported");
            u.SetSelfSupported(1);
        }
        // Note and correction happen only when the RE is not already zero.
        if (u.GetRE() != 0.0f) {
            UnitNote("Note: fortified has no size");
            u.SetCustomRE(0);
        }
    }
    // Every other type takes half of re2 as its RE: 3 gives 1.5.
    if (type != UT_TRANSPORT && type != UT_FORTIFIED_AREA)
        u.SetCustomRE(re2 * 0.5f);
}

}  // namespace

int MyUnit::Edit() {
    // Hidden partisan units are refused before any dialog is built.
    if (IsHiddenPartisan()) {
        wxMessageBox("You can't edit partisan unit while partisans are hidden!\n"
                     "Un-hide partisans by 'Options->Show/Hide Partisans'\n"
                     "command (requires password)",
                     "HXM", wxOK);
        return 0;
    }
    MyUnitDlg dlg(TheMap);
    // SIZE_NOT_SET marks a new unit, whose fields keep whatever the record holds from the last
    // edit.
    if (GetSize() == SIZE_NOT_SET) {
        // A new unit starts from the last edit's record and names.
        dlg.SetTypeName(LastUnitTypeName);
        dlg.SetNationalityName(LastUnitNationalityName);
    } else {
        FillUnitRecord(*this);
        const char *typeName = GetUnitType(type).name;
        const char *natName = GetSubType(GetSide(), nationality).longName;
        dlg.SetTypeName(typeName);
        dlg.SetNationalityName(natName);
        dlg.SetPreviewNationality(nationality);
        dlg.SetUnitChoices(type, nationality, GetSize());
        KeepUnitName(LastUnitTypeName, typeName);
        KeepUnitName(LastUnitNationalityName, natName);
        // A transport keeps its custom value; others pass twice their RE, truncated, so 1.5 RE
        // gives 3.
        dlg.SetRE2(type == UT_TRANSPORT ? GetCustomRE2() : (int)(GetRE() * 2));
    }
    if (dlg.ShowModal() != wxID_OK)
        return 0;

    // The type is set before ApplyUnitRecord, which reads it to force flags.
    dlg.StoreValues();
    SetType(dlg.GetType());
    SetNationality(dlg.GetNationality());
    ApplyUnitRecord(*this);
    // The names after the edit are kept, so the next new unit starts from them.
    KeepUnitName(LastUnitTypeName, GetUnitType(type).name);
    KeepUnitName(LastUnitNationalityName, GetSubType(GetSide(), nationality).longName);
    // Corrections come last, after the size and flags are in place, and may override what the user
    // confirmed.
    CorrectUnitByType(*this, dlg.GetRE2());
    return 1;
}
