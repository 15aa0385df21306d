// The hex's stack questions answered by the real counter kinds, and the
// kinds' records going through a replacement pool.
#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/hit.h"
#include "model/misc.h"
#include "model/replpool.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/tokenreader.h"
#include "sitcounters.h"
#include "unitfixture.h"

#include <memory>
#include <sstream>
#include <vector>

namespace {

using sittest::OwnedSit;
using RealKindsTest = UnitTest;

MyUnit *unit(int size, int attack, int type = 20) {
    MyUnit *u = new MyUnit;
    u->SetSize(size);
    u->SetAttack(attack);
    u->SetType(type);
    return u;
}

std::vector<Counter *> order(const MySit &s) {
    std::vector<Counter *> v;
    for (Counter *c = s.GetStack(); c; c = c->GetNext())
        v.push_back(c);
    return v;
}

// Only the counter being inserted is tested for overstack: it goes behind
// smaller units, while one already standing there keeps its place and the
// bigger formations still go in front of it.
TEST_F(RealKindsTest, OverstackedUnitGoesBehindSmallerOnes) {
    OwnedSit s;
    MyUnit *small = unit(SIZE_REGIMENT, 1);
    s.InsertCounter(small);
    MyUnit *over = unit(SIZE_CORPS, 9);
    over->SetOverstack(1);
    s.InsertCounter(over);
    EXPECT_EQ((std::vector<Counter *>{small, over}), order(s));

    MyUnit *big = unit(SIZE_DIVISION, 5);
    s.InsertCounter(big);
    EXPECT_EQ((std::vector<Counter *>{big, small, over}), order(s));
}

TEST_F(RealKindsTest, ZoneOfControlFromUnitsStandingInTheHex) {
    AllowCustomZOCs = 1;
    OwnedSit s;
    MyUnit *over = unit(SIZE_DIVISION, 5);
    over->SetHasZOC(1);
    over->SetOverstack(1);
    s.InsertCounter(over);
    EXPECT_FALSE(s.HasZOCUnit());

    MyUnit *reduced = unit(SIZE_REGIMENT, 2);
    reduced->SetReducedZOC(1);
    s.InsertCounter(reduced);
    EXPECT_FALSE(s.HasZOCUnit());
    EXPECT_TRUE(s.HasReducedZOCUnit());

    over->SetOverstack(0);
    EXPECT_TRUE(s.HasZOCUnit());
}

TEST_F(RealKindsTest, ArtilleryStaysOutOfTheEngineerSums) {
    OwnedSit s;
    s.InsertCounter(unit(SIZE_DIVISION, 5, 4));
    float engineer = 0, other = 0;
    s.SumEngineerRE(engineer, other, 0);
    EXPECT_EQ(0.0f, engineer + other);

    s.InsertCounter(unit(SIZE_DIVISION, 5, 20));
    s.SumEngineerRE(engineer, other, 0);
    EXPECT_EQ(0.0f, engineer);
    EXPECT_LT(0.0f, other);
}

TEST_F(RealKindsTest, MarkersByTheirTypes) {
    TmpAFCap = 4;
    OwnedSit s;
    EXPECT_FALSE(s.HasFort());
    s.InsertCounter(new MyHit(HIT_PORT));
    EXPECT_TRUE(s.HasHit(HIT_PORT));
    EXPECT_FALSE(s.HasHit(HIT_RAIL));
    s.InsertCounter(new MyMisc(MISC_TEMP_AF));
    EXPECT_FALSE(s.HasAirfield());
    EXPECT_EQ(4, s.SumAirfieldMarkers());
    s.InsertCounter(new MyMisc(MISC_PERM_AF9));
    EXPECT_TRUE(s.HasAirfield());
    EXPECT_EQ(13, s.SumAirfieldMarkers());
    s.InsertCounter(new MyMisc(MISC_FORT));
    EXPECT_TRUE(s.HasFort());

    OwnedSit t;
    t.InsertCounter(unit(SIZE_DIVISION, 0, UT_FORTIFIED_AREA));
    EXPECT_TRUE(t.HasFort());
}

// Real ground units and air groups written to a pool's text and read back
// give the same text again.
TEST_F(RealKindsTest, PoolsOfRealCountersRoundTrip) {
    ScenarioVersion = 9;  // the records are written in the current format
    auto ground = std::make_unique<TReplPool>();
    MyUnit *a = unit(SIZE_DIVISION, 7);
    a->SetId("12");
    ground->Add(a);
    ground->Add(unit(SIZE_REGIMENT, 2, 4));
    auto air = std::make_unique<TAirReplPool>();
    MyAirUnit *g = new MyAirUnit;
    g->SetAttack(5);
    air->Add(g);

    std::ostringstream out;
    out << *ground << *air;
    TokenReader in(out.str());
    auto ground2 = std::make_unique<TReplPool>();
    auto air2 = std::make_unique<TAirReplPool>();
    in >> *ground2 >> *air2;
    ASSERT_FALSE(in.Failed());
    ASSERT_EQ(2, ground2->GetCount());
    ASSERT_EQ(1, air2->GetCount());
    EXPECT_STREQ("12", static_cast<MyUnit *>(ground2->GetUnit(0))->GetIdText());
    EXPECT_EQ(5, air2->GetUnit(0)->GetAttack());
    std::ostringstream again;
    again << *ground2 << *air2;
    EXPECT_EQ(out.str(), again.str());
}

}  // namespace
