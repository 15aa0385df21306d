// Editing counters from the unit list on a real frame: Edit Unit opens the
// counter's own dialog, parented on the map window, and what the user
// confirms shows in the list.
#include "framefixture.h"

#include "dialogs/airunitdlg.h"
#include "dialogs/fleetdlg.h"
#include "dialogs/miscdlg.h"
#include "dialogs/notedlg.h"
#include "dialogs/ptsdlg.h"
#include "dialogs/rpdlg.h"
#include "dialogs/shipdlg.h"
#include "model/airunit.h"
#include "model/misc.h"
#include "model/note.h"
#include "model/pts.h"
#include "model/rp.h"
#include "model/ship.h"
#include "model/sit.h"
#include "tests/dialogs/controlevents.h"
#include "tests/dialogs/dlgexpect.h"

#include <wx/textctrl.h>

#include <functional>

namespace {

// Fixture for counter edits: each test gets a real frame, keeps its unit list and map window, and
// starts in the setup phase.
class CounterEditTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        MakeFrame();
        list = frame->GetUnitWindow();
        map = frame->GetMap();
        Phase = PHASE_SETUP;
    }
    void TearDown() override {
        // The null check covers a SetUp that stopped before the list was fetched; the selection is
        // cleared before the base teardown runs.
        if (list)
            list->UnselectAll();
        FrameTest::TearDown();
    }

    MyUnitWindow *list = nullptr;
    MyMap *map = nullptr;
};

// Compares two list pictures pixel by pixel. A size difference counts as a change without reading
// any pixel, so a 10x4 picture never equals a 10x5 one.
bool SamePicture(const HxCanvas &a, const HxCanvas &b) {
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight())
        return false;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (!(a.GetPixel(x, y) == b.GetPixel(x, y)))
                return false;
    return true;
}

// The dialog found as the one a kind opens, with the map window as its
// parent; the edit is made and confirmed.
template <class Dlg> ExpectDlg<Dlg> Confirm(MyMap *map, std::function<void(Dlg *)> edit) {
    // The lambda copies map and edit, so the expectation still holds them after Confirm returns.
    // InitDialog runs first so the controls hold the counter's values before the edit overwrites
    // one. Returning wxID_OK confirms the dialog.
    return ExpectDlg<Dlg>([map, edit](Dlg *d) {
        EXPECT_EQ(map, d->GetParent());
        d->InitDialog();
        edit(d);
        return wxID_OK;
    });
}

