// The map's popup menu in each phase, and the info bar's texts for sample
// hexes.
#include "common/mapwindow.h"

#include "../model/sitcounters.h"

#include "mapview/commands.h"
#include "mapview/mouse.h"
#include "mapview/mymap.h"
#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/misc.h"
#include "model/missions.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/unit.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// SEP stands for a separator in an expected id list: the tests compare only item ids, and
// MenuItemsAndTheirState builds a separator from an item with id 0 and an empty label.
const int SEP = 0;

// The fixture gives a 4x4 map with the axis as current player, so hex (1, 1) counts as own when
// its owner is SIDE_AXIS and as enemy when it is SIDE_ALLIED.
class PopupTest : public MapWindowTest {
  protected:
    void SetUp() override {
        MapWindowTest::SetUp();
        ResizeMap(4, 4);
        CurrentPlayer = SIDE_AXIS;
    }
    void TearDown() override {
        // Selected counters belong to no stack; the test frees them.
        while (Counter *c = LineSelected) {
            // The next link is read before the delete, because the counter cannot be read once it
            // is freed.
            LineSelected = c->GetNext();
            delete c;
        }
        MapWindowTest::TearDown();
    }
    // Reduces a built popup to its ids, so a whole menu compares in one EXPECT_EQ; labels and
    // enabled state are checked separately where a test needs them.
    std::vector<int> Ids(int c, int r) {
        std::vector<int> ids;
        for (const PopupItem &item : BuildMapPopupItems(*map, c, r))
            ids.push_back(item.id);
        return ids;
    }
    // Every popup test opens its menu on hex (1, 1), so this is the only situation record the
    // menus are built from.
    MySit *Sit() { return map->GetSit(1, 1); }
};

// The two info entries that begin every menu in these tests, whatever the phase or owner.
const std::vector<int> BASIC = {CM_HEXINFO, CM_STACKINFO};

// Appends the phase-dependent entries to BASIC, e.g. Basic({SEP, CM_SELECTALL}) gives {CM_HEXINFO,
// CM_STACKINFO, SEP, CM_SELECTALL}.
std::vector<int> Basic(std::vector<int> more) {
    std::vector<int> ids = BASIC;
    ids.insert(ids.end(), more.begin(), more.end());
    return ids;
}

// In movement a stack in an own hex adds Select all and a non-empty selection adds Deselect all,
// each group behind one separator; an enemy hex or an empty own hex gets nothing beyond BASIC.
TEST_F(PopupTest, OrdinaryHexes) {
    Phase = PHASE_MOVEMENT;
    Sit()->SetOwner(SIDE_ALLIED);
    EXPECT_EQ(BASIC, Ids(1, 1)) << "enemy hex";
    Sit()->SetOwner(SIDE_AXIS);
    EXPECT_EQ(BASIC, Ids(1, 1)) << "own empty hex";
    Sit()->AppendCounter(new sittest::Marker(CNT_MISC, MISC_FORT));
    EXPECT_EQ(Basic({SEP, CM_SELECTALL}), Ids(1, 1)) << "own hex with a stack";
    // The selected counter is not in the hex's stack; TearDown deletes it.
    LineSelected = new sittest::Marker(CNT_MISC, MISC_FORT);
    EXPECT_EQ(Basic({SEP, CM_SELECTALL, CM_UNSELECTALL}), Ids(1, 1)) << "stack and selection";
    // With the stack gone only Deselect all is left, and the separator stays because an entry
    // still follows it.
    Sit()->DeleteCounters();
    EXPECT_EQ(Basic({SEP, CM_UNSELECTALL}), Ids(1, 1)) << "selection only";
    // Labels as the menu shows them.
    std::vector<std::string> labels;
    for (const PopupItem &item : BuildMapPopupItems(*map, 1, 1))
        labels.push_back(item.label);
    // These labels belong to the last menu above; the separator's label is empty.
    EXPECT_EQ((std::vector<std::string>{"Hex Info...", "Stack Info...", "", "Deselect all"}), labels);
}

