// Counter kinds made for the hex tests: each answers just what the hex asks.
#pragma once

#include "model/counter.h"
#include "model/sit.h"
#include "model/sitkinds.h"

namespace sittest {

// Any kind without questions of its own: resource points, status markers,
// notes, ships. Counts its destructions.
class Plain : public Counter {
  public:
    explicit Plain(int k, int *deleted = nullptr) : deleted(deleted) { kind = (uint8_t)k; }
    ~Plain() override {
        if (deleted)
            ++*deleted;
    }
    int Edit() override { return 0; }
    void GetShortText(char *s) override { s[0] = 0; }

  private:
    int *deleted;
};

class Unit : public Counter, public SitUnit {
  public:
    Unit(int size, int attack, int type = 20) : size(size), attack(attack), type(type) { kind = CNT_UNIT; }
    int Edit() override { return 0; }
    void GetShortText(char *s) override { s[0] = 0; }
    int GetSize() override { return size; }
    int GetAttack() override { return attack; }
    float GetDefenseStrength() override { return defense; }
    float GetRE() override { return re; }
    int GetAECA() override { return aeca; }
    int GetAECD() override { return aecd; }
    int GetATEC() override { return atec; }
    int GetAttackDir() override { return dir; }
    int IsInOverstack() const override { return overstack; }
    int GetType() const override { return type; }
    int GetNationality() const override { return nationality; }
    int IsSupported() const override { return supported; }
    int HasZOC() const override { return zoc == 2; }
    int HasReducedZOC() const override { return zoc == 1; }
    int IsArtillery() const override { return artillery; }

    int size, attack, type;
    float defense = 0, re = 1;
    int aeca = 0, aecd = 0, atec = 0, dir = 0;
    int overstack = 0, nationality = 0, supported = 1, zoc = 0, artillery = 0;
};

class Air : public Counter, public SitAirUnit {
  public:
    explicit Air(int attack, int nationality = 0) : attack(attack), nationality(nationality) {
        kind = CNT_AIRUNIT;
    }
    int Edit() override { return 0; }
    void GetShortText(char *s) override { s[0] = 0; }
    int GetAttack() override { return attack; }
    int GetNationality() const override { return nationality; }

    int attack, nationality;
};

// A construction marker (CNT_MISC) or a hit marker (CNT_HIT) of a type.
class Marker : public Counter, public SitMarker {
  public:
    Marker(int k, int type) : type(type) { kind = (uint8_t)k; }
    int Edit() override { return 0; }
    void GetShortText(char *s) override { s[0] = 0; }
    int GetType() const override { return type; }

    int type;
};

// A hex that deletes what it still holds when the test ends.
class OwnedSit : public MySit {
  public:
    ~OwnedSit() { DeleteCounters(); }
};

}  // namespace sittest
