// The administrative, train, strategic rail and ship movers: what each
// charges, what it refuses and asks, and where it leaves the selection.
#include "movefixture.h"

#include "model/rulevalues.h"
#include "model/ship.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Cases in this file's tables take a MoverTest& in their lambdas, so the base members they call
// are made public here. SetUp and TearDown zero the rule switches around every test. Messages
// shown outside a local ScriptedMessages are read back from log.shown.
class MoverTest : public MoveMapTest {
  public:
    using MapWindowTest::map;
    using MoveMapTest::Select;
    using QueryMapTest::AddFeatureBetween;
    using QueryMapTest::Hex;
    using QueryMapTest::Put;
    using QueryMapTest::Sit;
    // A rail line along row 4 from column 0 eastward, of the Axis gauge.
    void RailRow(int columns) {
        // One rail link joins each pair of neighbours c and c+1, so `columns` hexes get columns-1
        // links, all running east from column 0.
        for (int c = 0; c + 1 < columns; ++c)
            AddFeatureBetween(c, 4, DIR_E, SF_RAILROAD);
        // Every hex of the row takes gauge 0, so a test that sets one hex to another gauge creates
        // a single mismatch on the line.
        for (int c = 0; c < columns; ++c)
            Sit(c, 4)->SetGauge(0);
    }

  protected:
    void SetUp() override {
        MoveMapTest::SetUp();
        // These switches are globals shared by every test; clearing them before the test means a
        // case that turns one on starts from the default rules.
        OnlyClearAdmin = AllowUxAdminMove = NoGaugeChk = OldNavalSystem = ToTrain1MP = 0;
    }
    void TearDown() override {
        // They are cleared again before the base teardown, so a switch a case left on does not
        // reach the next test.
        OnlyClearAdmin = AllowUxAdminMove = NoGaugeChk = OldNavalSystem = ToTrain1MP = 0;
        MoveMapTest::TearDown();
    }
    ScriptedMessages log;
};

// Half costs, the half MP held over and the harassment of the hex left.
TEST_F(MoverTest, AdministrativeHalvesTheCost) {
    // Each row is the target terrain, its full cost, the MP and half MP held, and the harassment
    // of the hex left. For example, forest costing 3 with 4 MP and no half leaves 2 MP plus a
    // half, so the move pays 1.5. Terrain 2 with harassment 1 pays 1 + 1 from 4.5 and leaves 2 and
    // a half, which shows harassment is added at full value.
    struct Case {
        int terrain, cost, mp, half, harassment;
        int newMP, newHalf;  // newMP -1: the move stops without a word
    } cases[] = {
        {TERRAIN_CLEAR, 1, 4, 0, 0, 3, 1},  {TERRAIN_CLEAR, 1, 4, 1, 0, 4, 0},
        {TERRAIN_FOREST, 3, 4, 0, 0, 2, 1}, {TERRAIN_FOREST, 3, 2, 1, 0, 1, 0},
        {TERRAIN_FOREST, 3, 4, 0, 2, 0, 1}, {2, 2, 4, 1, 1, 2, 1},
        {TERRAIN_FOREST, 3, 2, 0, 1, -1, 0}, {TERRAIN_CLEAR, 1, 0, 0, 0, -1, 0},
    };
    // All cases share one map. The target terrain and harassment are overwritten per case, and the
    // counters are deleted at the end of the loop.
    for (const Case &k : cases) {
        Hex(5, 4)->SetTerrainType(k.terrain);
        Sit(4, 4)->SetHarassmentHits(k.harassment);
        MyUnit *u = Inf(k.mp, 4, 4);
        u->SetHalfMP(k.half);
        Select(4, 4, {u});
        // This checks the full cost before any halving, so the cost column must match
        // CalcMoveCost; on a mismatch the test stops.
        ASSERT_EQ(k.cost, map->CalcMoveCost(u, 4, 4, DIR_E)) << k.terrain;
        // Clearing the log means each case sees only the messages its own move produced.
        log.shown.clear();
        map->AdminMove(DIR_E);
        // No message is expected even for the cases that stop, so a shortfall of MP refuses
        // silently.
        EXPECT_TRUE(log.shown.empty()) << k.terrain << " mp " << k.mp;
        // A stopped move leaves the position, the MP and the used-admin flag exactly as they were.
        if (k.newMP < 0) {
            EXPECT_EQ(wxPoint(4, 4), cur);
            EXPECT_EQ(k.mp, u->GetMP());
            EXPECT_EQ(0, u->HasUsedAdminMove());
        } else {
            EXPECT_EQ(wxPoint(5, 4), cur);
            EXPECT_EQ(k.newMP, u->GetMP()) << k.terrain << " mp " << k.mp << " half " << k.half;
            EXPECT_EQ(k.newHalf, u->HasHalfMP()) << k.terrain << " mp " << k.mp << " half " << k.half;
            EXPECT_EQ(1, u->HasUsedAdminMove());
            // The replay stores the direction's letter, and the hex entered passes to the Axis.
            EXPECT_EQ(dir2replay(DIR_E), u->GetReplay(0));
            EXPECT_EQ(SIDE_AXIS, Sit(5, 4)->GetOwner());
        }
        // Both hexes are emptied so the next case's Inf and Select start without leftover
        // counters.
        ReleaseSelection();
        Sit(5, 4)->DeleteCounters();
        Sit(4, 4)->DeleteCounters();
    }
}

