// Counters a player adds to the selected hex himself (status markers and
// text notes), the retired remove command, and the clearing of the combat
// reports the program left on the map.
#include "mapview/mymap.h"

#include "mapview/frameservices.h"
#include "model/gamestate.h"
#include "model/note.h"
#include "model/pts.h"
#include "model/sit.h"

#include <wx/msgdlg.h>

#include <memory>
#include <vector>

namespace {

// The new counter goes into the selected hex only when its dialog was
// confirmed; otherwise it is destroyed. A negative side leaves the
// counter's own.
void place_new_counter(MyMap &map, std::unique_ptr<Counter> cnt, int side) {
    if (!cnt->Edit())
        return;
    if (side >= 0)
        cnt->SetSide(side);
    map.PlaceNewCounter(cnt.release(), false);
}

bool is_combat_report(const Counter *k) {
    if (k->GetKind() != CNT_NOTE)
        return false;
    const int type = static_cast<const MyNote *>(k)->GetType();
    return type >= NOTE_COMBAT_REPORT && type <= NOTE_NAVAL_COMBAT_REPORT;
}

}  // namespace

void MyMap::CmStatusMarker() {
    if (!IsCurHexValid()) {
        MyMap::ShowSelectHexFirst();
        return;
    }
    place_new_counter(*this, std::make_unique<MyPts>(), CurrentPlayer);
}

void MyMap::CmTextNote() {
    if (!IsCurHexValid()) {
        MyMap::ShowSelectHexFirst();
        return;
    }
    place_new_counter(*this, std::make_unique<MyNote>(NOTE_TEXT), -1);
}

void MyMap::CmRemoveCounter() {
    if (!IsCurHexValid()) {
        MyMap::ShowSelectHexFirst();
        return;
    }
    wxMessageBox("You shouldn't be here (use 'Remove Unit' command instead)!", "Message", wxOK);
}

void MyMap::CmRemoveAllCombatReports() {
    if (wxMessageBox("Really remove ALL air and ground combat reports?", "HXM", wxYES_NO) != wxYES)
        return;
    std::vector<Counter *> reports;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            // Collected first: removing a counter unlinks it from the chain
            // being walked.
            reports.clear();
            for (Counter *k = GetSit(c, r)->GetStack(); k; k = k->GetNext())
                if (is_combat_report(k))
                    reports.push_back(k);
            for (Counter *k : reports) {
                if (IsCurHex(c, r) && unitWindow)
                    unitWindow->ForgetUnit(k);
                RemoveUnit(c, r, k);
                delete k;
            }
            if (!reports.empty())
                UpdateHexStack(c, r);
        }
    // Not RepaintMap: that would give the selected counters back to their
    // hex, and a selected report stays selected.
    Refresh(true);
    if (unitWindow)
        unitWindow->RefreshList();
}
