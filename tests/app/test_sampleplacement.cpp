// A new user on the sample game: a double click reads a hex's report; in
// Setup a unit, an air group, resource points and a ship join an own city
// hex with an airfield; back in play an engineer is ordered to build a fort.
#include "framemapfixture.h"

#include "common/messagelog.h"
#include "dialogs/airunitdlg.h"
#include "dialogs/fleetdlg.h"
#include "dialogs/rpdlg.h"
#include "dialogs/unitdlg.h"
#include "model/hex.h"
#include "model/hextype.h"
#include "model/unit.h"
#include "model/unittypes.h"
#include "tests/dialogs/dlgexpect.h"

#include <wx/ctrlsub.h>
#include <wx/filefn.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace {

// Fixture with three helpers: one finds an empty own airfield city, one sends a mouse double click
// to the map window, and one picks a list entry in a dialog by its text.
class SamplePlacementTest : public FrameMapTest {
  protected:
    // An own land city hex with an airfield, where every kind may be placed
    // without a question.
    bool FindOwnAirfieldCity(int *hc, int *hr) {
        // The scan runs row by row, and within a row by column, so the first fitting hex from the
        // top left is the one returned.
        for (int r = 0; r < map->height; ++r)
            for (int c = 0; c < map->width; ++c) {
                const int t = map->GetHex(c, r)->GetTerrainType();
                // The hex must have no unit yet; the test later expects exactly one counter of the
                // unit kind in the stack, so an earlier unit there would break that count.
                if (t != TERRAIN_SEA && t != TERRAIN_RESTRICTED_WATER && map->IsCityHex(c, r) &&
                    map->GetAFCapacity(c, r) > 0 && map->GetSit(c, r)->GetOwner() == CurrentPlayer &&
                    !map->GetSit(c, r)->GetFirstUnit()) {
                    *hc = c;
                    *hr = r;
                    return true;
                }
            }
        // Returns false when no hex fits; the caller's ASSERT_TRUE then stops the test.
        return false;
    }
    void DoubleClick(int c, int r) {
        // Two presses with a release between them, followed by the double-click event itself, so
        // the map's handlers see the whole gesture and not only the final event.
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK}) {
            int x = c, y = r;
            // HexToPixel turns the column and row, in place, into the hex's map pixel position.
            map->HexToPixel(x, y);
            int vx, vy;
            map->GetViewStart(&vx, &vy);
            int ux, uy;
            map->GetScrollPixelsPerUnit(&ux, &uy);
            wxMouseEvent e(type);
            // The map pixel, moved in by 16, is divided by the zoom, and the scrolled-away part
            // (view start in scroll units times pixels per unit) is taken off. For example, x 100
            // at zoom 2 gives 58, and a view start of 3 units of 10 pixels leaves 28.
            e.m_x = (int)((x + 16) / map->GetZoom()) - vx * ux;
            e.m_y = (int)((y + 16) / map->GetZoom()) - vy * uy;
            // Only the press events report the left button as held.
            e.m_leftDown = type == wxEVT_LEFT_DOWN;
            e.SetEventObject(map);
            // The event is handled at once by the map's own handlers, before the next event of the
            // loop is built.
            map->ProcessWindowEvent(e);
        }
    }
    // A failed ASSERT here returns only from this helper, not from the test that called it.
    static void SelectByText(wxWindow *d, int id, const char *text) {
        auto *list = dynamic_cast<wxControlWithItems *>(d->FindWindow(id));
        ASSERT_NE(nullptr, list);
        // The text is taken as Latin-1 bytes, so type names with bytes above 127 match the list's
        // entries byte for byte.
        const int i = list->FindString(wxString(text, wxConvISO8859_1));
        ASSERT_NE(wxNOT_FOUND, i) << text;
        list->SetSelection(i);
    }
};

