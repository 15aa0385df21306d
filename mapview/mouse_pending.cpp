// Stand-in for the map operation that the anti-aircraft rules bring: the
// popup menu already calls it. It goes when its real definition comes.
#include "mapview/mymap.h"

int MyMap::CalcHexAA(int, int) const { return 0; }
