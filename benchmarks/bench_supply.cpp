// Update Supply Status over a 200 x 200 map with 20,000 ground units (one in
// every other hex, a third of the hexes unsupplied), against one Repaint Map
// of the same map, which the update ends with.
//   HXM_RUNTIME=build/runtime xvfb-run -a build/benchmarks/bench_supply
#include "benchwindow.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/sit.h"
#include "model/unit.h"

#include <benchmark/benchmark.h>

namespace {

const int SIDE = 200;
MyMap *theWindow = nullptr;

void FillMap(MyMap &map) {
    map.FreeMap();
    map.width = map.height = SIDE;
    map.AllocMap();
    for (int r = 0; r < SIDE; ++r)
        for (int c = 0; c < SIDE; ++c) {
            map.GetHex(c, r)->SetTerrainType(1);
            MySit *sit = map.GetSit(c, r);
            sit->SetSupply((r * SIDE + c) % 3 == 0 ? 2 : 0);
            if ((r * SIDE + c) % 2 == 0) {
                auto *u = new MyUnit;
                u->SetType(20);
                u->SetSize(SIZE_DIVISION);
                u->SetAttack(4);
                u->SetDefense(4);
                sit->InsertCounter(u);
            }
        }
    Phase = PHASE_MOVEMENT;
    PhasingPlayer = CurrentPlayer = SIDE_AXIS;
}

void BM_RepaintMap(benchmark::State &state) {
    FillMap(*theWindow);
    for (auto _ : state)
        theWindow->RepaintMap();
}
BENCHMARK(BM_RepaintMap)->Unit(benchmark::kMillisecond);

void BM_UpdateSupplyStatus(benchmark::State &state) {
    FillMap(*theWindow);
    for (auto _ : state)
        theWindow->CmUpdateSupplyStatus();
}
BENCHMARK(BM_UpdateSupplyStatus)->Unit(benchmark::kMillisecond);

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
