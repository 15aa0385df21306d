// Ok in the Air Combat dialog: the escorts left alone pick interceptors,
// the engagements are fought in a fixed order, each shot is read from the
// air combat table, and its result is applied to the plane at once. Lost
// planes are only recorded here; the command removes them afterwards.
#include "dialogs/aircombatdlg.h"
#include "dialogs/die2dlg.h"

#include "model/airunit.h"
#include "model/hxmmessage.h"
#include "model/missions.h"
#include "model/rulevalues.h"
#include "rules/airops.h"
#include "rules/combat.h"
#include "rules/dice.h"

#include <wx/msgdlg.h>

#include <cstdlib>
#include <string>

namespace {

// Copies the counter's short text into a fixed buffer and drops trailing spaces before it goes
// into report lines.
std::string trimmed_short_text(Counter *cnt) {
    char text[COUNTER_TEXT_SIZE] = "";
    cnt->GetShortText(text);
    trimright(text);
    return text;
}

// One shot as the report shows it: "S  result  T\t(die roll ...)".
struct Shot {
    int die1 = 0, die2 = 0, result = 0, differential = 0, modifier = 0;
    // The total is die1 + die2 + modifier: dice 4 and 3 with modifier -1 show a total of 6.
    std::string Line(const std::string &shooter, const std::string &target) const {
        return StrPrintf("%s  %s  %s\t(die roll %d+%d(%s%d)=%d, diff %s%d)", shooter.c_str(),
                         aircombatresult2name(result), target.c_str(), die1, die2, sign_of(modifier).c_str(),
                         modifier, die1 + die2 + modifier, sign_of(differential).c_str(), differential);
    }
};

// The two dice typed in the dice dialog; false after Cancel.
bool ask_dice(wxWindow *parent, const std::string &shooter, const std::string &target, Shot *shot) {
    Die2Dlg dlg(parent);
    dlg.SetDescription(StrPrintf("%s fires %s", shooter.c_str(), target.c_str()).c_str());
    if (dlg.ShowModal() != wxID_OK)
        return false;
    dlg.ReadDice();
    shot->die1 = dlg.GetDie1();
    shot->die2 = dlg.GetDie2();
    return true;
}

}  // namespace

// An interceptor's target is a mission plane index below AIR_GROUP_MAX, AIR_GROUP_MAX plus an
// escort index for an escort, or negative for none.
int AirCombatDlg::IsEscortAttacked(int escort) const {
    for (int i = 0; i < interceptorCount; ++i)
        if (interceptorTargets[i] == AIR_GROUP_MAX + escort)
            return 1;
    return 0;
}

// Only plain interceptor indices count; a bypass pick, stored as AIR_GROUP_MAX plus an index, does
// not match.
int AirCombatDlg::IsInterceptorAttacked(int interceptor) const {
    for (int e = 0; e < escortCount; ++e)
        if (escortTargets[e] == interceptor)
            return 1;
    return 0;
}

int AirCombatDlg::TargetsMissionForce(int interceptor) const {
    const int t = interceptorTargets[interceptor];
    return t >= 0 && t < AIR_GROUP_MAX;
}

// Escorts under attack, and every escort when there are no interceptors, keep -1. Others take,
// searching from the last interceptor down, one that attacks the mission force and is not yet
// picked by an escort, then any interceptor attacking the mission force; failing both, they go
// round the interceptors with a 5 percent chance at each until one is chosen, stored as
// AIR_GROUP_MAX plus its index to mark a bypass attempt.
void AirCombatDlg::PickEscortTargets() {
    for (int e = 0; e < escortCount; ++e) {
        escortTargets[e] = -1;
        if (IsEscortAttacked(e) || interceptorCount == 0)
            continue;
        int pick = -1;
        for (int i = interceptorCount - 1; i >= 0 && pick < 0; --i)
            if (TargetsMissionForce(i) && !IsInterceptorAttacked(i))
                pick = i;
        for (int i = interceptorCount - 1; i >= 0 && pick < 0; --i)
            if (TargetsMissionForce(i))
                pick = i;
        // Every interceptor attacks escorts: this escort tries to slip past
        // one of them, chosen by chance.
        for (int j = 0; pick < 0; j = (j + 1) % interceptorCount)
            if (rand() % 100 < 5)
                pick = AIR_GROUP_MAX + j;
        escortTargets[e] = pick;
    }
}

