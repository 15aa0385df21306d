/*
 * Builds the "Takeoff" dialog and writes its choices into the shared TakeOffDlgData record. The
 * constructor lays out six task radio buttons, a no-choice button that starts selected, three flag
 * boxes and "Show all missions". OnInitDialog and toggling "Show all missions" both run
 * EnableTasks, which enables the tasks that AllowedTasks gives for the phase, the on-demand rule
 * and whether the side at the controls is phasing, or all of them. StoreValues writes each button
 * and box as 0 or 1, and TakeoffMission turns the task fields into one mission code.
 */
#include "dialogs/takeoffdlg.h"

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
#include <wx/statline.h>

#include <algorithm>

TakeOffDlgDataRecord TakeOffDlgData;

wxBEGIN_EVENT_TABLE(TakeOffDlg, wxDialog)
    EVT_INIT_DIALOG(TakeOffDlg::OnInitDialog)
    EVT_CHECKBOX(ID_TAKEOFF_SHOW_ALL, TakeOffDlg::OnShowAllMissions)
wxEND_EVENT_TABLE()

namespace {

// Top to bottom as the dialog lists them.
struct TaskLine {
    int id;
    const char *label;
};
// Rows run in a different order from the ids: interception, id 4, is the top row. Code indexes
// tasks by id - 1, never by row.
const TaskLine TaskLines[TAKEOFF_TASKS] = {
    {ID_TAKEOFF_INTERCEPTION, "Interception"}, {ID_TAKEOFF_ESCORT, "Escort"},
    {ID_TAKEOFF_CAP, "Combat Air Patrol"},     {ID_TAKEOFF_BOMBING, "Bombing/Transport"},
    {ID_TAKEOFF_TRANSFER, "Transfer"},         {ID_TAKEOFF_STAGE, "Stage"},
};

// Which tasks a phase allows, by id - 1; false for a phase that leaves
// them as they are.
bool AllowedTasks(bool allowed[TAKEOFF_TASKS]) {
    const bool onDemand = OnDemandAirMissions != 0;
    const bool me = CurrentPlayer == PhasingPlayer;
    // f: the phasing side may fly these, or either side when missions are on demand.
    const bool f = onDemand || me;
    switch (Phase) {
    case PHASE_INITIAL: {
        // Entries run by id - 1: bombing, CAP, escort, interception, transfer, stage. So the
        // initial phase offers bombing, CAP and interception.
        const bool a[TAKEOFF_TASKS] = {true, true, false, true, false, false};
        std::copy(a, a + TAKEOFF_TASKS, allowed);
        return true;
    }
    case PHASE_MOVEMENT:
    case PHASE_EXPLOITATION: {
        // Example: the non-phasing side without on-demand missions gets only transfer, the one
        // entry fixed at true.
        const bool a[TAKEOFF_TASKS] = {f, false, f, onDemand, true, f};
        std::copy(a, a + TAKEOFF_TASKS, allowed);
        return true;
    }
    case PHASE_REACTION: {
        // Only the phasing side may fly interception here; all other tasks stay disabled.
        const bool a[TAKEOFF_TASKS] = {false, false, false, me, false, false};
        std::copy(a, a + TAKEOFF_TASKS, allowed);
        return true;
    }
    case PHASE_COMBAT: {
        const bool a[TAKEOFF_TASKS] = {onDemand, false, onDemand, onDemand, false, onDemand};
        std::copy(a, a + TAKEOFF_TASKS, allowed);
        return true;
    }
    default:
        // In any other phase the buttons keep their current state: all enabled as built, or
        // whatever the last EnableTasks set.
        return false;
    }
}

}  // namespace

// The first set field wins in this order, so a record with several tasks set gives the earliest
// one.
int TakeoffMission(const TakeOffDlgDataRecord &data) {
    if (data.bombingTransport)
        return MISSION_BOMBING;
    if (data.combatAirPatrol)
        return MISSION_CAP;
    if (data.escort)
        return MISSION_ESCORT;
    if (data.interception)
        return MISSION_INTERCEPT;
    if (data.transfer)
        return MISSION_TRANSFER;
    if (data.stage)
        return MISSION_STAGING;
    return MISSION_NONE;
}

TakeOffDlg::TakeOffDlg(wxWindow *parent) : wxDialog(parent, wxID_ANY, "Takeoff") {
    auto *top = new wxBoxSizer(wxVERTICAL);
    auto *frame = new wxStaticBoxSizer(wxVERTICAL, this, "Mission");
    wxWindow *in = frame->GetStaticBox();
    for (int i = 0; i < TAKEOFF_TASKS; ++i) {
        const TaskLine &t = TaskLines[i];
        // The first button starts the radio group, so picking one task clears the others.
        auto *b = new wxRadioButton(in, t.id, t.label, wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        // Stored by id - 1, the order AllowedTasks and StoreValues use.
        tasks[t.id - 1] = b;
        frame->Add(b, 0, wxALL, BORDER);
    }
    noTask = AddNoChoiceButton(in);
    // No task is selected at opening, so OK without a choice stores all task fields as 0 and gives
    // MISSION_NONE.
    noTask->SetValue(true);
    extendedRange = new wxCheckBox(in, ID_TAKEOFF_EXTENDED_RANGE, "Extended range");
    night = new wxCheckBox(in, ID_TAKEOFF_NIGHT, "Night mission");
    jettison = new wxCheckBox(in, ID_TAKEOFF_JETTISON, "Fighters: jettison bombs if attacked");
    for (wxCheckBox *box : {extendedRange, night, jettison})
        frame->Add(box, 0, wxALL, BORDER);
    // A separator 150 pixels wide sets the "Show all missions" box apart from the mission choices.
    frame->Add(new wxStaticLine(in, wxID_ANY, wxDefaultPosition, wxSize(150, -1)), 0, wxALL, BORDER);
    showAll = new wxCheckBox(in, ID_TAKEOFF_SHOW_ALL, "Show all missions");
    frame->Add(showAll, 0, wxALL, BORDER);
    top->Add(frame, 0, wxEXPAND | wxALL, BORDER);
    AddButtonRow(this, top);
    FinishDialogLayout(this, top);
}

void TakeOffDlg::OnInitDialog(wxInitDialogEvent &) { EnableTasks(); }

void TakeOffDlg::OnShowAllMissions(wxCommandEvent &) {
    // Kept as a member so EnableTasks can read it from the init handler as well.
    showAllMissions = showAll->GetValue() ? 1 : 0;
    EnableTasks();
}

void TakeOffDlg::EnableTasks() {
    bool allowed[TAKEOFF_TASKS];
    // "Show all missions" bypasses the phase rules entirely.
    if (showAllMissions)
        std::fill(allowed, allowed + TAKEOFF_TASKS, true);
    else if (!AllowedTasks(allowed))
        return;
    for (int i = 0; i < TAKEOFF_TASKS; ++i)
        tasks[i]->Enable(allowed[i]);
}

void TakeOffDlg::StoreValues() {
    TakeOffDlgDataRecord &d = TakeOffDlgData;
    // Pointers in id - 1 order, matching tasks[i].
    int *fields[TAKEOFF_TASKS] = {&d.bombingTransport, &d.combatAirPatrol, &d.escort,
                                  &d.interception,     &d.transfer,        &d.stage};
    for (int i = 0; i < TAKEOFF_TASKS; ++i)
        *fields[i] = tasks[i]->GetValue() ? 1 : 0;
    d.extendedRange = extendedRange->GetValue() ? 1 : 0;
    d.nightMission = night->GetValue() ? 1 : 0;
    d.jettison = jettison->GetValue() ? 1 : 0;
}
