// Assign Mission: the target mission of the selected flying planes, chosen
// in the Air Mission dialog or, for escorts, among the missions flown over
// the hex.
#include "mapview/mymap.h"
#include "rules/airops.h"
#include "rules/combat.h"

#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/hxmmessage.h"
#include "model/missions.h"
#include "model/sit.h"

#include <wx/choicdlg.h>

namespace {

// An enemy counter of the kind in the stack.
bool has_enemy(const MySit *s, int kind) {
    // Walks the whole hex stack and is true at the first counter of the kind whose side is not
    // CurrentPlayer's.
    for (Counter *k = s->GetStack(); k; k = k->GetNext())
        if (k->GetKind() == kind && k->GetSide() != CurrentPlayer)
            return true;
    return false;
}

}  // namespace

// Every selected counter is checked before any orders change, so one refusal or a No leaves the
// whole selection as it was.
void MyMap::CmAssignMission() {
    if (!LineSelected || !IsCurHexValid()) {
        ShowSelectUnitsFirst();
        return;
    }
    for (Counter *k = LineSelected; k; k = k->GetNext()) {
        MyAirUnit *a = AirGroup(k);
        // The side is tested first, so an enemy counter is refused as the wrong side whatever its
        // kind.
        const char *refusal = k->GetSide() != CurrentPlayer ? "Wrong side"
                              : !a                          ? "Only planes can carry out air missions!"
                              : !a->IsFlying()              ? "Planes must fly in order to bomb"
                              : a->IsAborted()              ? "Aborted plane can't bomb"
                                                            : nullptr;
        if (refusal) {
            AirNote(refusal);
            return;
        }
        // Planes with no orders are heading home; the player must confirm each such plane, and
        // anything but Yes ends the command.
        if (a->GetOrders() == MISSION_NONE &&
            ShowMessageBox("These planes are on their way home:\n" + CombatText(a) +
                               "\n\nThis is probably becouse they have already completed their mission\nAre you "
                               "sure you want to assign new mission to them?",
                               "HXM", wxYES_NO) != wxYES)
            return;
    }
    // In the reaction phase the command only gives the selection intercept orders, with no mission
    // dialog.
    if (Phase == PHASE_REACTION) {
        AssignInterception();
        return;
    }
    // Only the first selected counter's orders choose the dialog: escorts pick the mission they
    // escort, the rest use the Air Mission dialog, whose cancel ends the command.
    const int first = LineSelected->GetOrders();
    if (first == MISSION_NAVAL_PATROL && Phase != PHASE_INITIAL)
        AirMessage("This air group has been assigned to naval patrol,\nthis will cancel the naval patrol.");
    int mission = 0, jettison = 0;
    if (first == MISSION_ESCORT)
        mission = ChooseEscortMission();
    else if (!AskAirMission(first, &mission, &jettison))
        return;
    MySit *s = GetSit(cur.x, cur.y);
    // Attacking ships in port or planes needs an enemy counter of that kind in the hex stack.
    if ((mission == MISSION_SHIP_IN_PORT && !has_enemy(s, CNT_SHIP)) ||
        (mission == MISSION_PLANES && !has_enemy(s, CNT_AIRUNIT))) {
        AirNote("There are no targets in here!");
        return;
    }
    for (Counter *k = LineSelected; k; k = k->GetNext()) {
        k->SetOrders(mission);
        if (jettison)
            AirGroup(k)->SetJettison(1);
    }
    // Marks the hex as an air target; HasInterception reports interceptors only over hexes so
    // marked.
    s->SetAirTarget(1);
    modified = 1;
    PaintCurHex();
    RefreshUnitList();
}

// Returns MISSION_ESCORT plus the escorted mission, or 0 when the selection holds no fighter or
// heavy fighter or the hex holds no own plane with a mission from ground support to the last
// escorted one.
int MyMap::ChooseEscortMission() {
    if (!IsCurHexValid())
        return 0;
    bool fighter = false;
    for (Counter *k = LineSelected; k; k = k->GetNext()) {
        MyAirUnit *a = AirGroup(k);
        fighter = fighter || (a && (a->GetAirType() == AIR_FIGHTER || a->GetAirType() == AIR_HEAVY_FIGHTER));
    }
    if (!fighter)
        return 0;
    int set[MISSION_SET_SIZE];
    clearmissions(set);
    int n = 0;
    for (Counter *k = GetSit(cur.x, cur.y)->GetStack(); k; k = k->GetNext()) {
        const int m = k->GetOrders();
        if (AirGroup(k) && k->GetSide() == CurrentPlayer && m >= MISSION_GROUND_SUPPORT && m <= MISSION_LAST_ESCORTED)
            n = addmission(m, set);
    }
    if (n == 0)
        return 0;
    if (n == 1)
        return MISSION_ESCORT + set[0];
    wxArrayString entries;
    for (int i = 0; i < n; ++i)
        entries.Add(wxString(StrPrintf("Planes with '%s' mission", mission2name(set[i])).c_str(), wxConvISO8859_1));
    const int chosen = wxGetSingleChoiceIndex("Select target", "HXM", entries, this, -1, -1, true, 200, 150);
    // Cancelling the list escorts the first mission rather than none.
    return MISSION_ESCORT + set[chosen < 0 ? 0 : chosen];
}
