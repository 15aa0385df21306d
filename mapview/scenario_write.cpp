// Writing the scenario file. The whole text is built in memory and then put
// over the old file in one checked step, so a failed save never leaves half
// a game where the old one was.
#include "mapview/mymap.h"
#include "model/datafile.h"
#include "model/gamestate.h"
#include "model/hexline.h"
#include "model/hxmmessage.h"
#include "model/replpool.h"
#include "model/rulevalues.h"
#include "model/scenario.h"
#include "model/sit.h"

#include "mapview/frameservices.h"

#include <wx/msgdlg.h>

#include <ostream>

namespace {

void WriteRules(std::ostream &out) {
    out << "Rules>\n";
    for (int i = 0; i < RuleTableSize; ++i) {
        const RuleDesc &d = RuleTable[i];
        if (!d.fileKey || d.fileSlot != 0)
            continue;
        out << d.fileKey << ' ' << *d.value;
        if (const RuleDesc *second = FindRuleByFileKey(d.fileKey, 1))
            out << ' ' << *second->value;
        out << '\n';
    }
    out << "<Rules\n";
}

void WriteLosses(std::ostream &out, const int *losses, const int *isolated) {
    // Entry by entry: year, month, turn slot; each as Axis (not isolated,
    // isolated), Allied (not isolated, isolated).
    for (int y = 0; y < LOSS_YEARS; ++y) {
        for (int e = 0; e < 24; ++e) {
            const int at = (y * 24 + e) * 2;
            out << (losses ? losses[at] : 0) << ' ' << (isolated ? isolated[at] : 0) << ' '
                << (losses ? losses[at + 1] : 0) << ' ' << (isolated ? isolated[at + 1] : 0) << "  ";
        }
        out << '\n';
    }
}

}  // namespace

void WriteScenario(std::ostream &out, const ScenarioImage &s) {
    // A game without a map file still needs the token, or the reader would
    // take the year for the map's name.
    const char *mapName = path2filename(s.mapFile.c_str());
    out << ScenarioMagic << ' ' << s.height << ' ' << s.width << ' ' << (*mapName ? mapName : "-") << ' '
        << Year << ' ' << Month << ' ' << Turn << ' ' << PhasingPlayer << ' '
        << (Phase == PHASE_SETUP ? SetupSavedPhase : Phase) << '\n';
    for (int z = 0; z < WEATHER_ZONES; ++z)
        out << Weather[z] << ' ' << Ice[z] << ' ' << ZoneReserved[z] << '\n';
    WriteRules(out);

    out << "Config>\n";
    if (!s.crtName.empty())
        out << "CRT " << s.crtName << '\n';
    if (!s.tecName.empty())
        out << "TEC " << s.tecName << '\n';
    out << "CMV " << CMV << '\n';
    out << "CMPW " << pw2cmpw(s.password) << '\n';
    out << "<Config\n";
    out << "Data>\nLosses>\n<Losses\nOldLosses>\n<OldLosses\n<Data\n";
    WriteLosses(out, s.losses, s.isolatedLosses);

    MySit scratch;
    for (int r = 0; r < s.height; ++r) {
        for (int c = 0; c < s.width; ++c) {
            MySit *sit = s.sit ? s.sit(c, r) : nullptr;
            out << (sit ? *sit : scratch);
        }
        if (s.rowDone)
            s.rowDone(r);
    }

    out << ReplPools[0] << ReplPools[1] << AirReplPools[0] << AirReplPools[1];
    out << "Prolog>\nChecksum 0\n<Prolog\n";
}

int MyMap::SaveScenario(const char *path, int makeBackup) {
    // Save As: the new file has no older version of this game to back up.
    if (path)
        scenarioNamed = 0;
    if (!path && !scenarioNamed) {
        ShowHxmMessage("Somehow no file name was defined!", 0);
        return 0;
    }
    const std::string target = path ? std::string(path) : scenarioFileName;

    // The backup is the file this save is about to replace.
    if (scenarioNamed && makeBackup) {
        if (int e = CopyFileBytes(target, bakname(target)))
            ShowHxmMessage(StrPrintf("Failed to create backup file, error %d", e), 0);
    }

    // The selected counters are saved in their hex's stack; the list keeps
    // its rows.
    if (unitWindow)
        unitWindow->UnselectAll();
    wxBusyCursor busy;

    ScenarioImage image;
    image.width = width;
    image.height = height;
    image.mapFile = mapFileName;
    image.crtName = crt.fileName;
    image.tecName = tec.fileName;
    image.password = cmPassword;
    image.losses = &losses[0][0][0][0];
    image.isolatedLosses = &isolatedLosses[0][0][0][0];
    image.sit = [this](int c, int r) { return GetSit(c, r); };
    image.rowDone = [this](int r) { ProgressRow(r, height); };

    int err = 0;
    const int failed = ReplaceFileContents(
        target,
        [&](std::ostream &out) {
            DrawProgress("Saving scenario...");
            WriteScenario(out, image);
        },
        &err);
    Refresh(false);
    if (failed == 1) {
        ShowHxmMessage(StrPrintf("Couldn't open file \"%s\"!\n\nSave aborted.", target.c_str()), 0);
        return 0;
    }
    if (failed) {
        // The old file is as it was, and the game is still unsaved.
        ShowHxmMessage(StrPrintf("Couldn't write file \"%s\" (error %d)!\n\nSave aborted.", target.c_str(), err),
                       wxICON_ERROR);
        return 0;
    }

    modified = 0;
    if (!scenarioNamed) {
        scenarioFileName = target;
        scenarioNamed = 1;
        Frame().SetFileName(target.c_str());
    }
    return 1;
}
