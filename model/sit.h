// The changing part of one hex: owner, supply, damage, mines, gauge, capacity
// used this turn, broken bridges, combat and movement-range marks, a summary
// of its stack for the painter, and the stack itself.
#pragma once

#include <cstdint>

class Counter;

// Hexsides a hex owns itself; the other three belong to its neighbours.
enum { BRIDGE_SE = 8, BRIDGE_SW = 16, BRIDGE_W = 32 };

// Highest value of each counted damage.
const int MAX_MINES = 15;
const int MAX_AF_HITS = 12;
const int MAX_AF_CAPACITY = 15;
const int MAX_HARASSMENT = 2;

// Most port and coastal defence hits a hex holds.
const int MAX_PORT_HITS = 31;
const int MAX_CD_HITS = 15;

class MySit {
  public:
    MySit();
    ~MySit() = default;
    MySit(const MySit &) = delete;
    MySit &operator=(const MySit &) = delete;

    // Deletes every counter of the stack and returns to the new state.
    void Clear();

    // The status bytes by the numbers the hex line stores them under
    // (0 to 8 and 11 to 13; 3 is the top nationality). The bit layout inside
    // each byte is the file's. Other numbers read 0 and store nothing.
    int GetStatusByte(int n) const;
    void SetStatusByte(int n, int value);

    int GetOwner() const { return st0 & 3; }
    void SetOwner(int owner);
    int GetSupply() const { return (st0 >> 2) & 3; }
    void SetSupply(int supply);
    int IsIsolated() const { return (st0 >> 4) & 1; }
    void SetIsolated(int flag) { SetBits(st0, 0x10, flag); }
    int GetHarassmentHits() const { return st0 >> 6; }
    void SetHarassmentHits(int hits);

    int GetAxisMines() const { return st1 & 15; }
    void SetAxisMines(int mines);
    int IsPortDestroyed() const { return (st1 >> 4) & 1; }
    void SetPortDestroyed(int flag) { SetBits(st1, 0x10, flag); }
    int IsTarget() const { return (st1 >> 5) & 1; }
    void SetTarget(int flag) { SetBits(st1, 0x20, flag); }
    int GetGauge() const { return (st1 & 0x40) ? 0 : 1; }  // 1 wide, 0 narrow
    void SetGauge(int gauge);
    int IsAirTarget() const { return (st1 >> 7) & 1; }
    void SetAirTarget(int flag) { SetBits(st1, 0x80, flag); }

    int GetAFCapacity() const { return st2 & 15; }
    void SetAFCapacity(int used);
    int GetAFHits() const { return st2 >> 4; }
    void SetAFHits(int hits);

    int GetTopNationality() const { return topNationality; }
    void SetTopNationality(int nat) { topNationality = (uint8_t)nat; }

    int IsRailBroken() const { return st4 & 1; }
    void SetRailBroken(int flag) { SetBits(st4, 0x01, flag); }
    int HasAirUnits() const { return (st4 >> 2) & 1; }
    void SetHasAirUnits(int flag) { SetBits(st4, 0x04, flag); }
    int GetAirSide() const { return (st4 & 0x08) ? 0 : 1; }
    void SetAirSide(int allied) { SetBits(st4, 0x08, !allied); }
    int GetAAFired() const { return (st4 >> 4) & 1; }
    void SetAAFired(int flag) { SetBits(st4, 0x10, flag); }

    int GetPortHits() const { return st5 & 31; }
    void SetPortHits(int hits) { st5 = (uint8_t)((st5 & ~31) | (hits & 31)); }
    int GetPortUsage() const { return ((st4 >> 5) << 3) | (st5 >> 5); }
    void SetPortUsage(int used);

    int GetCDHits() const { return st6 & 15; }
    void SetCDHits(int hits) { st6 = (uint8_t)((st6 & ~15) | (hits & 15)); }
    int GetBridgeBreak(int dir) const;
    void SetBridgeBreak(int dir, int flag);
    int AnyBridgeBreak() const { return st6 & 0x70; }

