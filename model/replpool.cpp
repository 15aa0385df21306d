/*
 * Holds each side's ground and air replacement pools as fixed arrays of entries, kept in the order
 * they were added and each stamped with the game's Year, Month and Turn. Removal shifts later
 * entries down, so every index past the removed one changes. Saving and loading go through the
 * record reader and writer that GetCounterRecordIO gives for the pool's kind.
 */
#include "model/replpool.h"

#include "model/counterio.h"
#include "model/gamestate.h"
#include "model/tokenreader.h"

#include <wx/msgdlg.h>

#include <cstring>
#include <ostream>

TReplPool ReplPools[2];
TAirReplPool AirReplPools[2];

void CounterPool::Clear() {
    for (int i = 0; i < count; ++i) {
        delete entries[i].counter;
        entries[i].counter = nullptr;
    }
    count = 0;
}

int CounterPool::Add(Counter *c) {
    if (!c || count >= REPL_POOL_SIZE)
        return 0;
    Entry &e = entries[count];
    e.counter = c;
    e.year = (int16_t)Year;
    e.month = (uint8_t)Month;
    e.turn = (uint8_t)Turn;
    // Pre-increment makes a successful add return 1 or more, which leaves 0 free to mean failure.
    return ++count;
}

Counter *CounterPool::Remove(Counter *c) {
    for (int i = 0; i < count; ++i)
        if (entries[i].counter == c)
            return RemoveAt(i);
    return nullptr;
}

Counter *CounterPool::RemoveAt(int index) {
    if (!Valid(index))
        return nullptr;
    Counter *c = entries[index].counter;
    // With count 5 and index 1, entries 2 to 4 move down one place and count becomes 4.
    memmove(&entries[index], &entries[index + 1], (count - index - 1) * sizeof(Entry));
    --count;
    // The shift leaves a copy of the last pointer in the vacated slot; clearing it keeps the pool
    // from holding a counter it has handed back.
    entries[count].counter = nullptr;
    return c;
}

static void report_damaged_pool(TokenReader &in) {
    in.Fail();
    wxMessageBox("Replacement pool data is damaged, can't load replacement pool", "HXM", wxOK | wxICON_ERROR);
}

TokenReader &operator>>(TokenReader &in, CounterPool &pool) {
    if (in.Failed())
        return in;
    int n = 0;
    if (!in.ReadInt(&n)) {
        report_damaged_pool(in);
        return in;
    }
    pool.Clear();
    if (n <= 0)
        return in;
    const CounterRecordIO *io = GetCounterRecordIO(pool.GetKind());
    if (!io) {
        report_damaged_pool(in);
        return in;
    }
    // Records beyond a full pool are read and dropped, so the file stays in
    // step; a damaged record stops the read at once.
    for (int i = 0; i < n; ++i) {
        Counter *c = io->create();
        if (!c) {
            in.Fail();
            wxMessageBox("Memory allocation failed, can't load replacement pool", "HXM", wxOK | wxICON_ERROR);
            return in;
        }
        if (!io->read(in, c) || in.Failed()) {
            delete c;
            report_damaged_pool(in);
            return in;
        }
        if (!pool.Add(c))
            delete c;
    }
    return in;
}

// Only counters of the pool's own kind have a record the reader will take
// back; the dates stay in memory.
std::ostream &operator<<(std::ostream &out, CounterPool &pool) {
    const CounterRecordIO *io = GetCounterRecordIO(pool.GetKind());
    int n = 0;
    for (int i = 0; io && i < pool.GetCount(); ++i)
        if (pool.GetUnit(i)->GetKind() == pool.GetKind())
            ++n;
    out << n << '\n';
    // The n guard keeps the loop from reaching io when it is null, since n is then 0.
    for (int i = 0; n && i < pool.GetCount(); ++i) {
        Counter *c = pool.GetUnit(i);
        if (c->GetKind() != pool.GetKind())
            continue;
        io->write(out, c);
        out << '\n';
    }
    return out;
}
