/*
 * Packs air unit fields into the bytes they share and turns codes into the letters and names that
 * the descriptions show. The type, special and capability tables are indexed by code, and lookups
 * outside them give "". airtype2text writes into one static buffer.
 */
#include "model/airunit.h"

#include "model/countertoken.h"
#include "model/texttoken.h"

#include <cstdio>
#include <cstring>

MyAirUnit::MyAirUnit() { kind = CNT_AIRUNIT; }

void MyAirUnit::SetName(const char *text) {
    CopyText(name, sizeof name, text);
    text2token(name);
}

void MyAirUnit::SetNationality(int nat) {
    // The nationality is split over two bytes. For nat 37, the low bits 5 go to special bits 3 to
    // 7 and the high bit 1 goes to mission bit 6. GetNationality joins them back as 5 | 1 << 5 =
    // 37. Values above 127 lose their high bits.
    special = (uint8_t)((special & 0x07) | ((nat & 0x1f) << 3));
    mission = (uint8_t)((mission & 0x3f) | (((nat >> 5) & 0x03) << 6));
}

namespace {

const char *const TypeLetters[AIR_TYPES] = {"F", "HF", "B", "A", "D", "HB", "T", "HT", "GT", "GHT"};
const char *const SpecialPrefix[4] = {"", "N", "J", "R"};

struct Capability {
    const char *letter;
    const char *name;
};

// Entry 0 is empty, so CAP_NONE adds no letter or name.
const Capability Capabilities[CAP_CODES] = {
    {"", ""},
    {"L", "low altitude"},
    {"T", "antitank capable"},
    {"C", "carrier capable"},
    {"F", "floatplane"},
    {"S", "anti-shipping capable"},
    {"M", "anti-shipping missiles"},
    {"V", "anti-shipping torpedoes"},
    {"B", "high-precision bombing"},
    {"I", "dedicated interceptor"},
    {"X", "fragile air units"},
    {"Z", "V1 carrier"},
};

}  // namespace

const char *AirTypeLetters(int type) { return type >= 0 && type < AIR_TYPES ? TypeLetters[type] : ""; }

const char *AirSpecialPrefix(int special) { return special >= 0 && special < 4 ? SpecialPrefix[special] : ""; }

const char *airtype2text(int type, int special) {
    // The longest result, a one-letter prefix and three letters, is four characters, which fits in
    // 8.
    static char buf[8];
    snprintf(buf, sizeof buf, "%s%s", AirSpecialPrefix(special), AirTypeLetters(type));
    return buf;
}

const char *capcode2letter(int code) { return code >= 0 && code < CAP_CODES ? Capabilities[code].letter : ""; }

const char *capcode2name(int code) { return code >= 0 && code < CAP_CODES ? Capabilities[code].name : ""; }

void MyAirUnit::CapabilityLetters(char *buf, int size) const {
    const int code = GetCapabilityCode();
    // A flag adds its letter only when the code isn't already that capability. Code CAP_TORPEDO
    // with AF_CARRIER gives "CV", and CAP_CARRIER with AF_CARRIER gives just "C".
    snprintf(buf, size, "%s%s%s", code != CAP_CARRIER && TestFlag(AF_CARRIER) ? "C" : "",
             code != CAP_LOW_ALTITUDE && TestFlag(AF_LOW_ALTITUDE) ? "L" : "", capcode2letter(code));
}
