// The checks made before a phase ends and the bookkeeping done when a new
// phase begins: per-phase counter flags, airfield capacity, the turn start
// of a side (hits, construction, per-turn marks), naval movement points,
// and the clearing of orders and missions in combat and exploitation.
#include "mapview/mymap.h"
#include "rules/phase.h"

#include "model/airunit.h"
#include "model/counter.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/hxmmessage.h"
#include "model/misc.h"
#include "model/missions.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/unit.h"

#include <wx/msgdlg.h>

#include <functional>

namespace {

// Every ship's MP at the start of a naval phase, less any debt it carries over.
const int NAVAL_PHASE_MP = 30;

std::string HexId(const MyMap &map, int c, int r) {
    char id[32] = "";
    if (MyHex *hex = map.GetHex(c, r))
        hex->GetHexId(id, sizeof id);
    return id;
}

std::string ShortText(Counter *counter) {
    char text[COUNTER_TEXT_SIZE] = "";
    counter->GetShortText(text);
    return text;
}

// Hexes column by column, each column from the top row down, and each
// stack from the top: the first counter found in this order is the one
// reported.
Counter *FindCounter(const MyMap &map, const std::function<bool(Counter *)> &match, int *col, int *row) {
    for (int c = 0; c < map.width; ++c)
        for (int r = 0; r < map.height; ++r) {
            MySit *sit = map.GetSit(c, r);
            for (Counter *k = sit ? sit->GetStack() : nullptr; k; k = k->GetNext())
                if (match(k)) {
                    *col = c;
                    *row = r;
                    return k;
                }
        }
    return nullptr;
}

bool IsFlyingAirGroup(Counter *k) { return k->GetKind() == CNT_AIRUNIT && k->IsFlying(); }

// A flying air group of the side on any mission but defensive air support.
std::function<bool(Counter *)> FlyingOnMissionOf(int side) {
    return [side](Counter *k) { return IsFlyingAirGroup(k) && k->GetSide() == side && k->GetOrders() != MISSION_DAS; };
}

// Refuses with "%s is flying ..." or "%s is still flying at %s" when a
// counter matches; true when one did.
bool RefuseFlying(const MyMap &map, const std::function<bool(Counter *)> &match, const char *format) {
    // The format takes the counter's short text first and the hex id second.
    int c = 0, r = 0;
    Counter *k = FindCounter(map, match, &c, &r);
    if (!k)
        return false;
    ShowHxmMessage(StrPrintf(format, ShortText(k).c_str(), HexId(map, c, r).c_str()), wxICON_INFORMATION);
    return true;
}

// An operative air group on the ground that is not a glider counts against the airfield.
bool CountsAsActive(MyAirUnit *a) {
    int type = a->GetAirType();
    return a->IsOperative() && !a->IsFlying() && type != AIR_GLIDER && type != AIR_HEAVY_GLIDER;
}

}  // namespace

void ShowPlainMessage(const std::string &text) {
    wxMessageBox(wxString(text.c_str(), wxConvISO8859_1), wxMessageBoxCaptionStr, wxOK | wxICON_INFORMATION);
}

int MyMap::CanEndPhase() {
    UnselectAllUnits();
    switch (Phase) {
    case PHASE_MOVEMENT:
        // A set CMV only brings a note; it never blocks the end of the phase.
        if (CMV)
            ShowHxmMessage("NOTE: your combat markers are still visible, you can hide\n"
                           "them by using 'View->Show Combat Markers' command",
                           wxICON_INFORMATION);
        // The movement phase ends only when no flying air group is without a mission.
        if (RefuseFlying(
                *this, [](Counter *k) { return IsFlyingAirGroup(k) && k->GetOrders() == MISSION_NONE; },
                "%s is flying but has no mission at %s"))
            return 0;
        return 1;
    case PHASE_COMBAT: {
        // The combat phase always ends; the scan only picks the warnings, one for air groups other
        // than defensive air support on air target hexes, one for hexes still marked as targets.
        bool airLeft = false, groundLeft = false;
        for (int c = 0; c < width; ++c)
            for (int r = 0; r < height; ++r) {
                MySit *sit = GetSit(c, r);
                if (!sit)
                    continue;
                if (sit->IsAirTarget())
                    for (Counter *k = sit->GetStack(); k; k = k->GetNext())
                        if (k->GetKind() == CNT_AIRUNIT && k->GetOrders() != MISSION_DAS)
                            airLeft = true;
                if (sit->IsTarget())
                    groundLeft = true;
            }
        if (airLeft)
            ShowHxmMessage("Warning:\nthere are still unresoved air missions that\n"
                           "will be cancelled when you end the combat phase",
                           wxICON_INFORMATION);
        if (groundLeft)
            ShowHxmMessage("Warning:\nthere are still unresoved ground combats that\n"
                           "will be cancelled when you end the combat phase",
                           wxICON_INFORMATION);
        return 1;
    }
    case PHASE_EXPLOITATION:
        // In exploitation the phasing side's flying groups must have landed or be on defensive air
        // support, and the other side's may not fly at all, DAS included.
        if (RefuseFlying(*this, FlyingOnMissionOf(PhasingPlayer), "%s is still flying at %s"))
            return 0;
        if (RefuseFlying(
                *this, [phasing = PhasingPlayer](Counter *k) { return IsFlyingAirGroup(k) && k->GetSide() != phasing; },
                "%s is still flying at %s"))
            return 0;
        return 1;
    case PHASE_REACTION:
        // In the reaction phase only the current player's flying groups are checked, with the same
        // DAS exception.
        return RefuseFlying(*this, FlyingOnMissionOf(CurrentPlayer), "%s is still flying at %s") ? 0 : 1;
    default:
        return 1;
    }
}

