// Editing an air group through the air unit dialog.
#include "dialogs/airunitdlg.h"
#include "dialogs/dlgfields.h"
#include "dialogs/dlgprotocol.h"
#include "mapview/mymap.h"
#include "model/countertoken.h"

// Edits this group through the shared MyAddAirUnitData record. Returns 0 on cancel and leaves the
// group unchanged, or 1 after writing every edited value back.
int MyAirUnit::Edit() {
    MyAddAirUnitRecord &r = MyAddAirUnitData;
    MyAddAirUnit dlg(TheMap);
    dlg.SetSide(GetSide());
    // A new group (range never set) starts from what the dialog last showed;
    // any other shows its own values.
    if (GetMA() != AIR_RANGE_NOT_SET) {
        // Numbers go into the record as text through PutRecordNumber, and are read back with
        // RecordNumber after OK.
        CopyText(r.model, sizeof r.model, GetName());
        PutRecordNumber(r.attack, GetAttack());
        PutRecordNumber(r.defence, GetDefense());
        PutRecordNumber(r.strategic, GetStrategicBombing());
        PutRecordNumber(r.tactical, GetTacticalBombing());
        PutRecordNumber(r.range, GetMA());
        PutRecordNumber(r.mpLeft, GetMP());
        // Updating these globals makes a new group opened later start from this group's type,
        // nationality and capability code.
        LastAirType = GetAirType();
        LastAirNationality = GetNationality();
        LastCapabilityCode = GetCapabilityCode();
        dlg.KeepNationality();
        r.aborted = IsAborted();
        r.inoperative = !IsOperative();
        const int special = GetSpecialCapability();
        // The special capability holds one value, so at most one of night, jet and rocket is set.
        r.night = special == AIR_SPECIAL_NIGHT;
        r.jet = special == AIR_SPECIAL_JET;
        r.rocket = special == AIR_SPECIAL_ROCKET;
        r.carrier = TestFlag(AF_CARRIER);
        r.lowAltitude = TestFlag(AF_LOW_ALTITUDE);
    }
    dlg.SetAirType(LastAirType);
    dlg.SetNationality(LastAirNationality);
    dlg.SetCapabilityCode(LastCapabilityCode);
    if (dlg.ShowModal() != wxID_OK)
        return 0;

    // StoreValues copies the controls into r, so it must run before any field is read.
    dlg.StoreValues();
    SetName(r.model);
    SetAttack(AirStrengthValue(RecordNumber(r.attack)));
    SetDefense(AirStrengthValue(RecordNumber(r.defence)));
    SetStrategicBombing(AirStrengthValue(RecordNumber(r.strategic)));
    SetTacticalBombing(AirStrengthValue(RecordNumber(r.tactical)));
    SetMA(AirRangeValue(RecordNumber(r.range)));
    SetMP(AirMPValue(RecordNumber(r.mpLeft)));
    SetAborted(r.aborted);
    SetOperative(!r.inoperative);
    SetAirType(dlg.GetAirType());
    SetNationality(dlg.GetNationality());
    SetCapabilityCode(dlg.GetCapabilityCode());
    // The three boxes are combined back into one special capability.
    SetSpecialCapability(AirSpecialOf(r.night, r.jet, r.rocket));
    PutFlag(AF_LOW_ALTITUDE, r.lowAltitude);
    PutFlag(AF_CARRIER, r.carrier);
    return 1;
}
