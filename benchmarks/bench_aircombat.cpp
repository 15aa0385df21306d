// Painting the Air Combat dialog with 200 planes in each group and every
// interceptor paired, as each resize repaints it (aim: under 20 ms):
//   HXM_RUNTIME=build/runtime xvfb-run -a build/benchmarks/bench_aircombat
#include "benchwindow.h"
#include "dialogs/aircombatdlg.h"
#include "model/airunit.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

AirCombatDlg *theDialog = nullptr;

// The client area is the argument's square: 400 is the dialog's own size.
void Resize(int side) {
    theDialog->SetClientSize(side, side);
    theDialog->CalcLayout();
    wxTheApp->Yield(true);
}

void BM_DrawAirCombat(benchmark::State &state) {
    Resize((int)state.range(0));
    for (auto _ : state)
        theDialog->DrawCombat();
}
BENCHMARK(BM_DrawAirCombat)->Arg(400)->Arg(900)->Unit(benchmark::kMillisecond);

// The whole repaint through the toolkit: drawn and copied to the window.
void BM_RepaintAirCombat(benchmark::State &state) {
    Resize((int)state.range(0));
    for (auto _ : state) {
        theDialog->Refresh();
        theDialog->Update();
    }
}
BENCHMARK(BM_RepaintAirCombat)->Arg(400)->Arg(900)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    BenchWindow bench;
    if (!bench.Start(argc, argv))
        return 1;
    std::vector<MyAirUnit *> planes;
    auto *dlg = new AirCombatDlg(bench.map);
    for (int group = 0; group < 3; ++group)
        for (int i = 0; i < AIR_GROUP_MAX; ++i) {
            auto *a = new MyAirUnit;
            a->SetName("Bf109");
            a->SetAirType(group == 0 ? AIR_BOMBER : AIR_FIGHTER);
            a->SetSide(group == 2 ? 1 : 0);
            a->SetAttack(4);
            a->SetDefense(3);
            planes.push_back(a);
            if (group == 0)
                dlg->AddMissionPlane(a);
            else if (group == 1)
                dlg->AddEscort(a);
            else
                dlg->AddInterceptor(a);
        }
    for (int i = 0; i < AIR_GROUP_MAX; ++i)
        dlg->SetInterceptorTarget(i, i % 2 ? i : AIR_GROUP_MAX + i);
    dlg->Show();
    wxTheApp->Yield(true);
    theDialog = dlg;
    benchmark::RunSpecifiedBenchmarks();
    dlg->Destroy();
    for (MyAirUnit *a : planes)
        delete a;
    bench.Stop();
    return 0;
}
