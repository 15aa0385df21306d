// The movement commands on the selected units as the frame sends them: Undo
// Movement, Board and Leave Train and Ship, Enter and Leave Overstack, and
// the MP adjustment, with every message they show.
#include "framefixture.h"
#include "scriptedmapfixture.h"

#include "model/airunit.h"
#include "model/hex.h"
#include "model/misc.h"
#include "model/rulevalues.h"
#include "model/ship.h"
#include "model/unit.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Each test runs on a fresh frame in the movement phase, with Axis as both the current and the
// phasing player. The map and the unit list are kept as members for the helpers below.
class MoveCommandTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        MakeFrame();
        map = frame->GetMap();
        list = frame->GetUnitWindow();
        Phase = PHASE_MOVEMENT;
        CurrentPlayer = PhasingPlayer = SIDE_AXIS;
        // Both train options start cleared so that each test sets only the ones it needs.
        ToTrain1MP = NoGaugeChk = 0;
    }
    void TearDown() override {
        // The selection is cleared, and the train globals are reset again, before the base fixture
        // tears the frame down, so the next test inherits neither.
        list->UnselectAll();
        ToTrain1MP = NoGaugeChk = 0;
        FrameTest::TearDown();
    }
    // A brigade (1 RE) at home in (c, r).
    static MyUnit *Brigade(int mp, int c, int r, int side = SIDE_AXIS) {
        // Type 20, brigade size, 1 RE, MA 6, attack and defence 2. The MP passed in is set
        // independently of the MA, so a unit can start with part of its allowance spent.
        auto *u = new MyUnit;
        u->SetType(20);
        u->SetSize(SIZE_BRIGADE);
        u->SetSide(side);
        u->SetMA(6);
        u->SetMP(mp);
        u->SetAttack(2);
        u->SetDefense(2);
        u->SetPosition(c, r);
        return u;
    }
    // Returns the same pointer so that it can wrap a Brigade call.
    static MyUnit *Motorized(MyUnit *u) {
        u->SetMotorized(1);
        return u;
    }
    // Lists the hex with the counters and selects their rows.
    void SelectAll(int c, int r, const std::vector<Counter *> &counters) {
        ListHex(c, r, counters);
        for (int i = 0; i < list->GetRowCount(); ++i)
            if (std::find(counters.begin(), counters.end(), list->GetRowCounter(i)) != counters.end())
                list->SelectRow(i, 1);
    }
    bool Listed(Counter *cnt) const {
        for (int i = 0; i < list->GetRowCount(); ++i)
            if (list->GetRowCounter(i) == cnt)
                return true;
        return false;
    }
    bool InStack(int c, int r, Counter *cnt) const {
        // Copies the hex's stack as a vector and searches it linearly.
        const std::vector<Counter *> s = Stack(c, r);
        return std::find(s.begin(), s.end(), cnt) != s.end();
    }
    void RailroadWest(int c, int r) {
        MyHex *h = map->GetHex(c, r);
        // Railroad presence is read from the HB_ROAD byte. OR-ing in DIR_W adds a railroad to the
        // west and keeps any other direction bits already set.
        h->SetFeatureByte(HB_ROAD, h->GetFeatureByte(HB_ROAD) | DIR_W);
    }
    // Splits the port type over two bytes. Its low two bits go into the top two bits of HB_WADI
    // and its next two bits into the top two bits of HB_WATER, while the low six bits of each byte
    // (mask 0x3f) are kept. For example, type 6 puts 2 in HB_WADI's top bits and 1 in HB_WATER's.
    void Port(int c, int r, int type) {
        MyHex *h = map->GetHex(c, r);
        h->SetFeatureByte(HB_WADI, (h->GetFeatureByte(HB_WADI) & 0x3f) | (type & 3) << 6);
        h->SetFeatureByte(HB_WATER, (h->GetFeatureByte(HB_WATER) & 0x3f) | (type >> 2 & 3) << 6);
    }

    MyMap *map = nullptr;
    MyUnitWindow *list = nullptr;
};

