/*
 * Tests for the ship and fleet property dialogs that MyShip::Edit opens. The class code decides
 * the dialog: ShipDlg for codes IsShipClass accepts, FleetDlg otherwise. Each test builds a
 * counter and drives the dialog through an ExpectDlg hook that calls InitDialog, reads or edits
 * controls and returns OK or Cancel; it then checks the counter's fields. CurrentPlayer, set in
 * SetUp and by some tests, picks which side's nationality table fills the lists. DialogActive must
 * read 1 inside the dialog and 0 after.
 */
#include "dialogs/fleetdlg.h"
#include "dialogs/shipdlg.h"
#include "mapview/appstate.h"
#include "model/gamestate.h"
#include "model/nationalities.h"
#include "model/rulevalues.h"
#include "model/ship.h"
#include "tests/dialogs/controlevents.h"
#include "tests/dialogs/dlgexpect.h"

#include <wx/textctrl.h>

namespace {

class ShipDlgTest : public HxmTest {
  protected:
    void SetUp() override {
        HxmTest::SetUp();
        DialogActive = 0;
        // The nationality lists follow CurrentPlayer, not the counter's side. Axis matches the
        // cruiser built below.
        CurrentPlayer = SIDE_AXIS;
    }

    // A German heavy cruiser with every field set.
    static void MakeCruiser(MyShip &s) {
        s.SetSide(SIDE_AXIS);
        // Class 9 is the "Heavy Cruiser" row of the ship class list.
        s.SetClass(9);
        s.SetNationality(0);
        s.SetName("Admiral Hipper");
        // Primary, secondary and third gunnery, shown as 6, 3 and 1.
        s.SetGunnery(6, 3, 1);
        s.SetShipAA(4);
        // Hits left 3, max hits 5.
        s.SetHits(3, 5);
        s.SetProtection("B");
        s.SetSpeed(32);
        s.SetTorpedoStrength(2);
        s.SetTorpedoReloads(1);
        s.SetRadar(1);
    }