// Every refusal and question of the administrative move, with its caption,
// the answer given and whether the unit went.
TEST_F(MoverTest, AdministrativeRefusalsAndQuestions) {
    // These two suffixes tell the rule switch apart from the weather zones. In this table zone 5
    // is worded as F and zone 6 as G.
    const std::string kald = "(KalD style, see 'Options->Rules->Movement')";
    const std::string zones = "(Weather zones F and G)";
    // arrange runs before the selection and may change the map, the switches or the unit. answer
    // is the reply scripted for the one question. message is matched as a prefix of the text
    // shown, and an empty message means nothing may be shown.
    struct Case {
        const char *what;
        std::function<void(MoverTest &, MyUnit *)> arrange;
        int answer;
        std::string message;
        bool moves;
    } cases[] = {
        {"clear only, forest", [](MoverTest &t, MyUnit *) { OnlyClearAdmin = 1, t.Hex(5, 4)->SetTerrainType(5); },
         wxID_NO, "HXM|Administrative movement: Only clear terrain is allowed!\n" + kald + ".\n\nStill move?", false},
        {"zone F, forest, yes", [](MoverTest &t, MyUnit *) {
             // Zone 5 asks about forest even with OnlyClearAdmin off; with the answer yes the unit
             // moves.
             t.Hex(5, 4)->SetWeatherZone(5);
             t.Hex(5, 4)->SetTerrainType(5);
         },
         wxID_YES, "HXM|Administrative movement: Only clear terrain is allowed!\n" + zones + ".\n\nStill move?", true},
        {"clear only, river", [](MoverTest &t, MyUnit *) {
             OnlyClearAdmin = 1;
             t.AddFeatureBetween(4, 4, DIR_E, SF_RIVER);
         },
         wxID_NO, "HXM|Administrative movement: Can't cross non-clear hexsides\n" + kald + ".Still move?", false},
        {"zone G, river", [](MoverTest &t, MyUnit *) {
             t.Hex(5, 4)->SetWeatherZone(6);
             t.AddFeatureBetween(4, 4, DIR_E, SF_RIVER);
         },
         wxID_NO, "HXM|Administrative movement: Can't cross non-clear hexsides\n" + zones + ".Still move?", false},
        {"zone F along a road", [](MoverTest &t, MyUnit *) {
             // With a road on the crossed hexside, forest in zone 5 passes without a question.
             t.Hex(5, 4)->SetWeatherZone(5);
             t.Hex(5, 4)->SetTerrainType(5);
             t.AddFeatureBetween(4, 4, DIR_E, SF_ROAD);
         },
         wxID_YES, "", true},
        {"mountain hex", [](MoverTest &t, MyUnit *) { t.Hex(5, 4)->SetTerrainType(TERRAIN_MOUNTAIN); }, wxID_YES,
         "Movement failed|Administrative movement: Can't move to mountain hex", false},
        {"mountain side", [](MoverTest &t, MyUnit *) { t.AddFeatureBetween(4, 4, DIR_E, SF_MOUNTAIN); }, wxID_YES,
         "Movement failed|Administrative movement: Can't cross mountain hexside", false},
        {"major river", [](MoverTest &t, MyUnit *) { t.AddFeatureBetween(4, 4, DIR_E, SF_MAJOR_RIVER); }, wxID_YES,
         "Movement failed|Administrative movement: Can't cross major river", false},
        {"glacier side", [](MoverTest &t, MyUnit *) { t.AddFeatureBetween(4, 4, DIR_E, SF_GLACIER); }, wxID_YES,
         "Movement failed|Administrative movement: prohipited hexside", false},
        {"major river on a road", [](MoverTest &t, MyUnit *) {
             // A road on the same hexside lifts the major-river refusal.
             t.AddFeatureBetween(4, 4, DIR_E, SF_MAJOR_RIVER);
             t.AddFeatureBetween(4, 4, DIR_E, SF_ROAD);
         },
         wxID_YES, "", true},
        {"enemy beside the start", [](MoverTest &t, MyUnit *) {
             // The enemy stands west of the start, so the start hex is adjacent to it.
             t.Sit(3, 4)->SetOwner(SIDE_ALLIED);
             t.Put(3, 4, Inf(6, 3, 4, SIDE_ALLIED));
         },
         wxID_YES, "Movement failed|Administrative movement: can't start from enemy adjacent hex", false},
        {"enemy owned target", [](MoverTest &t, MyUnit *) { t.Sit(5, 4)->SetOwner(SIDE_ALLIED); }, wxID_YES,
         "Movement failed|Administrative movement: can't enter enemy owned hex", false},
        {"enemy beside the target", [](MoverTest &t, MyUnit *) {
             // This enemy is two hexes east of the start, which puts it next to the target but not
             // next to the start.
             t.Sit(6, 4)->SetOwner(SIDE_ALLIED);
             t.Put(6, 4, Inf(6, 6, 4, SIDE_ALLIED));
         },
         wxID_YES, "Movement failed|Administrative movement: can't move adjacent to enemy units", false},
        {"construction, no", [](MoverTest &, MyUnit *u) { u->SetOrders(1); }, wxID_NO,
         "HXM|Cancel construction work?\n", false},
        {"out of supply, no", [](MoverTest &, MyUnit *u) { u->SetSupply(SUPPLY_OUT); }, wxID_NO,
         "HXM|The following unit is out of supply, still use administrative movement?\n", false},
        {"out of supply, allowed by the rule", [](MoverTest &, MyUnit *u) {
             // With AllowUxAdminMove on, no question is asked, so the scripted wxID_NO is never
             // read and the unit moves.
             u->SetSupply(SUPPLY_OUT);
             AllowUxAdminMove = 1;
         },
         wxID_NO, "", true},
    };
    // A fresh map and cleared switches per case stop a feature, owner or switch set by one arrange
    // from reaching the next.
    for (const Case &k : cases) {
        MakeClearMap(9, 9);
        OnlyClearAdmin = AllowUxAdminMove = 0;
        MyUnit *u = Inf(6, 4, 4);
        k.arrange(*this, u);
        Select(4, 4, {u});
        // The ScriptedMessages lives only for this case, so its shown list holds just this move's
        // messages.
        ScriptedMessages asked;
        asked.answers = {k.answer};
        map->AdminMove(DIR_E);
        if (k.message.empty()) {
            EXPECT_TRUE(asked.shown.empty()) << k.what << ": " << asked.shown[0];
        } else {
            ASSERT_EQ(1u, asked.shown.size()) << k.what;
            // find returning 0 means the message starts with the expected text; the shown text may
            // go on after it.
            EXPECT_EQ(0u, asked.shown[0].find(k.message)) << k.what << ": " << asked.shown[0];
        }
        EXPECT_EQ(k.moves ? wxPoint(5, 4) : wxPoint(4, 4), cur) << k.what;
        // The used-admin flag is set exactly when the unit moved.
        EXPECT_EQ(k.moves, u->HasUsedAdminMove() != 0) << k.what;
    }
}

