// What combat, movement, stacking and AA fire ask of a single ground unit:
// effective strengths, size in RE, zone of control, rail factor, armour and
// antitank effects classes, combat support, and the check of a new unit.
#include "model/gamestate.h"
#include "model/nationalities.h"
#include "model/rulevalues.h"
#include "model/unit.h"
#include "model/unittypes.h"

#include <wx/msgdlg.h>

// Depends on the global HidePartisans as well as the type, so the same partisan switches between
// hidden and shown as that setting changes; strength, RE and the text methods all branch on it.
int MyUnit::IsHiddenPartisan() const { return type == UT_PARTISAN && HidePartisans != 0; }

// An overstacked unit or a hidden partisan adds nothing to an attack. Out of supply, the attack is
// halved when the unit is long out of supply, when OnlyIsolU1Halved is off, or when it is
// isolated: attack 7 with the rule on, neither isolated nor long out, stays 7.0; isolated it gives
// 3.5.
float MyUnit::GetAttackStrength() {
    if (IsInOverstack() || IsHiddenPartisan())
        return 0.0f;
    float value = (float)GetAttack();
    if (GetSupply() == SUPPLY_OUT) {
        // Early in its time out of supply only an isolated unit may be halved,
        // when the rule says so.
        if (IsLongOutOfSupply() || OnlyIsolU1Halved == 0 || IsIsolated())
            value /= 2;
    }
    return value;
}

// Unlike attack, defence is halved only for a long time out of supply, never for isolation alone.
// The overstack test comes first, so an overstacked hidden partisan gives 0, not 99.
float MyUnit::GetDefenseStrength() {
    if (IsInOverstack())
        return 0.0f;
    if (IsHiddenPartisan())
        return 99.0f;
    float value = (float)GetDefense();
    return IsLongOutOfSupply() ? value / 2 : value;
}

// Follows the defence rule: 0 in an overstack, halved only when long out of supply, so AA 5 gives
// 2.5.
float MyUnit::GetAAStrength() {
    if (IsInOverstack())
        return 0.0f;
    float value = (float)GetAA();
    return IsLongOutOfSupply() ? value / 2 : value;
}

// The RE2 rule values count half REs and are halved at the end, so a value of 3 gives 1.5 RE. A
// size not listed, such as an unset one, gives 0.
float MyUnit::GetStandardRE() {
    int half;
    switch (GetSize()) {
    case SIZE_DIVISION_HQ:
    case SIZE_CORPS_HQ:
    case SIZE_ARMY_HQ: half = HQRE2; break;
    case SIZE_COMPANY: half = CompanyRE2; break;
    case SIZE_BATTALION_GRP:
    case SIZE_BATTALION: half = BattalionRE2; break;
    case SIZE_REGIMENT_GRP:
    case SIZE_REGIMENT: half = RegimentRE2; break;
    case SIZE_BRIGADE_GRP:
    case SIZE_BRIGADE: half = BrigadeRE2; break;
    case SIZE_DIVISIONAL_GRP: half = DivGrpRE2; break;
    case SIZE_DIVISION: half = DivisionRE2; break;
    case SIZE_CORPS: half = CorpsRE2; break;
    case SIZE_ARMY: half = ArmyRE2; break;
    default: half = 0; break;
    }
    return half * 0.5f;
}

// The first matching case wins: hidden partisan, positional AA, custom REs, cadre, then the
// standard size value. Positional AA halves its AA with integer division before the cast, so AA 5
// gives 2.0, not 2.5. With AllowCustomREs a cadre also takes its custom value.
float MyUnit::GetRE() {
    if (IsHiddenPartisan())
        return 0.0f;
    if (type == UT_POS_HEAVY_AA || type == UT_POS_LIGHT_AA)
        return (float)(GetAA() / 2);
    if (AllowCustomREs)
        return GetCustomRE2() * 0.5f;
    if (IsCadre())
        return GetSize() < SIZE_DIVISIONAL_GRP ? GetStandardRE() / 2 : CadreRE2 * 0.5f;
    return GetStandardRE();
}

