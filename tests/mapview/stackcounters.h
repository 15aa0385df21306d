// Counters for the map's stack tests: the hex tests' kinds, with the float
// strengths the shown strength sums and an air group's mission.
#pragma once

#include "model/sitcounters.h"

namespace stacktest {

using sittest::Plain;

class Unit : public sittest::Unit {
  public:
    Unit(float attack, float defense, int size = 11) : sittest::Unit(size, (int)attack), attackStrength(attack) {
        this->defense = defense;
    }
    float GetAttackStrength() override { return attackStrength; }

    float attackStrength;
};

class Air : public sittest::Air {
  public:
    explicit Air(int mission) : sittest::Air(0), mission(mission) {}
    int GetOrders() override { return mission; }

    int mission;
};

}  // namespace stacktest
