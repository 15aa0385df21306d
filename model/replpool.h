// Replacement pools: the counters of one side that left the map and may be
// rebuilt, ground units and air groups apart, each entry with the date it was
// added. A pool owns its counters.
#pragma once

#include "model/counter.h"

#include <cstdint>
#include <iosfwd>

class TokenReader;

const int REPL_POOL_SIZE = 10000;

class CounterPool {
  public:
    ~CounterPool() { Clear(); }
    CounterPool(const CounterPool &) = delete;
    CounterPool &operator=(const CounterPool &) = delete;

    // Deletes every counter held, leaving the pool empty.
    void Clear();
    // Appends the counter with today's date and returns the new count; a full
    // pool returns 0 and the caller keeps the counter.
    int Add(Counter *c);
    // Takes the counter out of the pool and gives it back to the caller; null
    // when the pool doesn't hold it.
    Counter *Remove(Counter *c);
    Counter *RemoveAt(int index);
    Counter *GetUnit(int index) const { return Valid(index) ? entries[index].counter : nullptr; }
    int GetYear(int index) const { return Valid(index) ? entries[index].year : 0; }
    int GetMonth(int index) const { return Valid(index) ? entries[index].month : 0; }
    int GetTurn(int index) const { return Valid(index) ? entries[index].turn : 0; }
    int GetCount() const { return count; }
    // Kind code of the counters this pool holds.
    int GetKind() const { return kind; }

  protected:
    explicit CounterPool(int kind) : kind((uint8_t)kind) {}

  private:
    struct Entry {
        Counter *counter;
        int16_t year;
        uint8_t month;
        uint8_t turn;
    };
    bool Valid(int index) const { return index >= 0 && index < count; }

    int32_t count = 0;
    Entry entries[REPL_POOL_SIZE] = {};
    uint8_t kind;
};

// Ground units.
class TReplPool : public CounterPool {
  public:
    TReplPool() : CounterPool(CNT_UNIT) {}
};

// Air groups.
class TAirReplPool : public CounterPool {
  public:
    TAirReplPool() : CounterPool(CNT_AIRUNIT) {}
};

// One pool of each kind per side (0 Axis, 1 Allied).
extern TReplPool ReplPools[2];
extern TAirReplPool AirReplPools[2];

// The pool's part of the scenario file: the count on a line of its own, then
// one record a line. Reading empties the pool once its count is read; a
// damaged part ends the read with a message, leaves the reader failed and
// keeps the entries read before the damage. A reader that has already failed
// reads nothing more.
TokenReader &operator>>(TokenReader &in, CounterPool &pool);
std::ostream &operator<<(std::ostream &out, CounterPool &pool);
