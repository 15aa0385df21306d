// The ship counter. Its class code tells what it stands for: a single
// warship or auxiliary (classes 0 to 27), used by the separate capital ship
// rules, or a fleet (50 + fleet type) with a strength and movement points.
#pragma once

#include "model/counter.h"

#include <cstdint>
#include <iosfwd>

class TokenReader;

const int SHIP_CLASSES = 28;
const int FLEET_BASE = 50;  // class code of fleet type 0
const int FLEET_TYPES = 16;
const int SHIP_NAME_LEN = 29;
const int SHIP_PROTECTION_LEN = 4;

enum ShipClass { SHIP_LANDING_CRAFT = 20, SHIP_NAVAL_TRANSPORT = 22, FLEET_NAVAL_TRANSPORT = FLEET_BASE };

// Whether a class code names a ship, a fleet, or neither.
inline bool IsShipClass(int code) { return code >= 0 && code < SHIP_CLASSES; }
inline bool IsFleetClass(int code) { return code >= FLEET_BASE && code < FLEET_BASE + FLEET_TYPES; }
// Abbreviation and name of a ship class or fleet type by class code; "" for
// a code of neither table.
const char *ShipClassAbbreviation(int code);
const char *ShipClassName(int code);
// The strength text a fleet's counter shows ("C3", "(4)", "BB2"); "" for a
// code that is no fleet type.
void FleetStrengthText(int code, int strength, char *buf, int size);
// The slot of the ship class's silhouette among the symbol bitmaps; -1 for a
// code that is no ship class.
int ShipSilhouetteSlot(int code);

class MyShip : public Counter {
  public:
    MyShip();

    void SetMP(int mp) override;
    int GetMP() override;
    void SetMA(int ma) override;
    int GetMA() override;
    // Opens the ship or the fleet dialog by class (defined in dialogs/).
    int Edit() override;
    void GetShortText(char *str) override;
    void GetLongText(char *str, int detail) override;
    void Draw(HxCanvas *dc, int x, int y, int outline) override;

    int GetClass() const { return classCode; }
    void SetClass(int code) { classCode = (uint8_t)code; }
    int IsFleet() const { return classCode >= FLEET_BASE; }
    int GetNationality() const { return nationality; }
    void SetNationality(int nat) { nationality = (uint8_t)nat; }
    int GetShipAA() const { return aa; }
    void SetShipAA(int v) { aa = (uint8_t)v; }
    // Ships: gunnery on two hexes, one hex, and the third one.
    int GetPrimary() const { return valueA; }
    int GetSecondary() const { return valueB; }
    int GetThird() const { return valueC; }
    void SetGunnery(int primary, int secondary, int third);
    // Fleets: the strength printed on the counter; ships: the maximum hits.
    int GetPrintedStrength() const { return valueD; }
    // Ships: hits left; fleets: hits.
    int GetHits() const { return valueE; }
    void SetHits(int hits, int printed);
    // Copies the 30 bytes of the name field.
    void GetName(char *buf) const;
    const char *GetNameText() const { return name; }
    // Keeps the first SHIP_NAME_LEN characters.
    void SetName(const char *text);
    const char *GetProtection() const { return protection; }
    // Keeps the first SHIP_PROTECTION_LEN characters.
    void SetProtection(const char *text);
    int GetSpeed() const { return speed; }
    void SetSpeed(int v) { speed = (uint8_t)v; }
    int GetTorpedoStrength() const { return torpedo; }
    void SetTorpedoStrength(int v) { torpedo = (uint8_t)v; }
    int GetTorpedoReloads() const { return reloads; }
    void SetTorpedoReloads(int v) { reloads = (uint8_t)v; }
    int HasRadar() const { return radar & 1; }
    void SetRadar(int on) { radar = on ? 1 : 0; }

  private:
    friend bool ReadShipRecord(TokenReader &in, MyShip &s);
    friend std::ostream &operator<<(std::ostream &out, MyShip &s);

    uint8_t classCode = 0;
    uint8_t nationality = 0;
    uint8_t valueA = 0;  // ship: primary gunnery; fleet: MP left (signed)
    uint8_t valueB = 0;  // ship: secondary gunnery; fleet: movement allowance
    uint8_t valueC = 0;  // ship: third gunnery
    uint8_t aa = 0;
    uint8_t valueD = 1;  // ship: maximum hits; fleet: strength
    uint8_t valueE = 0;  // ship: hits left; fleet: hits
    char name[SHIP_NAME_LEN + 1] = {};
    char protection[SHIP_PROTECTION_LEN + 1] = {};
    uint8_t speed = 1;
    uint8_t torpedo = 0;
    uint8_t reloads = 0;
    uint8_t radar = 0;
};

// The ship's record in the scenario file; the fields depend on the file's
// ScenarioVersion. The reader fails (false) on a missing or malformed token
// and then leaves the ship as it was; the caller deletes it. The writer
// writes every field, each followed by one blank, and leaves the ship as it
// is.
bool ReadShipRecord(TokenReader &in, MyShip &s);
std::ostream &operator<<(std::ostream &out, MyShip &s);
