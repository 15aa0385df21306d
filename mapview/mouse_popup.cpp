// The map's popup menu: the commands that fit the clicked hex and the phase.
#include "mapview/commands.h"
#include "mapview/mouse.h"
#include "mapview/mymap.h"
#include "model/gamestate.h"
#include "model/rulevalues.h"
#include "model/sit.h"

#include <wx/menu.h>

namespace {

// Items go in groups. A group that opens with a separator gets it only while
// the flag is set, so that no two separators follow each other.
class PopupBuilder {
  public:
    // The label is copied into the item's string, so a temporary text may be passed.
    void Add(int id, const char *label, bool enabled = true) { items.push_back({id, label, enabled}); }
    void Separator() {
        // The flag records that the items so far want a separator before the next group; a group
        // clears it after its separator and sets it again once it adds an item.
        if (flag)
            items.push_back({0, "", true});
    }
    bool flag = false;
    std::vector<PopupItem> items;
};

}  // namespace

std::vector<PopupItem> BuildMapPopupItems(const MyMap &m, int c, int r) {
    PopupBuilder b;
    const MySit *s = m.GetSit(c, r);
    // Off the map, or without situations, the menu has no items at all.
    if (!s)
        return b.items;
    // Foreign means the hex's owner differs from CurrentPlayer; such hexes get the cancel items
    // and lose the own-hex group at the end.
    const bool foreign = s->GetOwner() != CurrentPlayer;

    b.Add(CM_HEXINFO, "Hex Info...");
    b.Add(CM_STACKINFO, "Stack Info...");
    // The two info items always lead, so the first group's separator is always wanted.
    b.flag = true;

    if (s->IsTarget()) {
        // Combat Info and Cancel Combat show only while CMV is set; Resolve Combat depends on the
        // phase alone.
        if (CMV) {
            b.Separator();
            b.Add(CM_COMBATINFO, "Combat Info...");
            if (foreign)
                b.Add(CM_CANCELATTACK, "Cancel Combat");
        }
        if (Phase == PHASE_COMBAT || Phase == PHASE_REACT_COMBAT)
            b.Add(CM_RESOLVECOMBAT, "Resolve Combat...");
        b.flag = true;
    }

    if (s->IsAirTarget()) {
        b.Separator();
        // Cleared after the separator: if none of the air items below is added, the next group
        // opens without a second separator.
        b.flag = false;
        if (!OnDemandAirMissions && foreign) {
            b.Add(CM_CANCELAIRATTACK, "Cancel Air Attack");
            b.flag = true;
        }
        if (Phase == PHASE_REACTION && m.HasInterception(c, r)) {
            b.Add(CM_FIGHTAIRCOMBAT, "Resolve Air Combat...");
            b.flag = true;
        }
        if (Phase == PHASE_COMBAT) {
            if (m.CalcHexAA(c, r))
                b.Add(CM_FIREAA, "Fire AA...", !s->GetAAFired());
            b.Add(CM_RESOLVEBOMBING, "Resolve Air Attack...");
            b.flag = true;
        }
    }

    // The Setup group leaves the flag as it found it.
    if (Phase == PHASE_SETUP) {
        b.Separator();
        if (!m.IsEnemyHex(c, r))
            b.Add(CM_CHANGEHEXOWNER, "Change owner");
        b.Add(CM_REGAUGERAIL, "Change rail gauge");
        if (m.GetFreeAFCapacity(c, r) < m.GetAFCapacity(c, r))
            b.Add(CM_RESTOREAFCAPACITY, "Restore AF capacity");
    }

    // The unit items below are offered only on a hex whose owner is CurrentPlayer.
    if (!foreign) {
        if (Phase == PHASE_INITIAL) {
            b.Separator();
            b.flag = false;
            b.Add(CM_NEWUNIT, "Add Unit...");
            b.Add(CM_NEWAIRGROUP, "Add Air Group...");
        }
        if (s->GetStack()) {
            b.Separator();
            b.flag = false;
            // Select all needs a stack in the hex; Deselect all needs selected counters, wherever
            // they came from.
            b.Add(CM_SELECTALL, "Select all");
        }
        if (LineSelected) {
            b.Separator();
            b.Add(CM_UNSELECTALL, "Deselect all");
        }
    }
    return b.items;
}

wxMenu *MakePopupMenu(const std::vector<PopupItem> &items) {
    auto *menu = new wxMenu;
    for (const PopupItem &item : items) {
        // Id 0 becomes a separator; its label and enabled flag are not used.
        if (item.id == 0) {
            menu->AppendSeparator();
            continue;
        }
        // Labels are Latin-1 bytes, converted to a wxString for the menu.
        menu->Append(item.id, wxString(item.label.c_str(), wxConvISO8859_1));
        // A disabled item stays in the menu, greyed, and cannot be chosen.
        if (!item.enabled)
            menu->Enable(item.id, false);
    }
    return menu;
}
