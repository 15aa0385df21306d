// The step cost of a ground unit for every hex and direction of a 300 x 300
// map with roads, rivers, several terrains and enemy divisions every few
// hexes: what the reach display asks of a large map. The counter
// ns_per_call is the time of one call.
//   HXM_RUNTIME=build/runtime xvfb-run -a build/benchmarks/bench_movecost
#include "benchwindow.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/unit.h"

#include <benchmark/benchmark.h>

namespace {

const int SIDE = 300;
const int DIRS[6] = {DIR_NW, DIR_NE, DIR_E, DIR_SE, DIR_SW, DIR_W};
MyMap *theMap = nullptr;

MyUnit *NewDivision(int type, int side) {
    auto *u = new MyUnit;
    u->SetType(type);
    u->SetSize(SIZE_DIVISION);
    u->SetSide(side);
    return u;
}

// Clear, rough, woods, forest, mountain and swamp; roads on every third
// hex's own sides, rivers on every fifth; the top rows in weather zone A,
// the rest in zone B; an Allied division with its ZOC every seventh hex of
// every other row, the rest of the map Axis.
void FillMap(MyMap &map) {
    static const int terrains[] = {1, 2, 3, 5, 6, 7};
    for (int r = 0; r < SIDE; ++r)
        for (int c = 0; c < SIDE; ++c) {
            const int k = r * SIDE + c;
            MyHex *hex = map.GetHex(c, r);
            hex->SetTerrainType(terrains[k % 6]);
            hex->SetWeatherZone(r < 20 ? 0 : 1);
            hex->SetFeatureByte(HB_ROAD, k % 3 == 0 ? 0x07 : 0);
            hex->SetFeatureByte(HB_RIVER, k % 5 == 0 ? 0x02 : 0);
            MySit *sit = map.GetSit(c, r);
            if (r % 2 == 0 && c % 7 == 0) {
                sit->SetOwner(SIDE_ALLIED);
                sit->InsertCounter(NewDivision(20, SIDE_ALLIED));
            } else {
                sit->SetOwner(SIDE_AXIS);
            }
        }
}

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
    FillMap(*theMap);
    SetDefaultRuleValues();
    CurrentPlayer = SIDE_AXIS;
    Weather[1] = WEATHER_MUD;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench.Stop();
    return 0;
}
