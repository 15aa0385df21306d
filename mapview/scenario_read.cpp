// Reading the scenario file. Everything before the map is checked before
// the game in play is given up; after that, each section that ends early or
// holds a damaged value ends the read with a message, never with success,
// and leaves an empty map of the file's size without a name to be saved
// under.
#include "mapview/mymap.h"
#include "model/datafile.h"
#include "model/gamestate.h"
#include "model/hexline.h"
#include "model/hxmmessage.h"
#include "model/latin1.h"
#include "model/replpool.h"
#include "model/rulevalues.h"
#include "model/scenario.h"
#include "mapview/scenario_read.h"
#include "model/sit.h"
#include "model/tokenreader.h"

#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <cstdlib>
#include <sys/stat.h>

namespace {


// The text of `token` from character `at` on, "" when it is shorter.
std::string From(const std::string &token, size_t at) { return at <= token.size() ? token.substr(at) : ""; }
std::string Part(const std::string &token, size_t at) { return From(token, at).substr(0, 2); }

// Shows the hourglass over the window until the read ends, however it ends.
class WaitCursor {
  public:
    explicit WaitCursor(wxWindow *w) : window(w) { window->SetCursor(wxCursor(wxCURSOR_WAIT)); }
    ~WaitCursor() { window->SetCursor(wxNullCursor); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

  private:
    wxWindow *window;
};

bool ReadWeather(TokenReader &in) {
    if (ScenarioVersion >= 9) {
        for (int z = 0; z < WEATHER_ZONES; ++z)
            if (!in.ReadInt(&Weather[z]) || !in.ReadInt(&Ice[z]) || !in.ReadInt(&ZoneReserved[z]))
                return false;
        return true;
    }
    // Older files know the seven zones of the main series only.
    for (int *table : {Weather, Ice, ZoneReserved})
        for (int z = 0; z < 7; ++z)
            if (!in.ReadInt(&table[z]))
                return false;
    return true;
}

bool ReadRules(TokenReader &in) {
    std::string token;
    while (in.ReadToken(&token)) {
        if (token == "<Rules")
            return true;
        const RuleDesc *first = FindRuleByFileKey(token.c_str(), 0);
        if (!first)
            continue;
        if (!in.ReadInt(first->value))
            return false;
        if (const RuleDesc *second = FindRuleByFileKey(token.c_str(), 1))
            if (!in.ReadInt(second->value))
                return false;
        if (token == "NonPhasMove" && ReducedZOCs)
            wxMessageBox("All divisions of both players have reduced ZOC's,\nsee 'Options->Rules->Movement'", "HXM",
                         wxOK | wxICON_INFORMATION);
    }
    return false;
}

// The scrambled password fills at most twice the password field.
const size_t MAX_CMPW_LEN = 2 * MAX_PASSWORD_LEN;

bool ReadConfig(TokenReader &in, std::string *crtName, std::string *tecName, std::string *scrambled) {
    *crtName = "<built-in>";
    *tecName = "<built-in>";
    scrambled->clear();
    std::string token, value;
    while (in.ReadToken(&token)) {
        if (token == "<Config")
            return true;
        if (token == "CRT" || token == "TEC" || token == "CMPW") {
            if (!in.ReadToken(&value))
                return false;
            // "CMPW" without a value is followed by the section's end.
            if (value == "<Config")
                return true;
            if (token == "CRT")
                *crtName = value;
            else if (token == "TEC")
                *tecName = value;
            else
                *scrambled = value.substr(0, MAX_CMPW_LEN);
        } else if (token == "CMV") {
            if (!in.ReadInt(&CMV))
                return false;
        }
    }
    return false;
}

// Skips tokens up to and including `end`; false when the text ends first.
bool SkipTo(TokenReader &in, const char *end) {
    std::string token;
    while (in.ReadToken(&token))
        if (token == end)
            return true;
    return false;
}

}  // namespace

bool ReadLossTables(TokenReader &in, int *losses, int *isolated) {
    std::string token;
    for (;;) {
        if (!in.ReadToken(&token))
            return false;
        if (token == "<Data")
            break;
        if ((token == "Losses>" && !SkipTo(in, "<Losses")) || (token == "OldLosses>" && !SkipTo(in, "<OldLosses")))
            return false;
    }
    int scratch[2];
    for (int e = 0; e < LOSS_YEARS * 24; ++e) {
        int *plain = losses ? &losses[2 * e] : scratch;
        int *iso = isolated ? &isolated[2 * e] : scratch;
        if (!in.ReadInt(&plain[0]) || !in.ReadInt(&iso[0]) || !in.ReadInt(&plain[1]) || !in.ReadInt(&iso[1]))
            return false;
    }
    return true;
}

bool ScenarioFitsFile(const char *path, int width, int height) {
    // Each hex line holds at least seventeen numbers with a separator each.
    struct stat st;
    if (stat(path, &st) != 0)
        return false;
    return (long long)width * height * 34 <= (long long)st.st_size;
}

void ShowDamagedScenario(const char *path, const char *section, const char *action) {
    ShowHxmMessage(StrPrintf("Scenario file \"%s\" is damaged or ends early (%s).\n\n%s aborted.", path, section, action),
                   wxICON_ERROR);
}

void SetScenarioVersion(const std::string &magic) {
    ScenarioVersion = atoi(From(magic, 8).c_str());
    ScenarioMinorVersion = atoi(From(magic, 11).c_str());
}

int MyMap::LoadScenario(const char *path) {
    TokenReader in;
    if (!in.Open(path)) {
        wxMessageBox(Latin1(StrPrintf("Couldn't open file \"%s\"!", path)), "Message", wxOK, this);
        return 0;
    }
    std::string magic;
    in.ReadToken(&magic);
    if (magic.compare(0, 8, "HXM/SCN:") != 0 &&
        wxMessageBox("This scenario file uses unrecognized format!\n\nTry to load anyway (not recommended)?",
                     "Warning!", wxOK | wxCANCEL, this) != wxOK)
        return 0;

    const std::string ours = From(ScenarioMagic, 8);
    const std::string major = Part(magic, 8), minor = Part(magic, 11);
    const std::string newerNote = StrPrintf(
        "This scenario file has version number %s, but your\ngame uses newer version %s. File may not contain all\n"
        "the information supported by your version of the HXM.",
        From(magic, 8).c_str(), ours.c_str());
    if (major > Part(ScenarioMagic, 8)) {
        if (wxMessageBox(Latin1(StrPrintf("This scenario file has major version number %s, but your,\ngame only supports "
                                        "older version %s, trying to load it propablycrashes HXM\n\nTry to load "
                                        "anyway (not recommended)?",
                                        From(magic, 8).c_str(), ours.c_str())),
                         "Warning!", wxOK | wxCANCEL, this) != wxOK)
            return 0;
    } else if (major < Part(ScenarioMagic, 8) || minor < Part(ScenarioMagic, 11)) {
        wxMessageBox(Latin1(newerNote), "HXM", wxOK | wxICON_INFORMATION, this);
    } else if (minor > Part(ScenarioMagic, 11)) {
        wxMessageBox(Latin1(StrPrintf("This scenario file has version number %s, but your\ngame uses older version %s. "
                                    "File may contain some\ninformation not supported by your version of the HXM.",
                                    From(magic, 8).c_str(), ours.c_str())),
                     "HXM", wxOK | wxICON_INFORMATION, this);
    }

    // The whole header is checked before the game in play is given up.
    int h = 0, w = 0, year = 0, month = 0, turn = 0, side = 0, phase = 0;
    std::string mapName;
    if (!in.ReadInt(&h) || !in.ReadInt(&w) || !in.ReadToken(&mapName) || !IsValidMapSize(w, h) ||
        !ScenarioFitsFile(path, w, h)) {
        ShowDamagedScenario(path, "map size", "Load");
        return 0;
    }
    if (!in.ReadInt(&year) || !in.ReadInt(&month) || !in.ReadInt(&turn) || !in.ReadInt(&side) ||
        !in.ReadInt(&phase) || month < 0 || month > 11 || (side != SIDE_AXIS && side != SIDE_ALLIED) || phase < 0 ||
        phase >= PHASE_COUNT) {
        ShowDamagedScenario(path, "date, side and phase", "Load");
        return 0;
    }
    SetScenarioVersion(magic);

    // From here on the old game is gone, and with it the name it would be
    // saved under: a failed read must not be saved over its own file.
    WaitCursor hourglass(this);
    const int oldWidth = width, oldHeight = height;
    EndMovementHook();
    FreeMap();
    scenarioNamed = 0;
    scenarioFileName.clear();
    width = w;
    height = h;
    AllocMap();
    SetMapScrollbars(-1, -1);
    mapFileName = mapName;
    Year = year;
    Month = month;
    Turn = turn;
    CurrentPlayer = side;
    Phase = phase;

    std::string crtName, tecName, scrambled;
    const char *damaged = nullptr;
    if (!ReadWeather(in))
        damaged = "weather";
    else if (!ReadRules(in))
        damaged = "rules";
    else if (!ReadConfig(in, &crtName, &tecName, &scrambled))
        damaged = "configuration";
    if (damaged) {
        ShowDamagedScenario(path, damaged, "Load");
        Refresh(false);
        return 0;
    }

    // The tables a file names are plain file names in the working folder.
    if (crtName.compare(0, 10, "<built-in>") == 0) {
        crt.fileName = crtName;
        LoadBuiltInCRT();
    } else if (!IsPlainFileName(crtName) || !LoadCRTFile(crtName.c_str())) {
        ShowHxmMessage("CRT loading failed, reverting back to built-in (Grand Valdra) CRT", 0);
        crt.fileName = "<built-in>";
        LoadBuiltInCRT();
    }
    if (tecName.compare(0, 10, "<built-in>") == 0) {
        tec.fileName = tecName;
        LoadBuiltInTEC();
    } else if (!IsPlainFileName(tecName) || !LoadTECFile(tecName.c_str())) {
        ShowHxmMessage("TEC loading failed, reverting back to built-in (Grand Valdra) TEC", 0);
        tec.fileName = "<built-in>";
        LoadBuiltInTEC();
    }
    cmPassword = cmpw2pw(scrambled);

    if (!ReadLossTables(in, &losses[0][0][0][0], &isolatedLosses[0][0][0][0])) {
        ShowDamagedScenario(path, "losses", "Load");
        Refresh(false);
        return 0;
    }

    // A map file that is damaged leaves the hexes empty.
    if (!ReadMapFile(true)) {
        Refresh(false);
        return 0;
    }

    DrawProgress("Loading scenario...");
    for (int r = 0; r < height && !in.Failed(); ++r) {
        for (int c = 0; c < width && !in.Failed(); ++c) {
            if (!ReadHexLine(in, *GetSit(c, r), c, r))
                break;
            UpdateHexStack(c, r);
            UpdateHitMarkers(c, r);
        }
        ProgressRow(r, height);
    }
    // The hex lines and the pools report their own damage.
    if (!in.Failed())
        in >> ReplPools[0] >> ReplPools[1] >> AirReplPools[0] >> AirReplPools[1];
    bool closed = false;
    if (!in.Failed()) {
        std::string token;
        while (!closed && in.ReadToken(&token)) {
            int checksum;
            if (token == "Checksum")
                in.ReadInt(&checksum);
            closed = token == "<Prolog";
        }
        if (!closed)
            ShowDamagedScenario(path, "closing section", "Load");
    }
    if (!closed) {
        // Half a game read is no game: the map is left as empty as after a
        // map file that failed, so it never looks like a loaded scenario.
        FreeMap();
        AllocMap();
        Refresh(false);
        return 0;
    }

    modified = 0;
    scenarioFileName = path;
    scenarioNamed = 1;
    SetMapScrollbars(width < oldWidth || height < oldHeight ? 0 : -1, width < oldWidth || height < oldHeight ? 0 : -1);
    Refresh(false);
    if (wxFrame *frame = wxDynamicCast(wxGetTopLevelParent(this), wxFrame))
        if (frame->GetStatusBar())
            frame->SetStatusText("File loaded ok");
    return 1;
}
