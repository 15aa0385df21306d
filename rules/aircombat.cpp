// The arithmetic of air combat: the result table, the differential of air
// attack against air defence, the die modifier, and the small helpers the
// air combat dialog lays out and reports with.
#include "rules/airops.h"

#include "model/airunit.h"
#include "model/missions.h"
#include "model/rulevalues.h"

#include <cstring>

namespace {

// Rows: differential -5 to +7; columns: modified roll 1 to 10.
const char AirCombatTable[13][11] = {
    "2210000000", "2221000000", "3221000000", "3322100000", "3332110000", "3332210000", "3333211000",
    "3333221000", "3333321100", "3333322100", "3333322110", "3333332210", "3333333220",
};

bool is_fast(const MyAirUnit *a) {
    return a->GetSpecialCapability() == AIR_SPECIAL_JET || a->GetSpecialCapability() == AIR_SPECIAL_ROCKET;
}

// A fighter still carrying bombs on a bombing mission fights worse.
bool carries_bombs(MyAirUnit *a) {
    return is_fighter(a) && a->GetOrders() >= 1 && a->GetOrders() <= 15 && !a->GetJettison();
}

// Strength at extended range: 2 less, but never below 1.
int extended(int strength) { return strength >= 3 ? strength - 2 : 1; }

// Bombers and transports: what fighters shoot at with an edge.
bool is_slow(int type) {
    return type == AIR_BOMBER || type == AIR_TRANSPORT || type == AIR_HEAVY_TRANSPORT;
}

}  // namespace

int roundtomultiple(int a, int b) { return (a + b / 2) / b * b; }

int airdiff2result(int differential, int roll) {
    if (differential < -50)
        return AIR_NO_FIRE;
    const int row = (differential < -5 ? -5 : differential > 7 ? 7 : differential) + 5;
    const int column = (roll < 1 ? 1 : roll > 10 ? 10 : roll) - 1;
    return AirCombatTable[row][column] - '0';
}

const char *aircombatresult2name(int result) {
    static const char *const names[5] = {"missed", "returned", "aborted", "shot down", "didn't fire at"};
    return result >= 0 && result < 5 ? names[result] : "bugged";
}

void trimright(char *text) {
    int n = (int)strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        --n;
    text[n] = 0;
}

int AirDifferential(MyAirUnit *s, MyAirUnit *t, int *differential, int *modifier) {
    int a = s->GetAttack();
    int b = t->GetDefense();
    if (s->IsExtendedRange())
        a = extended(a);
    if (t->IsExtendedRange())
        b = extended(b);
    if (s->IsNight() && s->GetSpecialCapability() != AIR_SPECIAL_NIGHT)
        a = 0;
    if (carries_bombs(s))
        a -= 2;
    if (a < 0)
        a = 0;
    if (FightersCarryingBombs && carries_bombs(t))
        b -= 2;
    if (b < 0)
        b = 0;
    *differential = a == 0 ? -99 : a - b;
    *modifier = AirDieMod(s, t);
    return *modifier;
}

int AirDieMod(MyAirUnit *s, MyAirUnit *t) {
    const int st = s->GetAirType(), tt = t->GetAirType();
    const bool heavyFighterApart = HFIsF == 0;
    int mod = 0;
    if (st == AIR_FIGHTER && ((tt == AIR_HEAVY_FIGHTER && heavyFighterApart) || is_slow(tt)))
        mod -= 1;
    if (st == AIR_HEAVY_FIGHTER && (is_slow(tt) || tt == AIR_HEAVY_BOMBER))
        mod -= 1;
    if (((st == AIR_HEAVY_FIGHTER && heavyFighterApart) || is_slow(st)) && tt == AIR_FIGHTER)
        mod += 1;
    if (is_fast(s) && !is_fast(t))
        mod -= 1;
    if (!is_fast(s) && is_fast(t))
        mod += 1;
    // Luftwaffe, Italian and Finnish fighters against Soviet planes.
    const int nat = s->GetNationality();
    if (s->GetSide() == 0 && is_fighter(s) && (nat == 0 || nat == 1 || nat == 4) && t->GetSide() == 1 &&
        t->GetNationality() == 0)
        mod -= 1;
    return mod;
}
