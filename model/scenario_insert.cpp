// Inserting another scenario's hexes into the map at an offset: only what
// the hex lines hold is taken; terrain, date, rules and pools stay.
#include "mapview/mymap.h"
#include "model/hexline.h"
#include "model/hxmmessage.h"
#include "model/scenario_read.h"
#include "model/sit.h"
#include "model/tokenreader.h"

#include <wx/msgdlg.h>

int MyMap::InsertScenario(const char *path, int dc, int dr) {
    TokenReader in;
    if (!in.Open(path)) {
        ShowHxmMessage(StrPrintf("Couldn't open file \"%s\"!", path), 0);
        return 0;
    }
    std::string magic;
    in.ReadToken(&magic);
    if (magic.compare(0, 8, "HXM/SCN:") != 0 &&
        wxMessageBox("This scenario file uses unrecognized format!\n\nTry to load anyway (not recommended)?",
                     "Warning!", wxYES_NO, this) != wxYES)
        return 0;
    int h = 0, w = 0;
    if (!in.ReadInt(&h) || !in.ReadInt(&w) || !IsValidMapSize(w, h) || !ScenarioFitsFile(path, w, h)) {
        ShowDamagedScenario(path, "map size", "Insert");
        return 0;
    }
    // The hex lines are read by the inserted file's own version.
    SetScenarioVersion(magic);

    ReleaseSelection();
    if (!ReadLossTables(in, nullptr, nullptr)) {
        ShowDamagedScenario(path, "losses", "Insert");
        return 0;
    }

    // Hexes that fall off the map are read into a scratch situation and
    // dropped. A damaged line (reported by its reader) stops the insertion;
    // the hexes replaced before it stay replaced.
    bool ok = true;
    for (int r = dr; r < dr + h && ok; ++r)
        for (int c = dc; c < dc + w && ok; ++c) {
            MySit *sit = GetSit(c, r);
            if (!sit) {
                MySit scratch;
                ok = ReadHexLine(in, scratch, c, r);
                continue;
            }
            sit->Clear();
            ok = ReadHexLine(in, *sit, c, r);
            UpdateHexStack(c, r);
            UpdateHitMarkers(c, r);
            modified = 1;
        }
    if (ok)
        ShowHxmMessage("Note: replacement pools are not merged", 0);
    Refresh(false);
    return ok ? 1 : 0;
}