// Rejects OK until every interceptor has a target, then fights in four passes: escorts fire at
// interceptors bound for the mission force, interceptors fight the escorts they chose, bypassing
// escorts fire at their chosen interceptors, and interceptors still on an intercept mission attack
// their mission plane.
void AirCombatDlg::OnOk(wxCommandEvent &) {
    for (int i = 0; i < interceptorCount; ++i)
        if (interceptorTargets[i] < 0) {
            ShowMessageBox("You must select target for every interceptor\nbefore you can continue", "HXM", wxOK);
            return;
        }
    PickEscortTargets();
    for (int e = 0; e < escortCount; ++e) {
        const int t = escortTargets[e];
        if (t >= 0 && t < AIR_GROUP_MAX && CanFire(interceptors[t])) {
            Engage(escorts[e], interceptors[t], 1);
            // An interceptor turned back loses its mission target, so the last pass leaves it out.
            if (interceptors[t]->GetOrders() == MISSION_NONE)
                interceptorTargets[t] = -1;
        }
    }
    for (int i = 0; i < interceptorCount; ++i) {
        const int t = interceptorTargets[i];
        if (t >= AIR_GROUP_MAX && CanFire(escorts[t - AIR_GROUP_MAX])) {
            Engage(interceptors[i], escorts[t - AIR_GROUP_MAX], 0);
            interceptorTargets[i] = -1;
        }
    }
    for (int e = 0; e < escortCount; ++e) {
        // Negative unless this escort made a bypass pick; -1 and mission-force picks both fall
        // below 0 after the subtraction.
        const int j = escortTargets[e] - AIR_GROUP_MAX;
        if (j >= 0 && CanFire(interceptors[j])) {
            escortTargets[e] = j;
            Engage(escorts[e], interceptors[j], 1);
            if (interceptors[j]->GetOrders() == MISSION_NONE)
                interceptorTargets[j] = -1;
        }
    }
    for (int i = 0; i < interceptorCount; ++i) {
        const int t = interceptorTargets[i];
        if (interceptors[i]->GetOrders() == MISSION_INTERCEPT && t >= 0 && t < AIR_GROUP_MAX &&
            CanFire(missionForce[t])) {
            Engage(interceptors[i], missionForce[t], 0);
            interceptorTargets[i] = -1;
        }
    }
    for (int i = 0; i < interceptorCount; ++i)
        if (MyAirUnit *a = AirGroup(interceptors[i])) {
            a->SetFlag(AF_FOUGHT);
            // Integer halving: MA 7 leaves 3 movement points.
            a->SetMP(a->GetMA() / 2);
        }
    for (Counter **group : {escorts, missionForce}) {
        const int count = group == escorts ? escortCount : missionCount;
        for (int i = 0; i < count; ++i)
            if (MyAirUnit *a = AirGroup(group[i])) {
                a->SetFlag(AF_FOUGHT);
                // Twice the range at extended range, within what the group
                // can hold.
                a->SetMP(ClampAirMP((long)a->GetMA() * (a->IsExtendedRange() ? 2 : 1)));
            }
    }
    Finish(AIR_COMBAT_DONE);
}

// A plane already recorded as lost never fires; when EndAirCombatAtFirstResult is off every other
// plane can, and when it is on, aborted planes and planes with no orders left cannot.
int AirCombatDlg::CanFire(Counter *plane) const {
    for (int i = 0; i < removedCount; ++i)
        if (removed[i] == plane)
            return 0;
    if (!EndAirCombatAtFirstResult)
        return 1;
    return !plane->IsAborted() && plane->GetOrders() != MISSION_NONE;
}

