// Applying combat results to the defending hex: the messages of every
// code, defender losses, half losses, retreats and what leaves play.
#include "combatfixture.h"

#include "model/airunit.h"
#include "model/hex.h"
#include "model/misc.h"
#include "model/note.h"
#include "model/replpool.h"
#include "model/rp.h"
#include "model/rulevalues.h"
#include "model/ship.h"
#include "model/sit.h"
#include "rules/combat.h"
#include "model/crt.h"

#include <cstdlib>

namespace {

// Unit type given to the police brigade in PoliticalPolice; the messages there show the combat
// code treating this type as political police.
const int UT_POLICE = 39;

// The defending hex is the top left corner: its only ways out are east and
// southeast, and a high mountain closes the southeast.
class ResultTest : public CombatMapTest {
  protected:
    void SetUp() override {
        CombatMapTest::SetUp();
        Phase = PHASE_COMBAT;
        CurrentPlayer = PhasingPlayer = SIDE_AXIS;
        // With all three flags on, ApplyCombatResult removes and retreats units itself;
        // MessagesOfEveryCode switches them off for its MANUAL cases, which only show prompts.
        AutoDE = AutoDH = AutoDR = 1;
        Year = 41;
        Month = 5;
        Turn = 1;
        AddFeatureBetween(0, 0, DIR_SE, SF_HIGH_MOUNTAIN);
        // cur is the hex that ApplyCombatResult and RetreatUnits act on; tests that rebuild the
        // map must set it and the southeast mountain again, because AllocMap starts from an empty
        // map.
        cur = wxPoint(0, 0);
    }
    void TearDown() override {
        cur = wxPoint(-1, -1);
        CombatMapTest::TearDown();
    }
    // A defender of the allied side in the corner hex; with a cadre of
    // attack and defence 1, movement 3.
    MyUnit *Defender(int type, int attack, int defence, bool cadre, int size = SIZE_DIVISION) {
        MyUnit *u = MakeUnit(type, attack, defence, size, SIDE_ALLIED);
        if (cadre) {
            u->SetFlag(UF_HAS_CADRE);
            u->SetCadreAttack(1);
            u->SetCadreDefense(1);
            u->SetCadreMA(3);
        }
        // PutUnit hands back the unit, so callers can keep the pointer and check it after it has
        // moved or gone to the pool.
        return PutUnit(0, 0, u);
    }
    // Gives the text the unit would show as a cadre: the reduced flag is set only around the
    // CombatText call, so the unit is still full strength when the result is applied.
    std::string Cadre(MyUnit *u) {
        u->SetFlag(UF_REDUCED);
        std::string t = CombatText(u);
        u->ClearFlag(UF_REDUCED);
        return t;
    }
    // First entry of CurrentLossEntry for a side; tests that loop zero the Allied entry after each
    // case so losses don't add up across cases.
    int Loss(int side) { return *map->CurrentLossEntry(side, 0); }
};

// Each code is applied to a fresh corner hex holding a 4-3 division with a 1-1 cadre and a 2-2
// brigade. For EX the division goes to cadre (3) and the brigade dies (2), giving 3+2 = 5 points;
// HX reports half of 5 rounded up, 3. The cadre then retreats east, the only exit. Codes 0, -3 and
// 20 show that anything outside the known codes gives the non-standard message.
TEST_F(ResultTest, MessagesOfEveryCode) {
    enum { AUTO, MANUAL };
    struct Case {
        int code, mode;
        std::vector<std::string> expected;  // "@div", "@bde", "@cadre" stand for the units' texts
    } cases[] = {
        {CRT_AE, AUTO, {"HXM|Destroy all attacking units to satisfy losses"}},
        {CRT_AD, AUTO, {"HXM|Destroy all attacking units to satisfy losses"}},
        {CRT_AH, AUTO, {"HXM|Destroy half of attacking units to satisfy losses"}},
        {CRT_AQ, AUTO, {"HXM|Destroy one quarter of attacking units to satisfy losses"}},
        {CRT_AR, AUTO, {}},
        {CRT_AS, AUTO, {}},
        {CRT_EX, AUTO,
         {"HXM|Unit reduced to cadre:\n@div", "HXM|Unit destroyed:\n@bde",
          "HXM|Exchange: remove units to satisfy losses of 5 points", "HXM|The following unit retreats to east\n@cadre"}},
        {CRT_HX, AUTO,
         {"HXM|Unit reduced to cadre:\n@div", "HXM|Unit destroyed:\n@bde",
          "HXM|Half Exchange: remove units to satisfy attacker losses of 3 points",
          "HXM|The following unit retreats to east\n@cadre"}},
        {CRT_DE, AUTO,
         {"HXM|Unit reduced to cadre:\n@div", "HXM|Unit destroyed:\n@bde",
          "HXM|The following unit retreats to east\n@cadre"}},
        {CRT_DD, AUTO,
         {"HXM|Unit reduced to cadre:\n@div", "HXM|Unit destroyed:\n@bde",
          "HXM|The following unit retreats to east\n@cadre"}},
        {CRT_DR, AUTO,
         {"HXM|The following unit retreats to east\n@div", "HXM|The following unit retreats to east\n@bde"}},
        {CRT_DH, AUTO,
         {"HXM|Unit reduced to cadre:\n@div", "HXM|The following unit retreats to east\n@cadre",
          "HXM|The following unit retreats to east\n@bde"}},
        {CRT_EX, MANUAL,
         {"HXM|Remove defending units to satisfy losses", "HXM|Exchange: remove units to satisfy losses of 5 points",
          "Message|Please retreat any remaining units"}},
        {CRT_DE, MANUAL, {"HXM|Remove defending units to satisfy losses", "Message|Please retreat any remaining units"}},
        {CRT_DR, MANUAL, {"Message|Please retreat any remaining units"}},
        {CRT_DH, MANUAL, {"Message|Please destroy half of defending units\nand retreat remaining ones"}},
        {CRT_AL, AUTO,
         {"HXM|Sorry, this HRN combat result is not yet implemented,\nplease apply it's effects manually."}},
        {CRT_BXM, AUTO,
         {"HXM|Sorry, this HRN combat result is not yet implemented,\nplease apply it's effects manually."}},
        {0, AUTO, {"Message|Non-standard combat result: please apply effects manually!"}},
        {-3, AUTO, {"Message|Non-standard combat result: please apply effects manually!"}},
        {20, AUTO, {"Message|Non-standard combat result: please apply effects manually!"}},
    };
    for (const Case &k : cases) {
        map->FreeMap();
        map->AllocMap();
        cur = wxPoint(0, 0);
        AddFeatureBetween(0, 0, DIR_SE, SF_HIGH_MOUNTAIN);
        // MANUAL turns all three auto flags off, so the defending units stay and the player is
        // only prompted.
        AutoDE = AutoDH = AutoDR = k.mode == AUTO;
        MyUnit *div = Defender(20, 4, 3, true);
        MyUnit *bde = Defender(20, 2, 2, false, SIZE_BRIGADE);
        // All three texts are taken before the result is applied, while the division is still full
        // strength; each row pairs a placeholder with its replacement.
        const std::string texts[3][2] = {{"@div", CombatText(div)}, {"@bde", CombatText(bde)}, {"@cadre", Cadre(div)}};
        std::vector<std::string> expected;
        // e is a copy, so the case table is left as it is; only a placeholder at the very end of a
        // message is swapped for the unit's text.
        for (std::string e : k.expected) {
            for (const auto &t : texts)
                if (e.size() >= t[0].size() && e.compare(e.size() - t[0].size(), t[0].size(), t[0]) == 0)
                    e = e.substr(0, e.size() - t[0].size()) + t[1];
            expected.push_back(e);
        }
        // The log collects the messages shown from here on into log.shown, which is compared in
        // order.
        MessageLog log;
        map->ApplyCombatResult(k.code);
        EXPECT_EQ(expected, log.shown) << "code " << k.code << " mode " << k.mode;
    }
}

// With AutoDE the losses and their totals; with AutoDR the survivors end
// east of the hex, with AutoDH the stack loses about half its defence.
TEST_F(ResultTest, WhereTheDefendersEnd) {
    struct Case {
        int code;
        int divState;  // 0 full in the east, 1 cadre in the east, 2 in the pool
        int bdeState;
        // Expected first loss entries: EX and DE count the division's 3 plus the brigade's 2, and
        // DH counts only the division's 3; the Axis side never loses anything here.
        int axisLoss, alliedLoss;
    } cases[] = {
        {CRT_EX, 1, 2, 0, 3 + 2}, {CRT_DE, 1, 2, 0, 5}, {CRT_DR, 0, 0, 0, 0}, {CRT_DH, 1, 0, 0, 3},
    };
    for (const Case &k : cases) {
        map->FreeMap();
        map->AllocMap();
        cur = wxPoint(0, 0);
        AddFeatureBetween(0, 0, DIR_SE, SF_HIGH_MOUNTAIN);
        // The east hex starts Axis owned; in every case some unit retreats into it, which must
        // give it to the Allies.
        Sit(1, 0)->SetOwner(SIDE_AXIS);
        MyUnit *div = Defender(20, 4, 3, true);
        MyUnit *bde = Defender(20, 2, 2, false, SIZE_BRIGADE);
        MessageLog log;
        map->ApplyCombatResult(k.code);
        // Every case leaves the corner hex empty: each unit has either retreated east or gone to
        // the pool.
        EXPECT_EQ(nullptr, Sit(0, 0)->GetFirstUnit()) << k.code;
        EXPECT_EQ(SIDE_ALLIED, Sit(1, 0)->GetOwner()) << k.code;
        const struct {
            MyUnit *u;
            int state;
        } units[2] = {{div, k.divState}, {bde, k.bdeState}};
        for (const auto &x : units) {
            // Remove gives back non-null only for a unit that was in the Allied replacement pool,
            // where destroyed units go, and takes it out before the delete.
            const bool pooled = ReplPools[SIDE_ALLIED].Remove(x.u) != nullptr;
            EXPECT_EQ(x.state == 2, pooled) << k.code;
            if (pooled) {
                delete x.u;
                continue;
            }
            EXPECT_EQ(x.state == 1, x.u->IsCadre() != 0) << k.code;
            // A surviving unit must be found in the east hex; taking it off the map before the
            // delete leaves no dangling pointer there.
            EXPECT_NE(0, Sit(1, 0)->RemoveCounter(x.u)) << k.code;
            delete x.u;
        }
        EXPECT_EQ(k.alliedLoss, Loss(SIDE_ALLIED)) << k.code;
        EXPECT_EQ(k.axisLoss, Loss(SIDE_AXIS)) << k.code;
        *map->CurrentLossEntry(SIDE_ALLIED, 0) = 0;
    }
}

// A DR against police is an exchange, and nobody retreats; a DE still
// retreats, and what can't go along is destroyed.
TEST_F(ResultTest, PoliticalPolice) {
    MyUnit *div = Defender(20, 4, 3, true);
    // The police defence of 1 plus the division's 3 give the 4 points of the exchange below.
    MyUnit *police = Defender(UT_POLICE, 1, 1, false, SIZE_BRIGADE);
    const std::string divText = CombatText(div), policeText = CombatText(police);
    {
        MessageLog log;
        map->ApplyCombatResult(CRT_DR);
        EXPECT_EQ((std::vector<std::string>{"Message|Political polices present: DR becomes EX",
                                             "HXM|Unit reduced to cadre:\n" + divText,
                                             "HXM|Unit destroyed:\n" + policeText,
                                             "HXM|Exchange: remove units to satisfy losses of 4 points",
                                             "Message|Political polices present: defenders do not retreat"}),
                  log.shown);
    }
    // The reduced division is still first in the corner hex, since the police stop every retreat.
    EXPECT_EQ(div, Sit(0, 0)->GetFirstUnit());

    map->FreeMap();
    map->AllocMap();
    cur = wxPoint(0, 0);
    AddFeatureBetween(0, 0, DIR_SE, SF_HIGH_MOUNTAIN);
    // This police unit has a cadre, so it can survive the DE and retreat. Of the other counters,
    // the ship, RP and fort are destroyed, while the airfield, plane and note stay.
    Defender(UT_POLICE, 1, 1, true);
    auto *ship = Put(0, 0, new MyShip);
    auto *rp = Put(0, 0, new MyRP);
    auto *fort = Put(0, 0, new MyMisc(MISC_FORT));
    auto *airfield = Put(0, 0, new MyMisc(MISC_PERM_AF6));
    auto *plane = Put(0, 0, new MyAirUnit);
    auto *note = Put(0, 0, new MyNote(NOTE_COMBAT_REPORT));
    // Every counter is made Allied so that it is part of the defender's stack.
    for (Counter *k : {ship, rp, fort, airfield, plane, note})
        k->SetSide(SIDE_ALLIED);
    const std::string shipText = CombatText(ship), rpText = CombatText(rp), fortText = CombatText(fort);
    MessageLog log;
    map->ApplyCombatResult(CRT_DE);
    // Six messages: the first is not checked, then the police retreat, then the ship with the
    // naval pool note, the RP and the fort, in the order they were stacked.
    ASSERT_EQ(6u, log.shown.size());
    const std::string retreat = "HXM|The following unit retreats to east\n";
    EXPECT_EQ(retreat, log.shown[1].substr(0, retreat.size()));
    EXPECT_EQ("HXM|Unit destroyed:\n" + shipText, log.shown[2]);
    EXPECT_EQ("HXM|Note: there is no replacement pool for naval units.\nYou need to keep track of naval lossess "
              "manually.",
              log.shown[3]);
    EXPECT_EQ("HXM|Unit destroyed:\n" + rpText, log.shown[4]);
    EXPECT_EQ("HXM|Unit destroyed:\n" + fortText, log.shown[5]);
    // What stays, in its order.
    std::vector<Counter *> left;
    for (Counter *k = Sit(0, 0)->GetStack(); k; k = k->GetNext())
        left.push_back(k);
    // The airfield, plane and note are neither destroyed nor moved, and they keep the order in
    // which they were put down.
    EXPECT_EQ((std::vector<Counter *>{airfield, plane, note}), left);
}

// Defences 3+2+2 = 7, and half rounded up is 4; with AutoDE and AutoDR off, shown[1] holds the
// half exchange line.
TEST_F(ResultTest, HalfExchangeReportsHalfTheDefenceRoundedUp) {
    AutoDE = 0;
    AutoDR = 0;
    Defender(20, 1, 3, false);
    Defender(20, 1, 2, false);
    Defender(20, 1, 2, false);
    MessageLog log;
    map->ApplyCombatResult(CRT_HX);
    ASSERT_EQ(3u, log.shown.size());
    EXPECT_EQ("HXM|Half Exchange: remove units to satisfy attacker losses of 4 points", log.shown[1]);
}

// By these cases, bit i of the mask marks unit i, and the aim is half the total defence rounded up
// (3+2+2 = 7 gives 4). The pick is the non-empty subset whose sum is the least at or above the
// aim, with the lowest mask winning ties: with {3,3,3}, masks 3, 5 and 6 all reach 6, and 3 wins.
TEST_F(ResultTest, HalfLossSubsets) {
    struct Case {
        const char *what;
        std::vector<int> defences;
        int mask;
    } cases[] = {
        {"none", {}, 0},
        {"one unit", {4}, 1},
        {"aim 4 first reached by the second and third", {3, 2, 2}, 6},
        {"aim 5 unreachable: 6 first at the first two", {3, 3, 3}, 3},
        {"aim 0", {0, 0}, 1},
        {"aim 4 unreachable: 5 alone overshoots least", {5, 1, 1, 1}, 1},
        // Twenty of them give 40 and the first ten make the half exactly;
        // with all 25 there would be no exact half.
        {"only the first twenty count", std::vector<int>(25, 2), 0x3ff},
    };
    for (const Case &k : cases)
        EXPECT_EQ(k.mask, halflossmask(k.defences)) << k.what;
}

// DH on the stack: the chosen units go, the rest stay (no retreat here).
TEST_F(ResultTest, HalfLossesOnTheStack) {
    // The masks match HalfLossSubsets: {3,2,2} gives 6, so the first unit stays; {3,3,3} gives 3,
    // so only the third stays; a single unit always goes.
    struct Case {
        std::vector<int> defences;
        std::vector<bool> stays;
    } cases[] = {
        {{3, 2, 2}, {true, false, false}},
        {{3, 3, 3}, {false, false, true}},
        {{2}, {false}},
    };
    // With AutoDR off nobody retreats, so the survivors stay in the hex and the last message is
    // the retreat prompt.
    AutoDR = 0;
    for (const Case &k : cases) {
        map->FreeMap();
        map->AllocMap();
        cur = wxPoint(0, 0);
        // Markers before the units: the losses find the units behind them.
        Put(0, 0, new MyMisc(MISC_FORT))->SetSide(SIDE_ALLIED);
        std::vector<MyUnit *> units;
        for (int d : k.defences)
            units.push_back(Defender(20, 1, d, false));
        MessageLog log;
        map->ApplyCombatResult(CRT_DH);
        for (size_t i = 0; i < units.size(); ++i)
            EXPECT_EQ(k.stays[i], ReplPools[SIDE_ALLIED].Remove(units[i]) == nullptr) << k.defences.size() << " " << i;
        for (size_t i = 0; i < units.size(); ++i)
            if (!k.stays[i])
                delete units[i];
        EXPECT_EQ("Message|Please retreat any remaining units", log.shown.back());
    }
}

// Where a retreat may go: the attacker's ZOC, German c/m units, railroads,
// units that can't move.
TEST_F(ResultTest, RetreatRoutes) {
    enum { EAST, CADRE_EAST, ELIMINATED };
    struct Case {
        const char *what;
        bool zoc, cadre, railOnly, railroad, railBroken;
        int ma;
        int end;
        std::vector<std::string> messages;  // after "retreats to east"; "@" the unit's text
    } cases[] = {
        {"open", false, false, false, false, false, 6, EAST, {}},
        {"into the ZOC with a cadre", true, true, false, false, false, 6, CADRE_EAST,
         {"HXM|Unit retreats to ZOC!", "HXM|Unit reduced to cadre:\n@"}},
        {"into the ZOC without a cadre", true, false, false, false, false, 6, ELIMINATED,
         {"HXM|Unit retreats to ZOC!", "HXM|Unit destroyed:\n@"}},
        {"rail-only along a railroad", false, false, true, true, false, 6, EAST, {}},
        {"rail-only without a railroad", false, false, true, false, false, 6, ELIMINATED, {}},
        {"rail-only, railroad broken beyond", false, false, true, true, true, 6, ELIMINATED, {}},
        {"no movement allowance", false, false, false, false, false, 0, ELIMINATED, {}},
    };
    for (const Case &k : cases) {
        map->FreeMap();
        map->AllocMap();
        cur = wxPoint(0, 0);
        AddFeatureBetween(0, 0, DIR_SE, SF_HIGH_MOUNTAIN);
        // An Axis unit two hexes east puts its ZOC on the east hex, which is the only way out of
        // the corner.
        if (k.zoc) {
            Sit(2, 0)->SetOwner(SIDE_AXIS);
            PutUnit(2, 0, MakeUnit(20, 1));
        }
        if (k.railroad)
            AddFeatureBetween(0, 0, DIR_E, SF_RAILROAD);
        // This is set in every case, so cases without a broken railroad get an explicit false.
        Sit(1, 0)->SetRailBroken(k.railBroken);
        MyUnit *u = Defender(20, 4, 3, k.cadre);
        // An MA of 0 makes the unit unable to retreat at all, so it is eliminated in place.
        u->SetMA(k.ma);
        if (k.railOnly)
            u->SetFlag(UF_RAIL_ONLY);
        const std::string text = CombatText(u);
        MessageLog log;
        // Only the retreat is run here, with no combat result, so the unit keeps full strength
        // unless the ZOC reduces it.
        map->RetreatUnits();
        std::vector<std::string> expected;
        // A unit that never leaves the hex gets the can't-retreat message and then a destroy
        // message; a unit heading into a ZOC first retreats and then loses its strength.
        if (k.end == ELIMINATED && k.messages.empty()) {
            expected = {"HXM|The following unit can't retreat and is eliminated:\n" + text,
                        "HXM|Unit destroyed:\n" + text};
        } else {
            expected.push_back("HXM|The following unit retreats to east\n" + text);
            for (std::string m : k.messages)
                expected.push_back(m.back() == '@' ? m.substr(0, m.size() - 1) + text : m);
        }
        EXPECT_EQ(expected, log.shown) << k.what;
        EXPECT_EQ(nullptr, Sit(0, 0)->GetFirstUnit()) << k.what;
        const bool pooled = ReplPools[SIDE_ALLIED].Remove(u) != nullptr;
        EXPECT_EQ(k.end == ELIMINATED, pooled) << k.what;
        if (pooled) {
            // The Allied loss entry records 4 for the eliminated 4-3 division; it is zeroed at the
            // end of each case.
            EXPECT_EQ(4, Loss(SIDE_ALLIED)) << k.what;
            delete u;
        } else {
            EXPECT_EQ(u, Sit(1, 0)->GetFirstUnit()) << k.what;
            EXPECT_EQ(k.end == CADRE_EAST, u->IsCadre() != 0) << k.what;
        }
        *map->CurrentLossEntry(SIDE_ALLIED, 0) = 0;
    }
}

// A German c/m unit falls back through the attacker's ZOC into a hex of
// its own side, in the combat phase and in the reaction combat phase.
TEST_F(ResultTest, GermanMotorizedUnitsIgnoreTheZOCInTheirOwnHexes) {
    struct Case {
        int phase, atTheControls;
    } cases[] = {{PHASE_COMBAT, SIDE_ALLIED}, {PHASE_REACT_COMBAT, SIDE_AXIS}};
    for (const Case &k : cases) {
        map->FreeMap();
        map->AllocMap();
        cur = wxPoint(0, 0);
        AddFeatureBetween(0, 0, DIR_SE, SF_HIGH_MOUNTAIN);
        Phase = k.phase;
        // The two cases are the combat phase with the Allies phasing and the reaction combat phase
        // with the Axis phasing; in both, the Axis armour is the unit that retreats.
        CurrentPlayer = PhasingPlayer = k.atTheControls;
        Sit(0, 0)->SetOwner(SIDE_AXIS);
        Sit(1, 0)->SetOwner(SIDE_AXIS);
        // The Axis unit makes the east hex friendly occupied, and the Allied unit beyond it puts
        // an enemy ZOC on that same hex.
        PutUnit(1, 0, MakeUnit(20, 1, 1, SIZE_DIVISION, SIDE_AXIS));
        Sit(2, 0)->SetOwner(SIDE_ALLIED);
        PutUnit(2, 0, MakeUnit(20, 1, 1, SIZE_DIVISION, SIDE_ALLIED));
        MyUnit *u = PutUnit(0, 0, MakeUnit(UT_ARMOR, 8, 6, SIZE_DIVISION, SIDE_AXIS));
        u->SetMotorized(1);
        // The armour must read as German, or the case would not reach the German C/M rule.
        ASSERT_TRUE(u->IsGerman());
        // East is the only exit, so DIR_E is expected even though that hex lies in the ZOC.
        EXPECT_EQ(DIR_E, map->ChooseRetreatDir(u)) << k.phase;
        MessageLog log;
        map->RetreatUnits();
        EXPECT_EQ((std::vector<std::string>{
                      "HXM|The following unit retreats to east\n" + CombatText(u),
                      "HXM|German C/M unit retreats to friendly occupied hex\nand is not affected by the ZOC!"}),
                  log.shown)
            << k.phase;
        // The attack is still 8: passing the ZOC did not reduce the unit.
        EXPECT_EQ(8, u->GetAttack()) << k.phase;
        // Without its motors it is one more unit in the ZOC.
        Sit(1, 0)->RemoveCounter(u);
        Sit(0, 0)->AppendCounter(u);
        u->SetMotorized(0);
        MessageLog again;
        map->RetreatUnits();
        // at(1) throws instead of reading past the end if the second message is missing.
        EXPECT_EQ("HXM|Unit retreats to ZOC!", again.shown.at(1)) << k.phase;
        // Without a cadre the unit is destroyed in the ZOC and goes to the Axis pool; it is taken
        // out of the pool before the delete.
        ReplPools[SIDE_AXIS].Remove(u);
        delete u;
    }
}

// A free side beats one into the attacker's ZOC; the attacker's hexes and
// the map's edge are no way out.
TEST_F(ResultTest, RetreatPrefersSidesOutOfTheZOC) {
    // The unit stands on CC, CR, a hex with neighbours on every side, unlike the corner used by
    // the other tests.
    MyUnit *u = PutUnit(CC, CR, MakeUnit(20, 1, 1, SIZE_DIVISION, SIDE_ALLIED));
    cur = wxPoint(CC, CR);
    // Axis units everywhere but east and southwest; their ZOC reaches
    // the southwest neighbour, not the eastern one behind its mountains.
    for (int dir : ALL_DIRS) {
        if (dir == DIR_E || dir == DIR_SW)
            continue;
        int nc, nr;
        Neighbour(CC, CR, dir, &nc, &nr);
        Sit(nc, nr)->SetOwner(SIDE_AXIS);
        PutUnit(nc, nr, MakeUnit(20, 1));
    }
    AddFeatureBetween(CC + 1, CR, DIR_NW, SF_HIGH_MOUNTAIN);
    AddFeatureBetween(CC + 1, CR, DIR_SW, SF_HIGH_MOUNTAIN);
    // East must win under every seed from 1 to 20, so the choice over the ZOC-covered southwest
    // does not depend on rand.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        srand(seed);
        EXPECT_EQ(DIR_E, map->ChooseRetreatDir(u)) << seed;
    }
    int ec, er;
    Neighbour(CC, CR, DIR_E, &ec, &er);
    Sit(ec, er)->SetOwner(SIDE_AXIS);
    PutUnit(ec, er, MakeUnit(20, 1));
    // Once east is Axis held, southwest is the only side left, even though it lies in the ZOC.
    EXPECT_EQ(DIR_SW, map->ChooseRetreatDir(u));
    int sc, sr;
    Neighbour(CC, CR, DIR_SW, &sc, &sr);
    Sit(sc, sr)->SetOwner(SIDE_AXIS);
    PutUnit(sc, sr, MakeUnit(20, 1));
    // Once all six neighbours are Axis held there is no way out, and 0 comes back; 0 is not one of
    // the DIR_ values.
    EXPECT_EQ(0, map->ChooseRetreatDir(u));
}

// Any value that is not one of the six DIR_ constants, such as 0 or 3, gives "buggy dir".
TEST_F(ResultTest, DirectionWords) {
    const struct {
        int dir;
        const char *word;
    } cases[] = {{DIR_NW, "northwest"}, {DIR_NE, "northeast"}, {DIR_E, "east"},       {DIR_SE, "southeast"},
                 {DIR_SW, "southwest"}, {DIR_W, "west"},       {0, "buggy dir"},     {3, "buggy dir"}};
    for (const auto &k : cases)
        EXPECT_STREQ(k.word, MyMap::GetDirName(k.dir)) << k.dir;
}

}  // namespace
