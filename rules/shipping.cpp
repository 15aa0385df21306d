// Boarding and leaving ships: ground units go aboard or ashore through a
// port, when its capacity allows, or across a beach at a higher price in
// MP for units and ships.
#include "mapview/mymap.h"

#include "mapview/frameservices.h"
#include "model/counter.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/hxmmessage.h"
#include "model/sit.h"
#include "model/unit.h"
#include "rules/movetext.h"

#include <wx/msgdlg.h>

namespace {

const int PORT_SHIP_MP = 30;
const int OWN_BEACH_SHIP_MP = 60;
const int ENEMY_BEACH_SHIP_MP = 90;

// The texts that tell boarding from leaving.
struct ShipTexts {
    const char *usePort, *notLand, *noCapacity;
};

const ShipTexts BOARD_TEXTS = {
    "There is a port here, do you wish to use it to board ship?",
    "Only land units can board ship",
    "Not enough port capacity, can't board ship!",
};

const ShipTexts LEAVE_TEXTS = {
    "There is a port here, do you wish to use it to leave ship?",
    "Only land units can be unloaded from the ship",
    "Not enough port capacity, can't leave ship!",
};

// Through the port (1), across the beach (0), or no landing at all (-1),
// as the player chose.
int ChooseLanding(int port, const MySit *s, const ShipTexts &texts) {
    if (port && s->IsPortDestroyed()) {
        ShowDefaultCaption("There is a port here, but it's destroyed. Using beach instead.");
        return 0;
    }
    if (port) {
        if (AskYesNo(texts.usePort))
            return 1;
        return AskYesNo("Use beach instead?") ? 0 : -1;
    }
    return AskYesNo("There is no port here, use beach instead?") ? 0 : -1;
}

// MP a unit pays to go aboard or ashore: twice as much for a motorized
// unit, and twice again across a beach.
int LandingMP(Counter *c, bool beach) {
    const bool motorized = c->GetKind() == CNT_UNIT && static_cast<MyUnit *>(c)->IsMotorized();
    return (motorized ? 2 : 1) * (beach ? 2 : 1);
}

}  // namespace

void MyMap::CmBoardShip() { BoardOrLeaveShip(1); }

void MyMap::CmLeaveShip() { BoardOrLeaveShip(0); }

void MyMap::BoardOrLeaveShip(int boarding) {
    if (!CanCommandSelection())
        return;
    const ShipTexts &texts = boarding ? BOARD_TEXTS : LEAVE_TEXTS;
    MySit *here = GetSit(cur.x, cur.y);
    int port = GetHex(cur.x, cur.y)->GetPortType();
    // A Mulberry serves as a minor port for going aboard only.
    if (!port && boarding && here->HasMulberry())
        port = PORT_MINOR;
    const int landing = ChooseLanding(port, here, texts);
    if (landing < 0)
        return;
    const bool beach = landing == 0;
    float re = 0.0f;
    for (Counter *c = LineSelected; c; c = c->GetNext()) {
        if (c->GetKind() != CNT_UNIT) {
            ShowDefaultCaption(texts.notLand);
            return;
        }
        if (c->HasUsedStrategicMove()) {
            ShowDefaultCaption("Unit is using strategic movement, it can't board ship!");
            return;
        }
        // Heavy equipment takes twice the port's room to unload.
        re += c->GetRE() * (!boarding && static_cast<MyUnit *>(c)->HasHE() ? 2 : 1);
    }
    if (!beach && porttype2capacity(port) - here->GetPortUsage() - here->GetPortHits() < re) {
        ShowMessageBox(texts.noCapacity, "HXM", wxOK);
        return;
    }
    for (Counter *c = LineSelected; c; c = c->GetNext()) {
        c->SetOnShip(boarding);
        const int pay = LandingMP(c, beach);
        c->SetMP(c->GetMP() <= pay ? 0 : c->GetMP() - pay);
    }
    const bool ownBeach = here->GetOwner() == CurrentPlayer;
    const int shipMP = !beach ? PORT_SHIP_MP : ownBeach ? OWN_BEACH_SHIP_MP : ENEMY_BEACH_SHIP_MP;
    std::string report;
    if (!beach)
        report = StrPrintf(boarding ? "Unit(s) boarded ship using port.\n%.1f RE's of port capacity consumed.\n"
                                      "Affected ships should pay %d MP.\n"
                                    : "Unit(s) left ship using port.\n%.1f RE's of port capacity consumed.\n"
                                      "Affected ships should pay %d MP.\n",
                           re, shipMP);
    else if (boarding)
        report = StrPrintf("Unit(s) boarded ship using beach.\nAffected ships should pay %d MP.\n", shipMP);
    else if (ownBeach)
        report = StrPrintf("Unit(s) left ship using friendly beach.\nAffected ships should pay %d MP.\n", shipMP);
    else
        report = StrPrintf("Unit(s) made amphibious assault to enemy owned beach.\nAffected ships should pay %d "
                           "MP.\n",
                           shipMP);
    ShowMessageBox(report, "HXM", wxOK);
    if (!beach)
        here->SetPortUsage((int)(here->GetPortUsage() + re));
    if (!boarding)
        here->SetOwner(CurrentPlayer);
    modified = 1;
    if (unitWindow)
        unitWindow->RefreshList();
}
