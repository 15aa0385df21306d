// The "New Game" dialog: the map file, combat results table and terrain
// effects chart a new game starts from, typed or picked with a selector.
#pragma once

#include <wx/dialog.h>

class wxButton;
class wxInitDialogEvent;
class wxTextCtrl;

// The dialog's transfer record, filled only by StoreValues: plain file
// names, read from the working folder.
struct NewGameDlgRecord {
    char crtFile[255];
    char mapFile[255];
    char tecFile[255];
};
extern NewGameDlgRecord NewGameDlgData;

enum {
    ID_NEWGAME_BROWSE_CRT = 0,
    ID_NEWGAME_BROWSE_MAP = 1,
    ID_NEWGAME_BROWSE_TEC = 2,
    ID_NEWGAME_CRT = 3,
    ID_NEWGAME_MAP = 4,
    ID_NEWGAME_TEC = 5
};

class NewGameDlg : public wxDialog {
  public:
    explicit NewGameDlg(wxWindow *parent);
    // Clears DialogActive.
    ~NewGameDlg() override;

    // Sets DialogActive, so that letters typed into the fields stay there.
    void OnInitDialog(wxInitDialogEvent &event);
    void StoreValues();
    // A file selector each; a pick keeps only the file's name.
    void OnBrowseCRT(wxCommandEvent &event);
    void OnBrowseMap(wxCommandEvent &event);
    void OnBrowseTEC(wxCommandEvent &event);

    wxTextCtrl *GetMapField() const { return mapField; }
    wxTextCtrl *GetCRTField() const { return crtField; }
    wxTextCtrl *GetTECField() const { return tecField; }

  private:
    void Browse(wxTextCtrl *field, const char *title, const char *filter);

    wxTextCtrl *mapField, *crtField, *tecField;
    wxButton *mapButton, *crtButton, *tecButton;

    wxDECLARE_EVENT_TABLE();
};
