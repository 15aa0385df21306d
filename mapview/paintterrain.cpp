// Layers 1 to 8 of the map: terrain by weather, blends, rivers and canals,
// water sides and relief sides.
#include "mapview/mymap.h"
#include "mapview/paintsettings.h"
#include "mapview/painter.h"
#include "mapview/paintterrain.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/hextype.h"
#include "model/sit.h"

// One row per side drawn by a hex's own painting: SW, SE, W. The numbers are offsets for blends
// and water, as x, y, width and height, then for rivers, then for relief. They are followed by the
// mask slot and the four blend slots. RiverHex pairs these rows by index with its border bits, so
// the order must stay.
const OwnSide OwnSides[3] = {
    {DIR_SW, HS_SW, 0, 24, 16, 16, 0, 29, 0, 24, MB_SW_MASK, MB_SW_CLEAR, MB_SW_ROUGH, MB_SW_FOREST, MB_SW_WOODS},
    {DIR_SE, HS_SE, 16, 24, 16, 16, 16, 29, 16, 24, MB_SE_MASK, MB_SE_CLEAR, MB_SE_ROUGH, MB_SE_FOREST,
     MB_SE_WOODS},
    {DIR_W, HS_W, -8, 2, 16, 28, -3, 2, -8, 2, MB_W_MASK, MB_W_CLEAR, MB_W_ROUGH, MB_W_FOREST, MB_W_WOODS},
};


// Each hex gets one 32 by 32 tile. With ShowWeather off, every hex uses its clear tile.
void MapPainter::PaintTerrain(const HexRange &h) {
    ForHexes(map, RECT_HEXES(h), [&](const MyHex &hex, int, int, int x, int y) {
        const MyHexType &type = GetHexType(hex.GetTerrainType());
        // A zone without weather of its own is clear.
        const HxCanvas *tile =
            ShowWeather ? type.TileForWeather(ZoneWeather(hex.GetWeatherZone())) : type.tiles[TILE_CLEAR];
        Put(tile, x, y, 32, 32);
    });
}

// Blends are drawn in layers: clear pictures with HX_OR, then rough, forest and woods, each masked
// by the side's mask. Each Any test skips its side loop when the hex has no blend of that kind.
void MapPainter::BlendHex(const MyHex &hex, int x, int y) {
    const MapBitmaps &b = *map.bitmaps;
    if (hex.AnyClearBlend())
        for (const OwnSide &s : OwnSides)
            if (hex.HasClearBlend(s.dir))
                Put(b.Get(s.clear), x + s.bx, y + s.by, s.bw, s.bh, HX_OR);
    if (hex.AnyRoughBlend())
        for (const OwnSide &s : OwnSides)
            if (hex.HasRoughBlend(s.dir))
                Masked(b.Get(s.rough), b.Get(s.mask), x + s.bx, y + s.by, s.bw, s.bh);
    if (hex.AnyForestBlend())
        for (const OwnSide &s : OwnSides)
            if (hex.HasForestBlend(s.dir))
                Masked(b.Get(s.forest), b.Get(s.mask), x + s.bx, y + s.by, s.bw, s.bh);
    // A side with both gets the woods picture on top of the two.
    if (hex.AnyBlend())
        for (const OwnSide &s : OwnSides)
            if (hex.HasWoodsBlend(s.dir))
                Masked(b.Get(s.woods), b.Get(s.mask), x + s.bx, y + s.by, s.bw, s.bh);
}

// The wide range covers neighbours whose side pictures reach into the painted area.
void MapPainter::PaintBlends(const HexRange &h) {
    ForHexes(map, WIDE_HEXES(h), [&](const MyHex &hex, int, int, int x, int y) { BlendHex(hex, x, y); });
}

// Ice picks the iced minor-river pictures over plain rivers, but a border on the side overrides
// both. A national border beats an inner border. For example, border flags 8 with ice give the SE
// side the border-river picture.
void MapPainter::RiverHex(const MyHex &hex, int x, int y) {
    const MapBitmaps &b = *map.bitmaps;
    // Bits of a side in the border flags: the national border and the
    // inner border.
    struct BorderBits {
        int border, inner;
    };
    // Rows pair with OwnSides by index: SW (16, 2), SE (8, 1), W (32, 4), the same bits
    // PaintBorders tests.
    const BorderBits bits[3] = {{16, 2}, {8, 1}, {32, 4}};
    const int borders = hex.GetBorderFlags();
    const int ice = ZoneIce(hex.GetWeatherZone());
    for (int i = 0; i < 3; ++i) {
        const OwnSide &s = OwnSides[i];
        if (!hex.HasRiver(s.dir))
            continue;
        int family = ice ? MB_W_MINRIVER_ICE : MB_W_RIVER;
        if (borders & bits[i].border)
            family = MB_W_BORDER_RIVER;
        else if (borders & bits[i].inner)
            family = MB_W_IBORDER_RIVER;
        // SideSlot picks the family's picture for this side, which is put at its own size at the
        // river offset.
        PutOwn(b.Get(SideSlot(family, s)), x + s.rx, y + s.ry);
    }
}

