// The ground unit counter: a combat or support unit of one side with a type,
// a nationality, full-strength and cadre values, a size, movement and supply
// state and a set of flags, kept packed as the scenario file stores it.
#pragma once

#include "model/counter.h"
#include "model/sitkinds.h"

#include <cstdint>
#include <iosfwd>

class TokenReader;

// Size codes. 1 to 3 are the HQs, 11 to 14 the divisional sizes.
enum UnitSize {
    SIZE_NONE = 0,
    SIZE_DIVISION_HQ = 1,
    SIZE_CORPS_HQ = 2,
    SIZE_ARMY_HQ = 3,
    SIZE_COMPANY = 4,
    SIZE_BATTALION_GRP = 5,
    SIZE_BATTALION = 6,
    SIZE_REGIMENT_GRP = 7,
    SIZE_REGIMENT = 8,
    SIZE_BRIGADE_GRP = 9,
    SIZE_BRIGADE = 10,
    SIZE_DIVISIONAL_GRP = 11,
    SIZE_DIVISION = 12,
    SIZE_CORPS = 13,
    SIZE_ARMY = 14,
    SIZE_NOT_SET = 15
};

enum UnitSupply { SUPPLY_REGULAR = 0, SUPPLY_SPECIAL = 1, SUPPLY_OUT = 2 };

// Bits of the flag word. Bits without a name are kept as they are.
enum UnitFlag : uint32_t {
    UF_MOTORIZED = 0x1,
    UF_HAS_CADRE = 0x2,
    UF_REDUCED = 0x4,  // reduced to its cadre; a truck with it is depleted
    UF_RAIL_ONLY = 0x8,
    UF_SELF_SUPPORTED = 0x10,
    UF_HALF_MP = 0x20,
    UF_MOUNTAIN = 0x40,
    UF_TRAINING = 0x80,
    UF_RESERVE = 0x100,
    UF_ON_SHIP = 0x200,
    UF_OVERSTACK = 0x400,
    UF_ZOC = 0x800,  // own full ZOC, under AllowCustomZOCs
    UF_REDUCED_ZOC = 0x1000,
    UF_ATTACK_SUPPLY = 0x2000,
    UF_OOS_ZOC = 0x4000,  // own ZOC when out of supply
    UF_OOS_REDUCED_ZOC = 0x8000,
    UF_UNSUPPORTED = 0x10000,
    UF_CADRE_UNSUPPORTED = 0x20000
};

// Unit types that rules and texts single out by number.
enum {
    UT_ARMOR = 3,
    UT_ARTILLERY = 4,
    UT_ASSAULT_ENGINEER = 5,
    UT_ASSAULT_ENGINEER_TANK = 6,
    UT_ASSAULT_GUN = 7,
    UT_ANTITANK = 8,
    UT_FLAME_TANK = 16,
    UT_HIGH_MOUNTAIN = 18,
    UT_HEAVY_AA = 19,
    UT_INFANTRY = 20,
    UT_LR_SIEGE_ARTILLERY = 21,
    UT_LIGHT_AA = 22,
    UT_LIGHT_ARMOR = 23,
    UT_LIGHT_INFANTRY = 24,
    UT_MECHANIZED = 27,
    UT_MOUNTAIN = 31,
    UT_MORTAR = 32,
    UT_PARA_INFANTRY = 37,
    UT_PARTISAN = 38,
    UT_PORT_FORT = 44,
    UT_POS_HEAVY_AA = 45,
    UT_POS_LIGHT_AA = 46,
    UT_RESERVE = 49,
    UT_ROCKET_ARTILLERY = 50,
    UT_RAIL_ENGINEER = 51,
    UT_SIEGE_ARTILLERY = 53,
    UT_SKI = 54,
    UT_TRAINING = 57,
    UT_TRUCK = 58,
    UT_FORTIFIED_AREA = 61,
    UT_TRANSPORT = 63,
    UT_TRANSPORT2 = 64,
    UT_TRANSPORT3 = 65,
    UT_RECON = 66,
    UT_FIELD_ARTILLERY = 73,
    UT_FOOT_ARTILLERY = 74,
    UT_HEAVY_ARTILLERY = 80,
    UT_HEAVY_MORTAR = 82,
    UT_LIGHT_MORTAR = 84
};

