// Applying a combat result to the defending hex `cur`: the attacker's
// results are announced, the defender's remove, reduce or retreat its
// units as the AutoDE, AutoDH and AutoDR rules choose.
#include "mapview/mymap.h"
#include "rules/combat.h"
#include "model/crt.h"

#include "model/gamestate.h"
#include "model/hex.h"
#include "model/hxmmessage.h"
#include "model/misc.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/unit.h"

#include <wx/msgdlg.h>

#include <cstdlib>

namespace {

const int UT_POLITICAL_POLICE = 39;

void Note(const std::string &text) { ShowMessageBox(text, "Message", wxOK); }

// Who holds a neighbour and whose ZOC reaches it, seen from the attacker:
// in the reaction combat phase the defender is at the controls.
bool held_by_attacker(const MyMap *m, int c, int r) {
    // In the other phases the current player attacks, so the current player's occupied hexes are
    // the attacker's and enemy hexes are the defender's.
    return Phase == PHASE_REACT_COMBAT ? m->IsEnemyHex(c, r) : m->IsOccupiedOwnHex(c, r);
}
bool held_by_defender(const MyMap *m, int c, int r) {
    return Phase == PHASE_REACT_COMBAT ? m->IsOccupiedOwnHex(c, r) : m->IsEnemyHex(c, r);
}
bool in_attacker_zoc(const MyMap *m, int c, int r) {
    return Phase == PHASE_REACT_COMBAT ? m->IsInEnemyZOC(c, r) : m->IsInFriendlyZOC(c, r);
}

// German c/m units may fall back on their own through a ZOC.
bool ignores_zoc(const MyMap *m, MyUnit *u, int c, int r) {
    // Applies only when the hex is held by the defender, the side the retreating unit belongs to.
    return u->IsGerman() && u->IsMotorized() && held_by_defender(m, c, r);
}

// True if any ground unit in the stack has the political police type.
bool has_police(const MySit *sit) {
    for (Counter *k = sit->GetStack(); k; k = k->GetNext())
        if (MyUnit *u = GroundUnit(k); u && u->GetType() == UT_POLITICAL_POLICE)
            return true;
    return false;
}

}  // namespace

// Any value other than the six single-side bits returns "buggy dir".
const char *MyMap::GetDirName(int dir) {
    switch (dir) {
    case DIR_NW: return "northwest";
    case DIR_NE: return "northeast";
    case DIR_E: return "east";
    case DIR_SE: return "southeast";
    case DIR_SW: return "southwest";
    case DIR_W: return "west";
    default: return "buggy dir";
    }
}

// Attacker results only show a message and return with no retreat. EX, HX, DE and DD take defender
// losses before the retreat, while DR takes none. DH halves the defenders under AutoDH and
// otherwise leaves it to the player. HRN and unknown results return untouched.
void MyMap::ApplyCombatResult(int code) {
    MySit *sit = GetSit(cur.x, cur.y);
    if (!sit)
        return;
    const bool police = has_police(sit);
    // Political police turn a DR into an exchange, so the defender takes losses instead.
    if (police && code == CRT_DR) {
        Note("Political polices present: DR becomes EX");
        code = CRT_EX;
    }
    switch (code) {
    case CRT_AE:
    case CRT_AD: ShowHxmMessage("Destroy all attacking units to satisfy losses"); return;
    case CRT_AH: ShowHxmMessage("Destroy half of attacking units to satisfy losses"); return;
    case CRT_AQ: ShowHxmMessage("Destroy one quarter of attacking units to satisfy losses"); return;
    case CRT_AR:
    case CRT_AS: return;
    case CRT_EX:
    case CRT_HX:
    case CRT_DE:
    case CRT_DD: ApplyDefenderLoss(code); break;
    case CRT_DR: break;
    case CRT_DH:
        if (!AutoDH) {
            if (sit->GetStack())
                Note("Please destroy half of defending units\nand retreat remaining ones");
            return;
        }
        ApplyHalfLosses(sit->GetStack());
        break;
    case CRT_AL:
    case CRT_DL:
    case CRT_AX:
    case CRT_DX:
    case CRT_DXM:
    case CRT_BX:
    case CRT_BXM:
        ShowHxmMessage("Sorry, this HRN combat result is not yet implemented,\nplease apply it's effects manually.");
        return;
    default: Note("Non-standard combat result: please apply effects manually!"); return;
    }
    // With police present, only a DE still reaches the retreat, which then handles whatever the
    // losses left in the hex.
    if (police && code != CRT_DE)
        Note("Political polices present: defenders do not retreat");
    else
        RetreatUnits();
}