// value 2 asks for a full ZOC, 1 for a reduced one.
int MyUnit::ZOCIs(int value) const {
    // With custom ZOCs a cadre reads CadreZOC whatever its supply and other units read their own
    // flags, so the long-out-of-supply values below play no part.
    if (AllowCustomZOCs) {
        if (IsCadre())
            return CadreZOC == value;
        return TestFlag(value == 2 ? UF_ZOC : UF_REDUCED_ZOC);
    }
    const bool u2 = IsLongOutOfSupply();
    if (IsCadre())
        return (u2 ? U2CadreZOC : CadreZOC) == value;
    switch (SizeCode()) {
    case SIZE_REGIMENT: return (u2 ? U2RegimentZOC : RegimentZOC) == value;
    case SIZE_BRIGADE: return (u2 ? U2BrigadeZOC : BrigadeZOC) == value;
    case SIZE_DIVISIONAL_GRP: return (u2 ? U2DivGrpZOC : DivGrpZOC) == value;
    case SIZE_DIVISION: return (u2 ? U2DivisionZOC : DivisionZOC) == value;
    case SIZE_CORPS: return (u2 ? U2CorpsZOC : CorpsZOC) == value;
    // Sizes not listed, such as battalions or HQs, have neither a full nor a reduced ZOC.
    default: return 0;
    }
}

// Rail-only units get 40 whatever their allowance. Otherwise ToTrain1MP picks the row and the
// allowance the column: MA 3 gives 13 in the first row and 10 in the second. An allowance of 0 or
// above 10 gives 0.
int MyUnit::GetRailFactor() {
    if (TestFlag(UF_RAIL_ONLY))
        return 40;
    // Rail movement points per movement point, by allowance 1 to 10.
    static const int factor[2][10] = {{40, 20, 13, 10, 8, 7, 6, 5, 4, 4}, {40, 30, 10, 10, 10, 8, 6, 6, 5, 5}};
    int ma = GetMA();
    if (ma < 1 || ma > 10)
        return 0;
    return factor[ToTrain1MP != 0][ma - 1];
}

// The class the unit type gives, else neutral for a motorized unit.
static int default_class(int typeClass, int motorized) {
    if (typeClass)
        return typeClass;
    return motorized ? AEC_NEUTRAL : AEC_NONE;
}

// Long out of supply clears the class before any special case; the nationality cases then override
// the table, in order.
int MyUnit::GetAECA() {
    if (IsLongOutOfSupply())
        return AEC_NONE;
    if (IsSoviet() && type == UT_MECHANIZED && GetSize() == SIZE_CORPS)
        return AEC_FULL;
    if (IsSpanishRepublican() && type == UT_LIGHT_ARMOR)
        return AEC_HALF;
    return default_class(GetUnitType(type).aeca, IsMotorized());
}

static const int NAT_FINNISH = 4;   // Axis
static const int NAT_BRITISH = 8;   // Allied

int MyUnit::GetAECD() {
    if (IsLongOutOfSupply())
        return AEC_NONE;
    if (IsSoviet() && type == UT_MECHANIZED && GetSize() == SIZE_CORPS)
        return AEC_FULL;
    if (IsAllied() && nationality == NAT_BRITISH && (type == UT_LIGHT_ARMOR || type == UT_RECON))
        return AEC_FULL;
    if (IsAxis() && type == UT_ARMOR && !IsGerman() && nationality != NAT_FINNISH)
        return AEC_HALF;
    if (IsSpanishRepublican() && type == UT_ARMOR)
        return AEC_HALF;
    return default_class(GetUnitType(type).aecd, IsMotorized());
}

int MyUnit::GetATEC() {
    if (IsLongOutOfSupply())
        return AEC_NONE;
    if (IsSoviet() && (type == UT_LIGHT_ARMOR || type == UT_RECON))
        return AEC_HALF;
    if (IsAxis() && type == UT_ARMOR && !IsGerman() && nationality != NAT_FINNISH)
        return AEC_HALF;
    if (IsAllied() && nationality == NAT_BRITISH && (type == UT_LIGHT_ARMOR || type == UT_RECON))
        return AEC_FULL;
    // The date tests compare year and month each by itself: that is the rule
    // as the game's charts state it, not a date comparison.
    if (type == UT_ASSAULT_GUN && (Year < 42 || Month < 6))
        return AEC_HALF;
    if (AxisHalfAT && IsAxis() && type == UT_ANTITANK && (Year < 42 || Month < 4))
        return AEC_HALF;
    if (IsSpanishRepublican() && type == UT_MECHANIZED)
        return AEC_HALF;
    if (int cls = default_class(GetUnitType(type).atec, IsMotorized()))
        return cls;
    // Reached only for a type with no ATEC of its own that is not motorized, since a motorized
    // unit already got neutral above; such a German unit turns neutral once Year passes 43 and
    // Month passes 5.
    return IsGerman() && Year > 43 && Month > 5 ? AEC_NEUTRAL : AEC_NONE;
}

