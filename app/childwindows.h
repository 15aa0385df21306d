// The three windows the main frame holds beside its bars: the info bar at
// the top of the left column, the unit list below it and the map window on
// the right.
#pragma once

#include "app/infobar.h"
#include "app/unitwindow.h"
#include "mapview/mymap.h"
