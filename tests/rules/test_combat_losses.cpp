// Counters leaving play: cadres, the replacement pools, the loss tables,
// a full pool, and the clearing of an overrun hex.
#include "combatfixture.h"

#include "model/airunit.h"
#include "model/misc.h"
#include "model/replpool.h"
#include "model/rp.h"
#include "model/ship.h"
#include "model/sit.h"
#include "rules/combat.h"
#include "model/missions.h"

#include <vector>

namespace {

// Every test here runs at one fixed date and phase with cur on the centre hex; TearDown clears cur
// again.
class LossTest : public CombatMapTest {
  protected:
    void SetUp() override {
        CombatMapTest::SetUp();
        Year = 42;
        Month = 2;
        Turn = 1;
        Phase = PHASE_MOVEMENT;
        cur = wxPoint(CC, CR);
    }
    void TearDown() override {
        cur = wxPoint(-1, -1);
        CombatMapTest::TearDown();
    }
    // Reads the value of the current loss entry for a side; isolated picks the isolated column
    // instead of the normal one.
    int Loss(int side, int isolated = 0) { return *map->CurrentLossEntry(side, isolated); }
    // Walks the hex's linked stack through GetNext, keeping the stack's order.
    std::vector<Counter *> Stack(int c, int r) {
        std::vector<Counter *> out;
        for (Counter *k = Sit(c, r)->GetStack(); k; k = k->GetNext())
            out.push_back(k);
        return out;
    }
};

// A unit can become a cadre only when it has the UF_HAS_CADRE flag. Reduction records attack minus
// cadre attack, 5 - 2 = 3, as an isolated loss. A second reduction and a non-land counter are both
// refused without adding to the loss.
TEST_F(LossTest, ReducingToCadre) {
    MyUnit *u = PutUnit(CC, CR, MakeUnit(20, 5, 4, SIZE_DIVISION, SIDE_ALLIED));
    u->SetCadreAttack(2);
    u->SetIsolated(1);
    {
        // Each MessageLog collects only the messages shown while it is in scope.
        MessageLog log;
        map->ReduceToCadre(u);
        EXPECT_EQ(std::vector<std::string>{"Message|Can't make cadre"}, log.shown);
    }
    u->SetFlag(UF_HAS_CADRE);
    // The text is taken before the reduction, and the shown message must match it.
    const std::string text = CombatText(u);
    {
        MessageLog log;
        map->ReduceToCadre(u);
        EXPECT_EQ(std::vector<std::string>{"HXM|Unit reduced to cadre:\n" + text}, log.shown);
    }
    EXPECT_TRUE(u->IsCadre());
    EXPECT_EQ(3, Loss(SIDE_ALLIED, 1));
    EXPECT_EQ(0, Loss(SIDE_ALLIED, 0));
    {
        MessageLog log;
        map->ReduceToCadre(u);
        auto *rp = Put(CC, CR, new MyRP);
        map->ReduceToCadre(rp);
        EXPECT_EQ((std::vector<std::string>{"Message|Can't make cadre", "Message|Can't make cadre (not a land unit!)"}),
                  log.shown);
    }
    EXPECT_EQ(3, Loss(SIDE_ALLIED, 1));
}

// A destroyed unit enters its pool supplied, not isolated, at full
// strength; its attack is the loss when recorded.
TEST_F(LossTest, GroundUnitsIntoThePool) {
    // The same destruction runs with and without recording the loss. Each pass adds a new unit to
    // the pool, so the pool's count and index follow record.
    for (int record = 0; record < 2; ++record) {
        MyUnit *u = PutUnit(CC, CR, MakeUnit(20, 6, 4, SIZE_DIVISION, SIDE_AXIS));
        u->SetFlag(UF_HAS_CADRE | UF_REDUCED);
        u->SetCadreAttack(2);
        u->SetSupply(SUPPLY_OUT);
        u->SetOutOfSupplyCount(3);
        u->SetIsolated(1);
        u->SetOrders(ORDERS_FORT);
        EXPECT_EQ(1, map->DestroyUnit(u, record));
        EXPECT_TRUE(Stack(CC, CR).empty());
        // ASSERT stops this pass before GetUnit reads an index the pool does not have.
        ASSERT_EQ(record + 1, ReplPools[SIDE_AXIS].GetCount());
        EXPECT_EQ(u, ReplPools[SIDE_AXIS].GetUnit(record));
        EXPECT_EQ(SUPPLY_REGULAR, u->GetSupply());
        EXPECT_EQ(0, u->GetOutOfSupplyCount());
        EXPECT_EQ(0, u->IsIsolated());
        EXPECT_EQ(0, u->TestFlag(UF_REDUCED));
        EXPECT_EQ(ORDERS_NONE, u->GetOrders());
        // The cadre's attack was lost, recorded as isolated.
        EXPECT_EQ(record ? 2 : 0, Loss(SIDE_AXIS, 1)) << record;
        EXPECT_EQ(0, Loss(SIDE_AXIS, 0)) << record;
    }
}

// A destroyed plane enters its side's air pool grounded, operative, unflagged and without a
// mission, and adds nothing to the ground loss. A ship has no pool: it only leaves the hex, with a
// second note shown.
TEST_F(LossTest, AirGroupsShipsAndTheCombatPhaseMessage) {
    auto *plane = new MyAirUnit;
    plane->SetSide(SIDE_ALLIED);
    plane->SetFlying(1);
    plane->SetStaged(1);
    plane->SetOperative(0);
    plane->SetFlag(AF_FOUGHT);
    plane->SetOrders(MISSION_GROUND_SUPPORT);
    Put(CC, CR, plane);
    Phase = PHASE_COMBAT;
    const std::string planeText = CombatText(plane);
    {
        MessageLog log;
        EXPECT_EQ(1, map->DestroyUnit(plane, 1));
        EXPECT_EQ(std::vector<std::string>{"HXM|Unit destroyed:\n" + planeText}, log.shown);
    }
    EXPECT_EQ(plane, AirReplPools[SIDE_ALLIED].GetUnit(0));
    EXPECT_EQ(0, plane->IsFlying());
    EXPECT_EQ(0, plane->HasStaged());
    EXPECT_EQ(1, plane->IsOperative());
    EXPECT_EQ(0, plane->TestFlag(AF_FOUGHT));
    EXPECT_EQ(MISSION_NONE, plane->GetOrders());
    EXPECT_EQ(0, Loss(SIDE_ALLIED));

    auto *ship = Put(CC, CR, new MyShip);
    const std::string shipText = CombatText(ship);
    MessageLog log;
    EXPECT_EQ(1, map->DestroyUnit(ship, 1));
    EXPECT_EQ((std::vector<std::string>{"HXM|Unit destroyed:\n" + shipText,
                                        "HXM|Note: there is no replacement pool for naval units.\nYou need to keep "
                                        "track of naval lossess manually."}),
              log.shown);
    EXPECT_TRUE(Stack(CC, CR).empty());
}

// A pool without room refuses before anything changes.
TEST_F(LossTest, FullPoolKeepsTheCounterInPlay) {
    // The allied pool is filled to REPL_POOL_SIZE before the destruction is tried.
    for (int i = 0; i < REPL_POOL_SIZE; ++i)
        ReplPools[SIDE_ALLIED].Add(new MyUnit);
    MyUnit *u = PutUnit(CC, CR, MakeUnit(20, 6, 4, SIZE_DIVISION, SIDE_ALLIED));
    u->SetAttackDir(DIR_E);
    const std::string text = CombatText(u);
    const std::string refusal = "HXM|Replacement pool is full, the counter stays in its hex:\n" + text;
    {
        MessageLog log;
        EXPECT_EQ(0, map->DestroyUnit(u, 1));
        EXPECT_EQ(std::vector<std::string>{refusal}, log.shown);
    }
    EXPECT_EQ(std::vector<Counter *>{u}, Stack(CC, CR));
    // Even the attack direction survives, so the refusal comes before any change to the unit.
    EXPECT_EQ(DIR_E, u->GetAttackDir());
    EXPECT_EQ(0, Loss(SIDE_ALLIED));
    // The overrun leaves it where it is, too.
    MessageLog log;
    // DestroyHexUnits reports 0 removed and shows the same refusal for this unit.
    EXPECT_EQ(0, map->DestroyHexUnits(CC, CR));
    EXPECT_EQ(std::vector<std::string>{refusal}, log.shown);
    EXPECT_EQ(std::vector<Counter *>{u}, Stack(CC, CR));
}

// After an overrun only permanent airfields and flying planes remain, in
// their order.
TEST_F(LossTest, OverrunClearsTheHex) {
    // A hex apart from the centre is used, away from the cur set in SetUp.
    const int c = CC + 1, r = CR;
    auto *tempField = Put(c, r, new MyMisc(MISC_TEMP_AF));
    auto *field = Put(c, r, new MyMisc(MISC_PERM_AF9));
    auto *flying = Put(c, r, new MyAirUnit);
    flying->SetFlying(1);
    auto *grounded = Put(c, r, new MyAirUnit);
    MyUnit *u = PutUnit(c, r, MakeUnit(20, 4, 3, SIZE_DIVISION, SIDE_ALLIED));
    auto *flying2 = Put(c, r, new MyAirUnit);
    flying2->SetFlying(1);
    Put(c, r, new MyRP);
    (void)tempField;
    // Four counters leave (the temporary airfield, the grounded plane, the unit and the RP), and 4
    // is returned. The remaining three keep their stack order.
    EXPECT_EQ(4, map->DestroyHexUnits(c, r));
    EXPECT_EQ((std::vector<Counter *>{field, flying, flying2}), Stack(c, r));
    EXPECT_EQ(u, ReplPools[SIDE_ALLIED].GetUnit(0));
    EXPECT_EQ(grounded, AirReplPools[grounded->GetSide()].GetUnit(0));
    // The recorded loss is the unit's attack of 4.
    EXPECT_EQ(4, Loss(SIDE_ALLIED));
    EXPECT_EQ(0, map->DestroyHexUnits(-1, 0));
}

}  // namespace
