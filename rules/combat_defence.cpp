// Defence strength with the limit on stacked artillery, the RE of the
// artillery and other units attacking a hex, and which hexes are attacked.
#include "mapview/mymap.h"
#include "rules/combat.h"

#include "model/gamestate.h"
#include "model/hex.h"
#include "model/sit.h"
#include "model/unit.h"

#include <vector>

namespace {

// What a stack unit adds to the hex's defence total.
float counted_defence(MyUnit *u, int supported) {
    const float d = u->GetDefenseStrength();
    return !supported && !u->IsSupported() ? d * 0.5f : d;
}

}  // namespace

float MyMap::CalcDefenceStrength(int c, int r) {
    MySit *sit = GetSit(c, r);
    if (!sit)
        return 0;
    const int supported = HasSupportingUnit(c, r, -1, 0);
    float total = sit->GetDefenseStrength(supported);
    if (IsCurHex(c, r))
        total += CalcSelectedDefence(supported);

    // Artillery defends in full only as far as other units stand with it:
    // beyond their RE it is taken strongest first while it fits, and the
    // rest adds a single point. Units in overstack stand outside the hex.
    float artilleryRE = 0, normalRE = 0, artilleryDefence = 0;
    for (Counter *k = sit->GetStack(); k; k = k->GetNext()) {
        MyUnit *u = GroundUnit(k);
        if (!u || u->IsInOverstack())
            continue;
        if (u->IsArtillery()) {
            artilleryRE += u->GetRE();
            artilleryDefence += counted_defence(u, supported);
        } else if (u->CountsAsNormalRE()) {
            normalRE += u->GetRE();
        }
    }
    if (artilleryRE <= normalRE)
        return total;

    struct Gun {
        float re, defence;
        bool picked;
    };
    std::vector<Gun> guns;
    for (Counter *k = sit->GetStack(); k; k = k->GetNext())
        if (MyUnit *u = GroundUnit(k); u && !u->IsInOverstack() && u->IsArtillery())
            guns.push_back({u->GetRE(), counted_defence(u, supported), false});
    float usedRE = 0, pickedDefence = 0;
    while (usedRE < normalRE) {
        Gun *best = nullptr;
        for (Gun &g : guns)
            if (!g.picked && g.re <= normalRE - usedRE && (!best || g.defence > best->defence))
                best = &g;
        if (!best)
            break;
        best->picked = true;
        usedRE += best->re;
        pickedDefence += best->defence;
    }
    return total - artilleryDefence + pickedDefence + 1;
}

float MyMap::CalcSelectedDefence(int supported) {
    float sum = 0;
    for (Counter *k = LineSelected; k; k = k->GetNext()) {
        const float d = k->GetDefenseStrength();
        MyUnit *u = GroundUnit(k);
        sum += supported || (u && u->IsSelfSupported()) ? d : d * 0.5f;
    }
    return sum;
}

void MyMap::AddArtilleryRE(int c, int r, int dir, float &artillery, float &other) {
    MySit *sit = GetSit(c, r);
    if (!sit)
        return;
    for (Counter *k = sit->GetStack(); k; k = k->GetNext()) {
        MyUnit *u = GroundUnit(k);
        if (!u || u->GetAttackDir() != dir)
            continue;
        if (u->IsArtillery())
            artillery += u->GetRE();
        else if (u->CountsAsNormalRE())
            other += u->GetRE();
    }
}

void MyMap::CalcArtilleryRE(int c, int r, float *artillery, float *other) {
    *artillery = 0;
    *other = 0;
    for (int dir : CombatDirs) {
        int nc, nr;
        if (GetAdjacentHex(dir, c, r, &nc, &nr))
            AddArtilleryRE(nc, nr, OppositeDir(dir), *artillery, *other);
    }
}

int MyMap::CountAttackers(int c, int r, int dir) {
    MySit *sit = GetSit(c, r);
    if (!sit)
        return 0;
    int n = 0;
    for (Counter *k = sit->GetStack(); k; k = k->GetNext())
        if (k->GetKind() == CNT_UNIT && k->GetAttackDir() == dir)
            ++n;
    return n;
}

// The marks follow the player turn: the reaction phases belong to the
// side that is not phasing.
int MyMap::IsAttackTarget(int c, int r) {
    MySit *sit = GetSit(c, r);
    if (!sit)
        return 0;
    const bool reaction = Phase == PHASE_REACTION || Phase == PHASE_REACT_COMBAT;
    const int attacker = reaction ? 1 - PhasingPlayer : PhasingPlayer;
    if (sit->GetOwner() == attacker)
        return 0;
    for (int dir : CombatDirs) {
        int nc, nr;
        // The neighbour attacks across the side it shares with the hex.
        if (GetAdjacentHex(dir, c, r, &nc, &nr) && CountAttackers(nc, nr, OppositeDir(dir)) > 0)
            return 1;
    }
    return 0;
}

int MyMap::AttackingSide() { return Phase == PHASE_REACT_COMBAT ? 1 - CurrentPlayer : CurrentPlayer; }
