// Numbers in text the same whatever locale the toolkit has set: the
// decimal point is always '.'.
#pragma once

#include <locale.h>

// The C locale, made once.
locale_t CNumericLocale();

// strtod in the C locale: the leading number of the text (leading blanks,
// sign, "inf" and "nan" included), 0 when there is none; *end, when
// given, points past it.
double CStrtod(const char *text, char **end = nullptr);

// While one lives, this thread formats and reads numbers in the C locale.
class CNumericScope {
  public:
    CNumericScope() : old(uselocale(CNumericLocale())) {}
    ~CNumericScope() { uselocale(old); }
    CNumericScope(const CNumericScope &) = delete;
    CNumericScope &operator=(const CNumericScope &) = delete;

  private:
    locale_t old;
};
