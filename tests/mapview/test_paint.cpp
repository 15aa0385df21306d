// The map painter on the probe art: which picture ends up at which pixel.
#include "mapview/paintfixture.h"

#include "mapview/mymap.h"
#include "mapview/paintsettings.h"
#include "mapview/stackcounters.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/hextype.h"
#include "model/misc.h"
#include "model/sit.h"

#include <functional>

namespace {

// The buffer is filled with this colour before a repaint, so any pixel the painter leaves alone
// can be found and counted.
const HxColour MAGENTA(255, 0, 255);

// Channel-wise AND, the colour expected where a picture is drawn over the clear tile, e.g. (255,
// 0, 255) And (0, 128, 255) gives (0, 0, 255).
HxColour And(HxColour a, HxColour b) { return HxColour(a.r & b.r, a.g & b.g, a.b & b.b); }

class PaintLayersTest : public PaintTest {
  protected:
    void SetUp() override {
        PaintTest::SetUp();
        map->SetSize(580, 480);
    }
    // Map pixel of a hex's cell corner.
    static int X(int c, int r) { return 32 * c + 16 * (r & 1); }
    static int Y(int r) { return 32 * r; }
};

TEST_F(PaintLayersTest, EveryTerrainTypeInEveryWeather) {
    // Two rows per weather, 17 terrain types in each; the zone of a row is
    // its weather code. Zone 50 has no weather of its own: clear.
    ResizeMap(17, 11);
    for (int w = 0; w < 5; ++w)
        Weather[w] = w;
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 17; ++c) {
            // Row r takes terrain types from (r % 2) * 17 onwards, so two rows cover 34 types; any
            // index from HEX_TYPE_COUNT up falls back to clear. For example, (2, 3) gets type 19.
            Hex(c, r)->SetTerrainType((r % 2) * 17 + c < HEX_TYPE_COUNT ? (r % 2) * 17 + c : TERRAIN_CLEAR);
            // Rows 0 to 9 use zones 0 to 4 in pairs, and Weather[w] = w makes each zone's weather
            // its own code; row 10 uses zone 50.
            Hex(c, r)->SetWeatherZone(r < 10 ? r / 2 : 50);
        }
    const char *const folders[TILE_SLOTS] = {"clear", "mud", "snow", "frost"};
    for (int showWeather : {1, 0}) {
        SCOPED_TRACE(showWeather ? "by weather" : "always clear");
        ShowWeather = showWeather;
        PaintAll();
        for (int r = 0; r < 11; ++r)
            for (int c = 0; c < 17; ++c) {
                const int type = Hex(c, r)->GetTerrainType();
                const MyHexType &t = HexTypes[type];
                const int weather = r < 10 ? r / 2 : WEATHER_CLEAR;
                // Only types with a full set of tiles change with the weather; the others, and
                // every hex when ShowWeather is off, draw from the clear folder.
                const int slot = showWeather && t.tileCount == TILE_SLOTS ? TileSlotForWeather(weather) : TILE_CLEAR;
                const std::string path = std::string("bitmaps/") + folders[slot] + "/" + t.tileFile;
                EXPECT_EQ(Probe(path), At(X(c, r) + 16, Y(r) + 16)) << path << " at " << c << "," << r;
            }
    }
}

