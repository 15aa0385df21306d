// Reading a 200 x 200 map file into the map window, next to merely reading
// the file's tokens. Needs a display (xvfb-run); the runtime folder
// (HXM_RUNTIME) holds the bitmaps the map window loads.
#include "benchwindow.h"
#include "mapview/mymap.h"
#include "model/tokenreader.h"

#include <benchmark/benchmark.h>


#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const int SIDE = 200;
std::string mapPath;
MyMap *theWindow = nullptr;

// A version 11 map: every hex with all its feature bytes, every seventh
// with a city and every thirteenth with two.
std::string MakeMapText() {
    std::string t = "11 " + std::to_string(SIDE) + " " + std::to_string(SIDE) + "\nExt> tool 1.0 <Ext\n";
    char line[200];
    for (int r = 0; r < SIDE; ++r)
        for (int c = 0; c < SIDE; ++c) {
            const int k = r * SIDE + c;
            snprintf(line, sizeof line, "%d %d %d %d 0 0 %d %d 0 %d %d %d %d 0 %d %d %d", 1 + k % 20, k % 3,
                     k % 64, k % 8, k % 63, k % 4, (k * 7) % 256, (k * 3) % 256, 100 * (r % 10) + c % 100,
                     0x100 + r / 20, k % 8, (k >> 3) % 64, k % 5);
            t += line;
            if (k % 13 == 0)
                t += " c Nord_stadt 4 5 2 c Hafen 1 3 9 -\n";
            else if (k % 7 == 0)
                t += " c Dorf 2 5 8 -\n";
            else
                t += " -\n";
        }
    return t;
}

void BM_LoadMap(benchmark::State &state) {
    for (auto _ : state)
        if (!theWindow->LoadMap(mapPath.c_str()))
            state.SkipWithError("the map did not load");
    state.SetItemsProcessed(state.iterations() * SIDE * SIDE);
}
BENCHMARK(BM_LoadMap)->Unit(benchmark::kMillisecond);

void BM_ReadTokensOnly(benchmark::State &state) {
    for (auto _ : state) {
        const int n = CountTokens(mapPath);
        if (n < 0)
            state.SkipWithError("the file did not open");
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * SIDE * SIDE);
}
BENCHMARK(BM_ReadTokensOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    BenchWindow window;
    if (!window.Start(argc, argv))
        return 1;

    mapPath = std::string(P_tmpdir) + "/hxm_bench_" + std::to_string(getpid()) + ".map";
    FILE *f = fopen(mapPath.c_str(), "wb");
    if (!f)
        return 1;
    const std::string text = MakeMapText();
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);

    theWindow = window.map;
    fprintf(stderr, "map file: %zu bytes\n", text.size());

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    remove(mapPath.c_str());
    window.Stop();
    return 0;
}
