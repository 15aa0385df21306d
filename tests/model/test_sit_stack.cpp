/*
 * Checks how MySit keeps a hex's counters as one list linked through GetNext, and what it answers
 * about that list. The tests use the small counter classes Unit, Plain, Air and Marker and set
 * their fields directly. Insertion ranks counters by formation size, then attack, with overstacked
 * units last, while AppendCounter keeps arrival order; RemoveCounter and DeleteCounters take
 * counters out again. The other tests fill a fresh OwnedSit and check counts, kind queries,
 * strength and armour-class sums, and the summary UpdateStack stores, often with a selected chain
 * of counters passed beside the stack. A field changed after insertion is seen by the next query,
 * so the queries read the counters when asked.
 */
#include "common/hxmtest.h"

#include "model/rulevalues.h"
#include "model/sit.h"
#include "sitcounters.h"

#include <vector>

// Inside the counters' namespace rather than importing it, so their names
// stay out of whatever else is compiled with this file.
namespace sittest {
namespace {

using SitStackTest = HxmTest;

// Walks the list from its head to the null link, so the vector shows the stack in the order MySit
// keeps it.
std::vector<Counter *> stackOrder(const MySit &s) {
    std::vector<Counter *> v;
    for (Counter *c = s.GetStack(); c; c = c->GetNext())
        v.push_back(c);
    return v;
}

// Builds a unit flagged as in overstack, which insertion puts at the end of the stack whatever its
// size and attack.
Unit *overstacked(int size, int attack) {
    Unit *u = new Unit(size, attack);
    u->overstack = 1;
    return u;
}

TEST_F(SitStackTest, BigFormationsFirstThenByAttackNewcomersBehindTheirEquals) {
    OwnedSit s;
    Unit *div = new Unit(12, 6);
    Unit *brig = new Unit(10, 4);
    Unit *div2 = new Unit(12, 6);
    Plain *rp = new Plain(CNT_RP);
    Air *air = new Air(3);
    Plain *note = new Plain(CNT_NOTE);
    Air *air0 = new Air(0);
    Unit *strongbrig = new Unit(10, 9);
    for (Counter *c : std::initializer_list<Counter *>{div, brig, div2, rp, air, note, air0, strongbrig})
        EXPECT_EQ(1, s.InsertCounter(c));
    // Counters of size and attack 0 keep the order they came in.
    EXPECT_EQ((std::vector<Counter *>{div, div2, strongbrig, brig, air, rp, note, air0}), stackOrder(s));
    EXPECT_EQ(8, s.CountCounters());
}

TEST_F(SitStackTest, UnitInOverstackGoesLastAndOthersStillRank) {
    OwnedSit s;
    Plain *rp = new Plain(CNT_RP);
    Unit *over = overstacked(12, 6);
    s.InsertCounter(rp);
    s.InsertCounter(over);
    // Though rp came first and ranks lowest, it stays ahead of the overstacked unit.
    EXPECT_EQ((std::vector<Counter *>{rp, over}), stackOrder(s));

    Unit *div = new Unit(12, 6);
    Air *air = new Air(2);
    Plain *note = new Plain(CNT_NOTE);
    Unit *over2 = overstacked(14, 9);
    s.InsertCounter(div);
    s.InsertCounter(air);
    s.InsertCounter(note);  // ranks above nothing: after the overstacked unit
    s.InsertCounter(over2);
    // Traced: div ranks first, air goes ahead of rp, and note, having nothing to rank by, lands
    // after over. over2 goes behind everything, although it has size 14 and attack 9.
    EXPECT_EQ((std::vector<Counter *>{div, air, rp, over, note, over2}), stackOrder(s));

    // An overstacked unit into an empty hex simply is the stack.
    OwnedSit t;
    Unit *alone = overstacked(12, 6);
    t.InsertCounter(alone);
    EXPECT_EQ((std::vector<Counter *>{alone}), stackOrder(t));
}

TEST_F(SitStackTest, RemoveUnlinksOnlyWhatTheStackHolds) {
    OwnedSit s;
    Unit *a = new Unit(12, 6), *b = new Unit(10, 4), *c = new Unit(8, 2);
    s.InsertCounter(a);
    s.InsertCounter(b);
    s.InsertCounter(c);
    Unit stranger(12, 6);
    // A counter that was never linked in is not found: RemoveCounter returns 0 and the count stays
    // 3.
    EXPECT_EQ(0, s.RemoveCounter(&stranger));
    EXPECT_EQ(3, s.CountCounters());

    // Covers removal from the middle (b), from the head (a) and of the last counter left (c).
    for (Unit *u : {b, a, c}) {
        EXPECT_EQ(1, s.RemoveCounter(u));
        // A removed counter's next link is cleared, and a second RemoveCounter on it finds nothing
        // and returns 0.
        EXPECT_EQ(nullptr, u->GetNext());
        EXPECT_EQ(0, s.RemoveCounter(u));
        delete u;
    }
    EXPECT_EQ(nullptr, s.GetStack());
}

TEST_F(SitStackTest, AppendKeepsTheFileOrder) {
    OwnedSit s;
    Plain *rp = new Plain(CNT_RP);
    Unit *div = new Unit(12, 6);
    div->SetNext(rp);  // a stale link is not followed
    // Appending adds at the list's end in call order. div's stale link to rp has to be replaced,
    // or the walk would loop back to rp.
    s.AppendCounter(rp);
    s.AppendCounter(div);
    EXPECT_EQ((std::vector<Counter *>{rp, div}), stackOrder(s));
    int deleted = 0;
    // This counter reports its destruction through deleted. DeleteCounters must destroy it exactly
    // once and leave the stack empty.
    s.AppendCounter(new Plain(CNT_NOTE, &deleted));
    s.DeleteCounters();
    EXPECT_EQ(1, deleted);
    EXPECT_EQ(nullptr, s.GetStack());
}

TEST_F(SitStackTest, CountsSplitCombatUnitsFromTheRest) {
    OwnedSit s;
    s.InsertCounter(new Unit(12, 6, 20));
    s.InsertCounter(new Unit(10, 4, 45));  // positional AA: with the others
    s.InsertCounter(new Unit(6, 0, 46));
    s.InsertCounter(new Unit(4, 0, 58));  // truck: in neither count
    s.InsertCounter(new Unit(8, 2, 61));
    s.InsertCounter(new Plain(CNT_RP));
    s.InsertCounter(new Air(3));
    s.InsertCounter(new Plain(CNT_NOTE));
    EXPECT_EQ(8, s.CountCounters());
    // Traced: the combat units are the type-20 and type-61 units (2). Types 45 and 46, with rp,
    // the air group and the note, make the 5 others. The type-58 truck is the eighth counter and
    // is in neither count. Type 45 has attack 4 yet is not combat, so the split goes by type.
    EXPECT_EQ(2, s.CountCombatUnits());
    EXPECT_EQ(5, s.CountOtherCounters());
}

TEST_F(SitStackTest, FirstOfEachKindInStackOrder) {
    OwnedSit s;
    EXPECT_EQ(nullptr, s.GetFirstUnit());
    Plain *ship1 = new Plain(CNT_SHIP), *ship2 = new Plain(CNT_SHIP);
    Air *a1 = new Air(1), *a2 = new Air(5);
    Unit *brig = new Unit(10, 4), *div = new Unit(12, 6);
    for (Counter *c : std::initializer_list<Counter *>{ship1, ship2, a1, a2, brig, div})
        s.InsertCounter(c);
    // div was inserted after brig but ranks first by size, and a2 ranks ahead of a1, while the
    // equal ships keep arrival order. So each query returns the first of its kind as the stack is
    // ordered, not as inserted.
    EXPECT_EQ(div, s.GetFirstUnit());
    EXPECT_EQ(a2, s.GetFirstAirUnit());
    EXPECT_EQ(ship1, s.GetFirstShip());
}

TEST_F(SitStackTest, KindAndTypeQueries) {
    struct Case {
        const char *what;
        // Capture-free lambdas convert to these plain function pointers, which lets the table be a
        // const array.
        Counter *(*make)();
        int (*query)(const MySit &);
    };
    const Case cases[] = {
        {"ship", [] { return (Counter *)new Plain(CNT_SHIP); }, [](const MySit &s) { return s.HasShip(); }},
        {"status marker", [] { return (Counter *)new Plain(CNT_PTS); }, [](const MySit &s) { return s.HasPts(); }},
        {"note", [] { return (Counter *)new Plain(CNT_NOTE); }, [](const MySit &s) { return s.HasNote(); }},
        {"hit of any type", [] { return (Counter *)new Marker(CNT_HIT, 5); },
         [](const MySit &s) { return s.HasHit(0); }},
        {"hit of its type", [] { return (Counter *)new Marker(CNT_HIT, 5); },
         [](const MySit &s) { return (int)(s.HasHit(5) && !s.HasHit(3)); }},
        {"construction", [] { return (Counter *)new Marker(CNT_MISC, 9); },
         [](const MySit &s) { return s.HasMisc(); }},
        {"fort", [] { return (Counter *)new Marker(CNT_MISC, 1); }, [](const MySit &s) { return s.HasFort(); }},
        {"fortified area", [] { return (Counter *)new Unit(8, 0, 61); }, [](const MySit &s) { return s.HasFort(); }},
        {"airfield 3", [] { return (Counter *)new Marker(CNT_MISC, 2); },
         [](const MySit &s) { return s.HasAirfield(); }},
        {"airfield 12", [] { return (Counter *)new Marker(CNT_MISC, 5); },
         [](const MySit &s) { return s.HasAirfield(); }},
        {"mulberry", [] { return (Counter *)new Marker(CNT_MISC, 12); },
         [](const MySit &s) { return s.HasMulberry(); }},
        {"fieldworks", [] { return (Counter *)new Marker(CNT_MISC, 13); },
         [](const MySit &s) { return s.HasFieldworks(); }},
        {"entrenchment", [] { return (Counter *)new Marker(CNT_MISC, 14); },
         [](const MySit &s) { return s.HasEntrenchment(); }},
        {"improved fort", [] { return (Counter *)new Marker(CNT_MISC, 15); },
         [](const MySit &s) { return s.HasImprovedFort(); }},
        {"balloon barrage", [] { return (Counter *)new Marker(CNT_MISC, 16); },
         [](const MySit &s) { return s.HasBalloonBarrage(); }},
        {"zeppelin base", [] { return (Counter *)new Marker(CNT_MISC, 17); },
         [](const MySit &s) { return s.HasZeppelinBase(); }},
        {"contested", [] { return (Counter *)new Marker(CNT_MISC, 18); },
         [](const MySit &s) { return s.HasContestedMarker(); }},
    };
    // HasHit(0) asks for a hit of any type, HasHit(n) for type n. The fortified-area case shows
    // HasFort also answers for a unit of type 61, not only for a fort marker.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        OwnedSit s;
        s.InsertCounter(new Unit(12, 6));  // a plain division answers none of them
        s.InsertCounter(new Plain(CNT_RP));
        // Each query must be false for the division and RP alone, so a true afterwards comes from
        // the added counter.
        EXPECT_FALSE(c.query(s));
        s.InsertCounter(c.make());
        EXPECT_TRUE(c.query(s));
    }

