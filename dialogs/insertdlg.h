// The "Insert Map" dialog: the scenario file to insert into the current one
// and the hex offset (column, row) at which its hexes land.
#pragma once

#include <wx/dialog.h>

#include <string>

class wxButton;
class wxCommandEvent;
class wxTextCtrl;

class InsertDlg : public wxDialog {
  public:
    explicit InsertDlg(wxWindow *parent);

    // The scenario field as a file-system path (as typed, or the full path
    // the file selector gave).
    std::string GetFileName() const;
    // The offset fields read as C integer literals ("0x" hexadecimal, a
    // leading "0" octal, else decimal; no digits give 0), held to the
    // largest map side either way (-1000 to 1000).
    int GetXOffset() const;
    int GetYOffset() const;

    // The "..." button: picks the scenario file with the file selector.
    void OnBrowse(wxCommandEvent &event);

    wxTextCtrl *GetFileField() const { return fileField; }
    wxTextCtrl *GetXField() const { return xField; }
    wxTextCtrl *GetYField() const { return yField; }

  private:
    wxTextCtrl *fileField;
    wxTextCtrl *xField;
    wxTextCtrl *yField;
    wxButton *browseButton;

    wxDECLARE_EVENT_TABLE();
};

// Id of the "..." button.
const int ID_INSERT_BROWSE = 1;
