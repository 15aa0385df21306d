/*
 * Implements the between-action checks and counter dumps declared in playchecks.h. ForEachPlaced
 * walks every counter in the map's stacks, the global selection LineSelected and both sides'
 * ground and air pools. CheckCounterPlaces, CheckMovementPoints and DumpCounters all build on that
 * walk. The unit list and hit marker checks also read the selected hex through the global cur.
 * Each check keeps only its first fault. Dumps turn counters into their record text, with
 * empty-text placeholders made one token, so CompareDumps and CompareSavedFiles can compare a game
 * with what was saved and read back.
 */
#include "play/playchecks.h"

#include "app/unitwindow.h"
#include "mapview/mymap.h"
#include "model/counter.h"
#include "model/counterio.h"
#include "model/hit.h"
#include "model/replpool.h"
#include "model/ship.h"
#include "model/sit.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <unordered_map>

namespace {

// The text doubles as a place key in dumps, e.g. column 3, row 7 gives "hex 3,7".
std::string HexName(int c, int r) { return "hex " + std::to_string(c) + "," + std::to_string(r); }

// The buffer is cleared first, so a counter that writes no short text is named with empty quotes.
std::string CounterName(Counter *cnt) {
    char text[COUNTER_TEXT_SIZE];
    text[0] = 0;
    cnt->GetShortText(text);
    return "kind " + std::to_string(cnt->GetKind()) + " \"" + text + "\"";
}

// Calls f(counter, place) for every counter of the map's stacks, the
// selection and the pools; stops a chain that comes round again.
template <class F> void ForEachPlaced(MyMap *map, F f) {
    // The seen set lets each counter of a chain be visited once, so a chain that links back to
    // itself ends.
    auto chain = [&](Counter *head, const std::string &place) {
        std::set<Counter *> seen;
        for (Counter *c = head; c && seen.insert(c).second; c = c->GetNext())
            f(c, place);
    };
    for (int r = 0; r < map->height; ++r)
        for (int c = 0; c < map->width; ++c)
            if (MySit *s = map->GetSit(c, r))
                chain(s->GetStack(), HexName(c, r));
    // A null head gives no calls; pool entries, by contrast, are passed on even when null.
    chain(LineSelected, "the selection");
    for (int side = 0; side < 2; ++side) {
        const std::string s = side ? "Allied" : "Axis";
        for (int i = 0; i < ReplPools[side].GetCount(); ++i)
            f(ReplPools[side].GetUnit(i), "the " + s + " ground pool");
        for (int i = 0; i < AirReplPools[side].GetCount(); ++i)
            f(AirReplPools[side].GetUnit(i), "the " + s + " air pool");
    }
}

// Hit marker records start with this prefix, which CompareDumps uses to pick them out.
const char *const HIT_MARKER = "hit marker ";

// A token of a record or a file line, with every placeholder of an empty
// text made one.
std::string SameTextToken(const std::string &token) {
    // A text of blanks only is written as blanks turned '_' and reads back
    // as no text, which is written as the field's placeholder ("_", "-",
    // "???"): all of them stand for "no text".
    const bool blanks = token.find_first_not_of('_') == std::string::npos;
    // For example "___" and "-" both become "<no text>", while "a_b" is kept as it is.
    return blanks || token == "-" || token == "???" ? "<no text>" : token;
}

// Hit markers are named rather than written, since the scenario file keeps none. Other kinds go
// through their kind's record writer, and the output is split into tokens again, so spacing
// differences vanish.
std::string RecordText(Counter *cnt) {
    if (cnt->GetKind() == CNT_HIT)
        return HIT_MARKER + CounterName(cnt);
    const CounterRecordIO *io = GetCounterRecordIO(cnt->GetKind());
    if (!io)
        return "no record for kind " + std::to_string(cnt->GetKind());
    std::ostringstream out;
    io->write(out, cnt);
    std::istringstream in(out.str());
    std::string token, record;
    while (in >> token)
        record += SameTextToken(token) + " ";
    return record;
}

}  // namespace

