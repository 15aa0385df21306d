#include "dialogs/turndlg.h"

#include "dialogs/dlgfields.h"
#include "dialogs/dlgprotocol.h"
#include "mapview/appstate.h"
#include "model/gamestate.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <algorithm>

TurnDlgRecord TurnDlgData;

namespace {

const char *const YearEntries[] = {"14", "15", "16", "17", "18", "19", "38", "39",
                                   "40", "41", "42", "43", "44", "45", "46"};
const char *const TurnEntries[] = {"I", "II", "III", "IV"};
const char *const PlayerEntries[] = {"Axis", "Allied"};
const char *const StartPhaseEntries[] = {"Initial", "Movement", "Combat", "Exploitation"};

template <std::size_t N> wxArrayString Entries(const char *const (&texts)[N]) {
    wxArrayString out;
    for (const char *t : texts)
        out.Add(t);
    return out;
}

// A list shows the entry at `index`, or none when there is no such entry.
void ShowEntry(wxChoice *list, int index) {
    if (index >= 0 && index < (int)list->GetCount())
        list->SetSelection(index);
    else
        list->SetSelection(wxNOT_FOUND);
}

// The chosen entry plus `offset`, or `kept` when none is chosen.
int ChosenOr(const wxChoice *list, int offset, int kept) {
    const int sel = list->GetSelection();
    return sel == wxNOT_FOUND ? kept : sel + offset;
}

}  // namespace

wxBEGIN_EVENT_TABLE(TurnDlg, wxDialog)
    EVT_INIT_DIALOG(TurnDlg::OnInitDialog)
wxEND_EVENT_TABLE()

TurnDlg::TurnDlg(wxWindow *parent) : wxDialog(parent, wxID_ANY, "Time Jump") {
    auto *top = new wxBoxSizer(wxVERTICAL);
    auto *box = new wxStaticBoxSizer(wxVERTICAL, this, "Turn");
    wxWindow *inBox = box->GetStaticBox();
    auto *grid = new wxFlexGridSizer(2);

    AddGridLabel(inBox, grid, "Year", 5);
    // Lists as wide as their longest entry.
    yearField = new wxComboBox(inBox, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, Entries(YearEntries),
                               wxCB_DROPDOWN);
    // Wide enough for any year a scenario may give as well.
    const wxSize yearRoom = yearField->GetSizeFromTextSize(yearField->GetTextExtent("-32768").x);
    yearField->SetMinSize(wxSize(std::max(yearRoom.x, yearField->GetBestSize().x), -1));
    grid->Add(yearField, 0, wxALL, 5);
    monthList = AddGridList(inBox, grid, "Month", wxID_ANY, wxDefaultCoord, 5);
    monthList->Append(Entries(MonthNames));
    turnList = AddGridList(inBox, grid, "Turn", wxID_ANY, wxDefaultCoord, 5);
    turnList->Append(Entries(TurnEntries));
    playerList = AddGridList(inBox, grid, "Player", wxID_ANY, wxDefaultCoord, 5);
    playerList->Append(Entries(PlayerEntries));
    phaseList = AddGridList(inBox, grid, "Phase", wxID_ANY, wxDefaultCoord, 5);
    phaseList->Append(Entries(StartPhaseEntries));
    // The controls have no ids of their own: their names tell them apart.
    yearField->SetName("Year");
    monthList->SetName("Month");
    turnList->SetName("Turn");
    playerList->SetName("Player");
    phaseList->SetName("Phase");

    box->Add(grid, 0, wxALL, 0);
    top->Add(box, 0, wxALL, 5);
    AddButtonRow(this, top);
    FinishDialogLayout(this, top);
}

TurnDlg::~TurnDlg() { DialogActive = 0; }

void TurnDlg::ProposeDate(int year, int month, int turn) {
    proposed = true;
    shown.year = year;
    shown.month = month;
    shown.turn = turn;
}

void TurnDlg::OnInitDialog(wxInitDialogEvent &) {
    if (!proposed) {
        shown.year = Year;
        shown.month = Month;
        shown.turn = Turn;
    }
    shown.player = PhasingPlayer;
    // Before the game has begun (or in Setup) the list offers "Initial".
    shown.phase = Phase < PHASE_INITIAL ? PHASE_INITIAL : Phase;

    yearField->SetValue(wxString::Format("%d", shown.year));
    ShowEntry(monthList, shown.month);
    ShowEntry(turnList, shown.turn - 1);
    ShowEntry(playerList, shown.player);
    phaseList->Clear();
    for (int p = PHASE_INITIAL; p <= PHASE_EXPLOITATION; ++p)
        phaseList->Append(PhaseNames[p]);
    ShowEntry(phaseList, shown.phase - PHASE_INITIAL);
    // The full list of phases holds longer names than the one built with.
    RefitDialog(this);
    DialogActive = 1;
}

void TurnDlg::StoreValues() {
    // The year is read as a decimal number, so "041" is 41 and "1944" 44.
    const int year = RecordNumber(yearField->GetValue()) % 100;
    TurnDlgData.year = year < 0 ? shown.year : year;
    TurnDlgData.month = ChosenOr(monthList, 0, shown.month);
    // The list has turns I to IV only: a later turn stays unless one is chosen.
    TurnDlgData.turn = ChosenOr(turnList, 1, shown.turn);
    TurnDlgData.player = ChosenOr(playerList, 0, shown.player);
    TurnDlgData.phase = ChosenOr(phaseList, PHASE_INITIAL, shown.phase);
}
