// What the selected counters are, and their attack supply.
#include "mapview/mymap.h"

#include "model/counter.h"
#include "model/gamestate.h"
#include "model/hxmmessage.h"
#include "model/unit.h"

#include <wx/msgdlg.h>

#include <string>

void MyMap::CmUnitInfo() {
    // The list keeps every counter's whole text, however many are selected.
    std::string list;
    for (Counter *k = LineSelected; k; k = k->GetNext()) {
        char text[COUNTER_TEXT_SIZE] = "";
        k->GetLongText(text, 1);
        list += text;
        list += "\n";
    }
    ShowMessageBox(list, "Selected counters:", wxOK);
}

void MyMap::CmToggleAttackSupply() {
    if (CurrentPlayer == PhasingPlayer)
        for (Counter *k = LineSelected; k; k = k->GetNext())
            if (k->GetKind() == CNT_UNIT && k->GetSide() == PhasingPlayer) {
                auto *u = static_cast<MyUnit *>(k);
                u->SetAttackSupply(!u->HasAttackSupply());
            }
    RefreshUnitList();
}
