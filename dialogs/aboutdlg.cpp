/*
 * Builds the About box: the logo on both sides of the program name and version in a framed row,
 * with an OK button below.
 */
#include "dialogs/aboutdlg.h"

#include "dialogs/dlgprotocol.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "dialogs/aboutlogo.xpm"

AboutDlg::AboutDlg(wxWindow *parent)
    : wxDialog(parent, wxID_ANY, "About HXM", wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU) {
    auto *box = new wxStaticBoxSizer(wxVERTICAL, this, "");
    wxWindow *inBox = box->GetStaticBox();
    // One bitmap made from the XPM data serves both logo images.
    const wxBitmap logo(aboutlogo_xpm);

    auto *row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticBitmap(inBox, wxID_ANY, logo), 0, wxALL | wxALIGN_CENTRE_VERTICAL, 2);
    auto *texts = new wxBoxSizer(wxVERTICAL);
    texts->Add(new wxStaticText(inBox, wxID_ANY, "HXM Valdra Tool"), 0, wxALL | wxALIGN_CENTRE_HORIZONTAL, 2);
    auto *version = new wxBoxSizer(wxHORIZONTAL);
    version->Add(new wxStaticText(inBox, wxID_ANY, "Version"), 0, wxALL, 2);
    version->Add(new wxStaticText(inBox, wxID_ANY, "2.2.0"), 0, wxALL, 2);
    texts->Add(version, 0, wxALIGN_CENTRE_HORIZONTAL);
    row->Add(texts, 0, wxALL | wxALIGN_CENTRE_VERTICAL, 2);
    row->Add(new wxStaticBitmap(inBox, wxID_ANY, logo), 0, wxALL | wxALIGN_CENTRE_VERTICAL, 2);
    box->Add(row, 0, wxALL | wxALIGN_CENTRE_HORIZONTAL, 2);
    // wxID_OK makes this button end ShowModal with that code.
    box->Add(new wxButton(inBox, wxID_OK, "OK"), 0, wxALL | wxALIGN_CENTRE_HORIZONTAL, 5);

    FinishDialogLayout(this, box);
}
