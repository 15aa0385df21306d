/*
 * Maps the Air Mission dialog's controls to a shared transfer record, and that record to a mission
 * code. The Fields table ties each control id to a byte or int member of the record, so GetField,
 * SetField and StoreValues all work by id. PresetAirMission fills the record before the dialog
 * opens, OnInitDialog shows it, StoreValues writes the controls back after OK, and AirMissionCode
 * reads the result. While the dialog is open, the chosen main group decides which choices are
 * enabled, and TacticalAllowed decides, phase by phase, which tactical targets can be picked.
 */
#include "dialogs/airmissiondlg.h"

#include "dialogs/dlgprotocol.h"
#include "dialogs/radiogroup.h"
#include "dialogs/dlgfields.h"
#include "model/gamestate.h"
#include "model/missions.h"
#include "model/rulevalues.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <cstring>

// The record is shared by the opener and every dialog and outlives each one, so old choices stay
// in it unless they are preset away.
AirMissionDlgDataRecord AirMissionDlgData;

wxBEGIN_EVENT_TABLE(AirMissionDlg, wxDialog)
    EVT_INIT_DIALOG(AirMissionDlg::OnInitDialog)
    EVT_RADIOBUTTON(ID_AM_TACTICAL, AirMissionDlg::OnTacticalBombing)
    EVT_RADIOBUTTON(ID_AM_STRATEGIC, AirMissionDlg::OnStrategicBombing)
    EVT_RADIOBUTTON(ID_AM_TRANSPORT, AirMissionDlg::OnTransport)
    EVT_CHECKBOX(ID_AM_SHOW_ALL, AirMissionDlg::OnShowAllMissions)
wxEND_EVENT_TABLE()

