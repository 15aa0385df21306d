// Work that ground units do with their movement points on the selected hex:
// regauging a railroad, breaking a road or railroad, damaging an airfield.
#include "mapview/mymap.h"

#include "model/counter.h"
#include "model/gamestate.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/unit.h"
#include "model/unittypes.h"
#include "rules/phase.h"

#include <wx/msgdlg.h>

namespace {

// Besides the rail engineers, units of this type number and those whose unit type carries
// UTF_CONSTRUCTION can help an engineer regauge.
const int UT_CONSTRUCTION = 13;

// Every question goes under the caption "HXM" with Yes and No buttons; only Yes counts as consent.
bool Ask(const char *question, long icon) {
    return wxMessageBox(question, "HXM", wxYES_NO | icon) == wxYES;
}

// Half movement points a unit can still spend.
int HalfMPBudget(Counter *u) { return 2 * u->GetMP() + (u->HasHalfMP() ? 1 : 0); }

// Pays one whole (2) or half (1) movement point.
void PayHalves(Counter *u, int halves) {
    // A whole point is taken from the MP count alone and leaves the half-point flag as it is.
    if (halves >= 2) {
        u->SetMP(u->GetMP() - 1);
    } else if (u->HasHalfMP()) {
        // A half payment first uses up a half point the unit already has.
        u->SetHalfMP(0);
    } else {
        // With no half point left, one whole MP is split: one half is spent and the other stays as
        // the flag. For example, 3 MP and no half become 2 MP plus a half.
        u->SetHalfMP(1);
        u->SetMP(u->GetMP() - 1);
    }
}

// The one selected ground unit that is to spend 2 MP on the hex, or null
// after the reason. The texts name the work.
Counter *SingleWorker(const char *noneText, const char *notGroundText, const char *adminText,
                      const char *strategicText) {
    // The texts come in the order of the tests: nothing selected, not a ground unit,
    // administrative move used, strategic move used.
    if (!LineSelected) {
        ShowPlainMessage(noneText);
        return nullptr;
    }
    // Exactly one counter must be selected; a second one in the selection line refuses the work.
    if (LineSelected->GetNext()) {
        ShowPlainMessage("Select just one unit");
        return nullptr;
    }
    Counter *u = LineSelected;
    if (u->GetKind() != CNT_UNIT) {
        ShowPlainMessage(notGroundText);
        return nullptr;
    }
    if (u->HasUsedAdminMove()) {
        ShowPlainMessage(adminText);
        return nullptr;
    }
    if (u->HasUsedStrategicMove()) {
        ShowPlainMessage(strategicText);
        return nullptr;
    }
    return u;
}

// Cancelled orders stay cancelled when a later test refuses.
bool CancelConstructionOrders(Counter *u) {
    // A unit without orders goes on without a question.
    if (u->GetOrders() == ORDERS_NONE)
        return true;
    if (wxMessageBox("Cancel construction orders?", "HXM", wxYES_NO) != wxYES)
        return false;
    u->SetOrders(ORDERS_NONE);
    return true;
}

// The unit spends 2 MP on the work once the player confirms; false when it
// can't or the player says no.
bool SpendTwoMP(Counter *u, const char *notEnoughText, const char *question) {
    // Only whole MP count here, so a unit with 1 MP and a half point is refused.
    if (u->GetMP() < 2) {
        ShowPlainMessage(notEnoughText);
        return false;
    }
    if (!Ask(question, wxICON_QUESTION))
        return false;
    // The MP are taken only after the player confirms, and the unit is then marked as having made
    // a tactical move.
    u->SetMP(u->GetMP() - 2);
    u->SetUsedTacticalMove(1);
    return true;
}

}  // namespace

