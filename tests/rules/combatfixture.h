// The small query map with real ground units for the combat tests: the
// attacker stands in the centre hex and attacks its eastern neighbour.
#pragma once

#include "mapfixture.h"

#include "common/messagelog.h"

#include "model/gamestate.h"
#include "model/unit.h"

class CombatMapTest : public QueryMapTest {
  protected:
    void SetUp() override {
        QueryMapTest::SetUp();
        for (int z = 0; z < WEATHER_ZONES; ++z) {
            Weather[z] = WEATHER_CLEAR;
            Ice[z] = 0;
        }
    }

    // A supported, supplied Axis division unless told otherwise.
    static MyUnit *MakeUnit(int type, int attack, int defence = 1, int size = SIZE_DIVISION, int side = SIDE_AXIS) {
        auto *u = new MyUnit;
        u->SetType(type);
        u->SetAttack(attack);
        u->SetDefense(defence);
        u->SetSize(size);
        u->SetSide(side);
        u->SetMA(6);
        return u;
    }
    MyUnit *PutUnit(int c, int r, MyUnit *u) { return static_cast<MyUnit *>(Put(c, r, u)); }

    // Target of the attacks: east of the centre.
    static const int TC = CC + 1, TR = CR;
};