namespace {

typedef AirMissionDlgDataRecord Rec;

// Each field of the record by its control's id.
struct Field {
    int id;
    // Exactly one of byte and word is set in each entry, matching the member's type in the record.
    unsigned char Rec::*byte;
    int Rec::*word;
};
// ID_AM_SHOW_ALL has no entry, so the show-all tick is never stored in the record.
const Field Fields[] = {
    {ID_AM_AIRBASE, &Rec::airbaseAndPlanes, nullptr},
    {ID_AM_TACTICAL, &Rec::tacticalBombing, nullptr},
    {ID_AM_DAS, &Rec::defensiveAirSupport, nullptr},
    {ID_AM_GROUND_SUPPORT, &Rec::groundSupport, nullptr},
    {ID_AM_HARASSMENT, &Rec::harassment, nullptr},
    {ID_AM_NAVAL_UNITS, &Rec::navalUnits, nullptr},
    {ID_AM_RAIL_LINE, &Rec::railLine, nullptr},
    {ID_AM_TRANSPORT, &Rec::transport, nullptr},
    {ID_AM_PLANES_ONLY, &Rec::planesOnly, nullptr},
    {ID_AM_REGULAR, &Rec::regular, nullptr},
    {ID_AM_AIR_DROP, &Rec::airDrop, nullptr},
    {ID_AM_PORT, &Rec::port, nullptr},
    {ID_AM_JETTISON, nullptr, &Rec::jettison},
    {ID_AM_STRATEGIC, nullptr, &Rec::strategicBombing},
    {ID_AM_RAIL_YARD, nullptr, &Rec::railMarshalYard},
    {ID_AM_MINELAYING, nullptr, &Rec::aerialMinelaying},
    {ID_AM_NAVAL_PATROL, nullptr, &Rec::navalPatrol},
    {ID_AM_OTHER_TERROR, nullptr, &Rec::otherTerror},
    {ID_AM_STRATEGIC_PORT, nullptr, &Rec::strategicPort},
    {ID_AM_COASTAL, nullptr, &Rec::coastalDefences},
    {ID_AM_OTHER_BRIDGES, nullptr, &Rec::otherBridges},
};

int GetField(const Rec &r, int id) {
    for (const Field &f : Fields)
        if (f.id == id)
            return f.byte ? r.*f.byte : r.*f.word;
    return 0;
}

// An unknown id is ignored; byte fields keep only the low 8 bits of value, and callers pass 0 or
// 1.
void SetField(Rec &r, int id, int value) {
    for (const Field &f : Fields)
        if (f.id == id) {
            if (f.byte)
                r.*f.byte = (unsigned char)value;
            else
                r.*f.word = value;
        }
}

// The tactical targets with their missions, in the order the mission code
// tests them (a later one wins).
struct Target {
    int id, mission;
};
// AirMissionCode takes the last target set in this order: with ground support and rail line both
// set, the code is MISSION_RAILROAD.
const Target TacticalMissions[AM_TACTICAL_TARGETS] = {
    {ID_AM_GROUND_SUPPORT, MISSION_GROUND_SUPPORT}, {ID_AM_AIRBASE, MISSION_AIRFIELD},
    {ID_AM_RAIL_LINE, MISSION_RAILROAD},            {ID_AM_HARASSMENT, MISSION_HARASSMENT},
    {ID_AM_NAVAL_UNITS, MISSION_SHIP_IN_PORT},      {ID_AM_DAS, MISSION_DAS},
    {ID_AM_PLANES_ONLY, MISSION_PLANES},            {ID_AM_PORT, MISSION_PORT},
    {ID_AM_COASTAL, MISSION_COASTAL},               {ID_AM_NAVAL_PATROL, MISSION_NAVAL_PATROL},
    {ID_AM_OTHER_BRIDGES, MISSION_GENERAL_TACTICAL},
};
// The transport kinds the preset chooses.
const Target TransportMissions[AM_TRANSPORT_KINDS] = {
    {ID_AM_AIR_DROP, MISSION_AIRDROP}, {ID_AM_REGULAR, MISSION_TRANSPORT}, {ID_AM_MINELAYING, MISSION_MINELAYING}};

// spaceBefore puts a gap above the line in its column.
struct Line {
    int id;
    const char *label;
    bool spaceBefore;
};
// Top to bottom as the dialog lists them.
const Line TacticalLines[AM_TACTICAL_TARGETS] = {
    {ID_AM_GROUND_SUPPORT, "Ground support", false},
    {ID_AM_DAS, "Defensive air support", false},
    {ID_AM_AIRBASE, "Airbase and planes", true},
    {ID_AM_PLANES_ONLY, "Planes only", true},
    {ID_AM_RAIL_LINE, "Rail line", false},
    {ID_AM_PORT, "Port", false},
    {ID_AM_COASTAL, "Coastal defences", false},
    {ID_AM_NAVAL_UNITS, "Naval units", false},
    {ID_AM_HARASSMENT, "Harassment", true},
    {ID_AM_NAVAL_PATROL, "Naval patrol", false},
    {ID_AM_OTHER_BRIDGES, "Other (bridges, house rules, etc.)", true},
};
// Strategic targets have no mission table; AirMissionCode tests their fields directly.
const Line StrategicLines[AM_STRATEGIC_TARGETS] = {
    {ID_AM_RAIL_YARD, "Rail marshal yard", false},
    {ID_AM_STRATEGIC_PORT, "Port", false},
    {ID_AM_OTHER_TERROR, "Other (terror etc.)", false},
};
const Line TransportLines[AM_TRANSPORT_KINDS] = {
    {ID_AM_REGULAR, "Regular", false},
    {ID_AM_AIR_DROP, "Air drop", false},
    {ID_AM_MINELAYING, "Aerial minelaying", false},
};

// A radio group of the lines: the first starts the group; a hidden button
// that means none ends it.
wxRadioButton *AddGroup(wxWindow *in, wxSizer *column, const Line *lines, int count, wxRadioButton **buttons) {
    for (int i = 0; i < count; ++i) {
        // Only the first button carries wxRB_GROUP. This starts a new group, so the targets do not
        // join the main choice buttons created before them.
        buttons[i] =
            new wxRadioButton(in, lines[i].id, lines[i].label, wxDefaultPosition, wxDefaultSize, i ? 0 : wxRB_GROUP);
        // The spacer goes in before the button, separating it from the line above.
        if (lines[i].spaceBefore)
            column->AddSpacer(2 * BORDER);
        column->Add(buttons[i], 0, wxLEFT | wxRIGHT | wxTOP, BORDER);
    }
    return AddNoChoiceButton(in);
}

// Shows the one button of the group that the record's fields choose: the
// last set one in the order given, or none.
void ShowGroup(const Rec &r, wxRadioButton *const *buttons, int count, wxRadioButton *none, const int *orderIds,
               int orderCount) {
    // Control ids start at 1, so a chosenId of 0 matches no button, and chosen stays -1 when no
    // field in the order is set.
    int chosenId = 0;
    for (int i = 0; i < orderCount; ++i)
        if (GetField(r, orderIds[i]))
            chosenId = orderIds[i];
    int chosen = -1;
    for (int i = 0; i < count; ++i)
        if (buttons[i]->GetId() == chosenId)
            chosen = i;
    ShowRadioChoice(buttons, count, chosen, none);
}

// SAME leaves a button's enabled state as it was.
enum Allow { OFF, ON, SAME };

// What the phase allows of each tactical target, by its id.
Allow TacticalAllowed(int id) {
    // Any non-zero value counts as on demand here, while combat and exploitation test for exactly
    // 1.
    const bool onDemand = OnDemandAirMissions != 0;
    const bool me = CurrentPlayer == PhasingPlayer;
    auto on = [](bool b) { return b ? ON : OFF; };
    // In the initial phase, naval patrol and other are enabled and the rest disabled. Harassment
    // is enabled for the side not phasing with on-demand missions, and is otherwise left alone.
    if (Phase == PHASE_INITIAL) {
        if (id == ID_AM_HARASSMENT)
            return !me && onDemand ? ON : SAME;
        return on(id == ID_AM_NAVAL_PATROL || id == ID_AM_OTHER_BRIDGES);
    }
    // Naval phases allow everything but defensive air support and ground support.
    if (Phase >= PHASE_NAVAL1 && Phase <= PHASE_NAVAL5)
        return on(id != ID_AM_DAS && id != ID_AM_GROUND_SUPPORT);
    // In movement, DAS, ground support and harassment are allowed only without on-demand missions;
    // every other target is allowed.
    if (Phase == PHASE_MOVEMENT) {
        if (id == ID_AM_DAS || id == ID_AM_GROUND_SUPPORT || id == ID_AM_HARASSMENT)
            return on(!onDemand);
        return ON;
    }
    // With on-demand value 1, DAS is allowed for the side not phasing, ground support for the
    // phasing side, and other always. Otherwise every target but naval patrol is allowed.
    if (Phase == PHASE_COMBAT) {
        if (OnDemandAirMissions == 1) {
            if (id == ID_AM_DAS)
                return on(!me);
            if (id == ID_AM_GROUND_SUPPORT)
                return on(me);
            return on(id == ID_AM_OTHER_BRIDGES);
        }
        return on(id != ID_AM_NAVAL_PATROL);
    }
    if (Phase == PHASE_EXPLOITATION) {
        if (OnDemandAirMissions == 1)
            return on(id != ID_AM_DAS && id != ID_AM_GROUND_SUPPORT);
        return on(id == ID_AM_OTHER_BRIDGES);
    }
    // Any other phase leaves every target as it was.
    return SAME;
}

}  // namespace

