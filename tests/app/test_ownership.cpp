// Ownership, rail gauge, road and airfield damage commands and the movement
// reset of a phase start, on a real map window with a small map.
#include "common/mapwindow.h"
#include "mapview/mymap.h"
#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/hit.h"
#include "model/misc.h"
#include "model/rp.h"
#include "model/rulevalues.h"
#include "model/ship.h"
#include "model/sit.h"
#include "model/unit.h"

#include <functional>
#include <string>

namespace {

class OwnershipTest : public MapWindowTest {
  protected:
    // SetUp calls the base setup first so that the map window exists before FreshMap resizes it.
    // Each test then starts in the Axis movement phase, with Axis both phasing and at the
    // controls.
    void SetUp() override {
        MapWindowTest::SetUp();
        FreshMap();
        Phase = PHASE_MOVEMENT;
        PhasingPlayer = CurrentPlayer = SIDE_AXIS;
    }

    // The selection list is freed and cur is reset before the base teardown runs, so the next test
    // starts with no counter and no hex selected.
    void TearDown() override {
        // Selected counters belong to no stack: they go with the test.
        while (Counter *k = LineSelected) {
            LineSelected = k->GetNext();
            delete k;
        }
        // (-1, -1) means no hex is selected; CommandsOnTheSelectedHexNeedOne relies on this to get
        // "Select hex first!".
        cur = wxPoint(-1, -1);
        MapWindowTest::TearDown();
    }

    // A new 4 x 4 map of clear hexes with hex (1, 1) selected.
    void FreshMap() {
        // The table-driven tests call this again at the start of each case. That way the owners,
        // markers and road bytes of one case do not carry into the next; the terrain loop must
        // come after ResizeMap, which supplies the hexes.
        ResizeMap(4, 4);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                map->GetHex(c, r)->SetTerrainType(1);
        cur = wxPoint(1, 1);
    }

    // Every helper below works on the hex at cur, so moving cur moves all of them.
    MySit *Sit() { return map->GetSit(cur.x, cur.y); }

    template <typename T>
    T *Put(T *k, int side = SIDE_AXIS) {
        // The side is set before insertion, so the stack receives the counter with its final side.
        // The same pointer is returned, typed as T, for further setup.
        k->SetSide(side);
        Sit()->InsertCounter(k);
        return k;
    }

    // Selects a counter that lies in no stack.
    template <typename T>
    T *Select(T *k, int side = SIDE_AXIS) {
        // Pushes onto the front of LineSelected, so the newest selection comes first; TearDown and
        // the loop in RegaugeCostsByEngineerSize free this list by walking GetNext.
        k->SetSide(side);
        k->SetNext(LineSelected);
        LineSelected = k;
        return k;
    }

    // Makes a selected ground unit with mp movement points, used to carry out regauge, rail
    // breaking and airfield damage. The size defaults to a division.
    MyUnit *Worker(int mp, int type = 1, int size = SIZE_DIVISION) {
        auto *u = Select(new MyUnit());
        u->SetType(type);
        u->SetSize(size);
        u->SetMP(mp);
        return u;
    }

