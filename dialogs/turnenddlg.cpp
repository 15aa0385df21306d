/*
 * Builds a fixed "End of Turn" notice: a mailbox bitmap beside three centred lines of text in a
 * framed box, then a button row labelled "Save and Quit" and "Continue Playing". It holds no state
 * and handles no events; the opener acts on what ShowModal returns.
 */
#include "dialogs/turnenddlg.h"

#include "dialogs/dlgprotocol.h"

#include <wx/bitmap.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "dialogs/mailbox.xpm"

EndOfTurnDlg::EndOfTurnDlg(wxWindow *parent) : wxDialog(parent, wxID_ANY, "End of Turn") {
    auto *top = new wxBoxSizer(wxVERTICAL);

    auto *box = new wxStaticBoxSizer(wxHORIZONTAL, this, "");
    wxWindow *inBox = box->GetStaticBox();
    box->Add(new wxStaticBitmap(inBox, wxID_ANY, wxBitmap(mailbox_xpm)), 0, wxALL | wxALIGN_CENTRE_VERTICAL, 5);
    auto *texts = new wxBoxSizer(wxVERTICAL);
    texts->Add(new wxStaticText(inBox, wxID_ANY, "Your player turn has ended!"), 0,
               wxALIGN_CENTRE_HORIZONTAL | wxALL, 5);
    // One sentence over two lines: the padding between them is left out so they read as one
    // paragraph.
    texts->Add(new wxStaticText(inBox, wxID_ANY, "You should now save the game and send"), 0,
               wxALIGN_CENTRE_HORIZONTAL | wxLEFT | wxRIGHT | wxTOP, 5);
    texts->Add(new wxStaticText(inBox, wxID_ANY, "it to your opponent"), 0,
               wxALIGN_CENTRE_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    box->Add(texts, 0, wxALL | wxALIGN_CENTRE_VERTICAL, 5);
    top->Add(box, 0, wxEXPAND | wxALL, 5);

    AddButtonRow(this, top, "Save and Quit", "Continue Playing");
    FinishDialogLayout(this, top);
}