// Four passes, each over every hex before the next: rivers, major rivers, canals, minor canals. A
// later kind therefore lies over an earlier one even across hex edges.
void MapPainter::PaintRivers(const HexRange &h) {
    const MapBitmaps &b = *map.bitmaps;
    ForHexes(map, WIDE_HEXES(h), [&](const MyHex &hex, int, int, int x, int y) {
        if (hex.AnyRiver())
            RiverHex(hex, x, y);
    });
    ForHexes(map, WIDE_HEXES(h), [&](const MyHex &hex, int, int, int x, int y) {
        if (!hex.AnyMajorRiver())
            return;
        const int family = ZoneIce(hex.GetWeatherZone()) ? MB_W_MAJRIVER_ICE : MB_W_MAJOR_RIVER;
        for (const OwnSide &s : OwnSides)
            if (hex.HasMajorRiver(s.dir))
                PutOwn(b.Get(SideSlot(family, s)), x + s.rx, y + s.ry);
    });
    ForHexes(map, WIDE_HEXES(h), [&](const MyHex &hex, int, int, int x, int y) {
        if (hex.AnyCanal())
            for (const OwnSide &s : OwnSides)
                if (hex.HasCanal(s.dir))
                    PutOwn(b.Get(SideSlot(MB_W_CANAL, s)), x + s.rx, y + s.ry);
    });
    ForHexes(map, WIDE_HEXES(h), [&](const MyHex &hex, int, int, int x, int y) {
        if (hex.AnyMinorCanal())
            for (const OwnSide &s : OwnSides)
                if (hex.HasMinorCanal(s.dir))
                    PutOwn(b.Get(SideSlot(MB_W_MINOR_CANAL, s)), x + s.rx, y + s.ry);
    });
}

void MapPainter::WaterHex(const MyHex &hex, int x, int y) {
    const MapBitmaps &b = *map.bitmaps;
    // From zoom step 5 on, water sides use plain pictures and restricted water is not told apart.
    const bool tiny = map.GetZoom() >= 5;
    for (const OwnSide &s : OwnSides) {
        if (!hex.GetWaterSide(s.dir))
            continue;
        if (tiny) {
            // Plain pictures: at these sizes a mask would show nothing.
            const HxCanvas *pic = b.Get(SideSlot(MB_W_WATER, s));
            // The W picture is put with an explicit 16 by 28 size; the SW and SE pictures go
            // through PutOwn at their own size.
            if (s.dir == DIR_W)
                Put(pic, x - 8, y + 2, 16, 28);
            else
                PutOwn(pic, x + s.bx, y + s.by);
        } else {
            // Restricted water uses its own picture family, masked like the blends.
            const int family = hex.HasRestrictedWater(s.dir) ? MB_W_RWATER : MB_W_WATER;
            Masked(b.Get(SideSlot(family, s)), b.Get(s.mask), x + s.bx, y + s.by, s.bw, s.bh);
        }
    }
}

void MapPainter::PaintWaterSides(const HexRange &h) {
    ForHexes(map, WIDE_HEXES(h), [&](const MyHex &hex, int, int, int x, int y) {
        if (hex.AnyWaterSide())
            WaterHex(hex, x, y);
    });
}

void MapPainter::ReliefHex(const MyHex &hex, int x, int y) {
    const MapBitmaps &b = *map.bitmaps;
    struct Family {
        int (MyHex::*any)() const;
        int (MyHex::*has)(int) const;
        int slot;
    };
    // Each family is drawn only when its Any test passes, per side at the relief offset, in table
    // order, so later families lie over earlier ones.
    const Family reliefs[] = {
        {&MyHex::AnyMountain, &MyHex::HasMountain, MB_W_MOUNTAIN},
        {&MyHex::AnyHighMountain, &MyHex::HasHighMountain, MB_W_HIGHMNT},
        {&MyHex::AnyHighMountainPass, &MyHex::HasHighMountainPass, MB_W_HIGHMNTPASS},
        {&MyHex::AnyKarst, &MyHex::HasKarst, MB_W_KARST},
    };
    for (const Family &f : reliefs)
        if ((hex.*f.any)())
            for (const OwnSide &s : OwnSides)
                if ((hex.*f.has)(s.dir))
                    PutOwn(b.Get(SideSlot(f.slot, s)), x + s.lx, y + s.ly);
    // Wadis use fixed slots and places for each side rather than the OwnSides offsets.
    if (hex.AnyWadi()) {
        if (hex.HasWadi(DIR_W))
            PutOwn(b.Get(MB_W_WADI), x - 4, y + 2);
        if (hex.HasWadi(DIR_SW))
            PutOwn(b.Get(MB_SW_WADI), x, y + 29);
        if (hex.HasWadi(DIR_SE))
            PutOwn(b.Get(MB_SE_WADI), x + 16, y + 29);
    }
    // Glacier and salt desert: blocks of a fixed size; west of each at its
    // own place.
    struct Block {
        int (MyHex::*any)() const;
        int (MyHex::*has)(int) const;
        int slot, westX;
    };
    // The side's picture is found by adding HS_SW, HS_SE or HS_W to the family slot. The W block
    // is put at westX: 8 pixels into the neighbour for glacier and 5 for salt desert.
    const Block blocks[] = {{&MyHex::AnyGlacier, &MyHex::HasGlacier, MB_W_GLACIER, -8},
                            {&MyHex::AnySaltDesert, &MyHex::HasSaltDesert, MB_W_SALTDESERT, -5}};
    for (const Block &f : blocks) {
        if (!(hex.*f.any)())
            continue;
        if ((hex.*f.has)(DIR_SW))
            Put(b.Get(f.slot + HS_SW), x, y + 28, 16, 8);
        if ((hex.*f.has)(DIR_SE))
            Put(b.Get(f.slot + HS_SE), x + 16, y + 28, 16, 8);
        if ((hex.*f.has)(DIR_W))
            Put(b.Get(f.slot + HS_W), x + f.westX, y + 2, 10, 28);
    }
}

// ReliefHex runs only for hexes whose side-feature test passes.
void MapPainter::PaintRelief(const HexRange &h) {
    ForHexes(map, WIDE_HEXES(h), [&](const MyHex &hex, int, int, int x, int y) {
        if (hex.HasSideFeatures())
            ReliefHex(hex, x, y);
    });
}
