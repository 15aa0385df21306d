#include "dialogs/miscdlg.h"
#include "mapview/appstate.h"
#include "tests/dialogs/controlevents.h"
#include "tests/dialogs/dlgexpect.h"

#include <wx/radiobut.h>

namespace {

class MiscDlgTest : public HxmTest {
  protected:
    void SetUp() override {
        HxmTest::SetUp();
        DialogActive = 0;
        MiscDlgData = MiscChoices();
    }
};

// The button shown chosen; -1 for none.
int ChosenButton(MiscDlg *d) {
    int chosen = -1, count = 0;
    for (int i = 0; i < MiscDlg::Buttons; ++i)
        if (d->GetButton(i)->GetValue()) {
            chosen = i;
            ++count;
        }
    EXPECT_LE(count, 1);
    return chosen;
}

TEST_F(MiscDlgTest, NineButtonsOfOneGroupAndNoDefault) {
    MyMisc fort(MISC_FORT);
    wxTEST_DIALOG(fort.Edit(), ExpectDlg<MiscDlg>([](MiscDlg *d) {
                      d->InitDialog();
                      EXPECT_EQ("Construct Properties", Bytes(d->GetTitle()));
                      const struct {
                          const char *label;
                          int id;
                      } rows[] = {{"Fort", 1},      {"Improved fort", 7}, {"Fieldworks", 8},
                                  {"Entrenchment", 9}, {"Permanent airfield, 3 capacity", 2},
                                  {"Perm AF 6", 5}, {"Perm AF 9", 6},     {"Perm AF 12", 4},
                                  {"Zeppelin base", 10}};
                      for (int i = 0; i < MiscDlg::Buttons; ++i) {
                          EXPECT_EQ(rows[i].label, Bytes(d->GetButton(i)->GetLabel()));
                          EXPECT_EQ(rows[i].id, d->GetButton(i)->GetId());
                          EXPECT_TRUE(d->GetButton(i)->IsShown());
                      }
                      // One group: choosing the last clears the first.
                      Choose(d->GetButton(8));
                      EXPECT_FALSE(d->GetButton(0)->GetValue());
                      EXPECT_EQ(nullptr, d->GetDefaultItem());
                      EXPECT_TRUE(ButtonOf(d, wxID_OK) && ButtonOf(d, wxID_CANCEL));
                      EXPECT_EQ(0, DialogActive);  // nothing to type into
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(0, DialogActive);
}

TEST_F(MiscDlgTest, TheMarkerOpensWithItsTypeAndOKGivesTheChoice) {
    // Buttons by their position: 0 Fort, 1 Improved fort, 2 Fieldworks,
    // 3 Entrenchment, 4 Perm AF 3, 5 Perm AF 6, 6 Perm AF 9, 7 Perm AF 12,
    // 8 Zeppelin base.
    const struct Case {
        int type;
        int shown;   // the button chosen at open, -1 none
        int choose;  // the button the user chooses, -1 none
        int stored;
    } cases[] = {
        {MISC_FORT, 0, 6, MISC_PERM_AF9},
        {MISC_PERM_AF9, 6, -1, MISC_PERM_AF9},
        {MISC_FIELDWORKS, 2, -1, MISC_FIELDWORKS},
        // Right after a fieldworks: its own button alone.
        {MISC_ENTRENCHMENT, 3, -1, MISC_ENTRENCHMENT},
        {MISC_IMPROVED_FORT, 1, 4, MISC_PERM_AF3},
        {MISC_PERM_AF3, 4, 7, MISC_PERM_AF12},
        {MISC_PERM_AF12, 7, 5, MISC_PERM_AF6},
        {MISC_ZEPPELIN_BASE, 8, -1, MISC_ZEPPELIN_BASE},
        {MISC_ENTRENCHMENT, 3, 8, MISC_ZEPPELIN_BASE},
        // A temporary airfield has no button of its own: it stays one
        // unless "Fort" is chosen.
        {MISC_TEMP_AF, -1, -1, MISC_TEMP_AF},
        {MISC_TEMP_AF, -1, 8, MISC_TEMP_AF},
        {MISC_TEMP_AF, -1, 0, MISC_FORT},
        // Nor do a balloon barrage and a contested hex: without a choice
        // they keep their type.
        {MISC_BALLOON_BARRAGE, -1, -1, MISC_BALLOON_BARRAGE},
        {MISC_CONTESTED, -1, -1, MISC_CONTESTED},
        {MISC_BALLOON_BARRAGE, -1, 4, MISC_PERM_AF3},
        {MISC_CONTESTED, -1, 2, MISC_FIELDWORKS},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " choose " << c.choose);
        MyMisc marker(c.type);
        int result = 0;
        wxTEST_DIALOG(result = marker.Edit(), ExpectDlg<MiscDlg>([&](MiscDlg *d) {
                          d->InitDialog();
                          EXPECT_EQ(c.shown, ChosenButton(d));
                          if (c.choose >= 0)
                              Choose(d->GetButton(c.choose));
                          return wxID_OK;
                      }));
        EXPECT_EQ(1, result);
        EXPECT_EQ(c.stored, marker.GetType());
    }
}

TEST_F(MiscDlgTest, CancelKeepsTheType) {
    MyMisc marker(MISC_FIELDWORKS);
    int result = -1;
    wxTEST_DIALOG(result = marker.Edit(), ExpectDlg<MiscDlg>([](MiscDlg *d) {
                      d->InitDialog();
                      Choose(d->GetButton(0));
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(0, result);
    EXPECT_EQ(MISC_FIELDWORKS, marker.GetType());
    EXPECT_EQ(1, MiscDlgData.fieldworks);  // the record as the opener filled it
    EXPECT_EQ(0, MiscDlgData.fort);
}

TEST_F(MiscDlgTest, MulberryHasNothingToEdit) {
    MyMisc mulberry(MISC_MULBERRY);
    int result = 0;
    wxTEST_DIALOG(result = mulberry.Edit(),
                  ExpectMessage("Mulberry does not have any editable properties", "HXM", wxOK, wxID_OK));
    EXPECT_EQ(1, result);
    EXPECT_EQ(MISC_MULBERRY, mulberry.GetType());
}

}  // namespace
