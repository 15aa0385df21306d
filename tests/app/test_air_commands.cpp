// A bombing raid through the frame's air commands, with the unit list:
// take off, fly over the enemy airfield, assign the mission, resolve it,
// fly home and land.
#include "framefixture.h"

#include "dialogs/aadlg.h"
#include "dialogs/aircombatdlg.h"
#include "dialogs/airmissiondlg.h"
#include "dialogs/die2dlg.h"
#include "dialogs/takeoffdlg.h"
#include "model/airunit.h"
#include "model/hex.h"
#include "mapview/mouse.h"
#include "model/misc.h"
#include "model/note.h"
#include "model/replpool.h"
#include "model/unit.h"
#include "model/missions.h"
#include "model/rulevalues.h"
#include "tests/dialogs/controlevents.h"
#include "tests/dialogs/dlgexpect.h"

#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// A frame in the Axis movement phase with on-demand air missions, the new airfield capacity system
// and clear weather in every zone. Each test lists hexes and selects rows through the unit list
// beside the map, as a player would.
class AirCommandTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        MakeFrame();
        list = frame->GetUnitWindow();
        map = frame->GetMap();
        Phase = PHASE_MOVEMENT;
        CurrentPlayer = PhasingPlayer = SIDE_AXIS;
        OnDemandAirMissions = 1;
        NewAFCapacitySystem = 1;
        for (int z = 0; z < WEATHER_ZONES; ++z)
            Weather[z] = WEATHER_CLEAR;
    }
    // The list stays null when SetUp stopped before setting it. Unselecting puts whatever a test
    // left selected back into the map, which frees it with the frame.
    void TearDown() override {
        if (list)
            list->UnselectAll();
        FrameTest::TearDown();
    }
    // Lists the hex and selects the counter's row.
    void SelectIn(int c, int r, Counter *cnt) {
        // An empty counter list adds nothing and only lists the hex's stack. A counter that is not
        // in that stack leaves every row unselected.
        ListHex(c, r, {});
        for (int i = 0; i < list->GetRowCount(); ++i)
            if (list->GetRowCounter(i) == cnt)
                list->SelectRow(i, 1);
    }
    // -1 when the counter has no row in the list.
    int RowOf(Counter *cnt) const {
        for (int i = 0; i < list->GetRowCount(); ++i)
            if (list->GetRowCounter(i) == cnt)
                return i;
        return -1;
    }
    // A resolved bombing is expected to leave a counter of kind CNT_HIT in the target's stack.
    bool HasHitMarker(int c, int r) const {
        for (Counter *k = map->GetSit(c, r)->GetStack(); k; k = k->GetNext())
            if (k->GetKind() == CNT_HIT)
                return true;
        return false;
    }

    MyUnitWindow *list = nullptr;
    MyMap *map = nullptr;
};

// Answers the program's own dialogs through `answer` and every message box
// (questions with Yes), keeping "caption|text" of each message box.
class DialogScript : public wxModalDialogHook {
  public:
    // The hook is active only while the object lives, so a scope ends one script before the next
    // is made.
    explicit DialogScript(std::function<int(wxDialog *)> answer) : answer(std::move(answer)) { Register(); }
    ~DialogScript() override { Unregister(); }
    std::vector<std::string> shown;

  protected:
    int Enter(wxDialog *dlg) override {
        if (auto *m = dynamic_cast<wxMessageDialog *>(dlg)) {
            shown.push_back(Bytes(m->GetCaption()) + "|" + Bytes(m->GetMessage()));
            // Yes for questions, OK for plain messages, so a confirmation never stops a command.
            return m->GetMessageDialogStyle() & wxYES_NO ? wxID_YES : wxID_OK;
        }
        // Dialogs of the program's own go to the test's function, which cancels those it does not
        // expect.
        return answer(dlg);
    }
    void Exit(wxDialog *) override {}

  private:
    std::function<int(wxDialog *)> answer;
};