// Always returns 0. The target fires back only in a two-sided engagement and only if it has not
// fired yet; a cancelled dice dialog leaves both planes unmarked and no result applied.
int AirCombatDlg::Engage(Counter *s, Counter *t, int oneSided) {
    MyAirUnit *sa = AirGroup(s), *ta = AirGroup(t);
    if (!sa || !ta)
        return 0;
    const std::string sLong = CombatText(s), tLong = CombatText(t);
    Shot shotS, shotT;
    // Both directions are worked out first, but the question shows only the shooter's numbers.
    CalcDifferential(s, t, &shotS.differential, &shotS.modifier);
    CalcDifferential(t, s, &shotT.differential, &shotT.modifier);
    const bool firesBack = !oneSided && !ta->HasFired();
    const std::string question =
        StrPrintf("%s\nvs\n%s\n\nDiff %s%d, die modifier %s%d\nLet computer to do die rolling?", sLong.c_str(),
                  tLong.c_str(), sign_of(shotS.differential).c_str(), shotS.differential,
                  sign_of(shotS.modifier).c_str(), shotS.modifier);
    const std::string sShort = trimmed_short_text(s), tShort = trimmed_short_text(t);
    if (ShowMessageBox(question, "HXM", wxYES_NO) == wxYES) {
        shotS.die1 = rolldie();
        shotS.die2 = rolldie();
        if (firesBack) {
            shotT.die1 = rolldie();
            shotT.die2 = rolldie();
        }
    } else {
        // Cancel drops only this engagement.
        if (!ask_dice(this, sShort, tShort, &shotS))
            return 0;
        if (firesBack && !ask_dice(this, tShort, sShort, &shotT))
            return 0;
    }
    // ResolveShot works the differential out again rather than reusing the one shown.
    shotS.result = ResolveShot(s, t, shotS.die1, shotS.die2);
    if (firesBack)
        shotT.result = ResolveShot(t, s, shotT.die1, shotT.die2);
    // Both are marked even when the target did not fire, so in a later two-sided engagement it
    // cannot fire back.
    sa->SetFired(1);
    ta->SetFired(1);
    std::string report = shotS.Line(sShort, tShort) + "\n";
    if (firesBack)
        report += shotT.Line(tShort, sShort);
    else if (oneSided)
        report += tShort + " was trying to bypass and didn't fire";
    else
        report += tShort + " has already fired and didn't fire at this combat";
    ShowMessageBox(report, "HXM", wxOK | wxICON_INFORMATION);
    // A one-sided miss applies nothing, so a missed interceptor keeps its intercept orders; in a
    // two-sided engagement even a miss passes through ApplyResult and ends an interception.
    if (!(oneSided && shotS.result == AIR_MISSED))
        ApplyResult(t, shotS.result);
    if (firesBack)
        ApplyResult(s, shotT.result);
    return 0;
}

int AirCombatDlg::ResolveShot(Counter *s, Counter *t, int die1, int die2) {
    int d, m;
    CalcDifferential(s, t, &d, &m);
    // A die of 0 or less means no dice were given, so both are rolled here; the total with
    // modifier m is then read against differential d.
    if (die1 <= 0) {
        die1 = rolldie();
        die2 = rolldie();
    }
    return airdiff2result(d, die1 + die2 + m);
}

int AirCombatDlg::CalcDifferential(Counter *s, Counter *t, int *differential, int *modifier) {
    MyAirUnit *sa = AirGroup(s), *ta = AirGroup(t);
    // -99 stands for a pair in which either counter is not an air group.
    if (!sa || !ta) {
        *differential = -99;
        *modifier = 0;
        return 0;
    }
    return AirDifferential(sa, ta, differential, modifier);
}

int AirCombatDlg::CalcDieMod(Counter *s, Counter *t) {
    MyAirUnit *sa = AirGroup(s), *ta = AirGroup(t);
    return sa && ta ? AirDieMod(sa, ta) : 0;
}

void AirCombatDlg::ApplyResult(Counter *plane, int result) {
    // A first abort marks the plane and sends it to the pool only when AbortedPlanesToPool is set;
    // a second abort, like being shot down, loses the plane.
    switch (result) {
    case AIR_RETURNED: plane->SetOrders(MISSION_NONE); break;
    case AIR_ABORTED:
        plane->SetOrders(MISSION_NONE);
        if (plane->IsAborted()) {
            RecordLoss(plane, 0);
        } else {
            plane->SetAborted(1);
            if (AbortedPlanesToPool)
                RecordLoss(plane, 1);
        }
        break;
    case AIR_SHOT_DOWN: RecordLoss(plane, 0); break;
    default: break;
    }
    // Any result, a miss included, ends an interception.
    if (plane->GetOrders() == MISSION_INTERCEPT)
        plane->SetOrders(MISSION_NONE);
}

void AirCombatDlg::RecordLoss(Counter *plane, int aborted) {
    // Each plane is recorded once, and past AIR_REMOVED_MAX further losses are dropped without a
    // message.
    for (int i = 0; i < removedCount; ++i)
        if (removed[i] == plane)
            return;
    if (removedCount >= AIR_REMOVED_MAX)
        return;
    // The flag picks the message: 1 for a plane sent to the replacement pool, 0 for a plane lost.
    ShowMessageBox((aborted ? "Aborted plane was removed to air replacement pool:\n"
                            : "The following plane was shot down:\n") +
                       CombatText(plane),
                   "HXM", wxOK | wxICON_INFORMATION);
    removed[removedCount++] = plane;
}
