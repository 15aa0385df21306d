// The air group counter: one air unit of a side with a model name, an air
// type, air attack and defence, bombing strengths, a range, movement points,
// capability codes, a mission and the flags of the air operations, kept
// packed as the scenario file stores it.
#pragma once

#include "model/counter.h"
#include "model/sitkinds.h"

#include <cstdint>
#include <iosfwd>

class TokenReader;

const int AIR_NAME_LEN = 10;  // characters of the model name
const int AIR_RANGE_NOT_SET = 255;

enum AirType {
    AIR_FIGHTER = 0,
    AIR_HEAVY_FIGHTER = 1,
    AIR_BOMBER = 2,
    AIR_ATTACK = 3,
    AIR_DIVE_BOMBER = 4,
    AIR_HEAVY_BOMBER = 5,
    AIR_TRANSPORT = 6,
    AIR_HEAVY_TRANSPORT = 7,
    AIR_GLIDER = 8,
    AIR_HEAVY_GLIDER = 9,
    AIR_TYPES = 10
};

enum AirSpecial { AIR_SPECIAL_NONE = 0, AIR_SPECIAL_NIGHT = 1, AIR_SPECIAL_JET = 2, AIR_SPECIAL_ROCKET = 3 };

enum AirCapability { CAP_NONE = 0, CAP_LOW_ALTITUDE = 1, CAP_CARRIER = 3, CAP_TORPEDO = 7, CAP_CODES = 12 };

// Bits of the flag word. Bits without a name are kept as they are.
enum AirFlag : uint16_t {
    AF_FLYING = 0x1,
    AF_ABORTED = 0x2,
    AF_STAGED = 0x4,
    AF_JETTISON = 0x8,  // will jettison its bombs when intercepted
    AF_FOUGHT = 0x10,   // fought in an air combat this phase
    AF_INOPERATIVE = 0x20,
    AF_FIRED = 0x40,  // fired in the current air combat
    AF_NIGHT = 0x80,
    AF_EXTENDED_RANGE = 0x100,
    AF_NAVAL_PATROL = 0x200,
    AF_CARRIER = 0x400,  // carrier capable besides its code
    AF_LOW_ALTITUDE = 0x800,  // low altitude besides its code
    AF_JETTISONED = 0x1000
};

class MyAirUnit : public Counter, public SitAirUnit {
  public:
    MyAirUnit();

    void SetMP(int mp) override { this->mp = (uint8_t)mp; }
    int GetMP() override { return mp; }
    void SetMA(int ma) override { range = (uint8_t)ma; }
    int GetMA() override { return range; }
    void SetAttack(int a) override { strengths = (uint8_t)((strengths & 0xf0) | (a & 0x0f)); }
    int GetAttack() override { return strengths & 0x0f; }
    void SetDefense(int d) override { strengths = (uint8_t)((strengths & 0x0f) | ((d & 0x0f) << 4)); }
    int GetDefense() override { return strengths >> 4; }
    void SetOrders(int m) override { mission = (uint8_t)((mission & 0xc0) | (m & 0x3f)); }
    int GetOrders() override { return mission & 0x3f; }
    void SetAborted(int on) override { PutFlag(AF_ABORTED, on); }
    int IsAborted() override { return TestFlag(AF_ABORTED); }
    void SetFlying(int on) override { PutFlag(AF_FLYING, on); }
    int IsFlying() override { return TestFlag(AF_FLYING); }
    // Opens the air unit dialog (defined in dialogs/).
    int Edit() override;
    void GetShortText(char *str) override;
    void GetLongText(char *str, int detail) override;
    void Draw(HxCanvas *dc, int x, int y, int outline) override;

    // The name as stored: blanks as '_', line breaks as the byte 0xA4.
    const char *GetName() const { return name; }
    // Keeps the first AIR_NAME_LEN characters, in token form.
    void SetName(const char *text);
    int GetAirType() const { return typeCode & 0x0f; }
    void SetAirType(int t) { typeCode = (uint8_t)((typeCode & 0xf0) | (t & 0x0f)); }
    int GetCapabilityCode() const { return typeCode >> 4; }
    void SetCapabilityCode(int c) { typeCode = (uint8_t)((typeCode & 0x0f) | ((c & 0x0f) << 4)); }
    int GetSpecialCapability() const { return special & 0x07; }
    void SetSpecialCapability(int s) { special = (uint8_t)((special & 0xf8) | (s & 0x07)); }
    // A 7-bit index into the side's air nationalities: low 5 bits in the
    // special byte, high 2 bits in the mission byte.
    int GetNationality() const override { return (special >> 3) | ((mission >> 6) << 5); }
    void SetNationality(int nat);
    int GetTacticalBombing() const { return bombing >> 4; }
    void SetTacticalBombing(int b) { bombing = (uint8_t)((bombing & 0x0f) | ((b & 0x0f) << 4)); }
    int GetStrategicBombing() const { return bombing & 0x0f; }
    void SetStrategicBombing(int b) { bombing = (uint8_t)((bombing & 0xf0) | (b & 0x0f)); }
    void SetRange(int r) { SetMA(r); }

