// Editing a status marker through its dialog.
#include "dialogs/dlgfields.h"
#include "dialogs/dlgprotocol.h"
#include "dialogs/ptsdlg.h"
#include "mapview/mymap.h"
#include "model/countertoken.h"
#include "model/pts.h"


// The points travel to the dialog as text and come back through RecordNumber. The kind is set
// before ShowModal so that its button shows on. Cancel returns 0 and changes nothing.
int MyPts::Edit() {
    PtsDlg dlg(TheMap);
    PutRecordNumber(PtsDlgData.points, GetPoints());
    CopyText(PtsDlgData.caption, sizeof PtsDlgData.caption, GetCaption());
    dlg.SetKind(GetType());
    if (dlg.ShowModal() != wxID_OK)
        return 0;
    dlg.StoreValues();
    SetPoints(RecordNumber(PtsDlgData.points));
    SetCaption(PtsDlgData.caption);
    SetType(dlg.GetKind());
    return 1;
}
