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

void MapShowMoveRange(MyMap *map, int keep) {
    if (map)
        map->ShowMoveRange(keep);
}

void MapClearMoveRange(MyMap *map) {
    if (map)
        map->ClearMoveRange();
}

void MapUpdatePaths(MyMap *map) {
    if (map)
        map->UpdatePaths();
}
