// Editing a note through its dialog; a report is only shown.
#include "dialogs/dlgprotocol.h"
#include "dialogs/notedlg.h"
#include "mapview/mymap.h"
#include "model/countertoken.h"
#include "model/note.h"

#include <wx/msgdlg.h>

// A note that is not NOTE_TEXT is only displayed and still returns 1. A text note is written back
// only after OK, and Cancel returns 0.
int MyNote::Edit() {
    if (GetType() != NOTE_TEXT) {
        wxMessageBox(RecordText(GetText()), RecordText(GetTitle()), wxOK);
        return 1;
    }
    NoteDlg dlg(TheMap);
    // Each copy is limited to the size of its record array.
    CopyText(NoteDlgData.caption, sizeof NoteDlgData.caption, GetTitle());
    CopyText(NoteDlgData.text, sizeof NoteDlgData.text, GetText());
    if (dlg.ShowModal() != wxID_OK)
        return 0;
    dlg.StoreValues();
    SetTitle(NoteDlgData.caption);
    SetText(NoteDlgData.text);
    return 1;
}
