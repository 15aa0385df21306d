// The "Select target" dialog: the player picks one counter from a list of
// up to 50, which the opener adds before showing it.
#pragma once

#include <wx/dialog.h>

class Counter;
class wxInitDialogEvent;
class wxListBox;

const int TARGET_DLG_MAX = 50;
enum { ID_TARGET_LIST = 1 };

class TargetDlg : public wxDialog {
  public:
    explicit TargetDlg(wxWindow *parent);
    ~TargetDlg() override = default;

    // Counters beyond the 50th are not offered.
    void AddCounter(Counter *cnt);
    int GetTargetCount() const { return count; }
    void OnInitDialog(wxInitDialogEvent &event);
    // After the modal loop: keeps the chosen row, -1 when none.
    void StoreSelection();
    // The counter of the kept row; null when none was chosen.
    Counter *GetSelectedCounter() const;
    wxListBox *GetList() const { return list; }

  private:
    Counter *targets[TARGET_DLG_MAX] = {};
    int count = 0;
    int selection = -1;
    wxListBox *list;

    wxDECLARE_EVENT_TABLE();
};
