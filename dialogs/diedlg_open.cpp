// The ground combat's use of the Resolve Combat dialog.
#include "dialogs/diedlg.h"
#include "mapview/mymap.h"
#include "rules/combat.h"

#include "model/hxmmessage.h"

#include <cstring>

namespace {

// Copies a text into a fixed record field, cut to DIE_TEXT_SIZE - 1 characters; strncpy leaves no
// terminator when the text has that many characters or more, so the last byte is set by hand.
void Put(char (&field)[DIE_TEXT_SIZE], const std::string &text) {
    strncpy(field, text.c_str(), DIE_TEXT_SIZE - 1);
    field[DIE_TEXT_SIZE - 1] = 0;
}

}  // namespace

// The record is filled before ShowModal so that the dialog's init handler finds these texts.
// Cancel returns 0 and leaves choice untouched; OK returns 1 with choice filled.
int MyMap::AskCombatDie(const CombatTotals &totals, int dieMod, CombatDieChoice *choice) {
    DieDlg dlg(this);
    Put(DieDlgData.attackingUnits, StrPrintf("%.2f", totals.attack));
    Put(DieDlgData.groundSupport, StrPrintf("%.2f", totals.groundSupport));
    Put(DieDlgData.otherSupport, StrPrintf("%.2f", totals.otherAttack));
    Put(DieDlgData.defendingUnits, StrPrintf("%.2f", totals.defence));
    Put(DieDlgData.defensiveAirSupport, StrPrintf("%.2f", totals.airDefence));
    Put(DieDlgData.dieModifier, StrPrintf("%d", dieMod));
    Put(DieDlgData.otherDefensiveSupport, StrPrintf("%.2f", totals.otherDefence));
    if (dlg.ShowModal() != wxID_OK)
        return 0;
    // StoreValues must run first: until then DieDlgData still holds the previous die roll choice
    // and text. The odds and modifier come from the dialog's own members, not from the record.
    dlg.StoreValues();
    choice->computerDie = DieDlgData.computerDieRoll;
    choice->dieText = DieDlgData.dieRoll;
    choice->odds = dlg.GetOdds();
    choice->dieModifier = dlg.GetDieModifier();
    choice->badStrength = dlg.HasBadStrength();
    return 1;
}
