// The reach of the selected counters: which hexes their movement points
// still reach from the selected hex, by a fill over the reach words of the
// map, and the grey over every hex beyond it.
#include "mapview/mymap.h"

#include "mapview/paintsettings.h"
#include "model/counter.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/rulevalues.h"
#include "model/sit.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {


int Saturated(int cost) { return std::min(cost, REACH_COST); }

// The first selected counter with the lowest MP left, among those `counts`
// accepts; null when it accepts none.
template <class Counts>
Counter *LowestMP(Counts counts) {
    Counter *best = nullptr;
    for (Counter *c = LineSelected; c; c = c->GetNext())
        if (counts(c) && (!best || c->GetMP() < best->GetMP()))
            best = c;
    return best;
}

Counter *LowestMP() {
    return LowestMP([](Counter *) { return true; });
}

int Clamp(int v, int hi) { return std::max(0, std::min(v, hi)); }

// 15 into an enemy hex, else the unit's step cost.
int TacticalStepCost(const MyMap &m, Counter *unit, int c, int r, int dir, int nc, int nr) {
    return m.IsEnemyHex(nc, nr) ? 15 : m.CalcMoveCost(unit, c, r, dir);
}

// Full MP where the unit may move administratively, else 30.
int AdminStepCost(const MyMap &m, Counter *unit, int c, int r, int dir, int nc, int nr) {
    if (m.IsEnemyHex(nc, nr) || m.GetSit(nc, nr)->GetOwner() != CurrentPlayer || m.IsInEnemyZOC(nc, nr))
        return 30;
    const bool clear = m.GetHex(nc, nr)->GetTerrainType() == 1 && !m.IsRiverSide(c, r, dir);
    const bool track = m.IsRoadSide(c, r, dir) || m.IsLightRailroadSide(c, r, dir) || m.IsRailroadSide(c, r, dir);
    return !OnlyClearAdmin || clear || track ? m.CalcMoveCost(unit, c, r, dir) : 30;
}

// The neighbour's word takes the cost through (c, r) when it has none yet
// or a higher one: an improved hex is expanded once more.
void ReachStep(const MyMap &m, int c, int r, int nc, int nr, int stepCost, int mark) {
    const int cost = Saturated((m.GetSit(c, r)->GetMoveCost() & REACH_COST) + stepCost);
    MySit *n = m.GetSit(nc, nr);
    const int word = n->GetMoveCost();
    if (!(word & REACH_FLAGS) || cost < (word & REACH_COST))
        n->SetMoveCost(mark | cost);
}

// The step costs of a fill, kept per hex and direction: a hex improved by a
// cheaper way is expanded again, and asks for none of them twice. Stamped
// with the fill's generation instead of being cleared.
struct StepCache {
    std::vector<unsigned> stamp;
    std::vector<int> cost;
    unsigned generation = 0;

    void Start(size_t slots) {
        if (stamp.size() != slots) {
            stamp.assign(slots, 0);
            cost.assign(slots, 0);
            generation = 0;
        }
        if (++generation == 0) {
            std::fill(stamp.begin(), stamp.end(), 0);
            generation = 1;
        }
    }
} stepCache;

int DirSlot(int dir) {
    int slot = 0;
    while ((1 << slot) != dir)
        ++slot;
    return slot;
}

// The step of the tactical (admin false) or administrative fill paced by
// the unit, its costs kept for the fill.
std::function<void(int, int, int)> CostStep(MyMap &m, Counter *unit, bool admin) {
    stepCache.Start((size_t)m.width * m.height * 6);
    return [&m, unit, admin](int c, int r, int d) {
        int nc, nr;
        if (!m.GetAdjacentHex(d, c, r, &nc, &nr))
            return;
        const size_t i = ((size_t)r * m.width + c) * 6 + DirSlot(d);
        if (stepCache.stamp[i] != stepCache.generation) {
            stepCache.stamp[i] = stepCache.generation;
            stepCache.cost[i] =
                admin ? AdminStepCost(m, unit, c, r, d, nc, nr) : TacticalStepCost(m, unit, c, r, d, nc, nr);
        }
        ReachStep(m, c, r, nc, nr, stepCache.cost[i], REACH_REACHED);
    };
}

// Every fill starts alike: all reach words cleared, nothing blocked, and
// the selected hex reached.
void StartReach(MySit **rows, int width, int height, wxPoint from, std::vector<unsigned char> *blocked) {
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            rows[r][c].SetMoveCost(0);
    blocked->assign((size_t)width * height, 0);
    rows[from.y][from.x].SetMoveCost(REACH_REACHED);
}

}  // namespace

