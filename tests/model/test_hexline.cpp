// The hex line of the scenario file: the hex's status bytes and its counters
// of every kind written and read back, older versions, and damaged lines.
#include "common/hxmtest.h"

#include "model/airunit.h"
#include "model/counterio.h"
#include "model/counterkinds.h"
#include "model/gamestate.h"
#include "model/hexline.h"
#include "model/hit.h"
#include "model/misc.h"
#include "model/note.h"
#include "model/pts.h"
#include "model/rp.h"
#include "model/ship.h"
#include "model/tokenreader.h"
#include "model/unit.h"
#include "sitcounters.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

using sittest::OwnedSit;
using sittest::Plain;

const int STATUS_BYTES[] = {0, 1, 2, 4, 5, 6, 7, 8, 11, 12, 13};

class HexLineTest : public HxmTest {
  protected:
    void SetUp() override {
        HxmTest::SetUp();
        ScenarioVersion = 9;
    }
    void TearDown() override {
        RegisterCounterRecords();
        HxmTest::TearDown();
    }

    static std::string Line(const MySit &s) {
        std::ostringstream out;
        out << s;
        return out.str();
    }
    static std::vector<int> Kinds(const MySit &s) {
        std::vector<int> v;
        for (Counter *c = s.GetStack(); c; c = c->GetNext())
            v.push_back(c->GetKind());
        return v;
    }
};

MyUnit *unit(int size, int attack, const char *id) {
    MyUnit *u = new MyUnit;
    u->SetSize(size);
    u->SetAttack(attack);
    u->SetType(20);
    u->SetId(id);
    u->SetPosition(2, 9);
    return u;
}

TEST_F(HexLineTest, AnEmptyHexIsEighteenNumbers) {
    OwnedSit s;
    EXPECT_EQ("0 0 0 1 64 0 0 0 0 0 0 0 0 0 0 0 0 0 \n", Line(s));
}

// Hit markers mirror the hex's values and are remade after reading: they
// are not written, and each record is followed by one more blank.
TEST_F(HexLineTest, HitMarkersAreNotWritten) {
    OwnedSit s;
    for (int type : {HIT_RAIL, HIT_PORT, HIT_AIRFIELD})
        s.InsertCounter(new MyHit(type));
    MyRP *rp = new MyRP;
    rp->SetPoints(4);
    s.InsertCounter(rp);
    EXPECT_EQ("0 0 0 1 64 0 0 0 0 0 0 0 0 0 1 4  0 0 0 \n", Line(s));
}

TEST_F(HexLineTest, EveryKindWrittenAndReadBackGroupedByKind) {
    OwnedSit s;
    int n = 1;
    for (int b : STATUS_BYTES)
        s.SetStatusByte(b, 16 * n++ + 3);
    MyNote *note = new MyNote(NOTE_TEXT);
    note->SetTitle("Bridge at Orsk");
    s.InsertCounter(note);
    MyShip *ship = new MyShip;
    ship->SetName("Varn");
    s.InsertCounter(ship);
    s.InsertCounter(new MyMisc(MISC_FORT));
    s.InsertCounter(new MyRP);
    MyPts *pts = new MyPts(PTS_NONE);
    pts->SetCaption("Victory");
    s.InsertCounter(pts);
    MyAirUnit *air = new MyAirUnit;
    air->SetName("Hawk");
    air->SetAttack(3);
    air->SetPosition(2, 9);
    s.InsertCounter(air);
    s.InsertCounter(new MyHit(HIT_RAIL));
    s.InsertCounter(unit(SIZE_BRIGADE, 4, "3"));
    s.InsertCounter(unit(SIZE_DIVISION, 6, "12"));
    const std::string written = Line(s);

    // Reading replaces what the hex held.
    OwnedSit t;
    int deleted = 0;
    t.InsertCounter(new Plain(CNT_NOTE, &deleted));
    TokenReader in(written);
    ASSERT_TRUE(ReadHexLine(in, t, 7, 3));
    EXPECT_EQ(1, deleted);
    EXPECT_TRUE(in.AtEnd());

    for (int b : STATUS_BYTES)
        EXPECT_EQ(s.GetStatusByte(b), t.GetStatusByte(b)) << "status byte " << b;
    EXPECT_EQ((std::vector<int>{CNT_UNIT, CNT_UNIT, CNT_AIRUNIT, CNT_PTS, CNT_RP, CNT_MISC, CNT_SHIP, CNT_NOTE}),
              Kinds(t));
    EXPECT_STREQ("12", static_cast<MyUnit *>(t.GetStack())->GetIdText());
    EXPECT_EQ(written, Line(t));

    // Ground units and air groups keep the position of their records; the
    // other kinds stand where they were read.
    for (Counter *c = t.GetStack(); c; c = c->GetNext()) {
        int col, row;
        c->GetPosition(&col, &row);
        const bool own = c->GetKind() == CNT_UNIT || c->GetKind() == CNT_AIRUNIT;
        EXPECT_EQ(own ? 2 : 7, col) << "kind " << c->GetKind();
        EXPECT_EQ(own ? 9 : 3, row) << "kind " << c->GetKind();
    }

    // All counts 0 empty the hex.
    TokenReader empty("0 0 0 1 64 0 0 0 0 0 0 0 0 0 0 0 0 0");
    empty >> t;
    EXPECT_FALSE(empty.Failed());
    EXPECT_EQ(nullptr, t.GetStack());
}