    // Both helpers overwrite the road feature byte of the selected hex. The tests rely on Rails
    // giving a railroad and on RoadOnly giving a road with no railroad, as shown by the messages
    // they expect.
    void Rails() { map->GetHex(cur.x, cur.y)->SetFeatureByte(HB_ROAD, 0x38); }
    void RoadOnly() { map->GetHex(cur.x, cur.y)->SetFeatureByte(HB_ROAD, 0x07); }
};

TEST_F(OwnershipTest, ChangeHexOwnerFlipsTheOwnerAndTheMarkersSide) {
    // Each case gives the hex owner, the side of an optional stacked ground unit (-1 for none),
    // and the expected owner and marker sides after CmChangeHexOwner. For example, an Axis hex
    // with no unit turns Allied, and both the fort and the selected RP follow it.
    struct Case {
        int owner, groundUnitSide, ownerAfter, markerSide, selectedSide;
    } cases[] = {{SIDE_NEUTRAL, -1, SIDE_AXIS, SIDE_AXIS, SIDE_AXIS},
                 {SIDE_ALLIED, -1, SIDE_AXIS, SIDE_AXIS, SIDE_AXIS},
                 {SIDE_AXIS, -1, SIDE_ALLIED, SIDE_ALLIED, SIDE_ALLIED},
                 // Ground units hold the hex. The selected markers take the
                 // side of the owner it would have had; those of the stack
                 // follow the hex owner again when the hex is repainted.
                 {SIDE_AXIS, SIDE_AXIS, SIDE_AXIS, SIDE_AXIS, SIDE_ALLIED}};
    for (const Case &c : cases) {
        FreshMap();
        Sit()->SetOwner(c.owner);
        // The stacked fort starts Axis on an Axis hex and Allied otherwise, including on a neutral
        // hex.
        auto *marker = Put(new MyMisc(MISC_FORT), c.owner == SIDE_AXIS ? SIDE_AXIS : SIDE_ALLIED);
        auto *selectedRP = Select(new MyRP(), marker->GetSide());
        if (c.groundUnitSide >= 0)
            Put(new MyUnit(), c.groundUnitSide);
        map->CmChangeHexOwner();
        EXPECT_EQ(c.ownerAfter, Sit()->GetOwner());
        EXPECT_EQ(c.markerSide, marker->GetSide()) << "owner " << c.owner << " unit " << c.groundUnitSide;
        EXPECT_EQ(c.selectedSide, selectedRP->GetSide()) << "owner " << c.owner << " unit " << c.groundUnitSide;
        // The RP is unlinked from the selection before it is deleted, so TearDown does not free it
        // a second time.
        LineSelected = nullptr;
        delete selectedRP;
    }
}

TEST_F(OwnershipTest, CommandsOnTheSelectedHexNeedOne) {
    // With no hex selected, the four commands all refuse with the same message and change nothing.
    cur = wxPoint(-1, -1);
    wxTEST_DIALOG(map->CmChangeHexOwner(), ExpectMessage("Select hex first!", "HXM", wxOK, wxID_OK));
    wxTEST_DIALOG(map->SetOwner(SIDE_NEUTRAL), ExpectMessage("Select hex first!", "HXM", wxOK, wxID_OK));
    wxTEST_DIALOG(map->CmRestoreAFCapacity(), ExpectMessage("Select hex first!", "HXM", wxOK, wxID_OK));
    wxTEST_DIALOG(map->CmBreakRailroad(), ExpectMessage("Select hex first!", "HXM", wxOK, wxID_OK));
    // Column 4 is one past the last column of the 4 x 4 map. CmDamageAirbase answers with its
    // airfield message rather than asking for a hex.
    cur = wxPoint(4, 0);  // off the map
    wxTEST_DIALOG(map->CmRegaugeRail(), ExpectMessage("Select hex first!", "HXM", wxOK, wxID_OK));
    wxTEST_DIALOG(map->CmDamageAirbase(), ExpectMessage("There is no airfield here!", "Message", wxOK, wxID_OK));
}

TEST_F(OwnershipTest, MakeHexNeutralOnlyWithConstructionMarkersSelected) {
    // A selected fort marker alone lets SetOwner make the hex neutral. Once a ground unit is
    // selected as well, the command refuses and the hex stays Axis.
    Select(new MyMisc(MISC_FORT));
    map->SetOwner(SIDE_NEUTRAL);
    EXPECT_EQ(SIDE_NEUTRAL, Sit()->GetOwner());

    Sit()->SetOwner(SIDE_AXIS);
    Select(new MyUnit());
    wxTEST_DIALOG(map->SetOwner(SIDE_NEUTRAL),
                  ExpectMessage("Can't change owner of the occupied hex!", "HXM", wxOK, wxID_OK));
    EXPECT_EQ(SIDE_AXIS, Sit()->GetOwner());
}

TEST_F(OwnershipTest, AllHexesOnlyAfterYes) {
    Put(new MyUnit(), SIDE_ALLIED);
    Sit()->SetOwner(SIDE_ALLIED);
    // Answering No leaves hex (0, 0) with the owner it already had; only Yes reaches the hexes.
    wxTEST_DIALOG(map->CmSetOwnerAll(SIDE_AXIS),
                  ExpectMessage("This will change ownership of ALL possible hexes!\nAre you sure??", "HXM", wxYES_NO,
                                wxID_NO));
    EXPECT_EQ(SIDE_ALLIED, map->GetSit(0, 0)->GetOwner());
    wxTEST_DIALOG(map->CmSetOwnerAll(SIDE_AXIS),
                  ExpectMessage("This will change ownership of ALL possible hexes!\nAre you sure??", "HXM", wxYES_NO,
                                wxID_YES));
    EXPECT_EQ(SIDE_AXIS, map->GetSit(0, 0)->GetOwner());
    EXPECT_EQ(SIDE_AXIS, map->GetSit(3, 3)->GetOwner());
    // The stacked Allied unit put at the selected hex (1, 1) keeps it Allied even after Yes.
    EXPECT_EQ(SIDE_ALLIED, Sit()->GetOwner()) << "a hex held by ground units keeps its owner";
}

TEST_F(OwnershipTest, VisibleHexesLeaveThePartlyShownEdgeAlone) {
    // A 40 x 40 map at zoom 1, scrolled to the origin. Only hexes lying wholly in the 100 x 70
    // client area change: (2, 1) is the last whole one, while (3, 0) and (0, 2) keep their Allied
    // owner.
    ResizeMap(40, 40);
    map->SetZoom(1.0f);
    map->SetMapScrollbars(0, 0);
    map->SetClientSize(100, 70);  // 3 whole columns and 2 whole rows, then parts
    int w = 0, h = 0;
    map->GetClientSize(&w, &h);
    // These asserts stop the test if the window did not take the requested size, since every
    // expectation below depends on that size.
    ASSERT_EQ(100, w);
    ASSERT_EQ(70, h);
    map->CmSetOwnerVisible(SIDE_AXIS);
    EXPECT_EQ(SIDE_AXIS, map->GetSit(0, 0)->GetOwner());
    EXPECT_EQ(SIDE_AXIS, map->GetSit(2, 1)->GetOwner());
    EXPECT_EQ(SIDE_ALLIED, map->GetSit(3, 0)->GetOwner());
    EXPECT_EQ(SIDE_ALLIED, map->GetSit(0, 2)->GetOwner());

    // A window bigger than the map stops at the map's edge.
    ResizeMap(2, 2);
    // After the shrink, the same call covers the whole 2 x 2 map without reaching past its edge.
    map->CmSetOwnerVisible(SIDE_NEUTRAL);
    EXPECT_EQ(SIDE_NEUTRAL, map->GetSit(1, 1)->GetOwner());
}

// The selected ground units hold the selected hex although they are out of
// its stack: no ownership command takes it, and the others still work.
TEST_F(OwnershipTest, SelectedGroundUnitsHoldTheSelectedHex) {
    // A 200 x 200 client area at zoom 1 keeps hex (0, 0) among the visible hexes for the "Visible
    // to Axis" case. Change Hex Owner acts only on the selected hex, so (0, 0) stays Allied there.
    map->SetZoom(1.0f);
    map->SetMapScrollbars(0, 0);
    map->SetClientSize(200, 200);
    const struct {
        const char *name;
        std::function<void()> run;
        int otherOwner;  // of hex (0, 0) afterwards
    } cases[] = {
        {"Change Hex Owner", [this] { map->CmChangeHexOwner(); }, SIDE_ALLIED},
        {"All to Axis",
         [this] {
             wxTEST_DIALOG(map->CmSetOwnerAll(SIDE_AXIS),
                           ExpectMessage("This will change ownership of ALL possible hexes!\nAre you sure??", "HXM",
                                         wxYES_NO, wxID_YES));
         },
         SIDE_AXIS},
        {"Visible to Axis", [this] { map->CmSetOwnerVisible(SIDE_AXIS); }, SIDE_AXIS},
    };
    // One selected Allied unit serves every case, and TearDown frees it.
    Select(new MyUnit(), SIDE_ALLIED);
    for (const auto &c : cases) {
        // Both owners are reset to Allied before each case, so no result depends on the case
        // before it.
        Sit()->SetOwner(SIDE_ALLIED);
        map->GetSit(0, 0)->SetOwner(SIDE_ALLIED);
        c.run();
        EXPECT_EQ(SIDE_ALLIED, Sit()->GetOwner()) << c.name;
        EXPECT_EQ(c.otherOwner, map->GetSit(0, 0)->GetOwner()) << c.name;
    }
}

TEST_F(OwnershipTest, RestoreAirfieldCapacityGivesOneBack) {
    // Each call lowers the capacity by one: 2 becomes 1, then 0. A further call at 0 leaves it at
    // 0.
    Sit()->SetAFCapacity(2);
    map->CmRestoreAFCapacity();
    EXPECT_EQ(1, Sit()->GetAFCapacity());
    map->CmRestoreAFCapacity();
    map->CmRestoreAFCapacity();
    EXPECT_EQ(0, Sit()->GetAFCapacity());
}

TEST_F(OwnershipTest, RegaugeCostsByEngineerSize) {
    struct Case {
        // Each case gives the engineer's size, MP and half MP, whether a battalion helper with
        // helperMP is selected, and the MP and half flags of both units afterwards. For example, a
        // regiment with 1 MP and a helper with 2 end as 0 MP plus a half and 1 MP plus a half. A
        // brigade with 3 MP alone ends with 2 plus a half.
        int engineerSize, engineerMP, engineerHalf;
        bool helper;
        int helperMP;
        int engineerMPAfter, engineerHalfAfter, helperMPAfter, helperHalfAfter;
    } cases[] = {
        // alone, below brigade: a whole MP
        {SIZE_REGIMENT, 1, 0, false, 0, 0, 0, 0, 0},
        // with a helper each pays a half
        {SIZE_REGIMENT, 1, 0, true, 2, 0, 1, 1, 1},
        {SIZE_REGIMENT, 0, 1, true, 1, 0, 0, 0, 1},
        // a brigade pays a half alone
        {SIZE_BRIGADE, 3, 0, false, 0, 2, 1, 0, 0},
    };
    for (const Case &c : cases) {
        FreshMap();
        Rails();
        // Every case expects the gauge to flip from g to 1 - g, whichever value it started at.
        const int gauge = Sit()->GetGauge();
        MyUnit *helper = nullptr;
        if (c.helper) {
            // The helper is selected first, so the engineer ends up at the front of LineSelected.
            helper = Worker(c.helperMP, 13, SIZE_BATTALION);
        }
        MyUnit *engineer = Worker(c.engineerMP, 51, c.engineerSize);
        engineer->SetHalfMP(c.engineerHalf);
        map->CmRegaugeRail();
        EXPECT_EQ(1 - gauge, Sit()->GetGauge());
        EXPECT_EQ(c.engineerMPAfter, engineer->GetMP());
        EXPECT_EQ(c.engineerHalfAfter, engineer->HasHalfMP());
        if (helper) {
            EXPECT_EQ(c.helperMPAfter, helper->GetMP());
            EXPECT_EQ(c.helperHalfAfter, helper->HasHalfMP());
        }
        // FreshMap does not touch the selection, so the workers of each case are freed here.
        // Otherwise the next case would see them as extra selected units.
        while (Counter *k = LineSelected) {
            LineSelected = k->GetNext();
            delete k;
        }
    }
}

TEST_F(OwnershipTest, RegaugeRefusals) {
    // The refusals come in this order: a player who is not phasing, no engineer selected, an
    // engineer with 0 MP, and used administrative movement answered No. Each one leaves the gauge
    // and the MP as they were.
    Rails();
    // Axis stays the phasing player while Allied holds the controls.
    CurrentPlayer = SIDE_ALLIED;
    wxTEST_DIALOG(map->CmRegaugeRail(),
                  ExpectMessage("Only phasing player can regauge railroads", "Message", wxOK, wxID_OK));
    CurrentPlayer = SIDE_AXIS;
    wxTEST_DIALOG(map->CmRegaugeRail(),
                  ExpectMessage("You must select railroad engineer unit to regauge railroad", "Message", wxOK,
                                wxID_OK));
    MyUnit *engineer = Worker(0, 51, SIZE_REGIMENT);
    wxTEST_DIALOG(map->CmRegaugeRail(), ExpectMessage("Railroad engineers do not have enough\nmovement points to "
                                                      "regauge railroad",
                                                      "Message", wxOK, wxID_OK));
    engineer->SetMP(4);
    engineer->SetUsedAdminMove(1);
    const int gauge = Sit()->GetGauge();
    wxTEST_DIALOG(map->CmRegaugeRail(), ExpectMessage("Unit(s) have used administrative movement, still regauge?",
                                                      "HXM", wxYES_NO, wxID_NO));
    EXPECT_EQ(gauge, Sit()->GetGauge());
    EXPECT_EQ(4, engineer->GetMP());

    // With the railroad gone, the command refuses even though an engineer with MP is selected.
    RoadOnly();
    wxTEST_DIALOG(map->CmRegaugeRail(), ExpectMessage("There is no railroad here!", "Message", wxOK, wxID_OK));
    // In setup the gauge flips without railroad, engineer or cost.
    Phase = PHASE_SETUP;
    map->CmRegaugeRail();
    EXPECT_EQ(1 - gauge, Sit()->GetGauge());
    EXPECT_EQ(4, engineer->GetMP());
}

TEST_F(OwnershipTest, BreakingARoadNeedsTheRule) {
    // With RoadsCanBeBroken off, a road-only hex is refused with a hint naming the option, and the
    // road stays whole.
    RoadOnly();
    RoadsCanBeBroken = 0;
    wxTEST_DIALOG(map->CmBreakRailroad(),
                  ExpectMessage("There is no railroad here!\nHowever, there seems to be a road here. If you\nwant to "
                                "break it, you need to select rule\n'Options->Rules->Movement->Roads can be broken'",
                                "Message", wxOK, wxID_OK));
    EXPECT_FALSE(Sit()->IsRailBroken());
    RoadsCanBeBroken = 1;
    // In setup, breaking the road needs no selected unit and no MP, and it adds the rail hit
    // marker.
    Phase = PHASE_SETUP;
    map->CmBreakRailroad();
    EXPECT_TRUE(Sit()->IsRailBroken());
    EXPECT_TRUE(Sit()->HasHit(HIT_RAIL));

    // With the byte cleared, neither a road nor a railroad is left, and the message says so.
    map->GetHex(cur.x, cur.y)->SetFeatureByte(HB_ROAD, 0);
    wxTEST_DIALOG(map->CmBreakRailroad(),
                  ExpectMessage("There is no road or railroad here!", "Message", wxOK, wxID_OK));
}

TEST_F(OwnershipTest, BreakingARailroadCostsTwoMovementPoints) {
    // A single selected unit needs 2 MP. With 2 MP and fort orders, the command first asks to
    // cancel the orders, then asks to confirm. Afterwards the unit has no MP left, no orders and a
    // used tactical move, and the hex has a broken rail and a rail hit.
    Rails();
    MyUnit *u = Worker(1);
    wxTEST_DIALOG(map->CmBreakRailroad(), ExpectMessage("Not enough movement points, can't break rail\n(2 mps needed)",
                                                        "Message", wxOK, wxID_OK));
    u->SetMP(2);
    u->SetOrders(ORDERS_FORT);
    wxTEST_DIALOG(map->CmBreakRailroad(), ExpectMessage("Cancel construction orders?", "HXM", wxYES_NO, wxID_YES),
                  ExpectMessage("Really break rail line? (Cost is 2 MP)", "HXM", wxYES_NO, wxID_YES));
    EXPECT_EQ(0, u->GetMP());
    EXPECT_EQ(ORDERS_NONE, u->GetOrders());
    EXPECT_TRUE(u->HasUsedTacticalMove());
    EXPECT_TRUE(Sit()->IsRailBroken());
    EXPECT_TRUE(Sit()->HasHit(HIT_RAIL));

    u->SetMP(5);
    wxTEST_DIALOG(map->CmBreakRailroad(),
                  ExpectMessage("Railroad is already broken here!", "Message", wxOK, wxID_OK));
    // With the rail already broken, a second selected unit brings "Select just one unit", so the
    // unit count is checked before the broken state.
    Worker(3);
    wxTEST_DIALOG(map->CmBreakRailroad(), ExpectMessage("Select just one unit", "Message", wxOK, wxID_OK));
}

TEST_F(OwnershipTest, DamagingAnAirfieldAddsOneHit) {
    // A unit that has used strategic movement is refused. Otherwise one confirmed damage raises
    // the hits from 1 to 2, takes the unit's 2 MP, and makes the airfield hit counter in the stack
    // read 2.
    Put(new MyMisc(MISC_PERM_AF3));
    Sit()->SetAFHits(1);
    MyUnit *u = Worker(2);
    u->SetUsedStrategicMove(1);
    wxTEST_DIALOG(map->CmDamageAirbase(),
                  ExpectMessage("Unit has used strategic movement,it can't use MPs to damage airfield!", "Message",
                                wxOK, wxID_OK));
    u->SetUsedStrategicMove(0);
    wxTEST_DIALOG(map->CmDamageAirbase(),
                  ExpectMessage("Really damage airfield? (Cost is 2 MP)", "HXM", wxYES_NO, wxID_YES),
                  ExpectMessage("One point of damage done to the airfield!", "HXM", wxOK, wxID_OK));
    EXPECT_EQ(2, Sit()->GetAFHits());
    EXPECT_EQ(0, u->GetMP());
    int count = 0;
    // The last airfield hit counter found wins; count stays 0 if the stack has none.
    for (Counter *k = Sit()->GetStack(); k; k = k->GetNext())
        if (k->GetKind() == CNT_HIT && static_cast<MyHit *>(k)->GetType() == HIT_AIRFIELD)
            count = static_cast<MyHit *>(k)->GetCount();
    EXPECT_EQ(2, count);
}

TEST_F(OwnershipTest, MovementResetByKindSupplyAndPhase) {
    struct Case {
        // mpAfter is read with MA 5 and MP 1 before the reset. Traces: a motorized unit one turn
        // out of supply gets 2, a non-motorized one gets 5 after two turns out and 2 after three.
        // In exploitation, a non-motorized unit gets 0 and a motorized one 5. An air group gets 5
        // in both, and the class 50 ship gets 5, or 0 in exploitation.
        int kind;  // 1 ground unit, 2 air group, 3 fleet
        bool motorized;
        int supply, outOfSupplyCount;
        int exploitation;
        int mpAfter;
    } cases[] = {
        {1, false, SUPPLY_REGULAR, 0, 0, 5}, {1, true, SUPPLY_REGULAR, 0, 0, 5}, {1, true, SUPPLY_OUT, 1, 0, 2},
        {1, false, SUPPLY_OUT, 2, 0, 5},     {1, false, SUPPLY_OUT, 3, 0, 2},    {1, false, SUPPLY_REGULAR, 0, 1, 0},
        {1, true, SUPPLY_REGULAR, 0, 1, 5},  {1, true, SUPPLY_OUT, 0, 1, 2},     {2, false, 0, 0, 1, 5},
        {2, false, 0, 0, 0, 5},              {3, false, 0, 0, 0, 5},             {3, false, 0, 0, 1, 0},
    };
    for (const Case &c : cases) {
        FreshMap();
        Counter *k = nullptr;
        if (c.kind == 1) {
            auto *u = new MyUnit();
            u->SetMotorized(c.motorized);
            u->SetSupply(c.supply);
            u->SetOutOfSupplyCount(c.outOfSupplyCount);
            // These flags are set on every ground unit, so the last check proves the reset clears
            // them.
            u->SetUsedAdminMove(1);
            u->SetUsedStrategicMove(1);
            u->SetOnTrain(1);
            k = u;
        } else if (c.kind == 2) {
            k = new MyAirUnit();
        } else {
            auto *s = new MyShip();
            s->SetClass(50);
            k = s;
        }
        k->SetMA(5);
        k->SetMP(1);
        // The position is set apart from hex (2, 3) where the counter is inserted. The checks
        // below expect (2, 3) after the reset.
        k->SetPosition(0, 0);
        map->GetSit(2, 3)->InsertCounter(k);
        map->ResetMovementPoints(c.exploitation);
        EXPECT_EQ(c.mpAfter, k->GetMP()) << "kind " << c.kind << " motorized " << c.motorized << " supply "
                                         << c.supply << "/" << c.outOfSupplyCount << " exploitation "
                                         << c.exploitation;
        int col = -1, row = -1;
        k->GetPosition(&col, &row);
        EXPECT_EQ(2, col);
        EXPECT_EQ(3, row);
        // The flags are also checked on air groups and ships, which never had them set.
        EXPECT_FALSE(k->HasUsedAdminMove() || k->HasUsedStrategicMove() || k->IsOnTrain());
    }
}

}  // namespace
