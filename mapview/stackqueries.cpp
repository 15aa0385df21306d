// What the stack summary and the map recalculation ask of a hex: its
// defence strength, whether it is attacked on the ground or from the air.
#include "mapview/mymap.h"

#include "model/counter.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/sit.h"

namespace {

const int allDirs[6] = {DIR_NW, DIR_NE, DIR_E, DIR_SE, DIR_SW, DIR_W};

}  // namespace

float MyMap::CalcDefenceStrength(int c, int r) {
    // Every unit counts in full here: the supply support test and the cap
    // on stacked artillery come with the combat strengths, which replace
    // this sum.
    MySit *sit = GetSit(c, r);
    if (!sit)
        return 0.0f;
    float total = sit->GetDefenseStrength(1);
    if (c == cur.x && r == cur.y)
        for (Counter *cnt = LineSelected; cnt; cnt = cnt->GetNext())
            if (cnt->GetKind() == CNT_UNIT)
                total += cnt->GetDefenseStrength();
    return total;
}

int MyMap::CountAttackers(int c, int r, int dir) {
    MySit *sit = GetSit(c, r);
    if (!sit)
        return 0;
    int n = 0;
    for (Counter *cnt = sit->GetStack(); cnt; cnt = cnt->GetNext())
        if (cnt->GetKind() == CNT_UNIT && cnt->GetAttackDir() == dir)
            ++n;
    return n;
}

int MyMap::IsAttackTarget(int c, int r) {
    MySit *sit = GetSit(c, r);
    if (!sit)
        return 0;
    const int attacker = Phase == PHASE_REACTION ? 1 - PhasingPlayer : PhasingPlayer;
    if (sit->GetOwner() == attacker)
        return 0;
    for (int dir : allDirs) {
        int nc, nr;
        // The neighbour attacks across the side it shares with the hex.
        if (GetAdjacentHex(dir, c, r, &nc, &nr) && CountAttackers(nc, nr, OppositeDir(dir)) > 0)
            return 1;
    }
    return 0;
}

int MyMap::HasAirMission(int c, int r) {
    MySit *sit = GetSit(c, r);
    if (!sit)
        return 0;
    Counter *chains[2] = {sit->GetStack(), c == cur.x && r == cur.y ? LineSelected : nullptr};
    for (Counter *chain : chains)
        for (Counter *cnt = chain; cnt; cnt = cnt->GetNext())
            if (cnt->GetKind() == CNT_AIRUNIT && cnt->GetOrders() != 0)
                return 1;
    return 0;
}