// Construction orders.
enum { ORDERS_NONE = 0, ORDERS_FORT = 1, ORDERS_AIRFIELD = 2, ORDERS_PORT = 3 };

const int UNIT_ID_LEN = 10;

class MyUnit : public Counter, public SitUnit {
  public:
    MyUnit();

    // ---- Counter operations ----
    void SetMP(int mp) override { this->mp = (uint8_t)mp; }
    int GetMP() override { return mp; }
    void SetMA(int ma) override { this->ma = (uint8_t)ma; }
    int GetMA() override { return IsCadre() ? GetCadreMA() : ma; }
    void SetUsedAdminMove(int f) override { SetDirBit(0x10, f); }
    int HasUsedAdminMove() override { return (dirMove & 0x10) != 0; }
    void SetUsedTacticalMove(int f) override { SetDirBit(0x20, f); }
    int HasUsedTacticalMove() override { return (dirMove & 0x20) != 0; }
    void SetUsedStrategicMove(int f) override { SetDirBit(0x80, f); }
    int HasUsedStrategicMove() override { return (dirMove & 0x80) != 0; }
    int GetRailFactor() override;
    void SetRailRemainder(int r) override { railOrders = (uint8_t)((railOrders & 0xc0) | (r & 0x3f)); }
    int GetRailRemainder() override { return railOrders & 0x3f; }
    void SetHalfMP(int f) override { PutFlag(UF_HALF_MP, f); }
    int HasHalfMP() override { return TestFlag(UF_HALF_MP); }
    void SetOnTrain(int f) override { SetDirBit(0x40, f); }
    int IsOnTrain() override { return (dirMove & 0x40) != 0; }
    void SetOnShip(int f) override { PutFlag(UF_ON_SHIP, f); }
    int IsOnShip() override { return TestFlag(UF_ON_SHIP); }
    void SetSize(int size) override { aaSize = (uint8_t)((aaSize & 0x0f) | ((size & 0x0f) << 4)); }
    int GetSize() override { return SizeCode(); }
    void SetAA(int aa) override;
    int GetAA() override { return IsCadre() ? GetCadreAA() : GetFullAA(); }
    void SetAttack(int a) override { attack = (uint8_t)a; }
    int GetAttack() override { return TestFlag(UF_REDUCED) ? GetCadreAttack() : attack; }
    void SetDefense(int d) override { defence = (uint8_t)d; }
    int GetDefense() override { return TestFlag(UF_REDUCED) ? GetCadreDefense() : defence; }
    float GetAAStrength() override;
    float GetAttackStrength() override;
    float GetDefenseStrength() override;
    void SetAttackDir(int dir) override;
    int GetAttackDir() override;
    void SetOrders(int o) override { railOrders = (uint8_t)((railOrders & 0x3f) | ((o & 3) << 6)); }
    int GetOrders() override { return railOrders >> 6; }
    int Edit() override;  // the unit dialog; defined beside it in dialogs/
    void GetShortText(char *str) override;
    void GetLongText(char *str, int detail) override;
    void Draw(HxCanvas *dc, int x, int y, int outline) override;
    float GetRE() override;
    int GetAECA() override;
    int GetAECD() override;
    int GetATEC() override;

