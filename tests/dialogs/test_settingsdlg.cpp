// The Settings dialog: its layout, every record byte into its control and
// back, the tile list and the quick-scroll speed.
#include "dialogs/settingsdlg.h"
#include "tests/dialogs/controlevents.h"
#include "tests/dialogs/dlgexpect.h"

#include <wx/statbox.h>

#include <cstring>

namespace {

using SettingsDlgTest = DialogTest;

// A check box of the record: its byte, its control and its label.
struct BoxField {
    // A pointer to a member byte of the record, so one table drives both the load check and the
    // store check.
    unsigned char DisplayOptionsDlgRecord::*byte;
    // A pointer to the const getter that returns this box's control.
    wxCheckBox *(DisplayOptionsDlg::*control)() const;
    const char *label;
    const char *group;  // "" outside a box
    const char *name;   // every control has the id -1: its name tells it apart
};

// Ten check boxes, each tested the same way by the loops below.
const BoxField Boxes[] = {
    {&DisplayOptionsDlgRecord::oldSymbols, &DisplayOptionsDlg::GetOldSymbolsBox,
     "Old HXM style flagpoles instead of counters on map", "Graphics", "OldMapSymbols"},
    {&DisplayOptionsDlgRecord::corpsMarkers, &DisplayOptionsDlg::GetCorpsMarkersBox,
     "Show corps markers displayig stack strength on map", "Graphics", "UseCorpsMarkers"},
    {&DisplayOptionsDlgRecord::weatherGraphics, &DisplayOptionsDlg::GetWeatherBox, "Weather aware map graphics",
     "Graphics", "ShowWeather"},
    {&DisplayOptionsDlgRecord::quickScroll, &DisplayOptionsDlg::GetQuickScrollBox,
     "Enable Quickscroll (by moving mouse while pressing left button)", "Quickscroll", "QScrollEna"},
    {&DisplayOptionsDlgRecord::mirror, &DisplayOptionsDlg::GetMirrorBox, "Mirror directions", "Quickscroll", "QScrollMir"},
    {&DisplayOptionsDlgRecord::grayHexes, &DisplayOptionsDlg::GetGrayHexesBox, "Gray unreachable hexes",
     "Movement", "GrayHexes"},
    {&DisplayOptionsDlgRecord::clickToMove, &DisplayOptionsDlg::GetClickToMoveBox,
     "Mouse click moves selected units", "Movement", "ClickToMove"},
    {&DisplayOptionsDlgRecord::showMps, &DisplayOptionsDlg::GetShowMpsBox, "Show Mp's on map", "Movement", "ShowMpsOnMap"},
    {&DisplayOptionsDlgRecord::transparentText, &DisplayOptionsDlg::GetTransparentTextBox,
     "Transparent stack strength text background", "", "TransparentText"},
    {&DisplayOptionsDlgRecord::backups, &DisplayOptionsDlg::GetBackupsBox,
     "Make backup copy ('name.bak') of the scenario file when saving", "", "MakeBackups"},
};

// A control's group is the wxStaticBox that is its parent window. A control placed outside any box
// gives "".
std::string GroupOf(wxWindow *w) {
    auto *box = dynamic_cast<wxStaticBox *>(w->GetParent());
    return box ? Bytes(box->GetLabel()) : std::string();
}

TEST_F(SettingsDlgTest, ControlsInTheirGroups) {
    DisplayOptionsDlg dlg(frame);
    wxTEST_DIALOG(dlg.ShowModal(), ExpectDlg<DisplayOptionsDlg>([](DisplayOptionsDlg *d) {
                      EXPECT_EQ("Settings", Bytes(d->GetTitle()));
                      for (const BoxField &b : Boxes) {
                          wxCheckBox *box = (d->*b.control)();
                          EXPECT_EQ(b.label, Bytes(box->GetLabel()));
                          EXPECT_EQ(b.name, Bytes(box->GetName())) << b.label;
                          EXPECT_EQ(b.group, GroupOf(box)) << b.label;
                      }
                      EXPECT_EQ("Graphics", GroupOf(d->GetTileList()));
                      EXPECT_EQ((std::vector<std::string>{"Standard HXM tiles", "Tiles by Vendo K. Ruml"}),
                                EntriesOf(d->GetTileList()));
                      EXPECT_EQ((std::vector<std::string>{"Map tiles:"}), TextsOf(d));
                      const struct {
                          wxRadioButton *button;
                          const char *label, *group, *name;
                      } radios[] = {
                          {d->GetAxisAttackButton(), "Show attack strength", "Axis corps markers", "AxisAttack"},
                          {d->GetAxisDefenceButton(), "Show defence strength", "Axis corps markers", "AxisDefence"},
                          {d->GetAlliedAttackButton(), "Show attack strength", "Allied corps markers", "AlliedAttack"},
                          {d->GetAlliedDefenceButton(), "Show defence strength", "Allied corps markers",
                           "AlliedDefence"}};
                      for (const auto &r : radios) {
                          EXPECT_EQ(r.label, Bytes(r.button->GetLabel()));
                          EXPECT_EQ(r.group, GroupOf(r.button));
                          EXPECT_EQ(r.name, Bytes(r.button->GetName()));
                      }
                      // The boxes of the pairs lie in the "Graphics" box.
                      EXPECT_EQ("Graphics", GroupOf(d->GetAxisAttackButton()->GetParent()));
                      EXPECT_EQ(nullptr, d->GetDefaultItem());
                      return wxID_CANCEL;
                  }));
}

TEST_F(SettingsDlgTest, EveryByteTravelsToItsControlAndBack) {
    for (const BoxField &b : Boxes) {
        for (unsigned char on : {0, 1}) {
            // Zeroes the whole record, including the tile set and both corps-marker pairs, so
            // nothing from the last case carries over.
            memset(&DisplayOptionsDlgData, 0, sizeof DisplayOptionsDlgData);
            // Every other byte the opposite way, so a swapped field shows;
            // after the box is toggled all bytes agree.
            for (const BoxField &other : Boxes)
                DisplayOptionsDlgData.*other.byte = !on;
            DisplayOptionsDlgData.*b.byte = on;
            // Turns on one byte of each corps-marker pair; the pair tests show that one button of
            // each pair is always set from the record.
            DisplayOptionsDlgData.axisAttack = DisplayOptionsDlgData.alliedDefence = 1;
            DisplayOptionsDlg dlg(frame);
            wxTEST_DIALOG(dlg.ShowModal(), ExpectDlg<DisplayOptionsDlg>([&](DisplayOptionsDlg *d) {
                              d->InitDialog();
                              // The byte is 0 or 1, so on == 1 is the state the box must show.
                              EXPECT_EQ(on == 1, (d->*b.control)()->GetValue()) << b.label;
                              Tick((d->*b.control)(), !on);
                              return wxID_OK;
                          }));
            // StoreValues copies the controls back into DisplayOptionsDlgData. It is called after
            // ShowModal has returned.
            dlg.StoreValues();
            for (const BoxField &other : Boxes)
                EXPECT_EQ(!on, DisplayOptionsDlgData.*other.byte) << b.label << " / " << other.label;
        }
    }
}

TEST_F(SettingsDlgTest, CorpsMarkerPairsAreGroupsOfTheirOwn) {
    // Choosing the Axis defence button must give axisAttack 0. Choosing the Allied attack button
    // must give alliedAttack 1. In the other cases the record's value stays. A choice in one pair
    // never moves the other pair.
    const struct Case {
        int axisAttack, alliedAttack;  // record: 1 the attack byte, 0 the defence byte
        bool chooseAxisDefence, chooseAlliedAttack;
    } cases[] = {{1, 1, true, false}, {0, 1, false, false}, {1, 0, false, true}, {0, 0, true, true}};
    for (const Case &c : cases) {
        memset(&DisplayOptionsDlgData, 0, sizeof DisplayOptionsDlgData);
        DisplayOptionsDlgData.axisAttack = c.axisAttack;
        DisplayOptionsDlgData.axisDefence = !c.axisAttack;
        DisplayOptionsDlgData.alliedAttack = c.alliedAttack;
        DisplayOptionsDlgData.alliedDefence = !c.alliedAttack;
        DisplayOptionsDlg dlg(frame);
        wxTEST_DIALOG(dlg.ShowModal(), ExpectDlg<DisplayOptionsDlg>([&](DisplayOptionsDlg *d) {
                          d->InitDialog();
                          EXPECT_EQ(c.axisAttack == 1, d->GetAxisAttackButton()->GetValue());
                          EXPECT_EQ(c.alliedAttack == 1, d->GetAlliedAttackButton()->GetValue());
                          if (c.chooseAxisDefence)
                              Choose(d->GetAxisDefenceButton());
                          if (c.chooseAlliedAttack)
                              Choose(d->GetAlliedAttackButton());
                          return wxID_OK;
                      }));
        dlg.StoreValues();
        // The expected attack byte for each side; the defence byte is always its negation.
        const int axis = c.chooseAxisDefence ? 0 : c.axisAttack;
        const int allied = c.chooseAlliedAttack ? 1 : c.alliedAttack;
        EXPECT_EQ(axis, DisplayOptionsDlgData.axisAttack);
        EXPECT_EQ(!axis, DisplayOptionsDlgData.axisDefence);
        EXPECT_EQ(allied, DisplayOptionsDlgData.alliedAttack);
        EXPECT_EQ(!allied, DisplayOptionsDlgData.alliedDefence);
    }
}

TEST_F(SettingsDlgTest, TileListAndQuickScrollSpeed) {
    // tileSet 0 and 1 select those list rows. 2 and -1 lie outside the two entries, show no
    // selection (-1) and store -1. In these cases the speed is held within 1 to 4: 9 gives 4, 0
    // and -5 give 1, and 3 and 4 stay.
    const struct Case {
        int tileSet, shown, speed, speedAfter;
    } cases[] = {{0, 0, 9, 4}, {1, 1, 0, 1}, {2, -1, 3, 3}, {-1, -1, -5, 1}, {0, 0, 4, 4}};
    for (const Case &c : cases) {
        memset(&DisplayOptionsDlgData, 0, sizeof DisplayOptionsDlgData);
        DisplayOptionsDlgData.tileSet = c.tileSet;
        DisplayOptionsDlg dlg(frame);
        // A new dialog reads 2 before any set, whatever the previous case stored.
        EXPECT_EQ(2, dlg.GetQuickScrollSpeed());
        dlg.SetQuickScrollSpeed(c.speed);
        wxTEST_DIALOG(dlg.ShowModal(), ExpectDlg<DisplayOptionsDlg>([&](DisplayOptionsDlg *d) {
                          d->InitDialog();
                          EXPECT_EQ(c.shown, d->GetTileList()->GetSelection()) << c.tileSet;
                          return wxID_OK;
                      }));
        dlg.StoreValues();
        EXPECT_EQ(c.shown, DisplayOptionsDlgData.tileSet);
        // The held speed is checked after StoreValues.
        EXPECT_EQ(c.speedAfter, dlg.GetQuickScrollSpeed());
    }
}

}  // namespace