// Prompts are recorded as "caption|text", so the expected strings start with the caption.
const std::string REALLY_UNDO = "HXM|Really undo all movements of selected units?";

// Home again with the MP its supply gives; a counter that never left only
// goes back into the stack; a No to an order question keeps the counter.
TEST_F(MoveCommandTest, UndoMovement) {
    // Home at (3, 5) but listed at (5, 5). It is expected back home with its full MA of 6 and with
    // its replay, tactical-move and half-MP marks cleared.
    MyUnit *regular = Brigade(1, 3, 5);
    regular->PushReplay('a');
    regular->SetUsedTacticalMove(1);
    regular->SetHalfMP(1);
    // MA 7 and out of supply: undo gives it 3 MP, not its MA.
    MyUnit *outOfSupply = Motorized(Brigade(0, 3, 5));
    outOfSupply->SetMA(7);
    outOfSupply->SetSupply(SUPPLY_OUT);
    // Its home is the listed hex, so undo only puts it back into the stack, and it keeps its 2 MP.
    MyUnit *neverMoved = Brigade(2, 5, 5);
    // Its attack direction makes undo ask about its order. Answered No, it stays in (5, 5) with
    // its direction and MP untouched.
    MyUnit *attacking = Brigade(1, 3, 5);
    attacking->SetAttackDir(DIR_E);
    auto *plane = new MyAirUnit;
    plane->SetSide(SIDE_AXIS);
    plane->SetPosition(3, 5);
    plane->SetMA(12);
    plane->SetMP(3);
    plane->SetOrders(1);
    map->GetSit(5, 5)->SetOwner(SIDE_AXIS);
    SelectAll(5, 5, {regular, outOfSupply, neverMoved, attacking, plane});
    // A single Yes answers the confirmation. The two order questions that follow find no scripted
    // answer, and the counters staying put show they were answered No.
    PromptScript script({}, {wxID_YES});
    Send(CM_UNDOMOVEMENT);
    ASSERT_EQ(3u, script.shown.size());
    EXPECT_EQ(REALLY_UNDO, script.shown[0]);
    // The two order questions may come in either order, so they are sorted before comparing, and
    // find returning 0 checks only each message's opening.
    std::vector<std::string> orders(script.shown.begin() + 1, script.shown.end());
    std::sort(orders.begin(), orders.end());
    EXPECT_EQ(0u, orders[0].find("HXM|The following air group has been ordered to fight enemy forces:\n\n"));
    EXPECT_EQ(0u, orders[1].find("HXM|The following unit has been ordered to attack enemy forces:\n\n"));

    EXPECT_TRUE(InStack(3, 5, regular));
    EXPECT_EQ(6, regular->GetMP());
    EXPECT_EQ(0, regular->GetReplay(0));
    EXPECT_EQ(0, regular->HasUsedTacticalMove());
    EXPECT_EQ(0, regular->HasHalfMP());
    EXPECT_TRUE(InStack(3, 5, outOfSupply));
    EXPECT_EQ(3, outOfSupply->GetMP());
    EXPECT_TRUE(InStack(5, 5, neverMoved));
    EXPECT_EQ(2, neverMoved->GetMP());
    EXPECT_TRUE(InStack(5, 5, attacking));
    EXPECT_EQ(DIR_E, attacking->GetAttackDir());
    EXPECT_EQ(1, attacking->GetMP());
    EXPECT_TRUE(InStack(5, 5, plane));
    EXPECT_EQ(1, plane->GetOrders());
    // After undo the selection is gone. The list drops the units that went home and keeps the
    // three still in (5, 5).
    EXPECT_EQ(nullptr, LineSelected);
    EXPECT_FALSE(Listed(regular));
    EXPECT_TRUE(Listed(neverMoved));
    EXPECT_TRUE(Listed(attacking));
    EXPECT_EQ(3, list->GetRowCount());
}

