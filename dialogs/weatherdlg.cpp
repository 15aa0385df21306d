/*
 * Edits the weather of two groups of zones in two different ways. For the seven lettered zones,
 * OnInitDialog sets a radio group and an ice box per zone from WeatherDlgData, and StoreValues
 * writes them back, translating between record bytes and buttons through WeatherRecordCodes. The
 * Zanth zones are rows of a list that read the global Weather and Ice arrays. Its two buttons
 * write the arrays for every selected row straight away and refresh those rows.
 */
#include "dialogs/weatherdlg.h"

#include "dialogs/dlgfields.h"
#include "dialogs/dlgprotocol.h"
#include "dialogs/radiogroup.h"
#include "model/gamestate.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choicdlg.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <vector>

// The record that OnInitDialog reads and StoreValues fills.
WeatherDlgRecord WeatherDlgData;

// Record byte b stands for weather code WeatherRecordCodes[b], and the buttons are indexed by that
// code.
const int WeatherRecordCodes[WEATHER_DLG_CHOICES] = {WEATHER_CLEAR, WEATHER_MUD, WEATHER_SNOW, WEATHER_FROST,
                                                     WEATHER_WINTER};

namespace {

// One letter per lettered zone, indexed by z below WEATHER_DLG_ZONES.
const char *const ZoneLetters = "ABCDEFG";

void FillZanthRow(wxListCtrl *list, int row) {
    // Row 0 is weather zone 11, and row 24 is zone 35.
    const int zone = ZANTH_FIRST_ZONE + row;
    // A code a scenario file stored outside the five names shows no name.
    list->SetItem(row, 1, WeatherName(Weather[zone]));
    list->SetItem(row, 2, Ice[zone] ? "Yes" : "No");
}

// The rows of the list the user selected, top to bottom.
std::vector<long> SelectedRows(const wxListCtrl *list) {
    std::vector<long> rows;
    // Starts from -1 and asks each time for the next selected row after the last one found; -1
    // ends the walk. With no selection the list is empty, and the buttons change nothing.
    for (long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        rows.push_back(row);
    return rows;
}

int AskChoice(wxWindow *parent, const char *message, const wxArrayString &choices) {
    // Returns -1 when the user cancels; the callers treat that as no change.
    return wxGetSingleChoiceIndex(message, "HXM", choices, parent, wxDefaultCoord, wxDefaultCoord, true, 200, 150);
}

}  // namespace

wxBEGIN_EVENT_TABLE(WeatherDlg, wxDialog)
    EVT_INIT_DIALOG(WeatherDlg::OnInitDialog)
    EVT_BUTTON(ID_WEATHER_CHANGE, WeatherDlg::OnChangeWeather)
    EVT_BUTTON(ID_WEATHER_ICE, WeatherDlg::OnChangeIce)
wxEND_EVENT_TABLE()

WeatherDlg::WeatherDlg(wxWindow *parent) : wxDialog(parent, wxID_ANY, "Weather") {
    auto *top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, "NOTE: 'Ice' means frozen rivers and lakes."), 0,
             wxALIGN_CENTRE_HORIZONTAL | wxALL, 5);
    top->Add(new wxStaticText(this, wxID_ANY, "Valdra Weather Zones:"), 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 5);

    // Each zone's buttons are children of its own box, so each box is a
    // radio group of its own.
    auto *zones = new wxBoxSizer(wxHORIZONTAL);
    for (int z = 0; z < WEATHER_DLG_ZONES; ++z) {
        auto *box = new wxStaticBoxSizer(wxVERTICAL, this, wxString::Format("Zone %c", ZoneLetters[z]));
        wxWindow *inBox = box->GetStaticBox();
        for (int code = 0; code < WEATHER_DLG_CHOICES; ++code) {
            // The first button of each zone starts a new group. Each button's window name joins
            // the zone letter and the weather name, so zone index 2 gives "ZoneC" followed by the
            // name.
            weatherButtons[z][code] =
                new wxRadioButton(inBox, wxID_ANY, WeatherNames[code], wxDefaultPosition, wxDefaultSize,
                                  code == 0 ? wxRB_GROUP : 0, wxDefaultValidator,
                                  wxString::Format("Zone%c%s", ZoneLetters[z], WeatherNames[code]));
            box->Add(weatherButtons[z][code], 0);
        }
        noWeather[z] = AddNoChoiceButton(inBox);
        iceBoxes[z] = new wxCheckBox(inBox, wxID_ANY, "Ice", wxDefaultPosition, wxDefaultSize, 0,
                                     wxDefaultValidator, wxString::Format("Zone%cIce", ZoneLetters[z]));
        box->Add(iceBoxes[z], 0);
        zones->Add(box, 0, wxALL, 1);
    }
    top->Add(zones, 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 5);

    top->Add(new wxStaticText(this, wxID_ANY, "Zanth Weather Zones:"), 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 5);
    auto *zanthRow = new wxBoxSizer(wxHORIZONTAL);
    zanthList = new wxListCtrl(this, ID_WEATHER_ZANTH_LIST, wxDefaultPosition, wxSize(384, 200),
                               wxLC_REPORT | wxBORDER_SUNKEN);
    zanthList->AppendColumn("Zone", wxLIST_FORMAT_LEFT, 80);
    zanthList->AppendColumn("Weather", wxLIST_FORMAT_LEFT, 200);
    zanthList->AppendColumn("Ice", wxLIST_FORMAT_LEFT, 80);
    // The rows are filled from the arrays once, here, and afterwards only by the two buttons.
    // OnInitDialog does not refill them.
    for (int row = 0; row < ZANTH_ZONES; ++row) {
        zanthList->InsertItem(row, wxString::Format("Zone %d", row + 1));
        FillZanthRow(zanthList, row);
    }
    zanthRow->Add(zanthList, 0);
    auto *buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(new wxButton(this, ID_WEATHER_CHANGE, "Change Weather..."), 0, wxEXPAND);
    buttons->Add(new wxButton(this, ID_WEATHER_ICE, "Change Ice..."), 0, wxEXPAND);
    zanthRow->Add(buttons, 0);
    top->Add(zanthRow, 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 5);

    AddButtonRow(this, top);
    MakeOKDefault(this);
    FinishDialogLayout(this, top);
}