int MyMap::CanUseMoveMode(int mode) {
    for (Counter *c = LineSelected; c; c = c->GetNext()) {
        const int admin = c->HasUsedAdminMove(), tactical = c->HasUsedTacticalMove();
        const int strategic = c->HasUsedStrategicMove();
        if ((mode == 0 && (admin || strategic)) || (mode == 1 && (tactical || strategic)) ||
            (mode == 2 && (admin || tactical)))
            return 0;
    }
    return 1;
}

void MyMap::ShowMoveRange(int refreshArea) {
    if (!GrayHexes && !ClickToMove)
        return;
    if (Phase != PHASE_MOVEMENT && Phase != PHASE_EXPLOITATION)
        return;
    if (!IsCurHexValid() || !LineSelected)
        return;
    if (LineSelected->GetSide() != PhasingPlayer && !NonPhasMove)
        return;
    SetStatusText("Click target hex to move units. Click home hex or grayed hex to cancel.");
    if (LineSelected->GetKind() == CNT_AIRUNIT)
        CalcAirRange(refreshArea);
    else if (movementMode == 2) {
        if (CanUseMoveMode(2))
            CalcStrategicRange(0);
    } else if (LineSelected->IsOnTrain()) {
        if (CanUseMoveMode(0))
            CalcTrainRange(refreshArea);
    } else if (movementMode == 1) {
        if (CanUseMoveMode(1))
            CalcAdminRange(refreshArea);
    } else if (CanUseMoveMode(0)) {
        CalcTacticalRange(refreshArea);
    }
}

void MyMap::ClearMoveRange() {
    bool anyGrey = false;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            MySit &s = sitRows[r][c];
            s.SetMoveCost(0);
            if (s.IsGrayed()) {
                anyGrey = true;
                s.SetGrayed(0);
            }
        }
    std::fill(reachBlocked.begin(), reachBlocked.end(), 0);
    if (anyGrey) {
        // The whole map is painted again, grey gone: a fill shown before that
        // paint must not draw only its overlay over the old grey.
        rangeRedraw = 0;
        std::fill(lastRangeBudget, lastRangeBudget + 4, 0);
        Refresh(false);
    }
}

void MyMap::RunReachPasses(int budget, const std::function<void(int, int, int)> &step) {
    // Every reach word goes, not only those near `cur`: a word another fill
    // left would otherwise show a reach the selection does not have.
    StartReach(sitRows, width, height, cur, &reachBlocked);
    const int x0 = cur.x, y0 = cur.y;
    for (int k = 0; k <= budget; ++k) {
        const int c0 = std::max(x0 - k, 0), c1 = std::min(x0 + k, width - 1);
        const int r0 = std::max(y0 - k, 0), r1 = std::min(y0 + k, height - 1);
        bool expanded = false;
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                MySit &s = sitRows[r][c];
                if ((s.GetMoveCost() & REACH_FLAGS) != REACH_REACHED)
                    continue;
                expanded = true;
                for (int d : ALL_DIRS)
                    step(c, r, d);
                s.SetMoveCost(s.GetMoveCost() | REACH_FLAGS);
            }
        // What a pass reaches lies inside the next pass's square, so a pass
        // that expands nothing leaves nothing for the passes after it.
        if (!expanded)
            break;
    }
}

void MyMap::ExpandTacticalStep(Counter *unit, int c, int r, int dir, int mark) {
    int nc, nr;
    if (GetAdjacentHex(dir, c, r, &nc, &nr))
        ReachStep(*this, c, r, nc, nr, TacticalStepCost(*this, unit, c, r, dir, nc, nr), mark);
}

void MyMap::ExpandAdminStep(Counter *unit, int c, int r, int dir, int mark) {
    int nc, nr;
    if (GetAdjacentHex(dir, c, r, &nc, &nr))
        ReachStep(*this, c, r, nc, nr, AdminStepCost(*this, unit, c, r, dir, nc, nr), mark);
}

void MyMap::ExpandRailStep(int c, int r, int dir, int limit) {
    int nc, nr;
    if (!GetAdjacentHex(dir, c, r, &nc, &nr))
        return;
    MySit *n = GetSit(nc, nr);
    const int word = n->GetMoveCost();
    if (word != 0 && (word & REACH_COST) <= limit)
        return;
    // The first rail route that reaches a hex keeps its cost.
    unsigned char &blocked = reachBlocked[(size_t)nr * width + nc];
    if (IsRailroadSide(c, r, dir) && n->GetOwner() == CurrentPlayer) {
        n->SetMoveCost(REACH_REACHED | Saturated((GetSit(c, r)->GetMoveCost() & REACH_COST) + 1));
        blocked = 0;
    } else {
        n->SetMoveCost(REACH_FLAGS | (limit + 1));
        blocked = 1;
    }
}

