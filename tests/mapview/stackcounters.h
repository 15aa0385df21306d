// Counters for the map's stack tests: a ground unit with the strengths the
// stack summary sums, an air group with a mission, and a plain marker.
#pragma once

#include "model/counter.h"
#include "model/sitkinds.h"

namespace stacktest {

class Unit : public Counter, public SitUnit {
  public:
    Unit(float attack, float defense, int size = 11) : attack(attack), defense(defense), size(size) {
        kind = CNT_UNIT;
    }
    int Edit() override { return 0; }
    void GetShortText(char *s) override { s[0] = 0; }
    int GetSize() override { return size; }
    float GetAttackStrength() override { return attack; }
    float GetDefenseStrength() override { return defense; }
    int GetAttackDir() override { return dir; }
    int IsInOverstack() override { return 0; }
    int GetType() override { return 20; }
    int GetNationality() override { return 0; }
    int IsSupported() override { return 1; }
    int HasZOC() override { return 0; }
    int HasReducedZOC() override { return 0; }
    int IsArtillery() override { return 0; }

    float attack, defense;
    int size, dir = 0;
};

class Air : public Counter, public SitAirUnit {
  public:
    explicit Air(int mission) : mission(mission) { kind = CNT_AIRUNIT; }
    int Edit() override { return 0; }
    void GetShortText(char *s) override { s[0] = 0; }
    int GetOrders() override { return mission; }
    int GetNationality() override { return 0; }

    int mission;
};

class Plain : public Counter {
  public:
    explicit Plain(int k) { kind = (uint8_t)k; }
    int Edit() override { return 0; }
    void GetShortText(char *s) override { s[0] = 0; }
};

}  // namespace stacktest