TEST_F(PaintLayersTest, HexsideFeaturesOnEachOwnSide) {
    ResizeMap(17, 13);
    struct Place {
        int dx, dy;
    };
    struct Kind {
        const char *file;
        std::function<void(MyHex *, MySit *, int dir)> set;
        Place sw, se, w;
    };
    const Place riverSW{0, 29}, riverSE{16, 29}, riverW{-3, 2};
    const Place reliefSW{0, 24}, reliefSE{16, 24}, reliefW{-8, 2};
    // Setter for a lesser feature: it ORs the side's lower bit (dir >> 3). For the relief kinds,
    // which pass true, it also calls SetSideFeatures.
    auto low = [](int byte, bool summary) {
        return [byte, summary](MyHex *h, MySit *, int dir) {
            h->SetFeatureByte(byte, h->GetFeatureByte(byte) | dir >> 3);
            if (summary)
                h->SetSideFeatures();
        };
    };
    // Setter for a greater feature: it ORs the direction bit itself.
    auto high = [](int byte, bool summary) {
        return [byte, summary](MyHex *h, MySit *, int dir) {
            h->SetFeatureByte(byte, h->GetFeatureByte(byte) | dir);
            if (summary)
                h->SetSideFeatures();
        };
    };
    // Border bits of a side: national border, inner border.
    auto borderBit = [](int dir, bool inner) {
        // Each side has its own national and inner border bits, e.g. southwest gives 16 or 2.
        return dir == DIR_SW ? (inner ? 2 : 16) : dir == DIR_SE ? (inner ? 1 : 8) : (inner ? 4 : 32);
    };
    const Kind kinds[] = {
        {"river", low(HB_RIVER, false), riverSW, riverSE, riverW},
        {"border_river",
         [&](MyHex *h, MySit *s, int dir) {
             low(HB_RIVER, false)(h, s, dir);
             h->SetBorderFlags(borderBit(dir, false));
         },
         riverSW, riverSE, riverW},
        {"iborder_river",
         [&](MyHex *h, MySit *s, int dir) {
             low(HB_RIVER, false)(h, s, dir);
             h->SetBorderFlags(borderBit(dir, true));
         },
         riverSW, riverSE, riverW},
        {"minriver_ice",
         [&](MyHex *h, MySit *s, int dir) {
             low(HB_RIVER, false)(h, s, dir);
             h->SetWeatherZone(6);
         },
         riverSW, riverSE, riverW},
        {"major_river", high(HB_RIVER, false), riverSW, riverSE, riverW},
        {"majriver_ice",
         [&](MyHex *h, MySit *s, int dir) {
             high(HB_RIVER, false)(h, s, dir);
             h->SetWeatherZone(6);
         },
         riverSW, riverSE, riverW},
        {"canal", low(HB_CANAL, false), riverSW, riverSE, riverW},
        {"minor_canal", high(HB_CANAL, false), riverSW, riverSE, riverW},
        {"mountain", low(HB_MOUNTAIN, true), reliefSW, reliefSE, reliefW},
        {"highmnt", high(HB_MOUNTAIN, true), reliefSW, reliefSE, reliefW},
        {"highmntpass", low(HB_PASS, true), reliefSW, reliefSE, reliefW},
        {"karst", high(HB_PASS, true), reliefSW, reliefSE, reliefW},
        {"wadi", low(HB_WADI, true), {0, 29}, {16, 29}, {-4, 2}},
        {"glacier", low(HB_GLACIER, true), {0, 28}, {16, 28}, {-8, 2}},
        {"saltdesert", high(HB_WADI, true), {0, 28}, {16, 28}, {-5, 2}},
    };
    // The ice kinds put their hex in zone 6, and this marks zone 6 icy.
    Ice[6] = 1;
    struct Side {
        int dir;
        const char *prefix;
        // A pointer to a Kind member, so each side reads its own place from every kind.
        Place Kind::*place;
    };
    const Side sides[] = {{DIR_SW, "sw", &Kind::sw}, {DIR_SE, "se", &Kind::se}, {DIR_W, "w", &Kind::w}};
    // One feature per hex, on every other column and row.
    int n = 0;
    for (const Kind &k : kinds)
        for (const Side &s : sides) {
            // The n-th pair of kind and side goes to column 1 + (n % 8) * 2 and row (n / 8) * 2;
            // 15 kinds times 3 sides gives 45 pairs, and the last one, n = 44, lands at (9, 10) on
            // the 17x13 map.
            const int c = 1 + (n % 8) * 2, r = (n / 8) * 2;
            k.set(Hex(c, r), Sit(c, r), s.dir);
            ++n;
        }
    PaintAll();
    n = 0;
    for (const Kind &k : kinds)
        for (const Side &s : sides) {
            const int c = 1 + (n % 8) * 2, r = (n / 8) * 2;
            const Place p = k.*s.place;
            const std::string file = std::string("bitmaps/map/") + s.prefix + "_" + k.file + ".bmp";
            // The expected file is named after the side and the kind, e.g.
            // bitmaps/map/sw_river.bmp, and is probed one pixel inside the place given for that
            // side.
            EXPECT_EQ(Probe(file), At(X(c, r) + p.dx + 1, Y(r) + p.dy + 1)) << file << " in " << c << "," << r;
            ++n;
        }
}