// More counters than a fixed table would hold all move; a target off the
// map is refused before it is read.
TEST_F(MoverTest, AdministrativeManyCountersAndTheMapEdge) {
    // Forty counters are built on the start hex.
    std::vector<MyUnit *> units;
    for (int i = 0; i < 40; ++i)
        units.push_back(Inf(6, 4, 4));
    // Releasing the selection and linking the list by hand, from the last counter to the first,
    // leaves units[0] at the head of LineSelected in vector order.
    ReleaseSelection();
    cur = wxPoint(4, 4);
    for (int i = 39; i >= 0; --i) {
        units[i]->SetNext(LineSelected);
        LineSelected = units[i];
    }
    // The whole stack moves one clear hex, so each of the forty counters pays 1 MP: 6 becomes 5.
    map->AdminMove(DIR_E);
    EXPECT_EQ(wxPoint(5, 4), cur);
    for (MyUnit *u : units)
        EXPECT_EQ(5, u->GetMP());

    // An eastward step from column 8 leaves the map. The move is refused with one logged message,
    // and the unit stays put.
    Select(8, 4, {Inf(6, 8, 4)});
    map->AdminMove(DIR_E);
    ASSERT_EQ(1u, log.shown.size());
    EXPECT_EQ("HXM|Plese stay on the map!", log.shown[0]);
    EXPECT_EQ(wxPoint(8, 4), cur);
}

