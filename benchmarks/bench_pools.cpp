// The replacement pool window's grid drawn for a pool of 100 and of 10,000
// entries (only the shown rows should cost), and one highlight of a 200 x 200
// map wholly in view at zoom 16 next to one full paint of that view.
//   HXM_RUNTIME=build/runtime xvfb-run -a build/benchmarks/bench_pools
#include "benchwindow.h"
#include "dialogs/repldlg.h"
#include "gfx/canvas.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/replpool.h"
#include "model/sit.h"
#include "model/unit.h"

#include <benchmark/benchmark.h>

namespace {

const int SIDE = 200;
MyMap *theWindow = nullptr;

void FillPool(int n) {
    ReplPools[SIDE_AXIS].Clear();
    for (int i = 0; i < n; ++i) {
        auto *u = new MyUnit();
        u->SetType(20);
        u->SetSize(SIZE_DIVISION);
        u->SetAttack(i % 10);
        u->SetSide(SIDE_AXIS);
        ReplPools[SIDE_AXIS].Add(u);
    }
}

void BM_PoolGrid(benchmark::State &state) {
    CurrentPlayer = SIDE_AXIS;
    FillPool((int)state.range(0));
    ReplDlg dlg(theWindow);
    dlg.InitDialog();
    HxCanvas canvas(REPL_GRID_WIDTH, REPL_GRID_HEIGHT);
    for (auto _ : state)
        dlg.RenderPool(canvas);
    ReplPools[SIDE_AXIS].Clear();
}
BENCHMARK(BM_PoolGrid)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// An armoured division in every hex: every hex in view is marked.
void FillMap(MyMap &map) {
    for (int r = 0; r < SIDE; ++r)
        for (int c = 0; c < SIDE; ++c) {
            map.GetHex(c, r)->SetTerrainType(1 + (r * SIDE + c) % 20);
            auto *u = new MyUnit();
            u->SetType(UT_ARMOR);
            u->SetSize(SIZE_DIVISION);
            u->SetAttack(8);
            u->SetSide(r % 2);
            map.GetSit(c, r)->InsertCounter(u);
            map.UpdateHexStack(c, r);
        }
}

void BM_HighlightZoom16(benchmark::State &state) {
    theWindow->SetZoom(16.0f);
    theWindow->Update();
    for (auto _ : state)
        theWindow->CmShowHexesWith(1);
}
BENCHMARK(BM_HighlightZoom16)->Unit(benchmark::kMillisecond);

void BM_FullPaintZoom16(benchmark::State &state) {
    theWindow->SetZoom(16.0f);
    theWindow->Update();
    int w, h;
    theWindow->GetClientSize(&w, &h);
    for (auto _ : state)
        theWindow->PaintBuffer(wxRect(0, 0, w, h));
}
BENCHMARK(BM_FullPaintZoom16)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    BenchWindow bench;
    if (!bench.Start(argc, argv))
        return 1;
    theWindow = bench.map;
    bench.ResizeMap(SIDE, SIDE);
    FillMap(*theWindow);
    Phase = PHASE_MOVEMENT;
    theWindow->GetParent()->Show();
    for (int i = 0; i < 100 && !theWindow->GetDirtyRegion().IsEmpty(); ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench.Stop();
    return 0;
}