TEST_F(PaintLayersTest, RoadsRailroadsAndOwners) {
    ResizeMap(10, 6);
    // A road on the southeast side of (1, 1), a railroad on the west side
    // of (5, 1) in a hex of wide gauge, one of narrow gauge in (7, 1).
    Hex(1, 1)->SetFeatureByte(HB_ROAD, DIR_SE >> 3);
    Hex(5, 1)->SetFeatureByte(HB_ROAD, DIR_W);
    // Gauge 1 draws with the wide rail pen and gauge 0 with the narrow one; each is checked at its
    // hex's centre.
    Sit(5, 1)->SetGauge(1);
    Hex(7, 1)->SetFeatureByte(HB_ROAD, DIR_W);
    Sit(7, 1)->SetGauge(0);
    map->showHexOwners = 1;
    Sit(2, 4)->SetOwner(SIDE_AXIS);
    Sit(4, 4)->SetOwner(SIDE_ALLIED);
    Sit(6, 4)->SetOwner(SIDE_NEUTRAL);
    Sit(8, 4)->SetOwner(SIDE_AXIS);
    // An axis-owned sea hex must not show the axis owner picture, and the neutral hex shows plain
    // clear terrain.
    Hex(8, 4)->SetTerrainType(TERRAIN_SEA);
    PaintAll();
    EXPECT_EQ(And(Probe("bitmaps/map/se_road.bmp"), ClearTile()), At(X(1, 1) + 24, Y(1) + 20));
    // The centre line starts at the centre of the hex.
    EXPECT_EQ(map->pens.wideRail.colour, At(X(5, 1) + 16, Y(1) + 16));
    EXPECT_EQ(map->pens.narrowRail.colour, At(X(7, 1) + 16, Y(1) + 16));
    EXPECT_EQ(Probe("bitmaps/images/axis.bmp"), At(X(2, 4) + 25, Y(4) + 25));
    EXPECT_EQ(Probe("bitmaps/images/allied.bmp"), At(X(4, 4) + 25, Y(4) + 25));
    EXPECT_EQ(ClearTile(), At(X(6, 4) + 25, Y(4) + 25));
    EXPECT_NE(Probe("bitmaps/images/axis.bmp"), At(X(8, 4) + 25, Y(4) + 25));
}