    // ---- fields ----
    int GetType() const override { return type; }
    void SetType(int t) { type = (uint8_t)t; }
    int GetNationality() const override { return nationality; }
    void SetNationality(int n) { nationality = (uint8_t)n; }
    const char *GetIdText() const { return id; }
    void GetId(char *buf) const;  // buf holds UNIT_ID_LEN + 1 bytes
    // At most 10 characters; blanks stored as '_', line breaks as 0xA4.
    void SetId(const char *text);
    int GetFullAttack() const { return attack; }
    int GetFullDefense() const { return defence; }
    int GetFullAA() const { return aaSize & 0x0f; }
    int GetFullMA() const { return ma; }
    int GetCadreAttack() const { return cadreStr & 0x0f; }
    int GetCadreDefense() const { return cadreStr >> 4; }
    int GetCadreAA() const { return cadreAaMa & 0x07; }
    int GetCadreMA() const { return (cadreAaMa >> 3) & 0x0f; }
    void SetCadreAttack(int a) { cadreStr = (uint8_t)((cadreStr & 0xf0) | (a & 0x0f)); }
    void SetCadreDefense(int d) { cadreStr = (uint8_t)((cadreStr & 0x0f) | ((d & 0x0f) << 4)); }
    void SetCadreAA(int aa) { cadreAaMa = (uint8_t)((cadreAaMa & ~0x07) | (aa & 0x07)); }
    void SetCadreMA(int ma) { cadreAaMa = (uint8_t)((cadreAaMa & ~0x78) | ((ma & 0x0f) << 3)); }

    // ---- flags ----
    int TestFlag(uint32_t bits) const { return (flagWord & bits) != 0; }
    void SetFlag(uint32_t bits) { flagWord |= bits; }
    void ClearFlag(uint32_t bits) { flagWord &= ~bits; }
    uint32_t GetFlagWord() const { return flagWord; }
    void SetFlagWord(uint32_t w) { flagWord = w; }
    int IsCadre() const { return (flagWord & (UF_HAS_CADRE | UF_REDUCED)) == (UF_HAS_CADRE | UF_REDUCED); }
    int IsMotorized() const { return TestFlag(UF_MOTORIZED); }
    void SetMotorized(int f) { PutFlag(UF_MOTORIZED, f); }
    int IsSelfSupported() const { return TestFlag(UF_SELF_SUPPORTED); }
    void SetSelfSupported(int f) { PutFlag(UF_SELF_SUPPORTED, f); }
    int IsInOverstack() const override { return TestFlag(UF_OVERSTACK); }
    void SetOverstack(int f) { PutFlag(UF_OVERSTACK, f); }
    int HasAttackSupply() const { return TestFlag(UF_ATTACK_SUPPLY); }
    void SetAttackSupply(int f) { PutFlag(UF_ATTACK_SUPPLY, f); }
    int IsUnsupported() const { return TestFlag(UF_UNSUPPORTED); }
    void SetUnsupported(int f) { PutFlag(UF_UNSUPPORTED, f); }
    // A full and a reduced ZOC exclude each other.
    void SetHasZOC(int f) { PutZOC(UF_ZOC, UF_REDUCED_ZOC, f); }
    void SetReducedZOC(int f) { PutZOC(UF_REDUCED_ZOC, UF_ZOC, f); }
    void SetOutOfSupplyZOC(int f) { PutZOC(UF_OOS_ZOC, UF_OOS_REDUCED_ZOC, f); }
    void SetOutOfSupplyReducedZOC(int f) { PutZOC(UF_OOS_REDUCED_ZOC, UF_OOS_ZOC, f); }

    // ---- supply ----
    int GetSupply() const { return supply & 0x03; }
    void SetSupply(int status);
    int GetOutOfSupplyCount() const { return (supply >> 2) & 0x0f; }
    void SetOutOfSupplyCount(int count);
    // Steps the count at most once between two ClearSupplyCounted calls.
    void UpdateOutOfSupplyCount();
    void ClearSupplyCounted() { supply &= (uint8_t)~0x80; }
    int IsIsolated() const { return (supply & 0x40) != 0; }
    void SetIsolated(int f) { supply = (uint8_t)(f ? supply | 0x40 : supply & ~0x40); }
    // Level shown on the counter: U1 to U4.
    int GetOutOfSupplyLevel() const;
    // Out of supply long enough to be halved (level 2 or worse).
    int IsLongOutOfSupply() const { return GetSupply() == SUPPLY_OUT && GetOutOfSupplyCount() >= 3; }

