// Engineers repairing the selected hex (or the setup player fixing it for
// free), a port construction unit starting to rebuild a port, and taking back
// the ground or air attack on the selected hex.
#include "mapview/mymap.h"

#include "model/counter.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/hxmmessage.h"
#include "model/missions.h"
#include "model/sit.h"
#include "model/unit.h"
#include "model/unittypes.h"
#include "rules/phase.h"

#include <wx/msgdlg.h>

#include <vector>

namespace {

// The unit type that CmRebuildPort requires of the first selected counter.
const int UT_PORT_CONSTRUCTION = 43;

// Only ground units can qualify: either the rail engineer type, or any type whose type-table entry
// carries UTF_CONSTRUCTION.
bool IsEngineer(Counter *k) {
    if (k->GetKind() != CNT_UNIT)
        return false;
    const int type = static_cast<MyUnit *>(k)->GetType();
    return type == UT_RAIL_ENGINEER || (GetUnitType(type).flags & UTF_CONSTRUCTION);
}

// CmRepair uses this to refuse airfield and port repairs when any member of the crew is a rail
// engineer.
bool IsRailEngineer(Counter *k) {
    return k->GetKind() == CNT_UNIT && static_cast<MyUnit *>(k)->GetType() == UT_RAIL_ENGINEER;
}

bool AskYesNo(const std::string &question, const char *caption, long icon) {
    return wxMessageBox(question, caption, wxYES_NO | icon) == wxYES;
}

// The selected engineers that are to do the repair, or none after the
// reason was shown.
std::vector<Counter *> RepairCrew() {
    if (CurrentPlayer != PhasingPlayer) {
        ShowPlainMessage("Only phasing player can repair things");
        return {};
    }
    if (!LineSelected) {
        ShowPlainMessage("Select unit with construction capabilities to make repairs");
        return {};
    }
    // The chain is copied into a vector so that each check below runs over every selected counter
    // and the caller gets a list it can charge.
    std::vector<Counter *> crew;
    for (Counter *k = LineSelected; k; k = k->GetNext())
        crew.push_back(k);
    // Every unit that would pay must be the player's own, not only the first.
    for (Counter *k : crew)
        if (k->GetSide() != CurrentPlayer) {
            MyMap::ShowWrongSide();
            return {};
        }
    // This test gives a specific message for a non-unit in front. A non-unit further along the
    // chain is caught by the IsEngineer loop below, because IsEngineer returns false for it.
    if (crew.front()->GetKind() != CNT_UNIT) {
        ShowPlainMessage("Only engineers and construction\nunits can repair things!");
        return {};
    }
    for (Counter *k : crew)
        if (!IsEngineer(k)) {
            ShowPlainMessage("You must select unit(s) with construction capabilities");
            return {};
        }
    // One or two engineers are allowed, and the number sets the cost in CmRepair. Three or more
    // are refused.
    if (crew.size() >= 3) {
        ShowPlainMessage("Select just one or two (for quick construction) units");
        return {};
    }
    // Strategic movement is a hard refusal, while administrative movement below only asks.
    for (Counter *k : crew)
        if (k->HasUsedStrategicMove()) {
            wxMessageBox("Unit that have used strategic movement may not\nbe used to repair anything", "HXM", wxOK);
            return {};
        }
    // The question is asked once for each unit that used administrative movement, and a single No
    // cancels the whole repair.
    for (Counter *k : crew)
        if (k->HasUsedAdminMove() &&
            !AskYesNo("Unit have used administrative movement, continue?", "HXM", wxICON_QUESTION))
            return {};
    return crew;
}

// Asks whether to fix the damage at the cost; on yes every engineer pays it
// when all of them can. 1 when the repair is to be made, 0 when the player
// said no, -1 when the crew can't pay.
int AgreeAndPay(const std::vector<Counter *> &crew, const char *what, const char *caption, int cost) {
    if (!AskYesNo(StrPrintf("Do you want to fix the damaged %s?\n(Cost is %d MP's per engineer unit)", what, cost),
                  caption, wxICON_QUESTION))
        return 0;
    // Every member is checked before anyone is charged, so if one unit is short, no unit's MP
    // changes.
    for (Counter *k : crew)
        if (k->GetMP() < cost) {
            wxMessageBox("Not enough movement points", "Error", wxOK | wxICON_ERROR);
            return -1;
        }
    for (Counter *k : crew)
        k->SetMP(k->GetMP() - cost);
    return 1;
}

}  // namespace

