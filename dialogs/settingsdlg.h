// The "Settings" dialog: how the map is drawn, quick scrolling, the
// movement display and the backup copy. It changes no setting itself: the
// Settings command fills the record, and after OK has the dialog store its
// controls and copies the record into the settings.
#pragma once

#include <wx/dialog.h>

class wxCheckBox;
class wxChoice;
class wxInitDialogEvent;
class wxRadioButton;

// The dialog's transfer record: 1 for a ticked box or a chosen button.
struct DisplayOptionsDlgRecord {
    unsigned char alliedAttack, alliedDefence;
    unsigned char axisAttack, axisDefence;
    unsigned char backups;
    unsigned char weatherGraphics;
    unsigned char transparentText;
    unsigned char quickScroll, mirror;
    unsigned char grayHexes, clickToMove, showMps;
    unsigned char oldSymbols, corpsMarkers;
    int tileSet;  // the chosen entry of "Map tiles:", -1 for none
};
extern DisplayOptionsDlgRecord DisplayOptionsDlgData;

class DisplayOptionsDlg : public wxDialog {
  public:
    explicit DisplayOptionsDlg(wxWindow *parent);

    // The record into the controls; then the quick-scroll speed is brought
    // within 1 to 4.
    void OnInitDialog(wxInitDialogEvent &event);
    void StoreValues();

    // The quick-scroll speed: no control shows it, but it travels with the
    // dialog, which keeps it within its range.
    void SetQuickScrollSpeed(int speed) { quickScrollSpeed = speed; }
    int GetQuickScrollSpeed() const { return quickScrollSpeed; }

    wxChoice *GetTileList() const { return tileList; }
    wxCheckBox *GetOldSymbolsBox() const { return oldSymbolsBox; }
    wxCheckBox *GetCorpsMarkersBox() const { return corpsMarkersBox; }
    wxRadioButton *GetAxisAttackButton() const { return axisAttack; }
    wxRadioButton *GetAxisDefenceButton() const { return axisDefence; }
    wxRadioButton *GetAlliedAttackButton() const { return alliedAttack; }
    wxRadioButton *GetAlliedDefenceButton() const { return alliedDefence; }
    wxCheckBox *GetWeatherBox() const { return weatherBox; }
    wxCheckBox *GetQuickScrollBox() const { return quickScrollBox; }
    wxCheckBox *GetMirrorBox() const { return mirrorBox; }
    wxCheckBox *GetGrayHexesBox() const { return grayHexesBox; }
    wxCheckBox *GetClickToMoveBox() const { return clickToMoveBox; }
    wxCheckBox *GetShowMpsBox() const { return showMpsBox; }
    wxCheckBox *GetTransparentTextBox() const { return transparentTextBox; }
    wxCheckBox *GetBackupsBox() const { return backupsBox; }

  private:
    wxChoice *tileList;
    wxCheckBox *oldSymbolsBox, *corpsMarkersBox;
    wxRadioButton *axisAttack, *axisDefence, *alliedAttack, *alliedDefence;
    wxCheckBox *weatherBox;
    wxCheckBox *quickScrollBox, *mirrorBox;
    wxCheckBox *grayHexesBox, *clickToMoveBox, *showMpsBox;
    wxCheckBox *transparentTextBox, *backupsBox;
    int quickScrollSpeed = 2;

    wxDECLARE_EVENT_TABLE();
};
