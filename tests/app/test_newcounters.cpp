// New units, air groups, resource points and ships in the selected hex: the
// refusals, the property dialog's OK and Cancel, and where an accepted
// counter ends up. On a real frame, whose unit list lists the new counter.
#include "framemapfixture.h"

#include "dialogs/airunitdlg.h"
#include "dialogs/fleetdlg.h"
#include "dialogs/rpdlg.h"
#include "dialogs/unitdlg.h"
#include "model/hex.h"
#include "model/hextype.h"
#include "model/unit.h"
#include "tests/dialogs/dlgexpect.h"

#include <wx/ctrlsub.h>
#include <wx/textctrl.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace {

// Answers message boxes from a script and keeps "caption|text" of each;
// a question without a scripted answer gets Cancel (or No). Any other
// dialog is a fault here: it is noted and cancelled.
class Answers : public wxModalDialogHook {
  public:
    // Registers as the modal dialog hook for as long as it lives and unregisters in its
    // destructor, so each scope gets its own script.
    explicit Answers(std::deque<int> answers = {}) : answers(std::move(answers)) { Register(); }
    ~Answers() override { Unregister(); }
    std::vector<std::string> shown;
    std::deque<int> answers;

  protected:
    int Enter(wxDialog *dlg) override {
        auto *m = dynamic_cast<wxMessageDialog *>(dlg);
        if (!m) {
            // Any other dialog is recorded by its title and cancelled, so an unexpected dialog
            // shows up as a mismatch in shown.
            shown.push_back("dialog " + Bytes(dlg->GetTitle()));
            return wxID_CANCEL;
        }
        shown.push_back(Bytes(m->GetCaption()) + "|" + Bytes(m->GetMessage()));
        const long style = m->GetMessageDialogStyle();
        // A box with only OK is answered OK and takes no scripted answer.
        if (!(style & (wxYES_NO | wxCANCEL)))
            return wxID_OK;
        // With the script empty, a Yes/No box gets No and an OK/Cancel box gets Cancel; the
        // inland-ship refusal relies on the latter.
        const int answer = answers.empty() ? ((style & wxYES_NO) ? wxID_NO : wxID_CANCEL) : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
    void Exit(wxDialog *) override {}
};

// SEA_QUESTION + 4 skips "HXM|" (four characters) where only the text is needed, as in the OK case
// below.
const char *const SEA_QUESTION = "HXM|There seems to be no sea/harbor here,\nare you sure you want to place ships here?";

class NewCounterTest : public FrameMapTest {
  protected:
    MyHex *Hex(int c, int r) { return map->GetHex(c, r); }
    void Terrain(int c, int r, int t) { Hex(c, r)->SetTerrainType(t); }
    // A dot city: an airfield of capacity 3.
    void Airfield(int c, int r) {
        auto *city = new MyCity;
        city->SetKind(CITY_DOT);
        city->SetName("Tessik");
        Hex(c, r)->AppendCity(city);
    }
};

TEST_F(NewCounterTest, RefusalsLeaveTheHexAsItWas) {
    struct Case {
        const char *name;
        int id;
        // Runs after the hex (2, 1) has been made Axis and selected, so it can override either.
        std::function<void()> setup;  // hex (2, 1) selected unless the setup says
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"unit, no hex", CM_NEWUNIT, [] { cur = wxPoint(-1, -1); },
         {"HXM|Select hex where yo want to add units first"}},
        {"unit at sea", CM_NEWUNIT, [this] { Terrain(2, 1, TERRAIN_SEA); },
         {"HXM|Your units can't float!"}},
        {"unit on restricted water", CM_NEWUNIT, [this] { Terrain(2, 1, TERRAIN_RESTRICTED_WATER); },
         {"HXM|Your units can't float!"}},
        {"air group, hex off the map", CM_NEWAIRGROUP, [] { cur = wxPoint(9, 1); },
         {"HXM|Select hex first!"}},
        {"air group without airfield", CM_NEWAIRGROUP, [] {},
         {"HXM|You can place planes only to airbases!"}},
        {"air group on an airfield bombed to nothing", CM_NEWAIRGROUP,
         [this] {
             Airfield(2, 1);
             map->GetSit(2, 1)->SetAFHits(3);
         },
         {"HXM|You can place planes only to airbases!"}},
        {"resource points, no hex", CM_NEWRESOURCEPOINTS, [] { cur = wxPoint(-1, -1); },
         {"HXM|Select hex first!"}},
        {"resource points at sea", CM_NEWRESOURCEPOINTS, [this] { Terrain(2, 1, TERRAIN_SEA); },
         {"HXM|Your resource points would sink!"}},
        {"ship, no hex", CM_NEWSHIP, [] { cur = wxPoint(-1, -1); }, {"HXM|Select hex first!"}},
        // Refused before the sea question, though the hex is inland.
        {"ship in an enemy hex", CM_NEWSHIP, [this] { map->GetSit(2, 1)->SetOwner(SIDE_ALLIED); },
         {"HXM|Can't add ships to enemy owned hex!"}},
        {"ship in a neutral sea hex", CM_NEWSHIP,
         [this] {
             Terrain(2, 1, TERRAIN_SEA);
             map->GetSit(2, 1)->SetOwner(SIDE_NEUTRAL);
         },
         {"HXM|Can't add ships to enemy owned hex!"}},
        {"ship inland, the question cancelled", CM_NEWSHIP, [] {}, {SEA_QUESTION}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        // A fresh map for each case drops the terrain, city and hits set by the earlier ones.
        map->FreeMap();
        map->AllocMap();
        map->GetSit(2, 1)->SetOwner(SIDE_AXIS);
        cur = wxPoint(2, 1);
        k.setup();
        // The owner is taken after setup, so the check below covers cases whose setup changes it.
        const int owner = map->GetSit(2, 1)->GetOwner();
        // Cleared so that any change made by a refused command shows up in the check at the end.
        map->modified = 0;
        Answers answers;
        Send(k.id);
        EXPECT_EQ(k.shown, answers.shown);
        EXPECT_EQ(nullptr, map->GetSit(2, 1)->GetStack());
        EXPECT_EQ(owner, map->GetSit(2, 1)->GetOwner());
        EXPECT_TRUE(Rows().empty());
        EXPECT_EQ(0, map->modified);
    }
}


TEST_F(NewCounterTest, DialogOKPlacesTheCounterAndCancelLeavesNothing) {
    struct Case {
        const char *name;
        int side;  // the player at the controls, who owns the hex unless it is a ship's
        int terrain;
        bool airfield;
        std::function<void(int answer)> run;  // the command under its expectations
        int kind;
        bool takesHex;
    };
    // The ASSERTs inside the lambda return only from the lambda, so a missing or empty list fails
    // the test without ending the dialog handler. Selecting the first entry gives each choice a
    // valid value.
    auto selectFirst = [](wxWindow *d, int id) {
        auto *list = dynamic_cast<wxControlWithItems *>(d->FindWindow(id));
        ASSERT_NE(nullptr, list);
        ASSERT_GT(list->GetCount(), 0u);
        list->SetSelection(0);
    };
    const std::vector<Case> cases = {
        {"unit", SIDE_AXIS, TERRAIN_CLEAR, false,
         [&](int answer) {
             wxTEST_DIALOG(Send(CM_NEWUNIT), ExpectDlg<MyUnitDlg>([&](MyUnitDlg *d) {
                               d->InitDialog();
                               selectFirst(d, ID_UD_TYPE);
                               selectFirst(d, ID_UD_NATIONALITY);
                               selectFirst(d, ID_UD_SIZE);
                               return answer;
                           }));
         },
         CNT_UNIT, true},
        {"air group", SIDE_ALLIED, TERRAIN_CLEAR, true,
         [this](int answer) {
             wxTEST_DIALOG(Send(CM_NEWAIRGROUP), ExpectDlg<MyAddAirUnit>([&](MyAddAirUnit *d) {
                               d->InitDialog();
                               d->GetField(ID_AIR_ATTACK)->SetValue("4");
                               return answer;
                           }));
         },
         CNT_AIRUNIT, true},
        {"resource points", SIDE_AXIS, TERRAIN_CLEAR, false,
         [this](int answer) {
             wxTEST_DIALOG(Send(CM_NEWRESOURCEPOINTS), ExpectDlg<RpDlg>([&](RpDlg *d) {
                               d->InitDialog();
                               d->GetPointsField()->SetValue("3");
                               return answer;
                           }));
         },
         CNT_RP, true},
        {"ship at sea", SIDE_ALLIED, TERRAIN_SEA, false,
         [this](int answer) {
             wxTEST_DIALOG(Send(CM_NEWSHIP), ExpectDlg<FleetDlg>([&](FleetDlg *d) {
                               d->InitDialog();
                               d->GetField(ID_FLEET_NAME)->SetValue("Force K");
                               return answer;
                           }));
         },
         CNT_SHIP, false},
        {"ship inland after OK to the question", SIDE_AXIS, TERRAIN_CLEAR, false,
         [this](int answer) {
             // The sea question comes first and is answered OK; only then does the fleet dialog
             // open.
             wxTEST_DIALOG(Send(CM_NEWSHIP),
                           ExpectMessage(SEA_QUESTION + 4, "HXM", wxOK | wxCANCEL, wxID_OK),
                           ExpectDlg<FleetDlg>([&](FleetDlg *d) {
                               d->InitDialog();
                               return answer;
                           }));
         },
         CNT_SHIP, false},
    };
    // Each case runs once answered OK and once answered Cancel.
    for (const Case &k : cases)
        for (int answer : {wxID_OK, wxID_CANCEL}) {
            SCOPED_TRACE(testing::Message() << k.name << (answer == wxID_OK ? " OK" : " Cancel"));
            map->FreeMap();
            map->AllocMap();
            list->Clear();
            Terrain(3, 2, k.terrain);
            if (k.airfield)
                Airfield(3, 2);
            CurrentPlayer = PhasingPlayer = k.side;
            // A ship's hex is its own side's already; the others start as
            // the other side's.
            const int ownerBefore = k.kind == CNT_SHIP ? k.side : 1 - k.side;
            map->GetSit(3, 2)->SetOwner(ownerBefore);
            cur = wxPoint(3, 2);
            map->modified = 0;
            k.run(answer);
            const std::vector<Counter *> stack = Stack(3, 2);
            // Cancel must leave the stack, the list, the owner and the modified flag as they were.
            if (answer != wxID_OK) {
                EXPECT_TRUE(stack.empty());
                EXPECT_TRUE(Rows().empty());
                EXPECT_EQ(ownerBefore, map->GetSit(3, 2)->GetOwner());
                EXPECT_EQ(0, map->modified);
                continue;
            }
            ASSERT_EQ(1u, stack.size());
            Counter *added = stack[0];
            EXPECT_EQ(k.kind, added->GetKind());
            EXPECT_EQ(k.side, added->GetSide());
            int c, r;
            added->GetPosition(&c, &r);
            EXPECT_EQ(wxPoint(3, 2), wxPoint(c, r));
            // Land counters take the hex for their side; a ship leaves the owner unchanged.
            EXPECT_EQ(k.takesHex ? k.side : ownerBefore, map->GetSit(3, 2)->GetOwner());
            EXPECT_EQ(std::vector<Counter *>{added}, Rows());
            EXPECT_EQ(nullptr, LineSelected);
            EXPECT_EQ(1, map->modified);
        }
}

// A new unit goes in after its equals in the hex's stack, and a hex held by
// the other side's ground units stays theirs.
TEST_F(NewCounterTest, NewUnitJoinsTheStackInOrder) {
    auto *enemy = new MyUnit;
    enemy->SetSize(SIZE_DIVISION);
    ListHex(1, 1, {enemy});
    // The hex is set as Allied and holds an Allied division.
    map->GetSit(1, 1)->SetOwner(SIDE_ALLIED);
    enemy->SetSide(SIDE_ALLIED);
    wxTEST_DIALOG(Send(CM_NEWUNIT), ExpectDlg<MyUnitDlg>([](MyUnitDlg *d) {
                      d->InitDialog();
                      for (int id : {ID_UD_TYPE, ID_UD_NATIONALITY})
                          dynamic_cast<wxControlWithItems *>(d->FindWindow(id))->SetSelection(0);
                      // The size is chosen as a battalion, and the new unit goes into the stack
                      // after the division.
                      dynamic_cast<wxControlWithItems *>(d->FindWindow(ID_UD_SIZE))->SetSelection(SIZE_BATTALION);
                      return wxID_OK;
                  }));
    const std::vector<Counter *> stack = Stack(1, 1);
    ASSERT_EQ(2u, stack.size());
    EXPECT_EQ(enemy, stack[0]);
    EXPECT_EQ(SIDE_AXIS, stack[1]->GetSide());
    // The Allied ground unit keeps the hex Allied, although the new unit is Axis.
    EXPECT_EQ(SIDE_ALLIED, map->GetSit(1, 1)->GetOwner());
    // The list shows the counters in their stack order.
    EXPECT_EQ(stack, Rows());
}

}  // namespace
