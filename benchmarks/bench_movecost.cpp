// The step cost of a ground unit for every hex and direction of a 300 x 300
// map with roads, rivers, several terrains and enemy divisions every few
// hexes: what the reach display asks of a large map. The counter
// ns_per_call is the time of one call.
//   HXM_RUNTIME=build/runtime xvfb-run -a build/benchmarks/bench_movecost
#include "benchmap.h"
#include "benchwindow.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/unit.h"

#include <benchmark/benchmark.h>

namespace {

const int DIRS[6] = {DIR_NW, DIR_NE, DIR_E, DIR_SE, DIR_SW, DIR_W};
MyMap *theMap = nullptr;

void Sweep(benchmark::State &state, MyUnit *unit) {
    for (auto _ : state) {
        int total = 0;
        for (int r = 0; r < SIDE; ++r)
            for (int c = 0; c < SIDE; ++c)
                for (int d : DIRS)
                    total += theMap->CalcMoveCost(unit, c, r, d);
        benchmark::DoNotOptimize(total);
    }
    state.counters["ns_per_call"] = benchmark::Counter(
        1e-9 * SIDE * SIDE * 6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_MoveCostInfantry(benchmark::State &state) {
    MyUnit unit;
    unit.SetType(20);
    unit.SetSide(SIDE_AXIS);
    Sweep(state, &unit);
}
BENCHMARK(BM_MoveCostInfantry)->Unit(benchmark::kMillisecond);

void BM_MoveCostGermanArmour(benchmark::State &state) {
    MyUnit unit;
    unit.SetType(3);
    unit.SetSide(SIDE_AXIS);
    unit.SetMA(10);
    Sweep(state, &unit);
}
BENCHMARK(BM_MoveCostGermanArmour)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    BenchWindow bench;
    if (!bench.Start(argc, argv))
        return 1;
    bench.ResizeMap(SIDE, SIDE);
    theMap = bench.map;
    FillBenchMap(*theMap);
    SetDefaultRuleValues();
    CurrentPlayer = SIDE_AXIS;
    Weather[1] = WEATHER_MUD;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench.Stop();
    return 0;
}
