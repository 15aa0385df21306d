// One full repaint of a 1600 x 1000 map window over a 200 x 200 map with a
// ground unit in every hex, at full and at double size, and a one-hex
// repaint next to them. Needs a display large enough for the window:
//   HXM_RUNTIME=build/runtime xvfb-run -a -s "-screen 0 1920x1200x24" build/benchmarks/bench_paint
#include "benchwindow.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/sit.h"
#include "model/unit.h"

#include <benchmark/benchmark.h>

namespace {

const int SIDE = 200;
MyMap *theWindow = nullptr;

// Terrain of many types, rivers and roads on some sides, a city in every
// seventh hex and a ground unit in every hex.
void FillMap(MyMap &map) {
    for (int r = 0; r < SIDE; ++r)
        for (int c = 0; c < SIDE; ++c) {
            const int k = r * SIDE + c;
            MyHex *hex = map.GetHex(c, r);
            hex->SetTerrainType(1 + k % 20);
            hex->SetFeatureByte(HB_RIVER, k % 5 == 0 ? 2 : 0);
            hex->SetFeatureByte(HB_ROAD, k % 3 == 0 ? 1 : 0);
            if (k % 7 == 0) {
                MyCity *city = new MyCity;
                city->SetKind(CITY_DOT);
                city->SetName("Dorf");
                hex->AppendCity(city);
            }
            MyUnit *unit = new MyUnit;
            unit->SetType(20);
            unit->SetAttack(4);
            unit->SetDefense(3);
            unit->SetSide(r % 2);
            MySit *sit = map.GetSit(c, r);
            sit->InsertCounter(unit);
            map.UpdateHexStack(c, r);
        }
}

// The painter alone: the window rectangle drawn into the back buffer.
void Paint(benchmark::State &state, float zoom, bool oneHex) {
    theWindow->SetZoom(zoom);
    theWindow->Update();
    int w, h;
    theWindow->GetClientSize(&w, &h);
    const wxRect rect = oneHex ? theWindow->HexPaintRect(10, 10) : wxRect(0, 0, w, h);
    for (auto _ : state)
        theWindow->PaintBuffer(rect);
}

// The same through the toolkit: the repaint asked for, painted and shown
// on the X server.
void Repaint(benchmark::State &state, float zoom) {
    theWindow->SetZoom(zoom);
    theWindow->Update();
    for (auto _ : state) {
        theWindow->Refresh(false);
        theWindow->Update();
    }
}

void BM_PaintZoom1(benchmark::State &state) { Paint(state, 1.0f, false); }
BENCHMARK(BM_PaintZoom1)->Unit(benchmark::kMillisecond);

void BM_PaintHalfZoom(benchmark::State &state) { Paint(state, 0.5f, false); }
BENCHMARK(BM_PaintHalfZoom)->Unit(benchmark::kMillisecond);

void BM_PaintOneHexZoom1(benchmark::State &state) { Paint(state, 1.0f, true); }
BENCHMARK(BM_PaintOneHexZoom1)->Unit(benchmark::kMicrosecond);

void BM_RepaintAndShowZoom1(benchmark::State &state) { Repaint(state, 1.0f); }
BENCHMARK(BM_RepaintAndShowZoom1)->Unit(benchmark::kMillisecond);

void BM_RepaintAndShowHalfZoom(benchmark::State &state) { Repaint(state, 0.5f); }
BENCHMARK(BM_RepaintAndShowHalfZoom)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    BenchWindow bench;
    if (!bench.Start(argc, argv))
        return 1;
    theWindow = bench.map;
    theWindow->GetParent()->SetSize(1700, 1100);
    theWindow->SetSize(1600, 1000);
    bench.ResizeMap(SIDE, SIDE);
    FillMap(*theWindow);
    Phase = PHASE_MOVEMENT;
    theWindow->GetParent()->Show();
    for (int i = 0; i < 100 && !theWindow->GetDirtyRegion().IsEmpty(); ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    int w, h;
    theWindow->GetClientSize(&w, &h);
    fprintf(stderr, "map window client area: %d x %d\n", w, h);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench.Stop();
    return 0;
}
