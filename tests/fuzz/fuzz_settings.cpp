// The user settings file, as start-up reads it.
#include "harness.h"

#include "app/settings.h"


void WriteSeeds(const std::string &dir) {
    SetSettingsFilePath(wxString(dir + "/hxm.conf"));
    WriteSettings();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    SetSettingsFilePath(wxString(FuzzFile("hxm.conf", data, size)));
    ReadSettings();
    SetDefaultSettings();
    return 0;
}
