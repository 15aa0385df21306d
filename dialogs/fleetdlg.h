// The "Fleet Properties" dialog: a fleet's nationality, fleet type, name,
// strength, movement and hits.
#pragma once

#include <wx/dialog.h>

class wxChoice;
class wxInitDialogEvent;
class wxTextCtrl;

// The dialog's transfer record, numbers as text.
struct FleetDlgRecord {
    char mpLeft[255];
    char maxMP[255];
    char strength[255];
    char hits[255];
    char aa[255];
    char name[255];
};
extern FleetDlgRecord FleetDlgData;

enum {
    ID_FLEET_NATIONALITY = 1,
    ID_FLEET_TYPE = 2,
    ID_FLEET_MP_LEFT = 3,
    ID_FLEET_MAX_MP = 4,
    ID_FLEET_STRENGTH = 5,
    ID_FLEET_HITS = 6,
    ID_FLEET_AA = 7,
    ID_FLEET_NAME = 8
};

class FleetDlg : public wxDialog {
  public:
    explicit FleetDlg(wxWindow *parent);
    // Clears DialogActive.
    ~FleetDlg() override;

    // A position in the fleet type list (class code - 50).
    void SetFleetType(int t) { fleetType = t; }
    int GetFleetType() const { return fleetType; }
    // An index into the ship nationalities of the side at the controls.
    void SetNationality(int n) { nationality = n; }
    int GetNationality() const { return nationality; }

    void OnInitDialog(wxInitDialogEvent &event);
    // A list without a selected entry stores 0.
    void StoreValues();

    wxChoice *GetNationalityList() const { return nationalityList; }
    wxChoice *GetTypeList() const { return typeList; }
    wxTextCtrl *GetField(int id) const;

  private:
    wxChoice *nationalityList;
    wxChoice *typeList;
    int fleetType = 0;
    int nationality = 0;

    wxDECLARE_EVENT_TABLE();
};
