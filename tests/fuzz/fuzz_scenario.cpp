// A scenario file, as Open reads it, with a small map beside it; then the
// same file inserted into the map that is left.
#include "harness.h"

#include "mapview/mymap.h"

#include <fstream>

void WriteSeeds(const std::string &dir) {
    std::ofstream(dir + "/small.scn", std::ios::binary) << SmallScenarioText("small.map");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const std::string map = FuzzFile("small.map", SmallMapText());
    const std::string path = FuzzFile("fuzz.scn", data, size);
    MyMap *m = FuzzMap();
    m->LoadScenario(path.c_str());
    m->InsertScenario(path.c_str(), 1, -1);
    return 0;
}
