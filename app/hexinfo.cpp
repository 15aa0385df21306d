// Hex Info, the report of everything the selected hex is and holds, and the
// map-size report.
#include "mapview/mymap.h"

#include "dialogs/hexdlg.h"
#include "mapview/mouse.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/hextype.h"
#include "model/hxmmessage.h"
#include "model/rulevalues.h"
#include "model/sit.h"

#include <wx/msgdlg.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Terrain type numbers that add the infantry exception to "Attacker halved".
const int TT_JUNGLE = 23, TT_JUNGLE_ROUGH = 24, TT_JUNGLE_SWAMP = 26;

// Any owner other than the two sides, including an unknown value, reads Neutral.
const char *owner_text(int owner) {
    switch (owner) {
    case SIDE_AXIS: return "Axis";
    case SIDE_ALLIED: return "Allied";
    default: return "Neutral";
    }
}

// Types outside PORT_MINOR to PORT_GREAT give the empty string. A hex without a port therefore
// adds no text.
const char *port_type_text(int type) {
    static const char *const names[] = {"", "Minor Port", "Standard Port", "Major Port", "Great Port"};
    return type >= PORT_MINOR && type <= PORT_GREAT ? names[type] : "";
}

// The cities' lines, the effect flags and the clear-weather costs of the
// hex, with room for every city's whole line.
std::string describe_cities(const MyHex &hex, int *effects) {
    // One byte for the terminating null, then the prefix, the name and one separator for each
    // city. For example, one city with a 4-character prefix named "Riga" needs 1 + 4 + 4 + 1 = 10
    // bytes.
    size_t size = 1;
    for (const MyCity *c = hex.GetCities(); c; c = c->GetNext())
        size += strlen(CityKindPrefix(c->GetKind())) + strlen(c->GetName()) + 1;
    std::vector<char> text(size);
    int dieMod, costs[MOVE_CLASSES];
    // The die modifier and the movement costs are discarded here. Only the text and the effect
    // flags are kept.
    hex.DescribeCities(&dieMod, effects, costs, text.data(), text.size());
    return text.data();
}

// The combat effect lines, in the order players read them on the chart.
std::string effect_lines(int effects, int terrain) {
    // "No effects" stands alone: any other flags set with it are not listed.
    if (effects & TEF_NO_EFFECTS)
        return "    -No effects\n";
    std::string out;
    if (effects & TEF_ATTACKER_QUARTERED)
        out += "    -Attacer quartered\n";
    // Both exception lines hang on the halving. Without TEF_ATTACKER_HALVED, neither is printed.
    if (effects & TEF_ATTACKER_HALVED) {
        out += "    -Attacker halved\n";
        if (terrain == TT_JUNGLE || terrain == TT_JUNGLE_ROUGH || terrain == TT_JUNGLE_SWAMP)
            out += "    -Exception: Infantry attacker NOT halved\n";
        if (!(effects & TEF_MOUNTAIN_HALVED_TOO))
            out += "    -Exception: Mountain attacker NOT halved\n";
    }
    if (effects & TEF_CM_HALVED)
        out += "    -C/M attacker halved\n";
    if (effects & TEF_ARTILLERY_HALVED)
        out += "    -Attacing artillery halved\n";
    if (effects & TEF_GS_HALVED)
        out += "    -Ground support halved\n";
    if (effects & TEF_NO_AEC)
        out += "    -No AEC\n";
    if (effects & TEF_FREEZES)
        out += "    -Freezes in winter\n";
    return out;
}

}  // namespace

