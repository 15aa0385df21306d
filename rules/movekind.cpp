// What kind of move the selected counters make, which decides the mover
// that carries it out, and the refusals of moves the rules don't allow; the
// message boxes the movement commands share.
#include "mapview/mymap.h"

#include "model/airunit.h"
#include "model/counter.h"
#include "model/gamestate.h"
#include "model/hxmmessage.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/unit.h"
#include "rules/movetext.h"

#include <wx/msgdlg.h>

namespace {

// Nonzero only for a ground unit carrying the rail-only flag; counters of any other kind never
// count as rail-only.
int IsRailOnly(Counter *c) {
    return c->GetKind() == CNT_UNIT && static_cast<MyUnit *>(c)->TestFlag(UF_RAIL_ONLY);
}

// How a selected counter travels: on a train, on a ship or on foot.
enum { BY_FOOT = 1, BY_TRAIN = 2, BY_SHIP = 4 };

// The train test comes first, so a rail-only unit that is also on a ship counts as going by train.
// The values are single bits so that GetMoveKind can OR them over the whole selection.
int Transport(Counter *c) {
    if (c->IsOnTrain() || IsRailOnly(c))
        return BY_TRAIN;
    return c->IsOnShip() ? BY_SHIP : BY_FOOT;
}

// A used kind of movement that excludes the one asked for: the first
// selected counter that has one is named in the refusal.
struct Excluder {
    // A Counter member that returns nonzero once that kind of movement has been used.
    int (Counter::*used)();
    // A printf format with one %s, which receives the counter's long text.
    const char *text;
};

// Walks the selection in order and tests both excluders on each counter. It stops at the first hit
// and shows a single message naming only that counter. A null caption sends the message through
// ShowMovementFailed; any other caption is used as given. An empty selection returns false.
bool RefusedByUsedMoves(const Excluder (&excluders)[2], const char *caption) {
    for (Counter *c = LineSelected; c; c = c->GetNext())
        for (const Excluder &e : excluders)
            if ((c->*e.used)()) {
                const std::string text = StrPrintf(e.text, MoveLongText(c).c_str());
                if (caption)
                    ShowMessageBox(text, caption, wxOK);
                else
                    MyMap::ShowMovementFailed(text.c_str());
                return true;
            }
    return false;
}

}  // namespace

void MyMap::ShowMovementFailed(const char *text) { ShowMessageBox(text, "Movement failed", wxOK); }

void MyMap::ShowSelectHexFirst() { ShowMessageBox("Select hex first!", "HXM", wxOK); }

void MyMap::ShowWrongSide() { ShowMessageBox("Wrong side (you can't control enemy units)!", "HXM", wxOK); }

// Only the first selected counter's side is tested against the current player.
bool MyMap::CanCommandSelection() {
    if (!LineSelected) {
        ShowSelectUnitsFirst();
        return false;
    }
    if (LineSelected->GetSide() != CurrentPlayer) {
        ShowWrongSide();
        return false;
    }
    return true;
}

// Refuses only a counter of the other side. A counter that is neither Axis nor Allied, or any
// counter while the current player is neither side, yields 1.
int MyMap::IsOwnCounter(Counter *cnt) const {
    if (CurrentPlayer == SIDE_ALLIED && cnt->IsAxis())
        return 0;
    if (CurrentPlayer == SIDE_AXIS && cnt->IsAllied())
        return 0;
    return 1;
}

// A hex the current player owns yields 0 whatever lies there. The selection is searched as well as
// the hex's stack when (c, r) is the selected hex.
int MyMap::HasLandedEnemyPlanes(int c, int r) const {
    const MySit *s = GetSit(c, r);
    if (!s || s->GetOwner() == CurrentPlayer)
        return 0;
    Counter *chains[2] = {s->GetStack(), IsCurHex(c, r) ? LineSelected : nullptr};
    for (Counter *chain : chains)
        for (Counter *cnt = chain; cnt; cnt = cnt->GetNext())
            if (cnt->GetKind() == CNT_AIRUNIT && !cnt->IsFlying())
                return 1;
    return 0;
}

