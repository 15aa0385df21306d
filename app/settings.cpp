#include "app/settings.h"

#include "app/hxm.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

int QScrollEna = 1;
int QScrollMir = 1;
int QScrollVel = 4;
int MakeBackups = 1;
int ClickToMove = 1;
int TileSet = 0;

int NationalityFilter = 0xfff;

namespace {

wxString chosenPath;

struct IntSetting {
    const char *key;
    int *value;
    int initial;
};

struct StringSetting {
    const char *key;
    wxString *value;
};

// One entry of the fixed order: an int or a string.
struct Setting {
    const IntSetting *number;
    const StringSetting *text;
};

const IntSetting ints[] = {
    {"ShowAxisAtt", &ShowAxisAtt, 1},         {"ShowAlliedAtt", &ShowAlliedAtt, 1},
    {"ShowWeather", &ShowWeather, 1},         {"QScrollEna", &QScrollEna, 1},
    {"QScrollMir", &QScrollMir, 1},           {"QScrollVel", &QScrollVel, 4},
    {"MakeBackups", &MakeBackups, 1},         {"TransparentText", &TransparentText, 0},
    {"GrayHexes", &GrayHexes, 1},             {"ClickToMove", &ClickToMove, 1},
    {"ShowMpsOnMap", &ShowMpsOnMap, 0},       {"OldMapSymbols", &OldMapSymbols, 0},
    {"UseCorpsMarkers", &UseCorpsMarkers, 0}, {"TileSet", &TileSet, 0},
};

const StringSetting strings[] = {
    {"RecentFile1", &RecentFile1}, {"RecentFile2", &RecentFile2}, {"RecentFile3", &RecentFile3},
    {"RecentFile4", &RecentFile4}, {"RecentFile5", &RecentFile5},
};

// The order the file is read and written in: the recent files come between
// "ClickToMove" and "ShowMpsOnMap".
const Setting order[] = {
    {&ints[0], nullptr},     {&ints[1], nullptr},     {&ints[2], nullptr},     {&ints[3], nullptr},
    {&ints[4], nullptr},     {&ints[5], nullptr},     {&ints[6], nullptr},     {&ints[7], nullptr},
    {&ints[8], nullptr},     {&ints[9], nullptr},     {nullptr, &strings[0]},  {nullptr, &strings[1]},
    {nullptr, &strings[2]},  {nullptr, &strings[3]},  {nullptr, &strings[4]},  {&ints[10], nullptr},
    {&ints[11], nullptr},    {&ints[12], nullptr},    {&ints[13], nullptr},
};

// The file is opened for each read and each write and closed right after.
// Its own error messages stay out of sight: a damaged file reads as far as
// it can, and nothing is reported.
wxFileConfig *OpenSettings() {
    wxLogNull quiet;
    auto *config = new wxFileConfig("hxm", "", SettingsFilePath(), "", wxCONFIG_USE_LOCAL_FILE);
    // A recent file's path is taken as it stands, "$" and all.
    config->SetExpandEnvVars(false);
    return config;
}

}  // namespace

wxString SettingsFilePath() {
    if (!chosenPath.empty())
        return chosenPath;
    wxStandardPaths &paths = wxStandardPaths::Get();
    paths.SetFileLayout(wxStandardPaths::FileLayout_XDG);
    return wxFileName(paths.GetUserConfigDir(), "hxm.conf").GetFullPath();
}

void SetSettingsFilePath(const wxString &path) { chosenPath = path; }

void ReadSettings() {
    wxFileConfig *config = OpenSettings();
    wxLogNull quiet;
    for (const Setting &s : order) {
        if (s.number) {
            long value;
            if (config->Read(s.number->key, &value))
                *s.number->value = (int)value;
        } else {
            wxString value;
            if (config->Read(s.text->key, &value))
                *s.text->value = value;
        }
    }
    delete config;
}

void WriteSettings() {
    wxLogNull quiet;
    // A first start may find no configuration folder yet.
    wxFileName::Mkdir(wxFileName(SettingsFilePath()).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFileConfig *config = OpenSettings();
    for (const Setting &s : order) {
        if (s.number)
            config->Write(s.number->key, (long)*s.number->value);
        else
            config->Write(s.text->key, *s.text->value);
    }
    config->Flush();
    delete config;
}

void SetDefaultSettings() {
    for (const IntSetting &s : ints)
        *s.value = s.initial;
    for (const StringSetting &s : strings)
        *s.value = "-";
}
