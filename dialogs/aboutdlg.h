// The box that names the program and its version.
#pragma once

#include <wx/dialog.h>

class AboutDlg : public wxDialog {
  public:
    // ShowModal gives wxID_OK for OK, wxID_CANCEL for the close box.
    explicit AboutDlg(wxWindow *parent);
};
