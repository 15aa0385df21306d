// The ground unit's record in the scenario file and the replacement pools.
#include "model/gamestate.h"
#include "model/texttoken.h"
#include "model/tokenreader.h"
#include "model/unit.h"

#include <cstring>
#include <ostream>
#include <string>

namespace {

bool read_byte(TokenReader &in, uint8_t *b) {
    int v;
    if (!in.ReadInt(&v))
        return false;
    *b = (uint8_t)v;  // a byte field keeps the low 8 bits
    return true;
}

// Files before version 7 numbered the sizes from company upwards without the
// HQs and groupings.
int convert_old_size(int size) {
    static const int old_to_new[9] = {0, 1, SIZE_COMPANY, SIZE_BATTALION, SIZE_REGIMENT, SIZE_BRIGADE,
                                      SIZE_DIVISIONAL_GRP, SIZE_DIVISION, SIZE_CORPS};
    return size <= 8 ? old_to_new[size] : size;
}

}  // namespace

bool ReadUnitRecord(TokenReader &in, MyUnit &u) {
    // Everything is read into a scratch unit first, so a damaged record
    // leaves the unit as it was.
    int kind = 0, col = 0, row = 0;
    uint8_t sideFlags = 0;
    std::string idToken, replayToken;
    unsigned flagWord = 0;
    MyUnit r;
    bool ok = in.ReadInt(&kind) && read_byte(in, &sideFlags) && in.ReadInt(&col) && in.ReadInt(&row) &&
              in.ReadToken(&idToken) && read_byte(in, &r.attack) && read_byte(in, &r.defence) &&
              read_byte(in, &r.cadreStr) && read_byte(in, &r.type) && read_byte(in, &r.nationality) &&
              in.ReadUInt(&flagWord) && read_byte(in, &r.supply) && read_byte(in, &r.aaSize) &&
              read_byte(in, &r.dirMove) && read_byte(in, &r.railOrders) && read_byte(in, &r.cadreAaMa) &&
              (ScenarioVersion < 4 || read_byte(in, &r.turnsRE)) && read_byte(in, &r.mp) && read_byte(in, &r.ma) &&
              in.ReadToken(&replayToken);
    // A record of another kind in a ground unit's place would make the unit
    // pass for a counter it is not.
    if (ok && kind != CNT_UNIT)
        ok = false;
    if (!ok) {
        in.Fail();
        return false;
    }

    u.SetFlagByte(sideFlags);
    u.SetPosition(col, row);
    idToken.resize(idToken.size() < (size_t)UNIT_ID_LEN ? idToken.size() : UNIT_ID_LEN);
    token2text(&idToken[0]);
    memset(u.id, 0, sizeof u.id);
    memcpy(u.id, idToken.data(), idToken.size());
    u.attack = r.attack;
    u.defence = r.defence;
    u.cadreStr = r.cadreStr;
    u.type = r.type;
    u.nationality = r.nationality;
    u.flagWord = flagWord;
    u.supply = r.supply;
    u.aaSize = r.aaSize;
    if (ScenarioVersion < 7)
        u.SetSize(convert_old_size(u.aaSize >> 4));
    u.dirMove = r.dirMove;
    u.railOrders = r.railOrders;
    u.cadreAaMa = r.cadreAaMa;
    u.turnsRE = ScenarioVersion < 4 ? 0 : r.turnsRE;
    u.mp = r.mp;
    u.ma = r.ma;
    if (replayToken == "_") {
        u.ClearReplay();
    } else {
        if (replayToken.size() > (size_t)REPLAY_LEN)
            replayToken.resize(REPLAY_LEN);
        u.SetReplay(replayToken.c_str());
    }
    return true;
}

std::ostream &operator<<(std::ostream &out, MyUnit &u) {
    int col, row;
    u.GetPosition(&col, &row);
    char idToken[UNIT_ID_LEN + 1];
    u.GetId(idToken);
    if (!hastext(idToken) || strcmp(idToken, "???") == 0)
        strcpy(idToken, "_");
    else
        text2token(idToken);
    std::string replay;
    for (int i = 0; i < REPLAY_LEN && u.GetReplay(i) != 0; ++i)
        replay += (char)u.GetReplay(i);
    if (replay.empty())
        replay = "_";

    out << (int)(int8_t)u.GetKind() << ' ' << u.GetFlagByte() << ' ' << col << ' ' << row << ' ' << idToken << ' '
        << u.GetFullAttack() << ' ' << u.GetFullDefense() << ' ' << u.GetCadreStrengthByte() << ' ' << u.GetType()
        << ' ' << u.GetNationality() << ' ' << (int32_t)u.GetFlagWord() << ' ' << u.GetSupplyByte() << ' '
        << u.GetAASizeByte() << ' ' << u.GetDirMoveByte() << ' ' << u.GetRailOrdersByte() << ' '
        << u.GetCadreAAMAByte() << ' ' << u.GetTurnsREByte() << ' ' << u.GetMP() << ' ' << u.GetFullMA()
        << ' ' << replay << ' ';
    return out;
}