// Each case sets the phase, CMV, the owner and the ground target of hex (1, 1). With CMV 1, Combat
// info is offered, Cancel attack only in an enemy hex and Resolve combat only in the combat
// phases; with CMV 0, combat and reaction combat still give Resolve combat, but with no separator
// before it, and movement gives BASIC alone.
TEST_F(PopupTest, GroundCombatTargets) {
    struct Case {
        const char *what;
        int phase, cmv, owner;
        std::vector<int> ids;
    } cases[] = {
        {"movement, markers shown, enemy hex", PHASE_MOVEMENT, 1, SIDE_ALLIED,
         Basic({SEP, CM_COMBATINFO, CM_CANCELATTACK})},
        {"movement, own hex", PHASE_MOVEMENT, 1, SIDE_AXIS, Basic({SEP, CM_COMBATINFO})},
        {"combat", PHASE_COMBAT, 1, SIDE_ALLIED,
         Basic({SEP, CM_COMBATINFO, CM_CANCELATTACK, CM_RESOLVECOMBAT})},
        {"reaction combat, markers hidden", PHASE_REACT_COMBAT, 0, SIDE_ALLIED, Basic({CM_RESOLVECOMBAT})},
        {"combat, markers hidden", PHASE_COMBAT, 0, SIDE_ALLIED, Basic({CM_RESOLVECOMBAT})},
        {"movement, markers hidden", PHASE_MOVEMENT, 0, SIDE_ALLIED, BASIC},
    };
    // The same hex is reused; each case sets all four of phase, CMV, owner and target again, so no
    // case depends on the one before it.
    for (const Case &k : cases) {
        Phase = k.phase;
        CMV = k.cmv;
        Sit()->SetOwner(k.owner);
        Sit()->SetTarget(1);
        EXPECT_EQ(k.ids, Ids(1, 1)) << k.what;
    }
}

// With an air target, Cancel air attack appears only in an enemy hex whose missions are not on
// demand, and Resolve bombing only in the combat phase; the separator appears even where no air
// entry follows it.
TEST_F(PopupTest, AirTargets) {
    struct Case {
        const char *what;
        int phase, onDemand, owner, aaFired;
        std::vector<int> ids;
    } cases[] = {
        {"enemy hex", PHASE_MOVEMENT, 0, SIDE_ALLIED, 0, Basic({SEP, CM_CANCELAIRATTACK})},
        {"missions on demand", PHASE_MOVEMENT, 1, SIDE_ALLIED, 0, Basic({SEP})},
        {"own hex", PHASE_MOVEMENT, 0, SIDE_AXIS, 0, Basic({SEP})},
        {"combat phase", PHASE_COMBAT, 0, SIDE_ALLIED, 0,
         Basic({SEP, CM_CANCELAIRATTACK, CM_RESOLVEBOMBING})},
        {"reaction phase without interception", PHASE_REACTION, 1, SIDE_ALLIED, 0, Basic({SEP})},
    };
    // The AA-fired flag is set to 0 in every case, so it has no effect on any of these menus.
    for (const Case &k : cases) {
        Phase = k.phase;
        OnDemandAirMissions = k.onDemand;
        Sit()->SetOwner(k.owner);
        Sit()->SetAirTarget(1);
        Sit()->SetAAFired(k.aaFired);
        EXPECT_EQ(k.ids, Ids(1, 1)) << k.what;
    }
    // Both kinds of target: the air group opens with its own separator.
    Phase = PHASE_COMBAT;
    CMV = 1;
    // The last case left missions on demand, which would hide Cancel air attack.
    OnDemandAirMissions = 0;
    Sit()->SetOwner(SIDE_ALLIED);
    // With both targets set, the ground group comes first and the air group follows behind its own
    // separator, which gives two SEP entries.
    Sit()->SetTarget(1);
    EXPECT_EQ(Basic({SEP, CM_COMBATINFO, CM_CANCELATTACK, CM_RESOLVECOMBAT, SEP, CM_CANCELAIRATTACK,
                     CM_RESOLVEBOMBING}),
              Ids(1, 1));
}

// Anti-aircraft guns under an air attack in Combat: Fire AA is offered, and
// greyed once the hex has fired.
TEST_F(PopupTest, FireAAWhereTheHexHasGuns) {
    Phase = PHASE_COMBAT;
    // On-demand missions: as in AirTargets, Cancel air attack is absent, so the guns bring Fire AA
    // in front of Resolve bombing.
    OnDemandAirMissions = 1;
    Sit()->SetOwner(SIDE_ALLIED);
    Sit()->SetAirTarget(1);
    auto *gun = new MyUnit;
    gun->SetType(22);
    gun->SetAA(2);
    Sit()->AppendCounter(gun);
    EXPECT_EQ(Basic({SEP, CM_FIREAA, CM_RESOLVEBOMBING}), Ids(1, 1));
    // The item stays in the menu with the same label whether or not the hex has fired; only its
    // enabled flag changes, true for 0 and false for 1.
    for (int fired : {0, 1}) {
        Sit()->SetAAFired(fired);
        for (const PopupItem &item : BuildMapPopupItems(*map, 1, 1))
            if (item.id == CM_FIREAA) {
                EXPECT_EQ("Fire AA...", item.label);
                EXPECT_EQ(!fired, item.enabled);
            }
    }
}