TEST_F(MoveCommandTest, UndoRefusals) {
    // Nothing selected: not a word.
    {
        // Listing an empty hex leaves nothing selected.
        ListHex(5, 5, {});
        PromptScript script;
        Send(CM_UNDOMOVEMENT);
        EXPECT_TRUE(script.shown.empty());
    }
    // An enemy counter among the selection.
    {
        MyUnit *own = Brigade(6, 3, 5), *enemy = Brigade(6, 3, 5, SIDE_ALLIED);
        SelectAll(5, 5, {own, enemy});
        PromptScript script({}, {wxID_YES});
        Send(CM_UNDOMOVEMENT);
        // A single enemy in the selection refuses the whole command before the confirmation is
        // asked, and LineSelected shows the selection survives.
        EXPECT_EQ(std::vector<std::string>{"HXM|Wrong side (you can't control enemy units)!"}, script.shown);
        EXPECT_NE(nullptr, LineSelected);
        list->UnselectAll();
    }
    // No to the question changes nothing.
    {
        // Clears the counters the previous block left in (5, 5).
        map->GetSit(5, 5)->DeleteCounters();
        MyUnit *u = Brigade(1, 3, 5);
        SelectAll(5, 5, {u});
        // With no scripted answers the confirmation is answered No, so the unit keeps its 1 MP and
        // stays selected.
        PromptScript script;
        Send(CM_UNDOMOVEMENT);
        EXPECT_EQ(std::vector<std::string>{REALLY_UNDO}, script.shown);
        EXPECT_EQ(u, LineSelected);
        EXPECT_EQ(1, u->GetMP());
        list->UnselectAll();
    }
    // A home off the map ends the command; the list shows the hex again.
    {
        map->GetSit(5, 5)->DeleteCounters();
        // Column 300 is off the map, so sending the unit home fails after the confirmation.
        MyUnit *lost = Brigade(1, 300, 5);
        SelectAll(5, 5, {lost});
        PromptScript script({}, {wxID_YES});
        Send(CM_UNDOMOVEMENT);
        ASSERT_EQ(2u, script.shown.size());
        EXPECT_EQ("Message|Illegal home position!\nScenario-file may be corrupted", script.shown[1]);
        EXPECT_TRUE(InStack(5, 5, lost));
        EXPECT_EQ(nullptr, LineSelected);
        EXPECT_TRUE(Listed(lost));
        // The hex is listed again with no row selected.
        EXPECT_EQ(0, list->IsRowSelected(0));
    }
}

// Three RE of infantry and one of motorized infantry take five RE of rail.
TEST_F(MoveCommandTest, BoardAndLeaveTrain) {
    RailroadWest(5, 5);
    // Gauge 0 here, and no gauge set elsewhere in this test, so the gauge check passes and no
    // question is asked.
    map->GetSit(5, 5)->SetGauge(0);
    MyUnit *motorized = Motorized(Brigade(6, 5, 5));
    std::vector<Counter *> units = {Brigade(6, 5, 5), Brigade(6, 5, 5), Brigade(3, 5, 5), motorized};
    ASSERT_EQ(1.0f, motorized->GetRE());
    // With ToTrain1MP set, boarding costs 1 MP: the motorized brigade goes from 6 to 5 and the
    // third brigade from 3 to 2.
    ToTrain1MP = 1;
    SelectAll(5, 5, units);
    PromptScript script;
    Send(CM_BOARDTRAIN);
    // The motorized brigade's 1.0 RE counts twice for rail: 3 × 1.0 + 2 × 1.0 = 5.0.
    EXPECT_EQ(std::vector<std::string>{"HXM|5.0 RE's of rail capacity consumed, please note this in your "
                                       "bookkeeping.\nNOTE: you must double this if using low volume railroad"},
              script.shown);
    for (Counter *c : units)
        EXPECT_EQ(1, c->IsOnTrain());
    EXPECT_EQ(5, motorized->GetMP());
    EXPECT_EQ(2, units[2]->GetMP());
    // Leaving the train resets any rail remainder, and it adds no message to the one from
    // boarding.
    motorized->SetRailRemainder(4);
    Send(CM_LEAVETRAIN);
    for (Counter *c : units)
        EXPECT_EQ(0, c->IsOnTrain());
    EXPECT_EQ(0, motorized->GetRailRemainder());
    EXPECT_EQ(1u, script.shown.size());
}

