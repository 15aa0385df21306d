#include "model/hexline.h"

#include "model/counter.h"
#include "model/counterio.h"
#include "model/gamestate.h"
#include "model/hxmmessage.h"
#include "model/sit.h"
#include "model/tokenreader.h"

#include <wx/msgdlg.h>

#include <cstdlib>
#include <ostream>

namespace {

// Status bytes by their number, in the order of the line; byte 8 follows
// them in files of version 2 on.
const int LINE_STATUS_BYTES[] = {11, 12, 13, 0, 1, 2, 4, 5, 6, 7};
const int STATUS_BYTE_8 = 8;

// Counter kinds in the order of the line.
const int LINE_KINDS[] = {CNT_UNIT, CNT_AIRUNIT, CNT_PTS, CNT_RP, CNT_MISC, CNT_SHIP, CNT_NOTE};

// Only ground units and air groups carry their position in the record.
bool record_holds_position(int kind) { return kind == CNT_UNIT || kind == CNT_AIRUNIT; }

[[noreturn]] void out_of_memory() {
    wxMessageBox("Out of memory", "Fatal error", wxOK | wxICON_ERROR);
    exit(-1);
}

struct Place {
    int col, row;
};

// False at the first token that is missing or isn't what the line needs.
bool read_line(TokenReader &in, MySit &sit, const Place *place) {
    int bytes[sizeof LINE_STATUS_BYTES / sizeof LINE_STATUS_BYTES[0]];
    for (int &b : bytes)
        if (!in.ReadInt(&b))
            return false;
    int byte8 = 0;
    if (ScenarioVersion >= 2 && !in.ReadInt(&byte8))
        return false;
    for (size_t i = 0; i < sizeof bytes / sizeof bytes[0]; ++i)
        sit.SetStatusByte(LINE_STATUS_BYTES[i], bytes[i]);
    sit.SetStatusByte(STATUS_BYTE_8, byte8);

    sit.DeleteCounters();
    // The last counter linked, so that a long line isn't walked again for
    // every counter added.
    Counter *last = nullptr;
    for (int kind : LINE_KINDS) {
        int count = 0;
        if (!in.ReadInt(&count))
            return false;
        if (count <= 0)
            continue;
        const CounterRecordIO *io = GetCounterRecordIO(kind);
        if (!io)
            return false;
        // A count larger than the records that follow ends at the first
        // record missing.
        for (int i = 0; i < count; ++i) {
            Counter *c = io->create();
            if (!c)
                out_of_memory();
            if (!io->read(in, c) || in.Failed()) {
                delete c;
                return false;
            }
            if (place && !record_holds_position(kind))
                c->SetPosition(place->col, place->row);
            if (last) {
                c->SetNext(nullptr);
                last->SetNext(c);
            } else {
                sit.AppendCounter(c);
            }
            last = c;
        }
    }
    return true;
}

bool read_reported(TokenReader &in, MySit &sit, const Place *place) {
    if (in.Failed())
        return false;
    if (read_line(in, sit, place))
        return true;
    in.Fail();
    ShowHxmMessage(place ? StrPrintf("Hex %d,%d of the scenario is damaged or ends early, reading stopped",
                                     place->col, place->row)
                         : std::string("A hex of the scenario is damaged or ends early, reading stopped"),
                   wxICON_ERROR);
    return false;
}

}  // namespace

TokenReader &operator>>(TokenReader &in, MySit &sit) {
    read_reported(in, sit, nullptr);
    return in;
}

bool ReadHexLine(TokenReader &in, MySit &sit, int col, int row) {
    const Place place = {col, row};
    return read_reported(in, sit, &place);
}

std::ostream &operator<<(std::ostream &out, const MySit &sit) {
    for (int n : LINE_STATUS_BYTES)
        out << sit.GetStatusByte(n) << ' ';
    out << sit.GetStatusByte(STATUS_BYTE_8) << ' ';
    for (int kind : LINE_KINDS) {
        // A kind without record functions can't be read back: it is left
        // out rather than written as a count without its records.
        const CounterRecordIO *io = GetCounterRecordIO(kind);
        int count = 0;
        for (Counter *c = sit.GetStack(); io && c; c = c->GetNext())
            count += c->GetKind() == kind;
        out << count << ' ';
        for (Counter *c = sit.GetStack(); count && c; c = c->GetNext())
            if (c->GetKind() == kind) {
                io->write(out, c);
                out << ' ';
            }
    }
    return out << '\n';
}