// An interceptor over the target: its air combat can be resolved in the
// reaction phase.
TEST_F(PopupTest, InterceptionInTheReactionPhase) {
    // Without an interceptor this setup gave Basic({SEP}) in AirTargets; the plane with intercept
    // orders adds Fight air combat.
    Phase = PHASE_REACTION;
    OnDemandAirMissions = 1;
    Sit()->SetOwner(SIDE_ALLIED);
    Sit()->SetAirTarget(1);
    auto *plane = new MyAirUnit;
    plane->SetOrders(MISSION_INTERCEPT);
    Sit()->AppendCounter(plane);
    EXPECT_EQ(Basic({SEP, CM_FIGHTAIRCOMBAT}), Ids(1, 1));
}

TEST_F(PopupTest, SetupAndInitialPhases) {
    Phase = PHASE_SETUP;
    Sit()->SetOwner(SIDE_AXIS);
    // In setup an own empty hex offers Change hex owner and Regauge rail.
    EXPECT_EQ(Basic({SEP, CM_CHANGEHEXOWNER, CM_REGAUGERAIL}), Ids(1, 1));
    // Capacity used up this turn can be restored.
    Sit()->AppendCounter(new sittest::Marker(CNT_MISC, MISC_PERM_AF6));
    // The airfield marker together with used capacity adds Restore AF capacity; the stack's Select
    // all then follows behind a second separator, apart from the setup group.
    Sit()->SetAFCapacity(2);
    EXPECT_EQ(Basic({SEP, CM_CHANGEHEXOWNER, CM_REGAUGERAIL, CM_RESTOREAFCAPACITY, SEP, CM_SELECTALL}),
              Ids(1, 1));
    // An enemy unit in a hex not ours: its owner can't be changed here.
    Sit()->DeleteCounters();
    Sit()->SetOwner(SIDE_ALLIED);
    auto *enemy = new MyUnit;
    enemy->SetSide(SIDE_ALLIED);
    Sit()->AppendCounter(enemy);
    // In an allied hex holding an allied unit, Change hex owner is dropped while Regauge rail
    // stays.
    EXPECT_EQ(Basic({SEP, CM_REGAUGERAIL}), Ids(1, 1));

    Phase = PHASE_INITIAL;
    // The allied hex and its unit from the setup part are still in place here.
    EXPECT_EQ(BASIC, Ids(1, 1)) << "enemy hex";
    Sit()->DeleteCounters();
    Sit()->SetOwner(SIDE_AXIS);
    // In the initial phase an own empty hex offers the two creation entries.
    EXPECT_EQ(Basic({SEP, CM_NEWUNIT, CM_NEWAIRGROUP}), Ids(1, 1));
    Sit()->AppendCounter(new sittest::Marker(CNT_MISC, MISC_FORT));
    LineSelected = new sittest::Marker(CNT_MISC, MISC_FORT);
    // Unlike setup, the selection entries join the creation group here, with no second separator.
    EXPECT_EQ(Basic({SEP, CM_NEWUNIT, CM_NEWAIRGROUP, CM_SELECTALL, CM_UNSELECTALL}), Ids(1, 1));
}

// MakePopupMenu keeps the items' order; an item with id 0 and an empty label becomes a separator,
// and each item's enabled flag becomes its menu state. The unique_ptr owns the menu because no
// window holds it.
TEST_F(PopupTest, MenuItemsAndTheirState) {
    std::vector<PopupItem> items = {
        {CM_HEXINFO, "Hex Info...", true}, {0, "", true}, {CM_FIREAA, "Fire AA...", false}};
    std::unique_ptr<wxMenu> menu(MakePopupMenu(items));
    ASSERT_EQ(3u, menu->GetMenuItemCount());
    EXPECT_EQ("Hex Info...", menu->FindItemByPosition(0)->GetItemLabelText());
    EXPECT_TRUE(menu->FindItemByPosition(1)->IsSeparator());
    EXPECT_TRUE(menu->IsEnabled(CM_HEXINFO));
    EXPECT_FALSE(menu->IsEnabled(CM_FIREAA));
}

// ---- info bar texts ----

