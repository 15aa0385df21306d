// The weather dialog: zones A to G through the record, the Zanth zones
// changed at once through the list's two prompts.
#include "dialogs/weatherdlg.h"
#include "model/gamestate.h"
#include "tests/dialogs/choiceexpect.h"
#include "tests/dialogs/controlevents.h"

#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>

#include <cstring>

namespace {

using WeatherDlgTest = DialogTest;

// The labels in weather-code order: the index is the code given to GetWeatherButton and the answer
// given to the prompt, so WEATHER_WINTER picks "Winter". The record's byte order differs, as the
// next test shows.
const std::vector<std::string> WeatherChoices = {"Clear", "Frost", "Mud", "Snow", "Winter"};

// Gives the list cell's text as bytes, so it can be compared with plain strings.
std::string Cell(wxListCtrl *list, int row, int column) { return Bytes(list->GetItemText(row, column)); }

// Adds each row to the selection without clearing earlier ones, which relies on the list allowing
// more than one selected row.
void SelectRows(wxListCtrl *list, std::initializer_list<int> rows) {
    for (int row : rows)
        list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

// Sends a button event for `id` through the dialog's own handler, so the handler runs at once as a
// click would. A prompt it opens is answered by the wxTEST_DIALOG wrapped around the call.
void Press(wxWindow *dlg, int id) {
    wxCommandEvent ev(wxEVT_BUTTON, id);
    ev.SetEventObject(dlg->FindWindow(id));
    dlg->GetEventHandler()->ProcessEvent(ev);
}

TEST_F(WeatherDlgTest, ShowsZonesAToGAndTheZanthList) {
    // The globals are set before the dialog is built, because the list is filled from Weather and
    // Ice. Row r shows zone ZANTH_FIRST_ZONE + r, so offset 24 appears as row 24, "Zone 25".
    Weather[ZANTH_FIRST_ZONE] = WEATHER_SNOW;
    Ice[ZANTH_FIRST_ZONE] = 1;
    Weather[ZANTH_FIRST_ZONE + 24] = WEATHER_FROST;
    // A code no name stands for shows no name.
    Weather[ZANTH_FIRST_ZONE + 3] = 9;
    WeatherDlg dlg(frame);
    wxTEST_DIALOG(dlg.ShowModal(), ExpectDlg<WeatherDlg>([](WeatherDlg *d) {
                      // Sends the dialog's init event, so the controls hold the data before they
                      // are read.
                      d->InitDialog();
                      EXPECT_EQ("Weather", Bytes(d->GetTitle()));
                      const std::vector<std::string> texts = TextsOf(d);
                      EXPECT_EQ("NOTE: 'Ice' means frozen rivers and lakes.", texts.at(0));
                      EXPECT_EQ("Valdra Weather Zones:", texts.at(1));
                      EXPECT_EQ("Zanth Weather Zones:", texts.back());
                      // Each of the zones A to G has its buttons inside a static box whose label
                      // is "Zone " plus the letter: z = 2 gives "Zone C".
                      for (int z = 0; z < WEATHER_DLG_ZONES; ++z) {
                          auto *box = dynamic_cast<wxStaticBox *>(d->GetWeatherButton(z, 0)->GetParent());
                          EXPECT_EQ(std::string("Zone ") + char('A' + z), box ? Bytes(box->GetLabel()) : "");
                          for (int code = 0; code < WEATHER_DLG_CHOICES; ++code)
                              EXPECT_EQ(WeatherChoices[code], Bytes(d->GetWeatherButton(z, code)->GetLabel()));
                          // The first button of each zone starts a new radio group, so choosing in
                          // one zone leaves the others alone.
                          EXPECT_TRUE(d->GetWeatherButton(z, 0)->HasFlag(wxRB_GROUP));
                          EXPECT_EQ("Ice", Bytes(d->GetIceBox(z)->GetLabel()));
                          // The extra button stays hidden; it is the one switched on when the
                          // record marks no weather for the zone.
                          EXPECT_FALSE(d->GetNoWeatherButton(z)->IsShown());
                      }
                      wxListCtrl *list = d->GetZanthList();
                      EXPECT_EQ(ID_WEATHER_ZANTH_LIST, list->GetId());
                      EXPECT_TRUE(list->HasFlag(wxLC_REPORT));
                      // Multiple selection is required by the list buttons, which change all
                      // selected rows at once.
                      EXPECT_FALSE(list->HasFlag(wxLC_SINGLE_SEL));
                      EXPECT_EQ(3, list->GetColumnCount());
                      EXPECT_EQ(ZANTH_ZONES, list->GetItemCount());
                      EXPECT_EQ("Zone 1", Cell(list, 0, 0));
                      EXPECT_EQ("Snow", Cell(list, 0, 1));
                      EXPECT_EQ("Yes", Cell(list, 0, 2));
                      EXPECT_EQ("Zone 2", Cell(list, 1, 0));
                      EXPECT_EQ("Clear", Cell(list, 1, 1));
                      EXPECT_EQ("No", Cell(list, 1, 2));
                      // Row 3 holds code 9, which has no label, so its weather cell is empty.
                      EXPECT_EQ("", Cell(list, 3, 1));
                      EXPECT_EQ("Zone 25", Cell(list, 24, 0));
                      EXPECT_EQ("Frost", Cell(list, 24, 1));
                      EXPECT_EQ("Change Weather...", Bytes(ButtonOf(d, ID_WEATHER_CHANGE)->GetLabel()));
                      EXPECT_EQ("Change Ice...", Bytes(ButtonOf(d, ID_WEATHER_ICE)->GetLabel()));
                      EXPECT_EQ(ButtonOf(d, wxID_OK), d->GetDefaultItem());
                      // Cancel ends the modal loop; nothing is stored.
                      return wxID_CANCEL;
                  }));
}

TEST_F(WeatherDlgTest, RadioButtonsAndIceTravelThroughTheRecord) {
    // Record bytes: Clear, Mud, Snow, Frost, Winter.
    const struct Case {
        int byte;       // the byte set at opening, -1 none
        int shown;      // the weather code whose button is on, -1 the hidden one
        int choose;     // code chosen by the user, -1 none
        int storedByte; // the byte set after StoreValues, -1 none
    } cases[] = {
        {0, WEATHER_CLEAR, WEATHER_WINTER, 4}, {1, WEATHER_MUD, -1, 1},          {2, WEATHER_SNOW, WEATHER_FROST, 3},
        {3, WEATHER_FROST, WEATHER_MUD, 1},    {4, WEATHER_WINTER, WEATHER_CLEAR, 0}, {-1, -1, -1, -1},
        {-1, -1, WEATHER_SNOW, 2},
    };
    // Each case starts from a cleared record, since WeatherDlgData outlives each dialog and would
    // otherwise carry the last case's bytes.
    for (const Case &c : cases) {
        memset(&WeatherDlgData, 0, sizeof WeatherDlgData);
        // Zone 2 is the one tested; zone 0 is checked at the end as a zone that must stay
        // untouched.
        const int zone = 2;
        if (c.byte >= 0)
            WeatherDlgData.weather[zone][c.byte] = 1;
        // Ice starts on only in the Snow case, so the box is flipped both ways across the cases.
        WeatherDlgData.ice[zone] = c.byte == 2;
        WeatherDlg dlg(frame);
        int rc = 0;
        wxTEST_DIALOG(rc = dlg.ShowModal(), ExpectDlg<WeatherDlg>([&](WeatherDlg *d) {
                          d->InitDialog();
                          for (int code = 0; code < WEATHER_DLG_CHOICES; ++code)
                              EXPECT_EQ(code == c.shown, d->GetWeatherButton(zone, code)->GetValue())
                                  << "byte " << c.byte << " code " << code;
                          // With no byte set, the hidden button is the one on, and no visible
                          // button is.
                          EXPECT_EQ(c.shown < 0, d->GetNoWeatherButton(zone)->GetValue());
                          EXPECT_EQ(c.byte == 2, d->GetIceBox(zone)->GetValue());
                          if (c.choose >= 0)
                              Choose(d->GetWeatherButton(zone, c.choose));
                          // The box ends the reverse of how it started: on in every case but byte
                          // 2.
                          Tick(d->GetIceBox(zone), c.byte != 2);
                          return wxID_OK;
                      }));
        // StoreValues is only meaningful after an OK answer, so a different result stops the test
        // here.
        ASSERT_EQ(wxID_OK, rc);
        // StoreValues writes the controls back into WeatherDlgData after the modal loop has ended.
        // For example, case {0, Clear, Winter, 4} leaves only byte 4 set. Case {-1, -1, -1, -1}
        // keeps the hidden button on and sets no byte.
        dlg.StoreValues();
        for (int b = 0; b < WEATHER_DLG_CHOICES; ++b)
            EXPECT_EQ(b == c.storedByte, WeatherDlgData.weather[zone][b] == 1) << "byte " << c.byte << " / " << b;
        // Ice is stored as 1 or 0 from the box's final state.
        EXPECT_EQ(c.byte != 2 ? 1 : 0, WeatherDlgData.ice[zone]);
        // The other zones had no byte set and stay so.
        for (int b = 0; b < WEATHER_DLG_CHOICES; ++b)
            EXPECT_EQ(0, WeatherDlgData.weather[0][b]);
    }
}

TEST_F(WeatherDlgTest, ListButtonsChangeTheSelectedZanthZonesAtOnce) {
    WeatherDlg dlg(frame);
    wxTEST_DIALOG(dlg.ShowModal(), ExpectDlg<WeatherDlg>([](WeatherDlg *d) {
                      d->InitDialog();
                      wxListCtrl *list = d->GetZanthList();
                      // Nothing selected: the question is asked, nothing changes.
                      wxTEST_DIALOG(Press(d, ID_WEATHER_CHANGE),
                                    ExpectChoice("HXM", "New weather for selected zone(s):", WeatherChoices, 0,
                                                 WEATHER_MUD));
                      // With no row selected the prompt still appears, but answering Mud changes
                      // no Zanth zone.
                      for (int z = ZANTH_FIRST_ZONE; z < ZANTH_FIRST_ZONE + ZANTH_ZONES; ++z)
                          EXPECT_EQ(WEATHER_CLEAR, Weather[z]);
                      // Rows 2, 7 and 24 stand for zones ZANTH_FIRST_ZONE + 2, + 7 and + 24.
                      SelectRows(list, {2, 7, 24});
                      wxTEST_DIALOG(Press(d, ID_WEATHER_CHANGE),
                                    ExpectChoice("HXM", "New weather for selected zone(s):", WeatherChoices, 0,
                                                 WEATHER_WINTER));
                      // The answer is written straight into Weather, and each selected row's cell
                      // is refreshed to match.
                      for (int row : {2, 7, 24}) {
                          EXPECT_EQ(WEATHER_WINTER, Weather[ZANTH_FIRST_ZONE + row]);
                          EXPECT_EQ("Winter", Cell(list, row, 1));
                      }
                      // Row 3 lies between selected rows but is not selected, so it keeps its
                      // weather.
                      EXPECT_EQ(WEATHER_CLEAR, Weather[ZANTH_FIRST_ZONE + 3]);
                      // The ice prompt offers "No" and "Yes"; answer index 1 sets ice to 1 on
                      // every selected row.
                      wxTEST_DIALOG(Press(d, ID_WEATHER_ICE),
                                    ExpectChoice("HXM", "Ice on selected zone(s):", {"No", "Yes"}, 0, 1));
                      for (int row : {2, 7, 24}) {
                          EXPECT_EQ(1, Ice[ZANTH_FIRST_ZONE + row]);
                          EXPECT_EQ("Yes", Cell(list, row, 2));
                      }
                      // Cancel in either prompt changes nothing.
                      wxTEST_DIALOG(Press(d, ID_WEATHER_CHANGE),
                                    ExpectChoice("HXM", "New weather for selected zone(s):", WeatherChoices,
                                                 ExpectChoice::ANY, -1, wxID_CANCEL));
                      wxTEST_DIALOG(Press(d, ID_WEATHER_ICE), ExpectChoice("HXM", "Ice on selected zone(s):",
                                                                           {"No", "Yes"}, ExpectChoice::ANY, -1,
                                                                           wxID_CANCEL));
                      // Both cancelled prompts left zone 7's weather and ice as the earlier
                      // answers set them.
                      EXPECT_EQ(WEATHER_WINTER, Weather[ZANTH_FIRST_ZONE + 7]);
                      EXPECT_EQ(1, Ice[ZANTH_FIRST_ZONE + 7]);
                      // The selection is still rows 2, 7 and 24; answer 0 ("No") clears their ice.
                      wxTEST_DIALOG(Press(d, ID_WEATHER_ICE),
                                    ExpectChoice("HXM", "Ice on selected zone(s):", {"No", "Yes"}, 0, 0));
                      EXPECT_EQ(0, Ice[ZANTH_FIRST_ZONE + 7]);
                      EXPECT_EQ("No", Cell(list, 7, 2));
                      return wxID_CANCEL;
                  }));
    // Changed at once: Cancel of the dialog doesn't undo them.
    EXPECT_EQ(WEATHER_WINTER, Weather[ZANTH_FIRST_ZONE + 2]);
}

}  // namespace
