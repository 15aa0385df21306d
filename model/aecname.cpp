/*
 * Turns an armour-effects class number into its display name. Class 4 falls to the default.
 */
#include "model/aecname.h"

#include "model/rulevalues.h"

const char *aec2name(int cls) {
    switch (cls) {
    case 0: return "none";
    case 1: return "full";
    case 2: return "half";
    case 3: return "neutral";
    case 5: return OneTenthAEC ? "1/10" : "1/7";
    default: return "unknow";
    }
}
