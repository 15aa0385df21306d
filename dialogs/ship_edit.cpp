// Editing a ship through the ship dialog, a fleet through the fleet dialog.
#include "dialogs/dlgfields.h"
#include "dialogs/dlgprotocol.h"
#include "dialogs/fleetdlg.h"
#include "dialogs/shipdlg.h"
#include "mapview/mymap.h"
#include "model/countertoken.h"
#include "model/rulevalues.h"
#include "model/ship.h"

#include <algorithm>

namespace {

// The counter keeps its values in bytes: a number beyond them is held at
// the end instead of wrapping round.
int ByteValue(const char *text) { return std::clamp(RecordNumber(text), 0, 255); }

// Movement points left of a fleet: the byte reads back above 100 as a
// negative number.
int MPLeftValue(const char *text) { return std::clamp(RecordNumber(text), -155, 100); }

int EditShip(MyShip &ship) {
    ShipDlg dlg(TheMap);
    CopyText(ShipDlgData.name, sizeof ShipDlgData.name, ship.GetNameText());
    PutRecordNumber(ShipDlgData.primary, ship.GetPrimary());
    PutRecordNumber(ShipDlgData.secondary, ship.GetSecondary());
    PutRecordNumber(ShipDlgData.third, ship.GetThird());
    PutRecordNumber(ShipDlgData.aa, ship.GetShipAA());
    PutRecordNumber(ShipDlgData.hitsLeft, ship.GetHits());
    PutRecordNumber(ShipDlgData.maxHits, ship.GetPrintedStrength());
    dlg.SetClassName(ShipClassName(ship.GetClass()));
    dlg.SetNationality(ship.GetNationality());
    CopyText(ShipDlgData.protection, sizeof ShipDlgData.protection, ship.GetProtection());
    PutRecordNumber(ShipDlgData.speed, ship.GetSpeed());
    PutRecordNumber(ShipDlgData.torpedoStrength, ship.GetTorpedoStrength());
    PutRecordNumber(ShipDlgData.torpedoReloads, ship.GetTorpedoReloads());
    ShipDlgData.radar = ship.HasRadar();
    if (dlg.ShowModal() != wxID_OK)
        return 0;

    dlg.StoreValues();
    ship.SetNationality(dlg.GetNationality());
    ship.SetClass(dlg.GetClass());
    ship.SetName(ShipDlgData.name);
    ship.SetGunnery(ByteValue(ShipDlgData.primary), ByteValue(ShipDlgData.secondary), ByteValue(ShipDlgData.third));
    ship.SetShipAA(ByteValue(ShipDlgData.aa));
    ship.SetHits(ByteValue(ShipDlgData.hitsLeft), ByteValue(ShipDlgData.maxHits));
    ship.SetProtection(ShipDlgData.protection);
    ship.SetSpeed(ByteValue(ShipDlgData.speed));
    ship.SetTorpedoStrength(ByteValue(ShipDlgData.torpedoStrength));
    ship.SetTorpedoReloads(ByteValue(ShipDlgData.torpedoReloads));
    ship.SetRadar(ShipDlgData.radar);
    return 1;
}

int EditFleet(MyShip &fleet) {
    FleetDlg dlg(TheMap);
    dlg.SetFleetType(fleet.GetClass() - FLEET_BASE);
    dlg.SetNationality(fleet.GetNationality());
    PutRecordNumber(FleetDlgData.strength, fleet.GetPrintedStrength());
    PutRecordNumber(FleetDlgData.aa, fleet.GetShipAA());
    PutRecordNumber(FleetDlgData.hits, fleet.GetHits());
    PutRecordNumber(FleetDlgData.mpLeft, fleet.GetMP());
    PutRecordNumber(FleetDlgData.maxMP, fleet.GetMA());
    CopyText(FleetDlgData.name, sizeof FleetDlgData.name, fleet.GetNameText());
    if (dlg.ShowModal() != wxID_OK)
        return 0;

    dlg.StoreValues();
    fleet.SetClass(dlg.GetFleetType() + FLEET_BASE);
    fleet.SetNationality(dlg.GetNationality());
    fleet.SetHits(ByteValue(FleetDlgData.hits), ByteValue(FleetDlgData.strength));
    fleet.SetShipAA(ByteValue(FleetDlgData.aa));
    // Under the old naval system a fleet has no movement points to show:
    // the zeros in the fields must not overwrite what it holds.
    if (!OldNavalSystem) {
        fleet.SetMP(MPLeftValue(FleetDlgData.mpLeft));
        fleet.SetMA(ByteValue(FleetDlgData.maxMP));
    }
    fleet.SetName(FleetDlgData.name);
    return 1;
}

}  // namespace

int MyShip::Edit() { return IsShipClass(GetClass()) ? EditShip(*this) : EditFleet(*this); }
