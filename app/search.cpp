#include "app/search.h"

#include "mapview/appstate.h"
#include "mapview/frameservices.h"
#include "mapview/mymap.h"
#include "model/hex.h"
#include "model/sit.h"
#include "model/ship.h"
#include "model/unit.h"

#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include <cctype>
#include <cstring>
#include <string>

namespace {

// What Search Again goes on from; kept for the whole run.
struct LastSearch {
    int kind = SEARCH_AGAIN;  // none yet
    std::string text;
    int col = 0, row = 0;  // where the scan stopped
    int unitRow = 0;       // unit list row of the last unit found
} last;

const char *const Prompts[] = {"Enter hex id (or part of it)", "Enter city name (or part of it)",
                               "Enter unit id (or part of it)"};

// The pattern typed, as bytes; empty after Cancel.
std::string ask_pattern(wxWindow *parent, int kind) {
    wxTextEntryDialog dlg(parent, Prompts[kind], "Search", "", wxOK | wxCANCEL | wxCENTRE);
    DialogActive = 1;
    const int rc = dlg.ShowModal();
    DialogActive = 0;
    if (rc != wxID_OK)
        return std::string();
    // A character outside Latin-1 can't be in any name.
    const wxCharBuffer bytes = dlg.GetValue().mb_str(wxConvISO8859_1);
    return bytes.data() ? std::string(bytes.data()) : std::string();
}

bool hex_matches(const MyHex *hex, const char *pattern) {
    char id[32];
    hex->GetHexId(id, sizeof id);
    return stristr(id, pattern) != nullptr;
}

bool city_matches(const MyHex *hex, const char *pattern) {
    for (const MyCity *city = hex->GetCities(); city; city = city->GetNext())
        if (stristr(city->GetName(), pattern))
            return true;
    return false;
}

// Unit ids match in either case, ship names only as typed.
bool counter_matches(const Counter *k, const char *pattern) {
    if (k->GetKind() == CNT_UNIT)
        return stristr(static_cast<const MyUnit *>(k)->GetIdText(), pattern) != nullptr;
    if (k->GetKind() == CNT_SHIP)
        return strstr(static_cast<const MyShip *>(k)->GetNameText(), pattern) != nullptr;
    return false;
}

void next_hex(int width, int *col, int *row) {
    if (++*col >= width) {
        *col = 0;
        ++*row;
    }
}

}  // namespace

const char *stristr(const char *text, const char *pattern) {
    for (;; ++text) {
        const char *t = text, *p = pattern;
        while (*p && toupper((unsigned char)*t) == toupper((unsigned char)*p)) {
            ++t;
            ++p;
        }
        if (!*p)
            return text;
        if (!*text)
            return nullptr;
    }
}

bool FindOnMap(const MyMap &map, int kind, const char *pattern, int col, int row, SearchHit *hit) {
    for (int r = row; r < map.height; ++r)
        for (int c = r == row ? col : 0; c < map.width; ++c) {
            bool match = false;
            if (kind == SEARCH_HEX) {
                match = hex_matches(map.GetHex(c, r), pattern);
            } else if (kind == SEARCH_CITY) {
                match = city_matches(map.GetHex(c, r), pattern);
            } else if (kind == SEARCH_UNIT) {
                int pos = 0;
                for (Counter *k = map.GetSit(c, r)->GetStack(); k && !match; k = k->GetNext(), ++pos)
                    if (counter_matches(k, pattern)) {
                        match = true;
                        hit->pos = pos;
                        hit->counter = k;
                    }
            }
            if (match) {
                hit->col = c;
                hit->row = r;
                return true;
            }
        }
    return false;
}

void ForgetLastSearch() { last = LastSearch(); }

void MyMap::CmSearch(int kind) {
    const bool again = kind == SEARCH_AGAIN;
    std::string pattern;
    if (again) {
        if (last.kind == SEARCH_AGAIN)
            return;
        kind = last.kind;
        pattern = last.text;
    } else {
        last.col = last.row = 0;
        last.unitRow = 0;
        if (kind < SEARCH_HEX || kind > SEARCH_UNIT) {
            wxMessageBox("Don't know how to search that!", "HXM", wxOK);
            return;
        }
    }
    // The units found are selected one at a time.
    if (kind == SEARCH_UNIT && unitWindow)
        unitWindow->UnselectAll();
    if (!again) {
        pattern = ask_pattern(this, kind);
        if (pattern.empty())
            return;
    }

    int col = 0, row = 0;
    SearchHit hit;
    bool found = false;
    if (again) {
        col = last.col;
        row = last.row;
        // A hex or city is found once; the next unit may share the hex.
        if (kind != SEARCH_UNIT) {
            next_hex(width, &col, &row);
        } else if (IsCurHex(col, row) && unitWindow) {
            // The hex of the last find is listed: its rows after that find,
            // in the order the list shows.
            for (int i = last.unitRow + 1; Counter *k = unitWindow->GetRowCounter(i); ++i)
                if (counter_matches(k, pattern.c_str())) {
                    hit.col = col;
                    hit.row = row;
                    hit.pos = i;
                    hit.counter = k;
                    found = true;
                    break;
                }
            if (!found)
                next_hex(width, &col, &row);
        }
    }
    if (!found)
        found = FindOnMap(*this, kind, pattern.c_str(), col, row, &hit);

    last.kind = kind;
    last.text = pattern;
    if (!found) {
        // Nothing more to find until a new search starts from the top.
        last.col = 0;
        last.row = height;
        last.unitRow = 0;
        wxMessageBox("Not found", "HXM", wxOK | wxICON_INFORMATION);
        return;
    }
    last.col = hit.col;
    last.row = hit.row;
    last.unitRow = hit.pos;
    // Selected as the map selects a hex: the selected counters go back to
    // their hex and nothing moves.
    if (!IsCurHex(hit.col, hit.row))
        SelectHex(hit.col, hit.row);
    if (hit.counter && unitWindow) {
        // The row that lists the counter: its place in the stack when the
        // list was just filled, the list's own order in a hex listed before.
        for (int i = 0; Counter *k = unitWindow->GetRowCounter(i); ++i)
            if (k == hit.counter) {
                last.unitRow = i;
                break;
            }
        unitWindow->SelectRow(last.unitRow, 0);
    }
    CenterOnHex(hit.col, hit.row);
}