void WeatherDlg::OnInitDialog(wxInitDialogEvent &) {
    for (int z = 0; z < WEATHER_DLG_ZONES; ++z) {
        // Stays -1 when no byte is set. If several bytes are set, the last one in record order
        // wins; for example, byte 2 set gives WeatherRecordCodes[2].
        int chosen = -1;
        for (int b = 0; b < WEATHER_DLG_CHOICES; ++b)
            if (WeatherDlgData.weather[z][b])
                chosen = WeatherRecordCodes[b];
        ShowRadioChoice(weatherButtons[z], WEATHER_DLG_CHOICES, chosen, noWeather[z]);
        iceBoxes[z]->SetValue(WeatherDlgData.ice[z] != 0);
    }
}

void WeatherDlg::StoreValues() {
    for (int z = 0; z < WEATHER_DLG_ZONES; ++z) {
        for (int b = 0; b < WEATHER_DLG_CHOICES; ++b)
            WeatherDlgData.weather[z][b] = weatherButtons[z][WeatherRecordCodes[b]]->GetValue() ? 1 : 0;
        WeatherDlgData.ice[z] = iceBoxes[z]->GetValue() ? 1 : 0;
    }
}

void WeatherDlg::OnChangeWeather(wxCommandEvent &) {
    wxArrayString names;
    for (const char *name : WeatherNames)
        names.Add(name);
    // The answer is an index into the names, so it always names a code.
    const int code = AskChoice(this, "New weather for selected zone(s):", names);
    if (code < 0)
        return;
    // Every selected row is written and redrawn, and the list keeps its selection for the next
    // change.
    for (long row : SelectedRows(zanthList)) {
        Weather[ZANTH_FIRST_ZONE + row] = code;
        FillZanthRow(zanthList, row);
    }
}

void WeatherDlg::OnChangeIce(wxCommandEvent &) {
    wxArrayString answers;
    answers.Add("No");
    answers.Add("Yes");
    const int answer = AskChoice(this, "Ice on selected zone(s):", answers);
    if (answer < 0)
        return;
    for (long row : SelectedRows(zanthList)) {
        // Answer 1 is "Yes", stored as 1; "No" stores 0.
        Ice[ZANTH_FIRST_ZONE + row] = answer == 1 ? 1 : 0;
        FillZanthRow(zanthList, row);
    }
}
