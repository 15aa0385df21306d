// How the records of each counter kind are made, read and written in the
// scenario file. Each kind registers its own; the hex lines and the
// replacement pools find them by kind code.
#pragma once

#include <iosfwd>

class Counter;
class TokenReader;

struct CounterRecordIO {
    // A new counter of the kind with its default values; null when memory is
    // short.
    Counter *(*create)();
    // Reads the counter's record; false when the record is damaged or the
    // text ends inside it.
    bool (*read)(TokenReader &in, Counter *c);
    // Writes the counter's record, ending with the blank after its last token.
    void (*write)(std::ostream &out, Counter *c);
};

// Registers the record functions of a kind (null takes them away); an unknown
// kind code is ignored.
void SetCounterRecordIO(int kind, const CounterRecordIO *io);
// The record functions of a kind; null for a kind without them.
const CounterRecordIO *GetCounterRecordIO(int kind);
