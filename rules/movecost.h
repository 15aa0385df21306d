// What the movement costs know of a moving ground unit, looked up once per
// step, and the hexside part of a step that the step cost shares.
#pragma once

class Counter;
class MyMap;
class MyUnit;

// Costs from this one up mark steps that can't be made.
const int COST_PROHIBITED = 99;

struct Mover {
    MyUnit *unit;
    int type;
    int terrainColumn;  // the chart's movement class through terrain
    int typeColumn;     // the unit type's own class: along roads
    bool mountain;      // mountain troops, by type or flag
    bool heavy;         // motorized or artillery
    bool cm;            // of a c/m type or motorized
    bool germanCM;      // and German
};

// False for a counter that is no ground unit.
bool MoverOf(Counter *cnt, Mover *m);

// Cost of crossing the side of (c, r) in dir, which lies on the map.
int HexsideCost(const MyMap &map, const Mover &u, int c, int r, int dir);
