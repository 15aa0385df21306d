// The map window's operations that the frame's commands and keys reach
// while the map window does not carry them yet: each forwards to the map
// window once it does. A null map does nothing.
#pragma once

class MyMap;

// Recomputes every hex's stack display and repaints the whole map.
void MapRepaintAll(MyMap *map);
void MapEscape(MyMap *map);
// Moves the selected hex one step: 4 left, 8 up, 6 right, 2 down.
void MapMoveSelection(MyMap *map, int direction);
