// A map file, as New reads it.
#include "harness.h"

#include "mapview/mymap.h"

#include <fstream>

void WriteSeeds(const std::string &dir) {
    std::ofstream(dir + "/small.map", std::ios::binary) << SmallMapText();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzMap()->LoadMap(FuzzFile("fuzz.map", data, size).c_str());
    return 0;
}
