// The one-hex move of the selected counters: the mover of its kind, and the
// tactical move itself with its attack designation, overruns and the hex
// control the movers take; the display step every mover ends with.
#include "mapview/mymap.h"

#include "mapview/frameservices.h"
#include "model/counter.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/hxmmessage.h"
#include "model/sit.h"
#include "model/unit.h"
#include "rules/combat.h"
#include "rules/movetext.h"

#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <algorithm>
#include <vector>

namespace {

const char *const CANT_GO = "Can't go there!";
const char *const DESIGNATE = "Do you want to designate these units to attack?\n(Your stack has strength of %.2f points)";

// A unit that moves takes control of the hexes around the one it enters.
bool TakesHexControl(Counter *c, bool curInZoneA) {
    // Any ground unit with a zone of control, full or reduced, qualifies; otherwise a counter of
    // size 8 or more qualifies, but only when leaving weather zone 0.
    MyUnit *u = GroundUnit(c);
    if (u && (u->HasZOC() || u->HasReducedZOC()))
        return true;
    return curInZoneA && c->GetSize() >= 8;
}

}  // namespace

void MyMap::MoveUnits(int dir) {
    // Hit markers are left before a move of any kind is dispatched; the ship and naval kinds share
    // one mover, and an unknown kind does nothing.
    LeaveHitMarkers();
    switch (GetMoveKind(dir)) {
    case MOVE_KIND_TACTICAL: TacticalMove(dir); break;
    case MOVE_KIND_ADMIN: AdminMove(dir); break;
    case MOVE_KIND_STRATEGIC: StrategicMove(dir); break;
    case MOVE_KIND_TRAIN: TrainMove(dir); break;
    case MOVE_KIND_SHIP:
    case MOVE_KIND_NAVAL: ShipMove(dir); break;
    case MOVE_KIND_AIR: AirMove(dir); break;
    default: break;
    }
}

void MyMap::DesignateAttack(int dir, int tc, int tr) {
    // Nothing moves: the target hex is flagged and every selected counter takes the direction as
    // its attack order.
    GetSit(tc, tr)->SetTarget(1);
    for (Counter *c = LineSelected; c; c = c->GetNext())
        c->SetAttackDir(dir);
    PaintHex(tc, tr);
    PaintHex(cur.x, cur.y);
    if (unitWindow)
        unitWindow->RefreshList();
}

bool MyMap::CancelAttackOrder(Counter *c) {
    const std::string question = StrPrintf(
        "The following unit has been ordered to attack enemy forces:\n\n%s\n\nDo you want to cancel this order?",
        MoveLongText(c).c_str());
    // A No keeps the order and returns false, which makes TacticalMove stop and Undo Movement skip
    // the counter.
    if (!AskYesNo(question, "HXM"))
        return false;
    int ac, ar;
    // The target is the neighbour of the current hex in the order's direction, so the counter is
    // taken to stand in the current hex.
    const int onMap = GetAdjacentHex(c->GetAttackDir(), cur.x, cur.y, &ac, &ar);
    // The order is cleared before IsAttackTarget is asked, so the target hex is checked without
    // this counter's order.
    c->SetAttackDir(0);
    if (unitWindow)
        unitWindow->RefreshList();
    if (onMap && !IsAttackTarget(ac, ar)) {
        ShowMessageBox("NOTE:\nno forces were left to attack target hex,\nattack cancelled", "HXM", wxOK);
        GetSit(ac, ar)->SetTarget(0);
        PaintHex(ac, ar);
    }
    return true;
}

