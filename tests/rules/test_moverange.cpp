// The reach of the selection: the reach words and grey marks the five fills
// leave, the repaint they ask for, and the path back from a reached hex.
#include "movefixture.h"

#include "model/airunit.h"
#include "model/rulevalues.h"

#include <algorithm>
#include <cstdlib>

namespace {

class ReachTest : public MoveMapTest {
  protected:
    // The distance in hexes between two hexes of the map.
    int Distance(int c0, int r0, int c1, int r1) {
        auto cube = [](int c, int r, int *x, int *z) {
            *x = c - (r - (r & 1)) / 2;
            *z = r;
        };
        int x0, z0, x1, z1;
        cube(c0, r0, &x0, &z0);
        cube(c1, r1, &x1, &z1);
        const int y0 = -x0 - z0, y1 = -x1 - z1;
        return std::max({std::abs(x0 - x1), std::abs(y0 - y1), std::abs(z0 - z1)});
    }
    // Every hex ungreyed exactly when within `reach` hexes of `cur`.
    void ExpectReachByDistance(int reach) {
        for (int r = 0; r < map->height; ++r)
            for (int c = 0; c < map->width; ++c)
                EXPECT_EQ(Distance(c, r, cur.x, cur.y) > reach, Grey(c, r)) << c << "," << r << " reach " << reach;
    }
};

TEST_F(ReachTest, DistanceOfTheFixtureFollowsTheNeighbours) {
    // The test's own measure must agree with the map's geometry.
    for (int d : ALL_DIRS) {
        int nc, nr;
        map->GetAdjacentHex(d, 4, 4, &nc, &nr);
        EXPECT_EQ(1, Distance(4, 4, nc, nr)) << d;
        map->GetAdjacentHex(d, 4, 5, &nc, &nr);
        EXPECT_EQ(1, Distance(4, 5, nc, nr)) << d;
    }
}

// On clear terrain an infantry step costs 1: the tactical reach is the
// lowest MP left of the stack, the cost of a hex its distance.
TEST_F(ReachTest, TacticalReachOfTheSlowestUnit) {
    Select(4, 4, {Inf(5, 4, 4), Inf(3, 4, 4), Inf(6, 4, 4)});
    map->ShowMoveRange(0);
    ExpectReachByDistance(3);
    EXPECT_EQ(REACH_FLAGS, Word(4, 4));
    EXPECT_EQ(2, Cost(6, 4));
    EXPECT_EQ(3, map->lastRangeBudget[RANGE_TACTICAL]);
    EXPECT_EQ(0, map->lastRangeBudget[RANGE_TRAIN]);
}

TEST_F(ReachTest, BudgetZeroRunsOnePass) {
    Select(4, 4, {Inf(0, 4, 4)});
    map->ShowMoveRange(0);
    ExpectReachByDistance(0);
    // Neighbours are reached (cost 1) but never expanded further.
    EXPECT_EQ(REACH_REACHED | 1, Word(5, 4));
    EXPECT_EQ(0, Word(6, 4));
    // Without movement costs every neighbour that is no enemy hex costs 0.
    DisableMPCalc = 1;
    map->ShowMoveRange(0);
    ExpectReachByDistance(1);
}

TEST_F(ReachTest, EnemyHexCostsFifteen) {
    Sit(5, 4)->SetOwner(SIDE_ALLIED);
    Put(5, 4, Inf(6, 5, 4, SIDE_ALLIED));
    Select(4, 4, {Inf(14, 4, 4)});
    map->ShowMoveRange(0);
    EXPECT_EQ(15, Cost(5, 4));
    EXPECT_TRUE(Grey(5, 4));
    LineSelected->SetMP(15);
    map->ShowMoveRange(0);
    EXPECT_FALSE(Grey(5, 4));
}

// Administrative movement pays full costs against twice the MP, with the
// half MP on top: 3 MP and a half reach 7 hexes.
TEST_F(ReachTest, AdministrativeReachDoublesTheMP) {
    MakeClearMap(17, 17);
    MyUnit *u = Inf(3, 8, 8);
    u->SetHalfMP(1);
    Select(8, 8, {u, Inf(99, 8, 8)});
    map->SetMovementMode(1);
    map->ShowMoveRange(0);
    ExpectReachByDistance(7);
    EXPECT_EQ(7, map->lastRangeBudget[RANGE_ADMIN_AIR]);
    // Every counter with 99 MP or more: the budget is 198.
    Select(8, 8, {Inf(99, 8, 8)});
    map->ShowMoveRange(0);
    EXPECT_EQ(198, map->lastRangeBudget[RANGE_ADMIN_AIR]);
    // A hex of the other side costs 30.
    Sit(9, 8)->SetOwner(SIDE_ALLIED);
    Select(8, 8, {Inf(3, 8, 8)});
    map->ShowMoveRange(0);
    EXPECT_EQ(30, Cost(9, 8));
}

// Trains follow railroads of the own side; every other hex they try is
// blocked and greyed, whatever the budget.
TEST_F(ReachTest, TrainReachFollowsTheRailroad) {
    for (int c = 1; c < 7; ++c)
        AddFeatureBetween(c, 4, DIR_E, SF_RAILROAD);
    Sit(7, 4)->SetOwner(SIDE_ALLIED);
    MyUnit *u = Inf(10, 4, 4);
    u->SetMA(2);  // rail factor 20: 200 rail steps, held to 99
    u->SetOnTrain(1);
    Select(4, 4, {u});
    map->ShowMoveRange(0);
    EXPECT_EQ(99, map->lastRangeBudget[RANGE_TRAIN]);
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(std::abs(c - 4), Cost(c, 4)) << c;
        EXPECT_FALSE(Grey(c, 4)) << c;
    }
    // The enemy-owned end of the line and the hexes off it are blocked.
    EXPECT_EQ(REACH_FLAGS | 99, Word(7, 4));
    EXPECT_TRUE(Grey(7, 4));
    EXPECT_EQ(REACH_FLAGS | 99, Word(4, 3));
    EXPECT_TRUE(Grey(4, 3));
    EXPECT_TRUE(Grey(0, 0));
    // The strategic fill blocks with 256 and keeps the MP as budget.
    Select(4, 4, {Inf(200, 4, 4)});
    map->SetMovementMode(2);
    map->ShowMoveRange(0);
    EXPECT_EQ(200, map->lastRangeBudget[RANGE_STRATEGIC]);
    EXPECT_EQ(REACH_FLAGS | 256, Word(4, 3));
    EXPECT_FALSE(Grey(6, 4));
    EXPECT_TRUE(Grey(4, 3));
}