void PresetAirMission(Rec &data, int mission) {
    // Zeroing first clears every field the mission does not name, the group flags included. A
    // mission in neither table leaves an empty record, which OnInitDialog shows as tactical
    // bombing with no target.
    memset(&data, 0, sizeof data);
    for (const Target &t : TacticalMissions)
        if (t.mission == mission) {
            data.tacticalBombing = 1;
            SetField(data, t.id, 1);
        }
    for (const Target &t : TransportMissions)
        if (t.mission == mission) {
            data.transport = 1;
            SetField(data, t.id, 1);
        }
}

int AirMissionCode(const Rec &d) {
    int code = MISSION_NONE;
    // The groups are tested in order and each overwrites code, so transport wins over strategic
    // and strategic wins over tactical. Tactical bombing with no target set stays MISSION_NONE.
    if (d.tacticalBombing)
        for (const Target &t : TacticalMissions)
            if (GetField(d, t.id))
                code = t.mission;
    if (d.strategicBombing)
        code = d.railMarshalYard ? MISSION_STRAT_RAIL : d.strategicPort ? MISSION_STRAT_PORT : MISSION_STRAT_GENERAL;
    if (d.transport)
        code = d.airDrop ? MISSION_AIRDROP : d.aerialMinelaying ? MISSION_MINELAYING : MISSION_TRANSPORT;
    return code;
}