// Factor 10: the first hex and every tenth after it costs an MP.
TEST_F(MoverTest, TrainRemainderOverElevenHexes) {
    // A 13-column map holds the eleven steps east from column 0 without reaching the edge.
    MakeClearMap(13, 9);
    RailRow(13);
    MyUnit *u = Inf(4, 0, 4);
    u->SetMA(4);
    u->SetOnTrain(1);
    ASSERT_EQ(10, u->GetRailFactor());
    Select(0, 4, {u});
    // The first step pays 1 MP (4 to 3) and sets the remainder to 9. The next nine steps each use
    // one remainder without paying. When the remainder is at 0, the eleventh step pays again (3 to
    // 2) and the remainder goes back to 9.
    const int mp[11] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2};
    const int rest[11] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 9};
    for (int i = 0; i < 11; ++i) {
        map->TrainMove(DIR_E);
        EXPECT_EQ(wxPoint(i + 1, 4), cur);
        EXPECT_EQ(mp[i], u->GetMP()) << "hex " << i + 1;
        EXPECT_EQ(rest[i], u->GetRailRemainder()) << "hex " << i + 1;
    }
    EXPECT_TRUE(log.shown.empty());
    // Train steps leave the tactical-move flag unset.
    EXPECT_EQ(0, u->HasUsedTacticalMove());
}

// Harassment of the hex left is paid on top of the rail cost.
TEST_F(MoverTest, TrainHarassment) {
    RailRow(9);
    // Each row gives harassment, MP, remainder, the message and the MP and remainder after the
    // move. With remainder 0 a step needs 1 MP for the rail plus the harassment: {1,2,0} pays 2
    // and restarts the remainder at 6. A remainder of 3 covers the rail, so {1,1,3} pays only the
    // harassment and counts down to 2. {2,1,3} needs 2 with 1 left and changes nothing.
    struct Case {
        int harassment, mp, rest;
        const char *message;
        int newMP, newRest;
    } cases[] = {
        {1, 2, 0, "", 0, 6},
        {1, 1, 0, "HXM|Not enough MP's (2 required, 1 left)", 1, 0},
        {2, 1, 3, "HXM|Not enough MP's (2 required, 1 left)", 1, 3},
        {1, 1, 3, "", 0, 2},
        {0, 0, 0, "HXM|Not enough MP's (1 required, 0 left)", 0, 0},
    };
    for (const Case &k : cases) {
        Sit(4, 4)->SetHarassmentHits(k.harassment);
        MyUnit *u = Inf(k.mp, 4, 4);
        u->SetMA(6);
        u->SetOnTrain(1);
        u->SetRailRemainder(k.rest);
        Select(4, 4, {u});
        log.shown.clear();
        map->TrainMove(DIR_E);
        // An empty message means nothing may be shown; any other message must be the single one
        // shown.
        if (*k.message) {
            ASSERT_EQ(1u, log.shown.size());
            EXPECT_EQ(k.message, log.shown[0]);
        } else {
            EXPECT_TRUE(log.shown.empty()) << log.shown[0];
        }
        EXPECT_EQ(k.newMP, u->GetMP()) << k.harassment << " " << k.mp;
        EXPECT_EQ(k.newRest, u->GetRailRemainder()) << k.harassment << " " << k.mp;
        ReleaseSelection();
        // The counters are removed from wherever the unit ended, which is the start or the target.
        Sit(cur.x, cur.y)->DeleteCounters();
    }
}

