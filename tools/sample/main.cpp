// Writes the sample data of the runtime folder: the map of the fictional
// region Kald and a scenario on it, through the program's own scenario
// writer. Runs at build time without a display.
//   hxmsample --out DIR
#include "kaldmap.h"
#include "kaldscn.h"

#include "model/counterkinds.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool WriteFile(const std::string &path, const std::string &text) {
    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = fwrite(text.data(), 1, text.size(), f) == text.size();
    return fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char **argv) {
    std::string out = ".";
    for (int i = 1; i + 1 < argc; ++i)
        if (strcmp(argv[i], "--out") == 0)
            out = argv[++i];
    RegisterCounterRecords();
    if (!WriteFile(out + "/kald.map", MakeKaldMap()) || !WriteFile(out + "/kald.scn", MakeKaldScenario())) {
        fprintf(stderr, "hxmsample: can't write into %s\n", out.c_str());
        return 1;
    }
    return 0;
}
