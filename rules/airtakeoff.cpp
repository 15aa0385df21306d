// Takeoff: the checks of the selected planes, the Takeoff dialog's task and
// the movement points, flags and mission each plane takes off with.
#include "mapview/mymap.h"
#include "rules/airops.h"
#include "rules/combat.h"

#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/hxmmessage.h"
#include "model/missions.h"
#include "model/rulevalues.h"
#include "model/sit.h"

#include <algorithm>

// Shared through airops.h; carries_bombs in the combat arithmetic uses it too.
bool is_fighter(const MyAirUnit *a) { return a->GetAirType() == AIR_FIGHTER || a->GetAirType() == AIR_HEAVY_FIGHTER; }

namespace {

bool is_glider(const MyAirUnit *a) { return a->GetAirType() == AIR_GLIDER || a->GetAirType() == AIR_HEAVY_GLIDER; }
bool night_capable(const MyAirUnit *a) { return a->GetSpecialCapability() == AIR_SPECIAL_NIGHT; }

// True also for an empty selection.
bool all_flying() {
    for (Counter *k = LineSelected; k; k = k->GetNext())
        if (!k->IsFlying())
            return false;
    return true;
}

// Movement points a plane takes off with for the mission.
int takeoff_points(MyAirUnit *a, int mission, int extended) {
    // Extended range doubles the allowance, interception halves it, transfer triples it and
    // staging scales it by StageRange in whole steps of 50: StageRange 150 and an allowance of 8
    // give 8 * 3 / 2 = 12. Products go through ClampAirMP, so a transfer with 100 becomes 255.
    const long ma = a->GetMA();
    if (extended)
        return ClampAirMP(ma * 2);
    switch (mission) {
    case MISSION_BOMBING: {
        const int type = a->GetAirType();
        const bool slow = type == AIR_BOMBER || type == AIR_TRANSPORT || type == AIR_HEAVY_TRANSPORT;
        if (OnDemandAirMissions && CurrentPlayer != PhasingPlayer && Phase == PHASE_COMBAT && slow)
            return (int)(ma / 2);
        return a->GetMP();
    }
    case MISSION_INTERCEPT:
        return (int)(ma / 2);
    case MISSION_TRANSFER:
        return ClampAirMP(ma * 3);
    case MISSION_STAGING:
        return ClampAirMP(ma * (StageRange / 50) / 2);
    default:
        return a->GetMP();
    }
}

}  // namespace

// Returns 1 at once when the whole selection already flies, which lets AirMove and CmStage go on
// without a dialog. Otherwise it checks the landed planes, asks the Takeoff dialog, checks again
// against the task, and only then changes landed planes.
int MyMap::CmTakeoff() {
    if (all_flying())
        return 1;
    if (!OnDemandAirMissions && CurrentPlayer != PhasingPlayer && Phase != PHASE_REACTION)
        AirNote("NOTE:\nYou are using traditional air mission rules, non-phasing\nplayer can only fly patrol attacks "
                "and air unit escape\ntransfer missions\n");

    // Only landed planes are counted: non-fighters for the reaction phase rule, and all but
    // gliders for airfield capacity.
    int nonFighters = 0, capacityUsers = 0;
    for (Counter *k = LineSelected; k; k = k->GetNext()) {
        MyAirUnit *a = AirGroup(k);
        if (!a) {
            AirError(CombatText(k) + " can't fly!");
            return 0;
        }
        if (a->IsFlying())
            continue;
        nonFighters += !is_fighter(a);
        capacityUsers += !is_glider(a);
        // A landed plane is refused for being inoperative, having no points or being aborted, in
        // that order, before its side is tested.
        const char *refusal = !a->IsOperative() ? " is inoperative!"
                              : a->GetMP() == 0 ? " has no movement points left!"
                              : a->IsAborted()  ? " is aborted!"
                                                : nullptr;
        if (refusal) {
            AirError(CombatText(a) + refusal);
            return 0;
        }
        if (a->GetSide() != CurrentPlayer) {
            AirNote("Wrong side");
            return 0;
        }
    }
    if (Phase == PHASE_REACTION && nonFighters > 0) {
        AirMessage("Only fighters can takeoff in the reaction phase!");
        return 0;
    }
    // Under the old capacity system a shortage only asks; the player can take off anyway.
    const int freeCapacity = GetFreeAFCapacity(cur.x, cur.y);
    if (NewAFCapacitySystem == 0 && freeCapacity < capacityUsers &&
        !AirQuestion(StrPrintf("There is not enough airfield capacity here\n(%d required, %d available)\n\nStill "
                               "takeoff?",
                               capacityUsers, freeCapacity)))
        return 0;
    if (!OnDemandAirMissions && Phase == PHASE_EXPLOITATION && capacityUsers > 0 &&
        !AirQuestion("No takeoffs allowed in the exploitation phase when\nusing traditional air mission "
                     "rules\n\nStill takeoff?"))
        return 0;

    int mission = 0, extended = 0, night = 0, jettison = 0;
    if (!AskTakeoffTask(&mission, &extended, &night, &jettison))
        return 0;
    if (mission == MISSION_NONE) {
        AirMessage("You must select mission type");
        return 0;
    }

    // This second pass refuses before any plane changes; a naval patrol plane only gets a note
    // when bombing and must be confirmed for any other mission.
    for (Counter *k = LineSelected; k; k = k->GetNext()) {
        MyAirUnit *a = AirGroup(k);
        if (a->IsFlying())
            continue;
        if (a->IsNavalPatrol()) {
            if (mission == MISSION_BOMBING)
                AirError("NOTE: " + CombatText(a) + " is assigned to naval patrol");
            else if (!AirQuestion(CombatText(a) + " is assigned to naval patrol, still takeoff with this mission?"))
                return 0;
        }
        const char *refusal = mission == MISSION_STAGING && a->HasStaged() ? "Planes may stage only once"
                              : extended && mission == MISSION_INTERCEPT
                                  ? "Can't fly interception missions at extended range"
                              : night && !night_capable(a) && mission == MISSION_ESCORT
                                  ? "Can't fly escort missions at night"
                                  : nullptr;
        if (refusal) {
            AirNote(refusal);
            return 0;
        }
    }

    for (Counter *k = LineSelected; k; k = k->GetNext()) {
        MyAirUnit *a = AirGroup(k);
        if (a->IsFlying())
            continue;
        a->SetMP(takeoff_points(a, mission, extended));
        // Extended range and night are only ever set here, never cleared, while jettison and
        // orders take the dialog's values.
        if (extended)
            a->SetExtendedRange(1);
        if (night)
            a->SetNight(1);
        a->SetJettison(jettison);
        a->SetOrders(mission);
        a->SetFlying(1);
    }
    // Adds at most the free capacity to the hex's capacity value, capped at MAX_AF_CAPACITY: with
    // 2 free and 5 users it grows by 2.
    if (NewAFCapacitySystem == 0) {
        if (MySit *s = GetSit(cur.x, cur.y))
            s->SetAFCapacity(std::min(MAX_AF_CAPACITY, s->GetAFCapacity() + std::min(capacityUsers, freeCapacity)));
        modified = 1;
    }
    RefreshUnitList();
    if (pathWalking) {
        rangeRedraw = 2;
        Refresh();
    }
    return 1;
}
