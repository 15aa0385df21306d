// Typed hex values, the port flag, mines laid by ships and the new attack
// and defence point markers.
#include "scriptedmapfixture.h"

#include "model/hit.h"
#include "model/pts.h"
#include "model/ship.h"

#include <string>
#include <vector>

namespace {

// Adds HitCount, which reads the count of the selected hex's hit marker of one type.
class HexValueTest : public ScriptedMapTest {
  protected:
    int HitCount(int type) {
        // Only the first marker of the type counts, and a stack without one gives 0, the same as a
        // marker holding zero.
        for (Counter *c = Sit()->GetStack(); c; c = c->GetNext())
            if (c->GetKind() == CNT_HIT && static_cast<MyHit *>(c)->GetType() == type)
                return static_cast<MyHit *>(c)->GetCount();
        return 0;
    }
};

TEST_F(HexValueTest, ValuePrompts) {
    // command and the set/get pair are member pointers, so one loop drives every prompt; start is
    // also the default the prompt shows.
    struct Case {
        MapCommand command;
        void (MySit::*set)(int);
        int (MySit::*get)() const;
        const char *prompt;
        int hit;  // the marker that mirrors the value; 0 for none
        int start;
        std::string typed;
        int stored;
        std::vector<std::string> notes;  // after the prompt
    };
    const char *AF = "Enter # of airfield hits";
    // Hex text with 0x is read, a leading zero stays decimal, text without digits gives 0, and
    // leading blanks and trailing words are ignored. Values clamp: airfield hits to 12, port hits
    // to 31, usage to 63 (airfield to 15 with a note), mines and coastal hits to 15, negatives to
    // 0. Empty or cancel keeps the start.
    const std::vector<Case> cases = {
        {&Command<&MyMap::CmAirbaseHits>, &MySit::SetAFHits, &MySit::GetAFHits, AF, HIT_AIRFIELD, 3, "0x0A", 10, {}},
        {&Command<&MyMap::CmAirbaseHits>, &MySit::SetAFHits, &MySit::GetAFHits, AF, HIT_AIRFIELD, 3, "012", 10, {}},
        {&Command<&MyMap::CmAirbaseHits>, &MySit::SetAFHits, &MySit::GetAFHits, AF, HIT_AIRFIELD, 3, "abc", 0, {}},
        {&Command<&MyMap::CmAirbaseHits>, &MySit::SetAFHits, &MySit::GetAFHits, AF, HIT_AIRFIELD, 3, " 7 hits", 7, {}},
        {&Command<&MyMap::CmAirbaseHits>, &MySit::SetAFHits, &MySit::GetAFHits, AF, HIT_AIRFIELD, 3, "20", 12, {}},
        {&Command<&MyMap::CmAirbaseHits>, &MySit::SetAFHits, &MySit::GetAFHits, AF, HIT_AIRFIELD, 3, "", 3, {}},
        {&Command<&MyMap::CmAirbaseHits>, &MySit::SetAFHits, &MySit::GetAFHits, AF, HIT_AIRFIELD, 3, CANCEL_PROMPT, 3, {}},
        {&Command<&MyMap::CmAirbaseHits>, &MySit::SetAFHits, &MySit::GetAFHits, AF, HIT_AIRFIELD, 3, "3", 3, {}},
        {&Command<&MyMap::CmAirbaseUsage>, &MySit::SetAFCapacity, &MySit::GetAFCapacity, "Enter airfield usage", 0, 2, "16", 15,
         {"Note!|Airfield size out of range in SetAFCapacity"}},
        {&Command<&MyMap::CmPortHits>, &MySit::SetPortHits, &MySit::GetPortHits, "Enter # of port hits", HIT_PORT, 2, "-1", 0,
         {}},
        {&Command<&MyMap::CmPortHits>, &MySit::SetPortHits, &MySit::GetPortHits, "Enter # of port hits", HIT_PORT, 2, "40", 31,
         {}},
        {&Command<&MyMap::CmPortUsage>, &MySit::SetPortUsage, &MySit::GetPortUsage, "Enter port usage", 0, 1, "70", 63, {}},
        {&Command<&MyMap::CmCDHits>, &MySit::SetCDHits, &MySit::GetCDHits, "Enter # of coastal defences hits", HIT_COASTAL, 0,
         "20", 15, {}},
        {&Command<&MyMap::CmAxisMines>, &MySit::SetAxisMines, &MySit::GetAxisMines, "Enter # of axis mines", HIT_AXIS_MINES, 1,
         "20", 15, {"HXM|Number of mines limited to 15 per hex"}},
        {&Command<&MyMap::CmAlliedMines>, &MySit::SetAlliedMines, &MySit::GetAlliedMines, "Enter # of allied mines",
         HIT_ALLIED_MINES, 4, "-3", 0, {}},
        {&Command<&MyMap::CmHarassmentHits>, &MySit::SetHarassmentHits, &MySit::GetHarassmentHits,
         "Enter # of harassment hits", HIT_HARASSMENT, 1, "-3", 0, {}},
        {&Command<&MyMap::CmHarassmentHits>, &MySit::SetHarassmentHits, &MySit::GetHarassmentHits,
         "Enter # of harassment hits", HIT_HARASSMENT, 0, "2", 2, {}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.prompt) + " typed \"" + k.typed + "\"");
        FreshMap();
        (Sit()->*k.set)(k.start);
        // Puts in the marker for the start value first, so the later count shows the command
        // updated it.
        if (k.hit)
            map->UpdateHitMarkers(cur.x, cur.y);
        // Cleared so that only the command's own change counts: modified must be set exactly when
        // the stored value differs from the start.
        map->modified = 0;
        {
            // Answers the next prompt with the typed text and records what was shown; it goes out
            // of scope before DialogActive is checked.
            PromptScript script({k.typed});
            k.command(map);
            // The prompt shows the current value as its default, after the caption and the text.
            std::vector<std::string> expected{"HXM|" + std::string(k.prompt) + "|" + std::to_string(k.start)};
            expected.insert(expected.end(), k.notes.begin(), k.notes.end());
            EXPECT_EQ(expected, script.shown);
        }
        // No dialog may stay open, even after a cancelled answer.
        EXPECT_EQ(0, DialogActive);
        EXPECT_EQ(k.stored, (Sit()->*k.get)());
        EXPECT_EQ(k.stored != k.start, map->modified != 0);
        if (k.hit) {
            EXPECT_EQ(k.stored, HitCount(k.hit));
        }
    }
}