// Places are walked hexes first, then the selection, then the pools, so a repeat reports the
// earlier place first. For example, a counter both in hex 3,4 and selected gives "... is in hex
// 3,4 and in the selection".
std::string CheckCounterPlaces(MyMap *map) {
    std::unordered_map<Counter *, std::string> placeOf;
    std::string fault;
    ForEachPlaced(map, [&](Counter *c, const std::string &place) {
        if (!fault.empty())
            return;
        if (!c) {
            fault = "an empty entry in " + place;
            return;
        }
        auto [it, added] = placeOf.emplace(c, place);
        if (!added)
            fault = CounterName(c) + " is in " + it->second + " and in " + place;
    });
    // A selection exists only while a hex is chosen, so the cursor must be on the map.
    if (fault.empty() && LineSelected && !map->IsOnMap(cur.x, cur.y))
        fault = "counters are selected (" + CounterName(LineSelected) + ") but no hex is";
    return fault;
}

std::string CheckUnitListRows(MyMap *map, MyUnitWindow *list) {
    // Multisets keep duplicates, so a counter shown in two rows counts twice and will not match a
    // stack that holds it once.
    std::multiset<Counter *> rows, selectedRows;
    for (int i = 0; i < list->GetRowCount(); ++i) {
        Counter *c = list->GetRowCounter(i);
        if (!c)
            return "row " + std::to_string(i) + " of " + std::to_string(list->GetRowCount()) + " is empty";
        rows.insert(c);
        if (list->IsRowSelected(i))
            selectedRows.insert(c);
    }
    std::multiset<Counter *> stack, selection;
    if (map->IsOnMap(cur.x, cur.y) && map->GetSit(cur.x, cur.y))
        for (Counter *c = map->GetSit(cur.x, cur.y)->GetStack(); c && stack.size() <= UNIT_ROWS; c = c->GetNext())
            stack.insert(c);
    for (Counter *c = LineSelected; c && selection.size() <= UNIT_ROWS; c = c->GetNext())
        selection.insert(c);
    std::multiset<Counter *> expected = stack;
    expected.insert(selection.begin(), selection.end());
    const std::string where = map->IsOnMap(cur.x, cur.y) ? HexName(cur.x, cur.y) : "no hex";
    // A list holds UNIT_ROWS rows; a bigger stack is listed in part.
    if (expected.size() > UNIT_ROWS) {
        // When the list shows only part, the only sure fault is a row for a counter that is
        // neither in the hex nor selected.
        for (Counter *c : rows)
            if (!expected.count(c))
                return "the list shows " + CounterName(c) + ", which is not in " + where + " nor selected";
        return "";
    }
    if (rows != expected) {
        // Named in stack and selection order, so that a game's report is
        // the same in every run.
        std::vector<Counter *> ordered;
        for (Counter *c = LineSelected; c && ordered.size() <= UNIT_ROWS; c = c->GetNext())
            ordered.push_back(c);
        if (map->IsOnMap(cur.x, cur.y) && map->GetSit(cur.x, cur.y))
            for (Counter *c = map->GetSit(cur.x, cur.y)->GetStack(); c && ordered.size() <= 2 * UNIT_ROWS;
                 c = c->GetNext())
                ordered.push_back(c);
        const std::string counts = " (" + std::to_string(rows.size()) + " rows for " + std::to_string(stack.size()) +
                                   " in the stack and " + std::to_string(selection.size()) + " selected)";
        // Counters shown other than once are reported first, in the fixed order; rows for counters
        // from elsewhere are only reported after that.
        for (Counter *c : ordered)
            if (rows.count(c) != 1)
                return "the list of " + where + " shows " + CounterName(c) + " " + std::to_string(rows.count(c)) +
                       " times" + counts;
        for (int i = 0; i < list->GetRowCount(); ++i)
            if (!expected.count(list->GetRowCounter(i)))
                return "the list of " + where + " shows " + CounterName(list->GetRowCounter(i)) +
                       ", which is not there" + counts;
    }
    // Reached also when the rows match; the rows marked selected must be exactly the selection.
    if (selectedRows != selection)
        return "the list of " + where + " marks " + std::to_string(selectedRows.size()) + " rows selected for " +
               std::to_string(selection.size()) + " selected counters";
    return "";
}

