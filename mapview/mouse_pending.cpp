// Stand-ins for map operations that the movement and air rules bring: the
// mouse and the popup menu already call them. Each goes when its real
// definition comes.
#include "mapview/mymap.h"

// No path yet: a click-to-move carries the selection over as a teleport.
const char *MyMap::FindPath(int, int) { return ""; }
void MyMap::MoveUnits(int) {}
void MyMap::ShowPathPreview(int, int) {}
void MyMap::ErasePathPreview() {}
int MyMap::CalcHexAA(int, int) const { return 0; }
void MyMap::ShowMoveRange(int) {}
void MyMap::ClearMoveRange() {}
void MyMap::UpdatePaths() {}
