// Enter and Leave Overstack change what the selected units count for: the
// strength the selected hex shows follows at once.
#include "movefixture.h"

#include "mapview/paintsettings.h"

namespace {

class OverstackTest : public MoveMapTest {
  protected:
    void SetUp() override {
        MoveMapTest::SetUp();
        oldShowAxisAtt = ShowAxisAtt;
        ShowAxisAtt = 1;  // the Axis hex shows attack strength
    }
    void TearDown() override {
        ShowAxisAtt = oldShowAxisAtt;
        MoveMapTest::TearDown();
    }
    int Shown() { return Sit(4, 4)->GetShownStrength(); }
    int oldShowAxisAtt = 0;
};

TEST_F(OverstackTest, ShownStrengthFollowsEnterAndLeave) {
    Put(4, 4, Inf(6, 4, 4, SIDE_AXIS, 5, 3));
    Select(4, 4, {Inf(6, 4, 4, SIDE_AXIS, 7, 3)});
    map->UpdateHexStack(4, 4);
    ASSERT_EQ(12, Shown());
    map->CmEnterOverstack();
    EXPECT_EQ(5, Shown()) << "a unit in overstack adds no strength";
    map->CmLeaveOverstack();
    EXPECT_EQ(12, Shown());
}

}  // namespace
