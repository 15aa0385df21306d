#include "app/settings.h"

#include "app/hxm.h"

#include <wx/ffile.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/stdpaths.h>

#include <string>

int MakeBackups = 1;
int TileSet = 0;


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


// The file's text without the lines the configuration reader can't take: a
// line that names no key (it stops on such a line with an assert).
std::string ReadableText(const wxString &path) {
    std::string text, kept;
    wxFFile f;
    if (!wxFileExists(path) || !f.Open(path, "rb"))
        return kept;
    char chunk[4096];
    size_t n;
    while ((n = f.Read(chunk, sizeof chunk)) > 0)
        text.append(chunk, n);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] != '=')
            kept += line + "\n";
        start = end + 1;
    }
    return kept;
}

// The settings as the configuration reader holds them; a recent file's path
// is taken as it stands, "$" and all.
wxFileConfig *SettingsFrom(const std::string &text) {
    wxMemoryInputStream in(text.data(), text.size());
    auto *config = new wxFileConfig(in);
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

// The file is read and written whole each time, and no message is shown: a
// damaged file reads as far as it can.
void ReadSettings() {
    wxLogNull quiet;
    wxFileConfig *config = SettingsFrom(ReadableText(SettingsFilePath()));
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
    const wxString path = SettingsFilePath();
    // A first start may find no configuration folder yet.
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFileConfig *config = SettingsFrom("");
    for (const Setting &s : order) {
        if (s.number)
            config->Write(s.number->key, (long)*s.number->value);
        else
            config->Write(s.text->key, *s.text->value);
    }
    // Through a temporary file, so a failed write leaves the old settings.
    wxTempFileOutputStream out(path);
    if (config->Save(out))
        out.Commit();
    else
        out.Discard();
    delete config;
}

void SetDefaultSettings() {
    for (const IntSetting &s : ints)
        *s.value = s.initial;
    for (const StringSetting &s : strings)
        *s.value = "-";
}