// Files before version 2 have no status byte 8: the eleventh number counts
// the ground units, and the unit records are of their own version.
TEST_F(HexLineTest, VersionOneLinesHaveTenStatusNumbers) {
    ScenarioVersion = 1;
    OwnedSit s;
    s.SetStatusByte(8, 99);
    // A division of the old size numbering (7), without the order-turns byte.
    TokenReader in("5 6 7 2 64 0 0 0 0 0 1\n"
                   "1 0 4 4 12 7 5 0 20 0 0 0 112 0 0 0 6 6 _ 0 0 1 3 0 0 0\n"
                   "42");
    in >> s;
    ASSERT_FALSE(in.Failed());
    EXPECT_EQ(0, s.GetStatusByte(8));
    EXPECT_EQ(5, s.GetStatusByte(11));
    EXPECT_EQ(7, s.GetShownStrength());
    EXPECT_EQ(2, s.GetOwner());
    EXPECT_EQ((std::vector<int>{CNT_UNIT, CNT_RP}), Kinds(s));
    EXPECT_EQ(SIZE_DIVISION, s.GetStack()->GetSize());
    EXPECT_EQ(3, static_cast<MyRP *>(s.GetStack()->GetNext())->GetPoints());
    int next = 0;
    ASSERT_TRUE(in.ReadInt(&next));
    EXPECT_EQ(42, next);
}

// A damaged line fails the reader with one message; counters read before the
// damage stay in the hex, and no counter comes from a count that wasn't read.
TEST_F(HexLineTest, DamagedLinesFailCleanly) {
    const std::string head = "0 0 0 1 64 0 0 0 0 0 0 ";
    const std::string rp = "4 ";
    struct Case {
        const char *what;
        std::string text;
        int counters;
    } cases[] = {
        {"nothing", "", 0},
        {"status bytes cut short", "0 0 0 1 64", 0},
        {"status byte not a number", "0 0 0 1 x 0 0 0 0 0 0", 0},
        {"count not a number", head + "two", 0},
        {"count beyond an int", head + "0 0 0 99999999999", 0},
        {"huge count without records", head + "2000000000", 0},
        {"truncated record", head + "0 0 0 1", 0},
        {"records before the damage stay", head + "0 0 0 2 " + rp + rp + "1", 2},
        {"line ends before the last count", head + "0 0 0 1 " + rp + "0 0", 1},
        {"a record of another kind", head + "1 " + rp + "0 0 0 0 0 0", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        OwnedSit s;
        TokenReader in(c.text);
        bool ok = true;
        wxTEST_DIALOG(ok = ReadHexLine(in, s, 4, 5),
                      ExpectMessage("Hex 4,5 of the scenario is damaged or ends early, reading stopped", "HXM", wxOK,
                                    wxID_OK));
        EXPECT_FALSE(ok);
        EXPECT_TRUE(in.Failed());
        EXPECT_EQ(c.counters, s.CountCounters());
    }
}

TEST_F(HexLineTest, AFailedReaderReadsNoMoreLines) {
    OwnedSit s;
    TokenReader in("0 0 0 x");
    wxTEST_DIALOG(in >> s, ExpectMessage("A hex of the scenario is damaged or ends early, reading stopped", "HXM",
                                         wxOK, wxID_OK));
    // No second message: an unexpected dialog would fail the test.
    EXPECT_FALSE(ReadHexLine(in, s, 0, 0));
    in >> s;
    EXPECT_TRUE(in.Failed());
}

TEST_F(HexLineTest, AKindWithoutRecordsCantBeRead) {
    SetCounterRecordIO(CNT_SHIP, nullptr);
    OwnedSit s;
    TokenReader in("0 0 0 1 64 0 0 0 0 0 0 0 0 0 0 0 1 1 0 0 0 0 0 0 _ 0 0 0 0 0 0");
    wxTEST_DIALOG(in >> s, ExpectMessage("A hex of the scenario is damaged or ends early, reading stopped", "HXM",
                                         wxOK, wxID_OK));
    EXPECT_TRUE(in.Failed());
    EXPECT_EQ(0, s.CountCounters());
}

Counter *no_counter() { return nullptr; }

TEST_F(HexLineTest, ACounterThatCantBeMadeEndsTheProgram) {
    static CounterRecordIO io = *GetCounterRecordIO(CNT_RP);
    io.create = no_counter;
    SetCounterRecordIO(CNT_RP, &io);
    EXPECT_EXIT(
        {
            OwnedSit s;
            TokenReader in("0 0 0 1 64 0 0 0 0 0 0 0 0 0 1 4 0 0 0");
            wxTEST_DIALOG(in >> s, ExpectMessage("Out of memory", "Fatal error", wxOK, wxID_OK));
        },
        ::testing::ExitedWithCode(255), "");
}

}  // namespace
