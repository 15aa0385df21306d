// Reading a map file: its size, then one hex record for every hex, rows
// outer. Version 8 and later put an extension section after the size;
// versions 9, 10 and 11 add feature bytes and city chains (the record
// readers choose the fields by MapVersion).
#include "mapview/mymap.h"
#include "model/datafile.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/hxmmessage.h"
#include "model/latin1.h"
#include "model/tokenreader.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include <cstring>

namespace {

const char *const mapFilter = "HXM maps (*.map)|*.map|All files (*.*)|*.*";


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
    int version, h, w;
    if (!ReadMapSize(in, &version, &h, &w) || !IsValidMapSize(w, h)) {
        ShowWrongSize(path);
        return 0;
    }
    // The new map is read beside the game in play, which goes only once the
    // whole file has been read: a damaged file leaves that game as it was.
    MyHex **rows = ReadHexRows(in, version, w, h, path);
    if (!rows) {
        Refresh(false);  // the progress box goes
        return 0;
    }

    // The name the game in play would be saved under goes with it: a later
    // Save must not put the new map over it.
    FreeMap();
    scenarioNamed = 0;
    scenarioFileName.clear();
    mapFileName = path;
    width = w;
    height = h;
    SetMapScrollbars(-1, -1);
    AllocMap();
    AdoptHexRows(rows);
    ReportCrowdedHexes();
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
        if (wxMessageBox(Latin1(question), "HXM", wxYES_NO | wxICON_QUESTION, this) != wxYES) {
            ShowHxmMessage("Loading aborted", wxICON_INFORMATION);
            return 0;
        }
        wxString chosen = wxFileSelector("Choose a map file to use", wxEmptyString, Latin1(FileNamePart(mapFileName)),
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
    MyHex **rows = ReadHexRows(in, version, w, h, mapFileName);
    if (!rows)
        return 0;
    AdoptHexRows(rows);
    ReportCrowdedHexes();
    return 1;
}

MyHex **MyMap::ReadHexRows(TokenReader &in, int version, int w, int h, const std::string &name) {
    MapVersion = version;
    // Without its end the extension section would take the whole file: the
    // first record is then missing like that of any file that ends early.
    if (MapVersion >= 8) {
        std::string token;
        while (in.ReadToken(&token) && token != "<Ext") {
        }
    }

    DrawProgress("Loading map...");
    MyHex **rows = NewHexRows(w, h);
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c)
            if (!ReadHexRecord(in, &rows[r][c])) {
                DeleteHexRows(rows, h);
                ShowHxmMessage(StrPrintf("Map file \"%s\" is damaged or ends early at hex %d,%d", name.c_str(), c, r),
                               wxICON_ERROR);
                return nullptr;
            }
        ProgressRow(r, h);
    }
    return rows;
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
