// The arithmetic of air combat: the result table, the differential and the
// die modifier of a shot, and the helpers of the dialog.
#include "common/hxmtest.h"

#include "model/airunit.h"
#include "model/missions.h"
#include "model/rulevalues.h"
#include "rules/airops.h"

#include <cstring>
#include <memory>

namespace {

using AirCombatMath = HxmTest;

TEST_F(AirCombatMath, ResultTable) {
    // Expected results by differential -5 to 7 (row d + 5) and roll 1 to 10 (column roll - 1),
    // written as the digits of the codes that aircombatresult2name names.
    const char *rows[13] = {"2210000000", "2221000000", "3221000000", "3322100000", "3332110000",
                            "3332210000", "3333211000", "3333221000", "3333321100", "3333322100",
                            "3333322110", "3333332210", "3333333220"};
    for (int d = -5; d <= 7; ++d)
        for (int roll = 1; roll <= 10; ++roll)
            EXPECT_EQ(rows[d + 5][roll - 1] - '0', airdiff2result(d, roll)) << d << " " << roll;
    // Outside the table a differential reads the nearest end row down to -50 (-8 reads row -5, 12
    // reads row 7), while -51 and below, including the -99 of a plane that cannot fire, give 4;
    // rolls below 1 read column 1 and rolls above 10 column 10.
    struct Case {
        int d, roll, result;
    } edges[] = {{-50, 1, 2}, {-51, 1, 4}, {-99, 12, 4}, {-8, 1, 2}, {12, 1, 3},
                 {0, 11, 0},  {7, 12, 0},  {0, 0, 3},   {-5, -4, 2}};
    for (const Case &k : edges)
        EXPECT_EQ(k.result, airdiff2result(k.d, k.roll)) << k.d << " " << k.roll;
}

TEST_F(AirCombatMath, NamesRoundingAndTrim) {
    // The index into names is the result code airdiff2result returns; any code outside 0 to 4
    // reads as "bugged".
    const char *names[] = {"missed", "returned", "aborted", "shot down", "didn't fire at"};
    for (int r = 0; r < 5; ++r)
        EXPECT_STREQ(names[r], aircombatresult2name(r));
    EXPECT_STREQ("bugged", aircombatresult2name(5));
    EXPECT_STREQ("bugged", aircombatresult2name(-1));
    // The expected values match adding half of b and dividing with truncation toward zero: 104 +
    // 15 = 119 gives 3 x 30 = 90, 105 + 15 = 120 gives 120, 14 + 15 = 29 gives 0, and -50 + 15 =
    // -35 gives -30.
    struct Case {
        int a, b, rounded;
    } cases[] = {{110, 30, 120}, {104, 30, 90}, {105, 30, 120}, {200, 30, 210}, {170, 30, 180},
                 {30, 30, 30},   {0, 30, 0},    {14, 30, 0},    {-20, 30, 0},   {-50, 30, -30}};
    for (const Case &k : cases)
        EXPECT_EQ(k.rounded, roundtomultiple(k.a, k.b)) << k.a;
    // trimright cuts the trailing spaces in place; a text of nothing but spaces ends up with no
    // characters.
    char text[32];
    strcpy(text, "Ju88 2-1   ");
    trimright(text);
    EXPECT_STREQ("Ju88 2-1", text);
    strcpy(text, "   ");
    trimright(text);
    EXPECT_STREQ("", text);
}

struct PlaneSpec {
    int type, attack, defence, mission;
    bool extended, night, jettison;
    int special, side, nationality;
};

// Every field after the type defaults to zero or false, so a case writes only what it needs, plus
// every earlier position.
PlaneSpec P(int type, int attack = 0, int defence = 0, int mission = 0, bool extended = false, bool night = false,
            bool jettison = false, int special = 0, int side = 0, int nationality = 0) {
    return PlaneSpec{type, attack, defence, mission, extended, night, jettison, special, side, nationality};
}

// The unique_ptr frees the plane at the end of each loop pass.
std::unique_ptr<MyAirUnit> Make(const PlaneSpec &p) {
    auto a = std::make_unique<MyAirUnit>();
    a->SetAirType(p.type);
    a->SetAttack(p.attack);
    a->SetDefense(p.defence);
    a->SetOrders(p.mission);
    a->SetExtendedRange(p.extended);
    a->SetNight(p.night);
    a->SetJettison(p.jettison);
    a->SetSpecialCapability(p.special);
    a->SetSide(p.side);
    a->SetNationality(p.nationality);
    return a;
}

// Short names keep each case of the tables on one line.
const int F = AIR_FIGHTER, HF = AIR_HEAVY_FIGHTER, B = AIR_BOMBER, HB = AIR_HEAVY_BOMBER, T = AIR_TRANSPORT;
const int ICPT = MISSION_INTERCEPT, GS = MISSION_GROUND_SUPPORT, ESC = MISSION_ESCORT;

TEST_F(AirCombatMath, Differential) {
    // A plane with attack 0, or one whose attack drops to 0, gives -99. Extended range fires with
    // half the attack rounded up, but at least 1 (2 to 1, 5 to 3, 0 to 1). An extended target
    // defends with half rounded up (4 to 2, 1 to 1). A fighter on ground support that does not
    // jettison loses 2 attack (5 - 2 - 2 = 1). With the rule on, a target fighter carrying bombs
    // loses 2 defence, not below 0 (5 - 0 = 5).
    struct Case {
        const char *what;
        PlaneSpec s, t;
        int carrying, differential;
    } cases[] = {
        {"plain", P(F, 5, 3, ICPT), P(B, 0, 2, GS), 0, 3},
        {"attack 0 never fires", P(F, 0, 3, ICPT), P(B, 0, 2, GS), 0, -99},
        {"extended 2 fires with 1", P(F, 2, 3, ICPT, true), P(B, 0, 0, GS), 0, 1},
        {"extended 0 fires with 1", P(F, 0, 3, ICPT, true), P(B, 0, 0, GS), 0, 1},
        {"extended 5 fires with 3", P(F, 5, 3, ICPT, true), P(B, 0, 0, GS), 0, 3},
        {"extended day plane at night", P(F, 0, 3, ICPT, true, true), P(B, 0, 0, GS), 0, -99},
        {"night fighter at night", P(F, 4, 3, ICPT, false, true, false, AIR_SPECIAL_NIGHT), P(B, 0, 1, GS), 0, 3},
        {"target extended 4 defends with 2", P(F, 5, 3, ICPT), P(B, 0, 4, GS, true), 0, 3},
        {"target extended 1 defends with 1", P(F, 5, 3, ICPT), P(B, 0, 1, GS, true), 0, 4},
        {"fighter with bombs", P(F, 5, 3, GS), P(F, 0, 2, ICPT), 0, 1},
        {"fighter with bombs to 0", P(F, 2, 3, GS), P(F, 0, 2, ICPT), 0, -99},
        {"fighter that jettisons", P(F, 5, 3, GS, false, false, true), P(F, 0, 2, ICPT), 0, 3},
        {"fighter escorting", P(F, 5, 3, ESC), P(F, 0, 2, ICPT), 0, 3},
        {"target carrying bombs, rule off", P(F, 5, 3, ICPT), P(F, 0, 4, GS), 0, 1},
        {"target carrying bombs, rule on", P(F, 5, 3, ICPT), P(F, 0, 4, GS), 1, 3},
        {"target carrying bombs to 0", P(F, 5, 3, ICPT), P(F, 0, 1, GS), 1, 5},
    };
    for (const Case &k : cases) {
        // Each case sets the rule switch, so no case inherits the previous case's value.
        FightersCarryingBombs = k.carrying;
        auto s = Make(k.s), t = Make(k.t);
        // m starts at 7, so a modifier AirDifferential left unwritten would show up as a mismatch
        // with AirDieMod.
        int d = 0, m = 7;
        AirDifferential(s.get(), t.get(), &d, &m);
        EXPECT_EQ(k.differential, d) << k.what;
        EXPECT_EQ(AirDieMod(s.get(), t.get()), m) << k.what;
    }
}

TEST_F(AirCombatMath, DieModifier) {
    struct Case {
        const char *what;
        PlaneSpec s, t;
        int hfIsF, modifier;
    } cases[] = {
        {"F on B", P(F), P(B), 0, -1},
        {"F on T", P(F), P(T), 0, -1},
        {"F on HB", P(F), P(HB), 0, 0},
        {"F on HF", P(F), P(HF), 0, -1},
        {"F on HF, HF is F", P(F), P(HF), 1, 0},
        {"HF on HB", P(HF), P(HB), 0, -1},
        {"HF on F", P(HF), P(F), 0, 1},
        {"HF on F, HF is F", P(HF), P(F), 1, 0},
        {"B on F", P(B), P(F), 0, 1},
        {"F on F", P(F), P(F), 0, 0},
        {"jet on F", P(F, 0, 0, 0, false, false, false, AIR_SPECIAL_JET), P(F), 0, -1},
        {"F on rocket", P(F), P(F, 0, 0, 0, false, false, false, AIR_SPECIAL_ROCKET), 0, 1},
        {"jet on jet", P(F, 0, 0, 0, false, false, false, AIR_SPECIAL_JET),
         P(F, 0, 0, 0, false, false, false, AIR_SPECIAL_ROCKET), 0, 0},
        {"Luftwaffe on Soviet", P(F, 0, 0, 0, false, false, false, 0, 0, 0), P(F, 0, 0, 0, false, false, false, 0, 1, 0),
         0, -1},
        {"Finnish HF on Soviet B", P(HF, 0, 0, 0, false, false, false, 0, 0, 4),
         P(B, 0, 0, 0, false, false, false, 0, 1, 0), 0, -2},
        {"Romanian on Soviet", P(F, 0, 0, 0, false, false, false, 0, 0, 2), P(F, 0, 0, 0, false, false, false, 0, 1, 0),
         0, 0},
        {"Luftwaffe on other Allied", P(F, 0, 0, 0, false, false, false, 0, 0, 0),
         P(F, 0, 0, 0, false, false, false, 0, 1, 1), 0, 0},
        {"Luftwaffe bomber on Soviet", P(B, 0, 0, 0, false, false, false, 0, 0, 0),
         P(F, 0, 0, 0, false, false, false, 0, 1, 0), 0, 1},
    };
    for (const Case &k : cases) {
        // With HFIsF at 1 a heavy fighter against a fighter gives 0 either way, as a fighter on a
        // fighter does.
        HFIsF = k.hfIsF;
        auto s = Make(k.s), t = Make(k.t);
        EXPECT_EQ(k.modifier, AirDieMod(s.get(), t.get())) << k.what;
    }
}

}  // namespace
