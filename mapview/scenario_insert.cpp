// Inserting another scenario's hexes into the map at an offset: only what
// the hex lines hold is taken; terrain, date, rules and pools stay.
#include "mapview/mymap.h"
#include "model/hexline.h"
#include "model/counter.h"
#include "model/hxmmessage.h"
#include "mapview/scenario_read.h"
#include "model/sit.h"
#include "model/tokenreader.h"

#include <wx/msgdlg.h>

namespace {

// Offsets may be anything the caller gives: hexes are placed in wide
// arithmetic and only a place on the map comes back to int.
bool OnMap(const MyMap &map, long long c, long long r) { return c >= 0 && c < map.width && r >= 0 && r < map.height; }

// The counters of an inserted hex keep their home hexes where the file had
// them, moved by the offset; a home that would lie off the map becomes the
// hex itself.
void MoveHomes(const MyMap &map, MySit *sit, int dc, int dr, int c, int r) {
    for (Counter *k = sit->GetStack(); k; k = k->GetNext()) {
        int x, y;
        k->GetPosition(&x, &y);
        const long long hx = (long long)x + dc, hy = (long long)y + dr;
        if (OnMap(map, hx, hy))
            k->SetPosition((int)hx, (int)hy);
        else
            k->SetPosition(c, r);
    }
}

}  // namespace

int MyMap::InsertScenario(const char *path, int dc, int dr) {
    // The selected hex's stack may be replaced, so the selection goes back
    // into it first; then the list shows the stack, whatever the file held.
    EndMovementHook();
    ReleaseSelection();
    const int inserted = InsertScenarioFile(path, dc, dr);
    ReloadUnitList();
    return inserted;
}

int MyMap::InsertScenarioFile(const char *path, int dc, int dr) {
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

    if (!ReadLossTables(in, nullptr, nullptr)) {
        ShowDamagedScenario(path, "losses", "Insert");
        return 0;
    }

    // Hexes that fall off the map are read into a scratch situation and
    // dropped. A damaged line (reported by its reader) stops the insertion;
    // the hexes replaced before it stay replaced.
    bool ok = true;
    for (int fr = 0; fr < h && ok; ++fr)
        for (int fc = 0; fc < w && ok; ++fc) {
            const long long c = (long long)dc + fc, r = (long long)dr + fr;
            if (!OnMap(*this, c, r)) {
                MySit scratch;
                ok = ReadHexLine(in, scratch, fc, fr);
                continue;
            }
            MySit *sit = GetSit((int)c, (int)r);
            sit->Clear();
            modified = 1;
            ok = ReadHexLine(in, *sit, fc, fr);
            MoveHomes(*this, sit, dc, dr, (int)c, (int)r);
            UpdateHexStack((int)c, (int)r);
            UpdateHitMarkers((int)c, (int)r);
        }
    if (ok)
        ShowHxmMessage("Note: replacement pools are not merged", 0);
    Refresh(false);
    // Whatever the file held, the game is no longer the one saved.
    modified = 1;
    return ok ? 1 : 0;
}
