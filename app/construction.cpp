// Construction markers and orders: the Mulberry, balloon barrage and
// contested hex markers, and forts and airfields, which Setup places freely
// and play leaves to engineers and construction units.
#include "mapview/mymap.h"

#include "model/gamestate.h"
#include "model/hex.h"
#include "model/hextype.h"
#include "model/hxmmessage.h"
#include "model/misc.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/unit.h"
#include "model/unittypes.h"

#include <wx/msgdlg.h>

#include <memory>

namespace {

void note(const std::string &text) { ShowMessageBox(text, "HXM", wxOK); }

bool ask_yes(const char *question) {
    return ShowMessageBox(question, "HXM", wxYES_NO | wxICON_QUESTION) == wxYES;
}

bool is_fortified(const MyHex &hex) {
    const MyCity *city = hex.GetCities();
    return city && city->GetKind() >= CITY_FORTRESS && city->GetKind() <= CITY_OUVRAGE2;
}

}  // namespace

// Three paths lead from here: the contested, balloon barrage and Mulberry markers go straight onto
// the selected hex, Setup places any other marker after its edit dialog, and play turns the rest
// into an order or a temporary airfield built by the selected construction unit.
void MyMap::AddMisc(int type) {
    // These three markers skip the side and phase checks, so either player may place them in any
    // phase; they only need a valid hex and get no edit dialog.
    if (type == MISC_CONTESTED || type == MISC_BALLOON_BARRAGE || type == MISC_MULBERRY) {
        if (!IsCurHexValid()) {
            ShowSelectHexFirst();
            return;
        }
        auto *marker = new MyMisc(type);
        marker->SetSide(CurrentPlayer);
        PlaceNewCounter(marker, false);
        return;
    }

    if (Phase == PHASE_SETUP) {
        if (!IsCurHexValid()) {
            ShowSelectHexFirst();
            return;
        }
        const int terrain = GetHex(cur.x, cur.y)->GetTerrainType();
        // Setup counters go on any terrain except sea and restricted water.
        if (terrain == TERRAIN_SEA || terrain == TERRAIN_RESTRICTED_WATER) {
            note("Can't add counters here!");
            return;
        }
        // The unique_ptr owns the marker while its dialog is open: on Cancel it is deleted at the
        // end of the scope, and only on OK is it released to PlaceNewCounter.
        auto marker = std::make_unique<MyMisc>(type);
        marker->SetSide(CurrentPlayer);
        if (marker->Edit())
            PlaceNewCounter(marker.release(), false);
        return;
    }

    // Outside Setup only the phasing player may give construction orders.
    if (CurrentPlayer != PhasingPlayer) {
        ShowWrongSide();
        return;
    }
    // The order is given in the selected hex, and a temporary airfield is
    // placed there: without one the selected units have nowhere to build.
    if (!IsCurHexValid()) {
        ShowSelectHexFirst();
        return;
    }
    // Only the head of the selected line is checked, so the first selected counter must be the
    // construction unit.
    Counter *head = LineSelected;
    if (!head) {
        note("Select unit with construction capabilities\n(or switch to setup mode where you can freely\n place "
             "counters).");
        return;
    }
    if (head->GetKind() != CNT_UNIT) {
        note("Only engineers and construction units can build things!");
        return;
    }
    // The cast rests on the CNT_UNIT check above.
    auto *unit = static_cast<MyUnit *>(head);
    if (!(GetUnitType(unit->GetType()).flags & UTF_CONSTRUCTION)) {
        note("You must select unit with construction capabilities");
        return;
    }

    switch (type) {
    case MISC_FORT:
        // A fort over an existing fortification needs a Yes; in any other hex construction starts
        // at once.
        if (is_fortified(*GetHex(cur.x, cur.y)) &&
            !ask_yes("This hex already contains fortification,\nreally build fort here?\n"))
            return;
        // The order starts with its turn count at zero; no resource point is taken here, and the
        // note only reminds the player.
        unit->SetOrders(ORDERS_FORT);
        unit->SetOrderTurns(0);
        note("Construction of fort started. Remember to reduce one resource point.");
        RefreshUnitList();
        return;
    case MISC_PERM_AF3:
        unit->SetOrders(ORDERS_AIRFIELD);
        unit->SetOrderTurns(0);
        note("Construction of permanent airfield started. Remember to reduce one resource point.");
        RefreshUnitList();
        return;
    case MISC_TEMP_AF: {
        // Clear weather costs TempAFMP and any other weather twice that: with TempAFMP at 4, a
        // unit needs 4 MP in clear weather and 8 otherwise.
        const int cost = GetHexWeather(cur.x, cur.y) == WEATHER_CLEAR ? TempAFMP : 2 * TempAFMP;
        // Strategic movement refuses outright, administrative movement only asks, and the MP check
        // comes last, so nothing is spent until all three pass.
        if (unit->HasUsedStrategicMove()) {
            note("Unit that have used strategic movement may not\nbe used to build anything");
            return;
        }
        if (unit->HasUsedAdminMove() && !ask_yes("Unit have used administrative movement, continue?"))
            return;
        if (unit->GetMP() < cost) {
            note(StrPrintf("%d movement points needed to build temporary airfield", cost));
            return;
        }
        // The MP are spent before the airfield is placed, and the airfield gets no edit dialog.
        unit->SetMP(unit->GetMP() - cost);
        auto *airfield = new MyMisc(MISC_TEMP_AF);
        airfield->SetSide(CurrentPlayer);
        note("NOTE: there must always be construction unit in this hex or temporary airfield is removed from the "
             "play");
        PlaceNewCounter(airfield, false);
        return;
    }
    // Any other marker type ends here with a message only, and no unit gets an order.
    default: note("bug: MyMap::AddMisc()"); return;
    }
}