void MyMap::TacticalMove(int dir) {
    int tc, tr;
    if (!TargetOnMap(dir, &tc, &tr))
        return;
    // Harassment hits on the hex being left are added to the cost of every counter.
    const int harassment = GetSit(cur.x, cur.y)->GetHarassmentHits();
    const bool enemy = IsEnemyHex(tc, tr) != 0;
    const bool curInZoneA = GetHex(cur.x, cur.y)->GetWeatherZone() == 0;
    // Worked out for every counter before any is changed.
    std::vector<int> newMP;
    bool control = false, asked = false;
    // The first loop only checks and computes: any refusal returns with no counter moved, though
    // orders cancelled on the way stay cancelled.
    for (Counter *c = LineSelected; c; c = c->GetNext()) {
        if (Phase != PHASE_COMBAT && c->HasUsedAdminMove()) {
            ShowMessageBox(StrPrintf("The following unit has used administrative movement\nand thus is unable to "
                                     "use tactical movement:\n\n%s",
                                     MoveLongText(c).c_str()),
                           DEFAULT_CAPTION, wxOK);
            return;
        }
        if (!CancelConstruction(c))
            return;
        if (c->GetAttackDir() && !CancelAttackOrder(c))
            return;
        int cost = 0;
        if (Phase == PHASE_COMBAT) {
            // A combat phase move costs nothing. Into a hex without enemies the player is asked
            // once, and a No gives the counter being checked a cost of 9999, which ends as
            // Prohibited direction.
            if (!enemy && !asked) {
                asked = true;
                if (!AskYesNo("Combat phase: movement is covered by special rules\nthat are not handled by HXM. If you "
                         "move you should\nadjust MP's manually.\n\nReally move?",
                         "HXM"))
                    cost = 9999;
            }
        } else {
            // Example: a cost of 3 with 1 harassment hit is 4, and a unit with 3 MP left comes to
            // -1 and goes on to the checks below.
            cost = CalcMoveCost(c, cur.x, cur.y, dir) + harassment;
        }
        // One counter that takes control is enough for the whole stack.
        control = control || TakesHexControl(c, curInZoneA);
        const int left = c->GetMP();
        int mp = left - cost;
        // Into an enemy hex a negative result is kept, for AttackOnTheWay to add the overrun cost
        // to.
        if (mp < 0 && !enemy) {
            int hx, hy;
            c->GetPosition(&hx, &hy);
            if (cost > 100) {
                ShowMessageBox("Prohibited direction", DEFAULT_CAPTION, wxOK);
                return;
            }
            // The position is the hex the counter's movement began in; with all its MA unspent it
            // ends on 0 MP instead of being refused.
            if (IsCurHex(hx, hy) && left == c->GetMA()) {
                // A unit may always move one hex from its home hex with its
                // full allowance.
                mp = 0;
            } else {
                ShowMessageBox(StrPrintf("Not enough MP's (%d required, %d left)\n\nHINT: if you still want to "
                                         "move, use 'MP+'\nbutton to increase unit's MP's",
                                         cost, left),
                               "HXM", wxOK);
                return;
            }
        }
        newMP.push_back(mp);
    }
    // AttackOnTheWay returns true only after an overrun was made, or at odds 1000.
    if (enemy && !AttackOnTheWay(dir, tc, tr, newMP))
        return;
    size_t i = 0;
    for (Counter *c = LineSelected; c; c = c->GetNext(), ++i) {
        c->PushReplay(dir2replay(dir));
        // The MP field holds 0 to 255: entering at odds 1000 with a cost
        // above what is left leaves none, not a wrapped count.
        c->SetMP(std::max(0, std::min(newMP[i], 255)));
        c->SetUsedTacticalMove(1);
    }
    TakeHex(tc, tr);
    // Each direction is one bit, so shifting d walks from DIR_NW to DIR_W; a neighbour is taken
    // only outside enemy ZOC and when not occupied by a foreign side.
    if (control)
        for (int d = DIR_NW; d <= DIR_W; d <<= 1) {
            int nc, nr;
            if (GetAdjacentHex(d, tc, tr, &nc, &nr) && !IsInEnemyZOC(nc, nr) && !IsOccupiedForeignHex(nc, nr))
                TakeHex(nc, nr);
        }
    // The old hex is repainted here, unlike after a ship move.
    ShowMovedUnits(tc, tr, 1);
}

bool MyMap::TargetOnMap(int dir, int *tc, int *tr) {
    if (GetAdjacentHex(dir, cur.x, cur.y, tc, tr))
        return true;
    ShowMessageBox("Plese stay on the map!", "HXM", wxOK);
    return false;
}

void MyMap::TakeHex(int c, int r) {
    MySit *s = GetSit(c, r);
    s->SetOwner(CurrentPlayer);
    s->SetSupply(0);
}

