// Ground unit tests: the unit type and nationality records the cases rely on
// are set by the fixture itself (and put back afterwards), so the tests say
// what they depend on whatever the built-in tables hold.
#pragma once

#include "common/hxmtest.h"

#include "model/nationalities.h"
#include "model/unit.h"
#include "model/unittypes.h"

#include <cstring>
#include <vector>

// Tests derived from this fixture build units with Make against types 4, 13 and 20, the UT_
// constants, and the nationalities set in SetUp; every other row is blank.
class UnitTest : public HxmTest {
  protected:
    void SetUp() override {
        HxmTest::SetUp();
        // Only the first UNIT_TYPE_COUNT rows are saved, and TearDown copies exactly these back.
        savedTypes.assign(UnitTypes, UnitTypes + UNIT_TYPE_COUNT);
        // SubTypes is copied as one contiguous block of two sides, each with GROUND_NATIONALITIES
        // entries.
        savedNats.assign(&SubTypes[0][0], &SubTypes[0][0] + 2 * GROUND_NATIONALITIES);
        // Blanking every row first means a test sees only what SetType writes: empty names,
        // infantry class, zero flags and null pointers.
        for (auto &t : UnitTypes)
            t = MyUnitType{"", "", 0, UCLASS_INFANTRY, 0, 0, 0, 0, nullptr, nullptr};
        for (auto &side : SubTypes)
            for (auto &n : side)
                n = SubType{"", "", HX_BLACK, HX_BLACK, HX_WHITE, {}, 0};
        SetType(20, "Infantry", "Inf");
        SetType(UT_ARMOR, "Armored/Panzer", "Arm", UTF_MOTORIZED | UTF_HEAVY);
        SetType(4, "Artillery", "Art", UTF_HEAVY);
        // SetType sets only names and flags, so the artillery class is given here separately.
        UnitTypes[4].unitClass = UCLASS_ARTILLERY;
        SetType(13, "Construction", "Cons", UTF_CONSTRUCTION);
        SetType(UT_ASSAULT_GUN, "Assault Gun", "Aslt Gun", UTF_MOTORIZED);
        SetType(UT_ANTITANK, "Antitank", "AT");
        SetType(UT_FLAME_TANK, "Flamethrower Tank", "Fl Tnk", UTF_MOTORIZED);
        SetType(UT_LIGHT_ARMOR, "Light Armor", "Lt Arm", UTF_MOTORIZED);
        SetType(UT_LIGHT_INFANTRY, "Light infantry/Jager", "Lt Inf");
        SetType(UT_MECHANIZED, "Mechanized", "Mech", UTF_MOTORIZED);
        SetType(UT_MOUNTAIN, "Mountain/Alpine", "Mtn");
        SetType(UT_PARA_INFANTRY, "Parachute Infantry", "Para-inf");
        SetType(UT_PARTISAN, "Partisan", "Prt");
        SetType(UT_RECON, "Reconnaissance", "Recon", UTF_MOTORIZED);
        SetType(UT_TRANSPORT, "Transport", "Trans");

        SetNat(0, 0, "Ger", "Wehrmacht");
        SetNat(0, 1, "SS", "Waffen-SS");
        SetNat(0, 4, "Fin", "Finnish");
        SetNat(0, 5, "Ita", "Italian");
        SetNat(1, 0, "Sov", "Soviet");
        SetNat(1, 4, "US", "US Army");
        SetNat(1, 6, "Fre", "French");
        SetNat(1, 8, "Brit", "British");
        // Side 1 uses nationality index 50, so GROUND_NATIONALITIES must be above 50.
        SetNat(1, 50, "Rep", "Republican");
    }
    void TearDown() override {
        // The tables are restored before the base class tears down, so later tests start from the
        // built-in data.
        std::copy(savedTypes.begin(), savedTypes.end(), UnitTypes);
        std::copy(savedNats.begin(), savedNats.end(), &SubTypes[0][0]);
        HxmTest::TearDown();
    }

    // The texts are copied with strcpy, so they must fit the record's name arrays.
    static void SetType(int t, const char *name, const char *shortName, int flags = 0) {
        strcpy(UnitTypes[t].name, name);
        strcpy(UnitTypes[t].shortName, shortName);
        // Flags are kept in 16 bits, so higher bits passed here are dropped.
        UnitTypes[t].flags = (uint16_t)flags;
    }
    static void SetNat(int side, int nat, const char *shortName, const char *longName) {
        strcpy(SubTypes[side][nat].shortName, shortName);
        strcpy(SubTypes[side][nat].longName, longName);
    }

    // A unit of the side, type, nationality and size with attack, defence and
    // allowance; no flags.
    static void Make(MyUnit &u, int side, int type, int nat, int size, int att = 0, int def = 0, int ma = 0) {
        u.SetSide(side);
        u.SetType(type);
        u.SetNationality(nat);
        u.SetSize(size);
        u.SetAttack(att);
        u.SetDefense(def);
        u.SetMA(ma);
    }

  private:
    // Snapshots from SetUp, written back in TearDown.
    std::vector<MyUnitType> savedTypes;
    std::vector<SubType> savedNats;
};