std::string CheckHitMarkers(MyMap *map) {
    struct Mirror {
        int type;
        std::function<int(const MySit &)> value;
        // A flag's value is 0 or 1, so a set flag needs a marker counting 1.
        bool flag;  // a marker of a flag counts 1
    };
    static const Mirror mirrors[] = {
        {HIT_RAIL, [](const MySit &s) { return s.IsRailBroken(); }, true},
        {HIT_AIRFIELD, [](const MySit &s) { return s.GetAFHits(); }, false},
        {HIT_PORT, [](const MySit &s) { return s.GetPortHits(); }, false},
        {HIT_COASTAL, [](const MySit &s) { return s.GetCDHits(); }, false},
        {HIT_HARASSMENT, [](const MySit &s) { return s.GetHarassmentHits(); }, false},
        {HIT_AXIS_MINES, [](const MySit &s) { return s.GetAxisMines(); }, false},
        {HIT_PORT_DESTROYED, [](const MySit &s) { return s.IsPortDestroyed(); }, true},
        {HIT_ALLIED_MINES, [](const MySit &s) { return s.GetAlliedMines(); }, false},
    };
    // A hex with no sit gives no fault, since the loop needs the sit to compare values.
    auto check = [&](Counter *head, int c, int r) -> std::string {
        const MySit *sit = map->GetSit(c, r);
        for (Counter *k = head; k && sit; k = k->GetNext()) {
            if (k->GetKind() != CNT_HIT)
                continue;
            auto *hit = static_cast<MyHit *>(k);
            for (const Mirror &m : mirrors) {
                if (m.type != hit->GetType())
                    continue;
                const int value = m.value(*sit);
                // For example, a broken rail needs a count of 1, while an airfield with 3 hits
                // needs a marker counting 3.
                const int count = m.flag && value ? 1 : value;
                if (count != hit->GetCount())
                    return "the marker \"" + CounterName(k) + "\" in " + HexName(c, r) + " counts " +
                           std::to_string(hit->GetCount()) + " where the hex's value is " + std::to_string(value);
            }
        }
        return "";
    };
    for (int r = 0; r < map->height; ++r)
        for (int c = 0; c < map->width; ++c)
            if (MySit *s = map->GetSit(c, r)) {
                const std::string fault = check(s->GetStack(), c, r);
                if (!fault.empty())
                    return fault;
            }
    // Selected markers were lifted from the cursor hex, so they are checked against that hex's
    // values.
    return map->IsOnMap(cur.x, cur.y) ? check(LineSelected, cur.x, cur.y) : "";
}

std::string CheckMovementPoints(MyMap *map) {
    std::string fault;
    ForEachPlaced(map, [&](Counter *c, const std::string &place) {
        if (!fault.empty() || !c)
            return;
        // Ground units and air groups keep movement points and allowance
        // in a byte each; a fleet's movement points may be overspent down to
        // -155 (model/ship.cpp).
        const int lowest = c->GetKind() == CNT_SHIP ? 101 - 256 : 0;
        const int mp = c->GetMP(), ma = c->GetMA();
        if (c->GetKind() != CNT_UNIT && c->GetKind() != CNT_AIRUNIT && c->GetKind() != CNT_SHIP) {
            // Counters that move not at all must report -1 for both values.
            if (mp != -1 || ma != -1)
                fault = CounterName(c) + " in " + place + " has movement points " + std::to_string(mp) + "/" +
                        std::to_string(ma);
            return;
        }
        // 255 is the most a byte holds; the allowance is never below zero for any kind.
        if (mp < lowest || mp > 255 || ma < 0 || ma > 255)
            fault = CounterName(c) + " in " + place + " has MP " + std::to_string(mp) + " and MA " +
                    std::to_string(ma);
    });
    return fault;
}

