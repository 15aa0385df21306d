// Changes of a hex stack, the stack summary the map shows for a hex, and
// the recalculation of the whole map.
#include "mapview/mymap.h"

#include "mapview/appstate.h"
#include "mapview/frameservices.h"
#include "mapview/paintsettings.h"
#include "model/counter.h"
#include "model/gamestate.h"
#include "model/sit.h"

#include <wx/msgdlg.h>

#include <cmath>
#include <vector>

Counter *LineSelected = nullptr;

namespace {

void Report(const wxString &text, const char *caption) { wxMessageBox(text, caption, wxOK); }

wxString NoHexSelected() { return wxString::Format("No hex selected!\n\ncur.x=%d\ncur.y=%d", cur.x, cur.y); }

bool IsCur(int c, int r) { return c == cur.x && r == cur.y; }

}  // namespace

int MyMap::IsCurHexValid() const { return IsOnMap(cur.x, cur.y); }

MySit *MyMap::CheckedStack(const char *caption, Counter *cnt, int c, int r, bool isCur) {
    if (!cnt) {
        Report("No unit!", caption);
        return nullptr;
    }
    // A selected hex off the map (a smaller map was loaded since) is as
    // good as none: its stack doesn't exist.
    if (!IsOnMap(c, r)) {
        Report(isCur ? NoHexSelected() : wxString("Invalid hex!"), caption);
        return nullptr;
    }
    modified = 1;
    return GetSit(c, r);
}

void MyMap::RemoveUnitFromCurHex(Counter *cnt) {
    if (MySit *sit = CheckedStack("MyMap::RemoveUnitFromCurHex", cnt, cur.x, cur.y, true))
        sit->RemoveCounter(cnt);
}

void MyMap::RemoveUnit(int c, int r, Counter *cnt) {
    if (MySit *sit = CheckedStack("MyMap::RemoveUnit", cnt, c, r, false))
        sit->RemoveCounter(cnt);
}

void MyMap::InsertUnitToCurHex(Counter *cnt) {
    if (MySit *sit = CheckedStack("MyMap::InsertUnitToCurHex", cnt, cur.x, cur.y, true))
        sit->InsertCounter(cnt);
}

void MyMap::InsertUnit(int c, int r, Counter *cnt) {
    if (MySit *sit = CheckedStack("MyMap::InsertUnit", cnt, c, r, false)) {
        sit->InsertCounter(cnt);
        UpdateHexStack(c, r);
        PaintHex(c, r);
    }
}

void MyMap::PutBackSelected(Counter *cnt) {
    if (unitWindow)
        unitWindow->UnselectUnit(cnt);
    if (UnlinkCounter(LineSelected, cnt))
        InsertUnitToCurHex(cnt);
}

void MyMap::LeaveHitMarkers() {
    std::vector<Counter *> hits;
    for (Counter *k = LineSelected; k; k = k->GetNext())
        if (k->GetKind() == CNT_HIT)
            hits.push_back(k);
    for (Counter *k : hits)
        PutBackSelected(k);
    if (!hits.empty() && unitWindow)
        unitWindow->RefreshList();
}

void MyMap::PaintCurHex() {
    if (!IsCurHexValid()) {
        Report("No hex selected!", "MyMap::PaintCurHex");
        return;
    }
    PaintHex(cur.x, cur.y);
}

wxRect MyMap::HexPaintRect(int c, int r) const {
    int x = c, y = r;
    HexToPixel(x, y);
    // The cell and a pixel around it, in map pixels, taken to window pixels
    // outwards so that the hex is covered whole at every zoom step.
    const int left = (int)std::floor((x - 1) / zoom), top = (int)std::floor((y - 1) / zoom);
    const int right = (int)std::ceil((x + 33) / zoom), bottom = (int)std::ceil((y + 33) / zoom);
    return wxRect(left, top, right - left, bottom - top);
}

void MyMap::PaintHex(int c, int r) {
    if (!IsOnMap(c, r))
        return;
    UpdateHexStack(c, r);
    const wxRect area = HexPaintRect(c, r);
    Refresh(false, &area);
    // Repainting the selected hex also erases or draws the unit paths,
    // unless it is itself a step of erasing one.
    if (IsCur(c, r) && !drawingPath)
        UpdatePaths();
}

void MyMap::UpdateHexStack(int c, int r) {
    MySit *sit = GetSit(c, r);
    if (!sit)
        return;
    const int owner = sit->GetOwner();
    const bool attack = (owner == SIDE_AXIS && ShowAxisAtt) || (owner == SIDE_ALLIED && ShowAlliedAtt);
    Counter *extra = IsCur(c, r) ? LineSelected : nullptr;
    float strength = 0.0f;
    if (attack) {
        // Summed as floats and truncated once: two halves make a whole.
        Counter *chains[2] = {sit->GetStack(), extra};
        for (Counter *chain : chains)
            for (Counter *cnt = chain; cnt; cnt = cnt->GetNext())
                if (cnt->GetKind() == CNT_UNIT)
                    strength += cnt->GetAttackStrength();
    } else {
        strength = CalcDefenceStrength(c, r);
    }
    sit->UpdateStack((int)strength, extra);
}

void MyMap::RepaintMap() {
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r) {
            UpdateHexStack(c, r);
            MySit *sit = GetSit(c, r);
            sit->SetTarget(IsAttackTarget(c, r));
            sit->SetAirTarget(HasAirMission(c, r));
            UpdateHitMarkers(c, r);
        }
    Refresh(false);
}
