// Anti-aircraft fire: the AA points of a hex, the result tables and the
// Fire AA command, which fires at each plane flying a mission over the
// selected hex in turn.
#include "mapview/mymap.h"
#include "rules/airops.h"
#include "rules/combat.h"
#include "rules/dice.h"

#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/hxmmessage.h"
#include "model/missions.h"
#include "model/pts.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/unit.h"

#include <initializer_list>

namespace {

// Unit type number that is_heavy_aa accepts alongside UT_HEAVY_AA; ground units of either type
// count toward a hex's heavy AA.
const int UT_POSITIONAL_HEAVY_AA = 45;

// Rows of the AA tables: 0, 1, 2, 3-4, 5-6, 7-9, 10-12, 13-16, other.
// M miss, R return, A abort, K kill.
const char NewAATable[9][9] = {"MMMMMMMM", "AARMMMMM", "AAARMMMM", "AAARRMMM", "AAAARMMM",
                               "AAAARRMM", "KAAAARMM", "KKAAARRM", "KKKAAARM"};
// Table used when NewAAMods is off, with the same layout: aa_row picks the row from the AA points,
// and aaroll2result picks the column from the modified roll of 1 to 8. Each row holds eight
// letters plus the terminator, hence the second size of 9.
const char OldAATable[9][9] = {"MMMMMMMM", "AARRMMMM", "AAARRMMM", "AAARRRMM", "AAAARRMM",
                               "AAAARRRM", "KAAAARRM", "KKAAARRR", "KKKAAARR"};

// Maps an AA point count to its table row. Negative counts and counts above 16 both go to the
// last, "other" row 8.
int aa_row(int points) {
    if (points < 0 || points > 16)
        return 8;
    // Indexed by the point count. For example, 6 points gives rows[6] = 4, which is "AAAARMMM" in
    // the new table.
    static const int rows[17] = {0, 1, 2, 3, 3, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 7};
    return rows[points];
}

// Any letter other than R, A or K, including M, reads as a miss.
int aa_code(char letter) {
    switch (letter) {
    case 'R': return AA_RETURN;
    case 'A': return AA_ABORT;
    case 'K': return AA_KILL;
    default: return AA_MISS;
    }
}

// Linear search through a brace list; an empty list never matches.
bool one_of(int value, std::initializer_list<int> set) {
    for (int v : set)
        if (v == value)
            return true;
    return false;
}

// GroundUnit returns null for non-ground counters, so planes and markers never count as heavy AA.
bool is_heavy_aa(Counter *cnt) {
    MyUnit *u = GroundUnit(cnt);
    return u && (u->GetType() == UT_HEAVY_AA || u->GetType() == UT_POSITIONAL_HEAVY_AA);
}

// Points of the AA status markers of the chain.
int aa_marker_points(Counter *chain) {
    // Counters of the status-marker kind that are not MyPts, or that hold another point type, add
    // nothing.
    int points = 0;
    for (Counter *k = chain; k; k = k->GetNext())
        if (k->GetKind() == CNT_PTS)
            if (auto *p = dynamic_cast<MyPts *>(k))
                if (p->GetType() == PTS_AA)
                    points += p->GetPoints();
    return points;
}

// AA strength of the counters of the chain that pass the filter.
float aa_strength(Counter *chain, bool heavyOnly) {
    float sum = 0;
    // With heavyOnly false, every counter's GetAAStrength is added whatever its kind; with it
    // true, only heavy AA ground units are added.
    for (Counter *k = chain; k; k = k->GetNext())
        if (!heavyOnly || is_heavy_aa(k))
            sum += k->GetAAStrength();
    return sum;
}

// The AA of the hex's stack and, for `cur`, of the selection, plus its AA
// markers; the fraction dropped.
int hex_aa(const MyMap &map, int c, int r, bool heavyOnly) {
    // A hex without a situation has no AA.
    MySit *s = map.GetSit(c, r);
    if (!s)
        return 0;
    float sum = aa_strength(s->GetStack(), heavyOnly);
    // Units picked up from the current hex still defend it, so the selection is counted too.
    if (map.IsCurHex(c, r))
        sum += aa_strength(LineSelected, heavyOnly);
    // The float sum is truncated by the cast: strengths 2.5 and 1.75 plus 1 marker point give
    // 5.25, which becomes 5.
    return (int)(sum + (float)aa_marker_points(s->GetStack()));
}

}  // namespace

// Zero counts as positive. A negative value gets an empty prefix because %d prints its own minus
// sign, so -2 shows as "-2" and 1 as "+1".
std::string sign_of(int value) { return value >= 0 ? "+" : ""; }

int clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

// Sums the die modifier for AA fire against one plane. Example under the old rules: a heavy bomber
// flying at night gets +1 for its type and +1 for night, so +2.
int aadiemod(MyAirUnit *a) {
    const int type = a->GetAirType();
    const int mission = a->GetOrders();
    int mod = 0;
    // This torpedo malus applies under both rule sets.
    if (a->GetCapabilityCode() == CAP_TORPEDO && mission == MISSION_SHIP_IN_PORT)
        mod -= 2;
    if (NewAAMods) {
        // Only the date, close support and the bomber altitude cases depend on the new rules. The
        // heavy bomber, jet/rocket and night modifiers below apply in both branches.
        if (Year >= 44 && Month >= 4)
            mod -= 1;
        const bool closeSupport = one_of(mission, {MISSION_GROUND_SUPPORT, MISSION_HARASSMENT, MISSION_DAS,
                                                   MISSION_AIRDROP});
        if (one_of(type, {AIR_BOMBER, AIR_TRANSPORT, AIR_HEAVY_TRANSPORT}) && closeSupport)
            mod -= 1;
        // Under the new rules, a bomber flying ground support gets -1 from the line above, while
        // one on an airfield mission that is not low-altitude gets +1 here.
        if (type == AIR_BOMBER && a->GetCapabilityCode() != CAP_LOW_ALTITUDE && !closeSupport &&
            mission != MISSION_SHIP_IN_PORT)
            mod += 1;
    } else {
        if (type == AIR_BOMBER)
            mod += 1;
        if (type == AIR_DIVE_BOMBER && Year >= 43)
            mod -= 1;
    }
    if (type == AIR_HEAVY_BOMBER)
        mod += 1;
    if (a->GetSpecialCapability() == AIR_SPECIAL_JET || a->GetSpecialCapability() == AIR_SPECIAL_ROCKET)
        mod += 1;
    if (a->IsNight())
        mod += 1;
    return mod;
}

// Two dice plus the modifier select the column, and the AA points select the row. Example in the
// new table: 6 points (row 4), dice 2+3 and modifier -1 give 4, so column 3, which is 'A' (abort);
// a roll of 8 or more gives column 7, a miss.
int aaroll2result(int points, int die1, int die2, int modifier) {
    // Typed values may be anything: add without overflowing.
    const long long roll = (long long)die1 + die2 + modifier;
    // Rolls below 1 clamp to column 0 and rolls above 8 to column 7.
    const int column = roll < 1 ? 0 : roll > 8 ? 7 : (int)roll - 1;
    // A pointer to rows of 9 chars, so it can address either table.
    const char (*table)[9] = NewAAMods ? NewAATable : OldAATable;
    return aa_code(table[aa_row(points)][column]);
}

const char *aaresult2name(int result) {
    static const char *const names[4] = {"miss", "return", "abort", "kill"};
    // Result codes outside 0..3 get the bug text instead of indexing past the array.
    return result >= 0 && result < 4 ? names[result] : "bug found!";
}

int MyMap::CalcHexAA(int c, int r) const { return hex_aa(*this, c, r, false); }

// AA markers are added here as well, not only heavy AA units.
int MyMap::CalcHexHeavyAA(int c, int r) const { return hex_aa(*this, c, r, true); }

// Averages the AA of the neighbouring hexes whose ground units attack into this hex. Each such hex
// counts once, so strengths 3 and 2 from two hexes give 5/2, truncated to 2.
int MyMap::CalcAttackersAA(int c, int r) const {
    float sum = 0;
    int neighbours = 0;
    // dir takes the six single-bit directions 1, 2, 4, 8, 16 and 32.
    for (int dir = 1; dir <= 32; dir <<= 1) {
        int nc, nr;
        if (!GetAdjacentHex(dir, c, r, &nc, &nr))
            continue;
        bool counts = false;
        for (Counter *k = GetSit(nc, nr)->GetStack(); k; k = k->GetNext())
            if (GroundUnit(k) && k->GetAttackDir() == OppositeDir(dir)) {
                sum += k->GetAAStrength();
                counts = true;
            }
        neighbours += counts;
    }
    // With no attacking neighbour the result is 0, which also avoids dividing by zero.
    return neighbours ? (int)(sum / (float)neighbours) : 0;
}