    int GetAlliedMines() const { return st7 & 15; }
    void SetAlliedMines(int mines);
    int IsGrayed() const { return (st7 >> 4) & 1; }
    void SetGrayed(int flag) { SetBits(st7, 0x10, flag); }

    int GetMoveCost() const { return reach; }
    void SetMoveCost(int cost) { reach = (uint16_t)cost; }

    // The stack summary of the last UpdateStack.
    int GetShownStrength() const { return shownStrength; }
    int GetStackAEC() const { return stackAEC; }
    int HasUnitsPresent() const { return unitsPresent; }
    Counter *GetStack() const { return stack; }

    // Links the counter at its place in stack order.
    int InsertCounter(Counter *c);
    // Unlinks the counter; 0 when it is not in the stack.
    int RemoveCounter(Counter *c);
    // The hex-line reader keeps the file's order: the counter goes last.
    void AppendCounter(Counter *c);
    // Deletes every counter of the stack.
    void DeleteCounters();

    int CountCounters() const;
    int CountCombatUnits() const;
    int CountOtherCounters() const;
    Counter *GetFirstUnit() const { return FirstOfKind(1); }
    Counter *GetFirstAirUnit() const { return FirstOfKind(2); }
    Counter *GetFirstShip() const { return FirstOfKind(3); }

    int HasShip() const { return FirstOfKind(3) != nullptr; }
    int HasPts() const { return FirstOfKind(8) != nullptr; }
    int HasNote() const { return FirstOfKind(9) != nullptr; }
    int HasHit(int type) const;
    int HasMisc() const { return FirstOfKind(6) != nullptr; }
    int HasFort() const;
    int HasAirfield() const;
    int HasMulberry() const { return HasMiscType(12); }
    int HasFieldworks() const { return HasMiscType(13); }
    int HasEntrenchment() const { return HasMiscType(14); }
    int HasImprovedFort() const { return HasMiscType(15); }
    int HasBalloonBarrage() const { return HasMiscType(16); }
    int HasZeppelinBase() const { return HasMiscType(17); }
    int HasContestedMarker() const { return HasMiscType(18); }

    int SumAirfieldMarkers() const;
    float GetDefenseStrength(int full) const;
    int HasZOCUnit() const;
    int HasReducedZOCUnit() const;

    // Armour-effects class of the hex's ground units and of an extra chain
    // (the selected counters); aec_type 1 attack, 2 defence, 3 antitank.
    int GetAEC(Counter *extra, int aec_type) const;
    int GetAECA(Counter *extra) const { return GetAEC(extra, 1); }
    int GetAECD(Counter *extra) const { return GetAEC(extra, 2); }
    int GetATEC(Counter *extra) const { return GetAEC(extra, 3); }

    // Add the RE of the stack's ground units attacking across a hexside
    // direction to sums the caller keeps.
    void SumAECARE(float &full, float &half, float &neutral, float &none, int dir) const;
    void SumEngineerRE(float &engineer, float &other, int dir) const;
    void SumAttackerRE(float &sum, int dir) const;

    // Rebuilds the stack summary after a change of the stack or of the
    // selected counters (the extra chain).
    void UpdateStack(int strength, Counter *extra);

  private:
    static void SetBits(uint8_t &byte, int bits, int flag) {
        byte = flag ? (uint8_t)(byte | bits) : (uint8_t)(byte & ~bits);
    }
    static int ClampMines(int mines);
    Counter *FirstOfKind(int kind) const;
    int HasMiscType(int type) const;

    uint8_t st0 = 0, st1 = 0, st2 = 0;
    uint8_t topNationality = 0;
    uint8_t st4 = 0, st5 = 0, st6 = 0, st7 = 0, st8 = 0;
    uint16_t reach = 0;
    uint8_t st11 = 0, st12 = 0;
    uint8_t shownStrength = 0;  // status byte 13
    uint8_t stackAEC = 0;
    Counter *stack = nullptr;
    int unitsPresent = 0;
};