// Train movement asks about the gauge only while the check is on;
// strategic movement always asks.
TEST_F(MoverTest, GaugeQuestions) {
    RailRow(9);
    // The target's gauge 1 differs from the row's gauge 0, so the step into it is the mismatch.
    Sit(5, 4)->SetGauge(1);
    struct Case {
        int strategic, noGaugeChk;
        const char *question;
    } cases[] = {
        {0, 0, "HXM|Train movement: wrong rail gauge, move anyway?"},
        {0, 1, nullptr},
        {1, 0, "HXM|Strategic movement: wrong rail gauge, move anyway?"},
        {1, 1, "HXM|Strategic movement: wrong rail gauge, move anyway?"},
    };
    for (const Case &k : cases) {
        NoGaugeChk = k.noGaugeChk;
        MyUnit *u = Inf(6, 4, 4);
        // The train mover needs the unit on a train, so only the strategic cases leave it off.
        u->SetOnTrain(!k.strategic);
        Select(4, 4, {u});
        ScriptedMessages asked;
        // The answer no keeps every unit that is asked at the start hex; only the unasked case
        // moves.
        asked.answers = {wxID_NO};
        if (k.strategic)
            map->StrategicMove(DIR_E);
        else
            map->TrainMove(DIR_E);
        if (k.question) {
            ASSERT_EQ(1u, asked.shown.size());
            EXPECT_EQ(k.question, asked.shown[0]);
            EXPECT_EQ(wxPoint(4, 4), cur);
        } else {
            EXPECT_TRUE(asked.shown.empty());
            EXPECT_EQ(wxPoint(5, 4), cur);
        }
        ReleaseSelection();
        Sit(cur.x, cur.y)->DeleteCounters();
    }
}

// The refusals both rail movers share, in their two wordings.
TEST_F(MoverTest, RailRefusals) {
    struct Case {
        std::function<void(MoverTest &)> arrange;
        const char *train, *strategic;
    } cases[] = {
        {[](MoverTest &t) { t.Sit(4, 4)->SetGauge(0); }, "Train movement: no railroad",
         "Strategic movement: no railroad"},
        {[](MoverTest &t) {
             t.RailRow(9);
             t.Sit(5, 4)->SetRailBroken(1);
         },
         "Train movement: railroad is broken", "Strategic movement: railroad is broken"},
        {[](MoverTest &t) {
             t.RailRow(9);
             // The break is set on the hexside between the start and the target.
             t.map->SetBridgeBreak(4, 4, DIR_E, 1);
         },
         "Train movement: bridge is broken", "Strategic movement: bridge is broken"},
        {[](MoverTest &t) {
             t.RailRow(9);
             t.Sit(5, 4)->SetOwner(SIDE_ALLIED);
         },
         "Train movement: can't move to enemy owned hex", "Strategic movement: can't enter enemy hex"},
    };
    // Each arrangement is tried with both movers on a fresh map, and the refusal is checked
    // against each mover's own wording.
    for (const Case &k : cases)
        for (int strategic = 0; strategic < 2; ++strategic) {
            MakeClearMap(9, 9);
            k.arrange(*this);
            MyUnit *u = Inf(6, 4, 4);
            u->SetOnTrain(!strategic);
            Select(4, 4, {u});
            ScriptedMessages asked;
            if (strategic)
                map->StrategicMove(DIR_E);
            else
                map->TrainMove(DIR_E);
            ASSERT_EQ(1u, asked.shown.size());
            EXPECT_EQ(std::string("Movement failed|") + (strategic ? k.strategic : k.train), asked.shown[0]);
            EXPECT_EQ(wxPoint(4, 4), cur);
            // A refusal charges nothing, so the unit keeps its 6 MP.
            EXPECT_EQ(6, u->GetMP());
        }
}

