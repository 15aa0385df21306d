// Editing resource points through their dialog.
#include "dialogs/dlgfields.h"
#include "dialogs/dlgprotocol.h"
#include "dialogs/rpdlg.h"
#include "mapview/mymap.h"
#include "model/rp.h"

#include <algorithm>

int MyRP::Edit() {
    RpDlg dlg(TheMap);
    PutRecordNumber(RpDlgData.points, GetPoints());
    if (dlg.ShowModal() != wxID_OK)
        return 0;
    dlg.StoreValues();
    // The counter holds 0 to 255: a larger number is held at the end
    // instead of wrapping round to a few points.
    SetPoints(std::clamp(RecordNumber(RpDlgData.points), 0, 255));
    return 1;
}
