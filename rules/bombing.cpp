// Resolve Bombing: one combined attack of the selected planes on the
// selected hex, and the hit table it rolls against.
#include "mapview/mymap.h"
#include "rules/airops.h"
#include "rules/combat.h"

#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/hxmmessage.h"
#include "model/missions.h"
#include "model/rulevalues.h"
#include "model/ship.h"
#include "model/sit.h"

#include <wx/textdlg.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {

// Capability code compared with CAP_TORPEDO when deciding the anti-shipping die bonus.
const int CAP_ANTI_SHIPPING = 5;
// Port kinds as GetPortKind reports them; ApplyBombHit uses them to set the hits per port hit to 0
// or 2, with 1 for any other kind.
const int PORT_STRONG_NATURAL = 1;
const int PORT_ARTIFICIAL = 2;

// A plane's share of the attack.
long double bombing_points(MyAirUnit *a, int mission, int night, int *strafing) {
    // On a night mission, a plane without the night capability bombs at half strength.
    const bool dayPlane = night && a->GetSpecialCapability() != AIR_SPECIAL_NIGHT;
    long double p;
    if (mission >= MISSION_STRAT_RAIL && mission <= MISSION_STRAT_GENERAL) {
        p = a->GetStrategicBombing();
    } else if (mission == MISSION_PLANES && is_fighter(a)) {
        p = a->GetTacticalBombing() + 1;
        ++*strafing;
    } else {
        p = a->GetTacticalBombing();
        if (is_fighter(a) && a->HasJettisoned())
            p *= THIRD;
    }
    // The night and range cuts compound: tactical 6, night without night capability and extended
    // range gives 6 * 0.5 * THIRD.
    if (dayPlane)
        p *= 0.5L;
    if (a->IsExtendedRange())
        p *= THIRD;
    return p;
}

// Harassment hits of the target hex and of each neighbour by strength.
void harassment_hits(int s, int *target, int *adjacent) {
    *target = s < 2 ? 0 : s < 4 ? 1 : 2;
    *adjacent = s < 10 ? 0 : s < 20 ? 1 : 2;
}

// The answer's leading integer in the C library's automatic base; 0 when
// there is none.
int strength_of(const std::string &answer) {
    // errno is reset so a range error from this call is not mixed up with an earlier one.
    errno = 0;
    // Base 0 accepts decimal, a 0x prefix for hex and a leading 0 for octal.
    const long v = strtol(answer.c_str(), nullptr, 0);
    // strtol saturates at the long limits; these are then clamped again to the int range.
    return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : (int)v;
}

// Collects counters of the given kind that do not belong to the current player, in stack order.
std::vector<Counter *> enemies_of_kind(const MySit *s, int kind) {
    std::vector<Counter *> out;
    for (Counter *k = s->GetStack(); k; k = k->GetNext())
        if (k->GetKind() == kind && k->GetSide() != CurrentPlayer)
            out.push_back(k);
    return out;
}

}  // namespace

// Returns 2 for a hit and 1 for a miss. Strength 0 always misses, while a negative strength or one
// above 16 needs only a 1, so every die hits. Example: strength 7 needs 4, so a die of 4 returns
// 2.
int bombhit(int strength, int die) {
    int needs;
    if (strength == 0)
        return 1;
    if (strength < 0 || strength > 16)
        needs = 1;
    else if (strength == 1)
        needs = 6;
    else if (strength <= 4)
        needs = 5;
    else if (strength <= 8)
        needs = 4;
    else if (strength <= 12)
        needs = 3;
    else
        needs = 2;
    return die >= needs ? 2 : 1;
}

// Finds the lowest die from 1 to 6 that hits by asking bombhit; 7 means no die hits, as for
// strength 0. Example: strength 10 gives 3.
int bombhitneeds(int strength) {
    for (int die = 1; die <= 6; ++die)
        if (bombhit(strength, die) == 2)
            return die;
    return 7;
}

