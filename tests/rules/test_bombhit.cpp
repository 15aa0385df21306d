// The bombing hit table.
#include "common/hxmtest.h"

#include "rules/airops.h"

namespace {

TEST(BombHit, LowestDieThatHits) {
    struct Case {
        int strength, needs;
    } cases[] = {{0, 7}, {1, 6}, {2, 5}, {4, 5}, {5, 4}, {8, 4}, {9, 3}, {12, 3}, {13, 2}, {16, 2}, {17, 1}, {-3, 1}};
    for (const Case &k : cases) {
        EXPECT_EQ(k.needs, bombhitneeds(k.strength)) << k.strength;
        for (int die = 1; die <= 6; ++die)
            EXPECT_EQ(die >= k.needs ? 2 : 1, bombhit(k.strength, die)) << k.strength << " die " << die;
    }
    // A modified die beyond 6 still hits where 6 would.
    EXPECT_EQ(2, bombhit(1, 7));
    EXPECT_EQ(1, bombhit(0, 8));
}

}  // namespace
