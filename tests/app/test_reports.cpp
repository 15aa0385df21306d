// The reports of the forces (statistics, losses, stack info) as exact texts,
// and the resets of every unit's RE size and ZOC to the rules' values.
#include "tests/app/smallmap.h"
#include "common/messagelog.h"
#include "mapview/mymap.h"
#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/pts.h"
#include "model/replpool.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/unit.h"

#include <string>
#include <vector>

namespace {

// Builds counters with exact strengths, places or selects them, and captures the single message a
// report command shows.
class ReportTest : public SmallMapTest {
  protected:

    static MyUnit *Unit(int side, int type, int size, int attack, int defence, int aa) {
        auto *u = new MyUnit();
        u->SetSide(side);
        u->SetType(type);
        u->SetSize(size);
        u->SetAttack(attack);
        u->SetDefense(defence);
        u->SetAA(aa);
        return u;
    }

    static MyAirUnit *Air(int side, int attack, int defence, int tactical, int strategic) {
        auto *a = new MyAirUnit();
        a->SetSide(side);
        a->SetAttack(attack);
        a->SetDefense(defence);
        a->SetTacticalBombing(tactical);
        a->SetStrategicBombing(strategic);
        return a;
    }

    static MyPts *Marker(int kind, int points) {
        auto *p = new MyPts(kind);
        p->SetPoints(points);
        return p;
    }

    void Put(int c, int r, Counter *k) { map->GetSit(c, r)->InsertCounter(k); }
    // Pushes onto the front of the global LineSelected list, so the counter selected last becomes
    // its head.
    static void Select(Counter *k) {
        k->SetNext(LineSelected);
        LineSelected = k;
    }

