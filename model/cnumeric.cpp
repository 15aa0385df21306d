/*
 * Makes the C locale once and parses numbers through it, so the decimal point is always '.'
 * whatever locale is set.
 */
#include "model/cnumeric.h"

#include <cstdlib>

locale_t CNumericLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    return c;
}

double CStrtod(const char *text, char **end) { return strtod_l(text, end, CNumericLocale()); }
