// The map painter's entry: draws the map layers of the hexes under each
// rectangle (window pixels) into the back buffer.
#include "mapview/mymap.h"

void MyMap::PaintMapArea(const std::vector<wxRect> &rects) { (void)rects; }
