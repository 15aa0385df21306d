// What the construct dialog shows of a construction marker and what its
// confirmed choices make of it.
#include "model/misc.h"

MiscChoices MyMisc::GetChoices() const {
    MiscChoices c;
    switch (type) {
    case MISC_FORT:
        c.fort = 1;
        break;
    case MISC_PERM_AF3:
        c.permAF3 = 1;
        break;
    case MISC_PERM_AF6:
        c.permAF6 = 1;
        break;
    case MISC_PERM_AF9:
        c.permAF9 = 1;
        break;
    case MISC_PERM_AF12:
        c.permAF12 = 1;
        break;
    case MISC_TEMP_AF:
        c.tempAF = 1;
        break;
    case MISC_FIELDWORKS:
        c.fieldworks = 1;
        break;
    case MISC_ENTRENCHMENT:
        c.entrenchment = 1;
        break;
    case MISC_IMPROVED_FORT:
        c.improvedFort = 1;
        break;
    case MISC_ZEPPELIN_BASE:
        c.zeppelinBase = 1;
        break;
    }
    return c;
}

// The first choice made wins, in the dialog's order of precedence. A marker
// the dialog has no choice for (a balloon barrage, a contested hex) is left
// as it is when nothing was chosen, instead of turning into an airfield.
void MyMisc::TakeChoices(const MiscChoices &c) {
    if (c.fort)
        type = MISC_FORT;
    else if (c.tempAF)
        type = MISC_TEMP_AF;
    else if (c.permAF6)
        type = MISC_PERM_AF6;
    else if (c.permAF9)
        type = MISC_PERM_AF9;
    else if (c.permAF12)
        type = MISC_PERM_AF12;
    else if (c.fieldworks)
        type = MISC_FIELDWORKS;
    else if (c.entrenchment)
        type = MISC_ENTRENCHMENT;
    else if (c.improvedFort)
        type = MISC_IMPROVED_FORT;
    else if (c.zeppelinBase)
        type = MISC_ZEPPELIN_BASE;
    else if (c.permAF3)
        type = MISC_PERM_AF3;
}