class InfoTextTest : public MapWindowTest {
  protected:
    void SetUp() override {
        MapWindowTest::SetUp();
        ResizeMap(4, 4);
    }
    MyHex *Hex(int c, int r) { return map->GetHex(c, r); }
    // Cities are appended in call order; HexIdTerrainCityAndWeather shows that the first one
    // appended gives the city and other texts.
    void AddCity(int c, int r, int kind, const char *name) {
        auto *city = new MyCity;
        city->SetKind(kind);
        city->SetName(name);
        Hex(c, r)->AppendCity(city);
    }
    void Set(int c, int r, int byte, int bits) {
        // Sets bits by OR into the existing byte, so several calls can mark different bits of one
        // byte without clearing those set earlier.
        Hex(c, r)->SetFeatureByte(byte, Hex(c, r)->GetFeatureByte(byte) | bits);
    }
};

TEST_F(InfoTextTest, HexIdTerrainCityAndWeather) {
    // The low byte 7 and the high byte 'B' make the id "7B".
    Hex(1, 2)->SetMapIdWord(7 | 'B' << 8);
    // The hex number is padded to four digits: 312 gives "0312".
    Hex(1, 2)->SetHexNumber(312);
    Hex(1, 2)->SetTerrainType(TERRAIN_CLEAR);
    AddCity(1, 2, CITY_DOT, "K\xf6nigsberg");
    AddCity(1, 2, CITY_FULL_HEX, "Second");
    Hex(1, 2)->SetWeatherZone(2);
    Weather[2] = WEATHER_SNOW;
    Ice[2] = 1;
    // The first city's name becomes the city text and its kind becomes the other text; the second,
    // full-hex city shows in neither field. Weather zone 2 is labelled "C", and snow with ice set
    // gives "Snow, ice".
    InfoBarTexts t = DescribeHexForInfoBar(*map, 1, 2, DIR_E);
    EXPECT_EQ("7B", t.mapId);
    EXPECT_EQ("0312", t.hexNumber);
    EXPECT_EQ("Clear", t.terrain);
    EXPECT_EQ("K\xf6nigsberg", t.city);
    EXPECT_EQ("Dot city", t.other);
    EXPECT_EQ("C", t.zone);
    EXPECT_EQ("Snow, ice", t.weather);
    EXPECT_EQ("", t.hexside);
    EXPECT_EQ("", t.road);

    // An untouched hex: zone 0 is "A", and its weather reads "Clear, no ice".
    InfoBarTexts plain = DescribeHexForInfoBar(*map, 0, 0, DIR_E);
    EXPECT_EQ("", plain.city);
    EXPECT_EQ("", plain.other);
    EXPECT_EQ("A", plain.zone);
    EXPECT_EQ("Clear, no ice", plain.weather);
}

TEST_F(InfoTextTest, ZoneLabels) {
    struct Case {
        int zone;
        const char *label;
    } cases[] = {{0, "A"}, {6, "G"}, {7, "-3"}, {10, "0"}, {11, "1"}, {35, "25"}, {39, "29"}};
    for (const Case &k : cases)
        EXPECT_EQ(k.label, WeatherZoneLabel(k.zone)) << k.zone;
    // Every zone a hex can name gives its texts without upsetting the others.
    for (int zone = 0; zone < 64; ++zone) {
        Hex(1, 1)->SetWeatherZone(zone);
        InfoBarTexts t = DescribeHexForInfoBar(*map, 1, 1, DIR_W);
        EXPECT_EQ(WeatherZoneLabel(zone), t.zone);
        EXPECT_EQ("Clear", t.terrain) << zone;
        EXPECT_FALSE(t.weather.empty()) << zone;
    }
}

