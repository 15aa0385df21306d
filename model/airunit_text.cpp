// The air group's row text of the unit list and its description.
#include "model/airunit.h"

#include "model/nationalities.h"
#include "model/missions.h"

#include <cstdio>

// The row text may fill the whole COUNTER_TEXT_SIZE buffer.
void MyAirUnit::GetShortText(char *str) { FormatShortText(str, COUNTER_TEXT_SIZE); }

// Strengths 0x53 print "3" before the type letters and "5" after them; the strategic part "-N "
// appears only for a strategic value above zero, a type at or past AIR_TYPES prints "?", and the
// trailing blanks pad the row until snprintf cuts it at size.
void MyAirUnit::FormatShortText(char *str, int size) const {
    const int type = GetAirType();
    char strategic[16] = "";
    if (GetStrategicBombing() > 0)
        snprintf(strategic, sizeof strategic, "-%d ", GetStrategicBombing());
    char letters[8];
    CapabilityLetters(letters, sizeof letters);
    snprintf(str, size, "%s %d%s%s%d %d%s %s          ", name, strengths & 0x0f,
             AirSpecialPrefix(GetSpecialCapability()), type < AIR_TYPES ? AirTypeLetters(type) : "?", strengths >> 4,
             GetTacticalBombing(), strategic, letters);
}

// The detail argument is not used; the short text is built in 80 bytes, so inside the description
// it is cut at 79 characters.
void MyAirUnit::GetLongText(char *str, int) {
    char shortText[80];
    FormatShortText(shortText, sizeof shortText);
    // Only the low six bits of mission give the mission code; a flying group with code 0 is
    // described as going back to home.
    const int missionCode = mission & 0x3f;
    snprintf(str, COUNTER_TEXT_SIZE, "%s %s%s %s%s%s%s%s%s", GetAirSubType(GetSide(), GetNationality()).name,
             shortText, capcode2name(GetCapabilityCode()), IsAborted() ? "(aborted) " : "",
             IsFlying() ? "flying " : "", IsNight() ? "night " : "",
             IsFlying() && missionCode == 0 ? "back to home" : mission2name(missionCode),
             IsExtendedRange() ? " at extended range" : "", IsNavalPatrol() ? " (assigned to naval patrol)" : "");
}
