// The bombing command's use of the target and die dialogs.
#include "dialogs/die2dlg.h"
#include "dialogs/targetdlg.h"
#include "mapview/mymap.h"

// Returns nullptr on cancel; otherwise, after StoreSelection, the counter chosen among `targets`.
Counter *MyMap::AskBombingTarget(const std::vector<Counter *> &targets) {
    TargetDlg dlg(this);
    for (Counter *cnt : targets)
        dlg.AddCounter(cnt);
    if (dlg.ShowModal() != wxID_OK)
        return nullptr;
    dlg.StoreSelection();
    return dlg.GetSelectedCounter();
}

// In one-die mode, returns 0 on cancel with *die untouched. Otherwise it returns 1 and sets *die
// to the first die, 1 to 6.
int MyMap::AskBombingDie(const std::string &description, int *die) {
    Die2Dlg dlg(this);
    dlg.SetDescription(description.c_str());
    dlg.SetOneDie(1);
    if (dlg.ShowModal() != wxID_OK)
        return 0;
    dlg.ReadDice();
    *die = dlg.GetDie1();
    return 1;
}