// Unlike HasLandedEnemyPlanes, this check ignores who owns the hex. The selection is searched only
// when (c, r) is the selected hex.
int MyMap::HasShip(int c, int r) const {
    const MySit *s = GetSit(c, r);
    if (!s)
        return 0;
    if (s->HasShip())
        return 1;
    if (IsCurHex(c, r))
        for (Counter *cnt = LineSelected; cnt; cnt = cnt->GetNext())
            if (cnt->GetKind() == CNT_SHIP)
                return 1;
    return 0;
}

// The checks run in a fixed order, and the first counter's kind picks the branch. Each refusal
// shows its own message, except the silent MOVE_REFUSED returns.
int MyMap::GetMoveKind(int dir) {
    Counter *first = LineSelected;
    if (!first)
        return MOVE_REFUSED;
    if (first->GetSide() != CurrentPlayer) {
        ShowMessageBox("Wrong side", DEFAULT_CAPTION, wxOK);
        return MOVE_REFUSED;
    }
    // In the phasing player's combat phase, planes (only with on-demand missions) and ground units
    // are counted. For example, 2 planes and 1 unit are refused, 2 planes alone fly, and 3 units
    // fall through to the checks below.
    if (Phase == PHASE_COMBAT && CurrentPlayer == PhasingPlayer) {
        int planes = 0, ground = 0;
        for (Counter *c = LineSelected; c; c = c->GetNext()) {
            if (OnDemandAirMissions && c->GetKind() == CNT_AIRUNIT)
                ++planes;
            else if (c->GetKind() == CNT_UNIT)
                ++ground;
            else
                return MOVE_REFUSED;
        }
        if (planes)
            return ground ? MOVE_REFUSED : MOVE_KIND_AIR;
    }
    if (Phase == PHASE_INITIAL) {
        for (Counter *c = LineSelected; c; c = c->GetNext())
            if (c->GetKind() != CNT_AIRUNIT || c->GetSide() != CurrentPlayer)
                return MOVE_REFUSED;
        return MOVE_KIND_AIR;
    }
    // Phases up to the initial one, or no valid selected hex, allow no move.
    if (Phase <= PHASE_INITIAL || !IsCurHexValid())
        return MOVE_REFUSED;
    // Ground units and ships may share a selection; every other kind must match the first
    // counter's kind.
    const auto mixable = [](int kind) { return kind == CNT_UNIT || kind == CNT_SHIP; };
    for (Counter *c = LineSelected; c; c = c->GetNext())
        if (c->GetKind() != first->GetKind() && !(mixable(c->GetKind()) && mixable(first->GetKind()))) {
            ShowMovementFailed("You can only move counters of same type in one stack");
            return MOVE_REFUSED;
        }
    for (Counter *c = LineSelected; c; c = c->GetNext())
        if (c->GetKind() == CNT_UNIT && static_cast<MyUnit *>(c)->IsInOverstack()) {
            ShowMessageBox("Units in overstack may not move!", "HXM", wxOK);
            return MOVE_REFUSED;
        }
    if (first->GetKind() == CNT_MISC)
        return MOVE_REFUSED;
    if (first->GetKind() == CNT_AIRUNIT) {
        // Only outside on-demand air missions, and only for the non-phasing player in the reaction
        // phase, must every selected plane be a fighter.
        if (!OnDemandAirMissions && Phase == PHASE_REACTION && CurrentPlayer != PhasingPlayer)
            for (Counter *c = LineSelected; c; c = c->GetNext()) {
                const int type = static_cast<MyAirUnit *>(c)->GetAirType();
                if (type != AIR_FIGHTER && type != AIR_HEAVY_FIGHTER) {
                    ShowMovementFailed("Only fighters can fly in the reaction phase!");
                    return MOVE_REFUSED;
                }
            }
        return MOVE_KIND_AIR;
    }
    // Once air units have been handled, the reaction phase allows nothing else to move.
    if (Phase == PHASE_REACTION)
        return MOVE_REFUSED;
    // A selection headed by a ship moves navally, never in combat, and only in naval phases when
    // those phases are separate. Ground units mixed in behind the ship go with it.
    if (first->GetKind() == CNT_SHIP)
        return Phase != PHASE_COMBAT && (!SeparateNavalPhases || IsNavalPhase(Phase)) ? MOVE_KIND_NAVAL
                                                                                      : MOVE_REFUSED;
    if (first->GetKind() != CNT_UNIT)
        return MOVE_REFUSED;
    if (CurrentPlayer != PhasingPlayer && !NonPhasMove && Phase != PHASE_REACT_MOVE && Phase != PHASE_REACT_COMBAT) {
        ShowMessageBox("Non phasing units are not allowed to move. You\ncan change this by selecting the "
                       "appropriate\nrule (Options->Rules->Movement).",
                       DEFAULT_CAPTION, wxOK);
        return MOVE_REFUSED;
    }
    // A step into an enemy hex is tactical before any transport, mode or used-move check is made.
    int tc, tr;
    GetAdjacentHex(dir, cur.x, cur.y, &tc, &tr);
    if (IsEnemyHex(tc, tr))
        return MOVE_KIND_TACTICAL;
    // Exactly one bit must be set. For example, foot plus train gives 3 and is refused.
    int transports = 0;
    for (Counter *c = LineSelected; c; c = c->GetNext())
        transports |= Transport(c);
    if (transports != BY_FOOT && transports != BY_TRAIN && transports != BY_SHIP) {
        ShowMovementFailed("All units must use same transportation method");
        return MOVE_REFUSED;
    }
    // The exploitation phase ignores the chosen movement mode and goes on to the train, ship or
    // tactical kinds.
    const bool exploitation = Phase == PHASE_EXPLOITATION;
    // Strategic mode is tested before the transport kinds, so it applies whatever the counters
    // travel by.
    if (movementMode == 2 && !exploitation) {
        static const Excluder strategic[2] = {
            {&Counter::HasUsedTacticalMove,
             "Following unit(s) has used tactical movement\nand thus is unable to use strategic movement:\n\n%s"},
            {&Counter::HasUsedAdminMove,
             "Following unit(s) has used administrative movement\nand thus is unable to use strategic "
             "movement:\n\n%s"}};
        // The null caption shows this refusal under "Movement failed".
        return RefusedByUsedMoves(strategic, nullptr) ? MOVE_REFUSED : MOVE_KIND_STRATEGIC;
    }
    if (transports == BY_TRAIN)
        return MOVE_KIND_TRAIN;
    if (transports == BY_SHIP)
        return MOVE_KIND_SHIP;
    if (movementMode == 1 && !exploitation) {
        static const Excluder admin[2] = {
            {&Counter::HasUsedTacticalMove,
             "Following unit(s) has used tactical movement\nand thus is unable to use administrative "
             "movement:\n\n%s"},
            {&Counter::HasUsedStrategicMove,
             "Following unit(s) has used strategic movement\nand thus is unable to use administrative "
             "movement:\n\n%s"}};
        return RefusedByUsedMoves(admin, DEFAULT_CAPTION) ? MOVE_REFUSED : MOVE_KIND_ADMIN;
    }
    // Tactical movement is the default when no other mode applies.
    static const Excluder tactical[2] = {
        {&Counter::HasUsedAdminMove,
         "Following unit(s) has used administrative movement\nand thus is unable to use tactical movement:\n\n%s"},
        {&Counter::HasUsedStrategicMove,
         "Following unit(s) has used strategic movement\nand thus is unable to use tactical movement:\n\n%s"}};
    return RefusedByUsedMoves(tactical, DEFAULT_CAPTION) ? MOVE_REFUSED : MOVE_KIND_TACTICAL;
}
