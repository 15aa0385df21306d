// Reading a map file: its size, then one hex record for every hex, rows
// outer. Version 8 and later put an extension section after the size;
// versions 9, 10 and 11 add feature bytes and city chains (the record
// readers choose the fields by MapVersion).
#include "mapview/mymap.h"
#include "model/datafile.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/hxmmessage.h"
#include "model/tokenreader.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include <cstring>

namespace {

const char *const mapFilter = "HXM maps (*.map)|*.map|All files (*.*)|*.*";

wxString Text(const std::string &s) { return wxString(s.c_str(), wxConvISO8859_1); }

bool ReadMapSize(TokenReader &in, int *version, int *h, int *w) {
    return in.ReadInt(version) && in.ReadInt(h) && in.ReadInt(w);
}

void ShowWrongSize(const std::string &name) {
    ShowHxmMessage(StrPrintf("Map \"%s\" has wrong size!\n\nLoad aborted.", name.c_str()), wxICON_ERROR);
}

// The file name after the last separator of either kind; the first
// character is never taken as one.
std::string FileNamePart(const std::string &path) {
    size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos || cut == 0 ? path : path.substr(cut + 1);
}

}  // namespace

int MyMap::LoadMap(const char *path) {
    TokenReader in;
    if (!in.Open(path)) {
        ShowHxmMessage("Couldn't open mapfile", wxICON_ERROR);
        return 0;
    }
    // The size is checked before anything of the current game goes.
    int version, h, w;
    if (!ReadMapSize(in, &version, &h, &w) || !IsValidMapSize(w, h)) {
        ShowWrongSize(path);
        return 0;
    }

    // From here on the game in play is gone, and so is the name it would
    // be saved under: a later Save must not put an empty map over it.
    FreeMap();
    scenarioNamed = 0;
    scenarioFileName.clear();
    mapFileName = path;
    width = w;
    height = h;
    SetMapScrollbars(-1, -1);
    AllocMap();
    ReadMapBody(in, version);
    Refresh(false);
    return 1;
}

int MyMap::ReadMapFile(bool plainName) {
    // A name from a scenario file is a bare file name in the working folder,
    // matched without regard to letter case.
    std::string path;
    if (!plainName)
        path = mapFileName;
    else if (IsPlainFileName(mapFileName))
        path = DataFilePath(mapFileName);

    TokenReader in;
    if (path.empty() || !in.Open(path.c_str())) {
        const std::string question =
            StrPrintf("Couldn't open mapfile \"%s\"!\nDo you want to locate it by yourself.", mapFileName.c_str());
        if (wxMessageBox(Text(question), "HXM", wxYES_NO | wxICON_QUESTION, this) != wxYES) {
            ShowHxmMessage("Loading aborted", wxICON_INFORMATION);
            return 0;
        }
        wxString chosen = wxFileSelector("Choose a map file to use", wxEmptyString, Text(FileNamePart(mapFileName)),
                                         "map", mapFilter, wxFD_OPEN, this);
        if (chosen.empty()) {
            ShowHxmMessage("Loading aborted", wxICON_INFORMATION);
            return 0;
        }
        // The folder of a chosen file becomes the working folder, where the
        // files a scenario names are looked for.
        mapFileName = (const char *)chosen.fn_str();
        wxSetWorkingDirectory(wxPathOnly(chosen));
        if (!in.Open(mapFileName.c_str())) {
            ShowHxmMessage(StrPrintf("Couldn't open mapfile \"%s\"!\nLoading aborted.", mapFileName.c_str()),
                           wxICON_ERROR);
            return 0;
        }
    }
    return ReadMapRecords(in);
}

int MyMap::ReadMapRecords(TokenReader &in) {
    int version, h, w;
    if (!ReadMapSize(in, &version, &h, &w) || w != width || h != height) {
        ShowWrongSize(mapFileName);
        return 0;
    }
    ReadMapBody(in, version);
    return 1;
}

void MyMap::ReadMapBody(TokenReader &in, int version) {
    MapVersion = version;
    if (MapVersion >= 8) {
        std::string token;
        while (in.ReadToken(&token) && token != "<Ext") {
        }
    }

    DrawProgress("Loading map...");
    // A file that ends early (or holds a damaged record) leaves the rest of
    // the map empty.
    bool more = true;
    for (int r = 0; r < height && more; ++r)
        for (int c = 0; c < width && more; ++c) {
            more = ReadHexRecord(in, &hexRows[r][c]);
            ProgressRow(r, height);
        }
    ReportCrowdedHexes();
}

// The painter draws at most six cities of a hex and never shows a message
// while painting, so a crowded hex is reported here, once per map read.
void MyMap::ReportCrowdedHexes() {
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            int count = 0;
            for (MyCity *city = hexRows[r][c].GetCities(); city; city = city->GetNext())
                ++count;
            if (count > 6) {
                wxMessageBox("two many cities in hex, a bug perhaps?", "Message", wxOK);
                return;
            }
        }
}
