// The reach display of a stack on a 300 x 300 map: the fill and the greying
// of each kind of reach, next to one pass over every reach word (the least
// any display of the whole map costs) and the clearing of the reach.
//   HXM_RUNTIME=build/runtime xvfb-run -a build/benchmarks/bench_moverange
#include "benchmap.h"
#include "benchwindow.h"
#include "mapview/paintsettings.h"
#include "model/airunit.h"
#include "model/rulevalues.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

MyMap *theMap = nullptr;
MyUnit *first = nullptr, *second = nullptr;

// Railroads along every fourth row, so that the rail reaches have a net.
void AddRailroads(MyMap &map) {
    for (int r = 0; r < SIDE; r += 4)
        for (int c = 0; c < SIDE; ++c) {
            MyHex *hex = map.GetHex(c, r);
            hex->SetFeatureByte(HB_ROAD, hex->GetFeatureByte(HB_ROAD) | 0x38);
        }
}

// The stack in the middle of the map: the first unit paces it with `mp`,
// the second has two more. onTrain puts both on a train.
void Arrange(int mp, int mode, bool onTrain) {
    first->SetMP(mp);
    second->SetMP(std::min(mp + 2, 255));
    first->SetOnTrain(onTrain);
    second->SetOnTrain(onTrain);
    theMap->SetMovementMode(mode);
}

void Reach(benchmark::State &state, int mp, int mode, bool onTrain) {
    Arrange(mp, mode, onTrain);
    for (auto _ : state)
        theMap->ShowMoveRange(0);
    int reached = 0;
    for (int r = 0; r < SIDE; ++r)
        for (int c = 0; c < SIDE; ++c)
            reached += !theMap->GetSit(c, r)->IsGrayed();
    state.counters["ungreyed"] = reached;
}

void BM_ReachTacticalMP12(benchmark::State &state) { Reach(state, 12, 0, false); }
BENCHMARK(BM_ReachTacticalMP12)->Unit(benchmark::kMillisecond);

void BM_OnePassOverReachWords(benchmark::State &state) {
    for (auto _ : state) {
        int sum = 0;
        for (int r = 0; r < SIDE; ++r)
            for (int c = 0; c < SIDE; ++c) {
                MySit *s = theMap->GetSit(c, r);
                sum += s->GetMoveCost();
                s->SetGrayed(s->GetMoveCost() == 0);
            }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_OnePassOverReachWords)->Unit(benchmark::kMillisecond);

void BM_ReachTacticalB255(benchmark::State &state) { Reach(state, 255, 0, false); }
BENCHMARK(BM_ReachTacticalB255)->Unit(benchmark::kMillisecond);

void BM_ReachAdministrativeMP12(benchmark::State &state) { Reach(state, 12, 1, false); }
BENCHMARK(BM_ReachAdministrativeMP12)->Unit(benchmark::kMillisecond);

void BM_ReachTrain(benchmark::State &state) { Reach(state, 10, 0, true); }
BENCHMARK(BM_ReachTrain)->Unit(benchmark::kMillisecond);

void BM_ReachStrategicMP200(benchmark::State &state) { Reach(state, 200, 2, false); }
BENCHMARK(BM_ReachStrategicMP200)->Unit(benchmark::kMillisecond);

void BM_ReachAirMP30(benchmark::State &state) {
    MyAirUnit plane;
    plane.SetSide(SIDE_AXIS);
    plane.SetMP(30);
    LineSelected = &plane;
    for (auto _ : state)
        theMap->ShowMoveRange(0);
    LineSelected = first;
}
BENCHMARK(BM_ReachAirMP30)->Unit(benchmark::kMillisecond);

void BM_ClearMoveRange(benchmark::State &state) {
    Arrange(12, 0, false);
    for (auto _ : state) {
        state.PauseTiming();
        theMap->ShowMoveRange(0);
        state.ResumeTiming();
        theMap->ClearMoveRange();
    }
}
BENCHMARK(BM_ClearMoveRange)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    BenchWindow bench;
    if (!bench.Start(argc, argv))
        return 1;
    bench.ResizeMap(SIDE, SIDE);
    theMap = bench.map;
    FillBenchMap(*theMap);
    AddRailroads(*theMap);
    SetDefaultRuleValues();
    CurrentPlayer = PhasingPlayer = SIDE_AXIS;
    Phase = PHASE_MOVEMENT;
    GrayHexes = 1;
    Weather[1] = WEATHER_MUD;
    cur = wxPoint(SIDE / 2, SIDE / 2 + 2);
    theMap->GetSit(cur.x, cur.y)->DeleteCounters();
    first = NewDivision(20, SIDE_AXIS);
    second = NewDivision(3, SIDE_AXIS);
    // Allowance 6: a rail factor of 7 hexes per MP.
    for (MyUnit *u : {first, second})
        u->SetMA(6);
    first->SetNext(second);
    LineSelected = first;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    LineSelected = nullptr;
    delete first;
    delete second;
    bench.Stop();
    return 0;
}
