// A map window test on a small map of clear hexes, the Axis at the controls
// in the movement phase and hex (1, 1) selected. Selected counters belong to
// no stack: they go with the test.
#pragma once

#include "common/mapwindow.h"
#include "mapview/mymap.h"
#include "model/counter.h"
#include "model/gamestate.h"
#include "model/hex.h"

class SmallMapTest : public MapWindowTest {
  protected:
    void SetUp() override {
        MapWindowTest::SetUp();
        Phase = PHASE_MOVEMENT;
        CurrentPlayer = SIDE_AXIS;
        ClearMap(4, 4);
        cur = wxPoint(1, 1);
    }

    void TearDown() override {
        while (Counter *k = LineSelected) {
            LineSelected = k->GetNext();
            delete k;
        }
        cur = wxPoint(-1, -1);
        MapWindowTest::TearDown();
    }

    // A new map of clear hexes.
    void ClearMap(int w, int h) {
        ResizeMap(w, h);
        for (int c = 0; c < w; ++c)
            for (int r = 0; r < h; ++r)
                map->GetHex(c, r)->SetTerrainType(1);
    }
};