// Checks the hex and the selection, sums the selected planes' strength and checks the mission's
// target. It then lets the player confirm the strength, rolls or applies harassment, clears the
// planes' missions and applies any destruction after the selection is released.
void MyMap::CmResolveBombing() {
    if (!IsCurHexValid()) {
        ShowSelectHexFirst();
        return;
    }
    MySit *sit = GetSit(cur.x, cur.y);
    MyHex *hex = GetHex(cur.x, cur.y);
    if (!sit->IsAirTarget()) {
        AirMessage("There are no planes with assigned bombing mission here!\n\nYou must assign mission to your "
                   "planes\nbefore you can resolve one!");
        return;
    }
    if (!LineSelected) {
        AirMessage("Select bombers that will bomb at this time.\nNOTE: bombers strengh is summed and only "
                   "one\n            attack is made.");
        return;
    }
    // Every selected counter must be an own plane before AirGroup results below are dereferenced
    // without a check.
    for (Counter *k = LineSelected; k; k = k->GetNext())
        if (!AirGroup(k) || k->GetSide() != CurrentPlayer) {
            AirMessage("Please select only your own planes");
            return;
        }

    // The first selected plane sets the mission and day/night that every other plane must match.
    MyAirUnit *lead = AirGroup(LineSelected);
    const int mission = lead->GetOrders();
    const int night = lead->IsNight();
    float total = 0.0f;
    for (Counter *k = LineSelected; k; k = k->GetNext()) {
        MyAirUnit *a = AirGroup(k);
        if (a->GetOrders() != mission) {
            AirMessage("All planes must have same mission");
            return;
        }
        if (a->IsNight() != night) {
            AirMessage("You can't combine planes with day mission and planes\nwith night mission");
            return;
        }
        int strafing = 0;
        // Each plane's share is added in long double and stored back as float.
        total = (float)(total + bombing_points(a, mission, night, &strafing));
        // The strafing note is shown once for each fighter strafing the airbase.
        if (strafing)
            AirInfo("Fighters strafing airbase: +1 added to bombing strength");
    }
    const int weather = GetHexWeather(cur.x, cur.y);
    // Mud or snow halves the total: 9.5 becomes 4.75, and s is then 4.
    if (weather == WEATHER_MUD || weather == WEATHER_SNOW)
        total *= 0.5f;
    int s = (int)total;

    // Applies to mission codes from MISSION_GROUND_SUPPORT through MISSION_PORT.
    if (night && mission >= MISSION_GROUND_SUPPORT && mission <= MISSION_PORT &&
        !AirQuestion("Tactical bombing at night is against rules, still bomb?"))
        return;

    Counter *target = nullptr;
    // The airfield and railroad notes do not stop the attack. The ship and plane missions need a
    // chosen target; missions not listed stop here.
    switch (mission) {
    case MISSION_AIRFIELD:
        if (GetAFCapacity(cur.x, cur.y) <= 0)
            AirMessage("NOTE: there seems to be no airbase here...");
        break;
    case MISSION_RAILROAD:
        if (!HasRailroad(cur.x, cur.y))
            AirMessage("NOTE: there seems to be no railroad here...");
        break;
    case MISSION_SHIP_IN_PORT:
    case MISSION_NAVAL_PATROL:
    case MISSION_PLANES: {
        const bool planes = mission == MISSION_PLANES;
        const std::vector<Counter *> targets = enemies_of_kind(sit, planes ? CNT_AIRUNIT : CNT_SHIP);
        if (targets.empty()) {
            AirMessage(planes ? "No targets, you should cancel this mission" : "No targets");
            return;
        }
        // A dialog closed without a chosen row is as good as Cancel.
        target = AskBombingTarget(targets);
        if (!target)
            return;
        break;
    }
    case MISSION_COASTAL:
        if (CalcCoastalDefence(cur.x, cur.y) == 0 &&
            !AirQuestion("There are no castal defences here to bomb, bomb anyway?"))
            return;
        break;
    case MISSION_PORT:
    case MISSION_STRAT_PORT:
        if (hex->GetPortType() == 0 && !AirQuestion("There is no port here to bomb, bomb anyway?"))
            return;
        break;
    case MISSION_AIRDROP:
        if ((hex->GetTerrainType() == TERRAIN_SEA || hex->GetTerrainType() == TERRAIN_RESTRICTED_WATER) &&
            !AirQuestion("Really drop cargo to the sea?"))
            return;
        break;
    case MISSION_MINELAYING:
        if (hex->GetTerrainType() != TERRAIN_SEA &&
            !AirQuestion("It doesn't make sense to mine non-sea hex, mine anyway?"))
            return;
        break;
    case MISSION_HARASSMENT:
    case MISSION_GENERAL_TACTICAL:
    case MISSION_STRAT_RAIL:
    case MISSION_STRAT_GENERAL:
    case MISSION_TRANSPORT:
        break;
    default:
        AirMessage("Select planes with bombing mission!");
        return;
    }

    // The dialog is pre-filled with the computed strength, which the player may override. An empty
    // answer cancels before any plane is changed.
    const wxString answer = wxGetTextFromUser("Bombing strength:", "HXM", wxString::Format("%d", s), this,
                                              wxDefaultCoord, wxDefaultCoord, true);
    if (answer.empty())
        return;
    // Text without a leading number gives strength 0, which bombhit always treats as a miss.
    s = strength_of(std::string(answer.mb_str(wxConvISO8859_1)));

    Counter *destroyed = nullptr;
    // Harassment hits are added with no die roll.
    if (mission == MISSION_HARASSMENT) {
        int t, a;
        harassment_hits(s, &t, &a);
        sit->SetHarassmentHits(sit->GetHarassmentHits() + t);
        if (a > 0) {
            // The same order as CombatDirs.
            static const int order[6] = {DIR_W, DIR_NW, DIR_SW, DIR_E, DIR_NE, DIR_SE};
            for (int dir : order) {
                int nc, nr;
                // Neighbours off the map are skipped.
                if (!GetAdjacentHex(dir, cur.x, cur.y, &nc, &nr) || !IsOnMap(nc, nr))
                    continue;
                MySit *n = GetSit(nc, nr);
                n->SetHarassmentHits(n->GetHarassmentHits() + a);
                UpdateHitMarkers(nc, nr);
            }
            Refresh();
        }
        AirInfo(StrPrintf("%d harrasment points delivered to the target hex\n%d harrasment points delivered to all "
                          "adjacent hexes",
                          t, a));
    } else {
        // The die modifier gets +1 when every plane is a dive bomber, and another +1 for a
        // ship-in-port mission when every plane is torpedo or anti-shipping capable.
        int m = 0;
        bool allDive = true, allAntiShipping = true;
        for (Counter *k = LineSelected; k; k = k->GetNext()) {
            MyAirUnit *a = AirGroup(k);
            allDive = allDive && a->GetAirType() == AIR_DIVE_BOMBER;
            const int code = a->GetCapabilityCode();
            allAntiShipping = allAntiShipping && (code == CAP_TORPEDO || code == CAP_ANTI_SHIPPING);
        }
        if (allDive) {
            AirInfo("Dive bombers: HXM will add +1 to die roll result");
            ++m;
        }
        if (mission == MISSION_SHIP_IN_PORT && allAntiShipping) {
            AirInfo("Anti-shipping bombers: HXM will add +1 to die roll result");
            ++m;
        }
        int d = 0;
        // The shown need is lowered by the modifier: strength 6 needs 4, so with m = 1 it shows 3.
        if (!AskBombingDie(StrPrintf("Bomb with %d pts, %s%d die mod. Needs %d to hit.", s, m >= 0 ? "+" : "", m,
                                     bombhitneeds(s) - m),
                           &d))
            return;
        if (m != 0) {
            // The modifier is added to the die before bombhit, so it is the modified die that is
            // compared with the need.
            d += m;
            AirInfo(StrPrintf("Die modifier +%d turns result to %d", m, d));
        }
        const bool hit = bombhit(s, d) == 2;
        AirInfo(StrPrintf("%s\n\n(die roll was %d)", hit ? "*** BLAM ***" : "missed!", d));
        if (hit)
            destroyed = ApplyBombHit(mission, target);
    }

    for (Counter *k = LineSelected; k; k = k->GetNext()) {
        MyAirUnit *a = AirGroup(k);
        a->SetOrders(MISSION_NONE);
        // Extended-range planes get twice their movement allowance, passed through ClampAirMP.
        a->SetMP(ClampAirMP(a->IsExtendedRange() ? 2L * a->GetMA() : a->GetMA()));
    }
    ReleaseSelection();
    // The destroyed target is an enemy counter and is removed only after the selection has been
    // released.
    if (destroyed)
        DestroyUnit(destroyed, 1);
    UpdateHitMarkers(cur.x, cur.y);
    // When no own plane in the stack still has a mission, the hex stops being an air target.
    bool missionLeft = false;
    for (Counter *k = sit->GetStack(); k; k = k->GetNext())
        missionLeft = missionLeft || (AirGroup(k) && k->GetSide() == CurrentPlayer && k->GetOrders() != 0);
    if (!missionLeft)
        sit->SetAirTarget(0);
    modified = 1;
    PaintHex(cur.x, cur.y);
}

