// What a hex asks of particular counter kinds beyond the common Counter
// interface. The kind classes take these on as extra bases (ground units
// SitUnit, air groups SitAirUnit, construction and hit markers SitMarker), so
// the hex's stack walks reach them without knowing the classes themselves.
// A counter whose kind code matches but that doesn't take on the interface
// gets the neutral answers: not in overstack, type 0, nationality 0,
// supported, no ZOC, not artillery.
#pragma once

#include "model/counter.h"

class SitUnit {
  public:
    virtual ~SitUnit() = default;
    virtual int IsInOverstack() const = 0;
    virtual int GetType() const = 0;
    virtual int GetNationality() const = 0;
    virtual int IsSupported() const = 0;
    virtual int HasZOC() const = 0;
    virtual int HasReducedZOC() const = 0;
    virtual int IsArtillery() const = 0;
};

class SitAirUnit {
  public:
    virtual ~SitAirUnit() = default;
    virtual int GetNationality() const = 0;
};

class SitMarker {
  public:
    virtual ~SitMarker() = default;
    // Construction type of a construction marker, hit type of a hit marker.
    virtual int GetType() const = 0;
};

// The counter as a ground unit, air group or marker of the kind; null for
// any other kind.
SitUnit *SitUnitOf(Counter *c);
SitAirUnit *SitAirUnitOf(Counter *c);
SitMarker *SitMiscOf(Counter *c);
SitMarker *SitHitOf(Counter *c);
