/*
 * Sets up construction markers, gives their text and reads their hex-line record. The short and
 * long texts are the same fixed 16-column label. The record holds only the type number and a
 * trailing space.
 */
#include "model/misc.h"

#include "model/gamestate.h"
#include "model/tokenreader.h"

#include <cstdio>
#include <ostream>

MyMisc::MyMisc(int type) : type((uint8_t)type) {
    kind = CNT_MISC;
    SetSide(CurrentPlayer);
}

static const char *MiscText(int type) {
    switch (type) {
    case MISC_FORT:
        return "Fort            ";
    case MISC_PERM_AF3:
        return "Airfield 3 cap  ";
    case MISC_PERM_AF6:
        return "Airfield 6 cap  ";
    case MISC_PERM_AF9:
        return "Airfield 9 cap  ";
    case MISC_PERM_AF12:
        return "Airfield 12cap  ";
    case MISC_TEMP_AF:
        return "Tmp. Airfield   ";
    case MISC_MULBERRY:
        return "Mulberry        ";
    case MISC_FIELDWORKS:
        return "Fieldworks      ";
    case MISC_ENTRENCHMENT:
        return "Entrenchment    ";
    case MISC_IMPROVED_FORT:
        return "Improved Fort   ";
    case MISC_BALLOON_BARRAGE:
        return "Balloon Barrage ";
    case MISC_ZEPPELIN_BASE:
        return "Zeppelin base   ";
    case MISC_CONTESTED:
        return "Contested Hex   ";
    }
    // Any type not listed gets this fallback label.
    return "ufo base!       ";
}

// The label is passed through %s so it is never taken as a format.
void MyMisc::GetShortText(char *str) { snprintf(str, COUNTER_TEXT_SIZE, "%s", MiscText(type)); }

void MyMisc::GetLongText(char *str, int) { GetShortText(str); }

bool ReadMiscRecord(TokenReader &in, MyMisc &m) {
    int type = 0;
    if (!in.ReadInt(&type))
        return false;
    // The type changes only after a token was read, so a failed read leaves the marker as it was.
    m.SetType(type);
    return true;
}

std::ostream &operator<<(std::ostream &out, MyMisc &m) { return out << m.GetType() << ' '; }