// Works only in the Setup and Movement phases, and each call fixes at most one thing. The order is
// railroad, then one airbase hit, then one port hit. In Setup the fix is free. In Movement the
// selected crew pays MP for it.
void MyMap::CmRepair() {
    if (Phase != PHASE_SETUP && Phase != PHASE_MOVEMENT)
        return;
    if (!IsCurHexValid()) {
        MyMap::ShowSelectHexFirst();
        return;
    }
    MySit *sit = GetSit(cur.x, cur.y);
    // After any successful repair the game is marked modified, the hex's hit markers are updated
    // and the unit list is reloaded.
    auto repaired = [this]() {
        modified = 1;
        UpdateHitMarkers(cur.x, cur.y);
        ReloadUnitList();
    };

    // A No moves on to the next kind of damage. If the player accepts none of them, the method
    // returns without repainting.
    if (Phase == PHASE_SETUP) {
        if (sit->IsRailBroken() && AskYesNo("Magically fix railroad?", "HXM", wxICON_NONE))
            sit->SetRailBroken(0);
        else if (sit->GetAFHits() > 0 && AskYesNo("Magically fix airbase hit?", "HXM", wxICON_NONE))
            sit->SetAFHits(sit->GetAFHits() - 1);
        else if (sit->GetPortHits() > 0 && AskYesNo("Magically fix port hit?", "HXM", wxICON_NONE))
            sit->SetPortHits(sit->GetPortHits() - 1);
        else
            return;
        repaired();
        PaintCurHex();
        return;
    }

    const std::vector<Counter *> crew = RepairCrew();
    if (crew.empty())
        return;
    // One engineer pays 4 MP and two pay 2 each. Any weather other than clear doubles this, so two
    // engineers in bad weather pay 4 each. The airfield repair charges half: for example, 1 each
    // for two engineers in clear weather.
    int cost = crew.size() == 1 ? 4 : 2;
    if (GetHexWeather(cur.x, cur.y) != WEATHER_CLEAR)
        cost *= 2;

    // If the player declines the railroad, the airfield and port checks follow. If the crew can't
    // pay, the command ends.
    if (sit->IsRailBroken()) {
        const int agreed = AgreeAndPay(crew, "railroad", "Repair Railroad", cost);
        if (agreed < 0)
            return;
        if (agreed) {
            sit->SetRailBroken(0);
            repaired();
            return;
        }
    }
    // Rail engineers are refused only after the railroad was intact or declined, so a crew that
    // includes one can still fix track.
    for (Counter *k : crew)
        if (IsRailEngineer(k)) {
            ShowPlainMessage("Railroad engineers can repair only railroads");
            return;
        }
    if (sit->GetAFHits() > 0) {
        const int agreed = AgreeAndPay(crew, "airfield", "Repair Airfield", cost / 2);
        if (agreed < 0)
            return;
        if (agreed) {
            sit->SetAFHits(sit->GetAFHits() - 1);
            repaired();
            return;
        }
    }
    if (sit->GetPortHits() > 0) {
        const int agreed = AgreeAndPay(crew, "port", "Repair Port", cost);
        if (agreed < 0)
            return;
        if (agreed) {
            sit->SetPortHits(sit->GetPortHits() - 1);
            repaired();
            return;
        }
    }
    // Also shown when the player declined every repair that was offered.
    wxMessageBox("Nothing to repair", "HXM", wxOK);
}

// Only the first selected counter is checked and given ORDERS_PORT. No MP or resource points are
// deducted here; the message leaves the resource points to the player.
void MyMap::CmRebuildPort() {
    if (!IsCurHexValid()) {
        MyMap::ShowSelectHexFirst();
        return;
    }
    if (CurrentPlayer != PhasingPlayer) {
        ShowPlainMessage("Only phasing player can repair ports");
        return;
    }
    if (!LineSelected) {
        wxMessageBox("Select port construction unit", "HXM", wxOK);
        return;
    }
    if (LineSelected->GetKind() != CNT_UNIT ||
        static_cast<MyUnit *>(LineSelected)->GetType() != UT_PORT_CONSTRUCTION) {
        wxMessageBox("Only port construction units can rebuild destroyed ports!", "HXM", wxOK);
        return;
    }
    LineSelected->SetOrders(ORDERS_PORT);
    modified = 1;
    wxMessageBox("Port rebuilding started, please decrease your resource points", "HXM", wxOK);
    PaintHex(cur.x, cur.y);
    RefreshUnitList();
}

// Clears the attack direction of every ground unit in the hex that attacks in dir. A null sit
// gives an empty loop.
void MyMap::ClearAttackDir(int c, int r, int dir) {
    MySit *sit = GetSit(c, r);
    for (Counter *k = sit ? sit->GetStack() : nullptr; k; k = k->GetNext())
        if (k->GetKind() == CNT_UNIT && k->GetAttackDir() == dir)
            k->SetAttackDir(0);
}

void MyMap::CmCancelAttack() {
    if (!IsCurHexValid() || !GetSit(cur.x, cur.y)->IsTarget())
        return;
    if (wxMessageBox("Do you really wish to cancel this attack?", "HXM", wxYES_NO | wxICON_NONE) != wxYES)
        return;
    // A unit that attacks the target from a neighbouring hex holds the direction pointing back
    // toward the target, which is OppositeDir(dir). Neighbours for which GetAdjacentHex returns
    // false are skipped.
    for (int dir : {DIR_W, DIR_NW, DIR_SW, DIR_E, DIR_SE, DIR_NE}) {
        int nc, nr;
        if (GetAdjacentHex(dir, cur.x, cur.y, &nc, &nr))
            ClearAttackDir(nc, nr, OppositeDir(dir));
    }
    GetSit(cur.x, cur.y)->SetTarget(0);
    modified = 1;
    PaintHex(cur.x, cur.y);
}

// Clears the orders of the air groups in the selection chain as well as in the hex stack, and then
// clears the hex's air target flag.
void MyMap::CmCancelAirAttack() {
    if (!IsCurHexValid() || !GetSit(cur.x, cur.y)->IsAirTarget())
        return;
    if (wxMessageBox("Do you really wish to cancel all air oprations in the selected hex?", "HXM",
                     wxYES_NO | wxICON_NONE) != wxYES)
        return;
    // Both sides' groups lose their missions.
    for (Counter *chain : {LineSelected, GetSit(cur.x, cur.y)->GetStack()})
        for (Counter *k = chain; k; k = k->GetNext())
            if (k->GetKind() == CNT_AIRUNIT)
                k->SetOrders(MISSION_NONE);
    GetSit(cur.x, cur.y)->SetAirTarget(0);
    modified = 1;
    RefreshUnitList();
    PaintCurHex();
}