    // The one message the command showed.
    template <typename F> std::string Shown(F command) {
        MessageLog log;
        command();
        EXPECT_EQ(1u, log.shown.size());
        return log.shown.empty() ? "" : log.shown[0];
    }
};

// Axis ground totals come from the two units on the map only: attack 6 + 9 = 15, defence 5 + 7 =
// 12, AA 1 + 2 = 3; the defence marker's 9, the selected unit's 50 and the pooled unit's 40 are
// not added.
TEST_F(ReportTest, StatisticsCountTheSidesForcesOnTheMap) {
    Put(0, 0, Unit(SIDE_AXIS, 20, SIZE_DIVISION, 6, 5, 1));
    Put(3, 2, Unit(SIDE_AXIS, 3, SIZE_DIVISION, 9, 7, 2));
    Put(3, 2, Air(SIDE_AXIS, 4, 3, 5, 2));
    Put(3, 2, Marker(PTS_DEFENCE, 9));
    Put(2, 0, Unit(SIDE_ALLIED, 20, SIZE_CORPS, 11, 10, 3));
    Put(2, 0, Air(SIDE_ALLIED, 2, 6, 0, 8));
    // Selected units and those in the pools are not counted.
    Select(Unit(SIDE_AXIS, 20, SIZE_DIVISION, 50, 50, 5));
    ReplPools[SIDE_AXIS].Add(Unit(SIDE_AXIS, 20, SIZE_DIVISION, 40, 40, 4));

    EXPECT_EQ("HXM|Axis Statistics:\n\n"
              "Number of ground units: 2\nTotal attack strength: 15\nTotal defence strength: 12\n"
              "Total AA strength: 3\n\n"
              "Number of air groups: 1\nTotal attack strength: 4\nTotal defence strength: 3\n"
              "Total tactical bombing strength: 5\nTotal strategic bombing strength: 2\n",
              Shown([&] { map->CmStatistics(0); }));
    // The argument picks the side: 1 gives the Allied report, with its one ground unit and one air
    // group.
    EXPECT_EQ("HXM|Allied Statistics:\n\n"
              "Number of ground units: 1\nTotal attack strength: 11\nTotal defence strength: 10\n"
              "Total AA strength: 3\n\n"
              "Number of air groups: 1\nTotal attack strength: 2\nTotal defence strength: 6\n"
              "Total tactical bombing strength: 0\nTotal strategic bombing strength: 8\n",
              Shown([&] { map->CmStatistics(1); }));
}

TEST_F(ReportTest, LossesShowThisTurnAndTheTotals) {
    // Builds the full report text from this turn's and the total non-isolated and isolated losses
    // of each side.
    const auto text = [](int axisNow, int axisIsoNow, int axisAll, int axisIsoAll, int alliedNow, int alliedIsoNow,
                         int alliedAll, int alliedIsoAll) {
        return "HXM|Axis this turn losses:\nNon-isolated: " + std::to_string(axisNow) +
               "\nIsolated: " + std::to_string(axisIsoNow) + "\n\nAxis total losses:\nNon-isolated: " +
               std::to_string(axisAll) + "\nIsolated: " + std::to_string(axisIsoAll) +
               "\n\n\nAllied this turn losses:\nNon-isolated: " + std::to_string(alliedNow) +
               "\nIsolated: " + std::to_string(alliedIsoNow) + "\n\nAllied total losses:\nNon-isolated: " +
               std::to_string(alliedAll) + "\nIsolated: " + std::to_string(alliedIsoAll);
    };
    // Fixes the date that decides which loss entry counts as this turn.
    Year = 1943;
    Month = 6;
    Turn = 1;
    EXPECT_EQ(text(0, 0, 0, 0, 0, 0, 0, 0), Shown([&] { map->CmLosses(0); }));

    *map->CurrentLossEntry(SIDE_AXIS, 0) = 7;
    *map->CurrentLossEntry(SIDE_AXIS, 1) = 2;
    *map->CurrentLossEntry(SIDE_ALLIED, 0) = 11;
    // Totals add this turn's entries to the other table entries: Axis non-isolated 7 + 5 = 12,
    // Axis isolated 2, Allied non-isolated 11 + 1 = 12, Allied isolated 4.
    map->losses[41][3][0][SIDE_AXIS] = 5;
    map->isolatedLosses[42][0][1][SIDE_ALLIED] = 4;
    map->losses[0][0][0][SIDE_ALLIED] = 1;
    EXPECT_EQ(text(7, 2, 12, 2, 11, 0, 12, 4), Shown([&] { map->CmLosses(0); }));

    // A date the tables don't reach has no losses this turn.
    Year = -1;
    EXPECT_EQ(text(0, 0, 12, 2, 0, 0, 12, 4), Shown([&] { map->CmLosses(0); }));
}

// Without a hex, only the refusal is shown; cur is restored inside the block so the rest of the
// test has a hex.
TEST_F(ReportTest, StackInfoOfTheSelectedHex) {
    {
        MessageLog log;
        cur = wxPoint(-1, -1);
        map->CmStackInfo();
        EXPECT_EQ(std::vector<std::string>{"HXM|Select hex first!"}, log.shown);
        cur = wxPoint(1, 1);
    }
    // An infantry division in the hex, a brigade selected, and markers.
    Put(1, 1, Unit(SIDE_AXIS, 20, SIZE_DIVISION, 6, 4, 1));
    Put(1, 1, Marker(PTS_DEFENCE, 2));
    Put(1, 1, Marker(PTS_AA, 3));
    Put(1, 1, Marker(PTS_ATTACK, 5));
    Put(1, 1, Air(SIDE_AXIS, 9, 9, 9, 9));
    Select(Unit(SIDE_AXIS, 20, SIZE_BRIGADE, 3, 2, 0));
    // Two units: the division and the selected brigade; the air group and markers are not counted.
    // Attack 6 + 3 = 9 without the attack marker; defence 4 + 2 plus the defence marker's 2 = 8;
    // AA 1 + 0 plus the AA marker's 3 = 4.
    EXPECT_EQ("HXM|Stack info:\n\n2 units, 4.0 RE's\nAttack strength:\t9.00 \nDefence strength:\t8.00\n"
              "AA strength:\t4.00\n\nAECA:\tnone\nAECD:\tnone\nATEC:\tnone\n\n",
              Shown([&] { map->CmStackInfo(); }));
}

TEST_F(ReportTest, StackInfoNotesArtilleryBeyondTheOtherUnits) {
    const std::string note = "NOTE: more artillery RE's than normal RE's. Attack strength\n"
                             "will be less than shown above unless more non-artillery units\n"
                             "from other hexes participate the attack.";
    // A lone type-4 brigade has its attack of 5 shown with "or less" and the note, since the test
    // expects more artillery RE than other RE here.
    Put(1, 1, Unit(SIDE_AXIS, 4, SIZE_BRIGADE, 5, 3, 0));
    const std::string shown = Shown([&] { map->CmStackInfo(); });
    EXPECT_NE(std::string::npos, shown.find("Attack strength:\t5.00  or less (see note below)\n")) << shown;
    EXPECT_EQ(note, shown.substr(shown.size() - note.size())) << shown;

    // As much other RE as artillery: no note.
    Put(1, 1, Unit(SIDE_AXIS, 20, SIZE_BRIGADE, 2, 2, 0));
    const std::string even = Shown([&] { map->CmStackInfo(); });
    EXPECT_NE(std::string::npos, even.find("Attack strength:\t7.00 \n")) << even;
    EXPECT_EQ(std::string::npos, even.find("NOTE")) << even;
}

TEST_F(ReportTest, AllREsToDefaultAsksAndTakesSelectedUnitsToo) {
    MyUnit *inHex = Unit(SIDE_AXIS, 20, SIZE_DIVISION, 1, 1, 0);
    MyUnit *selected = Unit(SIDE_AXIS, 20, SIZE_BRIGADE, 1, 1, 0);
    MyUnit *pooled = Unit(SIDE_AXIS, 20, SIZE_BRIGADE, 1, 1, 0);
    Put(2, 3, inHex);
    Select(selected);
    ReplPools[SIDE_AXIS].Add(pooled);
    // A custom RE of 7 is read back through GetCustomRE2 as 14.
    for (MyUnit *u : {inHex, selected, pooled})
        u->SetCustomRE(7);
    const std::string question =
        "This will set RE sizes of all units to the values\ndefined in Options->Rules->General. If you have\n"
        "defined custom RE sizes for any units you will\nlose that information.\n\nDo you really want to set "
        "RE sizes of ALL units\nto their default values?";
    map->modified = 0;
    wxTEST_DIALOG(map->CmAllREsToDefault(), ExpectMessage(question, "HXM", wxYES_NO, wxID_NO));
    // Answering no leaves the custom RE and modified as they were.
    EXPECT_EQ(14, inHex->GetCustomRE2());
    EXPECT_EQ(0, map->modified);

    wxTEST_DIALOG(map->CmAllREsToDefault(), ExpectMessage(question, "HXM", wxYES_NO, wxID_YES));
    // Hex and selected units are reset to twice their standard RE; the pooled unit keeps 14.
    EXPECT_EQ((int)(inHex->GetStandardRE() * 2), inHex->GetCustomRE2());
    EXPECT_EQ((int)(selected->GetStandardRE() * 2), selected->GetCustomRE2());
    EXPECT_EQ(14, pooled->GetCustomRE2());
    EXPECT_EQ(1, map->modified);

    // Nothing left to change: the map stays unmodified.
    map->modified = 0;
    // Every unit already has its default, so answering yes again leaves modified at 0.
    wxTEST_DIALOG(map->CmAllREsToDefault(), ExpectMessage(question, "HXM", wxYES_NO, wxID_YES));
    EXPECT_EQ(0, map->modified);
}

TEST_F(ReportTest, AllZOCsToDefaultFollowsTheRulesBySize) {
    // The first value of each pair sets the normal ZOC and the second the out-of-supply one: 2
    // gives full ZOC, 1 reduced, and 0 and 3 neither; a regiment with 2 and 1 gets UF_ZOC |
    // UF_OOS_REDUCED_ZOC.
    RegimentZOC = 2, U2RegimentZOC = 1;
    BrigadeZOC = 1, U2BrigadeZOC = 0;
    DivGrpZOC = 0, U2DivGrpZOC = 2;
    DivisionZOC = 2, U2DivisionZOC = 2;
    CorpsZOC = 3, U2CorpsZOC = 1;
    // Only these four bits are compared, so other flags can't affect the checks.
    const uint32_t ZOCS = UF_ZOC | UF_REDUCED_ZOC | UF_OOS_ZOC | UF_OOS_REDUCED_ZOC;
    const struct {
        int size;
        uint32_t before, after;
    } cases[] = {
        {SIZE_REGIMENT, UF_REDUCED_ZOC, UF_ZOC | UF_OOS_REDUCED_ZOC},
        {SIZE_BRIGADE, UF_ZOC | UF_OOS_ZOC, UF_REDUCED_ZOC},
        {SIZE_DIVISIONAL_GRP, UF_ZOC, UF_OOS_ZOC},
        {SIZE_DIVISION, 0, UF_ZOC | UF_OOS_ZOC},
        {SIZE_CORPS, UF_ZOC | UF_OOS_ZOC, UF_OOS_REDUCED_ZOC},
        // Sizes without ZOC rules keep what they have.
        {SIZE_BATTALION, UF_ZOC | UF_OOS_REDUCED_ZOC, UF_ZOC | UF_OOS_REDUCED_ZOC},
        {SIZE_BRIGADE_GRP, UF_REDUCED_ZOC, UF_REDUCED_ZOC},
        {SIZE_ARMY, UF_ZOC, UF_ZOC},
    };
    std::vector<MyUnit *> units;
    for (const auto &c : cases) {
        MyUnit *u = Unit(SIDE_AXIS, 20, c.size, 1, 1, 0);
        // UF_MOTORIZED is added so the test shows the reset keeps flags outside the ZOC bits.
        u->SetFlag(c.before | UF_MOTORIZED);
        // Units are laid out four to a row, one per hex.
        Put((int)units.size() % 4, (int)units.size() / 4, u);
        units.push_back(u);
    }
    // The selected division starts with no ZOC bits and must keep none, although the division rule
    // would give UF_ZOC | UF_OOS_ZOC.
    MyUnit *selected = Unit(SIDE_AXIS, 20, SIZE_DIVISION, 1, 1, 0);
    Select(selected);
    map->modified = 0;
    // The log answers yes to the question and records its text.
    MessageLog log(wxID_YES);
    map->CmAllZOCsToDefault();
    for (size_t i = 0; i < units.size(); ++i) {
        EXPECT_EQ(cases[i].after, units[i]->GetFlagWord() & ZOCS) << "size " << cases[i].size;
        EXPECT_TRUE(units[i]->IsMotorized());
    }
    EXPECT_EQ(0u, selected->GetFlagWord() & ZOCS);
    EXPECT_EQ(1, map->modified);
    ASSERT_EQ(1u, log.shown.size());
    EXPECT_EQ("HXM|This will set ZOC settings of all units to the value\nthat has been defined in "
              "Options->Rules->General.\nIf you have defined custom ZOC settings for any units\nyou will lose "
              "that information.\n\nDo you really want to set ZOC's of ALL units\nto their default values?",
              log.shown[0]);

    // With no as the answer, a changed flag must stay as it is.
    log.answer = wxID_NO;
    units[0]->SetFlag(UF_OOS_ZOC);
    map->CmAllZOCsToDefault();
    EXPECT_TRUE(units[0]->TestFlag(UF_OOS_ZOC));
}

}  // namespace