TEST_F(MoveCommandTest, BoardTrainRefusals) {
    struct Case {
        const char *what;
        bool railroad, broken, wideGauge, noGaugeChk, toTrain1MP;
        // Which counter is selected for the case.
        int kind;  // 0 unit, 1 plane, 2 unit after strategic movement
        int mp;
        const char *message;
        bool boards;
    } cases[] = {
        {"no railroad", false, false, false, false, false, 0, 6, "Message|There is no railroad here!", false},
        {"broken", true, true, false, false, false, 0, 6, "Message|Railroad is broken here, can't board train",
         false},
        {"gauge", true, false, true, false, false, 0, 6, "HXM|Wrong rail gauge, board anyway?", false},
        {"gauge unchecked", true, false, true, true, false, 0, 6, "HXM|1.0 RE's", true},
        {"plane", true, false, false, false, false, 1, 6, "Message|Only land units can board train", false},
        {"strategic", true, false, false, false, false, 2, 6,
         "Message|Unit is using strategic movement, it is already in train!", false},
        {"no MP", true, false, false, false, true, 0, 0,
         "Message|Not enough movement points to board train (1 MP needed)", false},
    };
    // Each case resets the hex's counters, railroad, break and gauge, and both globals, so no case
    // depends on the one before it.
    for (const Case &k : cases) {
        map->GetSit(5, 5)->DeleteCounters();
        // The railroad byte is overwritten rather than OR-ed, so a case without a railroad clears
        // the one set earlier.
        map->GetHex(5, 5)->SetFeatureByte(HB_ROAD, k.railroad ? DIR_W : 0);
        map->GetSit(5, 5)->SetRailBroken(k.broken);
        map->GetSit(5, 5)->SetGauge(k.wideGauge ? 1 : 0);
        NoGaugeChk = k.noGaugeChk;
        ToTrain1MP = k.toTrain1MP;
        Counter *c = Brigade(k.mp, 5, 5);
        if (k.kind == 1) {
            // The brigade was never placed in a hex, so it is deleted here and a plane takes its
            // place.
            delete c;
            c = new MyAirUnit;
        } else if (k.kind == 2) {
            c->SetUsedStrategicMove(1);
        }
        // Set again so that the plane, which the brigade constructor did not build, belongs to the
        // player at the controls.
        c->SetSide(SIDE_AXIS);
        SelectAll(5, 5, {c});
        // With no scripted answers the gauge question is answered No, so the unit does not board.
        // With NoGaugeChk the question is skipped and the rail report is shown instead.
        PromptScript script;
        Send(CM_BOARDTRAIN);
        ASSERT_EQ(1u, script.shown.size()) << k.what;
        // Each message is matched by its opening only, so the variable figures in the rail report
        // need not be spelled out.
        EXPECT_EQ(0u, script.shown[0].find(k.message)) << k.what << ": " << script.shown[0];
        EXPECT_EQ(k.boards, c->IsOnTrain() != 0) << k.what;
        list->UnselectAll();
    }
    // Without a selection, and with an enemy first.
    map->GetSit(5, 5)->DeleteCounters();
    ListHex(5, 5, {});
    PromptScript script;
    Send(CM_BOARDTRAIN);
    // The same script records both refusals, and nothing else is shown between them.
    SelectAll(5, 5, {Brigade(6, 5, 5, SIDE_ALLIED)});
    Send(CM_BOARDTRAIN);
    const std::vector<std::string> expected = {"HXM|Select unit(s) first!",
                                               "HXM|Wrong side (you can't control enemy units)!"};
    EXPECT_EQ(expected, script.shown);
}

