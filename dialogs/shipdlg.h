// The "Ship Properties" dialog: a single ship's nationality, name, class,
// hits, gunnery, torpedoes, protection, speed and radar.
#pragma once

#include <wx/dialog.h>

class wxCheckBox;
class wxChoice;
class wxInitDialogEvent;
class wxTextCtrl;

// The dialog's transfer record, numbers as text.
struct ShipDlgRecord {
    char aa[255];
    char name[255];
    char primary[255];
    char secondary[255];
    char third[255];
    char maxHits[255];
    char hitsLeft[255];
    int radar;
    char protection[255];
    char torpedoReloads[255];
    char speed[255];
    char torpedoStrength[255];
};
extern ShipDlgRecord ShipDlgData;

enum {
    ID_SHIP_AA = 1,
    ID_SHIP_NAME = 2,
    ID_SHIP_PRIMARY = 3,
    ID_SHIP_SECONDARY = 4,
    ID_SHIP_THIRD = 5,
    ID_SHIP_CLASS = 6,
    ID_SHIP_MAX_HITS = 7,
    ID_SHIP_HITS_LEFT = 8,
    ID_SHIP_NATIONALITY = 9,
    ID_SHIP_RADAR = 10,
    ID_SHIP_PROTECTION = 11,
    ID_SHIP_TORPEDO_RELOADS = 12,
    ID_SHIP_SPEED = 13,
    ID_SHIP_TORPEDO_STRENGTH = 14
};

class ShipDlg : public wxDialog {
  public:
    explicit ShipDlg(wxWindow *parent);
    // Clears DialogActive.
    ~ShipDlg() override;

    // The class list shows the last class of this name, else the first.
    void SetClassName(const char *name);
    // An index into the ship nationalities of the side at the controls.
    void SetNationality(int n) { nationality = n; }
    int GetNationality() const { return nationality; }
    // The class code chosen, after StoreValues.
    int GetClass() const { return classCode; }

    void OnInitDialog(wxInitDialogEvent &event);
    // With no nationality selected: "No nationality selected, using
    // default!" and nationality 0.
    void StoreValues();

    wxChoice *GetNationalityList() const { return nationalityList; }
    wxChoice *GetClassList() const { return classList; }
    wxCheckBox *GetRadarBox() const { return radarBox; }
    wxTextCtrl *GetField(int id) const;

  private:
    wxChoice *nationalityList;
    wxChoice *classList;
    wxCheckBox *radarBox;
    char className[50] = "Fleet Carrier";
    int nationality = 0;
    int classCode = 0;

    wxDECLARE_EVENT_TABLE();
};
