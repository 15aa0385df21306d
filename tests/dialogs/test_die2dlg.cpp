// The two-dice and target dialogs.
#include "tests/dialogs/dlgexpect.h"

#include "dialogs/die2dlg.h"
#include "dialogs/targetdlg.h"
#include "mapview/appstate.h"
#include "model/airunit.h"

#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Die2DlgTest = DialogTest;

TEST_F(Die2DlgTest, TypedDiceClampedAndRead) {
    struct Case {
        const char *typed;
        int die;
    } cases[] = {{"9", 6}, {"0", 1}, {"-2", 1}, {"abc", 1}, {"  4", 4}, {"3x", 3}};
    for (const Case &k : cases) {
        Die2Dlg d(frame);
        d.InitDialog();
        // Both fields get the same text, so both dice are checked: values clamp into 1 to 6, text
        // with no leading number gives 1, leading spaces are skipped and trailing characters
        // ignored.
        Field(&d, ID_DIE2_FIRST)->SetValue(k.typed);
        Field(&d, ID_DIE2_SECOND)->SetValue(k.typed);
        d.ReadDice();
        EXPECT_EQ(k.die, d.GetDie1()) << k.typed;
        EXPECT_EQ(k.die, d.GetDie2()) << k.typed;
    }
}

// An empty field rolls, in one-die mode the second one as well.
TEST_F(Die2DlgTest, EmptyFieldsRoll) {
    // Seeding twice makes the dialog's rolls repeat the two values drawn here, first die then
    // second.
    srand(1);
    const int first = rand() % 6 + 1, second = rand() % 6 + 1;
    srand(1);
    Die2Dlg d(frame);
    d.SetOneDie(1);
    d.InitDialog();
    d.ReadDice();
    EXPECT_EQ(first, d.GetDie1());
    EXPECT_EQ(second, d.GetDie2());
}

TEST_F(Die2DlgTest, OneDieModeAndRandom) {
    Die2Dlg d(frame);
    d.SetOneDie(1);
    d.SetDescription(std::string(250, 'x').c_str());
    d.InitDialog();
    EXPECT_EQ(1, DialogActive);
    // A 250-character description is cut to 199 characters.
    EXPECT_EQ(std::string(199, 'x'), Bytes(Field(&d, ID_DIE2_DESCRIPTION)->GetValue()));
    EXPECT_FALSE(d.FindWindow(ID_DIE2_SECOND)->IsThisEnabled());
    EXPECT_FALSE(d.FindWindow(ID_DIE2_SECOND_LABEL)->IsThisEnabled());
    wxCommandEvent click(wxEVT_BUTTON, ID_DIE2_RANDOM);
    // In one-die mode the Random button fills only the first field.
    d.GetEventHandler()->ProcessEvent(click);
    const int rolled = atoi(Bytes(Field(&d, ID_DIE2_FIRST)->GetValue()).c_str());
    EXPECT_GE(rolled, 1);
    EXPECT_LE(rolled, 6);
    EXPECT_EQ("", Bytes(Field(&d, ID_DIE2_SECOND)->GetValue()));

    // Two dice: both filled; a new opening empties them.
    d.SetOneDie(2);
    d.InitDialog();
    EXPECT_TRUE(d.FindWindow(ID_DIE2_SECOND)->IsThisEnabled());
    d.GetEventHandler()->ProcessEvent(click);
    EXPECT_NE("", Bytes(Field(&d, ID_DIE2_SECOND)->GetValue()));
    d.InitDialog();
    EXPECT_EQ("", Bytes(Field(&d, ID_DIE2_FIRST)->GetValue()));
}

TEST_F(Die2DlgTest, TargetListOffersTheFirstFifty) {
    std::vector<std::unique_ptr<MyAirUnit>> planes;
    TargetDlg d(frame);
    // Sixty counters go in but only fifty rows are listed; the unique_ptrs keep the planes alive
    // while the dialog holds their pointers.
    for (int i = 0; i < 60; ++i) {
        planes.emplace_back(new MyAirUnit);
        planes.back()->SetName(("P" + std::to_string(i)).c_str());
        d.AddCounter(planes.back().get());
    }
    // No counter is selected before InitDialog and StoreSelection.
    EXPECT_EQ(nullptr, d.GetSelectedCounter());
    d.InitDialog();
    EXPECT_EQ(50u, d.GetList()->GetCount());
    EXPECT_EQ(0, d.GetList()->GetSelection());
    EXPECT_NE(std::string::npos, Bytes(d.GetList()->GetString(49)).find("P49"));
    // StoreSelection maps the selected row back to its counter, row 0 after init, and gives null
    // when no row is selected.
    d.StoreSelection();
    EXPECT_EQ(planes[0].get(), d.GetSelectedCounter());
    d.GetList()->SetSelection(7);
    d.StoreSelection();
    EXPECT_EQ(planes[7].get(), d.GetSelectedCounter());
    d.GetList()->SetSelection(wxNOT_FOUND);
    d.StoreSelection();
    EXPECT_EQ(nullptr, d.GetSelectedCounter());
}

}  // namespace
