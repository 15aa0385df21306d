// The die modifiers of a ground combat: terrain, cities, forts and status
// markers of the defender's hex, the armour-effects classes of both sides
// as terrain and weather let them work, and the engineer bonus. Also the
// points of the attack and defence status markers.
#include "mapview/mymap.h"
#include "model/aec.h"
#include "rules/combat.h"

#include "model/gamestate.h"
#include "model/hex.h"
#include "model/hextype.h"
#include "model/hxmmessage.h"
#include "model/pts.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/unit.h"

#include <wx/msgdlg.h>

namespace {

// Adds up the points of every points counter of the given type in the stack; a null situation
// gives 0.
int sum_points(const MySit *sit, int kind) {
    int sum = 0;
    for (Counter *k = sit ? sit->GetStack() : nullptr; k; k = k->GetNext())
        if (k->GetKind() == CNT_PTS)
            if (auto *p = dynamic_cast<MyPts *>(k); p && p->GetType() == kind)
                sum += p->GetPoints();
    return sum;
}

// Only the first city of the hex is looked at; a hex without cities gives 0.
unsigned first_city_kind(const MyHex *hex) { return hex->GetCities() ? hex->GetCities()->GetKind() : 0; }

}  // namespace

int MyMap::SumAttackPoints(int c, int r) { return sum_points(GetSit(c, r), PTS_ATTACK); }

int MyMap::SumDefensePoints(int c, int r) { return sum_points(GetSit(c, r), PTS_DEFENCE); }

// Starts from the terrain's table value, which frozen ground, weather and cities change in that
// order; forts then subtract and die-modifier markers add. The text shows the value after the city
// step as Hex. For example, a full-hex city without WestCityMod and one +1 marker returns -1 with
// "Hex: -2, Status markers: +1".
int MyMap::CalcTerrainDieMod(int c, int r, std::string *text) {
    const MyHex *hex = GetHex(c, r);
    if (!hex) {
        if (text)
            text->clear();
        return 0;
    }
    const int terrain = hex->GetTerrainType();
    const int w = GetHexWeather(c, r);
    int m = GetHexType(terrain).dieMod;
    if (terrain == TT_SWAMP && !NewSwamp)
        m = -2;
    // In frost, snow or winter, swamp and tundra become 0 and wooded swamp becomes -1; these
    // replace the terrain value rather than adding to it.
    if (FrozingAllowed && (w == WEATHER_FROST || w == WEATHER_SNOW || w == WEATHER_WINTER)) {
        if (terrain == TT_SWAMP || terrain == TT_TUNDRA)
            m = 0;
        else if (terrain == TT_WOODED_SWAMP)
            m = -1;
    }
    if (WeatherDieMod) {
        if (w == WEATHER_SNOW || w == WEATHER_WINTER)
            m -= 1;
        else if (w == WEATHER_MUD)
            m -= 2;
    }
    int fort = 0;
    // The partial and full hex kinds overwrite m and discard the terrain and weather steps. The
    // fortress, Westwall and ouvrage kinds leave m alone and set a fort level instead.
    switch (first_city_kind(hex)) {
    case CITY_PARTIAL_HEX:
        if (!WestCityMod)
            m = -1;
        break;
    case CITY_FULL_HEX: m = WestCityMod ? -1 : -2; break;
    case CITY_FORTRESS:
    case CITY_FORTRESS2:
    case CITY_WESTWALL1:
    case CITY_WESTWALL2:
    case CITY_OUVRAGE:
    case CITY_OUVRAGE2: fort = 1; break;
    case CITY_WESTWALL3: fort = 2; break;
    case CITY_WESTWALL4: fort = 3; break;
    default: break;
    }
    std::string out = StrPrintf("Hex: %d", m);
    if (GetSit(c, r)->HasFort())
        fort = 1;
    m -= fort;
    if (fort)
        out += StrPrintf(", Fort: %d", -fort);
    const int markers = sum_points(GetSit(c, r), PTS_DIE_MODIFIER);
    m += markers;
    if (markers)
        out += StrPrintf(", Status markers: %s%d", markers > 0 ? "+" : "", markers);
    if (text)
        *text = out;
    return m;
}