// Through a port, an own or an enemy beach, and a Mulberry: the questions,
// the reports, the MP the units pay and the port usage.
TEST_F(MoveCommandTest, BoardAndLeaveShip) {
    const std::string usePort = "HXM|There is a port here, do you wish to use it to board ship?";
    const std::string useBeach = "HXM|Use beach instead?";
    const std::string noPort = "HXM|There is no port here, use beach instead?";
    struct Case {
        const char *what;
        int command, port, usage, owner;
        bool mulberry, destroyed;
        std::deque<int> answers;
        std::vector<std::string> shown;
        // Expected MP after the command, from 6 each: 5 and 4 through a port, 4 and 2 over a
        // beach, unchanged when refused.
        int infantryMP, motorizedMP;  // from 6 each
        // Port usage after the command. For example, through a port, 2 before plus 2.0 RE consumed
        // gives 4.
        int newUsage;
        bool changed;
    } cases[] = {
        {"board through a port", CM_BOARDSHIP, PORT_STANDARD, 2, SIDE_AXIS, false, false, {wxID_YES},
         {usePort, "HXM|Unit(s) boarded ship using port.\n2.0 RE's of port capacity consumed.\nAffected ships should "
                   "pay 30 MP.\n"},
         5, 4, 4, true},
        {"port refused, own beach", CM_BOARDSHIP, PORT_STANDARD, 0, SIDE_AXIS, false, false, {wxID_NO, wxID_YES},
         {usePort, useBeach, "HXM|Unit(s) boarded ship using beach.\nAffected ships should pay 60 MP.\n"}, 4, 2, 0,
         true},
        {"port and beach refused", CM_BOARDSHIP, PORT_STANDARD, 0, SIDE_AXIS, false, false, {wxID_NO, wxID_NO},
         {usePort, useBeach}, 6, 6, 0, false},
        {"enemy beach", CM_BOARDSHIP, PORT_NONE, 0, SIDE_ALLIED, false, false, {wxID_YES},
         {noPort, "HXM|Unit(s) boarded ship using beach.\nAffected ships should pay 90 MP.\n"}, 4, 2, 0, true},
        {"destroyed port", CM_BOARDSHIP, PORT_MINOR, 0, SIDE_AXIS, false, true, {},
         {"Message|There is a port here, but it's destroyed. Using beach instead.",
          "HXM|Unit(s) boarded ship using beach.\nAffected ships should pay 60 MP.\n"},
         4, 2, 0, true},
        {"Mulberry", CM_BOARDSHIP, PORT_NONE, 0, SIDE_AXIS, true, false, {wxID_YES},
         {usePort, "HXM|Unit(s) boarded ship using port.\n2.0 RE's of port capacity consumed.\nAffected ships should "
                   "pay 30 MP.\n"},
         5, 4, 2, true},
        {"Mulberry full", CM_BOARDSHIP, PORT_NONE, 2, SIDE_AXIS, true, false, {wxID_YES},
         {usePort, "HXM|Not enough port capacity, can't board ship!"}, 6, 6, 2, false},
        {"leave at a Mulberry", CM_LEAVESHIP, PORT_NONE, 0, SIDE_AXIS, true, false, {wxID_YES},
         {noPort, "HXM|Unit(s) left ship using friendly beach.\nAffected ships should pay 60 MP.\n"}, 4, 2, 0, true},
        {"leave through a port, heavy equipment double", CM_LEAVESHIP, PORT_MINOR, 0, SIDE_ALLIED, false, false,
         {wxID_YES},
         {"HXM|There is a port here, do you wish to use it to leave ship?",
          "HXM|Unit(s) left ship using port.\n3.0 RE's of port capacity consumed.\nAffected ships should pay 30 "
          "MP.\n"},
         5, 4, 3, true},
        {"leave, port too small", CM_LEAVESHIP, PORT_MINOR, 1, SIDE_AXIS, false, false, {wxID_YES},
         {"HXM|There is a port here, do you wish to use it to leave ship?",
          "HXM|Not enough port capacity, can't leave ship!"},
         6, 6, 1, false},
        {"amphibious assault", CM_LEAVESHIP, PORT_NONE, 0, SIDE_ALLIED, false, false, {wxID_YES},
         {noPort, "HXM|Unit(s) made amphibious assault to enemy owned beach.\nAffected ships should pay 90 MP.\n"}, 4,
         2, 0, true},
    };
    for (const Case &k : cases) {
        MySit *s = map->GetSit(5, 5);
        s->DeleteCounters();
        // The port type must be written before the usage, destroyed and owner settings, because a
        // fresh type replaces the port bits left by the previous case.
        Port(5, 5, k.port);
        s->SetPortUsage(k.usage);
        s->SetPortDestroyed(k.destroyed);
        s->SetOwner(k.owner);
        if (k.mulberry)
            s->InsertCounter(new MyMisc(MISC_MULBERRY));
        MyUnit *infantry = Brigade(6, 5, 5), *motorized = Motorized(Brigade(6, 5, 5));
        // For Leave Ship the units start aboard, and for Board Ship ashore.
        const int aboard = k.command == CM_LEAVESHIP;
        infantry->SetOnShip(aboard);
        motorized->SetOnShip(aboard);
        SelectAll(5, 5, {infantry, motorized});
        PromptScript script({}, k.answers);
        Send(k.command);
        EXPECT_EQ(k.shown, script.shown) << k.what;
        EXPECT_EQ(k.infantryMP, infantry->GetMP()) << k.what;
        EXPECT_EQ(k.motorizedMP, motorized->GetMP()) << k.what;
        // A successful command flips the units' on-ship state; a refusal leaves it as it was.
        EXPECT_EQ(k.changed ? !aboard : aboard, infantry->IsOnShip()) << k.what;
        EXPECT_EQ(k.newUsage, s->GetPortUsage()) << k.what;
        // After a landing the hex belongs to Axis, the side at the controls, even where Allied
        // owned it before.
        if (aboard && k.changed) {
            EXPECT_EQ(SIDE_AXIS, s->GetOwner()) << k.what;
        }
        list->UnselectAll();
    }
}

