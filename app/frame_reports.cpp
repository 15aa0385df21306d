// The View menu's highlights, the replacement pools, the reports and the
// resets of all units: each command is the map window's.
#include "app/hxm.h"

#include "mapview/mymap.h"

namespace {

// Forwards a highlight kind to the map window, which outlines each hex in view that matches it.
// Without a map window the command does nothing.
void ShowHexesWith(MyMap *map, int kind) {
    if (map)
        map->CmShowHexesWith(kind);
}

// The map window compares each visible hex's weather zone number with this one and outlines the
// hexes that match.
void ShowWeatherZone(MyMap *map, int zone) {
    if (map)
        map->CmShowWeatherZone(zone);
}

}  // namespace

// Kind 1 matches a counter whose AECA is full or half.
void MyFrame::CmShowArmoredUnits(wxCommandEvent &) { ShowHexesWith(map, 1); }
void MyFrame::CmShowArtilleryUnits(wxCommandEvent &) { ShowHexesWith(map, 2); }
void MyFrame::CmShowCadres(wxCommandEvent &) { ShowHexesWith(map, 3); }
void MyFrame::CmShowPlanes(wxCommandEvent &) { ShowHexesWith(map, 4); }
void MyFrame::CmShowFlyingPlanes(wxCommandEvent &) { ShowHexesWith(map, 5); }
// Kind 6 is tested per hex by the illegal-stack check, not per counter.
void MyFrame::CmShowIllegalStacks(wxCommandEvent &) { ShowHexesWith(map, 6); }
// The stacking check has no menu item of its own; its id shows the same.
void MyFrame::CmCheckStacking(wxCommandEvent &) { ShowHexesWith(map, 6); }
void MyFrame::CmShowMotorizedUnits(wxCommandEvent &) { ShowHexesWith(map, 7); }
void MyFrame::CmShowConstructionUnits(wxCommandEvent &) { ShowHexesWith(map, 8); }
void MyFrame::CmShowRailroadEngineers(wxCommandEvent &) { ShowHexesWith(map, 9); }
void MyFrame::CmShowAbortedPlanes(wxCommandEvent &) { ShowHexesWith(map, 10); }
void MyFrame::CmShowTrucks(wxCommandEvent &) { ShowHexesWith(map, 11); }
// Kind 12 matches a hex with airfield capacity above zero, whether or not a counter is there.
void MyFrame::CmShowAirbases(wxCommandEvent &) { ShowHexesWith(map, 12); }
void MyFrame::CmShowInoperativePlanes(wxCommandEvent &) { ShowHexesWith(map, 13); }

// Zones A to G are the numbers 0 to 6, in that order.
void MyFrame::CmShowWeatherZoneA(wxCommandEvent &) { ShowWeatherZone(map, 0); }
void MyFrame::CmShowWeatherZoneB(wxCommandEvent &) { ShowWeatherZone(map, 1); }
void MyFrame::CmShowWeatherZoneC(wxCommandEvent &) { ShowWeatherZone(map, 2); }
void MyFrame::CmShowWeatherZoneD(wxCommandEvent &) { ShowWeatherZone(map, 3); }
void MyFrame::CmShowWeatherZoneE(wxCommandEvent &) { ShowWeatherZone(map, 4); }
void MyFrame::CmShowWeatherZoneF(wxCommandEvent &) { ShowWeatherZone(map, 5); }
void MyFrame::CmShowWeatherZoneG(wxCommandEvent &) { ShowWeatherZone(map, 6); }

void MyFrame::CmReplacementPool(wxCommandEvent &) {
    if (map)
        map->CmReplacementPool();
}

void MyFrame::CmAirReplacementPool(wxCommandEvent &) {
    if (map)
        map->CmAirReplacementPool();
}

// The Axis report passes 0 and the Allied report passes 1.
void MyFrame::CmAxisStatistics(wxCommandEvent &) {
    if (map)
        map->CmStatistics(0);
}

void MyFrame::CmAlliedStatistics(wxCommandEvent &) {
    if (map)
        map->CmStatistics(1);
}

void MyFrame::CmLosses(wxCommandEvent &) {
    if (map)
        map->CmLosses(0);
}

void MyFrame::CmStackInfo(wxCommandEvent &) {
    if (map)
        map->CmStackInfo();
}

// Resets every unit at once.
void MyFrame::CmAllREsToDefault(wxCommandEvent &) {
    if (map)
        map->CmAllREsToDefault();
}

// No menu item sends this id; it does what its twin does.
void MyFrame::CmAllREsToDefault2(wxCommandEvent &) {
    if (map)
        map->CmAllREsToDefault();
}

void MyFrame::CmAllZOCsToDefault(wxCommandEvent &) {
    if (map)
        map->CmAllZOCsToDefault();
}