void MyMap::FinishRange(int budget, int kind, int refreshArea) {
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            MySit &s = sitRows[r][c];
            const int word = s.GetMoveCost();
            const bool reached = word != 0 && (word & REACH_COST) <= budget && !reachBlocked[(size_t)r * width + c];
            s.SetGrayed(!(reached || IsCurHex(c, r)));
        }
    if (refreshArea == 1) {
        // A one-hex move only shrinks the reach: the square around `cur`
        // gets the overlay over what it shows.
        const int k = budget + 1;
        int x = cur.x - k - 3, y = cur.y - k - 3;
        HexToPixel(x, y);
        const int side = (int)((k * 64 + 192) / zoom);
        const wxRect area((int)(x / zoom), (int)(y / zoom), side, side);
        rangeRedraw = 1;
        Refresh(false, &area);
        return;
    }
    // A smaller budget of the same kind can only have grown the grey.
    if (lastRangeBudget[kind] >= budget)
        rangeRedraw = 1;
    for (int i = 0; i < 4; ++i)
        lastRangeBudget[i] = i == kind ? budget : 0;
    Refresh(false);
}

void MyMap::CalcTacticalRange(int refreshArea) {
    Counter *pace = LowestMP();
    const int budget = Clamp(pace->GetMP(), 256);
    RunReachPasses(budget, CostStep(*this, pace, false));
    FinishRange(budget, RANGE_TACTICAL, refreshArea);
}

void MyMap::CalcAdminRange(int refreshArea) {
    // Counters with 99 MP or more don't pace the stack.
    Counter *pace = LowestMP([](Counter *c) { return c->GetMP() < 99; });
    int budget = pace ? 2 * Clamp(pace->GetMP(), 98) : 198;
    if (!pace)
        pace = LineSelected;
    if (pace->HasHalfMP())
        ++budget;
    RunReachPasses(budget, CostStep(*this, pace, true));
    FinishRange(budget, RANGE_ADMIN_AIR, refreshArea);
}

void MyMap::CalcTrainRange(int refreshArea) {
    int budget = 99;
    for (Counter *c = LineSelected; c; c = c->GetNext())
        budget = std::min(budget, c->GetMP() * c->GetRailFactor() + c->GetRailRemainder());
    budget = Clamp(budget, 99);
    RunReachPasses(budget, [&](int c, int r, int d) { ExpandRailStep(c, r, d, 98); });
    FinishRange(budget, RANGE_TRAIN, refreshArea);
}

void MyMap::CalcStrategicRange(int refreshArea) {
    const int budget = Clamp(LowestMP()->GetMP(), 256);
    RunReachPasses(budget, [&](int c, int r, int d) { ExpandRailStep(c, r, d, 255); });
    FinishRange(budget, RANGE_STRATEGIC, refreshArea);
}

void MyMap::CalcAirRange(int refreshArea) {
    const int budget = Clamp(LowestMP()->GetMP(), 999);
    StartReach(sitRows, width, height, cur, &reachBlocked);
    const int x0 = cur.x, y0 = cur.y;
    // Breadth first by rings: the hexes of this ring carry `mark`, those
    // they reach the other one, so each pass expands one ring only.
    int mark = REACH_REACHED, other = REACH_EXPANDED;
    for (int k = 0; k <= budget; ++k) {
        const int c0 = std::max(x0 - k, 0), c1 = std::min(x0 + k, width - 1);
        const int r0 = std::max(y0 - k, 0), r1 = std::min(y0 + k, height - 1);
        bool expanded = false;
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                MySit &s = sitRows[r][c];
                if ((s.GetMoveCost() & REACH_FLAGS) != mark)
                    continue;
                expanded = true;
                for (int d : ALL_DIRS) {
                    int nc, nr;
                    if (GetAdjacentHex(d, c, r, &nc, &nr) && !(sitRows[nr][nc].GetMoveCost() & REACH_FLAGS))
                        sitRows[nr][nc].SetMoveCost(Saturated(k + 1) | other);
                }
                s.SetMoveCost(s.GetMoveCost() | REACH_FLAGS);
            }
        if (!expanded)
            break;
        std::swap(mark, other);
    }
    FinishRange(budget, RANGE_ADMIN_AIR, refreshArea);
}
