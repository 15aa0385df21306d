// The air group's record in the scenario file and the air replacement pools.
#include "model/airunit.h"

#include "model/countertoken.h"
#include "model/texttoken.h"
#include "model/tokenreader.h"

#include <cstring>
#include <ostream>
#include <string>

// Every token is read before any field is set, so a record that fails part way leaves the group
// unchanged; the order is the one operator<< writes.
bool ReadAirUnitRecord(TokenReader &in, MyAirUnit &a) {
    std::string name, replay;
    int side = 0, nat = 0, strengths = 0, bombing = 0, range = 0, mp = 0, typeCode = 0, special = 0, flagWord = 0,
        col = 0, row = 0, mission = 0;
    if (!in.ReadToken(&name) || !in.ReadInt(&side) || !in.ReadInt(&nat) || !in.ReadInt(&strengths) ||
        !in.ReadInt(&bombing) || !in.ReadInt(&range) || !in.ReadInt(&mp) || !in.ReadInt(&typeCode) ||
        !in.ReadInt(&special) || !in.ReadInt(&flagWord) || !in.ReadInt(&col) || !in.ReadInt(&row) ||
        !in.ReadInt(&mission) || !in.ReadToken(&replay))
        return false;

    TokenToText(name, a.name, sizeof a.name);
    // In the file a non-zero side is Axis and 0 is Allied, matching the 1 or 0 that operator<<
    // writes from IsAxis.
    a.SetSide(side != 0 ? 0 : 1);
    // The nationality bits follow again in the special and mission bytes.
    a.SetNationality(nat);
    // Each number is cut to the width of its field with no range check: 300 read as strengths
    // keeps only 44.
    a.strengths = (uint8_t)strengths;
    a.bombing = (uint8_t)bombing;
    a.range = (uint8_t)range;
    a.mp = (uint8_t)mp;
    a.typeCode = (uint8_t)typeCode;
    a.special = (uint8_t)special;
    a.flagWord = (uint16_t)flagWord;
    a.SetPosition(col, row);
    a.mission = (uint8_t)mission;
    ReadReplayToken(a, replay);
    return true;
}

std::ostream &operator<<(std::ostream &out, MyAirUnit &a) {
    int col, row;
    a.GetPosition(&col, &row);
    out << TextAsToken(a.GetName(), "???") << ' ' << (a.IsAxis() ? 1 : 0) << ' ' << a.GetNationality() << ' '
        << a.GetStrengthsByte() << ' ' << a.GetBombingByte() << ' ' << a.GetMA() << ' ' << a.GetMP() << ' '
        << a.GetTypeByte() << ' ' << a.GetSpecialByte() << ' ' << a.GetFlagWord() << ' ' << col << ' ' << row
        << ' ' << a.GetMissionByte() << ' ';
    WriteReplayToken(out, a);
    return out;
}