// A raid on an airfield with light AA and a fighter: the AA fires in
// Combat through the frame's command, then the fighter takes off and
// intercepts the raiders.
TEST_F(AirCommandTest, AAFireThenInterception) {
    // The target hex is Allied and holds a 4-point AA gun, a fighter and a flying Axis bomber on
    // an airfield mission. The hex is marked as an air target, so both the AA fire and the
    // interception have something to fight.
    const int TC = 2, TR = 2;
    // Zeroed dialog data and computer-rolled AA as the default, so the dialog opens from known
    // values.
    memset(&AADlgData, 0, sizeof AADlgData);
    AAManualDieRoll = 0;
    map->GetSit(TC, TR)->SetOwner(SIDE_ALLIED);
    auto *gun = new MyUnit;
    gun->SetType(22);
    gun->SetAA(4);
    gun->SetSide(SIDE_ALLIED);
    map->InsertUnit(TC, TR, gun);
    auto *fighter = new MyAirUnit;
    fighter->SetName("Sqn_12");
    fighter->SetAttack(3);
    fighter->SetDefense(4);
    fighter->SetMA(12);
    fighter->SetMP(12);
    fighter->SetSide(SIDE_ALLIED);
    map->InsertUnit(TC, TR, fighter);
    auto *kg = new MyAirUnit;
    kg->SetName("KG_3");
    kg->SetAirType(AIR_BOMBER);
    kg->SetDefense(1);
    kg->SetMA(14);
    kg->SetSide(SIDE_AXIS);
    kg->SetFlying(1);
    kg->SetOrders(MISSION_AIRFIELD);
    map->InsertUnit(TC, TR, kg);
    map->GetSit(TC, TR)->SetAirTarget(1);

    Phase = PHASE_COMBAT;
    ListHex(TC, TR, {});
    {
        // 6 + 6 + 1 misses at 4 points.
        DialogScript script([](wxDialog *dlg) -> int {
            auto *d = dynamic_cast<AADlg *>(dlg);
            if (!d)
                return wxID_CANCEL;
            d->InitDialog();
            Choose(dynamic_cast<wxRadioButton *>(d->FindWindow(ID_AA_MANUAL)));
            dynamic_cast<wxTextCtrl *>(d->FindWindow(ID_AA_FIRST_DIE))->SetValue("6");
            dynamic_cast<wxTextCtrl *>(d->FindWindow(ID_AA_SECOND_DIE))->SetValue("6");
            return wxID_OK;
        });
        Send(CM_FIREAA);
        // The only message box expected is the fire result. Questions would also land in `shown`.
        ASSERT_EQ(1u, script.shown.size());
        EXPECT_EQ(0u, script.shown[0].find("HXM|Firing 4 pts AA (die modifier +1) against:\n"));
        EXPECT_NE(std::string::npos, script.shown[0].find("Result: 6+6 = 12 --> miss"));
    }
    // The hex records that its AA has fired, and the popup then offers Fire AA disabled, so it
    // cannot fire a second time.
    EXPECT_EQ(1, map->GetSit(TC, TR)->GetAAFired());
    for (const PopupItem &item : BuildMapPopupItems(*map, TC, TR))
        if (item.id == CM_FIREAA) {
            EXPECT_FALSE(item.enabled);
        }

    // The Allies react with the fighter; interception is chosen in the take-off dialog.
    CurrentPlayer = SIDE_ALLIED;
    Phase = PHASE_REACTION;
    SelectIn(TC, TR, fighter);
    wxTEST_DIALOG(Send(CM_TAKEOFF), ExpectDlg<TakeOffDlg>([](TakeOffDlg *d) {
                      d->InitDialog();
                      Choose(dynamic_cast<wxRadioButton *>(d->FindWindow(ID_TAKEOFF_INTERCEPTION)));
                      return wxID_OK;
                  }));
    ASSERT_EQ(1, fighter->IsFlying());
    // A fixed seed makes the run repeatable. The check below still accepts either outcome: the
    // fighter fought, or it went to the replacement pool.
    srand(1);
    DialogScript script([](wxDialog *dlg) -> int {
        auto *d = dynamic_cast<AirCombatDlg *>(dlg);
        if (!d)
            return wxID_CANCEL;
        // Sets the interceptor's target and presses OK through the handler. The script then
        // returns the code OnOk left on the dialog.
        d->SetInterceptorTarget(0, 0);
        wxCommandEvent ok(wxEVT_BUTTON, ID_AIR_COMBAT_OK);
        d->OnOk(ok);
        return d->GetReturnCode();
    });
    Send(CM_FIGHTAIRCOMBAT);
    // The first box is the question about computer dice, answered Yes by the script. The result
    // with its die roll follows.
    ASSERT_GE(script.shown.size(), 2u);
    EXPECT_NE(std::string::npos, script.shown[0].find("Let computer to do die rolling?"));
    EXPECT_NE(std::string::npos, script.shown[1].find("(die roll "));
    EXPECT_TRUE(fighter->TestFlag(AF_FOUGHT) || AirReplPools[SIDE_ALLIED].GetCount() == 1);
    // The last note in the stack is kept; the combat report is expected to be one.
    MyNote *note = nullptr;
    for (Counter *k = map->GetSit(TC, TR)->GetStack(); k; k = k->GetNext())
        if (auto *n = dynamic_cast<MyNote *>(k))
            note = n;
    ASSERT_TRUE(note);
    EXPECT_STREQ("Aircombat rep", note->GetTitle());
    EXPECT_NE(nullptr, strstr(note->GetText(), "1 Allied fighter intercepted,\n1 Axis planes were protected by 0 escorts"));
    EXPECT_GT(list->GetRowCount(), 0);
}

