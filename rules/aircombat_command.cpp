// Fight Air Combat: the selected planes intercept the planes flying one
// mission over the selected hex. The pairing and the combat itself are the
// Air Combat dialog's; this command gathers the groups and, afterwards,
// takes the lost planes out of play and leaves a report in the hex.
#include "mapview/frameservices.h"
#include "mapview/mymap.h"
#include "rules/airops.h"

#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/hxmmessage.h"
#include "model/missions.h"
#include "model/note.h"
#include "model/rulevalues.h"
#include "model/sit.h"

#include <wx/choicdlg.h>

namespace {

// Side 0 is named Axis and any other value Allied, so 1 - CurrentPlayer in the report names the
// side being intercepted.
const char *side_name(int side) { return side == 0 ? "Axis" : "Allied"; }

// Copies the counter's short text into a buffer of COUNTER_TEXT_SIZE and returns it as a string,
// so it can be joined to message text.
std::string short_text(Counter *cnt) {
    char text[COUNTER_TEXT_SIZE] = "";
    cnt->GetShortText(text);
    return text;
}

}  // namespace

void MyMap::CmFightAirCombat() {
    if (cur.x < 0 || cur.y < 0)
        return;
    for (Counter *k = LineSelected; k; k = k->GetNext())
        if (AirGroup(k) && k->GetSide() != CurrentPlayer) {
            AirMessage("Wrong side");
            return;
        }
    // Gives the selection intercept orders when its checks pass; the count below takes only planes
    // holding those orders, so after a refusal n stays 0 and the command ends, unless some plane
    // already had them.
    AssignInterception();
    int n = 0;
    // allNight stays true only while every counted interceptor has the night capability.
    bool allNight = true;
    for (Counter *k = LineSelected; k; k = k->GetNext())
        if (MyAirUnit *a = AirGroup(k))
            if (a->GetOrders() == MISSION_INTERCEPT) {
                ++n;
                allNight = allNight && a->GetSpecialCapability() == AIR_SPECIAL_NIGHT;
            }
    if (n == 0)
        return;

    MySit *sit = GetSit(cur.x, cur.y);
    int set[MISSION_SET_SIZE];
    clearmissions(set);
    int missions = 0;
    // Collects each distinct mission (orders 1 to MISSION_STAGING) flown by enemy planes here that
    // have not yet fought; missions takes addmission's count of entries in set.
    for (Counter *k = sit->GetStack(); k; k = k->GetNext()) {
        MyAirUnit *a = AirGroup(k);
        const int m = k->GetOrders();
        if (a && k->GetSide() != CurrentPlayer && m >= 1 && m <= MISSION_STAGING && !a->TestFlag(AF_FOUGHT))
            missions = addmission(m, set);
    }
    if (missions == 0) {
        AirMessage("There are no planes that could be intercepted");
        return;
    }
    int target = set[0];
    if (missions > 1) {
        wxArrayString entries;
        for (int i = 0; i < missions; ++i)
            entries.Add(wxString(StrPrintf("Planes with '%s' mission", mission2name(set[i])).c_str(),
                                 wxConvISO8859_1));
        // With several missions the player picks one from the list in set's order; a cancel
        // (negative index) ends the command with nothing changed.
        const int chosen = wxGetSingleChoiceIndex("Select target", "HXM", entries, this, -1, -1, true, 200, 150);
        if (chosen < 0)
            return;
        target = set[chosen];
    }

    std::vector<Counter *> missionForce, escorts, interceptors;
    int nightPlanes = 0;
    for (Counter *k = sit->GetStack(); k; k = k->GetNext()) {
        MyAirUnit *a = AirGroup(k);
        if (!a || k->GetSide() == CurrentPlayer)
            continue;
        const int m = k->GetOrders();
        const bool fighter = a->GetAirType() == AIR_FIGHTER || a->GetAirType() == AIR_HEAVY_FIGHTER;
        // Enemy planes with plain escort orders join whichever mission is fought, as do those
        // escorting this target.
        if (m == MISSION_ESCORT || m == MISSION_ESCORT + target) {
            escorts.push_back(k);
        } else if (m == target && fighter && a->GetJettison()) {
            if (JettisonEsc) {
                AirMessage(short_text(k) + " jettisons it's bombs and becomes an escort!");
                k->SetOrders(MISSION_ESCORT);
                escorts.push_back(k);
            } else {
                AirMessage(short_text(k) + " jettisons it's bombs (but stays in mission force)!");
                missionForce.push_back(k);
            }
            a->SetJettisoned(1);
            modified = 1;
        } else if (m == target) {
            missionForce.push_back(k);
            nightPlanes += a->IsNight();
        }
    }
    if (nightPlanes && !escorts.empty())
        AirMessage("NOTE: night mission has escorts, this is illegal!");
    if (nightPlanes && nightPlanes < (int)missionForce.size())
        AirMessage("NOTE: some bombers are flying day missions and some\nnight missions, this is illegal!");
    // A night mission met by any interceptor without the night capability stops the command; the
    // jettison changes made above stay.
    if (nightPlanes && !allNight) {
        AirMessage("Only night figters may intercept night missions");
        return;
    }
    // Every selected counter is passed as an interceptor, not only those counted in n.
    for (Counter *k = LineSelected; k; k = k->GetNext())
        interceptors.push_back(k);

    std::vector<Counter *> removed;
    // RunAirCombat fills removed with the counters lost; a 0 from it ends the command with no
    // report.
    if (RunAirCombat(missionForce, escorts, interceptors, &removed) == 0)
        return;

    EmptyUnitList();
    int lost[2] = {0, 0};
    for (Counter *k : removed) {
        // lost is indexed by side: two Axis and one Allied counter removed give the report lines
        // Axis lost 2 and Allied lost 1.
        ++lost[k->GetSide()];
        DestroyUnit(k, 1);
    }
    const std::string report = StrPrintf(
        "Turn: %s %s %d\n%d %s fighter intercepted,\n%d %s planes were protected by %d escorts\nAxis lost %d "
        "planes\nAllied lost %d planes",
        MonthName(Month), TurnText(Turn), Year,
        n, side_name(CurrentPlayer), (int)missionForce.size(), side_name(1 - CurrentPlayer), (int)escorts.size(),
        lost[0], lost[1]);
    // The report stays in the hex as a note counter, and the unit window is given the hex stack
    // again so the note is listed with it.
    auto *note = new MyNote(NOTE_AIR_COMBAT_REPORT);
    note->SetTitle("Aircombat rep");
    note->SetText(report.c_str());
    InsertUnitToCurHex(note);
    if (unitWindow)
        unitWindow->AddUnits(sit->GetStack());
    modified = 1;
    PaintCurHex();
}
