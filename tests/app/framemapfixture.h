// A real frame whose map window is a small empty map in the movement phase
// of the Axis player, no hex selected: for the map commands that use the
// unit list beside the map.
#pragma once

#include "framefixture.h"

#include <vector>

class FrameMapTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        MakeFrame();
        map = frame->GetMap();
        list = frame->GetUnitWindow();
        map->FreeMap();
        map->width = 6;
        map->height = 4;
        map->AllocMap();
        Phase = PHASE_MOVEMENT;
        PhasingPlayer = CurrentPlayer = SIDE_AXIS;
        cur = wxPoint(-1, -1);
    }

    void TearDown() override {
        // What a test left selected goes back into the map, which frees it
        // with the frame.
        list->UnselectAll();
        cur = wxPoint(-1, -1);
        FrameTest::TearDown();
    }

    // The counters of the unit list's rows, top down.
    std::vector<Counter *> Rows() const {
        std::vector<Counter *> out;
        for (int i = 0; list->GetRowCounter(i); ++i)
            out.push_back(list->GetRowCounter(i));
        return out;
    }

    MyMap *map = nullptr;
    MyUnitWindow *list = nullptr;
};
