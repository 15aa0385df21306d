#include "model/ship.h"

#include "model/countertoken.h"
#include "model/gamestate.h"
#include "model/rulevalues.h"

#include <wx/msgdlg.h>

#include <cstring>

MyShip::MyShip() {
    kind = CNT_SHIP;
    classCode = OldNavalSystem ? SHIP_NAVAL_TRANSPORT : FLEET_NAVAL_TRANSPORT;
    SetName("Titanic");
    SetSide(CurrentPlayer);
    SetProtection("1");
}

// Movement points left are kept in a byte; a fleet that overspent them holds
// a negative number, stored as its byte. Bytes above 100 read as negative,
// so a fleet overspends no further than -155 instead of coming back
// positive.
void MyShip::SetMP(int mp) {
    const int lowest = 101 - 256;
    if (IsFleet())
        valueA = (uint8_t)(mp < lowest ? lowest : mp);
}

int MyShip::GetMP() {
    if (OldNavalSystem)
        return 0;
    return valueA > 100 ? valueA - 256 : valueA;
}

void MyShip::SetMA(int ma) {
    if (IsFleet())
        valueB = (uint8_t)ma;
    else
        wxMessageBox("Old style ships do not have MP's\n");
}

int MyShip::GetMA() { return OldNavalSystem ? 0 : valueB; }

void MyShip::SetGunnery(int primary, int secondary, int third) {
    valueA = (uint8_t)primary;
    valueB = (uint8_t)secondary;
    valueC = (uint8_t)third;
}

void MyShip::SetHits(int hits, int printed) {
    valueE = (uint8_t)hits;
    valueD = (uint8_t)printed;
}

void MyShip::GetName(char *buf) const { memcpy(buf, name, sizeof name); }

void MyShip::SetName(const char *text) {
    CopyText(name, sizeof name, text);
}

void MyShip::SetProtection(const char *text) {
    CopyText(protection, sizeof protection, text);
}