TEST_F(MoveCommandTest, ShipsTakeOnlyLandUnits) {
    auto *plane = new MyAirUnit;
    plane->SetSide(SIDE_AXIS);
    SelectAll(5, 5, {plane});
    PromptScript script({}, {wxID_YES, wxID_YES});
    // The port question comes before the check for land units, so each command first asks whether
    // to use the beach and only then refuses the plane.
    Send(CM_BOARDSHIP);
    Send(CM_LEAVESHIP);
    const std::vector<std::string> expected = {"HXM|There is no port here, use beach instead?",
                                               "Message|Only land units can board ship",
                                               "HXM|There is no port here, use beach instead?",
                                               "Message|Only land units can be unloaded from the ship"};
    EXPECT_EQ(expected, script.shown);
}

// Only the units in overstack pay to leave it; a unit short of MP stops the
// command there.
TEST_F(MoveCommandTest, Overstack) {
    MyUnit *ordered = Brigade(3, 5, 5), *plain = Brigade(3, 5, 5);
    // A unit under orders is asked about cancelling them before it may enter overstack.
    ordered->SetOrders(1);
    auto *plane = new MyAirUnit;
    plane->SetSide(SIDE_AXIS);
    SelectAll(5, 5, {ordered, plain, plane});
    {
        // No keeps the ordered unit's orders and keeps it out of overstack, while the plain
        // brigade enters.
        PromptScript script({}, {wxID_NO});
        Send(CM_ENTEROVERSTACK);
        ASSERT_EQ(1u, script.shown.size());
        EXPECT_EQ(0u, script.shown[0].find("HXM|Cancel orders of the following unit?\n"));
        EXPECT_EQ(0, ordered->IsInOverstack());
        EXPECT_EQ(1, ordered->GetOrders());
        EXPECT_EQ(1, plain->IsInOverstack());
    }
    {
        PromptScript script;
        // Leaving costs the plain brigade 2 MP, from 3 to 1. The ordered unit is not in overstack,
        // so it is not charged.
        Send(CM_LEAVEOVERSTACK);
        EXPECT_TRUE(script.shown.empty());
        EXPECT_EQ(0, plain->IsInOverstack());
        EXPECT_EQ(1, plain->GetMP());
        EXPECT_EQ(3, ordered->GetMP());
    }
    {
        // Back in overstack with only 1 MP, the brigade cannot pay the 2 MP, so it is reported and
        // stays where it is.
        plain->SetOverstack(1);
        PromptScript script;
        Send(CM_LEAVEOVERSTACK);
        ASSERT_EQ(1u, script.shown.size());
        EXPECT_EQ(0u, script.shown[0].find("HXM|The following unit doesn't have enough MP's to leave overstack:\n"));
        EXPECT_EQ(1, plain->IsInOverstack());
        EXPECT_EQ(1, plain->GetMP());
    }
    list->UnselectAll();
    {
        SelectAll(5, 5, {Brigade(3, 5, 5, SIDE_ALLIED)});
        PromptScript script;
        Send(CM_ENTEROVERSTACK);
        EXPECT_EQ(std::vector<std::string>{"HXM|Wrong side (you can't control enemy units)!"}, script.shown);
        list->UnselectAll();
        // With nothing selected, both commands answer "Select unit(s) first!", bringing the script
        // to three messages.
        Send(CM_ENTEROVERSTACK);
        Send(CM_LEAVEOVERSTACK);
        EXPECT_EQ("HXM|Select unit(s) first!", script.shown.back());
        EXPECT_EQ(3u, script.shown.size());
    }
}