// One path through the program: read a hex report, place four counter kinds in Setup, leave Setup,
// then give a build order.
TEST_F(SamplePlacementTest, ReadAHexThenPlaceCountersAndOrderAFort) {
    ASSERT_TRUE(wxFileExists("kald.scn")) << "the sample scenario is in the runtime folder";
    ASSERT_EQ(1, frame->OpenScenario("kald.scn"));
    // The side at the keyboard is made the side in phase, so the hex found below is owned by the
    // mover.
    PhasingPlayer = CurrentPlayer;
    int c, r;
    ASSERT_TRUE(FindOwnAirfieldCity(&c, &r));
    char id[HEX_ID_SIZE];
    map->GetHex(c, r)->GetHexId(id, sizeof id);
    {
        // The log collects each message shown while it lives, as title and text joined by '|'; the
        // double click must show exactly one.
        MessageLog log;
        DoubleClick(c, r);
        ASSERT_EQ(1u, log.shown.size());
        // Position 0 means the report starts with its title and the line of asterisks.
        EXPECT_EQ(0u, log.shown[0].find(std::string("Hex info|***")));
        EXPECT_NE(std::string::npos, log.shown[0].find(std::string("Hex: ") + id)) << log.shown[0];
        EXPECT_NE(std::string::npos, log.shown[0].find(map->GetHex(c, r)->GetCities()->GetName()));
    }
    // The double click also makes the clicked hex the current one, where the new counters are
    // placed.
    ASSERT_EQ(wxPoint(c, r), cur);

    Send(CM_SETUPMODE);
    ASSERT_EQ(PHASE_SETUP, Phase);
    // Picks the lowest-numbered type with the construction flag; types without a name are skipped
    // because the dialog's type list is searched by name.
    int engineer = -1;
    for (int t = 0; t < UNIT_TYPE_COUNT && engineer < 0; ++t)
        if ((GetUnitType(t).flags & UTF_CONSTRUCTION) && GetUnitType(t).name[0])
            engineer = t;
    ASSERT_GE(engineer, 0);
    // The stack may already hold counters of kinds other than units, so the growth is measured
    // rather than the size.
    const size_t before = Stack(c, r).size();
    // InitDialog fills the controls before the test changes them; without it the type list would
    // have nothing to select.
    wxTEST_DIALOG(Send(CM_NEWUNIT), ExpectDlg<MyUnitDlg>([&](MyUnitDlg *d) {
                      d->InitDialog();
                      SelectByText(d, ID_UD_TYPE, GetUnitType(engineer).name);
                      dynamic_cast<wxControlWithItems *>(d->FindWindow(ID_UD_NATIONALITY))->SetSelection(0);
                      // The size list is indexed by the size constant itself.
                      dynamic_cast<wxControlWithItems *>(d->FindWindow(ID_UD_SIZE))->SetSelection(SIZE_BATTALION);
                      return wxID_OK;
                  }));
    wxTEST_DIALOG(Send(CM_NEWAIRGROUP), ExpectDlg<MyAddAirUnit>([](MyAddAirUnit *d) {
                      d->InitDialog();
                      d->GetField(ID_AIR_ATTACK)->SetValue("5");
                      return wxID_OK;
                  }));
    wxTEST_DIALOG(Send(CM_NEWRESOURCEPOINTS), ExpectDlg<RpDlg>([](RpDlg *d) {
                      d->InitDialog();
                      d->GetPointsField()->SetValue("2");
                      return wxID_OK;
                  }));
    wxTEST_DIALOG(Send(CM_NEWSHIP), ExpectDlg<FleetDlg>([](FleetDlg *d) {
                      d->InitDialog();
                      d->GetField(ID_FLEET_NAME)->SetValue("Force K");
                      return wxID_OK;
                  }));
    std::vector<Counter *> stack = Stack(c, r);
    // Each of the four dialogs adds exactly one counter to the current hex.
    ASSERT_EQ(before + 4, stack.size());
    // The unit list shows one row per counter of the hex.
    EXPECT_EQ(stack.size(), Rows().size());
    MyUnit *unit = nullptr;
    // Each kind must appear exactly once; the single unit found is kept for the build order.
    for (int kind : {CNT_UNIT, CNT_AIRUNIT, CNT_RP, CNT_SHIP}) {
        int found = 0;
        for (Counter *k : stack)
            if (k->GetKind() == kind) {
                ++found;
                if (kind == CNT_UNIT)
                    unit = static_cast<MyUnit *>(k);
            }
        EXPECT_EQ(1, found) << "kind " << kind;
    }
    // The map shows the stack: its summary counts the new unit.
    EXPECT_TRUE(map->GetSit(c, r)->HasUnitsPresent());
    ASSERT_NE(nullptr, unit);
    EXPECT_EQ(engineer, unit->GetType());

    {
        // Leaving Setup may show messages; they are collected here instead of waiting for an
        // answer.
        MessageLog log;
        Send(CM_SETUPMODE);
    }
    ASSERT_NE(PHASE_SETUP, Phase);
    // Set back after leaving Setup, so the order below is given by the side in phase.
    CurrentPlayer = PhasingPlayer;
    cur = wxPoint(c, r);
    // The list is rebuilt from the hex's stack, and the row holding the engineer is found by
    // pointer and selected.
    list->Clear();
    list->AddUnits(map->GetSit(c, r)->GetStack());
    const std::vector<Counter *> rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == unit)
            list->SelectRow((int)i, 1);
    ASSERT_EQ(unit, LineSelected);
    // Starting a fort shows a reminder about resource points, answered OK.
    wxTEST_DIALOG(Send(CM_BUILDFORT),
                  ExpectMessage("Construction of fort started. Remember to reduce one resource point.", "HXM", wxOK,
                                wxID_OK));
    // The order is kept on the unit, not only shown in the message.
    EXPECT_EQ(ORDERS_FORT, unit->GetOrders());
}

}  // namespace