TEST_F(ReachTest, AirReachCountsHexes) {
    MakeClearMap(17, 17);
    auto *plane = new MyAirUnit;
    plane->SetSide(SIDE_AXIS);
    plane->SetMP(5);
    Select(8, 8, {plane});
    map->SetMovementMode(1);  // the mode plays no part for planes
    map->ShowMoveRange(0);
    ExpectReachByDistance(5);
    EXPECT_EQ(4, Cost(12, 8));
    EXPECT_EQ(5, map->lastRangeBudget[RANGE_ADMIN_AIR]);
}

// Every word goes before a fill: a unit whose MP exceed its allowance
// reaches beyond the square the Part clears, and a later, shorter reach
// must not keep those words.
TEST_F(ReachTest, NoStaleWordsAfterAMove) {
    MakeClearMap(17, 17);
    Select(8, 8, {Inf(12, 8, 8)});
    map->ShowMoveRange(0);
    EXPECT_EQ(8, Cost(16, 8));
    Select(9, 8, {Inf(2, 8, 8)});
    map->ShowMoveRange(1);
    EXPECT_EQ(0, Word(16, 8));
    EXPECT_EQ(0, Word(1, 8));
    ExpectReachByDistance(2);
}

TEST_F(ReachTest, CostsSaturate) {
    Sit(5, 4)->SetOwner(SIDE_ALLIED);
    Put(5, 4, Inf(6, 5, 4, SIDE_ALLIED));
    Select(4, 4, {Inf(6, 4, 4)});
    Sit(4, 4)->SetMoveCost(REACH_REACHED | (REACH_COST - 3));
    map->ExpandTacticalStep(LineSelected, 4, 4, DIR_E, REACH_REACHED);
    EXPECT_EQ(REACH_REACHED | REACH_COST, Word(5, 4));
}