TEST_F(CounterEditTest, EditUnitOpensEachKindsDialogAndTheListShowsTheChange) {
    // Each case names a counter kind, the side that owns it, how to build it, the dialog
    // expectation for Edit Unit, and the check that the confirmed edit reached the counter.
    struct Case {
        const char *name;
        int side;
        std::function<Counter *()> make;
        std::function<void(MyMap *)> edit;  // runs Edit Unit under its expectation
        std::function<bool(Counter *)> changed;
    };
    // Edit Unit is sent to the frame as a command and acts on the list's selected row.
    auto editUnit = [this] { Send(CM_EDITUNIT); };
    const Case cases[] = {
        {"fort", SIDE_AXIS, [] { return new MyMisc(MISC_FORT); },
         [&](MyMap *m) {
             // Pressing the dialog's button at index 6 must leave the fort as MISC_PERM_AF9.
             wxTEST_DIALOG(editUnit(), Confirm<MiscDlg>(m, [](MiscDlg *d) { Choose(d->GetButton(6)); }));
         },
         [](Counter *c) { return static_cast<MyMisc *>(c)->GetType() == MISC_PERM_AF9; }},
        {"note", SIDE_AXIS, [] { return new MyNote; },
         [&](MyMap *m) {
             wxTEST_DIALOG(editUnit(), Confirm<NoteDlg>(m, [](NoteDlg *d) { d->GetCaptionField()->SetValue("Plan B"); }));
         },
         [](Counter *c) { return std::string("Plan B") == static_cast<MyNote *>(c)->GetTitle(); }},
        {"resource points", SIDE_AXIS, [] { return new MyRP; },
         [&](MyMap *m) {
             wxTEST_DIALOG(editUnit(), Confirm<RpDlg>(m, [](RpDlg *d) { d->GetPointsField()->SetValue("7"); }));
         },
         [](Counter *c) { return static_cast<MyRP *>(c)->GetPoints() == 7; }},
        {"status marker", SIDE_AXIS, [] { return new MyPts; },
         [&](MyMap *m) {
             wxTEST_DIALOG(editUnit(), Confirm<PtsDlg>(m, [](PtsDlg *d) { d->GetCaptionField()->SetValue("Flak"); }));
         },
         [](Counter *c) { return std::string("Flak") == static_cast<MyPts *>(c)->GetCaption(); }},
        {"air group", SIDE_AXIS,
         [] {
             auto *a = new MyAirUnit;
             a->SetName("StG 1");
             a->SetRange(10);
             return a;
         },
         [&](MyMap *m) {
             wxTEST_DIALOG(editUnit(), Confirm<MyAddAirUnit>(m, [](MyAddAirUnit *d) {
                               d->GetField(ID_AIR_ATTACK)->SetValue("9");
                               // The preview must already show the new attack before OK is
                               // pressed, not only after.
                               EXPECT_EQ(9, d->GetPreview().GetAttack());
                           }));
         },
         [](Counter *c) { return c->GetAttack() == 9; }},
        {"ship", SIDE_AXIS,
         [] {
             auto *s = new MyShip;
             // The same MyShip type opens ShipDlg with class 5 and FleetDlg with FLEET_BASE + 1,
             // so the class decides which dialog Edit Unit opens.
             s->SetClass(5);
             return s;
         },
         [&](MyMap *m) {
             wxTEST_DIALOG(editUnit(), Confirm<ShipDlg>(m, [](ShipDlg *d) { d->GetField(ID_SHIP_NAME)->SetValue("Tirpitz"); }));
         },
         [](Counter *c) { return std::string("Tirpitz") == static_cast<MyShip *>(c)->GetNameText(); }},
        {"fleet", SIDE_ALLIED,
         [] {
             auto *s = new MyShip;
             s->SetClass(FLEET_BASE + 1);
             return s;
         },
         [&](MyMap *m) {
             wxTEST_DIALOG(editUnit(), Confirm<FleetDlg>(m, [](FleetDlg *d) { d->GetField(ID_FLEET_NAME)->SetValue("Force K"); }));
         },
         [](Counter *c) { return std::string("Force K") == static_cast<MyShip *>(c)->GetNameText(); }},
    };
    // Each case gets its own hex in row 3 (columns 2, 4, ... 14 for the seven cases), so counters
    // from earlier cases never share the stack being edited.
    int col = 2;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        CurrentPlayer = k.side;
        Counter *c = k.make();
        c->SetSide(k.side);
        map->GetSit(col, 3)->SetOwner(k.side);  // markers take the owner's side
        map->InsertUnit(col, 3, c);
        cur = wxPoint(col, 3);
        // The list holds only this hex's stack, and the new counter is its one counter, so row 0
        // is the counter under test.
        list->Clear();
        list->AddUnits(map->GetSit(col, 3)->GetStack());
        list->SelectRow(0, 0);
        // This picture is the list before the edit; a picture that stays the same would mean the
        // list never redrew the change.
        const HxCanvas before = list->GetRowsPicture();
        k.edit(map);
        EXPECT_TRUE(k.changed(c));
        EXPECT_FALSE(SamePicture(before, list->GetRowsPicture()));
        // DialogActive must be back at 0 once the confirmed dialog has closed.
        EXPECT_EQ(0, DialogActive);
        list->UnselectAll();
        col += 2;
    }
}

}  // namespace