// lost adds up the defence of each defending ground unit as it stood before any reduction. Under
// AutoDE each unit is then reduced to cadre if it can be, or else destroyed with its loss
// recorded.
void MyMap::ApplyDefenderLoss(int code) {
    if (!AutoDE)
        ShowHxmMessage("Remove defending units to satisfy losses");
    const int attacker = AttackingSide();
    float lost = 0;
    for (Counter *k = GetSit(cur.x, cur.y)->GetStack(), *next; k; k = next) {
        next = k->GetNext();
        MyUnit *u = GroundUnit(k);
        if (!u || u->GetSide() == attacker)
            continue;
        lost += u->GetDefense();
        if (!AutoDE)
            continue;
        if (u->TestFlag(UF_HAS_CADRE) && !u->TestFlag(UF_REDUCED))
            ReduceToCadre(u);
        else
            DestroyUnit(u, 1);
    }
    // HX asks for half, rounded up: 7 points lost gives (7+1)/2 = 4. DE and DD show no total.
    if (code == CRT_EX)
        ShowHxmMessage(StrPrintf("Exchange: remove units to satisfy losses of %d points", (int)lost));
    else if (code == CRT_HX)
        ShowHxmMessage(StrPrintf("Half Exchange: remove units to satisfy attacker losses of %d points", (int)(lost + 1) / 2));
}

// Ground units retreat one by one. Air units, permanent airfields, hit markers, points and notes
// stay, and every other counter is destroyed. next is read first because either path can take k
// out of the stack.
void MyMap::RetreatUnits() {
    MySit *sit = GetSit(cur.x, cur.y);
    if (!sit)
        return;
    if (!AutoDR) {
        if (sit->GetStack())
            Note("Please retreat any remaining units");
        return;
    }
    for (Counter *k = sit->GetStack(), *next; k; k = next) {
        next = k->GetNext();
        if (MyUnit *u = GroundUnit(k)) {
            RetreatUnit(u);
            continue;
        }
        const int kind = k->GetKind();
        SitMarker *misc = SitMiscOf(k);
        const bool airfield = misc && misc->GetType() >= MISC_PERM_AF3 && misc->GetType() <= MISC_PERM_AF12;
        if (kind == CNT_AIRUNIT || airfield || kind == CNT_HIT || kind == CNT_PTS || kind == CNT_NOTE)
            continue;
        DestroyUnit(k, 1);
    }
}

void MyMap::RetreatUnit(MyUnit *u) {
    const std::string text = CombatText(u);
    const int dir = ChooseRetreatDir(u);
    if (!dir || u->GetMA() == 0) {
        ShowHxmMessage("The following unit can't retreat and is eliminated:\n" + text);
        DestroyUnit(u, 1);
        return;
    }
    ShowHxmMessage(StrPrintf("The following unit retreats to %s\n%s", GetDirName(dir), text.c_str()));
    u->SetOrders(0);
    RemoveUnitFromCurHex(u);
    int nc, nr;
    GetAdjacentHex(dir, cur.x, cur.y, &nc, &nr);
    // The unit is already out of the hex at this point. Entering the attacker's ZOC costs it a
    // cadre reduction (after which it still moves) or destruction, unless the German c/m exception
    // applies.
    if (in_attacker_zoc(this, nc, nr)) {
        if (ignores_zoc(this, u, nc, nr)) {
            ShowHxmMessage("German C/M unit retreats to friendly occupied hex\nand is not affected by the ZOC!");
        } else {
            ShowHxmMessage("Unit retreats to ZOC!");
            if (u->TestFlag(UF_HAS_CADRE) && !u->TestFlag(UF_REDUCED)) {
                ReduceToCadre(u);
            } else {
                // A unit that finds no room in the pool stays where it was.
                if (!DestroyUnit(u, 1))
                    InsertUnitToCurHex(u);
                return;
            }
        }
    }
    // The unit's side takes the hex it retreats into.
    GetSit(nc, nr)->SetOwner(u->GetSide());
    InsertUnit(nc, nr, u);
}

// Scores each of the six sides. A side scores 0 if it is off the map, held by the attacker, closed
// to a rail-only unit or prohibited; 1 if it leads into the attacker's ZOC; and 2 otherwise.
int MyMap::ChooseRetreatDir(MyUnit *u) {
    int score[6] = {0};
    int best = 0;
    for (int k = 0; k < 6; ++k) {
        const int dir = 1 << k;
        int nc, nr;
        if (!GetAdjacentHex(dir, cur.x, cur.y, &nc, &nr) || !IsOnMap(nc, nr) || held_by_attacker(this, nc, nr))
            continue;
        if (u->TestFlag(UF_RAIL_ONLY) && (!IsRailroadSide(cur.x, cur.y, dir) || GetSit(nc, nr)->IsRailBroken()))
            continue;
        if (IsProhibitedSide(cur.x, cur.y, dir))
            continue;
        score[k] = !in_attacker_zoc(this, nc, nr) || ignores_zoc(this, u, nc, nr) ? 2 : 1;
        if (score[k] > best)
            best = score[k];
    }
    // The endless loop below ends because best > 0 guarantees at least one side with that score.
    // It tries sides in order from 0, so with two best sides the earlier one wins about 53 times
    // in 100 (0.1/0.19).
    if (!best)
        return 0;
    // Among the equally good sides each has a tenth of a chance in turn.
    for (int k = 0;; k = (k + 1) % 6)
        if (score[k] == best && rand() % 100 < 10)
            return 1 << k;
}