bool MyMap::AttackOnTheWay(int dir, int tc, int tr, std::vector<int> &newMP) {
    const float a = CalcOverrunStrength(dir), b = CalcDefenceStrength(tc, tr);
    // Odds are truncated to an integer: a strength of 25 against 3 gives 8, below the 10 an
    // overrun needs; no defence strength at all gives 1000.
    const int odds = b == 0.0f ? 1000 : (int)(a / b);
    // In the combat phase every enemy hex leads here, whatever the odds; designating or not, false
    // is returned, so the stack stays put.
    if (odds < 10 || Phase == PHASE_COMBAT) {
        std::string question;
        if (Phase == PHASE_COMBAT || Phase == PHASE_REACT_COMBAT) {
            question = StrPrintf(DESIGNATE, a);
        } else if (Phase == PHASE_MOVEMENT || Phase == PHASE_REACT_MOVE) {
            question = StrPrintf("Odds %d:1 is not sufficient for the overrun,\n(you need at least %.2f points "
                                 "attack strength.)\n\n",
                                 odds, b * 10) +
                       StrPrintf(DESIGNATE, a);
        } else {
            ShowMessageBox(StrPrintf("Odds %d:1 is not sufficient for the overrrun.\nYou need at least %.2f points "
                                     "attack strength,\nyour stack has strength of %.2f points.",
                                     odds, b * 10, a),
                           CANT_GO, wxOK);
            return false;
        }
        if (AskYesNo(question, CANT_GO))
            DesignateAttack(dir, tc, tr);
        return false;
    }
    if (HasLandedEnemyPlanes(tc, tr)) {
        ShowMessageBox("There are enemy planes in the target hex. Please check for\nair unit escape and move/destroy "
                       "enemy planes before entering\nthe hex.",
                       "HXM", wxOK);
        return false;
    }
    // At odds 1000 the stack moves in whether or not the player lets the non-combat units be
    // destroyed.
    if (odds == 1000) {
        if (AskYesNo("Destroy enemy non-combat units?", "HXM")) {
            const int n = DestroyHexUnits(tc, tr);
            ShowMessageBox(StrPrintf("Destroyed %d enemy non-combat units", n), "HXM", wxOK);
        }
        return true;
    }
    size_t i = 0;
    for (Counter *c = LineSelected; c; c = c->GetNext(), ++i) {
        MyUnit *u = GroundUnit(c);
        const bool germanMotorized = u && u->IsMotorized() && u->IsGerman();
        // Example: at odds 11 a non-German unit pays 2 + 1 = 3; German motorized units pay 1 less,
        // and odds of 12 or more drop the extra 1.
        const int overrunCost = (germanMotorized ? 1 : 2) + (odds >= 12 ? 0 : 1);
        newMP[i] += CalcOverrunZOCAdjust(c, cur.x, cur.y, dir) - overrunCost;
        // One counter short of MP refuses the overrun for the whole stack; the required MP shown
        // is what is left minus the new result.
        if (newMP[i] < 0) {
            const int left = c->GetMP();
            const std::string question =
                StrPrintf("This unit has not enough MP's for overrun (%d required, %d left, odds %d:1)\n%s\n\n",
                          left - newMP[i], left, odds, MoveLongText(c).c_str()) +
                StrPrintf(DESIGNATE, a);
            if (AskYesNo(question, CANT_GO))
                DesignateAttack(dir, tc, tr);
            return false;
        }
    }
    // The player is asked only after every counter can pay; a No leaves the stack where it is.
    if (!AskYesNo(StrPrintf("Do you want to make an overrun?\n\nOdds: %d:1", odds), "Overrun"))
        return false;
    const int n = DestroyHexUnits(tc, tr);
    ShowMessageBox(StrPrintf("Crushed %d enemy units", n), "HXM", wxOK);
    return true;
}

void MyMap::ShowMovedUnits(int c, int r, int repaintOld) {
    const wxPoint old = cur;
    UnhiliteHex();
    if (unitWindow) {
        unitWindow->Clear();
        unitWindow->AddUnits(LineSelected);
        unitWindow->MarkAllRowsSelected();
        unitWindow->AddUnits(GetSit(c, r)->GetStack());
        unitWindow->RefreshList();
    }
    cur = wxPoint(c, r);
    UpdateHexStack(old.x, old.y);
    UpdateHexStack(c, r);
    if (repaintOld)
        PaintHex(old.x, old.y);
    PaintHex(c, r);
    HiliteHex(c, r, 0);
    if (pathWalking) {
        // Each step is shown before the pause, or the walk shows no step.
        Update();
        wxMilliSleep(50);
    } else {
        ShowMoveRange(1);
    }
    modified = 1;
}
