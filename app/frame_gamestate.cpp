// The main frame's commands that set the game state directly: Time Jump
// (date, side and phase) and Set Weather (the weather and ice of the zones).
#include "app/hxm.h"

#include "dialogs/turndlg.h"
#include "dialogs/weatherdlg.h"
#include "mapview/mymap.h"
#include "model/gamestate.h"

#include <cstring>

void MyFrame::CmTimeJump(wxCommandEvent &) {
    TurnDlg dlg(this);
    if (dlg.ShowModal() != wxID_OK)
        return;
    dlg.StoreValues();
    Year = TurnDlgData.year;
    Month = TurnDlgData.month;
    Turn = TurnDlgData.turn;
    PhasingPlayer = CurrentPlayer = TurnDlgData.player;
    Phase = TurnDlgData.phase;
    // A jump starts nothing: no phase work, no movement reset, no repaint.
    ShowStateTexts();
    EnableMenus();
    SetupToolBar();
    UpdateTitle();
}

void MyFrame::CmSetWeather(wxCommandEvent &) {
    WeatherDlg dlg(this);
    for (int z = 0; z < WEATHER_DLG_ZONES; ++z) {
        memset(WeatherDlgData.weather[z], 0, sizeof WeatherDlgData.weather[z]);
        // A code outside the five sets no byte: the zone opens without a choice.
        for (int b = 0; b < WEATHER_DLG_CHOICES; ++b)
            if (WeatherRecordCodes[b] == Weather[z])
                WeatherDlgData.weather[z][b] = 1;
        WeatherDlgData.ice[z] = Ice[z];
    }
    if (dlg.ShowModal() == wxID_OK) {
        dlg.StoreValues();
        for (int z = 0; z < WEATHER_DLG_ZONES; ++z) {
            for (int b = 0; b < WEATHER_DLG_CHOICES; ++b)
                if (WeatherDlgData.weather[z][b]) {
                    Weather[z] = WeatherRecordCodes[b];
                    break;
                }
            Ice[z] = WeatherDlgData.ice[z];
        }
    }
    // The Zanth zones changed in the list stay changed after Cancel too.
    if (map)
        map->Refresh(true);
}
