// Train and strategic rail movement: along railroads of the right gauge, in
// own hexes out of the enemy's zones of control.
#include "mapview/mymap.h"

#include "model/counter.h"
#include "model/gamestate.h"
#include "model/hxmmessage.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/unit.h"
#include "rules/movetext.h"

#include <wx/msgdlg.h>

#include <algorithm>

namespace {

// Strategic rail movement: the first step from the home hex gives these
// points; each hex costs one, and twenty more for each harassment hit of
// the hex left.
const int STRATEGIC_POINTS = 200;

// The wordings of the refusals of one kind of rail movement.
struct RailTexts {
    const char *noRailroad, *gauge, *broken, *bridge, *enemyHex, *enemyZOC;
};

const RailTexts TRAIN_TEXTS = {
    "Train movement: no railroad",
    "Train movement: wrong rail gauge, move anyway?",
    "Train movement: railroad is broken",
    "Train movement: bridge is broken",
    "Train movement: can't move to enemy owned hex",
    "Train movement: can't enter enemy ZOC\n(unless the hex is occupied by a friendly\n)unit that does not move at "
    "all).",
};

const RailTexts STRATEGIC_TEXTS = {
    "Strategic movement: no railroad",
    "Strategic movement: wrong rail gauge, move anyway?",
    "Strategic movement: railroad is broken",
    "Strategic movement: bridge is broken",
    "Strategic movement: can't enter enemy hex",
    "Strategic movement: can't enter enemy ZOC",
};

// Whether the rail step from `cur` in dir into (tc, tr) may be made; the
// refusal or the No to the gauge question has been shown when not.
bool RailStepAllowed(const MyMap &map, int dir, int tc, int tr, const RailTexts &texts, bool checkGauge) {
    if (!map.IsRailroadSide(cur.x, cur.y, dir)) {
        MyMap::ShowMovementFailed(texts.noRailroad);
        return false;
    }
    // Axis trains run on narrow gauge (0), Allied trains on wide (1).
    const MySit *target = map.GetSit(tc, tr);
    if (checkGauge && target->GetGauge() != CurrentPlayer && !AskYesNo(texts.gauge))
        return false;
    const char *refusal = nullptr;
    if (target->IsRailBroken())
        refusal = texts.broken;
    else if (map.GetBridgeBreak(cur.x, cur.y, dir))
        refusal = texts.bridge;
    else if (target->GetOwner() != CurrentPlayer || map.IsEnemyHex(tc, tr))
        refusal = texts.enemyHex;
    else if (map.IsInEnemyZOC(tc, tr) && !map.IsOccupiedOwnHex(tc, tr))
        refusal = texts.enemyZOC;
    if (refusal)
        MyMap::ShowMovementFailed(refusal);
    return !refusal;
}

// A ground unit of the stack that has not moved at all.
bool HasUnmovedUnit(const MySit *s) {
    for (Counter *c = s->GetStack(); c; c = c->GetNext())
        if (c->GetKind() == CNT_UNIT && c->GetMP() == c->GetMA())
            return true;
    return false;
}

}  // namespace

void MyMap::TrainMove(int dir) {
    int tc, tr;
    GetAdjacentHex(dir, cur.x, cur.y, &tc, &tr);
    if (!RailStepAllowed(*this, dir, tc, tr, TRAIN_TEXTS, !NoGaugeChk))
        return;
    const MySit *from = GetSit(cur.x, cur.y);
    const int harassment = from->GetHarassmentHits();
    if (IsInEnemyZOC(cur.x, cur.y) && !HasUnmovedUnit(from) &&
        !AskYesNo("Target hex is in the enemy ZOC,\nit should be occupied by own unit that does not\nmove at all or "
                  "entering the hex with operative\nrail movement is prohibited.\n\nStill move?"))
        return;
    for (Counter *c = LineSelected; c; c = c->GetNext()) {
        if (!CancelConstruction(c))
            return;
        // A step that starts a new MP of rail movement needs one MP more
        // than the harassment takes.
        const int left = c->GetMP();
        int needed = 0;
        if (harassment > 0 && left < harassment)
            needed = harassment;
        else if (c->GetRailRemainder() == 0 && left == harassment)
            needed = harassment + 1;
        if (needed) {
            ShowMessageBox(StrPrintf("Not enough MP's (%d required, %d left)", needed, left), "HXM", wxOK);
            return;
        }
    }
    for (Counter *c = LineSelected; c; c = c->GetNext()) {
        c->PushReplay(dir2replay(dir));
        int mp = c->GetMP() - harassment;
        if (c->GetRailRemainder() > 0) {
            c->SetRailRemainder(c->GetRailRemainder() - 1);
        } else {
            // A unit without a rail factor pays an MP for every hex.
            c->SetRailRemainder(std::max(0, c->GetRailFactor() - 1));
            mp -= 1;
        }
        c->SetMP(mp);
    }
    ShowMovedUnits(tc, tr, 0);
}

void MyMap::StrategicMove(int dir) {
    int tc, tr;
    GetAdjacentHex(dir, cur.x, cur.y, &tc, &tr);
    if (!RailStepAllowed(*this, dir, tc, tr, STRATEGIC_TEXTS, true))
        return;
    const int cost = 1 + 20 * GetSit(cur.x, cur.y)->GetHarassmentHits();
    const auto atHome = [](Counter *c) {
        int hx, hy;
        c->GetPosition(&hx, &hy);
        return cur.x == hx && cur.y == hy;
    };
    for (Counter *c = LineSelected; c; c = c->GetNext()) {
        if (!CancelConstruction(c))
            return;
        // At home the step is paid from the points it grants.
        if ((atHome(c) ? STRATEGIC_POINTS : c->GetMP()) < cost)
            return;
    }
    for (Counter *c = LineSelected; c; c = c->GetNext()) {
        if (atHome(c)) {
            c->SetMP(STRATEGIC_POINTS);
            c->ClearReplay();
        }
        c->PushReplay(dir2replay(dir));
        c->SetUsedStrategicMove(1);
        c->SetMP(c->GetMP() - cost);
    }
    ShowMovedUnits(tc, tr, 0);
}