// Zones of control on the rail: a target in an enemy ZOC takes only a
// train into an own occupied hex; leaving one asks unless an unmoved unit
// stays behind.
TEST_F(MoverTest, RailAndEnemyZOC) {
    const std::string leaving = "HXM|Target hex is in the enemy ZOC,\nit should be occupied by own unit that does not"
                                "\nmove at all or entering the hex with operative\nrail movement is prohibited.\n\n"
                                "Still move?";
    struct Case {
        const char *what;
        int enemyC;       // the enemy's column in row 4, in weather zone A
        bool strategic;
        bool ownInTarget;  // an Axis unit stands in the target
        bool unmovedHome;  // an unmoved Axis unit stays in the hex left
        std::string message;
        bool moves;
    } cases[] = {
        {"train into ZOC", 6, false, false, false,
         "Movement failed|Train movement: can't enter enemy ZOC\n(unless the hex is occupied by a friendly\n)unit "
         "that does not move at all).",
         false},
        {"strategic into ZOC", 6, true, false, false, "Movement failed|Strategic movement: can't enter enemy ZOC",
         false},
        {"train into an own occupied hex", 6, false, true, false, "", true},
        {"train out of ZOC, asked", 3, false, false, false, leaving, false},
        {"train out of ZOC, unmoved unit stays", 3, false, false, true, "", true},
    };
    // With the enemy in column 6, only the target (5,4) lies next to it. With the enemy in column
    // 3, only the start lies next to it, so the move leaves the ZOC.
    for (const Case &k : cases) {
        MakeClearMap(9, 9);
        RailRow(9);
        Hex(k.enemyC, 4)->SetWeatherZone(0);
        Sit(k.enemyC, 4)->SetOwner(SIDE_ALLIED);
        Put(k.enemyC, 4, Inf(6, k.enemyC, 4, SIDE_ALLIED));
        // An Axis unit already in the target lets the train enter the ZOC.
        if (k.ownInTarget)
            Put(5, 4, Inf(6, 5, 4));
        // This second Axis unit stays at the start and never moves, which lets the selected unit
        // leave without a question.
        if (k.unmovedHome)
            Put(4, 4, Inf(6, 4, 4));
        // Only this 5-MP unit is selected; any unit put at the start hex stays behind.
        MyUnit *u = Inf(5, 4, 4);
        u->SetOnTrain(!k.strategic);
        Select(4, 4, {u});
        ScriptedMessages asked;
        // The one question is answered no, so a case that asks ends with the unit still at the
        // start.
        asked.answers = {wxID_NO};
        if (k.strategic)
            map->StrategicMove(DIR_E);
        else
            map->TrainMove(DIR_E);
        if (k.message.empty()) {
            EXPECT_TRUE(asked.shown.empty()) << k.what << ": " << asked.shown[0];
        } else {
            ASSERT_EQ(1u, asked.shown.size()) << k.what;
            EXPECT_EQ(k.message, asked.shown[0]) << k.what;
        }
        EXPECT_EQ(k.moves ? wxPoint(5, 4) : wxPoint(4, 4), cur) << k.what;
    }
}

// The first step from the home hex grants 200 points and starts the path
// anew, also when harassment makes the step dear.
TEST_F(MoverTest, StrategicStepsFromAHarassedHomeHex) {
    RailRow(9);
    // The home hex carries harassment 2; the first strategic step leaves it.
    Sit(4, 4)->SetHarassmentHits(2);
    MyUnit *u = Inf(6, 4, 4);
    // The two replay letters pushed before the move are gone afterwards: the first step from home
    // leaves only DIR_E in the replay.
    u->PushReplay('d');
    u->PushReplay('d');
    Select(4, 4, {u});
    map->StrategicMove(DIR_E);
    EXPECT_TRUE(log.shown.empty());
    EXPECT_EQ(wxPoint(5, 4), cur);
    // The step from home grants 200 points and charges 41 here. The next, unharassed step costs 1,
    // bringing 159 down to 158.
    EXPECT_EQ(200 - 41, u->GetMP());
    EXPECT_EQ(dir2replay(DIR_E), u->GetReplay(0));
    EXPECT_EQ(0, u->GetReplay(1));
    EXPECT_EQ(1, u->HasUsedStrategicMove());
    map->StrategicMove(DIR_E);
    EXPECT_EQ(158, u->GetMP());
    // Away from home a harassed hex refuses a unit short of points, silently.
    Sit(6, 4)->SetHarassmentHits(2);
    // After the second step the unit stands on (6,4), now harassed. With 40 points it stays put,
    // keeps its points and no message is shown.
    u->SetMP(40);
    map->StrategicMove(DIR_E);
    EXPECT_TRUE(log.shown.empty());
    EXPECT_EQ(wxPoint(6, 4), cur);
    EXPECT_EQ(40, u->GetMP());
}

