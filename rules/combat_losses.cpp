// Taking counters out of play: reduction to cadre and destruction into the
// replacement pools with the recording of ground losses, the clearing of an
// overrun hex, and the half losses of a DH result.
#include "mapview/mymap.h"
#include "rules/combat.h"

#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/hxmmessage.h"
#include "model/misc.h"
#include "model/replpool.h"
#include "model/sit.h"
#include "model/unit.h"

#include <wx/msgdlg.h>

#include <algorithm>
#include <climits>

namespace {

const int HALF_LOSS_UNITS = 20;

int has_unreduced_cadre(const MyUnit *u) { return u->TestFlag(UF_HAS_CADRE) && !u->TestFlag(UF_REDUCED); }

// The pool the counter goes to when destroyed; null for a counter that is
// deleted instead.
CounterPool *pool_of(Counter *cnt) {
    const int side = cnt->GetSide();
    if (GroundUnit(cnt))
        return &ReplPools[side];
    if (cnt->GetKind() == CNT_AIRUNIT && dynamic_cast<MyAirUnit *>(cnt))
        return &AirReplPools[side];
    return nullptr;
}

// A counter whose pool has no room stays in play; nothing is changed and no
// loss is recorded for it.
bool pool_refuses(Counter *cnt) {
    CounterPool *pool = pool_of(cnt);
    if (!pool || pool->GetCount() < REPL_POOL_SIZE)
        return false;
    ShowMessageBox("Replacement pool is full, the counter stays in its hex:\n" + CombatText(cnt), "HXM", wxOK);
    return true;
}

bool is_permanent_airfield(Counter *cnt) {
    SitMarker *m = SitMiscOf(cnt);
    return m && m->GetType() >= MISC_PERM_AF3 && m->GetType() <= MISC_PERM_AF12;
}

}  // namespace

std::string CombatText(Counter *cnt) {
    char text[COUNTER_TEXT_SIZE] = "";
    cnt->GetLongText(text, 0);
    return text;
}

int modifieddie(int die, int modifier) {
    const long long sum = (long long)die + modifier;
    return sum < INT_MIN ? INT_MIN : sum > INT_MAX ? INT_MAX : (int)sum;
}

void MyMap::RecordLoss(MyUnit *u, int points) {
    if (int *entry = CurrentLossEntry(u->GetSide(), u->IsIsolated()))
        *entry += points;
}

void MyMap::ReduceToCadre(Counter *cnt) {
    MyUnit *u = GroundUnit(cnt);
    if (!u) {
        ShowMessageBox("Can't make cadre (not a land unit!)", "Message", wxOK);
        return;
    }
    if (!has_unreduced_cadre(u)) {
        ShowMessageBox("Can't make cadre", "Message", wxOK);
        return;
    }
    const int attack = u->GetAttack();
    ShowMessageBox("Unit reduced to cadre:\n" + CombatText(u), "HXM", wxOK);
    u->SetFlag(UF_REDUCED);
    RecordLoss(u, attack - u->GetAttack());
}

int MyMap::DestroyUnit(Counter *cnt, int record) {
    if (!cnt || pool_refuses(cnt))
        return 0;
    const std::string text = CombatText(cnt);
    // Off the list and out of the selection first: a message box lets the
    // list paint its rows.
    ForgetListedCounter(cnt);
    if (IsCurHexValid())
        RemoveUnitFromCurHex(cnt);
    cnt->SetOrders(0);
    if (Phase == PHASE_COMBAT)
        ShowMessageBox("Unit destroyed:\n" + text, "HXM", wxOK);

    if (MyUnit *u = GroundUnit(cnt)) {
        if (record)
            RecordLoss(u, u->GetAttack());
        u->SetSupply(SUPPLY_REGULAR);
        u->SetOutOfSupplyCount(0);
        u->SetIsolated(0);
        u->ClearFlag(UF_REDUCED);
        ReplPools[u->GetSide()].Add(u);
    } else if (auto *a = cnt->GetKind() == CNT_AIRUNIT ? dynamic_cast<MyAirUnit *>(cnt) : nullptr) {
        a->SetFlying(0);
        a->SetStaged(0);
        a->SetOperative(1);
        a->ClearFlag(AF_FOUGHT);
        AirReplPools[a->GetSide()].Add(a);
    } else {
        if (cnt->GetKind() == CNT_SHIP)
            ShowMessageBox("Note: there is no replacement pool for naval units.\n"
                           "You need to keep track of naval lossess manually.",
                           "HXM", wxOK);
        delete cnt;
    }
    return 1;
}

int MyMap::DestroyHexUnits(int c, int r) {
    MySit *sit = GetSit(c, r);
    if (!sit)
        return 0;
    int n = 0;
    for (Counter *k = sit->GetStack(), *next; k; k = next) {
        next = k->GetNext();
        if (is_permanent_airfield(k) || (k->GetKind() == CNT_AIRUNIT && k->IsFlying()) || pool_refuses(k))
            continue;
        RemoveUnit(c, r, k);
        n += DestroyUnit(k, 1);
    }
    PaintHex(c, r);
    return n;
}

int halflossmask(const std::vector<int> &defences) {
    const int n = (int)std::min(defences.size(), (size_t)HALF_LOSS_UNITS);
    if (n == 0)
        return 0;
    // prefix[k]: the defences of the units before the k-th.
    int prefix[HALF_LOSS_UNITS + 1] = {0};
    for (int i = 0; i < n; ++i)
        prefix[i + 1] = prefix[i] + defences[i];
    const int aim = (prefix[n] + 1) / 2;
    // Counting up from mask m - 1 to m clears its trailing ones (the units
    // below bit k) and sets bit k, so each sum follows from the last.
    int sum = 0, best = 0, bestSum = 0;
    for (int m = 1; m < (1 << n); ++m) {
        const int k = __builtin_ctz((unsigned)m);
        sum += defences[k] - prefix[k];
        if (sum == aim)
            return m;
        if (sum > aim && (!best || sum < bestSum)) {
            best = m;
            bestSum = sum;
        }
    }
    return best;
}

void MyMap::ApplyHalfLosses(Counter *first) {
    std::vector<MyUnit *> units;
    std::vector<int> defences;
    for (Counter *k = first; k; k = k->GetNext())
        if (MyUnit *u = GroundUnit(k)) {
            units.push_back(u);
            defences.push_back(u->GetDefense());
        }
    if (units.empty())
        return;
    if (units.size() == 1) {
        if (has_unreduced_cadre(units[0]))
            ReduceToCadre(units[0]);
        else
            DestroyUnit(units[0], 1);
        return;
    }
    DeleteMaskedUnits(units, halflossmask(defences));
}

void MyMap::DeleteMaskedUnits(const std::vector<MyUnit *> &units, int mask) {
    for (int i = 0; i < HALF_LOSS_UNITS; ++i) {
        if (!(mask & (1 << i)))
            continue;
        MyUnit *u = i < (int)units.size() ? units[i] : nullptr;
        if (!u) {
            ShowMessageBox("You have found a bug in MyMap::DeleteMaskedUnits\nPlease report this bug to author",
                           "Message", wxOK);
            return;
        }
        if (has_unreduced_cadre(u))
            ReduceToCadre(u);
        else
            DestroyUnit(u, 1);
    }
}
