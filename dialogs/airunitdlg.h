// The "Air Unit Properties" dialog: every property of one air group, with a
// preview of its counter as it will look.
#pragma once

#include "gfx/canvas.h"
#include "model/airunit.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxChoice;
class wxCommandEvent;
class wxInitDialogEvent;
class wxPaintEvent;
class wxTextCtrl;
class wxDC;

// The dialog's transfer record, numbers as text. It outlives the dialog: a
// new air group starts from what the last showing left in it.
struct MyAddAirUnitRecord {
    int jet;
    int night;
    int rocket;
    char attack[255];
    char defence[255];
    char range[255];
    char strategic[255];
    char tactical[255];
    char model[255];
    int aborted;
    int inoperative;
    char mpLeft[255];
    int carrier;
    int lowAltitude;
};
extern MyAddAirUnitRecord MyAddAirUnitData;

// The air type, nationality and capability code of the last existing air
// group opened: a new group starts from them.
extern int LastAirType;
extern int LastAirNationality;
extern int LastCapabilityCode;

enum {
    ID_AIR_JET = 1,
    ID_AIR_NIGHT = 2,
    ID_AIR_ROCKET = 3,
    ID_AIR_CODE = 4,
    ID_AIR_TYPE = 5,
    ID_AIR_ATTACK = 6,
    ID_AIR_DEFENCE = 7,
    ID_AIR_RANGE = 8,
    ID_AIR_STRATEGIC = 9,
    ID_AIR_TACTICAL = 10,
    ID_AIR_MODEL = 11,
    ID_AIR_NATIONALITY = 12,
    ID_AIR_ABORTED = 13,
    ID_AIR_INOPERATIVE = 14,
    ID_AIR_MP_LEFT = 15,
    ID_AIR_CARRIER = 16,
    ID_AIR_LOW_ALTITUDE = 17
};

// A number typed for the air group, held at the ends of the field that
// keeps it: strengths 0 to 15, movement points 0 to 255, range 0 to 254
// (255 marks a group never edited, which a confirmed edit no longer is).
int AirStrengthValue(int typed);
int AirRangeValue(int typed);
int AirMPValue(int typed);
// The special capability of the three boxes: night before jet before rocket.
int AirSpecialOf(int night, int jet, int rocket);

class MyAddAirUnit : public wxDialog {
  public:
    explicit MyAddAirUnit(wxWindow *parent);
    // Clears DialogActive.
    ~MyAddAirUnit() override;

    // The side whose nationalities are listed: 0 Axis, 1 Allied.
    void SetSide(int s) { side = s; }
    // The list choices before the showing, and after StoreValues. A type or
    // code outside its list shows nothing chosen and stays as it was.
    void SetAirType(int t) { airType = t; }
    void SetNationality(int n) { nationality = n; }
    void SetCapabilityCode(int c) { capabilityCode = c; }
    int GetAirType() const { return airType; }
    int GetNationality() const { return nationality; }
    int GetCapabilityCode() const { return capabilityCode; }
    // The nationality preset belongs to the group edited: it is listed even
    // where the nationality filter leaves it out.
    void KeepNationality() { keepNationality = true; }

    void OnInitDialog(wxInitDialogEvent &event);
    void OnPaint(wxPaintEvent &event);
    void OnJetPropelled(wxCommandEvent &event);
    void OnNightCapable(wxCommandEvent &event);
    void OnRocketPropelled(wxCommandEvent &event);
    void OnAborted(wxCommandEvent &event);
    void OnInoperative(wxCommandEvent &event);
    void OnCarrierCapable(wxCommandEvent &event);
    void OnLowAltitude(wxCommandEvent &event);
    void OnAirAttackChanged(wxCommandEvent &event);
    void OnAirDefenceChanged(wxCommandEvent &event);
    void OnRangeChanged(wxCommandEvent &event);
    void OnStrategicBombingChanged(wxCommandEvent &event);
    void OnTacticalBombingChanged(wxCommandEvent &event);
    void OnModelChanged(wxCommandEvent &event);
    void OnCodeSelected(wxCommandEvent &event);
    void OnTypeSelected(wxCommandEvent &event);
    void OnNationalitySelected(wxCommandEvent &event);

    // Copies the controls into the record and the list choices. With no
    // nationality selected: "No nationality selected, using default!" and
    // the side's first one.
    void StoreValues();

    // The controls by id, and the preview group that carries what is drawn.
    wxTextCtrl *GetField(int id) const;
    wxCheckBox *GetBox(int id) const;
    wxChoice *GetList(int id) const;
    MyAirUnit &GetPreview() { return preview; }
    // Whether the preview is drawn yet (not before the first fill ends).
    bool IsPreviewShown() const { return !previewOff; }
    // Draws the preview counter as it is now; nothing before the first fill
    // has ended.
    void DrawPreview(wxDC &dc);

  private:
    void FillControls();
    void FillNationalities();
    void UpdatePreview();
    void RedrawPreview();

    wxWindow *previewCell;
    HxCanvas previewPicture;
    MyAirUnit preview;
    int side = 0;
    int airType = 0;
    int nationality = 0;
    int capabilityCode = 0;
    bool keepNationality = false;
    bool firstFill = true;
    bool previewOff = true;

    wxDECLARE_EVENT_TABLE();
};
