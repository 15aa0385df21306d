/*
 * Tests TReplPool, a fixed-capacity list of counters in which each entry is stamped with the Year,
 * Month and Turn current when it was added. Removing an entry shifts later entries and their dates
 * down. Pools write a count line and then one record per counter of the pool's kind, and read back
 * through the record IO registered for that kind. A damaged read reports once and leaves the
 * reader failed. The fixture installs Rec's one-number IO for CNT_UNIT in SetUp and re-registers
 * records in TearDown.
 */
#include "common/hxmtest.h"

#include "model/counterio.h"
#include "model/counterkinds.h"
#include "model/gamestate.h"
#include "model/replpool.h"
#include "model/tokenreader.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A pooled counter whose record is one number.
class Rec : public Counter {
  public:
    // Setting kind directly lets a test put a counter of another kind into a unit pool.
    explicit Rec(int value = 0, int k = CNT_UNIT) : value(value) { kind = (uint8_t)k; }
    int Edit() override { return 0; }
    void GetShortText(char *s) override { s[0] = 0; }
    int value;
};

// Counts counters made by the reader, so tests can see how far a read went before failing.
int created = 0;

Counter *create_rec() {
    ++created;
    return new Rec;
}
// Returning ReadInt's result makes a record that isn't a number fail the load.
bool read_rec(TokenReader &in, Counter *c) { return in.ReadInt(&static_cast<Rec *>(c)->value); }
void write_rec(std::ostream &out, Counter *c) { out << static_cast<Rec *>(c)->value << ' '; }

// Create, read and write, in the order the pool uses them when loading and saving.
const CounterRecordIO rec_io = {create_rec, read_rec, write_rec};

const char *const damaged = "Replacement pool data is damaged, can't load replacement pool";

class PoolTest : public HxmTest {
  protected:
    void SetUp() override {
        HxmTest::SetUp();
        // Units in the pool are read and written as Rec from here until TearDown.
        SetCounterRecordIO(CNT_UNIT, &rec_io);
        created = 0;
        pool = std::make_unique<TReplPool>();
        // Each test starts at Year 42, Month 5, Turn 2, which the date stamps below build on.
        Year = 42;
        Month = 5;
        Turn = 2;
    }
    void TearDown() override {
        // Undoes SetUp's override of the unit record IO so it doesn't carry into other tests.
        RegisterCounterRecords();
        HxmTest::TearDown();
    }
    // Adds counters with the values given, each at its own turn.
    void Fill(std::initializer_list<int> values) {
        for (int v : values) {
            // Turn is raised before each add, so Fill({5, 7, 9}) from Turn 2 stamps turns 3, 4 and
            // 5.
            ++Turn;
            pool->Add(new Rec(v));
        }
    }
    std::vector<int> Values(const CounterPool &p) const {
        std::vector<int> v;
        for (int i = 0; i < p.GetCount(); ++i)
            v.push_back(static_cast<Rec *>(p.GetUnit(i))->value);
        return v;
    }

    std::unique_ptr<TReplPool> pool;
};

TEST_F(PoolTest, EntriesKeepTheDateTheyWereAdded) {
    Fill({5, 7, 9});
    EXPECT_EQ(3, pool->GetCount());
    EXPECT_EQ(42, pool->GetYear(0));
    EXPECT_EQ(5, pool->GetMonth(1));
    EXPECT_EQ(3, pool->GetTurn(0));
    EXPECT_EQ(5, pool->GetTurn(2));

    Counter *first = pool->GetUnit(0);
    EXPECT_EQ(first, pool->RemoveAt(0));
    delete first;
    EXPECT_EQ((std::vector<int>{7, 9}), Values(*pool));
    // After RemoveAt(0), 7 moves to slot 0 with its turn 4, and the vacated slot 2 reads 0.
    EXPECT_EQ(4, pool->GetTurn(0));
    EXPECT_EQ(5, pool->GetTurn(1));
    EXPECT_EQ(0, pool->GetTurn(2));
}