    // ---- orders ----
    int GetOrderTurns() const { return turnsRE & 0x03; }
    void SetOrderTurns(int t) { turnsRE = (uint8_t)((turnsRE & ~0x03) | (t & 0x03)); }

    // ---- RE, ZOC ----
    float GetStandardRE();
    int GetCustomRE2() const { return (turnsRE >> 2) & 0x0f; }
    void SetCustomRE(float re);
    int HasZOC() const override { return ZOCIs(2); }
    int HasReducedZOC() const override { return ZOCIs(1); }

    // ---- nationality and type ----
    int IsGerman() const;
    int IsSoviet() const;
    int IsSpanishRepublican() const;
    int IsMountain() const;
    int IsArtillery() const override;
    int HasHE() const;
    int CountsAsNormalRE() const;
    int IsSupported() const override;
    int IsHiddenPartisan() const;
    int IsTransport() const { return type == UT_TRANSPORT || type == UT_TRANSPORT2 || type == UT_TRANSPORT3; }

    // Checks a unit just made by New Unit; warnings go on, false refuses it.
    bool Validate();

    // ---- the packed bytes as the scenario file holds them ----
    int GetCadreStrengthByte() const { return cadreStr; }
    int GetSupplyByte() const { return supply; }
    int GetAASizeByte() const { return aaSize; }
    int GetDirMoveByte() const { return dirMove; }
    int GetRailOrdersByte() const { return railOrders; }
    int GetCadreAAMAByte() const { return cadreAaMa; }
    int GetTurnsREByte() const { return turnsRE; }

  private:
    friend bool ReadUnitRecord(TokenReader &in, MyUnit &u);

    void PutFlag(uint32_t bit, int on) { on ? SetFlag(bit) : ClearFlag(bit); }
    void PutZOC(uint32_t bit, uint32_t other, int on) {
        if (on) {
            SetFlag(bit);
            ClearFlag(other);
        } else {
            ClearFlag(bit);
        }
    }
    void SetDirBit(int bit, int on) { dirMove = (uint8_t)(on ? dirMove | bit : dirMove & ~bit); }
    int ZOCIs(int value) const;
    int SizeCode() const { return aaSize >> 4; }

    char id[UNIT_ID_LEN + 1] = {};
    uint8_t attack = 0;
    uint8_t defence = 0;
    uint8_t cadreStr = 0;  // low 4 bits attack, high 4 bits defence
    uint8_t type = 0;
    uint8_t nationality = 0;
    uint32_t flagWord = 0;
    uint8_t mp = 0;
    uint8_t ma = 0;
    uint8_t supply = 0;      // status, out-of-supply count, isolated, counted mark
    uint8_t aaSize = 0;      // low 4 bits AA, high 4 bits size
    uint8_t dirMove = 0;     // attack direction code, movement used, on train
    uint8_t railOrders = 0;  // rail remainder, construction orders
    uint8_t cadreAaMa = 0;   // cadre AA, cadre MA
    uint8_t turnsRE = 0;     // order turns, own RE in half REs
};

// The unit's record in the scenario file and the replacement pools. The
// reader fails (false) on a missing or malformed token or a record of another
// kind; the caller then deletes the unit. The writer always writes the
// current form, each token followed by one blank.
bool ReadUnitRecord(TokenReader &in, MyUnit &u);
std::ostream &operator<<(std::ostream &out, MyUnit &u);

// The type and nationality names of the last unit whose dialog was opened,
// offered to the next new unit.
extern char LastUnitTypeName[100];
extern char LastUnitNationalityName[100];
