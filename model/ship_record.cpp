// The ship's record in the scenario file.
#include "model/ship.h"

#include "model/countertoken.h"
#include "model/gamestate.h"
#include "model/tokenreader.h"

#include <ostream>
#include <string>

// Files before version 5 numbered a few classes and fleet types of their
// own; any other old code leaves the class the ship was made with.
static int ClassOfOldCode(int old, int current) {
    // Indexed by the old code: old 0 becomes Naval Transport (22), 1 Destroyer (15), 2 Light
    // Cruiser (12), 3 Heavy Cruiser (9), 4 Battleship (5), and 6 to 9 become fleet codes 50 to 53.
    // Old 5 is marked -1 and, like negative codes and codes of 10 and up, keeps the current class.
    static const int NewCode[10] = {22, 15, 12, 9, 5, -1, 50, 51, 52, 53};
    if (old >= 0 && old < 10 && NewCode[old] >= 0)
        return NewCode[old];
    return current;
}

// Every token is read into locals before any member is written, so a failed read leaves the ship
// untouched. From version 6 on, five more tokens follow the replay token, and those fields are
// assigned only for such files.
bool ReadShipRecord(TokenReader &in, MyShip &s) {
    int flagByte = 0, code = 0, a = 0, b = 0, c = 0, aa = 0, e = 0, d = 0, nat = 0;
    std::string name, replay, protection;
    if (!in.ReadInt(&flagByte) || !in.ReadInt(&code) || !in.ReadInt(&a) || !in.ReadInt(&b) || !in.ReadInt(&c) ||
        !in.ReadToken(&name) || !in.ReadInt(&aa) || !in.ReadInt(&e) || !in.ReadInt(&d) || !in.ReadInt(&nat) ||
        !in.ReadToken(&replay))
        return false;
    const bool extended = ScenarioVersion >= 6;
    int speed = s.speed, torpedo = s.torpedo, reloads = s.reloads, radar = s.radar;
    if (extended && (!in.ReadToken(&protection) || !in.ReadInt(&speed) || !in.ReadInt(&torpedo) ||
                     !in.ReadInt(&reloads) || !in.ReadInt(&radar)))
        return false;

    s.SetFlagByte(flagByte);
    // A version-4 file's code 3 becomes 9 (Heavy Cruiser), while the same code in a version-5 file
    // is taken as it stands.
    s.classCode = (uint8_t)(ScenarioVersion >= 5 ? code : ClassOfOldCode(code, s.classCode));
    s.valueA = (uint8_t)a;
    s.valueB = (uint8_t)b;
    s.valueC = (uint8_t)c;
    TokenToText(name, s.name, sizeof s.name);
    s.aa = (uint8_t)aa;
    s.valueE = (uint8_t)e;
    s.valueD = (uint8_t)d;
    s.nationality = (uint8_t)nat;
    ReadReplayToken(s, replay);
    if (extended) {
        TokenToField(protection, s.protection, sizeof s.protection);
        s.speed = (uint8_t)speed;
        s.torpedo = (uint8_t)torpedo;
        s.reloads = (uint8_t)reloads;
        s.radar = (uint8_t)radar;
    }
    return true;
}

// Always writes the extended layout, whatever version was read. The order, with valueE before
// valueD, must match ReadShipRecord's, or saved files would come back with hits and strength
// swapped.
std::ostream &operator<<(std::ostream &out, MyShip &s) {
    out << s.GetFlagByte() << ' ' << (int)s.classCode << ' ' << (int)s.valueA << ' ' << (int)s.valueB << ' '
        << (int)s.valueC << ' ' << TextAsToken(s.name, "-") << ' ' << (int)s.aa << ' ' << (int)s.valueE << ' '
        << (int)s.valueD << ' ' << (int)s.nationality << ' ';
    WriteReplayToken(out, s);
    out << TextAsToken(s.protection, "0") << ' ' << (int)s.speed << ' ' << (int)s.torpedo << ' ' << (int)s.reloads
        << ' ' << (int)s.radar << ' ';
    return out;
}