    int TestFlag(int bits) const { return (flagWord & bits) != 0; }
    void SetFlag(int bits) { flagWord = (uint16_t)(flagWord | bits); }
    void ClearFlag(int bits) { flagWord = (uint16_t)(flagWord & ~bits); }
    int GetFlagWord() const { return flagWord; }

    int HasStaged() const { return TestFlag(AF_STAGED); }
    void SetStaged(int on) { PutFlag(AF_STAGED, on); }
    int GetJettison() const { return TestFlag(AF_JETTISON); }
    void SetJettison(int on) { PutFlag(AF_JETTISON, on); }
    int IsOperative() const { return !TestFlag(AF_INOPERATIVE); }
    void SetOperative(int on) { PutFlag(AF_INOPERATIVE, !on); }
    int HasFired() const { return TestFlag(AF_FIRED); }
    void SetFired(int on) { PutFlag(AF_FIRED, on); }
    int IsNight() const { return TestFlag(AF_NIGHT); }
    void SetNight(int on) { PutFlag(AF_NIGHT, on); }
    int IsExtendedRange() const { return TestFlag(AF_EXTENDED_RANGE); }
    void SetExtendedRange(int on) { PutFlag(AF_EXTENDED_RANGE, on); }
    int IsNavalPatrol() const { return TestFlag(AF_NAVAL_PATROL); }
    void SetNavalPatrol(int on) { PutFlag(AF_NAVAL_PATROL, on); }
    int HasJettisoned() const { return TestFlag(AF_JETTISONED); }
    void SetJettisoned(int on) { PutFlag(AF_JETTISONED, on); }

    // ---- the packed bytes as the scenario file holds them ----
    int GetStrengthsByte() const { return strengths; }
    int GetBombingByte() const { return bombing; }
    int GetTypeByte() const { return typeCode; }
    int GetSpecialByte() const { return special; }
    int GetMissionByte() const { return mission; }

  private:
    friend bool ReadAirUnitRecord(TokenReader &in, MyAirUnit &a);

    void PutFlag(int bit, int on) { on ? SetFlag(bit) : ClearFlag(bit); }
    void FormatShortText(char *str, int size) const;
    // The capability letters of the texts and the picture: "C" and "L" when
    // flagged besides another code, then the code's letter.
    void CapabilityLetters(char *buf, int size) const;

    char name[AIR_NAME_LEN + 1] = {};
    uint8_t strengths = 0;  // low 4 bits air attack, high 4 bits air defence
    uint8_t bombing = 0;    // high 4 bits tactical, low 4 bits strategic
    uint8_t range = AIR_RANGE_NOT_SET;
    uint8_t mp = 0;
    uint8_t typeCode = 0;  // low 4 bits air type, high 4 bits capability code
    uint8_t special = 0;   // bits 0-2 special capability, 3-7 nationality low bits
    uint16_t flagWord = 0;
    uint8_t mission = 0;  // bits 0-5 mission, 6-7 nationality high bits
};

// The type letters after the special capability's prefix ("JF", "NHB"); ""
// for a type outside the table. The text stays valid until the next call.
const char *airtype2text(int type, int special);
// Its two parts: the type's letters and the special capability's prefix.
const char *AirTypeLetters(int type);
const char *AirSpecialPrefix(int special);
// Letter and name of a capability code; "" for a code outside the table.
const char *capcode2letter(int code);
const char *capcode2name(int code);

// The group's record in the scenario file and the air replacement pools.
// The reader fails (false) on a missing or malformed token and then leaves
// the group as it was; the caller deletes it. The writer writes each token
// followed by one blank and leaves the group as it is.
bool ReadAirUnitRecord(TokenReader &in, MyAirUnit &a);
std::ostream &operator<<(std::ostream &out, MyAirUnit &a);
