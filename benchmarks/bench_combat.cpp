// The two combat costs that grow fastest: the half-losses search over a
// stack of 20 units with no exact half (every subset tried), and the map
// recalculation of Repaint Map (stack summaries with defence strengths,
// attack marks, air marks, hit markers) over a 200 x 200 map with a stack in
// every hex and a tenth of the hexes under attack. No painting is timed.
//   HXM_RUNTIME=build/runtime xvfb-run -a build/benchmarks/bench_combat
#include "benchwindow.h"
#include "mapview/paintsettings.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/replpool.h"
#include "model/sit.h"
#include "model/unit.h"

#include <benchmark/benchmark.h>

namespace {

const int SIDE = 200;
MyMap *theWindow = nullptr;

MyUnit *Unit(int type, int size, int attack, int defence, int side) {
    auto *u = new MyUnit;
    u->SetType(type);
    u->SetSize(size);
    u->SetAttack(attack);
    u->SetDefense(defence);
    u->SetSide(side);
    return u;
}

// 19 defences of 2 and one of 4: the aim, 21, is odd and no subset of
// even sums reaches it, so all 2^20 - 1 masks are tried.
void BM_HalfLossesTwentyUnitsNoExactHalf(benchmark::State &state) {
    theWindow->FreeMap();
    theWindow->width = theWindow->height = 5;
    theWindow->AllocMap();
    Phase = PHASE_MOVEMENT;
    cur = wxPoint(2, 2);
    MySit *sit = theWindow->GetSit(2, 2);
    for (auto _ : state) {
        state.PauseTiming();
        ReplPools[SIDE_ALLIED].Clear();
        for (int i = 0; i < 20; ++i)
            sit->AppendCounter(Unit(20, SIZE_DIVISION, 1, i ? 2 : 4, SIDE_ALLIED));
        state.ResumeTiming();
        theWindow->ApplyHalfLosses(sit->GetStack());
        state.PauseTiming();
        sit->DeleteCounters();
        state.ResumeTiming();
    }
    ReplPools[SIDE_ALLIED].Clear();
    cur = wxPoint(-1, -1);
}
BENCHMARK(BM_HalfLossesTwentyUnitsNoExactHalf)->Unit(benchmark::kMillisecond);

// Every hex: an infantry division and an artillery brigade of the hex
// owner's side. Every tenth hex is attacked by the Axis stack west of it;
// the rest of the map is allied.
bool IsTarget(int c, int r) { return c > 0 && (r * SIDE + c) % 10 == 0; }

void FillMap(MyMap &map) {
    for (int r = 0; r < SIDE; ++r)
        for (int c = 0; c < SIDE; ++c) {
            const int side = c + 1 < SIDE && IsTarget(c + 1, r) ? SIDE_AXIS : SIDE_ALLIED;
            map.GetHex(c, r)->SetTerrainType(1 + (r * SIDE + c) % 7);
            MySit *sit = map.GetSit(c, r);
            sit->SetOwner(side);
            sit->InsertCounter(Unit(20, SIZE_DIVISION, 6, 5, side));
            sit->InsertCounter(Unit(4, SIZE_BRIGADE, 3, 2, side));
            if (side == SIDE_AXIS)
                for (Counter *k = sit->GetStack(); k; k = k->GetNext())
                    k->SetAttackDir(DIR_E);
        }
}

void BM_RepaintMapRecalculation(benchmark::State &state) {
    theWindow->FreeMap();
    theWindow->width = theWindow->height = SIDE;
    theWindow->AllocMap();
    FillMap(*theWindow);
    Phase = PHASE_COMBAT;
    PhasingPlayer = CurrentPlayer = SIDE_AXIS;
    ShowAxisAtt = ShowAlliedAtt = 0;
    for (auto _ : state)
        theWindow->RepaintMap();
    int targets = 0;
    for (int r = 0; r < SIDE; ++r)
        for (int c = 0; c < SIDE; ++c)
            targets += theWindow->GetSit(c, r)->IsTarget();
    state.counters["targets"] = targets;
}
BENCHMARK(BM_RepaintMapRecalculation)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    BenchWindow bench;
    if (!bench.Start(argc, argv))
        return 1;
    theWindow = bench.map;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theWindow->FreeMap();
    bench.Stop();
    return 0;
}
