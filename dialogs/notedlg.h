// The "Note" dialog: a note's caption and its text of several lines.
#pragma once

#include <wx/dialog.h>

class wxInitDialogEvent;
class wxTextCtrl;

// The dialog's transfer record, as wide as the note's own fields.
struct NoteDlgRecord {
    char caption[50];
    char text[500];
};
extern NoteDlgRecord NoteDlgData;

enum { ID_NOTE_CAPTION = 1, ID_NOTE_TEXT = 2 };

class NoteDlg : public wxDialog {
  public:
    explicit NoteDlg(wxWindow *parent);
    // Clears DialogActive.
    ~NoteDlg() override;

    void OnInitDialog(wxInitDialogEvent &event);
    void StoreValues();

    wxTextCtrl *GetCaptionField() const { return captionField; }
    wxTextCtrl *GetTextField() const { return textField; }

  private:
    wxTextCtrl *captionField;
    wxTextCtrl *textField;

    wxDECLARE_EVENT_TABLE();
};
