// What the mouse on the map shows and offers: the info bar's texts for the
// hex under the pointer and the items of the map's popup menu. Both are
// built apart from the event handlers so that they can be looked at.
#pragma once

#include <string>
#include <vector>

class MyMap;
class wxMenu;

// The info bar's texts, all bytes (Latin-1).
struct InfoBarTexts {
    std::string mapId, hexNumber, terrain, hexside, other, road, city, zone, weather;
};

// The texts for hex (c, r), which must lie on the map, and its hexside dir
// (the one nearest the pointer).
InfoBarTexts DescribeHexForInfoBar(const MyMap &map, int c, int r, int dir);

// The zone label of a weather zone: "A" to "G" for zones 0 to 6, the zone
// number minus 10 after that.
std::string WeatherZoneLabel(int zone);

// One item of the popup menu; id 0 stands for a separator.
struct PopupItem {
    int id;
    std::string label;
    bool enabled;
};

// The items the popup menu offers for hex (c, r) in the current phase.
std::vector<PopupItem> BuildMapPopupItems(const MyMap &map, int c, int r);
// A menu holding the items.
wxMenu *MakePopupMenu(const std::vector<PopupItem> &items);
