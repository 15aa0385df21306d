// A terrain effects chart file, as Change TEC and a scenario load it.
#include "harness.h"

#include "model/tec.h"

#include <fstream>

void WriteSeeds(const std::string &dir) {
    std::ofstream(dir + "/qv.tec", std::ios::binary) << SourceFileText("data/qv.tec");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static TerrainEffectsChart chart;
    chart.LoadTECFile(FuzzFile("fuzz.tec", data, size).c_str());
    chart.LoadBuiltInTEC();
    return 0;
}
