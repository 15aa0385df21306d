// The "Weather" dialog: the weather and ice of the seven Valdra zones A to G
// travel through the record; the 25 Zanth zones are listed and changed at
// once by the list's two buttons, without waiting for OK.
#pragma once

#include <wx/dialog.h>

class wxCheckBox;
class wxInitDialogEvent;
class wxListCtrl;
class wxRadioButton;

const int WEATHER_DLG_ZONES = 7;     // zones A to G, weather zones 0 to 6
const int WEATHER_DLG_CHOICES = 5;   // the weather codes 0 to 4
const int ZANTH_FIRST_ZONE = 11;     // the Zanth zones 1 to 25 are weather zones 11 to 35
const int ZANTH_ZONES = 25;

// The dialog's transfer record. Each zone's five bytes stand for Clear, Mud,
// Snow, Frost and Winter in that order (codes 0, 2, 3, 1, 4); 1 marks the
// chosen one.
struct WeatherDlgRecord {
    unsigned char weather[WEATHER_DLG_ZONES][WEATHER_DLG_CHOICES];
    int ice[WEATHER_DLG_ZONES];
};
extern WeatherDlgRecord WeatherDlgData;

// The weather code each record byte stands for.
extern const int WeatherRecordCodes[WEATHER_DLG_CHOICES];

enum { ID_WEATHER_ZANTH_LIST = 27, ID_WEATHER_CHANGE = 28, ID_WEATHER_ICE = 29 };

class WeatherDlg : public wxDialog {
  public:
    // Builds the controls and lists the Zanth zones as they are now.
    explicit WeatherDlg(wxWindow *parent);

    void OnInitDialog(wxInitDialogEvent &event);
    void StoreValues();
    // The list buttons: a choice for every selected Zanth zone.
    void OnChangeWeather(wxCommandEvent &event);
    void OnChangeIce(wxCommandEvent &event);

    // The zone's button of a weather code (0 to 4), its hidden "none" button
    // and its "Ice" box.
    wxRadioButton *GetWeatherButton(int zone, int code) const { return weatherButtons[zone][code]; }
    wxRadioButton *GetNoWeatherButton(int zone) const { return noWeather[zone]; }
    wxCheckBox *GetIceBox(int zone) const { return iceBoxes[zone]; }
    wxListCtrl *GetZanthList() const { return zanthList; }

  private:
    // By weather code: Clear, Frost, Mud, Snow, Winter.
    wxRadioButton *weatherButtons[WEATHER_DLG_ZONES][WEATHER_DLG_CHOICES];
    wxRadioButton *noWeather[WEATHER_DLG_ZONES];
    wxCheckBox *iceBoxes[WEATHER_DLG_ZONES];
    wxListCtrl *zanthList;

    wxDECLARE_EVENT_TABLE();
};
