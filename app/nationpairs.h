// The same nation on both sides: pairs of a nationality of the Axis tables
// with one of the Allied tables, for the ground, air and ship tables. They
// let units change sides and keep their nation.
#pragma once

enum NationTable { NATION_GROUND = 0, NATION_AIR = 1, NATION_SHIP = 2 };

struct NationPair {
    int axis, allied;
    int Of(int side) const { return side == 0 ? axis : allied; }
};

const int GROUND_PAIRS = 22;
// The rows the nationality conversion offers, in this order.
extern const NationPair GroundPairs[GROUND_PAIRS];

// The other side's nationality of the same nation as nationality nat of
// side; -1 when the nation has no pair in that table.
int CounterpartNationality(int table, int side, int nat);

// The air pair of a ground row: the air nationalities that carry one of the
// row's two ground names ("French Metropolitan" and "French" take the air
// pair "French"); null when the nation has no air nationality on both sides.
const NationPair *AirPairOfGroundRow(int row);