AirMissionDlg::AirMissionDlg(wxWindow *parent) : wxDialog(parent, wxID_ANY, "Air Mission") {
    auto *top = new wxBoxSizer(wxVERTICAL);
    auto *frame = new wxStaticBoxSizer(wxHORIZONTAL, this, "Mission type");
    // Controls inside the box are created as children of its static box.
    wxWindow *in = frame->GetStaticBox();

    // The three main choices first, one radio group, so that choosing one
    // turns the others off.
    tactical = new wxRadioButton(in, ID_AM_TACTICAL, "Tactical bombing", wxDefaultPosition, wxDefaultSize,
                                 wxRB_GROUP);
    // Strategic and transport join the group started by tactical. The wxRB_GROUP on the first
    // target button closes that group, so these two must be created before AddGroup.
    strategic = new wxRadioButton(in, ID_AM_STRATEGIC, "Strategic bombing");
    transport = new wxRadioButton(in, ID_AM_TRANSPORT, "Transport");

    auto *left = new wxBoxSizer(wxVERTICAL);
    left->Add(tactical, 0, wxALL, BORDER);
    noTacticalTarget = AddGroup(in, left, TacticalLines, AM_TACTICAL_TARGETS, tacticalTargets);
    jettison = new wxCheckBox(in, ID_AM_JETTISON, "Fighters: jettison bombs if attacked");
    left->AddSpacer(2 * BORDER);
    left->Add(jettison, 0, wxALL, BORDER);

    auto *strategicColumn = new wxBoxSizer(wxVERTICAL);
    strategicColumn->Add(strategic, 0, wxALL, BORDER);
    noStrategicTarget = AddGroup(in, strategicColumn, StrategicLines, AM_STRATEGIC_TARGETS, strategicTargets);
    auto *transportColumn = new wxBoxSizer(wxVERTICAL);
    transportColumn->Add(transport, 0, wxALL, BORDER);
    noTransportKind = AddGroup(in, transportColumn, TransportLines, AM_TRANSPORT_KINDS, transportKinds);
    auto *columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(strategicColumn, 0, wxALL, 0);
    columns->Add(transportColumn, 0, wxALL, 0);
    showAll = new wxCheckBox(in, ID_AM_SHOW_ALL, "Show all missions");
    auto *right = new wxBoxSizer(wxVERTICAL);
    right->Add(columns, 0, wxALL, 0);
    right->Add(showAll, 0, wxALIGN_RIGHT | wxLEFT | wxTOP | wxBOTTOM, 60);

    frame->Add(left, 0, wxALL, 0);
    frame->Add(right, 1, wxEXPAND | wxALL, 0);
    top->Add(frame, 0, wxEXPAND | wxALL, BORDER);
    AddButtonRow(this, top);
    FinishDialogLayout(this, top);
}