std::string CheckNoDialogOpen(MyMap *map) {
    for (wxWindow *w : wxTopLevelWindows) {
        auto *d = dynamic_cast<wxDialog *>(w);
        // The unit mover is a panel that stays open beside the map.
        if (d && d->IsShown() && d != map->unitMover && !wxPendingDelete.Member(d))
            return "the dialog \"" + std::string(d->GetTitle().utf8_str()) + "\" is left open";
    }
    return "";
}

CounterDump DumpCounters(MyMap *map) {
    CounterDump dump;
    ForEachPlaced(map, [&](Counter *c, const std::string &place) {
        // Null pool entries are left to CheckCounterPlaces.
        if (c)
            dump[place].push_back(RecordText(c));
    });
    for (auto &entry : dump)
        std::sort(entry.second.begin(), entry.second.end());
    return dump;
}

std::string CompareDumps(const CounterDump &before, const CounterDump &after) {
    static const std::vector<std::string> none;
    // The union of places is taken, so a place present in only one dump is compared against an
    // empty list.
    std::set<std::string> places;
    for (const auto &entry : before)
        places.insert(entry.first);
    for (const auto &entry : after)
        places.insert(entry.first);
    for (const std::string &place : places) {
        const auto a = before.find(place), b = after.find(place);
        const std::vector<std::string> &x = a == before.end() ? none : a->second;
        const std::vector<std::string> &y = b == after.end() ? none : b->second;
        std::vector<std::string> lost, gained;
        // set_difference counts copies: a record held twice before and once after leaves one copy
        // in lost.
        std::set_difference(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(lost));
        std::set_difference(y.begin(), y.end(), x.begin(), x.end(), std::back_inserter(gained));
        // The file keeps no hit markers: the reader makes them from the
        // hex's damage, also for damage whose marker was removed from play.
        gained.erase(std::remove_if(gained.begin(), gained.end(),
                                    [](const std::string &g) { return g.rfind(HIT_MARKER, 0) == 0; }),
                     gained.end());
        // Only the first lost and the first gained record are shown, with both counts for context;
        // lost hit markers still count as a difference.
        if (!lost.empty() || !gained.empty())
            return place + ": lost \"" + (lost.empty() ? "" : lost[0]) + "\", gained \"" +
                   (gained.empty() ? "" : gained[0]) + "\" (" + std::to_string(x.size()) + " counters before, " +
                   std::to_string(y.size()) + " after)";
    }
    return "";
}

std::string CompareSavedFiles(const std::string &first, const std::string &second) {
    std::istringstream a(first), b(second);
    std::string lineA, lineB;
    for (int line = 1;; ++line) {
        // A file that ends first yields empty lines, so its missing tokens are reported as
        // "(end)".
        const bool moreA = (bool)std::getline(a, lineA), moreB = (bool)std::getline(b, lineB);
        if (!moreA && !moreB)
            return "";
        std::istringstream ta(lineA), tb(lineB);
        std::string x, y;
        for (int token = 1;; ++token) {
            const bool hasX = (bool)(ta >> x), hasY = (bool)(tb >> y);
            if (!hasX && !hasY)
                break;
            if (!hasX || !hasY || SameTextToken(x) != SameTextToken(y))
                return "line " + std::to_string(line) + " token " + std::to_string(token) + ": \"" +
                       (hasX ? x : "(end)") + "\" then \"" + (hasY ? y : "(end)") + "\"; the line was \"" +
                       lineA.substr(0, 160) + "\"";
        }
    }
}

void ResyncUnitList(MyUnitWindow *list) {
    MyMap *map = list->GetMap();
    list->Clear();
    // The selection's rows come first and are all marked selected before the stack is added, so
    // only those rows carry the mark.
    list->AddUnits(LineSelected);
    list->MarkAllRowsSelected();
    // Without a map, or with no sit at the cursor, the list shows the selection alone.
    if (map && map->IsOnMap(cur.x, cur.y) && map->GetSit(cur.x, cur.y))
        list->AddUnits(map->GetSit(cur.x, cur.y)->GetStack());
}