// The test ships are all FLEET_BASE Axis fleets that differ only in their MP.
MyShip *Fleet(int mp) {
    auto *s = new MyShip;
    s->SetClass(FLEET_BASE);
    s->SetSide(SIDE_AXIS);
    s->SetMP(mp);
    return s;
}

// Sea costs 1, a coastal hex 2; the ships pay, the units aboard don't, and
// the hex left becomes the ships' side's.
TEST_F(MoverTest, ShipCostsAndTheHexLeft) {
    // Sea costs 1 (5 to 4) and a coastal hex 2 (5 to 3). With 1 MP a coastal hex is refused. Under
    // the old naval system the same move goes through and leaves the MP at 1. A land hex that is
    // not coastal is refused as having no water.
    struct Case {
        const char *what;
        int terrain;
        bool coast, oldSystem;
        int mp;
        const char *message;
        int newMP;
    } cases[] = {
        {"sea", TERRAIN_SEA, false, false, 5, "", 4},
        {"coast", TERRAIN_CLEAR, true, false, 5, "", 3},
        {"coast short of MP", TERRAIN_CLEAR, true, false, 1, "Movement failed|Ship movement: not enough MP's", 1},
        {"old naval system", TERRAIN_CLEAR, true, true, 1, "", 1},
        {"dry land", TERRAIN_CLEAR, false, false, 5, "Movement failed|Ship movement: no water", 5},
    };
    for (const Case &k : cases) {
        MakeClearMap(9, 9);
        OldNavalSystem = k.oldSystem;
        // The start is Allied-owned sea, so a successful move shows up as the hex turning Axis.
        Hex(4, 4)->SetTerrainType(TERRAIN_SEA);
        Sit(4, 4)->SetOwner(SIDE_ALLIED);
        Hex(5, 4)->SetTerrainType(k.terrain);
        // A sea hexside on the target's east side makes the clear target a coastal hex.
        if (k.coast)
            AddFeatureBetween(5, 4, DIR_E, SF_SEA);
        MyShip *fleet = Fleet(k.mp);
        // The infantry aboard must keep its 3 MP and an empty replay whatever the ships do.
        MyUnit *aboard = Inf(3, 4, 4);
        aboard->SetOnShip(1);
        Select(4, 4, {fleet, aboard});
        ScriptedMessages asked;
        map->ShipMove(DIR_E);
        // The switch is reset right after the move so the next case starts without the old naval
        // system.
        OldNavalSystem = 0;
        EXPECT_EQ(k.newMP, fleet->GetMP()) << k.what;
        EXPECT_EQ(3, aboard->GetMP()) << k.what;
        EXPECT_EQ(0, aboard->GetReplay(0)) << k.what;
        if (*k.message) {
            ASSERT_EQ(1u, asked.shown.size()) << k.what;
            EXPECT_EQ(k.message, asked.shown[0]) << k.what;
            EXPECT_EQ(wxPoint(4, 4), cur) << k.what;
            EXPECT_EQ(SIDE_ALLIED, Sit(4, 4)->GetOwner()) << k.what;
        } else {
            EXPECT_TRUE(asked.shown.empty()) << k.what;
            EXPECT_EQ(wxPoint(5, 4), cur) << k.what;
            EXPECT_EQ(SIDE_AXIS, Sit(4, 4)->GetOwner()) << k.what;
        }
    }
    // Column 8 is sea, so the only refusal left is the map edge, read back from log.
    Hex(8, 4)->SetTerrainType(TERRAIN_SEA);
    Select(8, 4, {Fleet(5)});
    map->ShipMove(DIR_E);
    ASSERT_EQ(1u, log.shown.size());
    EXPECT_EQ("HXM|Plese stay on the map!", log.shown[0]);
}

}  // namespace