// Needs a selected hex. It builds two results at once: the long message text t, and the short
// per-field texts in HexInfoTexts, which keep their values after the message box closes.
void MyMap::CmHexInfo() {
    if (!IsCurHexValid()) {
        ShowSelectHexFirst();
        return;
    }
    const int c = cur.x, r = cur.y;
    const MyHex &hex = *GetHex(c, r);
    const MySit &sit = *GetSit(c, r);
    HexInfoRecord &f = HexInfoTexts;

    // Filled by describe_cities with the combat effect flags of the hex's cities.
    int effects = 0;
    const std::string cities = describe_cities(hex, &effects);
    std::string dieModText;
    // Fills dieModText with the explanation shown beside the number.
    const int dieMod = CalcTerrainDieMod(c, r, &dieModText);
    char id[HEX_ID_SIZE];
    hex.GetHexId(id, sizeof id);
    const std::string coords = StrPrintf(" (%d, %d)", c, r);
    const int zone = hex.GetWeatherZone();
    const int weather = ZoneWeather(zone), ice = ZoneIce(zone);
    // Zones past G belong to the sister series and go by number.
    const std::string zoneLabel = WeatherZoneLabel(zone);
    const int terrain = hex.GetTerrainType();
    const MyHexType &type = GetHexType(terrain);
    const char *terrainName = type.name ? type.name : "";
    // The weather class picks the column of the terrain's movement point table used below.
    const int weatherClass = WeatherClass(weather);

    f.terrain = terrain;
    f.fields[0] = coords;
    f.fields[1] = terrainName;
    f.fields[2] = owner_text(sit.GetOwner());
    // The short form of the weather line, for example "<weather>, no ice [WZ A]".
    f.fields[3] = StrPrintf("%s, %sice [WZ %s]", WeatherName(weather), ice ? "" : "no ", zoneLabel.c_str());

    std::string t = StrPrintf("******************************************************************\nHex: %s%s\n"
                              "Terrain:\t%s\nOwner:\t%s\n\nWeather:\t%s, rivers and lakes are %s [WZ %s]\n\n",
                              id, coords.c_str(), terrainName, f.fields[2].c_str(), WeatherName(weather),
                              ice ? "frozen" : "not frozen", zoneLabel.c_str());
    if (!cities.empty())
        t += cities + "\n";

    f.fields[4] = "-";
    if (HasRailroad(c, r)) {
        // Gauge 1 is wide; any other value reads narrow.
        const bool wide = sit.GetGauge() == 1;
        t += wide ? "Rail gauge:  wide\n" : "Rail gauge:  narrow\n";
        f.fields[4] = wide ? "Wide" : "Narrow";
        if (sit.IsRailBroken()) {
            t += "Railroad is broken!!\n";
            f.fields[4] += ", broken!!\n";
        }
    }

    // Only 1 or 2 hits get a line. Any other count, zero included, gives "-" and no text.
    switch (sit.GetHarassmentHits()) {
    case 1:
        t += "1 harassment hit!!\n";
        f.fields[5] = "+1 MP";
        break;
    case 2:
        t += "2 harassment hits!!\n";
        f.fields[5] = "+2 MP's";
        break;
    default: f.fields[5] = "-"; break;
    }

    t += "\nCombat effects:\n" + effect_lines(effects, terrain);
    t += StrPrintf("Defence modifier:\t%d (%s)\n", dieMod, dieModText.c_str());
    if (HasCoastalCliffs(c, r))
        t += "Coastal cliffs, attacker making amphibious landing halved\n";

    f.fields[6] = "-";
    const int afCapacity = GetAFCapacity(c, r);
    // Shown when either value is set. An airfield with capacity 0 but 2 hits still gets its line.
    if (afCapacity > 0 || sit.GetAFHits() > 0) {
        const std::string hits =
            StrPrintf("%d hits, capacity: %d (%d left)", sit.GetAFHits(), afCapacity, GetFreeAFCapacity(c, r));
        t += StrPrintf("\nAirfield, %d hits, Capacity: %d (%d left)", sit.GetAFHits(), afCapacity,
                       GetFreeAFCapacity(c, r));
        f.fields[6] = hits;
    }

    f.fields[7] = "-";
    const int portType = hex.GetPortType();
    const bool mulberry = sit.HasMulberry();
    // A mulberry alone is enough to show the port section, even on a hex without a port type.
    if ((portType >= PORT_MINOR && portType <= PORT_GREAT) || mulberry) {
        const int kind = hex.GetPortKind();
        // "Left" is the free capacity less the usage. Free capacity 6 with usage 2 shows
        // "capacity: 6 (4 left)".
        const int capacity = GetFreePortCapacity(c, r);
        const std::string hits = StrPrintf("%d hits, capacity: %d (%d left)", sit.GetPortHits(), capacity,
                                           capacity - sit.GetPortUsage());
        t += "\n";
        t += kind == PORTKIND_ARTIFICIAL ? "Artifical " : kind == PORTKIND_STRONG_NATURAL ? "Strong natural " : "";
        t += port_type_text(portType);
        if (mulberry)
            t += "\nMulberry";
        t += ", " + hits;
        f.fields[7] = kind == PORTKIND_ARTIFICIAL         ? "Artifical "
                      : kind == PORTKIND_STRONG_NATURAL ? "Strong Natural  "
                                                        : "";
        f.fields[7] += port_type_text(portType);
        if (mulberry)
            f.fields[7] += "mulberry";
        f.fields[7] += "\n" + hits;
    }
    // Checked apart from the port section, so the line appears even when that section was skipped.
    if (sit.IsPortDestroyed())
        t += "\nPort is destroyed!";
    // Only a hex with coastal defence points above zero gets the line.
    if (const int cd = CalcCoastalDefence(c, r))
        t += StrPrintf("\n%d points coastal defences, %d hits", cd, sit.GetCDHits());

    // Field 9 reuses the city text built at the start, or "-" for a hex without cities.
    f.fields[9] = hex.GetCities() ? cities : "-";

    // When the swamp rule applies, motorized and artillery units show the text "1/2MP+1" instead
    // of a table value.
    const bool swampRule = terrain == TERRAIN_SWAMP && !MP6Swamp;
    t += "\n\nMovement points:\n    -Normal:\t" + std::to_string(type.GetMP(weatherClass, MC_NORMAL));
    t += "\n    -Mot/Art:\t" + (swampRule ? std::string("1/2MP+1") : std::to_string(type.GetMP(weatherClass, MC_MOT)));
    t += "\n    -Light:     \t" + std::to_string(type.GetMP(weatherClass, MC_LIGHT));
    t += "\n    -Cavalry:\t" + std::to_string(type.GetMP(weatherClass, MC_CAV));
    t += "\n    -Mountain:\t" + std::to_string(type.GetMP(weatherClass, MC_MOUNTAIN));
    t += "\n    -Ski:\t\t" + std::to_string(type.GetMP(weatherClass, MC_SKI));

    ShowMessageBox(t, "Hex info", wxOK);
}