TEST_F(PaintLayersTest, StacksMarkersAndStatusMarks) {
    ResizeMap(16, 12);
    using stacktest::Plain;
    const HxColour unitColour(10, 200, 30), airColour(30, 10, 200), shipColour(200, 30, 10);
    struct Case {
        const char *name;
        std::function<void(int c, int r)> fill;
        int px, py;  // a pixel of what shows, from the cell's corner
        HxColour want;
    };
    auto marker = [&](int type) {
        return [this, type](int c, int r) { map->InsertUnit(c, r, new sittest::Marker(CNT_MISC, type)); };
    };
    auto image = [](const char *f) { return Probe(std::string("bitmaps/images/") + f); };
    // Each case fills one hex and names a pixel, measured from the cell's corner, and the colour
    // expected there.
    const Case cases[] = {
        {"ground unit", [&](int c, int r) { map->InsertUnit(c, r, new SolidCounter(CNT_UNIT, unitColour)); }, 16,
         16, unitColour},
        {"air group", [&](int c, int r) { map->InsertUnit(c, r, new SolidCounter(CNT_AIRUNIT, airColour)); }, 16,
         16, airColour},
        {"ship", [&](int c, int r) { map->InsertUnit(c, r, new SolidCounter(CNT_SHIP, shipColour)); }, 16, 16,
         shipColour},
        {"unit over air group",
         [&](int c, int r) {
             map->InsertUnit(c, r, new SolidCounter(CNT_AIRUNIT, airColour));
             map->InsertUnit(c, r, new SolidCounter(CNT_UNIT, unitColour));
         },
         16, 16, unitColour},
        {"depth lines", [&](int c, int r) {
             map->InsertUnit(c, r, new SolidCounter(CNT_UNIT, unitColour));
             map->InsertUnit(c, r, new Plain(CNT_NOTE));
         },
         29, 10, HX_BLACK},
        {"fort", marker(MISC_FORT), 8, 6, Probe("bitmaps/images/mapfort.bmp")},
        {"airfield", marker(MISC_PERM_AF6), 8, 6, image("permaf.bmp")},
        {"mulberry", marker(MISC_MULBERRY), 10, 10, image("mulberry.bmp")},
        {"fieldworks", marker(MISC_FIELDWORKS), 8, 6, image("mapfield.bmp")},
        {"improved fort", marker(MISC_IMPROVED_FORT), 8, 6, image("mapimpfort.bmp")},
        {"entrenchment", marker(MISC_ENTRENCHMENT), 8, 6, image("mapent.bmp")},
        {"zeppelin base", marker(MISC_ZEPPELIN_BASE), 8, 6, image("zepbase.bmp")},
        {"balloon barrage", marker(MISC_BALLOON_BARRAGE), 8, 6, image("bal_barrage.bmp")},
        {"contested", marker(MISC_CONTESTED), 8, 6, image("contest.bmp")},
        {"axis mines", [&](int c, int r) { Sit(c, r)->SetAxisMines(3); }, 10, 4,
         And(image("axmine.bmp"), ClearTile())},
        {"note", [&](int c, int r) { map->InsertUnit(c, r, new Plain(CNT_NOTE)); }, 8, 6, image("mapnote.bmp")},
        {"status marker", [&](int c, int r) { map->InsertUnit(c, r, new Plain(CNT_PTS)); }, 8, 6,
         image("mapsp.bmp")},
        {"hit marker", [&](int c, int r) { map->InsertUnit(c, r, new sittest::Marker(CNT_HIT, 2)); }, 8, 6,
         image("maphit.bmp")},
        {"temporary airfield alone", marker(MISC_TEMP_AF), 8, 6, ClearTile()},
        {"air target", [&](int c, int r) { Sit(c, r)->SetAirTarget(1); }, 9, 1, image("airtarget.bmp")},
        {"ground target", [&](int c, int r) { Sit(c, r)->SetTarget(1); }, 21, 1, image("target.bmp")},
        {"axis unsupplied",
         [&](int c, int r) {
             Sit(c, r)->SetOwner(SIDE_AXIS);
             Sit(c, r)->SetSupply(2);
         },
         3, 21, image("axnosupply.bmp")},
        {"allied special supply", [&](int c, int r) { Sit(c, r)->SetSupply(1); }, 3, 21, image("spcsupply.bmp")},
        {"isolated", [&](int c, int r) { Sit(c, r)->SetIsolated(1); }, 12, 21, image("isolated.bmp")},
    };
    const int n = sizeof cases / sizeof cases[0];
    // Case i goes to (1 + (i % 7) * 2, 1 + (i / 7) * 2), so the 24 cases fill columns 1 to 13 and
    // rows 1 to 7, with a blank cell around each.
    for (int i = 0; i < n; ++i)
        cases[i].fill(1 + (i % 7) * 2, 1 + (i / 7) * 2);
    CMV = 1;
    PaintAll();
    for (int i = 0; i < n; ++i) {
        const int c = 1 + (i % 7) * 2, r = 1 + (i / 7) * 2;
        EXPECT_EQ(cases[i].want, At(X(c, r) + cases[i].px, Y(r) + cases[i].py)) << cases[i].name;
    }
    // Hidden combat markers hide the ground target only.
    CMV = 0;
    PaintAll();
    for (int i = 0; i < n; ++i) {
        const int c = 1 + (i % 7) * 2, r = 1 + (i / 7) * 2;
        const std::string name = cases[i].name;
        if (name == "ground target") {
            EXPECT_EQ(ClearTile(), At(X(c, r) + cases[i].px, Y(r) + cases[i].py));
        } else if (name == "air target") {
            EXPECT_EQ(cases[i].want, At(X(c, r) + cases[i].px, Y(r) + cases[i].py));
        }
    }
}

TEST_F(PaintLayersTest, SelectedCountersShowInTheSelectedHex) {
    ResizeMap(6, 6);
    const HxColour selectedColour(90, 90, 250);
    SolidCounter *picked = new SolidCounter(CNT_UNIT, selectedColour);
    LineSelected = picked;
    cur = wxPoint(2, 2);
    // The selected counter belongs to no stack, but once the hex is current and its stack updated,
    // it is what shows at the hex's centre.
    map->UpdateHexStack(2, 2);
    PaintAll();
    EXPECT_EQ(selectedColour, At(X(2, 2) + 16, Y(2) + 16));
    // The selection is cleared before the counter is deleted, so no pointer is left to a freed
    // counter.
    LineSelected = nullptr;
    delete picked;
}

