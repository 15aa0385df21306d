// The ship's row text of the unit list and its description.
#include "model/ship.h"

#include "model/nationalities.h"

#include <cstdio>

// snprintf cuts the row, trailing blanks included, at COUNTER_TEXT_SIZE; a code of no table shows
// as an empty abbreviation.
void MyShip::GetShortText(char *str) {
    snprintf(str, COUNTER_TEXT_SIZE, "%s %s          ", ShipClassAbbreviation(classCode), name);
}

// Fleets show strength and hits; ships show gunnery and hits left out of the maximum, e.g. "4-3-1
// AA=2  2 of 3 hits left".
void MyShip::GetLongText(char *str, int) {
    const char *nat = GetShipSubType(GetSide(), nationality).name;
    if (IsFleet())
        snprintf(str, COUNTER_TEXT_SIZE, "%s %s '%s'  strength=%d  AA=%d  %d hits     ", nat,
                 ShipClassName(classCode), name, valueD, aa, valueE);
    else
        snprintf(str, COUNTER_TEXT_SIZE, "%s %s '%s' %d-%d-%d  AA=%d  %d of %d hits left     ", nat,
                 ShipClassName(classCode), name, valueA, valueB, valueC, aa, valueE, valueD);
}
