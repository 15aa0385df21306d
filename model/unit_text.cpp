// The words of a ground unit: its unit-list row and its description.
#include "model/aecname.h"
#include "model/gamestate.h"
#include "model/nationalities.h"
#include "model/rulevalues.h"
#include "model/texttoken.h"
#include "model/unit.h"
#include "model/unittypes.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Formats into a 128-byte buffer, so vsnprintf cuts any single piece longer than 127 characters
// before it is appended.
void appendf(std::string &s, const char *fmt, ...) {
    char buf[128];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    s += buf;
}

// Copies into the caller's buffer, which holds COUNTER_TEXT_SIZE bytes.
void put_text(char *str, const std::string &s) {
    size_t n = s.size() < (size_t)COUNTER_TEXT_SIZE - 1 ? s.size() : (size_t)COUNTER_TEXT_SIZE - 1;
    memcpy(str, s.data(), n);
    str[n] = 0;
}

// The word of the unit's type: some nationalities call a type by their own
// name.
const char *type_word(MyUnit &u, bool longForm) {
    const int type = u.GetType();
    const int nat = u.GetNationality();
    if (u.IsGerman() && type == UT_ARMOR)
        return longForm ? "Panzer" : "Pz";
    if (u.IsGerman() && type == UT_FLAME_TANK)
        return longForm ? "Flammpanzer" : "Fl Pz";
    if (u.IsSoviet() && type == UT_ARMOR)
        return "Tank";
    if (u.IsGerman() && type == UT_MECHANIZED)
        return longForm ? "Panzergrenadier" : "PzG";
    if (type == UT_PARA_INFANTRY && nat == 4)
        return longForm ? "Airborne" : "Abn";
    if (type == UT_MOUNTAIN && nat == 6)
        return longForm ? "Alpine" : "Alpn";
    if (u.IsGerman() && type == UT_LIGHT_INFANTRY)
        return longForm ? "Jager" : "Jgr";
    const MyUnitType &t = GetUnitType(type);
    return longForm ? t.name : t.shortName;
}

// Reserve, training and mountain words, left out where the type says it.
void append_role_words(std::string &s, MyUnit &u, bool longForm) {
    const int type = u.GetType();
    if (u.TestFlag(UF_RESERVE) && type != UT_RESERVE)
        s += longForm ? "Reserve " : "Res ";
    if (u.TestFlag(UF_TRAINING) && type != UT_TRAINING)
        s += longForm ? "Training " : "Trng ";
    if (u.TestFlag(UF_MOUNTAIN) && type != UT_MOUNTAIN && type != UT_HIGH_MOUNTAIN)
        s += longForm ? "Mountain " : "Mtn ";
}

// The id as text and the separator after it: a number is followed by ". ".
void append_id(std::string &s, const char *idText) {
    s += idText;
    s += atoi(idText) > 0 ? ". " : " ";
}

// A size past SIZE_ARMY gives an empty mark. A cadre division or corps is marked DG when German
// and Cdr otherwise, before the cadre table is read; other cadres take the lower-case marks.
const char *size_mark(MyUnit &u) {
    static const char *const full[SIZE_ARMY + 1] = {"",    "HQ ", "XXX HQ ", "XXXX HQ ", "I  ", "[II]", "II", "[III]",
                                                   "III", "[X]", "X  ",     "[XX] ",    "XX ", "XXX",  "XXXX"};
    static const char *const cadre[SIZE_ARMY + 1] = {"",    "HQ ", "XXX HQ ", "XXXX HQ ", "i  ", "[ii]", "ii ", "[iii]",
                                                    "iii", "[x]", "x  ",     "Cdr",      "",    "",     "Cdr"};
    const int size = u.GetSize();
    if (size > SIZE_ARMY)
        return "";
    if (!u.IsCadre())
        return full[size];
    if (size == SIZE_DIVISION || size == SIZE_CORPS)
        return u.IsGerman() ? "DG" : "Cdr";
    return cadre[size];
}

const char *size_word(MyUnit &u) {
    static const char *const words[SIZE_ARMY + 1] = {"",
                                                     "division headquarters",
                                                     "corps headquarters",
                                                     "army headquarters",
                                                     "company",
                                                     "battalion grouping",
                                                     "battalion",
                                                     "regimental grouping",
                                                     "regiment",
                                                     "brigade grouping",
                                                     "brigade",
                                                     "divisional grouping",
                                                     "division",
                                                     "corps",
                                                     "army"};
    const int size = u.GetSize();
    if (size > SIZE_ARMY)
        return "";
    return words[size];
}

// Custom RE2 counts half REs: 4 shows 2 RE, 6 shows 3 RE, and any other value, zero included,
// shows 1 RE.
const char *transport_capacity(MyUnit &u) {
    switch (u.GetCustomRE2()) {
    case 4: return ", 2 RE";
    case 6: return ", 3 RE";
    default: return ", 1 RE";
    }
}

// Only a single direction bit gives text; zero, or several bits together, gives none.
const char *attack_order(int dir) {
    switch (dir) {
    case 1: return "  Orders: attack NORTHWEST";
    case 2: return "  Orders: attack NORTHEAST";
    case 4: return "  Orders: attack EAST";
    case 8: return "  Orders: attack SOUTHEAST";
    case 16: return "  Orders: attack SOUTHWEST";
    case 32: return "  Orders: attack WEST";
    default: return "";
    }
}

// Any orders value other than fort or airfield reads as port repair.
const char *build_order(int orders) {
    switch (orders) {
    case ORDERS_FORT: return "  Orders: build fort, ";
    case ORDERS_AIRFIELD: return "  Orders: build airfield, ";
    default: return "  Orders: repair port, ";
    }
}

}  // namespace

