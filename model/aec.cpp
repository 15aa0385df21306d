#include "model/aec.h"

#include "model/rulevalues.h"

// Capable RE against the rest; neutral RE beyond twice the capable RE count
// as none. With nothing to set against, any capable RE gives the top ratio.
static float aec_ratio(float capable, float neutral, float none) {
    if (2 * capable < neutral)
        none += neutral - 2 * capable;
    if (none < 0.001f)
        return capable >= 0.001f ? 1000.0f : 0.0f;
    return capable / none;
}

int aecratio2class(float full, float half, float neutral, float none) {
    // Half-class units count half for and half against, or, in the second
    // reckoning, as neutral; the better of the two holds.
    float r1 = aec_ratio(full + half / 2, neutral, none + half / 2);
    float r2 = aec_ratio(full, half + neutral, none);
    float r = r1 > r2 ? r1 : r2;
    if (r > 999)
        return AEC_FULL;
    if (r >= 1)
        return AEC_HALF;
    if ((OneTenthAEC ? 9 : 6) * r >= 1)
        return AEC_REDUCED;
    return AEC_NONE;
}
