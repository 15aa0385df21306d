// The "Hex Info" dialog: the report of the last Hex Info command as labelled
// fields, with a picture of the reported hex's terrain. The Hex Info command
// itself shows its report in a message box and only fills the fields here;
// the dialog reads them when it is initialised.
#pragma once

#include <wx/dialog.h>

#include <string>

class HxCanvas;
class wxInitDialogEvent;
class wxPaintEvent;
class wxStaticText;

const int HEX_INFO_FIELDS = 10;

// The fields of the last Hex Info report (bytes, Latin-1, whole texts) and
// the terrain type of the hex reported:
//   0 coordinates, 1 terrain, 2 owner, 3 weather, 4 railroad,
//   5 harassment, 6 airfield, 7 port, 8 unused, 9 cities.
struct HexInfoRecord {
    std::string fields[HEX_INFO_FIELDS];
    int terrain = 0;
};
extern HexInfoRecord HexInfoTexts;

class HexDlg : public wxDialog {
  public:
    explicit HexDlg(wxWindow *parent);
    ~HexDlg() override;

    // The clear-weather tile of the terrain taken at initialisation; null
    // while none is loaded.
    const HxCanvas *GetPicture() const;

  private:
    void OnInitDialog(wxInitDialogEvent &event);
    // The value labels from HexInfoTexts, and the dialog fitted to them.
    void InitControls();
    void OnPaint(wxPaintEvent &event);

    wxWindow *picture;  // stands where the terrain picture is drawn
    wxStaticText *hexField;
    wxStaticText *terrainField;
    wxStaticText *ownerField;
    wxStaticText *weatherField;
    wxStaticText *railroadField;
    wxStaticText *harassmentField;
    wxStaticText *harassmentNote;
    wxStaticText *airfieldField;
    wxStaticText *portField;
    wxStaticText *stuffField;
    int terrain = 0;

    wxDECLARE_EVENT_TABLE();
};
