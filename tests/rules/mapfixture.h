// A small map in a real map window, with helpers that put hexside features,
// escarpment marks and counters onto it.
#pragma once

#include "common/mapwindow.h"

#include "mapview/mymap.h"
#include "model/counter.h"
#include "model/hex.h"
#include "model/sit.h"

// Hexside features as the map file stores them on a hex's own side.
enum SideFeature {
    SF_ROAD,
    SF_RAILROAD,
    SF_LIGHT_RAILROAD,
    SF_RIVER,
    SF_MAJOR_RIVER,
    SF_MOUNTAIN,
    SF_HIGH_MOUNTAIN,
    SF_PASS,
    SF_KARST,
    SF_SEA,
    SF_LAKE,
    SF_RESTRICTED_WATER,
    SF_WADI,
    SF_SALT_DESERT,
    SF_GLACIER,
    SF_MINOR_CANAL,
    SF_TRAIL
};

inline bool IsOwnDir(int d) { return d == DIR_SE || d == DIR_SW || d == DIR_W; }

// Sets the feature on an own side (southeast, southwest or west) of the hex.
void AddSideFeature(MyHex *h, SideFeature f, int dir);
// Port type (PORT_MINOR ... PORT_GREAT) of the hex.
void SetPortType(MyHex *h, int type);
// Sets the escarpment and/or impassable-escarpment mark of a direction.
void AddEscarpmentMarks(MyHex *h, int dir, bool escarpment, bool impassable);

class QueryMapTest : public MapWindowTest {
  protected:
    void SetUp() override;

    MyHex *Hex(int c, int r) { return map->GetHex(c, r); }
    MySit *Sit(int c, int r) { return map->GetSit(c, r); }
    // The neighbour of (c, r) across dir, which must lie on the map.
    void Neighbour(int c, int r, int dir, int *nc, int *nr);
    // Puts the feature on the side between (c, r) and its neighbour in dir,
    // on whichever of the two hexes owns that side.
    void AddFeatureBetween(int c, int r, int dir, SideFeature f);
    // The hex takes the counter into its stack, which owns it from then on.
    Counter *Put(int c, int r, Counter *counter);

    // The map is 5 x 5; the centre hex has all six neighbours.
    static const int CC = 2, CR = 2;
};
