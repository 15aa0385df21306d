/*
 * Tests a hex's status record, MySit, which holds fourteen status bytes in the layout the hex line
 * stores, a separate move-cost word and the stack of counters in the hex. Field setters share
 * those bytes, so the tests set fields to their top values and read the raw bytes through
 * GetStatusByte to show that neighbouring fields are left alone. Out-of-range values are clamped,
 * masked or refused with a dialog, which wxTEST_DIALOG answers. Owner changes re-side markers in
 * the stack unless a ground unit holds the hex, and Clear deletes the stack and restores the
 * new-hex bytes.
 */
#include "common/hxmtest.h"

#include "model/sit.h"
#include "sitcounters.h"

// Inside the counters' namespace rather than importing it, so their names
// stay out of whatever else is compiled with this file.
namespace sittest {
namespace {

using SitTest = HxmTest;

// Owner 1 is stored as byte 0 = 1 and gauge 0 as bit 64 of byte 1, so the default gauge reads 0
// while that bit is set.
TEST_F(SitTest, NewHexIsAlliedSuppliedNarrowGaugeAndEmpty) {
    MySit s;
    EXPECT_EQ(1, s.GetOwner());
    EXPECT_EQ(0, s.GetSupply());
    EXPECT_EQ(0, s.GetGauge());
    EXPECT_EQ(0, s.GetAxisMines() + s.GetAlliedMines() + s.GetAFHits() + s.GetPortHits() + s.GetCDHits());
    EXPECT_EQ(nullptr, s.GetStack());
    EXPECT_EQ(0, s.CountCounters());
    // The bytes as the hex line stores them: owner 1 in byte 0, the narrow
    // gauge bit in byte 1, nothing else.
    const int expected[14] = {1, 64, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int n = 0; n < 14; ++n)
        EXPECT_EQ(expected[n], s.GetStatusByte(n)) << "byte " << n;
}

// The bit layout of each byte is the file's: every field set to its top
// value lands in its own bits and leaves its neighbours alone.
TEST_F(SitTest, FieldsLandInTheirBitsOfTheFileBytes) {
    // Worked byte 0: owner 2 gives 0x02, supply 3 in bits 2-3 gives 0x0c, isolated gives 0x10, and
    // harassment 2 in the top two bits gives 0x80.
    MySit s;
    s.SetOwner(2);
    s.SetSupply(3);
    s.SetIsolated(1);
    s.SetHarassmentHits(2);
    EXPECT_EQ(0x02 | 0x0c | 0x10 | 0x80, s.GetStatusByte(0));

    s.SetAxisMines(15);
    s.SetPortDestroyed(1);
    s.SetTarget(1);
    // Gauge 1 clears bit 0x40, which is why 0x40 is absent from the expected byte 1.
    s.SetGauge(1);
    s.SetAirTarget(1);
    EXPECT_EQ(0x0f | 0x10 | 0x20 | 0x80, s.GetStatusByte(1));

    // AF capacity is the low nibble and AF hits the high one: 0x0f | 12 << 4 = 0xcf.
    s.SetAFCapacity(15);
    s.SetAFHits(12);
    EXPECT_EQ(0xcf, s.GetStatusByte(2));

    s.SetRailBroken(1);
    s.SetHasAirUnits(1);
    s.SetAirSide(0);
    s.SetAAFired(1);
    // Port hits 31 fill the low five bits of byte 5, below the low half of port usage.
    s.SetPortHits(31);
    s.SetPortUsage(0x2d);  // 101 101: high three bits 5 in byte 4, low three 5 in byte 5
    EXPECT_EQ(0x01 | 0x04 | 0x08 | 0x10 | (5 << 5), s.GetStatusByte(4));
    EXPECT_EQ(0x1f | (5 << 5), s.GetStatusByte(5));
    EXPECT_EQ(0x2d, s.GetPortUsage());
    EXPECT_EQ(31, s.GetPortHits());

    // Byte 6 holds CD hits 15 in the low nibble, plus bridge bits 0x10 for SE and 0x40 for W.
    s.SetCDHits(15);
    s.SetBridgeBreak(BRIDGE_SE, 1);
    s.SetBridgeBreak(BRIDGE_W, 1);
    EXPECT_EQ(0x0f | 0x10 | 0x40, s.GetStatusByte(6));

    s.SetAlliedMines(15);
    s.SetGrayed(1);
    EXPECT_EQ(0x1f, s.GetStatusByte(7));

    s.SetMoveCost(0xc123);
    EXPECT_EQ(0xc123, s.GetMoveCost());
    EXPECT_EQ(0x1f, s.GetStatusByte(7));  // the reach word is no status byte

    // Clearing flags takes only their own bit.
    s.SetAirSide(1);
    s.SetAAFired(0);
    // Together the two changes drop 0x08 and 0x10 from byte 4, while the rail, air-unit and
    // port-usage bits remain.
    EXPECT_EQ(0x01 | 0x04 | (5 << 5), s.GetStatusByte(4));
    EXPECT_EQ(1, s.GetAirSide());
    EXPECT_EQ(0x2d, s.GetPortUsage());
}

// Bytes 8, 11, 12 and 13 hold no fields but keep the low byte they are given, so 0x100 + 13 reads
// 13, and byte 13 is what GetShownStrength returns. Byte 9 ignores writes and reads 0, as index -1
// does, and no status byte reaches the move-cost word.
TEST_F(SitTest, BytesWithoutMeaningSurviveAsStored) {
    MySit s;
    for (int n : {8, 11, 12, 13})
        s.SetStatusByte(n, 0x100 + n);  // only the low 8 bits are kept
    for (int n : {8, 11, 12, 13})
        EXPECT_EQ(n, s.GetStatusByte(n));
    EXPECT_EQ(13, s.GetShownStrength());
    s.SetStatusByte(9, 77);
    EXPECT_EQ(0, s.GetStatusByte(9));
    EXPECT_EQ(0, s.GetStatusByte(-1));
    EXPECT_EQ(0, s.GetMoveCost());
}

// Each case uses a fresh MySit, so a refused value leaves the defaults, owner 1 and gauge 0.
// Supply and mines clamp, while port hits, port usage and CD hits keep only their low bits: 33
// gives 1, 64 gives 0, and 17 gives 1.
TEST_F(SitTest, SettersClampOrRefuseOutOfRangeValues) {
    struct Case {
        const char *what;
        void (*set)(MySit &);
        int (*get)(const MySit &);
        int expect;
        const char *message;  // null: silent
        const char *caption;
    };
    const char *mines = "Number of mines limited to 15 per hex";
    const char *af = "Airfield size out of range in SetAFCapacity";
    const Case cases[] = {
        {"supply 5", [](MySit &s) { s.SetSupply(5); }, [](const MySit &s) { return s.GetSupply(); }, 3, nullptr, nullptr},
        {"supply -1", [](MySit &s) { s.SetSupply(-1); }, [](const MySit &s) { return s.GetSupply(); }, 0, nullptr, nullptr},
        {"harassment 3", [](MySit &s) { s.SetHarassmentHits(3); },
         [](const MySit &s) { return s.GetHarassmentHits(); }, 2, nullptr, nullptr},
        {"harassment -1", [](MySit &s) { s.SetHarassmentHits(-1); },
         [](const MySit &s) { return s.GetHarassmentHits(); }, 0, nullptr, nullptr},
        {"axis mines 20", [](MySit &s) { s.SetAxisMines(20); }, [](const MySit &s) { return s.GetAxisMines(); }, 15,
         mines, "HXM"},
        {"axis mines 16", [](MySit &s) { s.SetAxisMines(16); }, [](const MySit &s) { return s.GetAxisMines(); }, 15,
         mines, "HXM"},
        {"axis mines 15", [](MySit &s) { s.SetAxisMines(15); }, [](const MySit &s) { return s.GetAxisMines(); }, 15,
         nullptr, nullptr},
        {"axis mines -3", [](MySit &s) { s.SetAxisMines(-3); }, [](const MySit &s) { return s.GetAxisMines(); }, 0,
         nullptr, nullptr},
        {"allied mines 20", [](MySit &s) { s.SetAlliedMines(20); },
         [](const MySit &s) { return s.GetAlliedMines(); }, 15, mines, "HXM"},
        {"allied mines -3", [](MySit &s) { s.SetAlliedMines(-3); },
         [](const MySit &s) { return s.GetAlliedMines(); }, 0, nullptr, nullptr},
        {"af capacity 16", [](MySit &s) { s.SetAFCapacity(16); }, [](const MySit &s) { return s.GetAFCapacity(); },
         15, af, "Note!"},
        {"af capacity -1", [](MySit &s) { s.SetAFCapacity(-1); }, [](const MySit &s) { return s.GetAFCapacity(); },
         0, af, "Note!"},
        {"af hits 13", [](MySit &s) { s.SetAFHits(13); }, [](const MySit &s) { return s.GetAFHits(); }, 12, nullptr,
         nullptr},
        {"af hits -2", [](MySit &s) { s.SetAFHits(-2); }, [](const MySit &s) { return s.GetAFHits(); }, 0, nullptr,
         nullptr},
        {"port hits 33", [](MySit &s) { s.SetPortHits(33); }, [](const MySit &s) { return s.GetPortHits(); }, 1,
         nullptr, nullptr},
        {"port usage 63", [](MySit &s) { s.SetPortUsage(63); }, [](const MySit &s) { return s.GetPortUsage(); }, 63,
         nullptr, nullptr},
        {"port usage 64", [](MySit &s) { s.SetPortUsage(64); }, [](const MySit &s) { return s.GetPortUsage(); }, 0,
         nullptr, nullptr},
        {"cd hits 17", [](MySit &s) { s.SetCDHits(17); }, [](const MySit &s) { return s.GetCDHits(); }, 1, nullptr,
         nullptr},
        {"gauge 2", [](MySit &s) { s.SetGauge(2); }, [](const MySit &s) { return s.GetGauge(); }, 0,
         "MySit::SetGauge", "illegal value"},
        {"owner 4", [](MySit &s) { s.SetOwner(4); }, [](const MySit &s) { return s.GetOwner(); }, 1,
         "Illegal owner in MySit::SetOwner()", "BUG"},
        {"owner -1", [](MySit &s) { s.SetOwner(-1); }, [](const MySit &s) { return s.GetOwner(); }, 1,
         "Illegal owner in MySit::SetOwner()", "BUG"},
        {"owner 3", [](MySit &s) { s.SetOwner(3); }, [](const MySit &s) { return s.GetOwner(); }, 3, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MySit s;
        if (c.message) {
            // The set must raise exactly this text and caption, and the dialog is answered with
            // OK.
            wxTEST_DIALOG(c.set(s), ExpectMessage(c.message, c.caption, wxOK, wxID_OK));
        } else {
            c.set(s);
        }
        EXPECT_EQ(c.expect, c.get(s));
    }
}

// Each direction owns one bit of byte 6: SE 16, SW 32, W 64. GetBridgeBreak returns that bit's
// value rather than 1, and setting or clearing one direction leaves the other two alone.
TEST_F(SitTest, BridgesOnTheHexsOwnSides) {
    MySit s;
    const int dirs[3] = {BRIDGE_SE, BRIDGE_SW, BRIDGE_W};
    const int bits[3] = {16, 32, 64};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(0, s.AnyBridgeBreak());
        s.SetBridgeBreak(dirs[i], 1);
        EXPECT_EQ(bits[i], s.GetBridgeBreak(dirs[i]));
        EXPECT_NE(0, s.AnyBridgeBreak());
        for (int j = 0; j < 3; ++j) {
            if (j != i) {
                EXPECT_EQ(0, s.GetBridgeBreak(dirs[j]));
            }
        }
        s.SetBridgeBreak(dirs[i], 0);
        EXPECT_EQ(0, s.GetBridgeBreak(dirs[i]));
    }

    s.SetBridgeBreak(BRIDGE_SW, 1);
    int got = -1;
    // An unknown direction raises the bug dialog. The getter then returns 0 and the setter changes
    // nothing, so SW's 0x20 is all byte 6 still holds.
    wxTEST_DIALOG(got = s.GetBridgeBreak(4),
                  ExpectMessage("You have found a bug:\nIllegal bridge direction in MySit::GetBridgeBreak()",
                                "HXM intenal error", wxOK, wxID_OK));
    EXPECT_EQ(0, got);
    wxTEST_DIALOG(s.SetBridgeBreak(1, 0),
                  ExpectMessage("You have found a bug:\nIllegal bridge direction in MySit::SetBridgeBreak()",
                                "HXM intenal error", wxOK, wxID_OK));
    EXPECT_EQ(32, s.GetBridgeBreak(BRIDGE_SW));
    EXPECT_EQ(0x20, s.GetStatusByte(6));
}

// SetOwner re-sides the RP, PTS, misc and hit markers already stacked. The note, ship and air unit
// keep side 1 until UpdateStack moves the note.
TEST_F(SitTest, OwnerChangeResidesMarkersButNotNotes) {
    OwnedSit s;
    Plain *rp = new Plain(CNT_RP);
    Plain *note = new Plain(CNT_NOTE);
    Plain *pts = new Plain(CNT_PTS);
    Marker *misc = new Marker(CNT_MISC, 1);
    Marker *hit = new Marker(CNT_HIT, 2);
    Plain *ship = new Plain(CNT_SHIP);
    Air *air = new Air(0);
    for (Counter *c : std::initializer_list<Counter *>{rp, note, pts, misc, hit, ship, air})
        s.InsertCounter(c);

    s.SetOwner(0);
    EXPECT_EQ(0, s.GetOwner());
    for (Counter *c : std::initializer_list<Counter *>{rp, pts, misc, hit})
        EXPECT_EQ(0, c->GetSide()) << "kind " << c->GetKind();
    for (Counter *c : std::initializer_list<Counter *>{note, ship, air})
        EXPECT_EQ(1, c->GetSide()) << "kind " << c->GetKind();

    // The next stack update brings the note to the owner's side too.
    s.UpdateStack(0, nullptr);
    EXPECT_EQ(0, note->GetSide());
    EXPECT_EQ(1, ship->GetSide());

    // Neutral, and the owner 3 that names no side, make the markers Allied.
    for (int owner : {2, 3}) {
        // Starting from owner 0 each time shows that owners 2 and 3 actively move the markers back
        // to side 1.
        s.SetOwner(0);
        s.SetOwner(owner);
        EXPECT_EQ(owner, s.GetOwner());
        EXPECT_EQ(1, rp->GetSide());
        EXPECT_EQ(1, hit->GetSide());
    }
}

// A ground unit in the stack keeps the owner at 1 and its markers unmoved. Passed to UpdateStack
// as the selected counter instead, the unit lets the owner become 0.
TEST_F(SitTest, OwnerStaysWhileAGroundUnitStandsInTheHex) {
    OwnedSit s;
    Plain *rp = new Plain(CNT_RP);
    s.InsertCounter(rp);
    s.InsertCounter(new Unit(12, 6));
    s.SetOwner(0);
    EXPECT_EQ(1, s.GetOwner());
    EXPECT_EQ(1, rp->GetSide());

    // A ground unit among the selected counters doesn't hold the hex.
    OwnedSit t;
    t.InsertCounter(new Plain(CNT_RP));
    Unit selected(12, 6);
    t.UpdateStack(0, &selected);
    t.SetOwner(0);
    EXPECT_EQ(0, t.GetOwner());
}

// The int given to Plain counts deletions, so 2 shows Clear deleted both stacked counters. Owner,
// mines, byte 11 and move cost then return to the new-hex values.
TEST_F(SitTest, ClearDeletesTheStackAndStartsOver) {
    MySit s;
    int deleted = 0;
    s.InsertCounter(new Plain(CNT_RP, &deleted));
    s.InsertCounter(new Plain(CNT_NOTE, &deleted));
    s.SetOwner(0);
    s.SetAxisMines(4);
    s.SetMoveCost(0x8000);
    s.SetStatusByte(11, 9);
    s.SetTopNationality(5);
    s.Clear();
    EXPECT_EQ(2, deleted);
    EXPECT_EQ(nullptr, s.GetStack());
    const int expected[14] = {1, 64, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int n = 0; n < 14; ++n)
        EXPECT_EQ(expected[n], s.GetStatusByte(n)) << "byte " << n;
    EXPECT_EQ(0, s.GetMoveCost());
}

}  // namespace
}  // namespace sittest