TEST_F(ReachTest, UsedMovementKeepsTheOldReach) {
    MyUnit *u = Inf(3, 4, 4);
    u->SetUsedAdminMove(1);
    Select(4, 4, {u});
    map->ShowMoveRange(0);
    EXPECT_EQ(0, map->CanUseMoveMode(0));
    EXPECT_EQ(1, map->CanUseMoveMode(1));
    EXPECT_EQ(0, map->CanUseMoveMode(2));
    EXPECT_EQ(0, Word(4, 4));
    EXPECT_FALSE(Grey(0, 0));
}

// After a one-hex move only a square around `cur` is repainted, with the
// overlay drawn first: (B + 1) x 64 + 192 pixels from hex (x0-k-3, y0-k-3).
TEST_F(ReachTest, RepaintSquareOfAMove) {
    MakeClearMap(30, 30);
    PaintNow();
    Select(15, 15, {Inf(6, 15, 15)});
    map->ShowMoveRange(1);
    EXPECT_EQ(1, map->rangeRedraw);
    int x = 15 - 10, y = 15 - 10;
    map->HexToPixel(x, y);
    const wxRect square(x, y, 7 * 64 + 192, 7 * 64 + 192);
    wxRegion outside(map->GetDirtyRegion());
    outside.Subtract(square);
    EXPECT_TRUE(outside.IsEmpty());
    EXPECT_EQ(wxInRegion, map->GetDirtyRegion().Contains(wxRect(x, y, 20, 20)));
    // A whole-window fill draws only the overlay while the budget of its
    // kind does not grow (9999 at start), the map as well when it grows.
    map->rangeRedraw = 0;
    map->ShowMoveRange(0);
    EXPECT_EQ(1, map->rangeRedraw);
    LineSelected->SetMP(8);
    map->rangeRedraw = 0;
    map->ShowMoveRange(0);
    EXPECT_EQ(0, map->rangeRedraw);
    EXPECT_EQ(8, map->lastRangeBudget[RANGE_TACTICAL]);
}

TEST_F(ReachTest, ClearMoveRangeForgetsEverything) {
    Select(4, 4, {Inf(2, 4, 4)});
    map->ShowMoveRange(0);
    ReleaseSelection();
    PaintNow();
    map->ClearMoveRange();
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            EXPECT_EQ(0, Word(c, r));
            EXPECT_FALSE(Grey(c, r));
        }
    EXPECT_FALSE(map->GetDirtyRegion().IsEmpty());
}

// Two routes cost the same: the path takes the earlier direction when it
// looks for the way back; a hex it can't trace back to `cur` gives "".
TEST_F(ReachTest, FindPath) {
    Select(4, 4, {Inf(6, 4, 4)});
    map->ShowMoveRange(0);
    EXPECT_STREQ("", map->FindPath(4, 4));
    // East neighbour: one letter.
    EXPECT_EQ(std::string(1, dir2replay(DIR_E)), map->FindPath(5, 4));
    // Two hexes east of the centre in row 4: straight along the row.
    const std::string east2 = map->FindPath(6, 4);
    EXPECT_EQ(std::string(2, dir2replay(DIR_E)), east2);
    // (4, 2) lies two rows straight up: through (3, 3) or (4, 3), both at
    // cost 1. The way back tries southeast (8) before southwest (16), so it
    // goes through (4, 3): northeast first, then northwest.
    const std::string tied = map->FindPath(4, 2);
    ASSERT_EQ(2u, tied.size());
    EXPECT_EQ(dir2replay(DIR_NW), tied[0]);
    EXPECT_EQ(dir2replay(DIR_NE), tied[1]);
    // An enemy hex: its reach cost 15 is no move cost, so no way back.
    Sit(3, 4)->SetOwner(SIDE_ALLIED);
    Put(3, 4, Inf(6, 3, 4, SIDE_ALLIED));
    map->ShowMoveRange(0);
    EXPECT_STREQ("", map->FindPath(3, 4));
    // Nothing selected: "".
    ReleaseSelection();
    EXPECT_STREQ("", map->FindPath(5, 4));
}

}  // namespace
