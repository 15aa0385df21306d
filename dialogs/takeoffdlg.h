// The "Takeoff" dialog: the task the selected grounded air groups take off
// with, and the flags extended range, night mission and jettison. Only the
// tasks that the phase, the rule OnDemandAirMissions and the side at the
// controls allow are enabled, unless "Show all missions" is ticked.
#pragma once

#include <wx/dialog.h>

class wxCheckBox;
class wxCommandEvent;
class wxInitDialogEvent;
class wxRadioButton;

// The transfer record: each field the state (0 or 1) of the control whose
// id it is named after.
struct TakeOffDlgDataRecord {
    int bombingTransport;
    int combatAirPatrol;
    int escort;
    int interception;
    int transfer;
    int stage;
    int extendedRange;
    int nightMission;
    int jettison;
};
extern TakeOffDlgDataRecord TakeOffDlgData;

enum {
    ID_TAKEOFF_BOMBING = 1,
    ID_TAKEOFF_CAP = 2,
    ID_TAKEOFF_ESCORT = 3,
    ID_TAKEOFF_INTERCEPTION = 4,
    ID_TAKEOFF_TRANSFER = 5,
    ID_TAKEOFF_STAGE = 6,
    ID_TAKEOFF_EXTENDED_RANGE = 7,
    ID_TAKEOFF_NIGHT = 8,
    ID_TAKEOFF_JETTISON = 9,
    ID_TAKEOFF_SHOW_ALL = 10
};
const int TAKEOFF_TASKS = 6;

// The mission of the first task set in the record, in the order bombing/
// transport, combat air patrol, escort, interception, transfer, stage; 0
// when none is set.
int TakeoffMission(const TakeOffDlgDataRecord &data);

class TakeOffDlg : public wxDialog {
  public:
    explicit TakeOffDlg(wxWindow *parent);
    ~TakeOffDlg() override = default;

    void OnInitDialog(wxInitDialogEvent &event);
    void OnShowAllMissions(wxCommandEvent &event);
    // Enables the tasks the phase allows, or all with "Show all missions".
    void EnableTasks();
    void StoreValues();

  private:
    // By id - 1: bombing/transport, CAP, escort, interception, transfer, stage.
    wxRadioButton *tasks[TAKEOFF_TASKS];
    wxRadioButton *noTask;  // hidden: on while no task is chosen
    wxCheckBox *extendedRange;
    wxCheckBox *night;
    wxCheckBox *jettison;
    wxCheckBox *showAll;
    int showAllMissions = 0;

    wxDECLARE_EVENT_TABLE();
};
