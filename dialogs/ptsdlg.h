// The "Status Marker Properties" dialog: a status marker's caption, its
// points and what they add to.
#pragma once

#include <wx/dialog.h>

class wxCommandEvent;
class wxInitDialogEvent;
class wxRadioButton;
class wxTextCtrl;

// The dialog's transfer record; the points as text.
struct PtsDlgRecord {
    char caption[255];
    char points[255];
};
extern PtsDlgRecord PtsDlgData;

// Ids of the fields and of the radio buttons of each kind of points.
enum {
    ID_PTS_CAPTION = 1,
    ID_PTS_POINTS = 2,
    ID_PTS_AA = 3,
    ID_PTS_ATTACK = 4,
    ID_PTS_DEFENCE = 5,
    ID_PTS_NONE = 6,
    ID_PTS_COASTAL = 7,
    ID_PTS_DIE_MODIFIER = 8
};

class PtsDlg : public wxDialog {
  public:
    explicit PtsDlg(wxWindow *parent);
    // Clears DialogActive.
    ~PtsDlg() override;

    // What the points add to; a kind outside the six shows no button on and
    // stays unless the user picks one.
    void SetKind(int k) { kind = k; }
    int GetKind() const { return kind; }

    void OnInitDialog(wxInitDialogEvent &event);
    void OnAddToAA(wxCommandEvent &event);
    void OnAddToAttack(wxCommandEvent &event);
    void OnAddToDefence(wxCommandEvent &event);
    void OnDontInclude(wxCommandEvent &event);
    void OnAddToCoastalDefence(wxCommandEvent &event);
    void OnAddToDieModifier(wxCommandEvent &event);
    void StoreValues();

    wxTextCtrl *GetCaptionField() const { return captionField; }
    wxTextCtrl *GetPointsField() const { return pointsField; }
    // The button of a kind of points (0 to 5).
    wxRadioButton *GetKindButton(int k) const { return kindButtons[k]; }

  private:
    static const int Kinds = 6;
    wxTextCtrl *captionField;
    wxTextCtrl *pointsField;
    wxRadioButton *kindButtons[Kinds];
    wxRadioButton *none;
    int kind = 0;

    wxDECLARE_EVENT_TABLE();
};
