/*
 * Forward frame commands and keys to the map window, checking the pointer first.
 */
#include "app/mapcalls.h"

#include "mapview/mymap.h"

void MapRepaintAll(MyMap *map) {
    if (map)
        map->RepaintMap();
}

void MapEscape(MyMap *map) {
    if (map)
        map->OnEscape();
}

void MapMoveSelection(MyMap *map, int direction) {
    if (map)
        map->MoveSelection(direction);
}