// Nationality numbers are read per side: numbers 0 to 3 count as German here and as Soviet in
// IsSoviet, so the side is tested first.
int MyUnit::IsGerman() const {
    if (!IsAxis())
        return 0;
    switch (nationality) {
    case 0: case 1: case 2: case 3: case 16: case 17: case 19: case 20: case 21: case 22: return 1;
    default: return 0;
    }
}

int MyUnit::IsSoviet() const {
    if (!IsAllied())
        return 0;
    switch (nationality) {
    case 0: case 1: case 2: case 3: case 21: case 22: return 1;
    default: return 0;
    }
}

int MyUnit::IsSpanishRepublican() const { return IsAllied() && nationality >= 47 && nationality <= 54; }

int MyUnit::IsMountain() const {
    return type == UT_MOUNTAIN || type == UT_HIGH_MOUNTAIN || type == UT_SKI || TestFlag(UF_MOUNTAIN);
}

// A type outside the table gets the empty record, whose class 0 is not artillery.
int MyUnit::IsArtillery() const { return GetUnitType(type).unitClass == UCLASS_ARTILLERY; }

// Reads the size from aaSize shifted right by four; division, corps and army HQs have HE, as do
// motorized units and types flagged UTF_HEAVY.
int MyUnit::HasHE() const {
    int size = aaSize >> 4;
    return IsMotorized() || (size >= SIZE_DIVISION_HQ && size <= SIZE_ARMY_HQ) ||
           (GetUnitType(type).flags & UTF_HEAVY) != 0;
}

int MyUnit::CountsAsNormalRE() const {
    switch (type) {
    case UT_PORT_FORT:
    case UT_POS_HEAVY_AA:
    case UT_POS_LIGHT_AA:
    case UT_TRUCK:
    case UT_FORTIFIED_AREA: return 0;
    default: return 1;
    }
}

// At divisional grouping size or larger a cadre is supported unless UF_CADRE_UNSUPPORTED is set,
// returning without the self-support test, and a full unit unless UF_UNSUPPORTED is set. Smaller
// units and flagged full units fall back to IsSelfSupported.
int MyUnit::IsSupported() const {
    if ((aaSize >> 4) >= SIZE_DIVISIONAL_GRP) {
        if (IsCadre())
            return !TestFlag(UF_CADRE_UNSUPPORTED);
        if (!TestFlag(UF_UNSUPPORTED))
            return 1;
    }
    return IsSelfSupported();
}

// The strength, speed and zero-AA checks only warn and let the unit pass; only a type or
// nationality past its table, or an unset size, makes it fail. The warnings come first, so a bad
// unit may show a warning and then an error.
bool MyUnit::Validate() {
    if (attack > 30 || defence > 30 || GetAA() > 12)
        wxMessageBox("Combat strength is suspiciously high.", "Hmm...", wxOK);
    if (GetMA() > 10)
        wxMessageBox("This unit moves pretty fast.", "Hmm...", wxOK);
    if (type >= UNIT_TYPE_COUNT || nationality >= GROUND_NATIONALITIES) {
        wxMessageBox("Illegal type!", "Error", wxOK);
        return false;
    }
    if ((type == UT_POS_HEAVY_AA || type == UT_POS_LIGHT_AA) && GetAA() == 0)
        wxMessageBox("Your positional AA has AA strength of zero!", "Hmm...", wxOK);
    if (GetSize() == SIZE_NOT_SET) {
        wxMessageBox("Illegal size!", "Error", wxOK);
        return false;
    }
    return true;
}