void AirMissionDlg::OnInitDialog(wxInitDialogEvent &) {
    const Rec &d = AirMissionDlgData;
    int tacticalOrder[AM_TACTICAL_TARGETS];
    for (int i = 0; i < AM_TACTICAL_TARGETS; ++i)
        tacticalOrder[i] = TacticalMissions[i].id;
    // The mission code takes the first of the strategic targets and
    // transport kinds set; shown in reverse so that the last set wins.
    const int strategicOrder[AM_STRATEGIC_TARGETS] = {ID_AM_OTHER_TERROR, ID_AM_STRATEGIC_PORT, ID_AM_RAIL_YARD};
    const int transportOrder[AM_TRANSPORT_KINDS] = {ID_AM_REGULAR, ID_AM_MINELAYING, ID_AM_AIR_DROP};
    ShowGroup(d, tacticalTargets, AM_TACTICAL_TARGETS, noTacticalTarget, tacticalOrder, AM_TACTICAL_TARGETS);
    ShowGroup(d, strategicTargets, AM_STRATEGIC_TARGETS, noStrategicTarget, strategicOrder, AM_STRATEGIC_TARGETS);
    ShowGroup(d, transportKinds, AM_TRANSPORT_KINDS, noTransportKind, transportOrder, AM_TRANSPORT_KINDS);
    // showAllMissions is 0 in every new dialog, so the tick starts cleared each time.
    jettison->SetValue(d.jettison != 0);
    showAll->SetValue(showAllMissions != 0);
    // Tactical is shown when its flag is set or when no group flag is set; it wins over strategic,
    // and strategic wins over transport.
    if (d.tacticalBombing || (!d.strategicBombing && !d.transport)) {
        tactical->SetValue(true);
        // Called directly because a programmatic SetValue sends no radio event.
        TacticalBombing();
    } else if (d.strategicBombing) {
        strategic->SetValue(true);
        StrategicBombing();
    } else {
        transport->SetValue(true);
        Transport();
    }
}

void AirMissionDlg::OnTacticalBombing(wxCommandEvent &) { TacticalBombing(); }
void AirMissionDlg::OnStrategicBombing(wxCommandEvent &) { StrategicBombing(); }
void AirMissionDlg::OnTransport(wxCommandEvent &) { Transport(); }

void AirMissionDlg::OnShowAllMissions(wxCommandEvent &) {
    // Only tactical targets depend on show-all, so the other groups need no update.
    showAllMissions = showAll->GetValue() ? 1 : 0;
    if (tactical->GetValue())
        TacticalBombing();
}

void AirMissionDlg::TacticalBombing() {
    for (wxRadioButton *b : tacticalTargets) {
        // Show-all enables every target; otherwise the phase decides.
        const Allow a = showAllMissions ? ON : TacticalAllowed(b->GetId());
        if (a != SAME)
            b->Enable(a == ON);
    }
    jettison->Enable();
    // Disabled buttons keep their values; StoreValues still stores them, and AirMissionCode
    // ignores them through the group flags.
    for (wxRadioButton *b : strategicTargets)
        b->Disable();
    for (wxRadioButton *b : transportKinds)
        b->Disable();
}

void AirMissionDlg::StrategicBombing() { OtherGroup(true); }

void AirMissionDlg::Transport() { OtherGroup(false); }

void AirMissionDlg::OtherGroup(bool strategicChosen) {
    for (wxRadioButton *b : tacticalTargets)
        b->Disable();
    jettison->Disable();
    for (wxRadioButton *b : strategicTargets)
        b->Enable(strategicChosen);
    for (wxRadioButton *b : transportKinds)
        b->Enable(!strategicChosen);
}

void AirMissionDlg::StoreValues() {
    Rec &d = AirMissionDlgData;
    for (const Field &f : Fields) {
        // A missing control fails both casts, and its field is stored as 0.
        wxWindow *w = Control(f.id);
        int on = 0;
        if (auto *r = dynamic_cast<wxRadioButton *>(w))
            on = r->GetValue();
        else if (auto *c = dynamic_cast<wxCheckBox *>(w))
            on = c->GetValue();
        // A naval patrol the phase doesn't allow is never stored as chosen.
        if (f.id == ID_AM_NAVAL_PATROL && w && !w->IsThisEnabled())
            on = 0;
        // The main group buttons store tacticalBombing, strategicBombing and transport through the
        // same loop.
        SetField(d, f.id, on ? 1 : 0);
    }
}