// Every hex command, the port and marker ones included, refuses without a selected hex and leaves
// modified at 0.
TEST_F(HexValueTest, CommandsOnTheSelectedHexNeedOne) {
    MapCommand commands[] = {&Command<&MyMap::CmAirbaseHits>,   &Command<&MyMap::CmAirbaseUsage>,   &Command<&MyMap::CmPortHits>,
                                   &Command<&MyMap::CmPortUsage>,     &Command<&MyMap::CmCDHits>,         &Command<&MyMap::CmAxisMines>,
                                   &Command<&MyMap::CmAlliedMines>,   &Command<&MyMap::CmHarassmentHits>, &Command<&MyMap::CmDestroyPort>,
                                   &Command<&MyMap::CmNewAttackMarker>, &Command<&MyMap::CmNewDefenceMarker>};
    cur = wxPoint(-1, -1);
    for (auto command : commands) {
        PromptScript script;
        command(map);
        EXPECT_EQ(std::vector<std::string>{"HXM|Select hex first!"}, script.shown);
    }
    EXPECT_EQ(0, map->modified);
}

// Destroying toggles: the first call sets the flag and adds the destroyed marker, and the second
// clears both.
TEST_F(HexValueTest, DestroyPortTwiceRestoresIt) {
    map->CmDestroyPort();
    EXPECT_EQ(1, Sit()->IsPortDestroyed());
    EXPECT_EQ(1, HitCount(HIT_PORT_DESTROYED));
    EXPECT_EQ(1, map->modified);
    map->CmDestroyPort();
    EXPECT_EQ(0, Sit()->IsPortDestroyed());
    EXPECT_EQ(0, HitCount(HIT_PORT_DESTROYED));
}

// A ship of class FLEET_BASE + 2 with the given points, which CmLayMine accepts as a fleet.
MyShip *Fleet(int mp) {
    auto *fleet = new MyShip();
    fleet->SetClass(FLEET_BASE + 2);
    fleet->SetMP(mp);
    return fleet;
}

TEST_F(HexValueTest, LayMineChargesTheFirstSelectedFleet) {
    auto *behind = Select(Unit(20, 6));
    auto *fleet = Select(Fleet(12));
    // The fleet pays, not the unit selected before it: 12 - 5 = 7. The mine counts for the player
    // the fixture starts with.
    map->CmLayMine();
    EXPECT_EQ(7, fleet->GetMP());
    EXPECT_EQ(6, behind->GetMP());
    EXPECT_EQ(1, Sit()->GetAxisMines());
    EXPECT_EQ(0, Sit()->GetAlliedMines());
    EXPECT_EQ(1, map->modified);

    // The Allied player adds Allied mines, whoever's the ship; the ship may
    // end with negative points.
    CurrentPlayer = SIDE_ALLIED;
    fleet->SetMP(3);
    map->CmLayMine();
    // 3 - 5 gives -2; nothing stops a ship short of points.
    EXPECT_EQ(-2, fleet->GetMP());
    EXPECT_EQ(1, Sit()->GetAxisMines());
    EXPECT_EQ(1, Sit()->GetAlliedMines());
    EXPECT_EQ(1, HitCount(HIT_ALLIED_MINES));
}

TEST_F(HexValueTest, LayMineRefusals) {
    {
        PromptScript script;
        map->CmLayMine();
        EXPECT_EQ(std::vector<std::string>{"HXM|Select unit(s) first!"}, script.shown);
    }
    auto *fleet = Select(Fleet(12));
    // A land unit in the selection makes the command refuse, even with a fleet also selected.
    Select(Unit(20, 6));
    {
        PromptScript script;
        map->CmLayMine();
        EXPECT_EQ(std::vector<std::string>{"Message|Only ships can lay mines"}, script.shown);
    }
    // Without a selected hex there is nowhere to lay it: nothing changes.
    DropSelection();
    // Only a fleet is selected now, so the missing hex is the only reason left; the command
    // returns without any message.
    fleet = Select(Fleet(12));
    cur = wxPoint(-1, -1);
    {
        PromptScript script;
        map->CmLayMine();
        EXPECT_TRUE(script.shown.empty());
    }
    EXPECT_EQ(12, fleet->GetMP());
    EXPECT_EQ(0, map->modified);
    // Scans the first four columns and rows, so a mine laid anywhere there would show.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(0, map->GetSit(c, r)->GetAxisMines());

    PromptScript script;
    // Sweeping only shows its message.
    map->CmSweepMine();
    EXPECT_EQ(std::vector<std::string>{"Message|Mine sweeping not yet implemented, use setup mode instead."},
              script.shown);
}

}  // namespace