// Returns the armour class that can work in the hex. Mud, closed terrain, a city from CITY_DOT
// through CITY_OUVRAGE2 or a fort give none. Snow and winter turn full or half into reduced when
// SnowReducedAEC is set and into none otherwise, so reduced also becomes none. A hex off the map
// returns the class unchanged.
int MyMap::GetTerrainAEC(int c, int r, int cls) {
    const MyHex *hex = GetHex(c, r);
    if (!hex)
        return cls;
    const int w = GetHexWeather(c, r);
    if (w == WEATHER_MUD)
        return AEC_NONE;
    switch (hex->GetTerrainType()) {
    case TT_FOREST:
    case TT_MOUNTAIN:
    case TT_SWAMP:
    case TT_BOCAGE:
    case TT_CANAL_INTENSIVE:
    case TT_RAVINES:
    case TT_WOODED_SWAMP: return AEC_NONE;
    default: break;
    }
    const unsigned city = first_city_kind(hex);
    if (hex->GetCities() && city >= CITY_DOT && city <= CITY_OUVRAGE2)
        return AEC_NONE;
    if (GetSit(c, r)->HasFort())
        return AEC_NONE;
    if (w == WEATHER_SNOW || w == WEATHER_WINTER)
        return (cls == AEC_FULL || cls == AEC_HALF) && SnowReducedAEC ? (int)AEC_REDUCED : (int)AEC_NONE;
    return cls;
}

// Each on-map neighbour adds the RE of its units attacking across the shared side into the four
// class totals, and aecratio2class turns those totals into one class.
int MyMap::CalcRawAECA(int c, int r) {
    MySit *sit = GetSit(c, r);
    if (!sit || !sit->IsTarget()) {
        ShowMessageBox("MyMap::CalcRawAECA: not a target hex", "Message", wxOK);
        return AEC_NONE;
    }
    float full = 0, half = 0, neutral = 0, none = 0;
    for (int dir : CombatDirs) {
        int nc, nr;
        if (!GetAdjacentHex(dir, c, r, &nc, &nr) || !IsOnMap(nc, nr))
            continue;
        const int back = OppositeDir(dir);
        // Armour can't use its weight across a fortified side.
        if (IsFortifiedSide(nc, nr, back))
            GetSit(nc, nr)->SumAttackerRE(none, back);
        else
            GetSit(nc, nr)->SumAECARE(full, half, neutral, none, back);
    }
    return aecratio2class(full, half, neutral, none);
}

// For the attacker, full, half and reduced armour give +3, +2 and +1; any other class gives 0.
int aeca2diemod(int cls) {
    switch (cls) {
    case AEC_FULL: return 3;
    case AEC_HALF: return 2;
    case AEC_REDUCED: return 1;
    default: return 0;
    }
}

// For the defender, full and half armour are worth the same 2.
int aecd2diemod(int cls) {
    switch (cls) {
    case AEC_FULL:
    case AEC_HALF: return 2;
    case AEC_REDUCED: return 1;
    default: return 0;
    }
}

// Full antitank effects count 4, more than either armour table gives.
int atec2diemod(int cls) {
    switch (cls) {
    case AEC_FULL: return 4;
    case AEC_HALF: return 2;
    case AEC_REDUCED: return 1;
    default: return 0;
    }
}

// The bonus needs a fort, or a city that is not a reference point, a dot or (under WestCityMod) a
// partial hex. It is then given when six times the attacking engineer RE reaches the other
// attacking RE: 1 engineer RE against 6 other RE gets it, but against 7 it does not.
int MyMap::HasEngineerBonus(int c, int r) {
    const MyHex *hex = GetHex(c, r);
    if (!hex)
        return 0;
    if (!GetSit(c, r)->HasFort()) {
        if (!hex->GetCities())
            return 0;
        const unsigned city = first_city_kind(hex);
        if (city == CITY_REFERENCE || city == CITY_DOT || (city == CITY_PARTIAL_HEX && WestCityMod))
            return 0;
    }
    float engineer = 0, other = 0;
    for (int dir : CombatDirs) {
        int nc, nr;
        if (GetAdjacentHex(dir, c, r, &nc, &nr) && IsOnMap(nc, nr))
            GetSit(nc, nr)->SumEngineerRE(engineer, other, OppositeDir(dir));
    }
    return 6 * engineer >= other;
}
