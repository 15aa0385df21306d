/*
 * Keeps one pointer to record functions per kind code in a fixed table that SetCounterRecordIO
 * fills and GetCounterRecordIO reads.
 */
#include "model/counterio.h"

namespace {
// Room for the codes 0 to 9, CNT_NOTE being the highest.
const int KIND_SLOTS = 10;
const CounterRecordIO *record_io[KIND_SLOTS];
}  // namespace

void SetCounterRecordIO(int kind, const CounterRecordIO *io) {
    if (kind >= 0 && kind < KIND_SLOTS)
        record_io[kind] = io;
}

const CounterRecordIO *GetCounterRecordIO(int kind) {
    if (kind < 0 || kind >= KIND_SLOTS)
        return nullptr;
    const CounterRecordIO *io = record_io[kind];
    // An entry missing any of its three functions counts as no entry.
    return io && io->create && io->read && io->write ? io : nullptr;
}
