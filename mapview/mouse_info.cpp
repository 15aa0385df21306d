// The info bar's description of the hex under the mouse pointer.
#include "mapview/mouse.h"

#include "mapview/mymap.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/hextype.h"
#include "model/sit.h"

#include <cstdio>

namespace {

// A MyMap side query taking column, row and direction, called through this member pointer on a
// const map.
typedef int (MyMap::*SideQuery)(int, int, int) const;

// Pairs a side query with the text the hexside field shows when the query answers nonzero.
struct SideText {
    SideQuery query;
    const char *text;
};

// The hexside field names the first of these the side has.
const SideText HexsideTexts[] = {
    {&MyMap::IsMajorRiverSide, "Major river"},     {&MyMap::IsRiverSide, "River"},
    {&MyMap::IsNarrowStrait, "Narrow strait"},      {&MyMap::IsSeaSide, "Sea"},
    {&MyMap::IsLakeSide, "Lake"},                   {&MyMap::IsRestrictedWaterSide, "Restr. Water"},
    {&MyMap::IsMountainSide, "Mountain"},           {&MyMap::IsHighMountainSide, "High mountain"},
    {&MyMap::IsHighMountainPassSide, "High mnt pass"}, {&MyMap::IsKarstSide, "Karst"},
    {&MyMap::IsWadiSide, "Wadi"},                   {&MyMap::IsGlacierSide, "Glacier"},
    {&MyMap::IsSaltDesertSide, "Salt desert"},
};

// When the first city's kind has no text here, the side's escarpment
// texts take the field.
const char *city_kind_text(unsigned kind) {
    // Kinds with no case here return null, and other_text then falls through to the side's
    // fortification and escarpment texts.
    switch (kind) {
    case CITY_REFERENCE: return "Reference city";
    case CITY_DOT: return "Dot city";
    case CITY_PARTIAL_HEX: return "Partl hex city";
    case CITY_FULL_HEX: return "Full hex city";
    case CITY_FORTRESS:
    case CITY_FORTRESS2: return "Fortress";
    case CITY_WESTWALL1:
    case CITY_WESTWALL2:
    case CITY_WESTWALL3:
    case CITY_WESTWALL4: return "Westwall fort";
    case CITY_OUVRAGE:
    case CITY_OUVRAGE2: return "Ouvrage";
    case CITY_POINT: return "Point city";
    case CITY_REFERENCE_POINT: return "Reference pt";
    case CITY_IRON: return "Iron resources";
    case CITY_COAL: return "Coal resources";
    case CITY_OASIS: return "Oasis";
    case CITY_OLD_FORTRESS: return "Old fortess";
    case CITY_NEW_FORTRESS: return "New fortress";
    case CITY_GREAT_FORTRESS: return "Great fortress";
    default: return nullptr;
    }
}

const char *hexside_text(const MyMap &m, int c, int r, int dir) {
    // The table is tried in order and the first match wins: a side that is both a major river and
    // a river shows only "Major river".
    for (const SideText &t : HexsideTexts)
        if ((m.*t.query)(c, r, dir))
            return t.text;
    // A side with none of the features leaves the field empty.
    return "";
}

const char *road_text(const MyMap &m, int c, int r, int dir) {
    // The gauge of the hex's situation picks the railroad texts: 0 is narrow, any other value
    // wide.
    const bool narrow = m.GetSit(c, r)->GetGauge() == 0;
    // Light railroad is tested first because it also answers as a road and a railroad; a road
    // across a narrow strait is passed over, so that side shows "Trail" or a railroad text if one
    // holds, else nothing.
    if (m.IsLightRailroadSide(c, r, dir))
        return narrow ? "L.vol RR (nrw.)" : "L.vol RR (wide)";
    if (m.IsRoadSide(c, r, dir) && !m.IsNarrowStrait(c, r, dir))
        return "Road";
    if (m.IsTrailSide(c, r, dir))
        return "Trail";
    if (m.IsRailroadSide(c, r, dir))
        return narrow ? "Railroad (nrw.)" : "Railroad (wide)";
    return "";
}

const char *other_text(const MyMap &m, const MyCity *city, int c, int r, int dir) {
    // Only the first city of the hex's chain counts, and a kind with a text wins over every side
    // feature.
    if (city)
        if (const char *t = city_kind_text(city->GetKind()))
            return t;
    // Fortified comes before the escarpments, and an impassable escarpment before a plain one.
    if (m.IsFortifiedSide(c, r, dir))
        return "Fortified";
    if (m.IsImpEscarpmentSide(c, r, dir))
        return "Imp. escarpment";
    if (m.IsEscarpmentSide(c, r, dir))
        return "Escarpment";
    return "";
}

}  // namespace

std::string WeatherZoneLabel(int zone) {
    // Zones 0 to 6 give one letter (zone 2 gives "C"); every other zone, negative ones too, prints
    // zone minus 10, so zone 12 gives "2" and zone 7 gives "-3".
    if (zone >= 0 && zone <= 6)
        return std::string(1, (char)('A' + zone));
    return std::to_string(zone - 10);
}

InfoBarTexts DescribeHexForInfoBar(const MyMap &m, int c, int r, int dir) {
    InfoBarTexts t;
    const MyHex *h = m.GetHex(c, r);
    // Off the map, or before the hex rows exist, every field stays empty.
    if (!h)
        return t;
    // One buffer serves the map id and then the hex number; snprintf keeps the number within the
    // buffer.
    char buf[HEX_ID_SIZE];
    h->GetMapId(buf, sizeof buf);
    t.mapId = buf;
    // Padded to four digits: hex number 312 shows as "0312".
    snprintf(buf, sizeof buf, "%04d", h->GetHexNumber());
    t.hexNumber = buf;
    const char *terrain = GetHexType(h->GetTerrainType()).name;
    // A terrain type without a name shows as empty instead of building a string from null.
    t.terrain = terrain ? terrain : "";
    t.hexside = hexside_text(m, c, r, dir);
    t.road = road_text(m, c, r, dir);
    // The first city feeds both the other field and the city field.
    const MyCity *city = h->GetCities();
    t.other = other_text(m, city, c, r, dir);
    t.city = city ? city->GetName() : "";
    const int zone = h->GetWeatherZone();
    t.zone = WeatherZoneLabel(zone);
    // The zone's weather name and its ice state, e.g. "<weather>, ice" for a zone under ice.
    t.weather = std::string(WeatherName(ZoneWeather(zone))) + ", " + (ZoneIce(zone) ? "ice" : "no ice");
    return t;
}