// Applies one bombing hit for the mission on the current hex. Only the ship cases return a
// counter, which the caller destroys; every other case returns null.
Counter *MyMap::ApplyBombHit(int mission, Counter *target) {
    MySit *sit = GetSit(cur.x, cur.y);
    switch (mission) {
    case MISSION_AIRFIELD:
        AirInfo("One hit damage done to the airfield");
        sit->SetAFHits(sit->GetAFHits() + 1);
        break;
    case MISSION_RAILROAD:
        AirInfo("Railroad is now broken here");
        sit->SetRailBroken(1);
        break;
    case MISSION_SHIP_IN_PORT:
    case MISSION_NAVAL_PATROL: {
        auto *ship = dynamic_cast<MyShip *>(target);
        // A target that is not a ship, or no target at all, takes no hit.
        if (!ship)
            break;
        // A ship that is not a fleet loses a hit and is returned at 0: with 2 hits it keeps 1. A
        // fleet gains a hit and is returned when it reaches its printed strength: with printed
        // strength 3 and 2 hits, it is returned.
        if (!ship->IsFleet()) {
            const int left = ship->GetHits() - 1;
            if (left <= 0)
                return ship;
            ship->SetHits(left, ship->GetPrintedStrength());
            AirInfo(StrPrintf("%s has now only %d hits left!", CombatText(ship).c_str(), left));
        } else {
            const int hits = ship->GetHits() + 1;
            if (hits >= ship->GetPrintedStrength())
                return ship;
            ship->SetHits(hits, ship->GetPrintedStrength());
            AirInfo(StrPrintf("%s now has %d hits!", CombatText(ship).c_str(), hits));
        }
        break;
    }
    case MISSION_PLANES: {
        MyAirUnit *plane = AirGroup(target);
        if (plane) {
            // A plane that is already aborted is destroyed. Otherwise it becomes aborted, and it
            // is removed only when AbortedPlanesToPool is set.
            if (plane->IsAborted()) {
                DestroyUnit(plane, 1);
            } else {
                plane->SetAborted(1);
                if (AbortedPlanesToPool)
                    DestroyUnit(plane, 1);
                else
                    AirInfo(CombatText(plane) + " is now aborted");
            }
        }
        // Attacking planes always also damages the airfield, whether or not a plane was found.
        AirInfo("One hit damage done to the airfield");
        sit->SetAFHits(sit->GetAFHits() + 1);
        break;
    }
    case MISSION_COASTAL:
        AirInfo("One hit damage done to coastal fortifications");
        // Coastal defence hits stop at MAX_CD_HITS.
        sit->SetCDHits(std::min(MAX_CD_HITS, sit->GetCDHits() + 1));
        break;
    case MISSION_GENERAL_TACTICAL:
        AirInfo("Tactical bombing hit delivered to the target hex!\n\nThis result is not handled automatically, "
                "you need\nto apply any special effects manually.");
        break;
    case MISSION_PORT:
    case MISSION_STRAT_PORT: {
        const int kind = GetHex(cur.x, cur.y)->GetPortKind();
        int n = 1;
        if (kind == PORT_STRONG_NATURAL) {
            n = 0;
            AirNote("Strong natural port: please apply hits manualy");
        } else if (kind == PORT_ARTIFICIAL) {
            n = 2;
        }
        const int capacity = GetPortCapacity(cur.x, cur.y);
        int h = sit->GetPortHits() + n;
        // Damage is limited to two hits past capacity: with capacity 3 and 5 hits, one more hit
        // gives h = 6, and 3 - 6 < -1 sets h to 5. The result is further capped at MAX_PORT_HITS.
        if (capacity - h < -1) {
            AirInfo("Port has reached it's maximum damage");
            h = capacity + 2;
        }
        sit->SetPortHits(std::min(MAX_PORT_HITS, h));
        AirInfo(StrPrintf("%d hits damage done to the port", n));
        break;
    }
    case MISSION_STRAT_RAIL:
        AirInfo("Strategic bombing hit delivered to the rail marhsaling yard,\nenemy rail capacity in this rail net "
                "must be temporarily\ndecreased by one in next player turn.");
        // A strategic rail hit also breaks the railroad unless it is already broken.
        if (!sit->IsRailBroken()) {
            AirInfo("Railroad is now broken here");
            sit->SetRailBroken(1);
        }
        break;
    case MISSION_STRAT_GENERAL:
        AirInfo("Strategic bombing hit delivered to the target hex!");
        break;
    case MISSION_AIRDROP:
        AirMessage("Air drop not implemented!\nUse setup mode");
        break;
    case MISSION_TRANSPORT:
        AirMessage("Transport not implemented!\nUse setup mode");
        break;
    case MISSION_MINELAYING:
        AirMessage("Mine laying not implemented!\nUse setup mode");
        break;
    }
    return nullptr;
}
