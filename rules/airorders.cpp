// The air commands that change what the selected planes do without moving
// them: Stage, Land, interception, the CAP switches, naval patrol and the
// operative state.
#include "mapview/mymap.h"
#include "rules/airops.h"
#include "rules/combat.h"

#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/hxmmessage.h"
#include "model/missions.h"
#include "model/rulevalues.h"
#include "model/sit.h"

// Stage lifts the selection again from this hex with full range: all must be the player's own air
// groups, none may have staged, and under the old capacity system the hex needs a free slot for
// each.
void MyMap::CmStage() {
    if (!LineSelected) {
        ShowSelectUnitsFirst();
        return;
    }
    int n = 0;
    // n is bumped in the loop header, so it ends as the length of the selection.
    for (Counter *k = LineSelected; k; k = k->GetNext(), ++n)
        if (!AirGroup(k) || k->GetSide() != CurrentPlayer) {
            AirNote("Only your own planes can stage");
            return;
        }
    const int freeCapacity = GetFreeAFCapacity(cur.x, cur.y);
    if (NewAFCapacitySystem == 0 && freeCapacity < n) {
        AirMessage(StrPrintf("There is not enough airfield capacity here\n(%d required, %d available)", n,
                             freeCapacity));
        return;
    }
    for (Counter *k = LineSelected; k; k = k->GetNext())
        if (AirGroup(k)->HasStaged()) {
            AirMessage("The following unit has already staged:\n" + CombatText(k));
            return;
        }
    // The takeoff below sees the planes landed; a refused or cancelled one
    // must leave them as they were, flying and with their points.
    struct Before {
        MyAirUnit *plane;
        int flying, mp;
    };
    std::vector<Before> before;
    for (Counter *k = LineSelected; k; k = k->GetNext()) {
        MyAirUnit *a = AirGroup(k);
        before.push_back({a, a->IsFlying(), a->GetMP()});
        // With flying cleared CmTakeoff treats each plane as landed, and full points keep its
        // no-movement-points refusal away.
        a->SetFlying(0);
        a->SetMP(a->GetMA());
    }
    if (!CmTakeoff()) {
        for (const Before &b : before) {
            b.plane->SetFlying(b.flying);
            b.plane->SetMP(b.mp);
        }
        return;
    }
    // After the takeoff each plane is marked staged and its points go back to its full allowance,
    // replacing what the takeoff gave; a plane with an allowance of 8 flies on with 8.
    for (Counter *k = LineSelected; k; k = k->GetNext()) {
        MyAirUnit *a = AirGroup(k);
        a->SetStaged(1);
        a->SetMP(a->GetMA());
    }
    AirMessage("Staging done, range is now back at maximum");
    RefreshUnitList();
}

// Only the player's own counters may land, on a hex the player owns; without airfield capacity the
// player is asked first, and non-planes or planes on the ground are passed over.
void MyMap::CmLand() {
    if (!LineSelected || !IsCurHexValid()) {
        ShowSelectUnitsFirst();
        return;
    }
    for (Counter *k = LineSelected; k; k = k->GetNext())
        if (k->GetSide() != CurrentPlayer) {
            AirMessage("Can't land enemy planes!");
            return;
        }
    if (GetSit(cur.x, cur.y)->GetOwner() != CurrentPlayer) {
        AirMessage("Can't land to enemy owned hex!");
        return;
    }
    if (GetAFCapacity(cur.x, cur.y) == 0 &&
        ShowMessageBox("There is no functioning airbase here, still land?", "HXM", wxYES_NO) != wxYES)
        return;
    bool crashNoted = false;
    for (Counter *k = LineSelected; k; k = k->GetNext()) {
        MyAirUnit *a = AirGroup(k);
        if (!a || !a->IsFlying())
            continue;
        // The crash-landing note appears once per command, however many day planes flew at night.
        if (a->IsNight() && a->GetSpecialCapability() != AIR_SPECIAL_NIGHT && !crashNoted) {
            AirMessage("NOTE: day air units flying night mission,\nyou should check for crash landing!");
            crashNoted = true;
        }
        a->SetFlying(0);
        // A staging plane lands with full points and the staged mark; any other ends its mission
        // with no points, inoperative and with no orders.
        if (a->GetOrders() == MISSION_STAGING) {
            a->SetMP(a->GetMA());
            a->SetStaged(1);
        } else {
            a->SetMP(0);
            a->SetOperative(0);
            a->SetOrders(MISSION_NONE);
        }
    }
    modified = 1;
    RefreshUnitList();
}

