// Unit Info lists the selected counters; Toggle Unit's Attack Supply flips
// the flag of the phasing player's selected ground units.
#include "scriptedmapfixture.h"

#include "common/messagelog.h"
#include "model/airunit.h"
#include "model/note.h"

#include <string>
#include <vector>

namespace {

class UnitInfoTest : public ScriptedMapTest {};

std::string LongText(Counter *k) {
    char text[COUNTER_TEXT_SIZE] = "";
    k->GetLongText(text, 1);
    return text;
}

// With nothing selected the listing is only its heading; the inner scope closes this first log
// before the second one is opened.
TEST_F(UnitInfoTest, ListsTheSelectionHeadFirstWithoutCuttingIt) {
    {
        MessageLog log;
        map->CmUnitInfo();
        EXPECT_EQ(std::vector<std::string>{"Selected counters:|"}, log.shown);
    }
    // Far more than the 10,240 characters an old list had room for.
    std::vector<Counter *> selected;
    // Forty notes of 400 characters each come to well over 10,240 characters, so a listing that
    // cut its text would fail the comparison below.
    for (int i = 0; i < 40; ++i) {
        auto *note = new MyNote(NOTE_TEXT);
        note->SetTitle(("Note " + std::to_string(i)).c_str());
        note->SetText(std::string(400, 'a' + i % 26).c_str());
        selected.push_back(Select(note));
    }
    // The unit is selected after all the notes.
    Counter *unit = Select(Unit(20, 4));
    // The expected text starts with the counter selected last and then runs back to the first
    // note, one line each, all built with the same LongText call the command is compared against.
    std::string expected = LongText(unit) + "\n";
    for (auto k = selected.rbegin(); k != selected.rend(); ++k)
        expected += LongText(*k) + "\n";
    ASSERT_GT(expected.size(), 10240u);
    MessageLog log;
    map->CmUnitInfo();
    EXPECT_EQ(std::vector<std::string>{"Selected counters:|" + expected}, log.shown);
}

TEST_F(UnitInfoTest, AttackSupplyOfThePhasingPlayersGroundUnits) {
    // Axis is always phasing, so the first round is the phasing player's and the second is not.
    for (int current : {SIDE_AXIS, SIDE_ALLIED}) {
        SCOPED_TRACE(current);
        DropSelection();
        CurrentPlayer = current;
        PhasingPlayer = SIDE_AXIS;
        // Both own units are selected, one without attack supply and one with it, so one command
        // must flip each of them the other way.
        MyUnit *own = Select(Unit(20, 4), SIDE_AXIS);
        MyUnit *ownSupplied = Select(Unit(20, 4), SIDE_AXIS);
        ownSupplied->SetAttackSupply(1);
        // An Allied ground unit and an Axis air unit are in the same selection; the enemy unit
        // must never gain the flag.
        MyUnit *enemy = Select(Unit(20, 4), SIDE_ALLIED);
        Select(new MyAirUnit, SIDE_AXIS);
        map->CmToggleAttackSupply();
        const bool toggled = current == PhasingPlayer;
        EXPECT_EQ(toggled, own->HasAttackSupply() != 0);
        EXPECT_EQ(!toggled, ownSupplied->HasAttackSupply() != 0);
        EXPECT_EQ(0, enemy->HasAttackSupply());
    }
}

}  // namespace
