// The "Air Mission" dialog: tactical bombing with its target, strategic
// bombing with its target, or a transport kind, for the selected flying
// air groups. Only the tactical targets that the phase, the rule
// OnDemandAirMissions and the side at the controls allow are enabled,
// unless "Show all missions" is ticked.
#pragma once

#include <wx/dialog.h>

class wxCheckBox;
class wxCommandEvent;
class wxInitDialogEvent;
class wxRadioButton;

// The transfer record: each field the state (0 or 1) of the control whose
// id is given.
struct AirMissionDlgDataRecord {
    unsigned char airbaseAndPlanes;     // 1
    unsigned char tacticalBombing;      // 2
    unsigned char defensiveAirSupport;  // 3
    unsigned char groundSupport;        // 4
    unsigned char harassment;           // 5
    unsigned char navalUnits;           // 6
    unsigned char railLine;             // 7
    unsigned char transport;            // 8
    unsigned char planesOnly;           // 9
    unsigned char regular;              // 10
    unsigned char airDrop;              // 11
    unsigned char port;                 // 12
    int jettison;                       // 13
    int strategicBombing;               // 14
    int railMarshalYard;                // 15
    int aerialMinelaying;               // 16
    int navalPatrol;                    // 17
    int otherTerror;                    // 18
    int strategicPort;                  // 19
    int coastalDefences;                // 20
    int otherBridges;                   // 21
};
extern AirMissionDlgDataRecord AirMissionDlgData;

enum {
    ID_AM_AIRBASE = 1,
    ID_AM_TACTICAL = 2,
    ID_AM_DAS = 3,
    ID_AM_GROUND_SUPPORT = 4,
    ID_AM_HARASSMENT = 5,
    ID_AM_NAVAL_UNITS = 6,
    ID_AM_RAIL_LINE = 7,
    ID_AM_TRANSPORT = 8,
    ID_AM_PLANES_ONLY = 9,
    ID_AM_REGULAR = 10,
    ID_AM_AIR_DROP = 11,
    ID_AM_PORT = 12,
    ID_AM_JETTISON = 13,
    ID_AM_STRATEGIC = 14,
    ID_AM_RAIL_YARD = 15,
    ID_AM_MINELAYING = 16,
    ID_AM_NAVAL_PATROL = 17,
    ID_AM_OTHER_TERROR = 18,
    ID_AM_STRATEGIC_PORT = 19,
    ID_AM_COASTAL = 20,
    ID_AM_OTHER_BRIDGES = 21,
    ID_AM_SHOW_ALL = 22
};
const int AM_TACTICAL_TARGETS = 11;
const int AM_STRATEGIC_TARGETS = 3;
const int AM_TRANSPORT_KINDS = 3;

// Empties the record, then chooses the group and target of the mission
// (1 to 11 and 16 to 18; other missions choose nothing).
void PresetAirMission(AirMissionDlgDataRecord &data, int mission);
// The mission the record's choices give; 0 when no group or no tactical
// target is chosen.
int AirMissionCode(const AirMissionDlgDataRecord &data);

class AirMissionDlg : public wxDialog {
  public:
    explicit AirMissionDlg(wxWindow *parent);
    ~AirMissionDlg() override = default;

    void OnInitDialog(wxInitDialogEvent &event);
    void OnTacticalBombing(wxCommandEvent &event);
    void OnStrategicBombing(wxCommandEvent &event);
    void OnTransport(wxCommandEvent &event);
    void OnShowAllMissions(wxCommandEvent &event);
    void StoreValues();

  private:
    void TacticalBombing();
    void StrategicBombing();
    void Transport();
    // Strategic bombing or transport chosen: only that group's choices.
    void OtherGroup(bool strategicChosen);
    // The controls of the record's fields, by id; null for an id that is
    // no field.
    wxWindow *Control(int id) const { return FindWindow(id); }

    wxRadioButton *tactical, *strategic, *transport;
    // In the order the dialog lists them.
    wxRadioButton *tacticalTargets[AM_TACTICAL_TARGETS];
    wxRadioButton *strategicTargets[AM_STRATEGIC_TARGETS];
    wxRadioButton *transportKinds[AM_TRANSPORT_KINDS];
    // Hidden: on while the group shows no choice.
    wxRadioButton *noTacticalTarget, *noStrategicTarget, *noTransportKind;
    wxCheckBox *jettison;
    wxCheckBox *showAll;
    int showAllMissions = 0;

    wxDECLARE_EVENT_TABLE();
};