void MyMap::CmRegaugeRail() {
    // This test comes before the hex test, so the wrong player is refused even with no hex
    // selected.
    if (CurrentPlayer != PhasingPlayer) {
        ShowPlainMessage("Only phasing player can regauge railroads");
        return;
    }
    if (!IsCurHexValid()) {
        ShowSelectHexFirst();
        return;
    }
    MySit *sit = GetSit(cur.x, cur.y);
    // In the setup phase the gauge changes freely, with no railroad, units or MP needed.
    if (Phase != PHASE_SETUP) {
        if (!HasRailroad(cur.x, cur.y)) {
            ShowPlainMessage("There is no railroad here!");
            return;
        }
        Counter *engineer = nullptr, *helper = nullptr;
        for (Counter *k = LineSelected; k; k = k->GetNext()) {
            if (k->GetKind() != CNT_UNIT)
                continue;
            const int type = static_cast<MyUnit *>(k)->GetType();
            // The first rail engineer in the selection does the work. Any later engineer or
            // construction unit becomes the one helper, and the last one found replaces any
            // earlier helper.
            if (type == UT_RAIL_ENGINEER && !engineer)
                engineer = k;
            else if (type == UT_RAIL_ENGINEER || type == UT_CONSTRUCTION ||
                     (GetUnitType(type).flags & UTF_CONSTRUCTION))
                helper = k;
        }
        if (!engineer) {
            ShowPlainMessage("You must select railroad engineer unit to regauge railroad");
            return;
        }
        if (engineer->HasUsedStrategicMove() || (helper && helper->HasUsedStrategicMove())) {
            wxMessageBox("Unit that have used strategic movement may not\nbe used to regauge railroad", "HXM",
                         wxOK);
            return;
        }
        // Administrative movement only needs the player's consent, while strategic movement
        // refuses outright.
        if ((engineer->HasUsedAdminMove() || (helper && helper->HasUsedAdminMove())) &&
            !Ask("Unit(s) have used administrative movement, still regauge?", wxICON_QUESTION))
            return;
        int cost;  // in half movement points
        // A brigade or larger pays half an MP by itself, and any helper is dropped without paying.
        if (engineer->GetSize() >= SIZE_BRIGADE) {
            cost = 1;
            if (helper) {
                wxMessageBox("RR engineer brigade may regauge with cost of 1/2 MP's\nNo helping engineers are used",
                             "HXM", wxOK);
                helper = nullptr;
            }
        } else {
            // A smaller engineer pays a whole MP (2 halves) alone, or half an MP when a helper
            // pays the same half beside it.
            cost = helper ? 1 : 2;
        }
        // Both budgets are checked before either pays, so a refusal leaves both units untouched.
        // For example, an engineer with 0 MP and a half point has a budget of 1, which is enough
        // with a helper.
        if (HalfMPBudget(engineer) < cost) {
            ShowPlainMessage("Railroad engineers do not have enough\nmovement points to regauge railroad");
            return;
        }
        if (helper && HalfMPBudget(helper) < cost) {
            ShowPlainMessage("Helping engineers do not have enough\nmovement points to regauge railroad");
            return;
        }
        PayHalves(engineer, cost);
        if (helper)
            PayHalves(helper, cost);
    }
    // The gauge toggles between 0 and 1, and any nonzero value becomes 0.
    sit->SetGauge(sit->GetGauge() ? 0 : 1);
    Refresh(true);
    RefreshUnitList();
}

void MyMap::CmBreakRailroad() {
    if (!IsCurHexValid()) {
        ShowSelectHexFirst();
        return;
    }
    const int c = cur.x, r = cur.y;
    // When roads can be broken, a hex with only a road goes on to the same broken-rail marking.
    if (!HasRailroad(c, r)) {
        if (RoadsCanBeBroken) {
            if (!HasRoad(c, r)) {
                ShowPlainMessage("There is no road or railroad here!");
                return;
            }
        } else {
            ShowPlainMessage(HasRoad(c, r) ? "There is no railroad here!\n"
                                             "However, there seems to be a road here. If you\n"
                                             "want to break it, you need to select rule\n"
                                             "'Options->Rules->Movement->Roads can be broken'"
                                           : "There is no railroad here!");
            return;
        }
    }
    MySit *sit = GetSit(c, r);
    if (Phase != PHASE_SETUP) {
        if (CurrentPlayer != PhasingPlayer) {
            ShowWrongSide();
            return;
        }
        Counter *u = SingleWorker("Select unit to break the railroad (or switch to setup mode)",
                                  "Only land units can break rail lines by using MPs!",
                                  "Unit has used administrative movement,it can't use MPs to break rail!",
                                  "Unit has used strategic movement,it can't use MPs to break rail!");
        // Construction orders are cancelled before the already-broken test, so a refusal there
        // still leaves them cancelled.
        if (!u || !CancelConstructionOrders(u))
            return;
        if (sit->IsRailBroken()) {
            ShowPlainMessage("Railroad is already broken here!");
            return;
        }
        if (!SpendTwoMP(u, "Not enough movement points, can't break rail\n(2 mps needed)",
                        "Really break rail line? (Cost is 2 MP)"))
            return;
    }
    // This is reached either in the setup phase with no unit, or after a unit has paid 2 MP.
    sit->SetRailBroken(1);
    UpdateHitMarkers(c, r);
    ReloadUnitList();
}

void MyMap::CmDamageAirbase() {
    // An invalid hex counts as having no airfield, so one message covers both cases.
    const int capacity = IsCurHexValid() ? GetAFCapacity(cur.x, cur.y) : 0;
    if (capacity <= 0) {
        ShowPlainMessage("There is no airfield here!");
        return;
    }
    Counter *u = SingleWorker("Select unit to damage the airfield", "Only land units can damage airfields by unis MPs!",
                              "Unit has used administrative movement,it can't use MPs to damage airfield!",
                              "Unit has used strategic movement,it can't use MPs to damage airfield!");
    if (!u || !CancelConstructionOrders(u))
        return;
    if (!SpendTwoMP(u, "Not enough movement points, can't\ndamage airfield(2 needed)",
                    "Really damage airfield? (Cost is 2 MP)"))
        return;
    MySit *sit = GetSit(cur.x, cur.y);
    // Each use adds one hit, whatever the airfield's capacity or its hits so far.
    sit->SetAFHits(sit->GetAFHits() + 1);
    wxMessageBox("One point of damage done to the airfield!", "HXM", wxOK);
    UpdateHitMarkers(cur.x, cur.y);
    ReloadUnitList();
}
