/*
 * Checks how a unit is described in text: the short counter label, the long description with its
 * optional detail line, attack orders, numbers outside the tables, armour-class names and the
 * refusal to edit a hidden partisan. short_text and long_text wrap the fixed-buffer getters in
 * std::string so that whole strings can be compared. Each row of the ShortAndLongTexts table
 * builds its unit through a lambda. Expected strings include their trailing blanks, so padding is
 * checked as well.
 */
#include "unitfixture.h"

#include "model/aecname.h"
#include "model/gamestate.h"
#include "model/rulevalues.h"

#include <functional>
#include <string>

namespace {

using UnitText = UnitTest;

// Both cadre bits together; UF_REDUCED alone reduces only the combat values and does not make a
// cadre.
const uint32_t CADRE = UF_HAS_CADRE | UF_REDUCED;

// The getter fills a COUNTER_TEXT_SIZE stack buffer, which is copied into the returned string
// before it goes out of scope.
std::string short_text(MyUnit &u) {
    char buf[COUNTER_TEXT_SIZE];
    u.GetShortText(buf);
    return buf;
}

// Detail 0 gives a single line, and detail 1 appends a second line after '\n' (see DetailLine).
std::string long_text(MyUnit &u, int detail = 0) {
    char buf[COUNTER_TEXT_SIZE];
    u.GetLongText(buf, detail);
    return buf;
}

// make works on a fresh MyUnit, so each row sets only what differs from the defaults.
struct TextCase {
    const char *what;
    std::function<void(MyUnit &)> make;
    const char *shortText;
    const char *longText;
};

// Attack and defence print once when equal ("7-6" for 7-7-6) and separately when they differ
// ("5-4-8"). The ids "7", "45" and "2 Gds" gain a dot, while "0" does not. A cadre prints its
// cadre values, so a British cadre with none set shows "0-0". UF_REDUCED alone prints the cadre
// combat values with the full MA ("0-3"). Out of supply prints half the count in turns, so count 3
// gives 1.5. The hidden partisan row sets no HidePartisans and relies on the value the fixture
// leaves.
TEST_F(UnitText, ShortAndLongTexts) {
    const TextCase cases[] = {
        {"German panzer division",
         [](MyUnit &u) {
             Make(u, 0, UT_ARMOR, 0, SIZE_DIVISION, 7, 7, 6);
             u.SetId("7");
         },
         "7. Pz XX           ", "Wehrmacht 7. Panzer division   7-6"},
        {"German cadre division",
         [](MyUnit &u) {
             Make(u, 0, 20, 0, SIZE_DIVISION, 5, 4, 3);
             u.SetCadreAttack(2);
             u.SetCadreDefense(2);
             u.SetCadreMA(2);
             u.SetFlag(CADRE);
             u.SetId("45");
         },
         "45. Inf DG          ", "Wehrmacht 45. Infantry cadre   2-2  (self supported)"},
        {"British cadre division",
         [](MyUnit &u) {
             Make(u, 1, 20, 8, SIZE_DIVISION, 5, 4, 3);
             u.SetFlag(CADRE | UF_CADRE_UNSUPPORTED);
         },
         "Inf Cdr          ", "British Infantry cadre   0-0  (unsupported)"},
        {"Soviet tank corps",
         [](MyUnit &u) {
             Make(u, 1, UT_ARMOR, 0, SIZE_CORPS, 5, 4, 8);
             u.SetId("2 Gds");
         },
         "2 Gds. Tank XXX          ", "Soviet 2 Gds. Tank corps   5-4-8"},
        {"US armour keeps the type's names",
         [](MyUnit &u) { Make(u, 1, UT_ARMOR, 4, SIZE_DIVISION, 6, 6, 9); },
         "Arm XX           ", "US Army Armored/Panzer division   6-9"},
        {"reduced corps without cadre",
         [](MyUnit &u) {
             Make(u, 0, 20, 5, SIZE_CORPS, 4, 4, 3);
             u.SetFlag(UF_REDUCED);
         },
         "Inf XXX          ", "Italian Infantry cadre   0-3"},
        {"cadre brigade",
         [](MyUnit &u) {
             Make(u, 0, 20, 5, SIZE_BRIGADE, 4, 4, 3);
             u.SetCadreAttack(1);
             u.SetCadreDefense(2);
             u.SetCadreMA(3);
             u.SetFlag(CADRE);
         },
         "Inf x            ", "Italian Infantry cadre brigade   1-2-3  (unsupported)"},
        {"roles, motorized, AA and self support",
         [](MyUnit &u) {
             Make(u, 0, 20, 5, SIZE_REGIMENT, 3, 3, 4);
             u.SetFlag(UF_RESERVE | UF_TRAINING | UF_MOUNTAIN | UF_MOTORIZED | UF_SELF_SUPPORTED);
             u.SetAA(2);
             u.SetId("0");
         },
         "0 Res Trng Mtn Inf III          ",
         "Italian 0 Motorized Reserve Training Mountain Infantry regiment   3-4 AA=2  (self supported)"},
        {"German types by their own names",
         [](MyUnit &u) {
             Make(u, 0, UT_MECHANIZED, 1, SIZE_BATTALION, 2, 1, 8);
             u.SetFlag(UF_MOTORIZED);
         },
         "PzG II          ", "Waffen-SS Panzergrenadier battalion   2-1-8  (unsupported)"},
        {"mountain flag on a mountain type",
         [](MyUnit &u) {
             Make(u, 1, UT_MOUNTAIN, 6, SIZE_BATTALION_GRP, 1, 1, 4);
             u.SetFlag(UF_MOUNTAIN | UF_SELF_SUPPORTED);
         },
         "Alpn [II]          ", "French Alpine battalion grouping   1-4  (self supported)"},
        {"airborne of nationality 4 on either side",
         [](MyUnit &u) { Make(u, 0, UT_PARA_INFANTRY, 4, SIZE_COMPANY, 1, 1, 5); },
         "Abn I            ", "Finnish Airborne company   1-5  (unsupported)"},
        {"HQ and out of supply",
         [](MyUnit &u) {
             Make(u, 1, 20, 4, SIZE_ARMY_HQ, 0, 0, 6);
             u.SetSupply(SUPPLY_OUT);
             u.SetOutOfSupplyCount(3);
         },
         "Inf XXXX HQ           ", "US Army Infantry army headquarters   0-6  (unsupported), Out of supply 1.5 turns"},
        {"size not set",
         [](MyUnit &u) {
             Make(u, 1, 20, 4, SIZE_NOT_SET, 1, 1, 1);
             u.SetFlag(UF_SELF_SUPPORTED);
         },
         "Inf           ", "US Army Infantry    1-1  (self supported)"},
        {"light AA with no AA, overstack and orders",
         [](MyUnit &u) {
             Make(u, 1, UT_LIGHT_AA, 4, SIZE_DIVISION, 1, 1, 1);
             u.SetOverstack(1);
             u.SetOrders(ORDERS_AIRFIELD);
             u.SetOrderTurns(2);
         },
         " XX           ", "US Army  division   1-1 AA=0  In overstack  Orders: build airfield, 2 turns done"},
        {"transport of 2 RE",
         [](MyUnit &u) {
             Make(u, 1, UT_TRANSPORT, 4, SIZE_NONE, 0, 0, 6);
             u.SetCustomRE(2.0f);
             u.SetFlag(UF_SELF_SUPPORTED);
         },
         "Trans           ", "US Army Transport , 2 RE   0-6  (self supported)"},
        {"hidden partisan",
         [](MyUnit &u) { Make(u, 1, UT_PARTISAN, 0, SIZE_BRIGADE, 1, 1, 3); },
         "Partisans (hidden) ", "Partisans (hidden) "},
        {"light positional AA",
         [](MyUnit &u) {
             Make(u, 0, UT_POS_LIGHT_AA, 0, SIZE_NONE);
             u.SetAA(4);
         },
         "4 pts lt AA       ", "4 pts Light Positional AA"},
        {"heavy positional AA",
         [](MyUnit &u) {
             Make(u, 0, UT_POS_HEAVY_AA, 0, SIZE_NONE);
             u.SetAA(6);
         },
         "6 pts hv AA       ", "6 pts Heavy Positional AA"},
        {"depleted truck",
         [](MyUnit &u) {
             Make(u, 0, UT_TRUCK, 0, SIZE_DIVISION);
             u.SetFlag(UF_HAS_CADRE | UF_REDUCED);
         },
         "Truck              ", "Depleted Truck"},
        {"truck", [](MyUnit &u) { Make(u, 0, UT_TRUCK, 0, SIZE_DIVISION); }, "Truck              ",
         "Undepleted Truck"},
    };
    // No row changes a rule global, so the shared fixture state stays the same for every case.
    for (const auto &c : cases) {
        MyUnit u;
        c.make(u);
        EXPECT_EQ(c.shortText, short_text(u)) << c.what;
        EXPECT_EQ(c.longText, long_text(u)) << c.what;
    }
}

// The id as written in the file comes back with blanks; both forms show the
// same, and an id with only a blank shows nothing in the row.
TEST_F(UnitText, IdWithBlanks) {
    MyUnit u;
    Make(u, 0, 20, 0, SIZE_DIVISION, 4, 4, 3);
    u.SetId("Gross DL");
    EXPECT_EQ("Gross DL Inf XX           ", short_text(u));
    EXPECT_EQ("Wehrmacht Gross DL Infantry division   4-3", long_text(u));
    u.SetId(" ");
    EXPECT_EQ("Inf XX           ", short_text(u));
    EXPECT_EQ("Wehrmacht   Infantry division   4-3", long_text(u));
}

// An attack order appears only while the global CMV is on. Each of the six single-direction bits
// maps to its own word, and direction 0 shows no order.
TEST_F(UnitText, AttackOrdersOnlyWhileCombatMarkersShow) {
    MyUnit u;
    Make(u, 0, 20, 0, SIZE_DIVISION, 4, 4, 3);
    const struct {
        int dir;
        const char *words;
    } dirs[] = {{1, "NORTHWEST"}, {2, "NORTHEAST"}, {4, "EAST"}, {8, "SOUTHEAST"}, {16, "SOUTHWEST"}, {32, "WEST"}};
    for (const auto &d : dirs) {
        u.SetAttackDir(d.dir);
        CMV = 0;
        EXPECT_EQ("Wehrmacht Infantry division   4-3", long_text(u));
        CMV = 1;
        EXPECT_EQ(std::string("Wehrmacht Infantry division   4-3  Orders: attack ") + d.words, long_text(u));
    }
    u.SetAttackDir(0);
    EXPECT_EQ("Wehrmacht Infantry division   4-3", long_text(u));
}

// The detail line shows the side in capitals, the RE to one decimal, "c/m" when motorized, the
// three classes by name, the ZOC state and capabilities such as HE. Type 13 prints as
// "Construction" and adds "construction capable". At out-of-supply count 4 it shows 2.0 turns and
// the reduced ZOC of a U2 count.
TEST_F(UnitText, DetailLine) {
    UnitTypes[UT_ARMOR].aeca = UnitTypes[UT_ARMOR].aecd = AEC_FULL;
    UnitTypes[UT_ARMOR].atec = AEC_HALF;
    MyUnit pz;
    Make(pz, 0, UT_ARMOR, 0, SIZE_DIVISION, 8, 6, 10);
    pz.SetFlag(UF_MOTORIZED);
    EXPECT_EQ("Wehrmacht Panzer division   8-6-10\nAXIS, 3.0 RE's,  c/m,  AECA: full  AECD: full  ATEC: half"
              ",  has ZOC,  has HE",
              long_text(pz, 1));

    MyUnit eng;
    Make(eng, 1, 13, 4, SIZE_BATTALION, 1, 1, 4);
    eng.SetFlag(UF_SELF_SUPPORTED);
    EXPECT_EQ("US Army Construction battalion   1-4  (self supported)\nALLIED, 0.5 RE's,  AECA: none  AECD: none  ATEC: none"
              ",  no ZOC,  construction capable",
              long_text(eng, 1));

    MyUnit u2;
    Make(u2, 1, 20, 4, SIZE_DIVISION, 4, 4, 3);
    u2.SetSupply(SUPPLY_OUT);
    u2.SetOutOfSupplyCount(4);
    EXPECT_EQ("US Army Infantry division   4-3, Out of supply 2.0 turns\nALLIED, 3.0 RE's,  AECA: none  AECD: none  "
              "ATEC: none,  has reduced ZOC",
              long_text(u2, 1));
}

// A file may hold numbers outside the tables; the texts show empty names.
TEST_F(UnitText, TypeAndNationalityOutsideTheTables) {
    // Type 250 and nationality 200 leave blanks where the names would go, but the size and values
    // still print.
    MyUnit u;
    Make(u, 1, 250, 200, SIZE_DIVISION, 4, 4, 3);
    EXPECT_EQ(" XX           ", short_text(u));
    EXPECT_EQ("  division   4-3", long_text(u));
}

// aec2name gives "unknow" for 4, 6 and -1, and class 5 reads "1/7" or "1/10" according to
// OneTenthAEC.
TEST_F(UnitText, ClassNames) {
    OneTenthAEC = 0;
    const char *expected[] = {"none", "full", "half", "neutral", "unknow", "1/7", "unknow"};
    for (int cls = 0; cls <= 6; ++cls)
        EXPECT_STREQ(expected[cls], aec2name(cls)) << cls;
    EXPECT_STREQ("unknow", aec2name(-1));
    OneTenthAEC = 1;
    EXPECT_STREQ("1/10", aec2name(5));
}

// Edit refuses a hidden partisan with a dialog and returns 0, leaving the values Make set
// unchanged.
TEST_F(UnitText, EditIsRefusedForHiddenPartisans) {
    MyUnit u;
    Make(u, 1, UT_PARTISAN, 0, SIZE_BRIGADE, 1, 1, 3);
    int result = -1;
    wxTEST_DIALOG(result = u.Edit(),
                  ExpectMessage("You can't edit partisan unit while partisans are hidden!\n"
                                "Un-hide partisans by 'Options->Show/Hide Partisans'\n"
                                "command (requires password)",
                                "HXM", wxOK, wxID_OK));
    EXPECT_EQ(0, result);
    EXPECT_EQ(1, u.GetAttack());
}

}  // namespace
