// The commands that follow a combat: Advance into the conquered hex, and
// Destroy/Make cadre and Move To Repl. Pool for the selected counters.
#include "mapview/mymap.h"
#include "rules/combat.h"

#include "model/gamestate.h"
#include "model/hxmmessage.h"
#include "model/sit.h"
#include "model/unit.h"

#include <wx/msgdlg.h>

// Nothing happens unless the current player is also the phasing player and counters are selected.
// Each selected ground unit that has an attack direction then moves out of the current hex, across
// that side, into the neighbour.
void MyMap::CmAdvance() {
    if (CurrentPlayer != PhasingPlayer || !LineSelected)
        return;
    // next is read before the body runs because moving the unit out of the current hex can change
    // what GetNext returns.
    for (Counter *k = LineSelected, *next; k; k = next) {
        next = k->GetNext();
        MyUnit *u = GroundUnit(k);
        const int dir = u ? u->GetAttackDir() : 0;
        int tc, tr;
        // A null unit gives direction 0, so non-ground counters are skipped here and u is never
        // null below. Neighbours that are off the map or held by the enemy are skipped too.
        if (!dir || !GetAdjacentHex(dir, cur.x, cur.y, &tc, &tr) || !IsOnMap(tc, tr) || IsEnemyHex(tc, tr))
            continue;
        if (u->TestFlag(UF_RAIL_ONLY) &&
            (!IsRailroadSide(cur.x, cur.y, dir) || GetSit(cur.x, cur.y)->IsRailBroken())) {
            ShowMessageBox("Rail-only units can only advance via railroad", "Message", wxOK);
            continue;
        }
        u->PushReplay(dir2replay(dir));
        // The hex goes to AttackingSide, which in the reaction combat phase is the side that is
        // not current.
        GetSit(tc, tr)->SetOwner(AttackingSide());
        ForgetListedCounter(u);
        RemoveUnit(cur.x, cur.y, u);
        InsertUnit(tc, tr, u);
        RefreshUnitList();
        u->SetAttackDir(0);
        PaintHex(tc, tr);
    }
    PaintHex(cur.x, cur.y);
}

// Mode 0 moves each counter to the pool without a loss, because 0 is passed to DestroyUnit as its
// record flag. Mode 1 reduces an unreduced unit that has a cadre and otherwise destroys it with
// its loss recorded.
void MyMap::CmDestroyUnits(int mode) {
    if (!LineSelected) {
        ShowSelectUnitsFirst();
        return;
    }
    for (Counter *k = LineSelected, *next; k; k = next) {
        next = k->GetNext();
        // Every counter is unselected, even a hit marker or a counter the player declines.
        UnselectListedCounter(k);
        if (k->GetKind() == CNT_HIT) {
            ShowMessageBox("You can't destroy hit markers. Markers will \ndisappear when you repair the damage.", "HXM",
                           wxOK);
            continue;
        }
        MyUnit *u = GroundUnit(k);
        const bool cadre = mode == 1 && u && u->TestFlag(UF_HAS_CADRE) && !u->TestFlag(UF_REDUCED);
        const char *question = mode == 0 ? "Really move to replacement pool (without recording losses):\n"
                               : cadre   ? "Really reduce to cadre this unit:\n"
                                         : "Really destroy and move to replacement pool this unit:\n";
        // Answering No skips only this counter; the loop goes on to the next one.
        if (ShowMessageBox(question + CombatText(k), "HXM", wxYES_NO | wxICON_QUESTION) != wxYES)
            continue;
        if (cadre)
            ReduceToCadre(k);
        else
            DestroyUnit(k, mode);
    }
    PaintHex(cur.x, cur.y);
    RefreshUnitList();
}