void MyMap::FireAA() {
    if (!IsCurHexValid()) {
        ShowSelectHexFirst();
        return;
    }
    MySit *sit = GetSit(cur.x, cur.y);
    if (!sit->IsAirTarget()) {
        AirMessage("There are no attacking planes here!\n\nNote that you must assign missions to\nplanes before you "
                   "can fire AA against\nthem (mission affects die modifier).");
        return;
    }
    bool das = false;
    // The DAS question is only asked when the hex is under attack, the attackers have AA, and the
    // stack holds a plane flying DAS.
    if (IsAttackTarget(cur.x, cur.y) && CalcAttackersAA(cur.x, cur.y) != 0) {
        bool dasPlanes = false;
        for (Counter *k = sit->GetStack(); k; k = k->GetNext())
            dasPlanes = dasPlanes || (AirGroup(k) && k->GetOrders() == MISSION_DAS);
        das = dasPlanes && AirQuestion("Fire AA against planes flying DAS?\n\nNote: AA against DAS is fired by "
                                       "attacking units,\nAA against any other mission is fired by defending units.");
    }
    // DAS planes face the attackers' averaged AA; every other mission faces the hex's own AA. The
    // heavy AA value always comes from the hex itself.
    const int points = das ? CalcAttackersAA(cur.x, cur.y) : CalcHexAA(cur.x, cur.y);
    const int heavy = CalcHexHeavyAA(cur.x, cur.y);
    // The check is on the normal points only, so a hex with only heavy AA markers still needs
    // points above 0 to fire.
    if (points <= 0) {
        AirMessage("There are no antiaircraft guns to fire!");
        return;
    }
    // The owner is read before the selection is dropped. Planes of the owning side are only fired
    // on when they fly DAS.
    const int owner = sit->GetOwner();
    UnselectAllUnits();

    int fired = 0;
    // The stack first, then whatever is still selected; a plane may leave
    // the stack while it is handled, so its successor is taken first.
    for (Counter *chain : {sit->GetStack(), LineSelected})
        for (Counter *k = chain, *next; k; k = next) {
            next = k->GetNext();
            MyAirUnit *a = AirGroup(k);
            const int mission = k->GetOrders();
            // Skips non-air counters, own-side planes not flying DAS, missions outside 1..16, and
            // planes whose DAS status differs from the choice made above.
            if (!a || (k->GetSide() == owner && mission != MISSION_DAS) || mission < 1 || mission > 16 ||
                (mission == MISSION_DAS) != das)
                continue;
            AAShot shot;
            // Heavy bombers are offered the heavy AA value. The dialog may change the points, the
            // modifier and the dice, and it reports whether the dice were typed.
            if (!AskAAShot(CombatText(k), a->GetAirType() == AIR_HEAVY_BOMBER ? heavy : points, aadiemod(a), &shot)) {
                // Shots already fired stand; with none, nothing changed.
                if (fired) {
                    RefreshUnitList();
                    sit->SetAAFired(1);
                }
                return;
            }
            // Dice are rolled only when the player did not type them.
            if (!shot.manual) {
                shot.die1 = rolldie();
                shot.die2 = rolldie();
            }
            const int result = aaroll2result(shot.points, shot.die1, shot.die2, shot.modifier);
            ++fired;
            // The message shows the unmodified dice sum; the result comes from the sum with the
            // modifier.
            AirMessage(StrPrintf("Firing %d pts AA (die modifier %s%d) against:\n%s\n\nResult: %d+%d = %d --> %s",
                                 shot.points, sign_of(shot.modifier).c_str(), shot.modifier, CombatText(k).c_str(),
                                 shot.die1, shot.die2, shot.die1 + shot.die2, aaresult2name(result)));
            modified = 1;
            switch (result) {
            case AA_MISS: break;
            case AA_RETURN:
                // A returned plane loses its mission and gets its full movement allowance back.
                a->SetOrders(MISSION_NONE);
                a->SetMP(a->GetMA());
                break;
            case AA_ABORT:
                a->SetAborted(1);
                a->SetOrders(MISSION_NONE);
                a->SetMP(a->GetMA());
                // The pool message appears only when DestroyUnit reports that it removed the
                // plane.
                if (AbortedPlanesToPool && DestroyUnit(k, 1))
                    AirInfo("Aborted plane was removed to air replacement pool:\n" + CombatText(k));
                break;
            case AA_KILL:
                AirInfo("The following plane was shot down:\n" + CombatText(k));
                // The next counter was read before this plane was handled, so destroying it does
                // not break the walk.
                DestroyUnit(k, 1);
                break;
            default: AirNote("MyMap::FireAA: bug found!"); break;
            }
        }
    RefreshUnitList();
    // The hex is marked as having fired AA only after all planes have been handled.
    sit->SetAAFired(1);
    PaintCurHex();
}
