// A combat results table file, as Change CRT and a scenario load it.
#include "harness.h"

#include "model/crt.h"

#include <fstream>

void WriteSeeds(const std::string &dir) {
    std::ofstream(dir + "/qv.crt", std::ios::binary) << SourceFileText("data/qv.crt");
    std::ofstream(dir + "/custom.crt", std::ios::binary)
        << "ALLOW_CUSTOM_RESULTS\n-1 ** AE AE AE AE AE AE AE AE AE AE AE X\n0 DE DE DE DE DE DE DE DE DE DE DE DE DE\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static CombatResultsTable table;
    const std::string name = FuzzFile("fuzz.crt", data, size);
    if (table.LoadCRTFile(name.c_str()))
        table.CRTText();
    table.LoadBuiltInCRT();
    return 0;
}