// The hexside, road and other fields of one side (the west side of hex
// (1, 1), which that hex owns).
TEST_F(InfoTextTest, HexsideRoadAndOtherTexts) {
    // A side has two bits in each feature byte: its direction bit and that bit shifted three
    // places down. In the cases the lower bit alone gives the lesser feature (River, Mountain,
    // pass, Wadi), and the direction bit gives the greater one (High mountain, Karst, Salt
    // desert), or Major river when both are set.
    const int W = DIR_W, LOW = DIR_W >> 3;
    struct Case {
        const char *what;
        std::vector<std::pair<int, int>> bytes;  // feature byte, bits
        int gauge;
        int cityKind;  // -1 none
        const char *hexside, *road, *other;
    } cases[] = {
        {"nothing", {}, 1, -1, "", "", ""},
        {"river and major river", {{HB_RIVER, LOW | W}}, 1, -1, "Major river", "", ""},
        {"river", {{HB_RIVER, LOW}}, 1, -1, "River", "", ""},
        {"sea crossed by a road", {{HB_WATER, LOW}, {HB_ROAD, LOW}}, 1, -1, "Narrow strait", "", ""},
        {"sea crossed by a railroad", {{HB_WATER, LOW}, {HB_ROAD, W}}, 0, -1, "Narrow strait",
         "Railroad (nrw.)", ""},
        {"sea", {{HB_WATER, LOW}}, 1, -1, "Sea", "", ""},
        {"lake", {{HB_PORT, LOW << 2}}, 1, -1, "Lake", "", ""},
        {"restricted water", {{HB_WATER, LOW}, {HB_PORT, LOW << 2}}, 1, -1, "Restr. Water", "", ""},
        {"mountain", {{HB_MOUNTAIN, LOW}}, 1, -1, "Mountain", "", ""},
        {"high mountain", {{HB_MOUNTAIN, W}}, 1, -1, "High mountain", "", ""},
        {"pass", {{HB_PASS, LOW}}, 1, -1, "High mnt pass", "", ""},
        {"karst", {{HB_PASS, W}}, 1, -1, "Karst", "", ""},
        {"wadi", {{HB_WADI, LOW}}, 1, -1, "Wadi", "", ""},
        {"glacier", {{HB_GLACIER, LOW}}, 1, -1, "Glacier", "", ""},
        {"salt desert", {{HB_WADI, W}}, 1, -1, "Salt desert", "", ""},
        {"light railroad, wide", {{HB_ROAD, LOW | W}}, 1, -1, "", "L.vol RR (wide)", ""},
        {"light railroad, narrow", {{HB_ROAD, LOW | W}}, 0, -1, "", "L.vol RR (nrw.)", ""},
        {"road over a river", {{HB_ROAD, LOW}, {HB_RIVER, LOW}}, 1, -1, "River", "Road", ""},
        {"trail and railroad", {{HB_TRAIL, LOW}, {HB_ROAD, W}}, 1, -1, "", "Trail", ""},
        {"railroad, wide", {{HB_ROAD, W}}, 1, -1, "", "Railroad (wide)", ""},
        {"escarpment facing the hex", {}, 1, -1, "", "", "Escarpment"},
        {"a city's kind comes first", {}, 1, CITY_WESTWALL3, "", "", "Westwall fort"},
        {"a map text leaves the side's text", {}, 1, CITY_MAPTEXT_BIG, "", "", "Escarpment"},
        {"old fortress", {}, 1, CITY_OLD_FORTRESS, "", "", "Old fortess"},
    };
    for (const Case &k : cases) {
        // The map is freed and allocated again for each case, so no bits or cities carry over from
        // the case before.
        map->FreeMap();
        map->AllocMap();
        for (auto &b : k.bytes)
            Set(1, 1, b.first, b.second);
        if (std::string(k.other) == "Escarpment")
            Set(0, 1, HB_ESCARPMENT, DIR_E);  // the western neighbour's mark facing back
        if (k.cityKind >= 0)
            AddCity(1, 1, k.cityKind, "x");
        // Gauge 1 reads as wide and 0 as narrow in the railroad texts.
        map->GetSit(1, 1)->SetGauge(k.gauge);
        InfoBarTexts t = DescribeHexForInfoBar(*map, 1, 1, W);
        EXPECT_EQ(k.hexside, t.hexside) << k.what;
        EXPECT_EQ(k.road, t.road) << k.what;
        EXPECT_EQ(k.other, t.other) << k.what;
    }
}

TEST_F(InfoTextTest, FortifiedAndImpassableSides) {
    // Hex (1, 1)'s own marks on its east side.
    Set(1, 1, HB_ESCARPMENT, DIR_E);
    Set(1, 1, HB_GLACIER, 0x08);  // impassable east
    // On its own east side, hex (1, 1) has both the escarpment mark and the impassable bit, and
    // that gives "Fortified".
    EXPECT_EQ("Fortified", DescribeHexForInfoBar(*map, 1, 1, DIR_E).other);
    Set(1, 1, HB_ESCARPMENT, 0);
    // The byte is cleared outright, which leaves only the impassable bit: "Imp. escarpment".
    map->GetHex(1, 1)->SetFeatureByte(HB_ESCARPMENT, 0);
    EXPECT_EQ("Imp. escarpment", DescribeHexForInfoBar(*map, 1, 1, DIR_E).other);
    // The hex's own plain escarpment mark is no escarpment.
    map->GetHex(1, 1)->SetFeatureByte(HB_GLACIER, 0);
    Set(1, 1, HB_ESCARPMENT, DIR_E);
    // Unlike the neighbour's facing mark in HexsideRoadAndOtherTexts, a mark on the hex's own side
    // gives no text.
    EXPECT_EQ("", DescribeHexForInfoBar(*map, 1, 1, DIR_E).other);
}

}  // namespace
