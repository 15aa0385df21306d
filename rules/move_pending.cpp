// Stand-ins for the movers and the undo that later rules bring; the move
// kinds already hand their moves to them. Each goes when its real
// definition comes.
#include "mapview/mymap.h"

// Administrative, rail and ship moves bring these four.
void MyMap::AdminMove(int) {}
void MyMap::TrainMove(int) {}
void MyMap::StrategicMove(int) {}
void MyMap::ShipMove(int) {}
// The movement commands (undo, trains, ships) bring this one.
void MyMap::CmUndoMovement() {}