TEST_F(PoolTest, OutsideTheEntriesThereIsNothing) {
    Fill({5});
    // A negative index, the count and the capacity all lie outside the entries.
    for (int i : {-1, 1, REPL_POOL_SIZE}) {
        EXPECT_EQ(nullptr, pool->GetUnit(i)) << i;
        EXPECT_EQ(nullptr, pool->RemoveAt(i)) << i;
        EXPECT_EQ(0, pool->GetYear(i) + pool->GetMonth(i) + pool->GetTurn(i)) << i;
    }
    Rec stranger;
    EXPECT_EQ(nullptr, pool->Remove(&stranger));
    EXPECT_EQ(nullptr, pool->Remove(nullptr));
    // Add(nullptr) returns 0 and adds nothing.
    EXPECT_EQ(0, pool->Add(nullptr));
    EXPECT_EQ(1, pool->GetCount());
}

TEST_F(PoolTest, RemoveTakesTheEntryThatHoldsTheCounter) {
    Fill({5, 7, 9});
    Counter *mid = pool->GetUnit(1);
    EXPECT_EQ(mid, pool->Remove(mid));
    delete mid;
    EXPECT_EQ((std::vector<int>{5, 9}), Values(*pool));
    EXPECT_EQ(5, pool->GetTurn(1));
}

TEST_F(PoolTest, AFullPoolRefusesAndKeepsItsCount) {
    for (int i = 0; i < REPL_POOL_SIZE - 1; ++i)
        ASSERT_EQ(i + 1, pool->Add(new Rec(i)));
    Rec *last = new Rec(-1);
    // Add returns the new count, so the last free slot returns REPL_POOL_SIZE.
    EXPECT_EQ(REPL_POOL_SIZE, pool->Add(last));
    Rec extra;
    // Once full, Add returns 0 and doesn't take the counter, which is why a stack object is safe
    // here.
    EXPECT_EQ(0, pool->Add(&extra));
    EXPECT_EQ(REPL_POOL_SIZE, pool->GetCount());

    EXPECT_EQ(last, pool->RemoveAt(REPL_POOL_SIZE - 1));
    delete last;
    EXPECT_EQ(REPL_POOL_SIZE - 1, pool->GetCount());
    EXPECT_EQ(REPL_POOL_SIZE - 2, static_cast<Rec *>(pool->GetUnit(REPL_POOL_SIZE - 2))->value);
    EXPECT_EQ(REPL_POOL_SIZE, pool->Add(new Rec(1)));
}

TEST_F(PoolTest, SaveAndLoadKeepTheOrderAndTakeTheDateOfTheLoad) {
    Fill({5, 7, 9});
    std::ostringstream out;
    out << *pool;
    // Output is the count line, then one line per record written by write_rec.
    EXPECT_EQ("3\n5 \n7 \n9 \n", out.str());

    Year = 43;
    Month = 0;
    Turn = 1;
    auto loaded = std::make_unique<TReplPool>();
    loaded->Add(new Rec(99));  // what a pool held before is gone
    // Loading first drops what the pool held (99), then stamps every entry with the date at load
    // time, 43/0/1. It stops right after the last record, so "next" is still there to read.
    TokenReader in(out.str() + "next");
    in >> *loaded;
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ((std::vector<int>{5, 7, 9}), Values(*loaded));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(43, loaded->GetYear(i));
        EXPECT_EQ(0, loaded->GetMonth(i));
        EXPECT_EQ(1, loaded->GetTurn(i));
    }
    std::string tok;
    EXPECT_TRUE(in.ReadToken(&tok));
    EXPECT_EQ("next", tok);
}

TEST_F(PoolTest, AnEmptyPoolIsTheLineZero) {
    std::ostringstream out;
    out << *pool;
    EXPECT_EQ("0\n", out.str());

    Fill({5, 7});
    // A count of zero or below loads as an empty pool without failing and creates no counters.
    for (const char *text : {"0", "-4"}) {
        TokenReader in(text);
        in >> *pool;
        EXPECT_FALSE(in.Failed()) << text;
        EXPECT_EQ(0, pool->GetCount()) << text;
        Fill({1});
    }
    EXPECT_EQ(0, created);
}

TEST_F(PoolTest, RecordsBeyondAFullPoolAreReadAndDropped) {
    // Two more records than the pool holds: the first REPL_POOL_SIZE are kept and the two extra
    // are still consumed, so the next pool's "1\n77" is read correctly.
    std::string text = std::to_string(REPL_POOL_SIZE + 2) + "\n";
    for (int i = 0; i < REPL_POOL_SIZE + 2; ++i)
        text += std::to_string(i) + " \n";
    text += "1\n77 \n";  // the next pool stays in step
    TokenReader in(text);
    in >> *pool;
    EXPECT_EQ(REPL_POOL_SIZE, pool->GetCount());
    EXPECT_EQ(REPL_POOL_SIZE - 1, static_cast<Rec *>(pool->GetUnit(REPL_POOL_SIZE - 1))->value);
    auto next = std::make_unique<TReplPool>();
    in >> *next;
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ((std::vector<int>{77}), Values(*next));
}

