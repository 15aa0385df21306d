// Attack strengths: one unit's attack into a neighbouring hex with the
// terrain, city, fortification, hexside and supply effects, the support
// test, and the sums of a hex, of the selection and of an overrun.
#include "mapview/mymap.h"
#include "rules/combat.h"

#include "model/gamestate.h"
#include "model/hex.h"
#include "model/misc.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/unit.h"
#include "model/unittypes.h"

// Order W, NW, SW, E, NE, SE, which the harassment spread in bombing uses as well.
const int CombatDirs[6] = {DIR_W, DIR_NW, DIR_SW, DIR_E, DIR_NE, DIR_SE};

// The kind is checked first, so the cast is only tried on ground-unit counters.
MyUnit *GroundUnit(Counter *cnt) { return cnt && cnt->GetKind() == CNT_UNIT ? dynamic_cast<MyUnit *>(cnt) : nullptr; }

namespace {

int type_flags(const MyUnit *u) { return GetUnitType(u->GetType()).flags; }

bool is_siege(int type) { return type == UT_SIEGE_ARTILLERY || type == UT_LR_SIEGE_ARTILLERY; }

// Artillery whose guns support the units beside it.
bool is_support_artillery(int type) {
    return type == UT_ARTILLERY || type == UT_LR_SIEGE_ARTILLERY || type == UT_MORTAR ||
           type == UT_ROCKET_ARTILLERY || type == UT_SIEGE_ARTILLERY;
}

// Terrain of the target hex, weather w of the attacker's hex.
float terrain_effect(const MyUnit *u, int terrain, int w, float s) {
    const int type = u->GetType();
    const bool mot = u->IsMotorized();
    const bool heavy = (type_flags(u) & UTF_ARTILLERY) != 0;
    // Only clear and mud count as unfrozen; any other weather lets motorized and artillery units
    // attack swamps at full strength.
    const bool unfrozen = w == WEATHER_CLEAR || w == WEATHER_MUD;
    switch (terrain) {
    case TT_FOREST:
    case TT_BOCAGE: return mot && !heavy ? s * 0.5f : s;
    case TT_MOUNTAIN: return type == UT_MOUNTAIN || type == UT_HIGH_MOUNTAIN || u->IsMountain() ? s : s * 0.5f;
    case TT_SWAMP:
    case TT_WOODED_SWAMP: return unfrozen && (mot || heavy) ? s * 0.5f : s;
    case TT_INTERMITTENT_LAKE:
    case TT_WOODED_INTERMITTENT_LAKE: return unfrozen && !heavy ? s * 0.5f : s;
    case TT_SALT_LAKE: return heavy ? s : s * 0.5f;
    case TT_JUNGLE:
    case TT_JUNGLE_ROUGH:
    case TT_JUNGLE_SWAMP:
        if (mot)
            s = 0;
        return type == UT_MOUNTAIN || type == UT_INFANTRY ? s : s * 0.5f;
    case TT_JUNGLE_MOUNTAIN:
    case TT_EXTREME_RAVINES:
        if (mot)
            s = 0;
        return type == UT_MOUNTAIN ? s : s * 0.5f;
    case TT_IRRIGATION: return mot ? 0 : s * 0.5f;
    default: return s;
    }
}

// Cities and fortifications of the target hex t.
float fortification_effect(const MyUnit *u, const MyHex *hex, const MySit *sit, float s) {
    const int type = u->GetType();
    const int flags = type_flags(u);
    const bool breaches = (flags & (UTF_ARTILLERY | UTF_ENGINEER)) != 0;
    bool fortified = false;
    if (const MyCity *city = hex->GetCities()) {
        const unsigned kind = city->GetKind();
        if (kind == CITY_PARTIAL_HEX || kind == CITY_FULL_HEX) {
            if (is_siege(type) || type == UT_ASSAULT_ENGINEER || type == UT_ASSAULT_ENGINEER_TANK)
                s *= 2;
            else if (!breaches)
                s *= 0.5f;
        } else if (kind == CITY_FORTRESS2) {
            fortified = true;
        }
    }
    // A fort marker stands for the fortress; a port fortification makes a
    // fortress of its own, whatever else is there.
    for (Counter *k = sit->GetStack(); k; k = k->GetNext())
        if (SitMarker *m = SitMiscOf(k); m && m->GetType() == MISC_FORT)
            fortified = false;
    // This loop runs after the marker loop, so a port fortification sets the fortress effect even
    // where a fort marker cleared it.
    for (Counter *k = sit->GetStack(); k; k = k->GetNext())
        if (MyUnit *g = GroundUnit(k); g && g->GetType() == UT_PORT_FORT)
            fortified = true;
    // Siege artillery doubles, other artillery and engineers keep their strength, and every other
    // unit is halved.
    if (fortified) {
        if (is_siege(type))
            s *= 2;
        else if (!breaches)
            s *= 0.5f;
    }
    return s;
}

}  // namespace

