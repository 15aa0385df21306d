// Terrain questions about a hexside and about a hex's terrain as a whole.
#include "mapview/mymap.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/hextype.h"
#include "model/sit.h"

namespace {

// Terrain types that no unit may enter, whatever the side.
const int TERRAIN_GLACIER = 13;
const int TERRAIN_SALT_DESERT = 17;
const int TERRAIN_SALT_MARSH = 19;

// The two hexes of a side: the hex looking along `dir`, its neighbour
// looking back along `back`.
struct Side {
    // The hex at (c, r) as given. nb is its neighbour across dir.
    const MyHex *hex;
    const MyHex *nb;
    int dir;
    // dir as seen from nb, taken from MyMap::OppositeDir.
    int back;
};

// False when the hex or its neighbour is off the map, or dir is no direction.
bool side_of(const MyMap *m, int c, int r, int dir, Side *s) {
    // Fields of *s are written only on success. Callers must therefore return on false before
    // reading them.
    int nc, nr;
    if (!m->IsOnMap(c, r) || !m->GetAdjacentHex(dir, c, r, &nc, &nr))
        return false;
    s->hex = m->GetHex(c, r);
    s->nb = m->GetHex(nc, nr);
    s->dir = dir;
    s->back = MyMap::OppositeDir(dir);
    return true;
}

// A pointer to a MyHex member that tests one side direction. It lets either() share the two-hex
// lookup across every feature.
typedef int (MyHex::*SideTest)(int) const;

// The feature lies on whichever of the two hexes owns the side.
int either(const MyMap *m, int c, int r, int dir, SideTest has) {
    Side s;
    if (!side_of(m, c, r, dir, &s))
        return 0;
    // Each hex may record the feature on its own copy of the side: the hex looks along dir and the
    // neighbour looks along back. Either record is enough, and a side with an off-map end gives 0.
    return ((s.hex->*has)(s.dir) || (s.nb->*has)(s.back)) ? 1 : 0;
}

// A side carrying both escarpment marks is fortified, and then neither.
int imp_escarpment(const MyHex *h, int d) { return h->HasImpEscarpment(d) && !h->HasFortifiedSide(d); }

// Terrain of a whole hex that bars entry: the three named types plus sea.
int is_impassable_terrain(int type) {
    return type == TERRAIN_GLACIER || type == TERRAIN_SALT_MARSH || type == TERRAIN_SALT_DESERT ||
           type == TERRAIN_SEA;
}

}  // namespace

// Each side test below is either() with one MyHex predicate. So all of them share its rule of
// returning 0 when the hex or neighbour is off the map.
int MyMap::IsMajorRiverSide(int c, int r, int dir) const { return either(this, c, r, dir, &MyHex::HasMajorRiver); }
int MyMap::IsRiverSide(int c, int r, int dir) const { return either(this, c, r, dir, &MyHex::HasRiver); }
int MyMap::IsMinorCanalSide(int c, int r, int dir) const { return either(this, c, r, dir, &MyHex::HasMinorCanal); }
int MyMap::IsMountainSide(int c, int r, int dir) const { return either(this, c, r, dir, &MyHex::HasMountain); }
int MyMap::IsHighMountainSide(int c, int r, int dir) const {
    return either(this, c, r, dir, &MyHex::HasHighMountain);
}
int MyMap::IsHighMountainPassSide(int c, int r, int dir) const {
    return either(this, c, r, dir, &MyHex::HasHighMountainPass);
}
int MyMap::IsKarstSide(int c, int r, int dir) const { return either(this, c, r, dir, &MyHex::HasKarst); }
// GetWaterSide serves as the predicate, so any nonzero value it returns counts as water.
int MyMap::IsWaterSide(int c, int r, int dir) const { return either(this, c, r, dir, &MyHex::GetWaterSide); }
int MyMap::IsSeaSide(int c, int r, int dir) const { return either(this, c, r, dir, &MyHex::HasSea); }
int MyMap::IsLakeSide(int c, int r, int dir) const { return either(this, c, r, dir, &MyHex::HasLake); }
int MyMap::IsRestrictedWaterSide(int c, int r, int dir) const {
    return either(this, c, r, dir, &MyHex::HasRestrictedWater);
}
int MyMap::IsWadiSide(int c, int r, int dir) const { return either(this, c, r, dir, &MyHex::HasWadi); }
int MyMap::IsSaltDesertSide(int c, int r, int dir) const { return either(this, c, r, dir, &MyHex::HasSaltDesert); }
int MyMap::IsGlacierSide(int c, int r, int dir) const { return either(this, c, r, dir, &MyHex::HasGlacier); }
int MyMap::IsRoadSide(int c, int r, int dir) const { return either(this, c, r, dir, &MyHex::HasRoad); }
int MyMap::IsTrailSide(int c, int r, int dir) const { return either(this, c, r, dir, &MyHex::HasTrail); }
int MyMap::IsRailroadSide(int c, int r, int dir) const { return either(this, c, r, dir, &MyHex::HasRailroad); }
int MyMap::IsLightRailroadSide(int c, int r, int dir) const {
    return either(this, c, r, dir, &MyHex::HasLightRailroad);
}
int MyMap::IsFortifiedSide(int c, int r, int dir) const {
    return either(this, c, r, dir, &MyHex::HasFortifiedSide);
}

