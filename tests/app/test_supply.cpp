// Ship movement points, bridges, the supply and isolation marks of hexes and
// their update to the ground units of the map.
#include "scriptedmapfixture.h"

#include "model/airunit.h"
#include "model/ship.h"

#include <string>
#include <vector>

namespace {

// Fixture that builds fleets; selection, units and prompt capture come from the scripted map
// fixture.
class SupplyTest : public ScriptedMapTest {
  protected:
    // A ship of class FLEET_BASE + 2 with the given movement points, not yet placed on the map.
    static MyShip *Fleet(int mp) {
        auto *fleet = new MyShip();
        fleet->SetClass(FLEET_BASE + 2);
        fleet->SetMP(mp);
        return fleet;
    }
};

TEST_F(SupplyTest, Minus30TakesFromEverySelectedShip) {
    auto *first = Select(Fleet(40));
    auto *second = Select(Fleet(20));
    // Each selected ship loses 30: 40 becomes 10 and 20 becomes -10, so the points may go below
    // zero.
    map->CmMinus30MP();
    EXPECT_EQ(10, first->GetMP());
    EXPECT_EQ(-10, second->GetMP());
    EXPECT_EQ(1, map->modified);
    map->CmMinus30MP();
    EXPECT_EQ(-20, first->GetMP());
    EXPECT_EQ(-40, second->GetMP());
    // Overspending stops at the lowest the field holds.
    for (int i = 0; i < 5; ++i)
        map->CmMinus30MP();
    // From -40 the second ship goes to -70, -100 and -130; the next step would reach -160 and
    // stops at -155, where the fifth leaves it.
    EXPECT_EQ(-155, second->GetMP());
}

TEST_F(SupplyTest, Minus30Refusals) {
    {
        PromptScript script;
        map->CmMinus30MP();
        // Nothing selected: only the message, and no ship is touched.
        EXPECT_EQ(std::vector<std::string>{"HXM|Select unit(s) first!"}, script.shown);
    }
    auto *fleet = Select(Fleet(40));
    // A ground unit among the ships makes the command refuse as a whole; the fleet selected before
    // it keeps 40 and the map stays unmodified, so all counters are checked before any change.
    Select(Unit(20, 6));
    Select(Fleet(40));
    {
        PromptScript script;
        map->CmMinus30MP();
        EXPECT_EQ(std::vector<std::string>{"Message|This command can only be applied to naval units"}, script.shown);
    }
    EXPECT_EQ(40, fleet->GetMP());
    EXPECT_EQ(0, map->modified);
}

TEST_F(SupplyTest, BridgeQuestionsOnlyForFittingSides) {
    // Road and river on the hex's own west and southwest sides: two bridges.
    MyHex *hex = map->GetHex(cur.x, cur.y);
    // The direction flags are stored shifted down three bits in the feature byte; both road and
    // river are set on the two sides.
    hex->SetFeatureByte(HB_ROAD, (DIR_W | DIR_SW) >> 3);
    hex->SetFeatureByte(HB_RIVER, (DIR_W | DIR_SW) >> 3);
    // Southwest is already broken, so breaking asks only about west, while repairing later asks
    // about both.
    map->SetBridgeBreak(cur.x, cur.y, DIR_SW, 1);
    {
        // The one question is answered Yes.
        PromptScript script({}, {wxID_YES});
        map->CmBreakBridge();
        EXPECT_EQ(std::vector<std::string>{"HXM|Do you want break bridge at WEST?"}, script.shown);
    }
    EXPECT_NE(0, map->GetBridgeBreak(cur.x, cur.y, DIR_W));
    EXPECT_EQ(1, map->modified);

    map->modified = 0;
    {
        // No leaves west broken and Yes repairs southwest.
        PromptScript script({}, {wxID_NO, wxID_YES});
        map->CmRepairBridge();
        EXPECT_EQ((std::vector<std::string>{"HXM|Do you want repair bridge at WEST?",
                                            "HXM|Do you want repair bridge at SOUTHWEST?"}),
                  script.shown);
    }
    EXPECT_NE(0, map->GetBridgeBreak(cur.x, cur.y, DIR_W));
    EXPECT_EQ(0, map->GetBridgeBreak(cur.x, cur.y, DIR_SW));
    EXPECT_EQ(1, map->modified);

    // A hex without bridges asks nothing.
    cur = wxPoint(3, 3);
    PromptScript script;
    map->CmBreakBridge();
    map->CmRepairBridge();
    EXPECT_TRUE(script.shown.empty());

    // Without a current hex each command reports it once and asks nothing.
    cur = wxPoint(-1, -1);
    map->CmBreakBridge();
    map->CmRepairBridge();
    EXPECT_EQ((std::vector<std::string>{"HXM|Select hex first!", "HXM|Select hex first!"}), script.shown);
}

TEST_F(SupplyTest, HexSupplyToggles) {
    // One toggle, the phase, and the hex's supply value and isolation flag before and after.
    struct Case {
        MapCommand toggle;
        int phase, supply, isolated;
        int supplyAfter, isolatedAfter;
    } cases[] = {
        {&Command<&MyMap::CmToggleUnsupplied>, PHASE_MOVEMENT, 0, 0, 2, 0},
        {&Command<&MyMap::CmToggleUnsupplied>, PHASE_MOVEMENT, 2, 0, 0, 0},
        {&Command<&MyMap::CmToggleUnsupplied>, PHASE_MOVEMENT, 1, 0, 2, 0},
        {&Command<&MyMap::CmToggleUnsupplied>, PHASE_MOVEMENT, 3, 0, 2, 0},
        {&Command<&MyMap::CmToggleSpecialSupply>, PHASE_MOVEMENT, 0, 0, 1, 0},
        {&Command<&MyMap::CmToggleSpecialSupply>, PHASE_MOVEMENT, 1, 0, 0, 0},
        {&Command<&MyMap::CmToggleSpecialSupply>, PHASE_MOVEMENT, 2, 0, 1, 0},
        // Outside combat a supplied hex turns unsupplied, whichever way the
        // isolation flag goes; in combat only the flag changes.
        {&Command<&MyMap::CmToggleIsolated>, PHASE_MOVEMENT, 0, 0, 2, 1},
        {&Command<&MyMap::CmToggleIsolated>, PHASE_MOVEMENT, 0, 1, 2, 0},
        {&Command<&MyMap::CmToggleIsolated>, PHASE_MOVEMENT, 1, 0, 1, 1},
        {&Command<&MyMap::CmToggleIsolated>, PHASE_COMBAT, 0, 0, 0, 1},
    };
    // Each case starts on a fresh map. The unsupplied toggle turns 2 into 0 and any other value
    // into 2; the special toggle turns 1 into 0 and any other value into 1. The isolation toggle
    // flips the flag and, outside combat, turns 0 into 2 but leaves 1 as it was.
    for (const Case &k : cases) {
        FreshMap();
        Phase = k.phase;
        Sit()->SetSupply(k.supply);
        Sit()->SetIsolated(k.isolated);
        k.toggle(map);
        EXPECT_EQ(k.supplyAfter, Sit()->GetSupply()) << k.phase << " " << k.supply << " " << k.isolated;
        EXPECT_EQ(k.isolatedAfter, Sit()->IsIsolated()) << k.phase << " " << k.supply << " " << k.isolated;
        // Every toggle marks the map modified, even where the supply value stays the same.
        EXPECT_EQ(1, map->modified);
    }
    cur = wxPoint(-1, -1);
    PromptScript script;
    map->CmToggleUnsupplied();
    map->CmToggleSpecialSupply();
    map->CmToggleIsolated();
    EXPECT_EQ(std::vector<std::string>(3, "HXM|Select hex first!"), script.shown);
}

TEST_F(SupplyTest, SupplyUpdateCountsEachSpellOutOfSupplyOnce) {
    MySit *out = map->GetSit(0, 0), *special = map->GetSit(1, 0), *kept = map->GetSit(2, 0);
    auto *cut = Unit(20, 4);
    out->InsertCounter(cut);
    auto *helped = Unit(20, 4);
    special->InsertCounter(helped);
    auto *untouched = Unit(20, 4);
    untouched->SetSupply(SUPPLY_OUT);
    untouched->SetOutOfSupplyCount(5);
    kept->InsertCounter(untouched);
    // An air unit shares the out-of-supply hex; only ground units are checked below.
    auto *plane = new MyAirUnit();
    out->InsertCounter(plane);
    // Hex values 2, 1 and 3: out of supply, special supply, and one whose unit keeps its own
    // supply and count.
    out->SetSupply(2);
    special->SetSupply(1);
    kept->SetSupply(3);

    map->CmUpdateSupplyStatus();
    EXPECT_EQ(SUPPLY_OUT, cut->GetSupply());
    // The count goes from 0 to 1 on the first update of the spell.
    EXPECT_EQ(1, cut->GetOutOfSupplyCount());
    EXPECT_EQ(SUPPLY_SPECIAL, helped->GetSupply());
    EXPECT_EQ(0, helped->GetOutOfSupplyCount());
    EXPECT_EQ(SUPPLY_OUT, untouched->GetSupply());
    EXPECT_EQ(5, untouched->GetOutOfSupplyCount());
    EXPECT_EQ(1, map->modified);

    // Nothing changed on the map: nothing changes for the units.
    map->modified = 0;
    // Running the update again on the same marks leaves the count at 1 and the map unmodified, so
    // a spell is counted once.
    map->CmUpdateSupplyStatus();
    EXPECT_EQ(1, cut->GetOutOfSupplyCount());
    EXPECT_EQ(0, map->modified);

    // Back in supply: the step is given back.
    out->SetSupply(0);
    // Back to 0: the unit returns to regular supply and its count goes from 1 to 0.
    map->CmUpdateSupplyStatus();
    EXPECT_EQ(SUPPLY_REGULAR, cut->GetSupply());
    EXPECT_EQ(0, cut->GetOutOfSupplyCount());
    EXPECT_EQ(1, map->modified);
}

TEST_F(SupplyTest, IsolationUpdateSetsAndClearsTheFlagOnly) {
    MySit *isolated = map->GetSit(0, 0), *open = map->GetSit(1, 0);
    auto *in = Unit(20, 4);
    isolated->InsertCounter(in);
    auto *freed = Unit(20, 4);
    freed->SetIsolated(1);
    // A unit flagged isolated in a hex without the mark is cleared by the update.
    open->InsertCounter(freed);
    isolated->SetIsolated(1);
    // The hex is also marked out of supply, but the isolation update leaves the unit's supply
    // regular.
    isolated->SetSupply(2);
    map->CmUpdateIsolationStatus();
    EXPECT_EQ(1, in->IsIsolated());
    EXPECT_EQ(SUPPLY_REGULAR, in->GetSupply()) << "supply is the other update's";
    EXPECT_EQ(0, freed->IsIsolated());
    EXPECT_EQ(1, map->modified);
    map->modified = 0;
    // A second run finds nothing to change and leaves the map unmodified.
    map->CmUpdateIsolationStatus();
    EXPECT_EQ(0, map->modified);
}

}  // namespace