// Multipliers compound: a motorized 8 attacking forest across a river without support gives 8 *
// 0.5 * 0.5 * 0.5 = 1. An off-map attacker or target gives 0.
float MyMap::CalcUnitAttack(MyUnit *u, int c, int r, int dir, int supported) {
    float s = u->GetAttackStrength();
    int tc, tr;
    if (!IsOnMap(c, r) || !GetAdjacentHex(dir, c, r, &tc, &tr) || !IsOnMap(tc, tr))
        return 0;
    const MyHex *target = GetHex(tc, tr);
    const int w = GetHexWeather(c, r);
    // Ice depends on the weather zone of the attacker's hex.
    const bool ice = ZoneIce(GetHex(c, r)->GetWeatherZone()) != 0;
    const bool art = u->IsArtillery() != 0;
    const int type = u->GetType();

    s = terrain_effect(u, target->GetTerrainType(), w, s);
    s = fortification_effect(u, target, GetSit(tc, tr), s);

    // Rivers.
    if (!ice && IsRiverSide(c, r, dir) && !art)
        s *= 0.5f;
    // Both river tests are separate, so a side that counts as both a river and a major river
    // applies both cuts. Artillery is halved only without ice and with hrnHexsides set.
    if (IsMajorRiverSide(c, r, dir)) {
        if (!art)
            s *= ice ? 0.5f : 0.25f;
        else if (!ice && tec.hexsides.hrnHexsides)
            s *= 0.5f;
    }
    // Mountains.
    if (IsMountainSide(c, r, dir) && type != UT_MOUNTAIN && type != UT_HIGH_MOUNTAIN)
        s *= 0.5f;
    // These hexsides stop any attack, whatever was computed before.
    if (IsHighMountainSide(c, r, dir) || IsHighMountainPassSide(c, r, dir) || IsKarstSide(c, r, dir))
        s = 0;
    // Water: a frozen one may be crossed, an open one only by a road.
    if (ice && IsNarrowStrait(c, r, dir) && !art)
        s *= 0.5f;
    else if (!ice && IsNarrowStrait(c, r, dir) && !art)
        s *= 0.25f;
    else if (ice && IsLakeSide(c, r, dir) && !art)
        s *= 0.25f;
    else if (ice && (IsSeaSide(c, r, dir) || IsRestrictedWaterSide(c, r, dir)))
        s *= 0.25f;
    else if (!ice && IsWaterSide(c, r, dir))
        s = 0;
    if (IsSaltDesertSide(c, r, dir) || IsGlacierSide(c, r, dir))
        s = 0;
    // Escarpments on the defender's side, unless that side is fortified.
    const int back = OppositeDir(dir);
    if (!target->HasFortifiedSide(back)) {
        if (target->HasEscarpment(back) && !art)
            s *= 0.5f;
        if (IsImpEscarpmentSide(c, r, dir))
            s = 0;
    }

    // The unit's own support or a support found for the stack avoids the halving.
    if (!supported && !u->IsSupported())
        s *= 0.5f;
    if (AttackSup && !u->HasAttackSupply())
        s *= 0.5f;
    return s;
}

