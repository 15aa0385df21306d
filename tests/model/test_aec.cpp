#include "common/hxmtest.h"

#include "model/rulevalues.h"
#include "model/aec.h"

namespace {

using AecTest = HxmTest;

TEST_F(AecTest, ClassFromTheRatioOfCapableToOtherRE) {
    struct Case {
        float full, half, neutral, none;
        int normal, tenth;  // without and with OneTenthAEC
    };
    const Case cases[] = {
        {3, 0, 0, 0, 1, 1},   // nothing against it
        {0, 0, 0, 0, 0, 0},   // nothing at all
        {0, 0, 5, 0, 0, 0},   // only neutral: neutral beyond twice nothing is none
        {1, 0, 0, 1, 2, 2},   // even
        {1, 0, 0, 5, 5, 5},   // a fifth
        {1, 0, 0, 6, 5, 5},   // a sixth still reduced
        {1, 0, 0, 7, 0, 5},   // a seventh only under the tenth rule
        {1, 0, 0, 10, 0, 0},  // a tenth: below a ninth
        {1, 0, 2, 1, 2, 2},   // neutral up to twice the capable is no burden
        {1, 0, 4, 1, 5, 5},   // 2 neutral RE beyond: 1 against 3
        {0, 2, 0, 0, 2, 2},   // half alone: 1 against 1
        {0, 4, 0, 1, 5, 5},   // half counted half: 2 against 3 (as neutral: 0)
        {2, 4, 0, 0, 1, 1},   // half as neutral: full against nothing (counted half: 4 against 2)
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.full << " " << c.half << " " << c.neutral << " " << c.none);
        OneTenthAEC = 0;
        EXPECT_EQ(c.normal, aecratio2class(c.full, c.half, c.neutral, c.none));
        OneTenthAEC = 1;
        EXPECT_EQ(c.tenth, aecratio2class(c.full, c.half, c.neutral, c.none));
    }
}

}  // namespace
