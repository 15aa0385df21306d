// Administrative movement: half the tactical costs, along roads and railroads
// wherever the terrain is hard, and never next to the enemy.
#include "mapview/mymap.h"

#include "model/counter.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/hextype.h"
#include "model/hxmmessage.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/unit.h"
#include "rules/movetext.h"

#include <vector>

namespace {

// Weather zones F and G, where only clear terrain takes administrative moves
// off the roads.
bool InZoneFOrG(const MyHex *h) { return h->GetWeatherZone() == 5 || h->GetWeatherZone() == 6; }

// Only unit counters can be out of supply here. Counters of other kinds read as supplied.
bool IsOutOfSupply(Counter *c) {
    return c->GetKind() == CNT_UNIT && static_cast<MyUnit *>(c)->GetSupply() == SUPPLY_OUT;
}

// The MP and half-MP flag that one counter would have after the move.
struct AdminResult {
    int mp;
    int half;
};

}  // namespace

void MyMap::AdminMove(int dir) {
    // Nothing happens unless there is a selected line and IsOwnCounter accepts it.
    if (!LineSelected || !IsOwnCounter(LineSelected))
        return;
    int tc, tr;
    if (!TargetOnMap(dir, &tc, &tr))
        return;
    // The move always starts from the current hex, cur.
    const int fc = cur.x, fr = cur.y;
    const MyHex *target = GetHex(tc, tr);
    // A road, railroad or light railroad along the side lifts the terrain limits below.
    const bool track = IsRoadSide(fc, fr, dir) || IsRailroadSide(fc, fr, dir) || IsLightRailroadSide(fc, fr, dir);
    const bool zoneFG = InZoneFOrG(target);
    // Off the tracks, under the clear-only option or in zones F and G, non-clear terrain only
    // raises a question the player may override. Elsewhere off the tracks, the limits refuse the
    // move outright.
    if (!track && (OnlyClearAdmin || zoneFG)) {
        const char *why = OnlyClearAdmin ? "(KalD style, see 'Options->Rules->Movement')" : "(Weather zones F and G)";
        std::string question;
        if (target->GetTerrainType() != TERRAIN_CLEAR)
            question = StrPrintf("Administrative movement: Only clear terrain is allowed!\n%s.\n\nStill move?", why);
        else if (IsNonClearSide(fc, fr, dir))
            question = StrPrintf("Administrative movement: Can't cross non-clear hexsides\n%s.Still move?", why);
        // An empty question means the step broke no limit, so the move goes ahead without asking.
        if (!question.empty() && !AskYesNo(question))
            return;
    } else if (!track) {
        const char *refusal = nullptr;
        if (target->GetTerrainType() == TERRAIN_MOUNTAIN)
            refusal = "Administrative movement: Can't move to mountain hex";
        else if (IsMountainSide(fc, fr, dir))
            refusal = "Administrative movement: Can't cross mountain hexside";
        else if (IsMajorRiverSide(fc, fr, dir))
            refusal = "Administrative movement: Can't cross major river";
        else if (IsProhibitedSide(fc, fr, dir))
            refusal = "Administrative movement: prohipited hexside";
        if (refusal) {
            ShowMovementFailed(refusal);
            return;
        }
    }
    // These three checks apply on tracks too. The start and end hexes must not be next to the
    // enemy, and the end hex must be owned by the mover.
    if (IsAdjacentToEnemy(fc, fr)) {
        ShowMovementFailed("Administrative movement: can't start from enemy adjacent hex");
        return;
    }
    if (GetSit(tc, tr)->GetOwner() != CurrentPlayer) {
        ShowMovementFailed("Administrative movement: can't enter enemy owned hex");
        return;
    }
    if (IsAdjacentToEnemy(tc, tr)) {
        ShowMovementFailed("Administrative movement: can't move adjacent to enemy units");
        return;
    }

    // Harassment hits in the hex being left are charged in full to each counter.
    const int harassment = GetSit(fc, fr)->GetHarassmentHits();
    // Worked out for every counter before any is changed.
    std::vector<AdminResult> results;
    // Any counter that stops the move ends the method before the second loop sets MP, so no
    // counter's MP changes unless all of them can pay.
    for (Counter *c = LineSelected; c; c = c->GetNext()) {
        if (!CancelConstruction(c))
            return;
        if (IsOutOfSupply(c) && !AllowUxAdminMove &&
            !AskYesNo(StrPrintf("The following unit is out of supply, still use administrative movement?\n%s",
                                MoveLongText(c).c_str())))
            return;
        // Costs are halved; an odd cost takes the half MP held over, or
        // leaves one.
        const int cost = CalcMoveCost(c, fc, fr, dir);
        // For example, cost 5, harassment 1 and MP 10 with no half held give 10 - (2 + 1) = 7. The
        // odd point then takes one more MP and holds a half, leaving 6 with the half set.
        AdminResult res = {c->GetMP() - (cost / 2 + harassment), c->HasHalfMP()};
        if (cost % 2) {
            if (res.half) {
                res.half = 0;
            } else {
                res.mp -= 1;
                res.half = 1;
            }
        }
        // One counter short of MP stops the move for the whole selection.
        if (res.mp < 0)
            return;
        results.push_back(res);
    }
    size_t i = 0;
    // i follows results in the same order, since the selected list is unchanged between the two
    // loops.
    for (Counter *c = LineSelected; c; c = c->GetNext(), ++i) {
        // Each step is recorded for replay before the counter's state changes.
        c->PushReplay(dir2replay(dir));
        c->SetMP(results[i].mp);
        c->SetHalfMP(results[i].half);
        c->SetUsedAdminMove(1);
    }
    ShowMovedUnits(tc, tr, 0);
}
