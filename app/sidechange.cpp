// Units that change sides and keep their nation: the selected counters one
// by one, or every ground unit of a nationality on the whole map.
#include "mapview/mymap.h"

#include "app/nationpairs.h"
#include "model/airunit.h"
#include "model/hxmmessage.h"
#include "model/nationalities.h"
#include "model/ship.h"
#include "model/sit.h"
#include "model/unit.h"

#include <wx/choicdlg.h>
#include <wx/msgdlg.h>

namespace {

const char *lower_side_word(int side) { return side == 0 ? "axis" : "allied"; }

// The nationality table of the counter's kind and the name of its
// nationality there; false for a kind without nationality.
bool nation_of(Counter *k, int *table, int *nat, const char **name) {
    const int side = k->GetSide();
    switch (k->GetKind()) {
    case CNT_UNIT:
        *table = NATION_GROUND;
        *nat = static_cast<MyUnit *>(k)->GetNationality();
        *name = GetSubType(side, *nat).longName;
        return true;
    case CNT_AIRUNIT:
        *table = NATION_AIR;
        *nat = static_cast<MyAirUnit *>(k)->GetNationality();
        *name = GetAirSubType(side, *nat).name;
        return true;
    case CNT_SHIP:
        *table = NATION_SHIP;
        *nat = static_cast<MyShip *>(k)->GetNationality();
        *name = GetShipSubType(side, *nat).name;
        return true;
    default: return false;
    }
}

void set_nationality(Counter *k, int nat) {
    switch (k->GetKind()) {
    case CNT_UNIT: static_cast<MyUnit *>(k)->SetNationality(nat); break;
    case CNT_AIRUNIT: static_cast<MyAirUnit *>(k)->SetNationality(nat); break;
    case CNT_SHIP: static_cast<MyShip *>(k)->SetNationality(nat); break;
    default: break;
    }
}

}  // namespace

// Each counter of the selection list, from LineSelected along GetNext, is handled on its own: a
// kind without nationality is skipped silently, one with no counterpart gets a message and keeps
// its side and nationality, and each one changed gets its own message.
void MyMap::CmChangeUnitSide() {
    if (!IsCurHexValid() || !LineSelected) {
        wxMessageBox("Select some units first", "HXM", wxOK);
        return;
    }
    // The owner set below is that of the selected hex, where the selected counters are taken to
    // stand.
    MySit *sit = GetSit(cur.x, cur.y);
    for (Counter *k = LineSelected; k; k = k->GetNext()) {
        int table, nat;
        const char *name;
        if (!nation_of(k, &table, &nat, &name))
            continue;
        // For sides 0 and 1 this swaps them: 0 gives 1, 1 gives 0.
        const int to = 1 - k->GetSide();
        // Looked up with the side the counter still has, so this must come before SetSide; a
        // negative result means the other side has no match.
        const int counterpart = CounterpartNationality(table, k->GetSide(), nat);
        if (counterpart < 0) {
            ShowMessageBox(StrPrintf("There is no corresponding %s nationality/group for %s", lower_side_word(to), name),
                           "HXM", wxOK);
            continue;
        }
        // The counterpart's number belongs to the other side's table, so nationality and side are
        // changed together here.
        set_nationality(k, counterpart);
        k->SetSide(to);
        // The hex goes with the units on the ground; a ship never takes it.
        if (table == NATION_GROUND || (table == NATION_AIR && !k->IsFlying()))
            sit->SetOwner(to);
        modified = 1;
        char text[COUNTER_TEXT_SIZE];
        // Taken after the change, so the message shows the counter as it now is.
        k->GetLongText(text, 0);
        ShowMessageBox(StrPrintf("%s  is now %s unit", text, lower_side_word(to)), "HXM", wxOK);
    }
    // Repainted once, after every selected counter has been handled.
    PaintCurHex();
}

// Side is the side converted to; the units come from the other side. A value other than 0 or 1
// does nothing.
void MyMap::CmConvertNationality(int side) {
    if (side != 0 && side != 1)
        return;
    const int from = 1 - side;
    // Row i of the list is GroundPairs[i], so the index chosen picks the pair; names are the
    // losing side's, read as Latin-1.
    wxArrayString names;
    for (const NationPair &p : GroundPairs)
        names.Add(wxString(GetSubType(from, p.Of(from)).longName, wxConvISO8859_1));
    const int row = wxGetSingleChoiceIndex("Select nationality", "HXM", names, this);
    // A cancelled choice gives a negative index.
    if (row < 0 || row >= GROUND_PAIRS)
        return;
    const int groundFrom = GroundPairs[row].Of(from), groundTo = GroundPairs[row].Of(side);
    // Null when the ground row has no air pair; air units are then left alone.
    const NationPair *air = AirPairOfGroundRow(row);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            MySit *sit = GetSit(c, r);
            bool changed = false;
            for (Counter *k = sit->GetStack(); k; k = k->GetNext()) {
                if (k->GetSide() != from)
                    continue;
                if (k->GetKind() == CNT_UNIT && static_cast<MyUnit *>(k)->GetNationality() == groundFrom) {
                    static_cast<MyUnit *>(k)->SetNationality(groundTo);
                    k->SetSide(side);
                    // Refused while ground units hold the hex.
                    sit->SetOwner(side);
                    changed = true;
                } else if (air && k->GetKind() == CNT_AIRUNIT &&
                           static_cast<MyAirUnit *>(k)->GetNationality() == air->Of(from)) {
                    static_cast<MyAirUnit *>(k)->SetNationality(air->Of(side));
                    k->SetSide(side);
                    // A flying air unit changes side but leaves the hex owner as it was.
                    if (!k->IsFlying())
                        sit->SetOwner(side);
                    changed = true;
                }
            }
            // Only a hex whose stack changed is rebuilt and marks the scenario as modified.
            if (changed) {
                UpdateHexStack(c, r);
                modified = 1;
            }
        }
    // The selected counters were not converted: they stay selected.
    Refresh(true);
}
