// Construction orders given to the head of the selection, the markers placed
// at once, and forts and airfields placed freely in Setup through the
// construct dialog.
#include "scriptedmapfixture.h"

#include "dialogs/miscdlg.h"
#include "model/airunit.h"
#include "model/misc.h"
#include "model/rulevalues.h"
#include "model/unit.h"
#include "tests/dialogs/controlevents.h"

#include <string>
#include <vector>

namespace {

// Each expected prompt is a caption and a text joined by '|', in the form compared against the
// script's recorded prompts.
const char *const NO_UNIT = "HXM|Select unit with construction capabilities\n(or switch to setup mode where you can "
                            "freely\n place counters).";
const char *const FORT_QUESTION = "HXM|This hex already contains fortification,\nreally build fort here?\n";
const char *const FORT_STARTED = "HXM|Construction of fort started. Remember to reduce one resource point.";
const char *const AF_STARTED =
    "HXM|Construction of permanent airfield started. Remember to reduce one resource point.";
const char *const TEMP_AF_NOTE =
    "HXM|NOTE: there must always be construction unit in this hex or temporary airfield is removed from the play";
const char *const ADMIN_QUESTION = "HXM|Unit have used administrative movement, continue?";

class ConstructionTest : public ScriptedMapTest {
  protected:
    // Lists the counters of the hex, from the head of its stack to the tail.
    std::vector<Counter *> Stack() {
        std::vector<Counter *> out;
        for (Counter *k = Sit()->GetStack(); k; k = k->GetNext())
            out.push_back(k);
        return out;
    }
};

TEST_F(ConstructionTest, OrdersGoToTheHeadOfTheSelection) {
    const int ENG = ConstructionType();
    // Every engineer case depends on a unit type that can build, so the table is pointless without
    // one.
    ASSERT_GE(ENG, 0);
    // These markers are negative, so they can never equal ENG, which was just checked to be zero
    // or more.
    enum { NONE = -1, PLANE = -2 };
    struct Case {
        const char *name;
        int type;  // construct type ordered
        // The side that is current, while the Axis stays phasing.
        int current;
        // Whether a hex is selected when the order is given.
        bool hex;
        int head;  // unit type of the head of the selection, NONE or PLANE
        int mp, admin, strategic;
        int weather;
        bool fortress;
        // Replies given, in order, to the yes/no prompts.
        std::deque<int> answers;
        // Every prompt expected, in the order it is shown.
        std::vector<std::string> shown;
        int orders, mpAfter;  // of the head afterwards
        bool tempAF;          // a temporary airfield was placed
    };
    const int AX = SIDE_AXIS, AL = SIDE_ALLIED, Y = wxID_YES, N = wxID_NO;
    const int F = MISC_FORT, AF = MISC_PERM_AF3, TAF = MISC_TEMP_AF;
    const int CLEAR = WEATHER_CLEAR, MUD = WEATHER_MUD;
    // The MP numbers follow from TempAFMP being 6. In clear weather, 11 MP leave 5 and 12 leave 6.
    // In mud, 11 MP are refused and 12 are all spent, leaving 0.
    const std::vector<Case> cases = {
        {"wrong side first of all", F, AL, false, NONE, 8, 0, 0, CLEAR, false, {},
         {"HXM|Wrong side (you can't control enemy units)!"}, 0, 8, false},
        {"no hex, units still selected", F, AX, false, ENG, 8, 0, 0, CLEAR, false, {}, {"HXM|Select hex first!"}, 0, 8,
         false},
        {"temporary airfield without a hex", TAF, AX, false, ENG, 12, 0, 0, CLEAR, false, {}, {"HXM|Select hex first!"},
         0, 12, false},
        {"nothing selected", F, AX, true, NONE, 8, 0, 0, CLEAR, false, {}, {NO_UNIT}, 0, 8, false},
        {"a plane", AF, AX, true, PLANE, 8, 0, 0, CLEAR, false, {},
         {"HXM|Only engineers and construction units can build things!"}, 0, 8, false},
        {"infantry can't build", F, AX, true, UT_INFANTRY, 8, 0, 0, CLEAR, false, {},
         {"HXM|You must select unit with construction capabilities"}, 0, 8, false},
        {"fort", F, AX, true, ENG, 8, 0, 0, CLEAR, false, {}, {FORT_STARTED}, ORDERS_FORT, 8, false},
        {"fort in a fortress, yes", F, AX, true, ENG, 8, 0, 0, CLEAR, true, {Y}, {FORT_QUESTION, FORT_STARTED},
         ORDERS_FORT, 8, false},
        {"fort in a fortress, no", F, AX, true, ENG, 8, 0, 0, CLEAR, true, {N}, {FORT_QUESTION}, 0, 8, false},
        {"airfield", AF, AX, true, ENG, 8, 0, 0, CLEAR, true, {}, {AF_STARTED}, ORDERS_AIRFIELD, 8, false},
        {"temporary airfield in clear, 11 MP", TAF, AX, true, ENG, 11, 0, 0, CLEAR, false, {}, {TEMP_AF_NOTE}, 0, 5,
         true},
        {"temporary airfield in mud, 11 MP", TAF, AX, true, ENG, 11, 0, 0, MUD, false, {},
         {"HXM|12 movement points needed to build temporary airfield"}, 0, 11, false},
        {"temporary airfield in mud, 12 MP", TAF, AX, true, ENG, 12, 0, 0, MUD, false, {}, {TEMP_AF_NOTE}, 0, 0, true},
        {"strategic movement", TAF, AX, true, ENG, 12, 0, 1, CLEAR, false, {},
         {"HXM|Unit that have used strategic movement may not\nbe used to build anything"}, 0, 12, false},
        {"administrative movement, yes", TAF, AX, true, ENG, 12, 1, 0, CLEAR, false, {Y},
         {ADMIN_QUESTION, TEMP_AF_NOTE}, 0, 6, true},
        {"administrative movement, no", TAF, AX, true, ENG, 12, 1, 0, CLEAR, false, {N}, {ADMIN_QUESTION}, 0, 12,
         false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        FreshMap();
        // This global is set anew in each case, so every expected MP value rests on a cost of 6.
        TempAFMP = 6;
        CurrentPlayer = k.current;
        PhasingPlayer = SIDE_AXIS;
        Weather[0] = k.weather;
        if (k.fortress) {
            auto *city = new MyCity;
            city->SetKind(CITY_FORTRESS);
            map->GetHex(1, 1)->AppendCity(city);
        }
        Counter *head = nullptr;
        // Behind the head, a unit that could build: the head alone counts.
        MyUnit *behind = k.head == NONE ? nullptr : Select(Unit(ENG, 8));
        if (k.head == PLANE)
            head = Select(new MyAirUnit);
        else if (k.head != NONE) {
            MyUnit *u = Select(Unit(k.head, k.mp));
            u->SetUsedAdminMove(k.admin);
            u->SetUsedStrategicMove(k.strategic);
            // Three order turns let the check below tell whether a new order reset them to 0.
            u->SetOrderTurns(3);
            head = u;
        }
        // Clearing the current hex makes the order fail for lack of a hex, even when units are
        // selected.
        if (!k.hex)
            cur = wxPoint(-1, -1);
        PromptScript script({}, k.answers);
        map->AddMisc(k.type);
        EXPECT_EQ(k.shown, script.shown);
        if (behind) {
            // The engineer behind the head never receives an order, whatever happens to the head.
            EXPECT_EQ(0, behind->GetOrders());
        }
        if (head && head->GetKind() == CNT_UNIT) {
            auto *u = static_cast<MyUnit *>(head);
            EXPECT_EQ(k.orders, u->GetOrders());
            // Order turns fall to 0 only when an order is given; otherwise they stay at 3.
            EXPECT_EQ(k.orders ? 0 : 3, u->GetOrderTurns());
            EXPECT_EQ(k.mpAfter, u->GetMP());
        }
        // The current hex goes back to (1,1) before its stack is read.
        if (!k.hex)
            cur = wxPoint(1, 1);
        const std::vector<Counter *> stack = Stack();
        if (k.tempAF) {
            ASSERT_EQ(1u, stack.size());
            EXPECT_EQ(CNT_MISC, stack[0]->GetKind());
            EXPECT_EQ(MISC_TEMP_AF, static_cast<MyMisc *>(stack[0])->GetType());
            // A marker shows the hex's owner, whoever built it.
            EXPECT_EQ(SIDE_ALLIED, stack[0]->GetSide());
            // The map is marked modified only when a counter was actually placed.
            EXPECT_EQ(1, map->modified);
        } else {
            EXPECT_TRUE(stack.empty());
            EXPECT_EQ(0, map->modified);
        }
        // Building never takes the hex, so it stays Allied in every case.
        EXPECT_EQ(SIDE_ALLIED, Sit()->GetOwner());
    }
    // Weather is a global, and it is put back so that later tests see clear weather.
    Weather[0] = WEATHER_CLEAR;
}

TEST_F(ConstructionTest, MarkersArePlacedAtOnce) {
    for (int type : {MISC_MULBERRY, MISC_BALLOON_BARRAGE, MISC_CONTESTED}) {
        SCOPED_TRACE(type);
        FreshMap();
        CurrentPlayer = SIDE_AXIS;
        Phase = PHASE_COMBAT;
        PromptScript script;
        map->AddMisc(type);
        // These markers need no unit and show no prompt, even in the combat phase.
        EXPECT_TRUE(script.shown.empty());
        const std::vector<Counter *> stack = Stack();
        ASSERT_EQ(1u, stack.size());
        EXPECT_EQ(type, static_cast<MyMisc *>(stack[0])->GetType());
        // The hex stays the other side's, and so the marker shows.
        EXPECT_EQ(SIDE_ALLIED, Sit()->GetOwner());
        EXPECT_EQ(SIDE_ALLIED, stack[0]->GetSide());
        EXPECT_EQ(1, map->modified);

        cur = wxPoint(-1, -1);
        map->AddMisc(type);
        // The recorded prompts still hold one entry, so the first call showed nothing and the
        // second asked only for a hex.
        EXPECT_EQ(std::vector<std::string>{"HXM|Select hex first!"}, script.shown);
    }
}

TEST_F(ConstructionTest, SetupPlacesFortsAndAirfieldsThroughTheConstructDialog) {
    Phase = PHASE_SETUP;
    CurrentPlayer = SIDE_AXIS;
    PhasingPlayer = SIDE_ALLIED;  // no matter in Setup: no unit is needed
    for (int answer : {wxID_CANCEL, wxID_OK}) {
        SCOPED_TRACE(answer);
        FreshMap();
        // The dialog is initialised by hand before a button is chosen. With OK, its choice
        // replaces the type that was asked for, so a request for a fort places a permanent
        // airfield.
        wxTEST_DIALOG(map->AddMisc(MISC_FORT), ExpectDlg<MiscDlg>([&](MiscDlg *d) {
                          d->InitDialog();
                          Choose(d->GetButton(6));
                          return answer;
                      }));
        const std::vector<Counter *> stack = Stack();
        if (answer == wxID_CANCEL) {
            EXPECT_TRUE(stack.empty());
            // Cancelling places nothing and leaves the map unmodified.
            EXPECT_EQ(0, map->modified);
            continue;
        }
        ASSERT_EQ(1u, stack.size());
        EXPECT_EQ(MISC_PERM_AF9, static_cast<MyMisc *>(stack[0])->GetType());
        EXPECT_EQ(SIDE_ALLIED, Sit()->GetOwner());
        EXPECT_EQ(1, map->modified);
    }

    FreshMap();
    // A sea hex refuses counters even in Setup, before any dialog opens.
    map->GetHex(1, 1)->SetTerrainType(TERRAIN_SEA);
    PromptScript script;
    map->AddMisc(MISC_FORT);
    EXPECT_EQ(std::vector<std::string>{"HXM|Can't add counters here!"}, script.shown);
    EXPECT_TRUE(Stack().empty());
}

}  // namespace
