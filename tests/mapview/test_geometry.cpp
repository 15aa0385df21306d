// Where hexes lie on the map and in the window, which hex lies beyond each
// hexside, and how positions become hexes and hexsides at every zoom step.
#include "common/mapwindow.h"

#include "mapview/mymap.h"
#include "model/hex.h"

namespace {

class GeometryTest : public MapWindowTest {};

TEST_F(GeometryTest, CellCornersOfEvenAndOddRows) {
    struct Case {
        int c, r, x, y;
    } cases[] = {
        {0, 0, 0, 0}, {1, 0, 32, 0}, {0, 1, 16, 32}, {1, 1, 48, 32}, {3, 2, 96, 64}, {39, 39, 1264, 1248},
    };
    for (const Case &k : cases) {
        int x = k.c, y = k.r;
        map->HexToPixel(x, y);
        EXPECT_EQ(k.x, x) << k.c << "," << k.r;
        EXPECT_EQ(k.y, y) << k.c << "," << k.r;
    }
}

TEST_F(GeometryTest, PixelToHexWithoutScrolling) {
    struct Case {
        int x, y, c, r;
    } cases[] = {
        {5, 40, 0, 1},    // the half cell left of an odd row belongs to column 0
        {40, 5, 1, 0},    //
        {31, 31, 0, 0},   // last pixel of the first cell
        {32, 31, 1, 0},   //
        {47, 32, 0, 1},   // odd row: cell of column 0 ends at 47
        {48, 32, 1, 1},   //
        {0, 64, 0, 2},    // even row again
        {1279, 1279, 39, 39},
    };
    for (const Case &k : cases) {
        int c = k.x, r = k.y;
        map->PixelToHex(c, r);
        EXPECT_EQ(k.c, c) << k.x << "," << k.y;
        EXPECT_EQ(k.r, r) << k.x << "," << k.y;
    }
}

// The scroll origin is in window pixels and the view positions in map
// pixels: with the view scrolled to map pixel (640, 960) the same view
// positions name the same hexes at every zoom step.
TEST_F(GeometryTest, PixelToHexAndBackAtEveryZoomStep) {
    ResizeMap(400, 400);
    struct Case {
        int x, y, c, r;
    } cases[] = {
        {10, 10, 20, 30},  // map pixel (650, 970), even row
        {5, 40, 19, 31},   // (645, 1000), odd row
        {40, 40, 20, 31},  // (680, 1000)
    };
    for (float z : ZoomSteps) {
        SCOPED_TRACE(z);
        map->SetZoom(z);
        map->SetMapScrollbars(640, 960);
        int vx, vy;
        map->GetViewStart(&vx, &vy);
        EXPECT_EQ((int)(640 / z), vx);
        EXPECT_EQ((int)(960 / z), vy);
        for (const Case &k : cases) {
            int c = k.x, r = k.y;
            map->PixelToHex(c, r);
            EXPECT_EQ(k.c, c) << k.x << "," << k.y;
            EXPECT_EQ(k.r, r) << k.x << "," << k.y;
            // The centre of the hex's cell names the hex again.
            int x = c, y = r;
            map->HexToPixel(x, y);
            int cc = x + 16, cr = y + 16;
            map->PixelToHex(cc, cr);
            EXPECT_EQ(c, cc);
            EXPECT_EQ(r, cr);
        }
    }
}

TEST_F(GeometryTest, NeighboursAtTheMapEdges) {
    ResizeMap(5, 4);
    struct Case {
        int dir, c, r, nc, nr, onMap;
    } cases[] = {
        // top-left hex (even row)
        {DIR_NW, 0, 0, -1, -1, 0},
        {DIR_NE, 0, 0, 0, -1, 0},
        {DIR_E, 0, 0, 1, 0, 1},
        {DIR_SE, 0, 0, 0, 1, 1},
        {DIR_SW, 0, 0, -1, 1, 0},
        {DIR_W, 0, 0, -1, 0, 0},
        // first hex of an odd row
        {DIR_NW, 0, 1, 0, 0, 1},
        {DIR_NE, 0, 1, 1, 0, 1},
        {DIR_SW, 0, 1, 0, 2, 1},
        {DIR_W, 0, 1, -1, 1, 0},
        // last hex of an odd row, the bottom row
        {DIR_NE, 4, 3, 5, 2, 0},
        {DIR_E, 4, 3, 5, 3, 0},
        {DIR_SE, 4, 3, 5, 4, 0},
        {DIR_SW, 4, 3, 4, 4, 0},
        {DIR_NW, 4, 3, 4, 2, 1},
        {DIR_W, 4, 3, 3, 3, 1},
        // last hex of an even row
        {DIR_NE, 4, 2, 4, 1, 1},
        {DIR_SE, 4, 2, 4, 3, 1},
        {DIR_E, 4, 2, 5, 2, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << "dir " << k.dir << " of " << k.c << "," << k.r);
        int nc = 99, nr = 99;
        EXPECT_EQ(k.onMap, map->GetAdjacentHex(k.dir, k.c, k.r, &nc, &nr));
        EXPECT_EQ(k.nc, nc);
        EXPECT_EQ(k.nr, nr);
    }
    for (int bad : {0, 3, 64, -1}) {
        int nc = 99, nr = 99;
        EXPECT_EQ(0, map->GetAdjacentHex(bad, 2, 2, &nc, &nr));
        EXPECT_EQ(99, nc);
        EXPECT_EQ(99, nr);
    }
}

// A hex keeps its southeast, southwest and west sides; each of its other
// three sides is the opposite side of the neighbour across it. Crossing a
// side and then its opposite side comes back, in either row parity.
TEST_F(GeometryTest, EverySideIsTheOppositeSideOfTheNeighbour) {
    ResizeMap(6, 6);
    for (int r : {2, 3})
        for (int dir : {DIR_NW, DIR_NE, DIR_E, DIR_SE, DIR_SW, DIR_W}) {
            int nc, nr, bc, br;
            ASSERT_EQ(1, map->GetAdjacentHex(dir, 2, r, &nc, &nr));
            const int back = MyMap::OppositeDir(dir);
            ASSERT_EQ(1, map->GetAdjacentHex(back, nc, nr, &bc, &br));
            EXPECT_EQ(2, bc) << dir << " row " << r;
            EXPECT_EQ(r, br) << dir << " row " << r;
            EXPECT_EQ(dir, MyMap::OppositeDir(back));
            EXPECT_EQ(back, MyMap::ReverseDir(dir));
        }
    for (int bad : {0, 3, 64, 7, -8})
        EXPECT_EQ(0, MyMap::OppositeDir(bad)) << bad;
}

TEST_F(GeometryTest, NearestHexsideOfAPosition) {
    struct Case {
        int dx, dy, dir;
    } cases[] = {
        {0, 0, DIR_NW},   {15, 9, DIR_NW},  {15, 10, DIR_W},  {0, 21, DIR_W},   {15, 22, DIR_SW},
        {0, 31, DIR_SW},  {16, 9, DIR_NE},  {31, 0, DIR_NE},  {16, 10, DIR_E},  {31, 21, DIR_E},
        {16, 22, DIR_SE}, {31, 31, DIR_SE},
    };
    ResizeMap(400, 400);
    for (float z : {1.0f, 2.0f}) {
        map->SetZoom(z);
        map->SetMapScrollbars(640, 960);
        for (int c : {21, 22})
            for (int r : {30, 31})
                for (const Case &k : cases) {
                    int x = c, y = r;
                    map->HexToPixel(x, y);
                    EXPECT_EQ(k.dir, map->GetHexsideAt(x + k.dx, y + k.dy))
                        << "zoom " << z << " hex " << c << "," << r << " offset " << k.dx << "," << k.dy;
                }
    }
}

TEST_F(GeometryTest, ReplayLettersOfTheDirections) {
    const struct {
        int dir;
        char letter;
    } cases[] = {{DIR_NW, 'f'}, {DIR_NE, 'c'}, {DIR_E, 'a'}, {DIR_SE, 'b'}, {DIR_SW, 'e'}, {DIR_W, 'd'}};
    for (const auto &k : cases) {
        EXPECT_EQ(k.letter, dir2replay(k.dir));
        EXPECT_EQ(k.dir, replay2dir(k.letter));
    }
    wxTEST_DIALOG(EXPECT_EQ(0, dir2replay(3)),
                  ExpectMessage("BUG: dir2replay: illegal dir\nplease report this bug", "HXM", wxOK, wxID_OK));
    wxTEST_DIALOG(EXPECT_EQ(0, replay2dir('g')),
                  ExpectMessage("BUG: replay2dir: illegal dir\nplease report this bug", "HXM", wxOK, wxID_OK));
}

}  // namespace
