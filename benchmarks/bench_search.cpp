// A unit search that finds nothing on a 200 x 200 map holding 20,000
// counters (ground units, ships and markers): the whole map is scanned.
// The prompt is not part of the time. Aim: under 20 ms.
//   HXM_RUNTIME=build/runtime xvfb-run -a build/benchmarks/bench_search
#include "app/search.h"
#include "benchwindow.h"
#include "model/pts.h"
#include "model/ship.h"
#include "model/sit.h"
#include "model/unit.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const int SIDE = 200;
const int COUNTERS = 20000;
MyMap *theMap = nullptr;

// Every second hex gets one counter: seven units of ten, two ships, a
// status marker.
void FillMap(MyMap &map) {
    for (int i = 0; i < COUNTERS; ++i) {
        const int k = i * 2;
        Counter *cnt;
        char text[32];
        snprintf(text, sizeof text, "%d/%d Inf", i % 97, i);
        if (i % 10 < 7) {
            auto *u = new MyUnit;
            u->SetId(text);
            cnt = u;
        } else if (i % 10 < 9) {
            auto *s = new MyShip;
            s->SetName(text);
            cnt = s;
        } else {
            cnt = new MyPts;
        }
        map.GetSit(k % SIDE, k / SIDE)->InsertCounter(cnt);
    }
}

void BM_UnitSearchWithoutMatch(benchmark::State &state) {
    for (auto _ : state) {
        SearchHit hit;
        benchmark::DoNotOptimize(FindOnMap(*theMap, SEARCH_UNIT, "panzer", 0, 0, &hit));
    }
}
BENCHMARK(BM_UnitSearchWithoutMatch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    BenchWindow window;
    if (!window.Start(argc, argv))
        return 1;
    window.ResizeMap(SIDE, SIDE);
    theMap = window.map;
    FillMap(*theMap);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.Stop();
    return 0;
}