void MyMap::StartPhase() {
    // Every phase: per-phase flags, and the active air groups of each hex
    // against its airfield capacity (the player inactivates the extra ones).
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r) {
            MySit *sit = GetSit(c, r);
            if (!sit)
                continue;
            // Ground units lose their rail remainder and half-MP mark, and air groups their fired
            // mark, in every phase.
            int active = 0;
            for (Counter *k = sit->GetStack(); k; k = k->GetNext()) {
                if (k->GetKind() == CNT_UNIT) {
                    k->SetRailRemainder(0);
                    k->SetHalfMP(0);
                } else if (k->GetKind() == CNT_AIRUNIT) {
                    auto *a = static_cast<MyAirUnit *>(k);
                    a->SetFired(0);
                    if (CountsAsActive(a))
                        ++active;
                }
            }
            // This is checked only under the new airfield capacity system and on hexes whose
            // terrain type is not 0; no air group is inactivated here.
            if (NewAFCapacitySystem && GetHex(c, r)->GetTerrainType() != 0 && active > GetAFCapacity(c, r))
                ShowHxmMessage(StrPrintf("Number of active air groups exceed airfield capacity in hex %s!\n"
                                         "Please inactivate extra air groups.",
                                         HexId(*this, c, r).c_str()),
                               wxICON_INFORMATION);
        }

    // Only the first matching branch runs: the initial phase starts the player turn, and the
    // naval, combat and exploitation phases each do their own clearing.
    if (Phase == PHASE_INITIAL)
        StartPlayerTurn();
    else if (IsNavalPhase(Phase))
        ForEachCounter([](int, int, Counter *k) {
            if (k->GetKind() != CNT_SHIP)
                return;
            // An overspent ship starts the phase with what it owes.
            int mp = k->GetMP();
            // Example: a ship at -5 starts with 25; any ship at 0 or more is reset to 30, so
            // unspent MP is lost.
            k->SetMP(mp < 0 ? mp + NAVAL_PHASE_MP : NAVAL_PHASE_MP);
        });
    else if (Phase == PHASE_COMBAT)
        ForEachCounter([](int c, int r, Counter *k) {
            // Each ground unit's position becomes the hex it stands in, the hex Undo Movement
            // sends it back to; escort missions end.
            if (k->GetKind() == CNT_UNIT)
                k->SetPosition(c, r);
            else if (k->GetKind() == CNT_AIRUNIT && k->GetOrders() == MISSION_ESCORT)
                k->SetOrders(MISSION_NONE);
        });
    else if (Phase == PHASE_EXPLOITATION) {
        // Exploitation drops every hex's ground and air target mark, every ground unit's attack
        // direction and every air mission but defensive air support.
        for (int c = 0; c < width; ++c)
            for (int r = 0; r < height; ++r) {
                MySit *sit = GetSit(c, r);
                sit->SetAirTarget(0);
                sit->SetTarget(0);
            }
        ForEachCounter([](int, int, Counter *k) {
            if (k->GetKind() == CNT_UNIT)
                k->SetAttackDir(0);
            else if (k->GetKind() == CNT_AIRUNIT && k->GetOrders() != MISSION_DAS)
                k->SetOrders(MISSION_NONE);
        });
    }
    RefreshUnitList();
}

void MyMap::ForEachCounter(const std::function<void(int, int, Counter *)> &visit) {
    // The walk goes column by column, each column from the top row, and each stack from its top
    // counter.
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r) {
            MySit *sit = GetSit(c, r);
            // The visit may add counters behind the one it is given, never
            // take that one away.
            for (Counter *k = sit ? sit->GetStack() : nullptr; k; k = k->GetNext())
                visit(c, r, k);
        }
}