// Counts hexes holding at least one city, so each such hex is charged one MyCity size whatever its
// number of cities.
void MyMap::ShowMapInfo() {
    long cityHexes = 0;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            if (GetHex(c, r)->GetCities())
                ++cityHexes;
    // Widened to long before multiplying, so the products are computed in long. A 100 by 50 map
    // gives 5000 hexes.
    const long hexes = (long)width * height;
    const long terrainBytes = hexes * (long)sizeof(MyHex);
    const long cityBytes = cityHexes * (long)sizeof(MyCity);
    const long sitBytes = hexes * (long)sizeof(MySit);
    // The label says Kb: the total is shown in kilobytes.
    const long totalKb = (terrainBytes + cityBytes + sitBytes) / 1024;
    // Sizes come from sizeof, so they follow the build, not the scenario's contents.
    ShowMessageBox(StrPrintf("Map size is %dx%d.\nSize of one hex is %ld bytes.\nWhole map takes %ld bytes\n"
                             "There are %ld cities, %d bytes each -> %ld bytes\n"
                             "%ld bytes of dynamic data (%ld bytes per hex)\n\nTOTAL %ld Kb",
                             width, height, (long)sizeof(MyHex), terrainBytes, cityHexes, (int)sizeof(MyCity),
                             cityBytes, sitBytes, (long)sizeof(MySit), totalKb),
                   "Map info", wxOK);
}
