// The unit list's commands on the selected counters, Edit Unit and Remove
// From Play, and the frame's entries that forward the list's commands.
#include "app/hxm.h"
#include "app/unitwindow.h"
#include "mapview/mymap.h"
#include "model/counter.h"
#include "model/gamestate.h"
#include "model/latin1.h"

#include <wx/msgdlg.h>

#include <string>

namespace {


}  // namespace

// Stops at the first enemy counter; the counters before it have been edited already. The rows are
// redrawn after each edit.
void MyUnitWindow::CmEditUnit() {
    for (Counter *c = LineSelected; c; c = c->GetNext()) {
        if (c->GetSide() != CurrentPlayer) {
            wxMessageBox("You can't edit enemy units!", "HXM", wxOK);
            return;
        }
        c->Edit();
        PaintRows();
    }
    if (map && map->IsCurHexValid())
        map->PaintCurHex();
}

// Every counter's side is checked before the question is asked, so a single enemy counter cancels
// the whole removal.
void MyUnitWindow::CmRemoveFromPlay() {
    if (!LineSelected)
        return;
    // The question lists every counter, with no limit on its length.
    std::string question;
    char text[COUNTER_TEXT_SIZE];
    int count = 0;
    for (Counter *c = LineSelected; c; c = c->GetNext()) {
        if (c->GetSide() != CurrentPlayer) {
            wxMessageBox("You can't delete enemy units!", "HXM", wxOK);
            return;
        }
        text[0] = 0;
        c->GetLongText(text, 0);
        question += text;
        question += "\n";
        ++count;
    }
    question += "\nThese units will be permanently removed from the play!";
    const wxString caption =
        count == 1 ? wxString("Really delete this fine unit?!") : wxString::Format("Really delete these %d units?!", count);
    if (wxMessageBox(Latin1(question), caption, wxYES_NO) != wxYES)
        return;

    // LineSelected is emptied before anything is deleted, so nothing reaches the freed counters
    // through it; next is read before each delete.
    Counter *c = LineSelected;
    LineSelected = nullptr;
    while (c) {
        Counter *next = c->GetNext();
        // RemoveUnit shows a message for a counter that has no row, but the counter is still
        // deleted.
        RemoveUnit(c);
        ForgetOrigin(c);
        if (c->GetKind() == CNT_HIT)
            wxMessageBox("NOTE: hits won't disappear even if you remove the hit counter.\nTo actually remove hits "
                         "use Hex-menu in the setup mode.",
                         wxMessageBoxCaptionStr, wxOK);
        delete c;
        c = next;
    }
    PaintRows();
    if (map && map->IsCurHexValid())
        map->PaintCurHex();
}

// These frame commands do nothing while there is no unit window.
void MyFrame::CmSelectAll(wxCommandEvent &) {
    if (unitWindow)
        unitWindow->SelectAllOwn();
}

void MyFrame::CmUnselectAll(wxCommandEvent &) {
    if (unitWindow)
        unitWindow->UnselectAll();
}

void MyFrame::CmEditUnit(wxCommandEvent &) {
    if (unitWindow)
        unitWindow->CmEditUnit();
}

void MyFrame::CmRemoveFromPlay(wxCommandEvent &) {
    if (unitWindow)
        unitWindow->CmRemoveFromPlay();
}
