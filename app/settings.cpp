#include "app/settings.h"

#include "app/hxm.h"

#include <wx/ffile.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/stdpaths.h>
#include <wx/textbuf.h>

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


// Whether the configuration reader can take the line, seen as it sees it:
// past leading whitespace, a line naming no key before its '=' (the reader
// asserts on an empty key) and a group header (it asserts on a repeated
// one, and the program writes none) are left out. A key is what stands
// before the first '=' that no backslash escapes, without its trailing
// blanks and escapes. So is a line holding a character that no Unicode
// text may hold (past U+10FFFF, or half a surrogate pair), as the bytes of
// a damaged file may decode to: it can't be written out again.
bool ReadableLine(const wxString &line) {
    for (wxUniChar ch : line) {
        const wxUint32 code = ch.GetValue();
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
    }
    const wxChar *p = line.wx_str();
    while (wxIsspace(*p))
        ++p;
    if (*p == '[')
        return false;
    if (!*p || *p == ';' || *p == '#')
        return true;
    const wxChar *end = p;
    while (*end && *end != '=') {
        if (*end == '\\' && !*++end)
            break;
        ++end;
    }
    wxString key(p, end);
    key.Trim();
    return !key.empty() && key != "\\";
}

// The file's text, decoded as the configuration reader would decode it
// and with its line ends made '\n', without the lines it can't take; as
// UTF-8, which SettingsFrom is then told.
std::string ReadableText(const wxString &path) {
    std::string bytes, kept;
    wxFFile f;
    if (!wxFileExists(path) || !f.Open(path, "rb"))
        return kept;
    char chunk[4096];
    size_t n;
    while ((n = f.Read(chunk, sizeof chunk)) > 0)
        bytes.append(chunk, n);
    const wxString text =
        wxTextBuffer::Translate(wxString(bytes.data(), wxConvAuto(), bytes.size()), wxTextFileType_Unix);
    size_t start = 0;
    while (start < text.length()) {
        size_t end = text.find('\n', start);
        if (end == wxString::npos)
            end = text.length();
        const wxString line = text.substr(start, end - start);
        if (ReadableLine(line)) {
            const wxScopedCharBuffer utf8 = line.utf8_str();
            kept.append(utf8.data(), utf8.length()).append("\n");
        }
        start = end + 1;
    }
    return kept;
}

// The settings as the configuration reader holds them; a recent file's path
// is taken as it stands, "$" and all.
wxFileConfig *SettingsFrom(const std::string &text, const wxMBConv &conv = wxConvAuto()) {
    wxMemoryInputStream in(text.data(), text.size());
    auto *config = new wxFileConfig(in, conv);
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
    wxFileConfig *config = SettingsFrom(ReadableText(SettingsFilePath()), wxConvUTF8);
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