// The start of a player turn: CurrentPlayer is the side whose turn begins.
void MyMap::StartPlayerTurn() {
    // Supply is updated before anything else is reset; CMV is set and cmPassword cleared.
    CmUpdateSupplyStatus();
    CMV = 1;
    cmPassword.clear();

    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r) {
            MySit *sit = GetSit(c, r);
            // The AA fired mark, the airfield use count that Undo Movement lowers, and the port
            // usage that boarding and leaving ships adds all start again at 0 in every hex.
            sit->SetAAFired(0);
            sit->SetAFCapacity(0);
            sit->SetPortUsage(0);
            // Harassment hits are cleared in hexes the side whose turn begins does not own; its
            // own hexes lose their coastal defence hits instead, with a message for each hex that
            // had any.
            if (sit->GetOwner() != CurrentPlayer) {
                sit->SetHarassmentHits(0);
                UpdateHitMarkers(c, r);
            } else if (sit->GetCDHits() > 0) {
                sit->SetCDHits(0);
                UpdateHitMarkers(c, r);
                ReloadUnitList();
                ShowPlainMessage(StrPrintf("Hits removed from coastal defences at %s", HexId(*this, c, r).c_str()));
            }
        }

    ForEachCounter([this](int c, int r, Counter *k) {
        const bool own = k->GetSide() == CurrentPlayer;
        if (k->GetKind() == CNT_UNIT) {
            auto *u = static_cast<MyUnit *>(k);
            // Both sides' ground units lose their attack supply and supply counted marks; only the
            // side's own units with orders work on construction.
            u->SetAttackSupply(0);
            u->ClearSupplyCounted();
            if (own && u->GetOrders() != ORDERS_NONE)
                WorkOnConstruction(c, r, u);
        } else if (k->GetKind() == CNT_AIRUNIT) {
            // Every air group of both sides is made operative again and loses its fired, staged,
            // fought, jettison, night and extended range marks.
            auto *a = static_cast<MyAirUnit *>(k);
            a->SetFired(0);
            a->SetStaged(0);
            a->ClearFlag(AF_FOUGHT);
            a->SetJettison(0);
            a->SetOperative(1);
            a->SetNight(0);
            a->SetExtendedRange(0);
        }
        // Replays are cleared only for the side's own units, air groups and ships.
        if (own && (k->GetKind() == CNT_UNIT || k->GetKind() == CNT_AIRUNIT || k->GetKind() == CNT_SHIP))
            k->ClearReplay();
    });
}

// One turn of an own unit's construction orders at the start of its turn.
void MyMap::WorkOnConstruction(int c, int r, MyUnit *u) {
    MySit *sit = GetSit(c, r);
    MyHex *hex = GetHex(c, r);
    const std::string id = HexId(*this, c, r);

    // Terrain types 1 and 2 need one turn and others two, doubled in any weather but clear.
    int needed = (hex->GetTerrainType() == 1 || hex->GetTerrainType() == 2) ? 1 : 2;
    if (ZoneWeather(hex->GetWeatherZone()) != WEATHER_CLEAR)
        needed *= 2;
    // With a need of 2, a unit at 0 turns counts up to 1 and finishes the next turn; a need of 1
    // finishes at once.
    const bool done = u->GetOrderTurns() >= needed - 1;

    auto finish = [u]() {
        u->SetOrders(ORDERS_NONE);
        u->SetOrderTurns(0);
    };
    // The new marker belongs to the current player, goes into the unit's hex and ends the orders.
    auto build = [&](int type, const char *format) {
        auto *marker = new MyMisc(type);
        marker->SetSide(CurrentPlayer);
        sit->InsertCounter(marker);
        UpdateHexStack(c, r);
        finish();
        ShowHxmMessage(StrPrintf(format, id.c_str()), wxICON_INFORMATION);
    };

    switch (u->GetOrders()) {
    case ORDERS_FORT:
        if (done)
            build(MISC_FORT, "Fort construction ready at %s");
        else
            u->SetOrderTurns(u->GetOrderTurns() + 1);
        break;
    case ORDERS_AIRFIELD: {
        if (!done) {
            u->SetOrderTurns(u->GetOrderTurns() + 1);
            break;
        }
        bool present = false;
        for (Counter *k = sit->GetStack(); k; k = k->GetNext()) {
            if (k->GetKind() != CNT_MISC)
                continue;
            auto *m = static_cast<MyMisc *>(k);
            // Every permanent airfield marker from AF3 to AF12 in the hex is raised one type; one
            // already at AF12 stays there.
            if (m->GetType() >= MISC_PERM_AF3 && m->GetType() <= MISC_PERM_AF12) {
                present = true;
                if (m->GetType() < MISC_PERM_AF12)
                    m->SetType(m->GetType() + 1);
            }
        }
        if (present) {
            ShowHxmMessage(StrPrintf("Airfield capacity increased at %s", id.c_str()), wxICON_INFORMATION);
            UpdateHexStack(c, r);
            finish();
        } else {
            // With no such marker a new one is built at AF3.
            build(MISC_PERM_AF3, "Airfield construction ready at %s");
        }
        break;
    }
    case ORDERS_PORT:
        // A port repair counts no turns: the port is restored at the first turn start with the
        // order.
        sit->SetPortDestroyed(0);
        UpdateHitMarkers(c, r);
        ReloadUnitList();
        u->SetOrders(ORDERS_NONE);
        ShowHxmMessage(StrPrintf("Port at %s is now repaired", id.c_str()), wxICON_INFORMATION);
        break;
    default:
        break;
    }
}