    // A temporary airfield and a fort are no permanent airfield; a fort
    // marker of the hit kind is no fort.
    OwnedSit s;
    s.InsertCounter(new Marker(CNT_MISC, 6));
    s.InsertCounter(new Marker(CNT_HIT, 1));
    EXPECT_FALSE(s.HasAirfield());
    EXPECT_FALSE(s.HasFort());
    // HasHit matches the type exactly: the hit of type 1 doesn't answer for type 2.
    EXPECT_FALSE(s.HasHit(2));
}

TEST_F(SitStackTest, AirfieldMarkersAddTheirCapacity) {
    TmpAFCap = 2;
    OwnedSit s;
    // An empty hex sums to 0.
    EXPECT_EQ(0, s.SumAirfieldMarkers());
    for (int type : {1, 2, 3, 4, 5, 6, 12})
        s.InsertCounter(new Marker(CNT_MISC, type));
    s.InsertCounter(new Marker(CNT_HIT, 2));
    // Worked: the expected sum is 32. The permanent airfield markers give 3, 6, 9 and 12 and the
    // temporary one gives TmpAFCap (2), while the fort, the mulberry and the hit of type 2 add
    // nothing.
    EXPECT_EQ(3 + 6 + 9 + 12 + 2, s.SumAirfieldMarkers());
}

TEST_F(SitStackTest, DefenceCountsUnitsInTheHexUnsupportedHalf) {
    OwnedSit s;
    Unit *a = new Unit(12, 6), *b = new Unit(10, 4), *over = overstacked(12, 6);
    a->defense = 6;
    b->defense = 3;
    b->supported = 0;
    over->defense = 100;
    s.InsertCounter(a);
    s.InsertCounter(b);
    s.InsertCounter(over);
    Plain *rp = new Plain(CNT_RP);
    s.InsertCounter(rp);
    // With 1, every unit in the hex counts in full: 6 + 3 = 9. over's 100 is left out as
    // overstacked, and rp adds nothing.
    EXPECT_FLOAT_EQ(9.0f, s.GetDefenseStrength(1));
    // With 0, the unsupported b counts half: 6 + 1.5 = 7.5.
    EXPECT_FLOAT_EQ(7.5f, s.GetDefenseStrength(0));
}

TEST_F(SitStackTest, ZoneOfControlOnlyFromUnitsNotInOverstack) {
    OwnedSit s;
    Unit *full = overstacked(12, 6);
    full->zoc = 2;
    Unit *reduced = overstacked(12, 6);
    reduced->zoc = 1;
    s.InsertCounter(full);
    s.InsertCounter(reduced);
    EXPECT_FALSE(s.HasZOCUnit());
    EXPECT_FALSE(s.HasReducedZOCUnit());
    // Clearing the flag after insertion is enough for the query to see it. A full ZOC (zoc 2)
    // still doesn't make HasReducedZOCUnit true.
    full->overstack = 0;
    EXPECT_TRUE(s.HasZOCUnit());
    EXPECT_FALSE(s.HasReducedZOCUnit());
    reduced->overstack = 0;
    EXPECT_TRUE(s.HasReducedZOCUnit());
}

// One unit of no armour class (1 RE) and one full-class unit X of 3 RE:
// X counting gives class 2, X left out class 0.
TEST_F(SitStackTest, ArmourClassLeavesOutHQsOverstackTrucksAndPositionalAA) {
    // none has no armour class and 1 RE, and x has the full class with 3 RE. Each case changes
    // only x's size, type or overstack.
    struct Case {
        const char *what;
        int size, type, overstack;
        int expect;
    };
    const Case cases[] = {
        {"plain unit", 12, 20, 0, 2},     {"division HQ", 1, 20, 0, 0}, {"in overstack", 12, 20, 1, 0},
        {"truck", 12, 58, 0, 0},          {"positional AA", 12, 45, 0, 0}, {"positional heavy AA", 12, 46, 0, 0},
        {"corps HQ counts", 2, 20, 0, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        OwnedSit s;
        Unit *none = new Unit(12, 6);
        none->re = 1;
        Unit *x = new Unit(c.size, 6, c.type);
        x->re = 3;
        x->aeca = 1;
        x->overstack = c.overstack;
        s.InsertCounter(none);
        s.InsertCounter(x);
        // nullptr passes no selected chain, so only the hex's own units are weighed. Size 1 is
        // left out while size 2 counts.
        EXPECT_EQ(c.expect, s.GetAECA(nullptr));
    }
}

TEST_F(SitStackTest, ArmourClassOfTheExtraChainByTheAskedKind) {
    OwnedSit s;
    Unit *own = new Unit(12, 6);
    own->re = 1;  // class none in every kind
    s.InsertCounter(own);
    // Two selected units: none in attack, full in defence, half in antitank.
    Unit sel1(12, 6), sel2(10, 4);
    sel1.aecd = sel2.aecd = 1;
    sel1.atec = sel2.atec = 2;
    sel1.re = sel2.re = 2;
    sel1.SetNext(&sel2);
    // sel1 links to sel2, so each query weighs the hex's unit together with both selected units.
    EXPECT_EQ(0, s.GetAECA(&sel1));
    EXPECT_EQ(2, s.GetAECD(&sel1));  // 4 full RE against 1: ratio 4
    EXPECT_EQ(5, s.GetATEC(&sel1));  // 4 half RE against 1: ratio 2 / 3
    EXPECT_EQ(0, s.GetAECD(nullptr));
    // With own at 0 RE, the selection is weighed against nothing.
    own->re = 0;
    EXPECT_EQ(1, s.GetAECD(&sel1));  // nothing to set against
    // Unlinking leaves sel1 alone for the last call.
    sel1.SetNext(nullptr);

    int cls = -1;
    // Kind 4 is not one GetAEC knows: it shows the Bug found message twice and returns 0.
    wxTEST_DIALOG(cls = s.GetAEC(&sel1, 4),
                  ExpectMessage("MySit::GetAEC: unknown aec_type", "Bug found", wxOK, wxID_OK),
                  ExpectMessage("MySit::GetAEC: unknown aec_type", "Bug found", wxOK, wxID_OK));
    EXPECT_EQ(0, cls);
}

TEST_F(SitStackTest, AttackerSumsByDirection) {
    OwnedSit s;
    auto add = [&](int type, float re, int aeca, int dir, int artillery = 0) {
        Unit *u = new Unit(10, 4, type);
        u->re = re;
        u->aeca = aeca;
        u->dir = dir;
        u->artillery = artillery;
        s.InsertCounter(u);
        return u;
    };
    add(20, 3, 4, 8);       // mixed: a third full, two thirds none
    add(20, 2, 1, 8);       // full
    add(2, 1, 2, 8);        // assault engineer, half
    add(14, 1, 3, 8);       // engineer, neutral
    add(4, 2, 0, 8, 1);     // artillery: out of the engineer sums
    add(58, 5, 1, 8);       // truck: no RE
    add(20, 4, 1, 16);      // other direction
    Unit *hq = add(20, 1, 0, 8);
    hq->size = 1;           // HQs and overstack are not left out here
    hq->overstack = 1;

    // The sums add to what the variables already hold, so full starts at 10.
    float full = 10, half = 0, neutral = 0, none = 0;
    s.SumAECARE(full, half, neutral, none, 8);
    // Traced: full is 10 + B's 2 + a third of the mixed unit's 3 = 13, and none is two thirds of
    // that unit (2) + the artillery's 2 + the HQ's 1 = 5. The truck adds no RE, and the
    // direction-16 unit is outside direction 8.
    EXPECT_FLOAT_EQ(10 + 1 + 2, full);
    EXPECT_FLOAT_EQ(1, half);
    EXPECT_FLOAT_EQ(1, neutral);
    EXPECT_FLOAT_EQ(2 + 2 + 1, none);

    float engineer = 0, other = 1;
    s.SumEngineerRE(engineer, other, 8);
    // The assault engineer's 1 RE counts twice and the engineer's once, giving 3. other starts at
    // 1 and adds 3, 2, the truck's 0 and the HQ's 1, while the artillery is in neither sum.
    EXPECT_FLOAT_EQ(2 * 1 + 1, engineer);
    EXPECT_FLOAT_EQ(1 + 3 + 2 + 0 + 1, other);

    float sum = 0;
    s.SumAttackerRE(sum, 8);
    // The attacker sum takes every direction-8 unit, artillery included, giving 10.
    EXPECT_FLOAT_EQ(3 + 2 + 1 + 1 + 2 + 0 + 1, sum);
    sum = 0;
    // None of the units was given direction 32, so the sum stays 0.
    s.SumAttackerRE(sum, 32);
    EXPECT_FLOAT_EQ(0, sum);
}

TEST_F(SitStackTest, UpdateStackSummarisesStackAndSelection) {
    OwnedSit s;
    s.SetTopNationality(7);
    s.SetHasAirUnits(1);
    s.UpdateStack(300, nullptr);  // empty hex and chain: nationality kept
    EXPECT_EQ(7, s.GetTopNationality());
    EXPECT_EQ(0, s.HasAirUnits());
    // Only the low byte of the strength passed is kept: 300 & 0xff = 44.
    EXPECT_EQ(300 & 0xff, s.GetShownStrength());
    EXPECT_EQ(0, s.HasUnitsPresent());

    // From the selection when the stack is empty.
    Air selAir(2, 11);
    Plain selRp(CNT_RP);
    selAir.SetNext(&selRp);
    // With the stack empty the selection decides: Air(2, 11) gives nationality 11, sets the
    // air-unit flag and gives air side 1.
    s.UpdateStack(5, &selAir);
    EXPECT_EQ(11, s.GetTopNationality());
    EXPECT_EQ(1, s.HasUnitsPresent());
    EXPECT_EQ(1, s.HasAirUnits());
    EXPECT_EQ(1, s.GetAirSide());

    // The stack's first counter decides; the last air group walked gives the
    // air side.
    Unit *u = new Unit(12, 6);
    u->nationality = 3;
    Air *axisAir = new Air(1);
    axisAir->SetAxis();
    s.InsertCounter(u);
    s.InsertCounter(axisAir);
    s.UpdateStack(5, nullptr);
    EXPECT_EQ(3, s.GetTopNationality());
    EXPECT_EQ(0, s.GetAirSide());
    // Without a selection, the axis air group in the stack gives air side 0. With selAir walked
    // after it, the side becomes 1.
    s.UpdateStack(5, &selAir);
    EXPECT_EQ(1, s.GetAirSide());

    // A marker first gives nationality 0.
    s.RemoveCounter(u);
    delete u;
    s.RemoveCounter(axisAir);
    delete axisAir;
    s.InsertCounter(new Plain(CNT_PTS));
    // With the PTS marker heading the stack the nationality is 0, yet HasUnitsPresent is 1 with
    // the selection passed.
    s.UpdateStack(0, &selAir);
    EXPECT_EQ(0, s.GetTopNationality());
    EXPECT_EQ(1, s.HasUnitsPresent());
}

TEST_F(SitStackTest, UpdateStackKeepsTheAttackClassOfStackAndSelection) {
    OwnedSit s;
    Unit *armour = new Unit(12, 6);
    armour->aeca = 1;
    armour->re = 3;
    s.InsertCounter(armour);
    s.UpdateStack(0, nullptr);
    EXPECT_EQ(1, s.GetStackAEC());
    EXPECT_EQ(1, s.HasUnitsPresent());
    Unit infantry(12, 6);
    infantry.re = 1;
    // Passing a 1-RE unit with no class as the selection moves the stored class from 1 to 2, so
    // UpdateStack weighs the selection together with the stack.
    s.UpdateStack(0, &infantry);
    EXPECT_EQ(2, s.GetStackAEC());
}

}  // namespace
}  // namespace sittest