int MyMap::IsEscarpmentSide(int c, int r, int dir) const {
    Side s;
    if (!side_of(this, c, r, dir, &s))
        return 0;
    // Unlike the side tests above, this reads only the neighbour's record, looking back across the
    // side. A fortified mark on that same side cancels it.
    return s.nb->HasEscarpment(s.back) && !s.nb->HasFortifiedSide(s.back);
}

int MyMap::IsImpEscarpmentSide(int c, int r, int dir) const {
    Side s;
    if (!side_of(this, c, r, dir, &s))
        return 0;
    // Either hex may carry the mark, and each hex's mark is cancelled only by its own fortified
    // mark.
    return imp_escarpment(s.hex, s.dir) || imp_escarpment(s.nb, s.back);
}

int MyMap::IsNarrowStrait(int c, int r, int dir) const {
    // A water side is a narrow strait when any road, railroad or light railroad crosses it.
    return IsWaterSide(c, r, dir) &&
           (IsRoadSide(c, r, dir) || IsRailroadSide(c, r, dir) || IsLightRailroadSide(c, r, dir));
}

// A narrow strait crossed by a road alone is a ferry, not a bridge.
int MyMap::IsBridgeSide(int c, int r, int dir) const {
    // Either kind of railroad bridges a river or a strait, but a road bridges only a river. For
    // example, a water side with only a road is a strait, so the road is excluded and the result
    // is 0.
    int strait = IsNarrowStrait(c, r, dir);
    if (!IsRiverSide(c, r, dir) && !IsMajorRiverSide(c, r, dir) && !strait)
        return 0;
    return IsRailroadSide(c, r, dir) || IsLightRailroadSide(c, r, dir) || (IsRoadSide(c, r, dir) && !strait);
}

// A minor canal or a fortified side alone leaves the side clear.
int MyMap::IsNonClearSide(int c, int r, int dir) const {
    // IsNarrowStrait is true only on water sides, so it adds no case beyond IsWaterSide.
    return IsMajorRiverSide(c, r, dir) || IsRiverSide(c, r, dir) || IsMountainSide(c, r, dir) ||
           IsHighMountainSide(c, r, dir) || IsHighMountainPassSide(c, r, dir) || IsKarstSide(c, r, dir) ||
           IsWaterSide(c, r, dir) || IsNarrowStrait(c, r, dir) || IsWadiSide(c, r, dir) ||
           IsSaltDesertSide(c, r, dir) || IsGlacierSide(c, r, dir) || IsEscarpmentSide(c, r, dir) ||
           IsImpEscarpmentSide(c, r, dir);
}

int MyMap::IsProhibitedSide(int c, int r, int dir) const {
    // High mountain sides bar the crossing whatever the weather.
    if (IsHighMountainSide(c, r, dir))
        return 1;
    // Karst and passes can be crossed only while the ground is frozen.
    if ((IsKarstSide(c, r, dir) || IsHighMountainPassSide(c, r, dir)) && GetHexWeather(c, r) != WEATHER_FROST)
        return 1;
    // These sides bar entry in any weather.
    if (IsSaltDesertSide(c, r, dir) || IsGlacierSide(c, r, dir) || IsWaterSide(c, r, dir) ||
        IsImpEscarpmentSide(c, r, dir))
        return 1;
    int nc, nr;
    // The neighbour's terrain is read only when both hexes are on the map.
    if (!IsOnMap(c, r) || !GetAdjacentHex(dir, c, r, &nc, &nr))
        return 0;
    // Last, the whole neighbouring hex may bar entry by its terrain. For example, stepping into a
    // sea hex across an otherwise clear side is prohibited.
    return is_impassable_terrain(GetHex(nc, nr)->GetTerrainType());
}