TEST_F(PaintLayersTest, AHexWithEightCitiesShowsSixWithoutAMessage) {
    ResizeMap(6, 6);
    // Dot cities at eight symbol positions; the seventh and eighth are not
    // drawn. Names "-" keep the labels away.
    const int positions[8] = {7, 8, 9, 4, 6, 1, 2, 3};
    for (int pos : positions) {
        MyCity *city = new MyCity;
        city->SetKind(CITY_POINT);
        city->SetSymbolPos(pos);
        city->SetName("-");
        Hex(2, 2)->AppendCity(city);
    }
    PaintAll();  // any message box would fail the test
    const HxColour ink = And(Probe("bitmaps/map/point_city.bmp"), ClearTile());
    // Pixel offsets from (15, 15) for the eight positions, in the order of positions above, e.g.
    // position 7 at (-6, -9); the last two must show the clear tile.
    const int offsets[8][2] = {{-6, -9}, {0, -9}, {6, -9}, {-8, 0}, {8, 0}, {-6, 9}, {0, 9}, {6, 9}};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const HxColour want = i < 6 ? ink : ClearTile();
        EXPECT_EQ(want, At(X(2, 2) + offsets[i][0] + 15, Y(2) + offsets[i][1] + 15));
    }
}

TEST_F(PaintLayersTest, OwnerAndNationalityOutsideTheTablesDrawNeutral) {
    ResizeMap(6, 6);
    OldMapSymbols = 1;
    // Owner 3 has no nationality table; the flag is drawn black on white.
    Sit(2, 2)->SetOwner(3);
    map->InsertUnit(2, 2, new SolidCounter(CNT_UNIT, HX_RED));
    Sit(2, 2)->SetTopNationality(200);
    PaintAll();
    // The flag's frame is black; nothing was read past a table.
    EXPECT_EQ(HX_BLACK, At(X(2, 2) + 6, Y(2) + 4));
}

TEST_F(PaintLayersTest, NothingIsDrawnOutsideTheUpdateRegion) {
    ResizeMap(12, 12);
    PaintAll();
    map->GetBuffer().Clear(MAGENTA);
    const wxRect rect(70, 50, 40, 30);
    // Only the 40x30 rectangle at (70, 50) is refreshed: every pixel inside it must be repainted
    // and every pixel outside it must keep the magenta fill.
    map->Refresh(false, &rect);
    map->Update();
    const HxCanvas &b = map->GetBuffer();
    int inside = 0, outside = 0;
    for (int y = 0; y < b.GetHeight(); ++y)
        for (int x = 0; x < b.GetWidth(); ++x) {
            const bool magenta = b.GetPixel(x, y) == MAGENTA;
            if (rect.Contains(x, y))
                inside += magenta;
            else
                outside += !magenta;
        }
    EXPECT_EQ(0, inside);
    EXPECT_EQ(0, outside);
}

TEST_F(PaintLayersTest, EveryZoomStepCoversTheWindow) {
    ResizeMap(40, 40);
    // At each zoom step the whole window is refreshed over a magenta fill, and no magenta pixel
    // may remain.
    for (float zoom : ZoomSteps) {
        SCOPED_TRACE(zoom);
        map->SetZoom(zoom);
        PaintAll();
        map->GetBuffer().Clear(MAGENTA);
        map->Refresh(false);
        map->Update();
        const HxCanvas &b = map->GetBuffer();
        int left = 0;
        for (int y = 0; y < b.GetHeight(); ++y)
            for (int x = 0; x < b.GetWidth(); ++x)
                left += b.GetPixel(x, y) == MAGENTA;
        EXPECT_EQ(0, left);
    }
    // At half size each map pixel is two window pixels.
    map->SetZoom(0.5f);
    Hex(3, 2)->SetTerrainType(TERRAIN_SEA);
    PaintAll();
    const HxColour sea = Probe(std::string("bitmaps/clear/") + HexTypes[TERRAIN_SEA].tileFile);
    // X(3, 2) = 96 and Y(2) = 64, so the sea hex spans window pixels (194, 130) to (255, 191), and
    // (256, 160) already lies in the clear hex to its east.
    EXPECT_EQ(sea, At(2 * (X(3, 2) + 1), 2 * (Y(2) + 1)));
    EXPECT_EQ(sea, At(2 * (X(3, 2) + 31) + 1, 2 * (Y(2) + 31) + 1));
    EXPECT_EQ(ClearTile(), At(2 * (X(3, 2) + 32), 2 * (Y(2) + 16)));
}

TEST_F(PaintLayersTest, NoGameShowsTheInfoBoxInTheMiddle) {
    // With no game loaded the corner stays white and the info box sits at the buffer's centre.
    Phase = PHASE_NOGAME;
    PaintAll();
    const HxCanvas &b = map->GetBuffer();
    EXPECT_EQ(HX_WHITE, b.GetPixel(0, 0));
    EXPECT_EQ(Probe("bitmaps/images/infobox.bmp"), b.GetPixel(b.GetWidth() / 2, b.GetHeight() / 2));
}

}  // namespace