// One MP more or less, never past either end of the field.
TEST_F(MoveCommandTest, IncreaseAndDecreaseMP) {
    struct Case {
        // Unit MP and fleet MP before and after. The cases show the unit's MP bounded at 0 and 255
        // and the fleet's at -155 and 100.
        int command, mp, fleetMP, newMP, newFleetMP;
    } cases[] = {
        {CM_INCREASEMP, 5, 5, 6, 6},       {CM_DECREASEMP, 5, 5, 4, 4},
        {CM_INCREASEMP, 255, 100, 255, 100}, {CM_DECREASEMP, 0, -155, 0, -155},
        {CM_DECREASEMP, 255, 100, 254, 99},  {CM_INCREASEMP, 0, -155, 1, -154},
    };
    for (const Case &k : cases) {
        MyUnit *u = Brigade(k.mp, 5, 5);
        auto *fleet = new MyShip;
        fleet->SetClass(FLEET_BASE);
        fleet->SetSide(SIDE_AXIS);
        fleet->SetMP(k.fleetMP);
        SelectAll(5, 5, {u, fleet});
        // A single command adjusts both selected counters at once.
        Send(k.command);
        EXPECT_EQ(k.newMP, u->GetMP()) << k.command << " " << k.mp;
        EXPECT_EQ(k.newFleetMP, fleet->GetMP()) << k.command << " " << k.fleetMP;
        list->UnselectAll();
        // Clears the hex so that the next case's SelectAll lists only its own pair.
        map->GetSit(5, 5)->DeleteCounters();
    }
    ListHex(5, 5, {});
    PromptScript script;
    Send(CM_INCREASEMP);
    Send(CM_DECREASEMP);
    EXPECT_EQ(std::vector<std::string>(2, "HXM|Select unit(s) first!"), script.shown);
}

}  // namespace