// Gives the selection intercept orders over the current hex; it needs an enemy air group here and
// every selected counter to be an own flying plane that has not fought, else it changes no orders
// and shows why.
void MyMap::AssignInterception() {
    if (cur.x < 0 || cur.y < 0)
        return;
    if (!LineSelected) {
        AirMessage("First select interceptors you wish to use in the air combat!");
        return;
    }
    bool enemy = false;
    if (MySit *s = GetSit(cur.x, cur.y))
        for (Counter *k = s->GetStack(); k; k = k->GetNext())
            enemy = enemy || (AirGroup(k) && k->GetSide() != CurrentPlayer);
    if (!enemy) {
        AirMessage("There are no enemy planes to be intercepted here!");
        return;
    }
    for (Counter *k = LineSelected; k; k = k->GetNext()) {
        MyAirUnit *a = AirGroup(k);
        // An empty refusal means the counter passes; the fought message names the plane through
        // CombatText.
        const std::string refusal = !a                           ? "Only planes can intercept enemy planes!"
                                    : k->GetSide() != CurrentPlayer ? "Select your own planes!"
                                    : !a->IsFlying()                ? "All your planes must takeoff first!"
                                    : a->TestFlag(AF_FOUGHT)
                                        ? "The following unit has already fought in air combat:\n" + CombatText(k)
                                        : "";
        if (!refusal.empty()) {
            AirMessage(refusal);
            return;
        }
    }
    for (Counter *k = LineSelected; k; k = k->GetNext())
        k->SetOrders(MISSION_INTERCEPT);
    modified = 1;
    RefreshUnitList();
}

namespace {

// The selected planes flying combat air patrol take the mission.
void switch_cap(int mission) {
    // Planes flying CAP take the mission; every other selected counter shows its own message, so a
    // mixed selection switches the CAP planes and shows a box for each of the rest.
    for (Counter *k = LineSelected; k; k = k->GetNext()) {
        if (AirGroup(k) && k->GetOrders() == MISSION_CAP)
            k->SetOrders(mission);
        else
            AirMessage("Select planes flying CAP!");
    }
}

}  // namespace

void MyMap::CmCapToInterception() {
    if (!LineSelected) {
        AirMessage("Select some planes flying CAP first");
        return;
    }
    switch_cap(MISSION_INTERCEPT);
    modified = 1;
    RefreshUnitList();
}

void MyMap::CmCapToEscort() {
    if (!LineSelected) {
        AirMessage("Select some planes flying CAP first");
        return;
    }
    switch_cap(MISSION_ESCORT);
    modified = 1;
    RefreshUnitList();
}

void MyMap::CmNavalPatrol() {
    if (!LineSelected) {
        ShowSelectUnitsFirst();
        return;
    }
    // Sets the patrol flag plane by plane and stops at the first counter that is not a plane; the
    // planes before it keep the flag, and the side is not checked.
    for (Counter *k = LineSelected; k; k = k->GetNext()) {
        MyAirUnit *a = AirGroup(k);
        if (!a) {
            AirMessage("Only planes can fly naval patrol");
            break;
        }
        a->SetNavalPatrol(1);
    }
    modified = 1;
    RefreshUnitList();
}

void MyMap::CmToggleOperative() {
    if (!LineSelected) {
        ShowSelectUnitsFirst();
        return;
    }
    // Flips each plane between operative and not; the first non-plane or enemy counter stops the
    // loop, and the planes before it stay flipped.
    for (Counter *k = LineSelected; k; k = k->GetNext()) {
        MyAirUnit *a = AirGroup(k);
        if (!a) {
            AirNote("Only air groups can be made active/deactive");
            break;
        }
        if (k->GetSide() != CurrentPlayer) {
            AirNote("You can only active/deactive your own air groups");
            break;
        }
        a->SetOperative(!a->IsOperative());
    }
    modified = 1;
    RefreshUnitList();
}