    // A British task force.
    static void MakeTaskForce(MyShip &f) {
        f.SetSide(SIDE_ALLIED);
        // Fleet types are coded from FLEET_BASE; +2 is "Task Force".
        f.SetClass(FLEET_BASE + 2);
        f.SetNationality(1);
        f.SetName("Force H");
        // Hits 1 and strength 7, as the fleet dialog shows them.
        f.SetHits(1, 7);
        f.SetShipAA(2);
        // MP is the "MP's left" field and MA is "Max MP".
        f.SetMP(5);
        f.SetMA(9);
    }
};

// One overload per dialog type, each reading the text field with the given id.
std::string Field(ShipDlg *d, int id) { return Bytes(d->GetField(id)->GetValue()); }
std::string Field(FleetDlg *d, int id) { return Bytes(d->GetField(id)->GetValue()); }

// The nationality names of the side's row, in table order.
std::vector<std::string> ShipNames(int side) {
    std::vector<std::string> out;
    // Index i runs over the side's nationalities, in table order.
    for (int i = 0; i < ShipNationalitiesInUse(side); ++i)
        out.push_back(GetShipSubType(side, i).name);
    return out;
}

TEST_F(ShipDlgTest, ShipOpensWithItsValues) {
    MyShip ship;
    MakeCruiser(ship);
    int result = -1;
    wxTEST_DIALOG(result = ship.Edit(), ExpectDlg<ShipDlg>([](ShipDlg *d) {
                      d->InitDialog();
                      EXPECT_EQ("Ship Properties", Bytes(d->GetTitle()));
                      EXPECT_EQ((std::vector<std::string>{"Name", "Class", "Max hits", "Hits left",
                                                          "Primary (2 hexes)", "Secondary (1 hex)", "Third (1 hex)",
                                                          "Torpedo strength", "Torpedo reloads", "Antiaircraft",
                                                          "Protection rating", "Speed"}),
                                TextsOf(d));
                      EXPECT_EQ(ButtonOf(d, wxID_OK), d->GetDefaultItem());
                      EXPECT_EQ(ShipNames(SIDE_AXIS), EntriesOf(d->GetNationalityList()));
                      EXPECT_EQ("Kriegsmarine", ChosenText(d->GetNationalityList()));
                      const std::vector<std::string> classes = EntriesOf(d->GetClassList());
                      EXPECT_EQ(28u, classes.size());
                      // Return early so the indexing below never reads past a short list.
                      if (classes.size() != 28u)
                          return wxID_CANCEL;
                      EXPECT_EQ("Fleet Carrier", classes[0]);
                      // Entries 26 and 27 are the last two of 28, so ship class codes run from 0
                      // to 27.
                      EXPECT_EQ("Sea going Submarin", classes[26]);
                      EXPECT_EQ("Ocean Going Submarine", classes[27]);
                      EXPECT_EQ("Heavy Cruiser", ChosenText(d->GetClassList()));
                      EXPECT_EQ("Admiral Hipper", Field(d, ID_SHIP_NAME));
                      EXPECT_EQ("6", Field(d, ID_SHIP_PRIMARY));
                      EXPECT_EQ("3", Field(d, ID_SHIP_SECONDARY));
                      EXPECT_EQ("1", Field(d, ID_SHIP_THIRD));
                      EXPECT_EQ("4", Field(d, ID_SHIP_AA));
                      EXPECT_EQ("3", Field(d, ID_SHIP_HITS_LEFT));
                      EXPECT_EQ("5", Field(d, ID_SHIP_MAX_HITS));
                      EXPECT_EQ("B", Field(d, ID_SHIP_PROTECTION));
                      EXPECT_EQ("32", Field(d, ID_SHIP_SPEED));
                      EXPECT_EQ("2", Field(d, ID_SHIP_TORPEDO_STRENGTH));
                      EXPECT_EQ("1", Field(d, ID_SHIP_TORPEDO_RELOADS));
                      // Radar 1 shows as a ticked box.
                      EXPECT_TRUE(d->GetRadarBox()->GetValue());
                      EXPECT_EQ(ID_SHIP_RADAR, d->GetRadarBox()->GetId());
                      EXPECT_EQ(1, DialogActive);
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(0, result);
    EXPECT_EQ(0, DialogActive);
}

TEST_F(ShipDlgTest, FleetOpensWithItsValues) {
    CurrentPlayer = SIDE_ALLIED;
    MyShip fleet;
    MakeTaskForce(fleet);
    wxTEST_DIALOG(fleet.Edit(), ExpectDlg<FleetDlg>([](FleetDlg *d) {
                      d->InitDialog();
                      EXPECT_EQ("Fleet Properties", Bytes(d->GetTitle()));
                      EXPECT_EQ((std::vector<std::string>{"Nationality", "Type", "Name", "Strength", "Max MP", "AA",
                                                          "Hits", "MP's left"}),
                                TextsOf(d));
                      // Unlike the ship dialog, the fleet dialog has no default button.
                      EXPECT_EQ(nullptr, d->GetDefaultItem());
                      EXPECT_EQ(ShipNames(SIDE_ALLIED), EntriesOf(d->GetNationalityList()));
                      EXPECT_EQ("Royal Navy", ChosenText(d->GetNationalityList()));
                      const std::vector<std::string> types = EntriesOf(d->GetTypeList());
                      EXPECT_EQ(16u, types.size());
                      if (types.size() != 16u)
                          return wxID_CANCEL;
                      EXPECT_EQ("Naval Transport", types[0]);
                      EXPECT_EQ("Destroyer Flotilla", types[15]);
                      EXPECT_EQ("Task Force", ChosenText(d->GetTypeList()));
                      EXPECT_EQ("Force H", Field(d, ID_FLEET_NAME));
                      EXPECT_EQ("7", Field(d, ID_FLEET_STRENGTH));
                      EXPECT_EQ("1", Field(d, ID_FLEET_HITS));
                      EXPECT_EQ("2", Field(d, ID_FLEET_AA));
                      EXPECT_EQ("5", Field(d, ID_FLEET_MP_LEFT));
                      EXPECT_EQ("9", Field(d, ID_FLEET_MAX_MP));
                      EXPECT_EQ(1, DialogActive);
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(0, DialogActive);
}

// The class code picks the dialog (the other one would fail the hook); the
// list position chosen gives the stored code.
TEST_F(ShipDlgTest, ClassCodeOpensItsDialogAndTheChoiceIsStored) {
    // A ship code is its position in the class list. A fleet code is FLEET_BASE plus its position
    // in the type list, so FLEET_BASE + 11 shows "Carrier" and picking 3 stores FLEET_BASE + 3.
    // Codes 28 and 70 fall in neither range.
    const struct Case {
        int code;
        const char *shown;  // "" when nothing is chosen
        int choose;         // -1: untouched
        int stored;
    } cases[] = {
        {22, "Naval Transport", -1, 22},
        {0, "Fleet Carrier", 27, 27},
        {26, "Sea going Submarin", 15, 15},
        {FLEET_BASE, "Naval Transport", 15, FLEET_BASE + 15},
        {FLEET_BASE + 15, "Destroyer Flotilla", -1, FLEET_BASE + 15},
        {FLEET_BASE + 11, "Carrier", 3, FLEET_BASE + 3},
        // Codes of neither table open the fleet dialog with no type chosen,
        // which stores the first.
        {28, "", -1, FLEET_BASE},
        {70, "", -1, FLEET_BASE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        MyShip ship;
        ship.SetClass(c.code);
        int result = 0;
        // Expecting the right dialog type matters: a hook for the other type would fail.
        if (IsShipClass(c.code)) {
            wxTEST_DIALOG(result = ship.Edit(), ExpectDlg<ShipDlg>([&](ShipDlg *d) {
                              d->InitDialog();
                              EXPECT_EQ(c.shown, ChosenText(d->GetClassList()));
                              if (c.choose >= 0)
                                  Pick(d->GetClassList(), c.choose);
                              return wxID_OK;
                          }));
        } else {
            wxTEST_DIALOG(result = ship.Edit(), ExpectDlg<FleetDlg>([&](FleetDlg *d) {
                              d->InitDialog();
                              EXPECT_EQ(c.shown, ChosenText(d->GetTypeList()));
                              if (c.choose >= 0)
                                  Pick(d->GetTypeList(), c.choose);
                              return wxID_OK;
                          }));
        }
        EXPECT_EQ(1, result);
        EXPECT_EQ(c.stored, ship.GetClass());
    }
}

TEST_F(ShipDlgTest, TypedShipValuesAreStoredWithinTheirFields) {
    // Numbers are read from the leading digits: "7 guns" gives 7 and "none" gives 0. Below 0 is
    // held at 0 and above 255 at 255.
    const struct Case {
        int id;
        const char *typed;
        // A captureless lambda, turned into a plain function pointer, that reads back the field
        // under test.
        int (*value)(const MyShip &);
        int stored;
    } cases[] = {
        {ID_SHIP_PRIMARY, "12", [](const MyShip &s) { return s.GetPrimary(); }, 12},
        {ID_SHIP_SECONDARY, "7 guns", [](const MyShip &s) { return s.GetSecondary(); }, 7},
        {ID_SHIP_THIRD, "none", [](const MyShip &s) { return s.GetThird(); }, 0},
        {ID_SHIP_AA, "-3", [](const MyShip &s) { return s.GetShipAA(); }, 0},
        {ID_SHIP_MAX_HITS, "300", [](const MyShip &s) { return s.GetPrintedStrength(); }, 255},
        {ID_SHIP_HITS_LEFT, "255", [](const MyShip &s) { return s.GetHits(); }, 255},
        {ID_SHIP_SPEED, "30", [](const MyShip &s) { return s.GetSpeed(); }, 30},
        {ID_SHIP_TORPEDO_STRENGTH, "1000", [](const MyShip &s) { return s.GetTorpedoStrength(); }, 255},
        {ID_SHIP_TORPEDO_RELOADS, "2", [](const MyShip &s) { return s.GetTorpedoReloads(); }, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        MyShip ship;
        // A fresh cruiser per case, so the other fields start from known values.
        MakeCruiser(ship);
        wxTEST_DIALOG(ship.Edit(), ExpectDlg<ShipDlg>([&](ShipDlg *d) {
                          d->InitDialog();
                          d->GetField(c.id)->SetValue(c.typed);
                          return wxID_OK;
                      }));
        EXPECT_EQ(c.stored, c.value(ship));
    }
}

TEST_F(ShipDlgTest, ShipTextsAreCutToTheCounterAndRadarFollowsItsBox) {
    MyShip ship;
    MakeCruiser(ship);
    wxTEST_DIALOG(ship.Edit(), ExpectDlg<ShipDlg>([](ShipDlg *d) {
                      d->InitDialog();
                      d->GetField(ID_SHIP_NAME)->SetValue("A ship name of forty characters in total");
                      d->GetField(ID_SHIP_PROTECTION)->SetValue("ABCDEF");
                      Tick(d->GetRadarBox(), false);
                      return wxID_OK;
                  }));
    // The name keeps its first 29 characters and the protection rating its first 4.
    EXPECT_STREQ("A ship name of forty characte", ship.GetNameText());
    EXPECT_STREQ("ABCD", ship.GetProtection());
    // Unticking the box stores 0.
    EXPECT_EQ(0, ship.HasRadar());
    // The values not touched stay.
    EXPECT_EQ(9, ship.GetClass());
    EXPECT_EQ(6, ship.GetPrimary());
    EXPECT_EQ(32, ship.GetSpeed());
}

TEST_F(ShipDlgTest, TypedFleetValues) {
    // MP's left may be negative and is held within -155 to 100. Max MP and strength are held
    // within 0 to 255. "x" reads as 0.
    const struct Case {
        const char *mpLeft, *maxMP, *strength;
        int storedMP, storedMA, storedStrength;
    } cases[] = {
        {"6", "12", "4", 6, 12, 4},
        {"-6", "0", "0", -6, 0, 0},
        // Held at what the counter reads back: MP's left -155 to 100.
        {"-200", "300", "256", -155, 255, 255},
        {"150", "-1", "x", 100, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mpLeft);
        MyShip fleet;
        MakeTaskForce(fleet);
        wxTEST_DIALOG(fleet.Edit(), ExpectDlg<FleetDlg>([&](FleetDlg *d) {
                          d->InitDialog();
                          d->GetField(ID_FLEET_MP_LEFT)->SetValue(c.mpLeft);
                          d->GetField(ID_FLEET_MAX_MP)->SetValue(c.maxMP);
                          d->GetField(ID_FLEET_STRENGTH)->SetValue(c.strength);
                          // Forty characters typed; the stored name is cut to SHIP_NAME_LEN.
                          d->GetField(ID_FLEET_NAME)->SetValue(std::string(40, 'n'));
                          return wxID_OK;
                      }));
        EXPECT_EQ(c.storedMP, fleet.GetMP());
        EXPECT_EQ(c.storedMA, fleet.GetMA());
        EXPECT_EQ(c.storedStrength, fleet.GetPrintedStrength());
        EXPECT_EQ(std::string(SHIP_NAME_LEN, 'n'), fleet.GetNameText());
        // Hits and AA were not touched, so they keep the task force's 1 and 2.
        EXPECT_EQ(1, fleet.GetHits());
        EXPECT_EQ(2, fleet.GetShipAA());
    }
}

// Under the old naval system a fleet shows no movement points, and the
// zeros shown don't overwrite those it holds.
TEST_F(ShipDlgTest, OldNavalSystemLeavesTheFleetsMovementPoints) {
    MyShip fleet;
    MakeTaskForce(fleet);
    // A global flag; it must be set before Edit so the dialog opens under the old naval system.
    OldNavalSystem = 1;
    wxTEST_DIALOG(fleet.Edit(), ExpectDlg<FleetDlg>([](FleetDlg *d) {
                      d->InitDialog();
                      // The fields show 0 whatever the fleet holds, here 5 and 9.
                      EXPECT_EQ("0", Field(d, ID_FLEET_MP_LEFT));
                      EXPECT_EQ("0", Field(d, ID_FLEET_MAX_MP));
                      d->GetField(ID_FLEET_STRENGTH)->SetValue("3");
                      return wxID_OK;
                  }));
    EXPECT_EQ(3, fleet.GetPrintedStrength());
    // Cleared before the MP checks, so later tests run under the new system.
    OldNavalSystem = 0;
    EXPECT_EQ(5, fleet.GetMP());
    EXPECT_EQ(9, fleet.GetMA());
}

// The lists hold the nationalities of the side at the controls. A counter
// keeps a nationality the user leaves alone, even one those lists don't
// hold; a chosen entry gives its own index.
TEST_F(ShipDlgTest, NationalityOfTheSideAtTheControls) {
    // own is the counter's nationality index. An index past the player's table, such as 35 for the
    // Axis, is kept when left alone. Picking an entry stores its position, even for a fleet
    // holding 200.
    const struct Case {
        int player;
        int own;
        bool fleet;
        int choose;  // -1: untouched
        int stored;
    } cases[] = {
        {SIDE_AXIS, 2, false, -1, 2},
        {SIDE_AXIS, 2, false, 5, 5},
        {SIDE_AXIS, 35, false, -1, 35},  // an Allied ship edited by the Axis player
        {SIDE_AXIS, 35, false, 0, 0},
        {SIDE_ALLIED, 39, true, -1, 39},
        {SIDE_AXIS, 39, true, -1, 39},
        {SIDE_AXIS, 200, true, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.player << " own " << c.own << " choose " << c.choose);
        CurrentPlayer = c.player;
        MyShip ship;
        // The counter's side is always Allied, so only CurrentPlayer changes which table is
        // listed.
        ship.SetSide(SIDE_ALLIED);
        // Class 5 opens the ship dialog and FLEET_BASE opens the fleet dialog.
        ship.SetClass(c.fleet ? FLEET_BASE : 5);
        ship.SetNationality(c.own);
        const std::vector<std::string> table = ShipNames(c.player);
        auto check = [&](wxChoice *list) {
            const std::vector<std::string> entries = EntriesOf(list);
            // Table order, the counter's own one after it where the table
            // leaves it out.
            EXPECT_EQ(table, std::vector<std::string>(entries.begin(), entries.begin() + table.size()));
            // The list holds the table plus one extra entry when own is past the table. The
            // selection is own itself, or that extra last entry.
            EXPECT_EQ(table.size() + (c.own >= (int)table.size() ? 1 : 0), entries.size());
            EXPECT_EQ(c.own < (int)table.size() ? (int)c.own : (int)table.size(), list->GetSelection());
            if (c.choose >= 0)
                Pick(list, c.choose);
        };
        if (c.fleet) {
            wxTEST_DIALOG(ship.Edit(), ExpectDlg<FleetDlg>([&](FleetDlg *d) {
                              d->InitDialog();
                              check(d->GetNationalityList());
                              return wxID_OK;
                          }));
        } else {
            wxTEST_DIALOG(ship.Edit(), ExpectDlg<ShipDlg>([&](ShipDlg *d) {
                              d->InitDialog();
                              check(d->GetNationalityList());
                              return wxID_OK;
                          }));
        }
        EXPECT_EQ(c.stored, ship.GetNationality());
    }
}

// With no nationality selected the ship dialog falls back with its message;
// the fleet dialog takes the first one silently.
TEST_F(ShipDlgTest, NoNationalitySelected) {
    MyShip ship;
    MakeCruiser(ship);
    // Nationality 4, so a fallback to 0 can be told apart.
    ship.SetNationality(4);
    wxTEST_DIALOG(ship.Edit(),
                  ExpectDlg<ShipDlg>([](ShipDlg *d) {
                      d->InitDialog();
                      // wxNOT_FOUND clears the selection, as if nothing were chosen.
                      d->GetNationalityList()->SetSelection(wxNOT_FOUND);
                      return wxID_OK;
                  }),
                  ExpectMessage("No nationality selected, using default!", "HXM", wxOK, wxID_OK));
    EXPECT_EQ(0, ship.GetNationality());

    MyShip fleet;
    MakeTaskForce(fleet);
    wxTEST_DIALOG(fleet.Edit(), ExpectDlg<FleetDlg>([](FleetDlg *d) {
                      d->InitDialog();
                      d->GetNationalityList()->SetSelection(wxNOT_FOUND);
                      return wxID_OK;
                  }));
    // The fleet dialog also stores 0, but with no message.
    EXPECT_EQ(0, fleet.GetNationality());
}

TEST_F(ShipDlgTest, CancelChangesNothing) {
    MyShip ship;
    MakeCruiser(ship);
    MyShip fleet;
    MakeTaskForce(fleet);
    int result = -1;
    wxTEST_DIALOG(result = ship.Edit(), ExpectDlg<ShipDlg>([](ShipDlg *d) {
                      d->InitDialog();
                      d->GetField(ID_SHIP_NAME)->SetValue("Other");
                      Pick(d->GetClassList(), 0);
                      Pick(d->GetNationalityList(), 3);
                      return wxID_CANCEL;
                  }));
    // Cancel makes Edit return 0.
    EXPECT_EQ(0, result);
    wxTEST_DIALOG(result = fleet.Edit(), ExpectDlg<FleetDlg>([](FleetDlg *d) {
                      d->InitDialog();
                      d->GetField(ID_FLEET_MP_LEFT)->SetValue("1");
                      Pick(d->GetTypeList(), 0);
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(0, result);
    EXPECT_STREQ("Admiral Hipper", ship.GetNameText());
    EXPECT_EQ(9, ship.GetClass());
    // The cruiser keeps nationality 0 although index 3 was picked before Cancel.
    EXPECT_EQ(0, ship.GetNationality());
    EXPECT_EQ(FLEET_BASE + 2, fleet.GetClass());
    // The MP's left typed as "1" were dropped with the Cancel.
    EXPECT_EQ(5, fleet.GetMP());
    EXPECT_EQ(0, DialogActive);
}

}  // namespace