// Home at (2, 2) with an Axis airfield, target at (4, 2) with an Allied airfield and an enemy
// plane. The bomber has 15 tactical bombing points and 10 MP.
TEST_F(AirCommandTest, BombingRaidOnAnEnemyAirfield) {
    const int HC = 2, HR = 2, TC = 4, TR = 2;
    map->GetSit(HC, HR)->SetOwner(SIDE_AXIS);
    map->GetSit(TC, TR)->SetOwner(SIDE_ALLIED);
    map->InsertUnit(HC, HR, new MyMisc(MISC_PERM_AF3));
    map->InsertUnit(TC, TR, new MyMisc(MISC_PERM_AF6));
    auto *enemy = new MyAirUnit;
    enemy->SetSide(SIDE_ALLIED);
    enemy->SetName("Hurricane");
    map->InsertUnit(TC, TR, enemy);
    auto *kg = new MyAirUnit;
    kg->SetName("KG_3");
    kg->SetAirType(AIR_BOMBER);
    kg->SetTacticalBombing(15);
    kg->SetMA(10);
    kg->SetMP(10);
    kg->SetSide(SIDE_AXIS);
    map->InsertUnit(HC, HR, kg);

    SelectIn(HC, HR, kg);
    wxTEST_DIALOG(Send(CM_TAKEOFF), ExpectDlg<TakeOffDlg>([](TakeOffDlg *d) {
                      d->InitDialog();
                      Choose(dynamic_cast<wxRadioButton *>(d->FindWindow(ID_TAKEOFF_BOMBING)));
                      return wxID_OK;
                  }));
    ASSERT_EQ(1, kg->IsFlying());

    // Two hexes east, one MP each: 10 - 2 = 8. The current hex follows the plane to (4, 2).
    map->AirMove(DIR_E);
    map->AirMove(DIR_E);
    EXPECT_EQ(wxPoint(TC, TR), cur);
    EXPECT_EQ(8, kg->GetMP());
    EXPECT_EQ(kg, LineSelected);
    // In the target's list only the bomber's row is selected, not the enemy plane's.
    EXPECT_EQ(1, list->IsRowSelected(RowOf(kg)));
    EXPECT_EQ(0, list->IsRowSelected(RowOf(enemy)));

    // The airbase mission sets the orders and marks the hex as an air target.
    wxTEST_DIALOG(Send(CM_ASSIGNMISSION), ExpectDlg<AirMissionDlg>([](AirMissionDlg *d) {
                      d->InitDialog();
                      Choose(dynamic_cast<wxRadioButton *>(d->FindWindow(ID_AM_AIRBASE)));
                      return wxID_OK;
                  }));
    EXPECT_EQ(MISSION_AIRFIELD, kg->GetOrders());
    EXPECT_EQ(1, map->GetSit(TC, TR)->IsAirTarget());

    Phase = PHASE_COMBAT;
    // The prompt offers the bomber's 15 points, the die reads 6, and two messages report the hit.
    // The raid then leaves one airfield hit, a hit marker, no air target, an empty selection,
    // cleared orders and 10 MP on the bomber.
    wxTEST_DIALOG(Send(CM_RESOLVEBOMBING), ExpectDlg<wxTextEntryDialog>([](wxTextEntryDialog *d) {
                      EXPECT_EQ("15", Bytes(d->GetValue()));
                      return wxID_OK;
                  }),
                  ExpectDlg<Die2Dlg>([](Die2Dlg *d) {
                      d->InitDialog();
                      dynamic_cast<wxTextCtrl *>(d->FindWindow(ID_DIE2_FIRST))->SetValue("6");
                      return wxID_OK;
                  }),
                  ExpectMessage("*** BLAM ***\n\n(die roll was 6)", "HXM", wxOK, wxID_OK),
                  ExpectMessage("One hit damage done to the airfield", "HXM", wxOK, wxID_OK));
    EXPECT_EQ(1, map->GetSit(TC, TR)->GetAFHits());
    EXPECT_TRUE(HasHitMarker(TC, TR));
    EXPECT_EQ(0, map->GetSit(TC, TR)->IsAirTarget());
    EXPECT_EQ(nullptr, LineSelected);
    EXPECT_EQ(0, kg->GetOrders());
    EXPECT_EQ(10, kg->GetMP());

    // Home again: the plane was back in the stack of the target.
    Phase = PHASE_MOVEMENT;
    // The bomber is picked again from the target's stack.
    SelectIn(TC, TR, kg);
    ASSERT_EQ(kg, LineSelected);
    map->AirMove(DIR_W);
    map->AirMove(DIR_W);
    EXPECT_EQ(wxPoint(HC, HR), cur);
    // Landing leaves the plane on the ground with no MP and not operative.
    Send(CM_LAND);
    EXPECT_EQ(0, kg->IsFlying());
    EXPECT_EQ(0, kg->GetMP());
    EXPECT_EQ(0, kg->IsOperative());
    // Unselecting returns the bomber to a stack, so the search below can find it in the home hex.
    list->UnselectAll();
    bool home = false;
    for (Counter *k = map->GetSit(HC, HR)->GetStack(); k; k = k->GetNext())
        home = home || k == kg;
    EXPECT_TRUE(home);
}

}  // namespace