// The flag lives with the hex owning the side: the hex itself for its
// southeast, southwest and west sides, the neighbour for the others.
namespace {
// Returns null when the hex is off the map or the neighbour doesn't exist, leaving *ownDir unset.
// For example, NE from a hex resolves to the neighbour's situation under OppositeDir(NE).
MySit *bridge_owner(const MyMap *m, int c, int r, int dir, int *ownDir) {
    if (!m->IsOnMap(c, r))
        return nullptr;
    if (dir == DIR_SE || dir == DIR_SW || dir == DIR_W) {
        *ownDir = dir;
        return m->GetSit(c, r);
    }
    int nc, nr;
    if (!m->GetAdjacentHex(dir, c, r, &nc, &nr))
        return nullptr;
    *ownDir = MyMap::OppositeDir(dir);
    return m->GetSit(nc, nr);
}
}  // namespace

int MyMap::GetBridgeBreak(int c, int r, int dir) const {
    int own;
    MySit *s = bridge_owner(this, c, r, dir, &own);
    // A side with no owning situation reads as an unbroken bridge.
    return s ? s->GetBridgeBreak(own) : 0;
}

void MyMap::SetBridgeBreak(int c, int r, int dir, int flag) {
    int own;
    // Requests off the map are ignored.
    if (MySit *s = bridge_owner(this, c, r, dir, &own))
        s->SetBridgeBreak(own, flag);
}

int MyMap::HasRiver(int c, int r) const {
    // Shifting left visits each direction bit from DIR_NW up to DIR_W. A river or major river on
    // any one side is enough.
    for (int d = DIR_NW; d <= DIR_W; d <<= 1)
        if (IsMajorRiverSide(c, r, d) || IsRiverSide(c, r, d))
            return 1;
    return 0;
}

// Either kind of railroad on any side makes the hex a railroad hex.
int MyMap::HasRailroad(int c, int r) const {
    for (int d = DIR_NW; d <= DIR_W; d <<= 1)
        if (IsRailroadSide(c, r, d) || IsLightRailroadSide(c, r, d))
            return 1;
    return 0;
}

int MyMap::HasRoad(int c, int r) const {
    for (int d = DIR_NW; d <= DIR_W; d <<= 1)
        if (IsRoadSide(c, r, d))
            return 1;
    return 0;
}

int MyMap::IsCityHex(int c, int r) const {
    const MyHex *h = GetHex(c, r);
    const MyCity *city = h ? h->GetCities() : nullptr;
    // Only city kinds from CITY_REFERENCE through CITY_FULL_HEX count, which depends on the order
    // of those values.
    return city && city->GetKind() >= CITY_REFERENCE && city->GetKind() <= CITY_FULL_HEX;
}

int MyMap::IsCoastalHex(int c, int r) const {
    const MyHex *h = GetHex(c, r);
    // Sea and restricted-water hexes are never coastal, even when they have water sides.
    if (!h || h->GetTerrainType() == TERRAIN_SEA || h->GetTerrainType() == TERRAIN_RESTRICTED_WATER)
        return 0;
    for (int d = DIR_NW; d <= DIR_W; d <<= 1)
        if (IsWaterSide(c, r, d))
            return 1;
    return 0;
}

int MyMap::GetHexWeather(int c, int r) const {
    const MyHex *h = GetHex(c, r);
    // A hex off the map reads as clear weather.
    return h ? ZoneWeather(h->GetWeatherZone()) : WEATHER_CLEAR;
}

int MyMap::HasCoastalCliffs(int c, int r) const {
    const MyHex *h = GetHex(c, r);
    if (!h)
        return 0;
    // The escarpment must be marked on this hex's own copy of a water side. The neighbour's mark
    // is not read here.
    for (int d = DIR_NW; d <= DIR_W; d <<= 1)
        if (IsWaterSide(c, r, d) && h->HasEscarpment(d))
            return 1;
    return 0;
}
