// Names of the armour-effects classes, as the descriptions of units show them.
#pragma once

// A static text: "none", "full", "half", "neutral", the reduced class 5 as
// "1/10" or "1/7" by the rule OneTenthAEC, any other value "unknow".
const char *aec2name(int cls);