// Hidden partisans, positional AA and trucks get fixed rows; other units get id, role words, type
// word and size mark. The trailing spaces pad the row before put_text cuts it to the buffer size.
void MyUnit::GetShortText(char *str) {
    std::string s;
    if (IsHiddenPartisan()) {
        s = "Partisans (hidden) ";
    } else if (type == UT_POS_LIGHT_AA) {
        appendf(s, "%d pts lt AA       ", GetAA());
    } else if (type == UT_POS_HEAVY_AA) {
        appendf(s, "%d pts hv AA       ", GetAA());
    } else if (type == UT_TRUCK) {
        s = "Truck              ";
    } else {
        char idText[UNIT_ID_LEN + 1];
        GetId(idText);
        token2text(idText);
        // The id is shown only when its converted text is not empty and hastext accepts it.
        if (idText[0] && hastext(idText))
            append_id(s, idText);
        append_role_words(s, *this, false);
        s += type_word(*this, false);
        s += " ";
        s += size_mark(*this);
        s += "          ";
    }
    put_text(str, s);
}

// Hidden partisans, positional AA and trucks return early with fixed text. Other units get, in
// order: subtype name, id, motorized and role words, type word, size, transport capacity,
// strengths, support, supply, overstack and orders, then a second line when detail is set.
void MyUnit::GetLongText(char *str, int detail) {
    std::string s;
    if (IsHiddenPartisan()) {
        put_text(str, "Partisans (hidden) ");
        return;
    }
    if (type == UT_POS_LIGHT_AA || type == UT_POS_HEAVY_AA) {
        appendf(s, type == UT_POS_LIGHT_AA ? "%d pts Light Positional AA" : "%d pts Heavy Positional AA", GetAA());
        put_text(str, s);
        return;
    }
    if (type == UT_TRUCK) {
        put_text(str, TestFlag(UF_REDUCED) ? "Depleted Truck" : "Undepleted Truck");
        return;
    }

    s = GetSubType(GetSide(), nationality).longName;
    s += " ";
    if (id[0]) {
        s += id;
        token2text(&s[0]);  // over the whole text so far
        s += atoi(id) > 0 ? ". " : " ";
    }
    // Written only when the type is not motorized by itself, so the word never repeats what the
    // type name implies.
    if (IsMotorized() && !(GetUnitType(type).flags & UTF_MOTORIZED))
        s += "Motorized ";
    append_role_words(s, *this, true);
    s += type_word(*this, true);
    s += " ";

    const int size = GetSize();
    // A cadre from company to brigade gets the word cadre before its size; from divisional
    // grouping to army, UF_REDUCED puts cadre in place of the size word.
    if (size >= SIZE_COMPANY && size <= SIZE_BRIGADE && IsCadre())
        s += "cadre ";
    if (size >= SIZE_DIVISIONAL_GRP && size <= SIZE_ARMY && TestFlag(UF_REDUCED))
        s += "cadre";
    else
        s += size_word(*this);

    if (IsTransport())
        s += transport_capacity(*this);

    s += " ";
    s += "  ";
    // Shown as attack-defence-movement, with the defence dropped when it equals the attack: 4-4-6
    // prints 4-6, 5-3-8 prints 5-3-8.
    appendf(s, "%d-", GetAttack());
    if (GetDefense() != GetAttack())
        appendf(s, "%d-", GetDefense());
    appendf(s, "%d", GetMA());

    if (GetAA() > 0 || type == UT_LIGHT_AA || type == UT_HEAVY_AA || type == UT_POS_HEAVY_AA || type == UT_POS_LIGHT_AA)
        appendf(s, " AA=%d", GetAA());

    // A full unit flagged UF_SELF_SUPPORTED, or a large cadre without UF_CADRE_UNSUPPORTED, reads
    // self supported; any other unit reads unsupported only when IsSupported fails.
    if ((!IsCadre() && TestFlag(UF_SELF_SUPPORTED)) ||
        (IsCadre() && size >= SIZE_DIVISIONAL_GRP && !TestFlag(UF_CADRE_UNSUPPORTED)))
        s += "  (self supported)";
    else if (!IsSupported())
        s += "  (unsupported)";

    if (GetSupply() == SUPPLY_OUT)
        appendf(s, ", Out of supply %.1f turns", GetOutOfSupplyCount() * 0.5);
    if (IsInOverstack())
        s += "  In overstack";
    if (GetOrders()) {
        s += build_order(GetOrders());
        appendf(s, "%d turns done", GetOrderTurns());
    }
    if (CMV)
        s += attack_order(GetAttackDir());

    // The ZOC words are exclusive and tested in order, so a unit with both kinds reports a full
    // ZOC.
    if (detail) {
        appendf(s, "\n%s, %.1f RE's", IsAxis() ? "AXIS" : "ALLIED", GetRE());
        if (IsMotorized())
            s += ",  c/m";
        appendf(s, ",  AECA: %s  AECD: %s  ATEC: %s", aec2name(GetAECA()), aec2name(GetAECD()), aec2name(GetATEC()));
        if (HasZOC())
            s += ",  has ZOC";
        else if (HasReducedZOC())
            s += ",  has reduced ZOC";
        else
            s += ",  no ZOC";
        if (HasHE())
            s += ",  has HE";
        if (GetUnitType(type).flags & UTF_CONSTRUCTION)
            s += ",  construction capable";
    }
    put_text(str, s);
}
