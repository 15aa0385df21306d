#include "app/mapcalls.h"

#include "mapview/mymap.h"

void MapRepaintAll(MyMap *map) {
    if (map)
        map->RepaintMap();
}

void MapEscape(MyMap *) {}

void MapMoveSelection(MyMap *, int) {}

void MapShowMoveRange(MyMap *, int) {}

void MapClearMoveRange(MyMap *) {}

void MapUpdatePaths(MyMap *) {}

void MapToggleCombatMarkers(MyMap *) {}