// A damaged pool ends the read with one message and leaves the reader failed;
// entries read before the damage stay, and no counter comes from a count that
// was never read. A huge count stops at the first missing record.
TEST_F(PoolTest, DamagedPoolsFailCleanly) {
    struct Case {
        const char *what;
        std::string text;
        std::vector<int> kept;
        int created;
    };
    // 100 survives only while the count is unreadable. With count 3 and two records, three
    // counters are created and the third read fails, so 5 and 7 remain. "seven" stops at the
    // second of three, so only 5 remains and two counters are created. The huge count creates one
    // counter more than the records present.
    const Case cases[] = {
        {"count not a number", "x 5 7", {100}, 0},
        {"no count at all", "   ", {100}, 0},
        {"record cut short", "3\n5 \n7 \n", {5, 7}, 3},
        {"record not a number", "3\n5 \nseven \n9 \n", {5}, 2},
        {"huge count", "2000000000\n5 \n7 \n", {5, 7}, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        pool->Clear();
        pool->Add(new Rec(100));
        created = 0;
        TokenReader in(c.text);
        // Expects exactly one message box with this text and caption, answered with OK.
        wxTEST_DIALOG(in >> *pool, ExpectMessage(damaged, "HXM", wxOK, wxID_OK));
        EXPECT_TRUE(in.Failed());
        EXPECT_EQ(c.kept, Values(*pool));
        EXPECT_EQ(c.created, created);

        // What follows in the file is not read, and not reported again.
        auto next = std::make_unique<TReplPool>();
        next->Add(new Rec(1));
        in >> *next;
        EXPECT_EQ(1, next->GetCount());
    }
}

TEST_F(PoolTest, AKindWithoutRecordsCantBeLoaded) {
    auto air = std::make_unique<TAirReplPool>();
    // With no record IO for air units, an empty pool still loads, but any record fails, and no
    // counter is created.
    SetCounterRecordIO(CNT_AIRUNIT, nullptr);
    TokenReader empty("0");
    empty >> *air;
    EXPECT_FALSE(empty.Failed());

    TokenReader in("1\n5 \n");
    wxTEST_DIALOG(in >> *air, ExpectMessage(damaged, "HXM", wxOK, wxID_OK));
    EXPECT_TRUE(in.Failed());
    EXPECT_EQ(0, air->GetCount());
    EXPECT_EQ(0, created);
}

TEST_F(PoolTest, OnlyCountersOfThePoolsKindAreWritten) {
    pool->Add(new Rec(5));
    pool->Add(new Rec(6, CNT_AIRUNIT));
    pool->Add(new Rec(7));
    std::ostringstream out;
    // The counter of kind CNT_AIRUNIT is skipped, and the count written is 2, counting only the
    // pool's own kind.
    out << *pool;
    EXPECT_EQ("2\n5 \n7 \n", out.str());
}

TEST_F(PoolTest, OnePoolOfEachKindPerSide) {
    for (int side = 0; side < 2; ++side) {
        // ReplPools and AirReplPools hold one pool per side, for units and air units.
        EXPECT_EQ(CNT_UNIT, ReplPools[side].GetKind());
        EXPECT_EQ(CNT_AIRUNIT, AirReplPools[side].GetKind());
    }
}

// Counted raises the shared counter in its destructor, so each deletion made by Clear or by
// destroying the pool can be counted.
TEST_F(PoolTest, ClearDeletesWhatThePoolHolds) {
    struct Counted : Rec {
        explicit Counted(int *n) : n(n) {}
        ~Counted() override { ++*n; }
        int *n;
    };
    int deleted = 0;
    pool->Add(new Counted(&deleted));
    pool->Add(new Counted(&deleted));
    pool->Clear();
    EXPECT_EQ(2, deleted);
    EXPECT_EQ(0, pool->GetCount());
    pool->Add(new Counted(&deleted));
    // Destroying the pool deletes the counter still in it, bringing the total to 3.
    pool.reset();
    EXPECT_EQ(3, deleted);
}

}  // namespace