// Returns 1 when a unit in the stack attacking in dir (any direction when dir is negative) can
// give support. A unit qualifies if it is a non-cadre unit of divisional size without the
// self-supported or unsupported flags, support artillery, or a division HQ. The selection is only
// looked at for the current hex.
int MyMap::HasSupportingUnit(int c, int r, int dir, int selection) {
    MySit *sit = GetSit(c, r);
    if (!sit)
        return 0;
    for (Counter *k = sit->GetStack(); k; k = k->GetNext()) {
        MyUnit *u = GroundUnit(k);
        if (!u || (dir >= 0 && u->GetAttackDir() != dir))
            continue;
        const int size = u->GetSize();
        if ((size >= SIZE_DIVISIONAL_GRP && !u->IsCadre() && !u->TestFlag(UF_SELF_SUPPORTED | UF_UNSUPPORTED)) ||
            is_support_artillery(u->GetType()) || size == SIZE_DIVISION_HQ)
            return 1;
    }
    if (!IsCurHex(c, r))
        return 0;
    // The selected units moving with the stack: HQs and every kind of gun
    // support here, and a cadre of a divisional size as well.
    for (Counter *k = LineSelected; k; k = k->GetNext()) {
        MyUnit *u = GroundUnit(k);
        // With selection set, as in an overrun, the direction of the selected units is ignored.
        if (!u || (!selection && dir >= 0 && u->GetAttackDir() != dir))
            continue;
        const int size = u->GetSize();
        const int type = u->GetType();
        if ((size >= SIZE_DIVISIONAL_GRP && !u->TestFlag(UF_SELF_SUPPORTED | UF_UNSUPPORTED)) ||
            is_support_artillery(type) || (size >= SIZE_DIVISION_HQ && size <= SIZE_ARMY_HQ) ||
            type == UT_FIELD_ARTILLERY || type == UT_FOOT_ARTILLERY || type == UT_HEAVY_ARTILLERY ||
            type == UT_HEAVY_MORTAR || type == UT_LIGHT_MORTAR)
            return 1;
    }
    return 0;
}

// Support is tested once for the hex and applied to every unit attacking in dir.
float MyMap::CalcHexAttack(int c, int r, int dir) {
    MySit *sit = GetSit(c, r);
    if (!sit)
        return 0;
    const int supported = HasSupportingUnit(c, r, dir, 0);
    float sum = 0;
    for (Counter *k = sit->GetStack(); k; k = k->GetNext())
        if (MyUnit *u = GroundUnit(k); u && u->GetAttackDir() == dir)
            sum += CalcUnitAttack(u, c, r, dir, supported);
    if (IsCurHex(c, r))
        sum += CalcSelectedAttack(dir);
    return sum;
}

float MyMap::CalcSelectedAttack(int dir) {
    // Support is tested against the current hex, with the selection's directions filtered by dir.
    const int supported = HasSupportingUnit(cur.x, cur.y, dir, 0);
    float sum = 0;
    for (Counter *k = LineSelected; k; k = k->GetNext())
        if (MyUnit *u = GroundUnit(k); u && u->GetAttackDir() == dir)
            sum += CalcUnitAttack(u, cur.x, cur.y, dir, supported);
    return sum;
}

float MyMap::CalcOverrunStrength(int dir) {
    // Every selected ground unit counts whatever its attack direction, and the support test
    // ignores direction for the selection too.
    const int supported = HasSupportingUnit(cur.x, cur.y, dir, 1);
    float sum = 0;
    for (Counter *k = LineSelected; k; k = k->GetNext())
        if (MyUnit *u = GroundUnit(k))
            sum += CalcUnitAttack(u, cur.x, cur.y, dir, supported);
    return sum;
}
