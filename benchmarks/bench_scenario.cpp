// Loading and saving a 200 x 200 scenario with 20,000 counters, next to
// merely reading the same file's tokens. Needs a display (xvfb-run); the
// runtime folder (HXM_RUNTIME) holds the bitmaps the map window loads.
#include "benchwindow.h"
#include "mapview/mymap.h"
#include "model/airunit.h"
#include "model/counterkinds.h"
#include "model/misc.h"
#include "model/note.h"
#include "model/pts.h"
#include "model/rp.h"
#include "model/rulevalues.h"
#include "model/scenario.h"
#include "model/ship.h"
#include "model/sit.h"
#include "model/tokenreader.h"
#include "model/unit.h"

#include <benchmark/benchmark.h>

#include <wx/filefn.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Map width and height in hexes; 200 x 200 gives 40,000 hexes.
const int SIDE = 200;
// Counter i goes to hex 2i, so 20,000 counters fill each even hex exactly once: the last, 19,999,
// lands on hex 39,998 and nothing wraps.
const int COUNTERS = 20000;
// Set by main before any benchmark runs; every benchmark reads or writes these same files.
std::string folder, scenarioPath, savePath;
MyMap *theWindow = nullptr;

// A header line, then one line per hex in row order; the first field cycles 1 to 6 and the twelfth
// 101 to 3100, so hex 3001 reads 2 ... 102.
std::string MapText() {
    std::string t = "7 " + std::to_string(SIDE) + " " + std::to_string(SIDE) + "\n";
    for (int i = 0; i < SIDE * SIDE; ++i)
        t += std::to_string(1 + i % 6) + " 0 0 0 0 0 0 0 0 0 0 " + std::to_string(101 + i % 3000) + " 1 -\n";
    return t;
}

// A counter of every kind in turn, most of them ground units, spread over
// every other hex; every hundredth hex has airfield hits and mines.
Counter *MakeCounter(int i) {
    // In each block of 20, cases 0 to 2 give three air units, cases 3 to 7 one each of ship,
    // points, fort, points marker and note, and the other twelve are ground units: 3,000 air units
    // and 12,000 ground units in all.
    switch (i % 20) {
    case 0: case 1: case 2: {
        MyAirUnit *a = new MyAirUnit;
        a->SetName("JG 52");
        a->SetAttack(4);
        return a;
    }
    case 3: {
        MyShip *s = new MyShip;
        s->SetClass(5);
        s->SetName("Kaldfjord");
        return s;
    }
    case 4: {
        MyRP *rp = new MyRP;
        rp->SetPoints(3);
        return rp;
    }
    case 5:
        return new MyMisc(MISC_FORT);
    case 6: {
        MyPts *p = new MyPts(PTS_ATTACK);
        p->SetCaption("Guns");
        p->SetPoints(2);
        return p;
    }
    case 7: {
        MyNote *n = new MyNote(NOTE_TEXT);
        n->SetTitle("Orders");
        n->SetText("Hold the line");
        return n;
    }
    default: {
        MyUnit *u = new MyUnit;
        u->SetType(20);
        u->SetSize(12);
        // Attack cycles from 5 to 11 with i.
        u->SetAttack(5 + i % 7);
        u->SetDefense(6);
        u->SetMA(4);
        u->SetId("44 Inf");
        return u;
    }
    }
}

std::string ScenarioText() {
    std::vector<MySit> sits(SIDE * SIDE);
    for (int i = 0; i < COUNTERS; ++i) {
        // Example: i = 150 gives hex 300, which SetPosition below places at column 100, row 1.
        const int hex = (2 * i) % (SIDE * SIDE);
        Counter *c = MakeCounter(i);
        c->SetSide(i % 2);
        c->SetPosition(hex % SIDE, hex / SIDE);
        sits[hex].InsertCounter(c);
    }
    for (int hex = 0; hex < SIDE * SIDE; hex += 100) {
        sits[hex].SetAFHits(2);
        sits[hex].SetAxisMines(1);
    }
    ScenarioImage image;
    image.width = image.height = SIDE;
    image.mapFile = "bench.map";
    // The writer asks for each hex through this callback, which refers to the local vector, so the
    // image is used only inside this function.
    image.sit = [&sits](int c, int r) { return &sits[r * SIDE + c]; };
    std::ostringstream out;
    WriteScenario(out, image);
    return out.str();
}

void BM_LoadScenario(benchmark::State &state) {
    for (auto _ : state)
        if (!theWindow->LoadScenario(scenarioPath.c_str()))
            state.SkipWithError("the scenario did not load");
    // Counted in counters, so each rate reads as counters per second and the three benchmarks
    // compare directly.
    state.SetItemsProcessed(state.iterations() * COUNTERS);
}
BENCHMARK(BM_LoadScenario)->Unit(benchmark::kMillisecond);

void BM_SaveScenario(benchmark::State &state) {
    // Loaded once before timing, so every timed iteration saves the same 20,000 counters over the
    // same output file.
    if (!theWindow->LoadScenario(scenarioPath.c_str()))
        state.SkipWithError("the scenario did not load");
    for (auto _ : state)
        if (!theWindow->SaveScenario(savePath.c_str(), 1))
            state.SkipWithError("the scenario was not saved");
    state.SetItemsProcessed(state.iterations() * COUNTERS);
}
BENCHMARK(BM_SaveScenario)->Unit(benchmark::kMillisecond);

void BM_TokenizeScenario(benchmark::State &state) {
    for (auto _ : state) {
        const int n = CountTokens(scenarioPath);
        if (n < 0)
            state.SkipWithError("the file did not open");
        // Keeps the count in use so the read loop cannot be dropped as dead code.
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * COUNTERS);
}
BENCHMARK(BM_TokenizeScenario)->Unit(benchmark::kMillisecond);

bool WriteFile(const std::string &path, const std::string &text) {
    // Binary mode writes the text byte for byte; the stream's state afterwards is false if opening
    // or any write failed.
    std::ofstream out(path, std::ios::binary);
    out << text;
    return (bool)out;
}

}  // namespace

int main(int argc, char **argv) {
    // Runs first so the benchmark library takes its own flags out of argc and argv before the
    // toolkit sees the rest.
    benchmark::Initialize(&argc, argv);
    BenchWindow window;
    if (!window.Start(argc, argv))
        return 1;
    RegisterCounterRecords();
    SetDefaultRuleValues();

    char pattern[] = "/tmp/hxm_bench_scnXXXXXX";
    // mkdtemp rewrites the XXXXXX in place, which is why the pattern is a writable array; null
    // means no folder was made.
    if (!mkdtemp(pattern))
        return 1;
    folder = pattern;
    scenarioPath = folder + "/bench.scn";
    savePath = folder + "/saved.scn";
    const std::string text = ScenarioText();
    if (!WriteFile(folder + "/bench.map", MapText()) || !WriteFile(scenarioPath, text))
        return 1;

    theWindow = window.map;
    // The scenario names its map by a plain name: it is found in the
    // working folder.
    wxSetWorkingDirectory(folder);
    fprintf(stderr, "scenario file: %zu bytes\n", text.size());

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // A file that was never made just fails to remove; rmdir then succeeds only once the folder is
    // empty.
    for (const char *name : {"/bench.scn", "/saved.scn", "/saved.bak", "/bench.map"})
        remove((folder + name).c_str());
    rmdir(folder.c_str());
    window.Stop();
    return 0;
}
