// The "RP Properties" dialog: the resource points a counter carries.
#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>

class wxInitDialogEvent;
class wxTextCtrl;

// The dialog's transfer record: the points as text.
struct RpDlgRecord {
    char points[255];
};
extern RpDlgRecord RpDlgData;

// Id of the points field.
const int ID_RP_POINTS = 1;

// The dialog's picture: index 0 is the 16 x 16 resource point disc, any
// other index the empty bitmap.
wxBitmap rpdlgbitmap(int index);

class RpDlg : public wxDialog {
  public:
    explicit RpDlg(wxWindow *parent);
    // Clears DialogActive.
    ~RpDlg() override;

    // The record into the field; then DialogActive, so that keys typed into
    // the field stay there.
    void OnInitDialog(wxInitDialogEvent &event);
    void StoreValues();

    wxTextCtrl *GetPointsField() const { return pointsField; }

  private:
    wxTextCtrl *pointsField;

    wxDECLARE_EVENT_TABLE();
};
