/*
 * Lays out every art file whose path starts with the filter, folder by folder, each picture scaled
 * up by the zoom with its name beneath. It can then append four preview maps and rows of unit
 * counters built from the same pictures. ContactSheet first computes every position and the total
 * height, so the sheet canvas is created at its final size before anything is drawn. For the
 * previews, Pictures paints each file once by path and caches it. draw_map builds a hex map from
 * preview_hexes in layered passes, and draw_counter composes a counter from a unit symbol and a
 * size mark.
 */
#include "tools/paint/sheet.h"

#include "tools/paint/art.h"

#include <algorithm>
#include <map>

namespace paint {

namespace {

const Col kSheetBg(250, 250, 250), kFrameCol(200, 200, 200), kNameCol(40, 40, 40);

// Draws the whole of src scaled by the whole factor z with its top-left at (dx, dy); at z = 2 a 13
// x 11 symbol covers 26 x 22 pixels.
void stretch(HxCanvas &dst, int dx, int dy, const HxCanvas &src, int z) {
    dst.StretchBlit(dx, dy, z * src.GetWidth(), z * src.GetHeight(), src, 0, 0, src.GetWidth(), src.GetHeight());
}

// Keeps the trailing slash, so "bitmaps/map/hit.bmp" gives "bitmaps/map/". A path without a slash
// gives an empty string, which equals ContactSheet's starting folder, so such files get no heading
// of their own.
std::string folder_of(const std::string &path) {
    size_t k = path.rfind('/');
    return k == std::string::npos ? "" : path.substr(0, k + 1);
}

// The part after the last slash, or the whole path if it has none.
std::string name_of(const std::string &path) {
    size_t k = path.rfind('/');
    return k == std::string::npos ? path : path.substr(k + 1);
}

// ---- preview maps ----

// Pictures by path, drawn on first use.
class Pictures {
  public:
    // index stores pointers into files, so that vector must outlive this object and must not grow
    // while it is in use; with duplicate paths the last file wins.
    explicit Pictures(const std::vector<ArtFile> &files) {
        for (const ArtFile &f : files)
            index[f.path] = &f;
    }
    // A path is painted at most once. Because std::map never moves its elements, a returned
    // reference stays valid across later calls, which draw_map relies on when it holds a mask
    // while fetching other pictures.
    const HxCanvas &get(const std::string &path) {
        auto it = cache.find(path);
        if (it != cache.end())
            return it->second;
        // The entry is inserted before painting; a path missing from index leaves this default
        // canvas cached and returns it unpainted.
        HxCanvas &c = cache[path];
        auto f = index.find(path);
        if (f != index.end()) {
            c.Create(f->second->w, f->second->h);
            f->second->paint(c);
        }
        return c;
    }

  private:
    std::map<std::string, const ArtFile *> index;
    std::map<std::string, HxCanvas> cache;
};

// One hex of a preview map. Side features are letters, per own side (west,
// southwest, southeast):
//   r river  R major river  B border river  c canal  n minor canal  d wadi
//   w water  q restricted water  m mountain  h high mountain  p pass  k karst
//   g glacier  s salt desert  o road  b border  i inner border
//   C clear blend  G rough blend  F forest blend  W woods blend  x broken bridge
struct PHex {
    // Index 0..32 into the tile tables of draw_map.
    int type;
    // Letter strings indexed 0 west, 1 southwest, 2 southeast; a null pointer or empty string
    // means no features.
    const char *side[3];
    int city;  // city kind, 0 none
    int port;  // port type, 0 none
    // Bit d matches dir[d] in draw_map: 1 nw, 2 ne, 4 e, 8 se, 16 sw, 32 w, so 0x3f sets all six.
    int esc;   // escarpment directions: bits nw ne e se sw w
    int fort;  // fortified directions, same bits
};

// Linear scan of the side's letters; a null side string counts as having nothing.
bool has(const PHex &h, int side, char f) {
    const char *s = h.side[side];
    for (; s && *s; ++s)
        if (*s == f)
            return true;
    return false;
}

// Each pass visits every hex before the next pass starts, so later layers lie over earlier ones
// everywhere. Within a pass, rows go from the last to the first, so a piece that spills below its
// cell lies under the row beneath it.
void draw_map(HxCanvas &m, Pictures &pic, const std::vector<std::vector<PHex>> &hexes, const std::string &set,
              const std::string &weather, bool ice) {
    // Needs at least one row, and every row as long as the first.
    const int rows = (int)hexes.size(), cols = (int)hexes[0].size();
    // tm is the set's own map folder, for example "bitmaps/map-vkr/" for set "-vkr"; fm is the
    // standard one, always used for roads and bridge hits.
    const std::string tm = "bitmaps/map" + set + "/", fm = "bitmaps/map/";
    static const char *prefix[3] = {"w_", "sw_", "se_"};
    // Odd rows shift half a hex to the right: row 1, column 0 lands at x = 24, y = 36, and row 0,
    // column 0 at x = 8, y = 4.
    auto each = [&](auto f) {
        for (int r = rows - 1; r >= 0; --r)
            for (int c = 0; c < cols; ++c)
                f(hexes[r][c], 32 * c + 16 * (r % 2) + 8, 32 * r + 4);
    };
    // Only types marked in four have a tile for each weather; the rest always come from the clear
    // folder. Sea with weather "snow" gives "bitmaps/clear/sea.bmp", while clear terrain with
    // "snow" and set "-vkr" gives "bitmaps/snow-vkr/clear.bmp".
    auto tile_name = [&](int type) {
        static const char *files[33] = {
            "none", "clear", "rough", "woods", "woodedrough", "forest", "mountain", "swamp", "sea", "lake",
            "woodedlake", "bocace", "canal", "glacier", "tundra", "ravines", "rwater", "saltdesert", "saltlake",
            "saltmarsh", "sand", "stonydesert", "woodedswamp", "jungle", "junglerough", "junglemnt",
            "jungleswamp", "intravines", "atoll", "smallisland", "intirrigation", "extravines", "icingsea"};
        static const bool four[33] = {0, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0,
                                      0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        std::string folder = four[type] ? weather : "clear";
        return "bitmaps/" + folder + set + "/" + files[type] + ".bmp";
    };
    // This grey stays wherever no tile covers the canvas, such as the left edge of even rows.
    m.Clear(Col(200, 200, 200));
    // Terrain.
    each([&](const PHex &h, int x, int y) { m.Blit(x, y, 32, 32, pic.get(tile_name(h.type)), 0, 0, HX_COPY); });
    // Blends.
    const int bx[3] = {-8, 0, 16}, by[3] = {2, 24, 24}, bw[3] = {16, 16, 16}, bh[3] = {28, 16, 16};
    // A 'C' blend is ORed in without a mask. 'W' stacks rough, forest and woods through the same
    // mask, in that order.
    each([&](const PHex &h, int x, int y) {
        for (int s = 0; s < 3; ++s) {
            std::string p = prefix[s];
            const HxCanvas &mask = pic.get(tm + p + "mask.bmp");
            if (has(h, s, 'C'))
                m.Blit(x + bx[s], y + by[s], bw[s], bh[s], pic.get(tm + p + "clear.bmp"), 0, 0, HX_OR);
            if (has(h, s, 'G') || has(h, s, 'W')) {
                MaskedBlit(m, x + bx[s], y + by[s], bw[s], bh[s], pic.get(tm + p + "rough.bmp"), mask);
            }
            if (has(h, s, 'F') || has(h, s, 'W'))
                MaskedBlit(m, x + bx[s], y + by[s], bw[s], bh[s], pic.get(tm + p + "forest.bmp"), mask);
            if (has(h, s, 'W'))
                MaskedBlit(m, x + bx[s], y + by[s], bw[s], bh[s], pic.get(tm + p + "woods.bmp"), mask);
        }
    });
    // Rivers, major rivers, canals.
    const int rx[3] = {-3, 0, 16}, ry[3] = {2, 29, 29};
    // Copies a picture at its own size, so only the position is fixed here and the file decides
    // how far it reaches.
    auto plain = [&](const HxCanvas &c, int x, int y) { m.Blit(x, y, c.GetWidth(), c.GetHeight(), c, 0, 0, HX_COPY); };
    // The outer loop runs whole passes per kind, so across the map all minor rivers lie under
    // major rivers, which lie under canals and then minor canals.
    for (const char *kind : {"r", "R", "c", "n"})
        each([&](const PHex &h, int x, int y) {
            for (int s = 0; s < 3; ++s) {
                std::string p = prefix[s];
                char k = kind[0];
                // A 'B' border river uses this pass and overrides the ice variant.
                if (k == 'r' && (has(h, s, 'r') || has(h, s, 'B')))
                    plain(pic.get(tm + p + (has(h, s, 'B') ? "border_river" : ice ? "minriver_ice" : "river") + ".bmp"),
                          x + rx[s], y + ry[s]);
                if (k == 'R' && has(h, s, 'R'))
                    plain(pic.get(tm + p + (ice ? "majriver_ice" : "major_river") + ".bmp"), x + rx[s], y + ry[s]);
                if (k == 'c' && has(h, s, 'c'))
                    plain(pic.get(tm + p + "canal.bmp"), x + rx[s], y + ry[s]);
                if (k == 'n' && has(h, s, 'n'))
                    plain(pic.get(tm + p + "minor_canal.bmp"), x + rx[s], y + ry[s]);
            }
        });
    // Water sides through the masks.
    each([&](const PHex &h, int x, int y) {
        for (int s = 0; s < 3; ++s) {
            std::string p = prefix[s];
            const HxCanvas &mask = pic.get(tm + p + "mask.bmp");
            if (has(h, s, 'w'))
                MaskedBlit(m, x + bx[s], y + by[s], bw[s], bh[s], pic.get(tm + p + "water.bmp"), mask);
            if (has(h, s, 'q'))
                MaskedBlit(m, x + bx[s], y + by[s], bw[s], bh[s], pic.get(tm + p + "rwater.bmp"), mask);
        }
    });
    // Relief, wadis, glaciers, salt desert.
    each([&](const PHex &h, int x, int y) {
        static const std::pair<char, const char *> relief[] = {
            {'m', "mountain"}, {'h', "highmnt"}, {'p', "highmntpass"}, {'k', "karst"}};
        for (auto &f : relief)
            for (int s = 0; s < 3; ++s)
                if (has(h, s, f.first))
                    plain(pic.get(tm + prefix[s] + f.second + ".bmp"), x + bx[s], y + by[s]);
        // Wadis sit one pixel further left on the west side than rivers do.
        const int wx[3] = {-4, 0, 16}, wy[3] = {2, 29, 29};
        for (int s = 0; s < 3; ++s)
            if (has(h, s, 'd'))
                plain(pic.get(tm + prefix[s] + "wadi.bmp"), x + wx[s], y + wy[s]);
        // Glaciers and salt desert share the vertical offsets and differ in the west x only.
        const int gx[3] = {-8, 0, 16}, sx[3] = {-5, 0, 16}, gy[3] = {2, 28, 28};
        for (int s = 0; s < 3; ++s) {
            if (has(h, s, 'g'))
                plain(pic.get(tm + prefix[s] + "glacier.bmp"), x + gx[s], y + gy[s]);
            if (has(h, s, 's'))
                plain(pic.get(tm + prefix[s] + "saltdesert.bmp"), x + sx[s], y + gy[s]);
        }
    });
    // Roads.
    each([&](const PHex &h, int x, int y) {
        // AND only darkens. The southeast and southwest pieces are 32 tall from y + 16, reaching
        // into the row below.
        if (has(h, 2, 'o'))
            m.Blit(x + 16, y + 16, 16, 32, pic.get(fm + "se_road.bmp"), 0, 0, HX_AND);
        if (has(h, 1, 'o'))
            m.Blit(x, y + 16, 16, 32, pic.get(fm + "sw_road.bmp"), 0, 0, HX_AND);
        if (has(h, 0, 'o'))
            m.Blit(x - 16, y + 13, 32, 6, pic.get(fm + "w_road.bmp"), 0, 0, HX_AND);
    });
    // Forts and escarpments.
    each([&](const PHex &h, int x, int y) {
        // Same order as the bits of esc and fort.
        static const char *dir[6] = {"nw_", "ne_", "e_", "se_", "sw_", "w_"};
        static const int fx[6] = {5, 16, 26, 16, 5, 3}, fy[6] = {4, 4, 11, 22, 22, 11};
        static const int ex[6] = {5, 16, 27, 16, 5, 2}, ey[6] = {1, 1, 7, 25, 25, 7};
        for (int d = 0; d < 6; ++d) {
            // East and west edges are vertical, so their pictures are 4 wide instead of 12.
            bool upright = d == 2 || d == 5;
            if (h.fort & (1 << d))
                m.Blit(x + fx[d], y + fy[d], upright ? 4 : 12, upright ? 11 : 7,
                     pic.get(tm + dir[d] + "fort.bmp"), 0, 0, HX_AND);
            // Any fort on a hex suppresses all of its escarpments. The escarpment colour is laid
            // through the direction's escarpment picture as the mask.
            if (!h.fort && (h.esc & (1 << d)))
                MaskedBlit(m, x + ex[d], y + ey[d], upright ? 4 : 12, upright ? 20 : 7, pic.get(tm + "esccolor.bmp"),
                           pic.get(tm + dir[d] + "escarpment.bmp"));
        }
    });
    // Borders.
    each([&](const PHex &h, int x, int y) {
        if (has(h, 1, 'b'))
            m.Blit(x, y + 29, 16, 6, pic.get(tm + "sw_border.bmp"), 0, 0, HX_AND);
        if (has(h, 2, 'b'))
            m.Blit(x + 16, y + 29, 16, 6, pic.get(tm + "se_border.bmp"), 0, 0, HX_AND);
        if (has(h, 0, 'b'))
            m.Blit(x - 3, y + 2, 4, 28, pic.get(tm + "w_border.bmp"), 0, 0, HX_COPY);
        // Inner borders use the matching outer border picture as their mask.
        if (has(h, 1, 'i'))
            MaskedBlit(m, x, y + 29, 16, 6, pic.get(tm + "sw_iborder.bmp"), pic.get(tm + "sw_border.bmp"));
        if (has(h, 2, 'i'))
            MaskedBlit(m, x + 16, y + 29, 16, 6, pic.get(tm + "se_iborder.bmp"), pic.get(tm + "se_border.bmp"));
        if (has(h, 0, 'i'))
            plain(pic.get(tm + "w_iborder.bmp"), x - 3, y + 2);
    });
    // Cities.
    each([&](const PHex &h, int x, int y) {
        // City kinds without a case here draw nothing.
        switch (h.city) {
        case 1:
            m.Blit(x + 10, y + 10, 12, 12, pic.get(tm + "dotcity.bmp"), 0, 0, HX_AND);
            m.Blit(x + 10, y + 10, 12, 12, pic.get(tm + "dotcity.bmp"), 0, 0, HX_OR_INVERT);
            m.Blit(x + 10, y + 10, 12, 12, pic.get(tm + "refcity.bmp"), 0, 0, HX_AND);
            break;
        case 2:
            m.Blit(x + 10, y + 10, 12, 12, pic.get(tm + "dotcity.bmp"), 0, 0, HX_AND);
            break;
        case 3:
        case 4:
            // The background is copied first, then the hex outline is ANDed on top of it.
            m.Blit(x + 5, y + 5, 22, 22, pic.get(tm + "citybgnd.bmp"), 0, 0, HX_COPY);
            m.Blit(x + 2, y + 2, 28, 28, pic.get(tm + (h.city == 3 ? "partialhex.bmp" : "fullhex.bmp")), 0, 0,
                 HX_AND);
            break;
        case 5:
            m.Blit(x + 8, y + 8, 16, 16, pic.get(tm + "fortress.bmp"), 0, 0, HX_AND);
            break;
        case 7:
            m.Blit(x + 8, y + 8, 16, 16, pic.get(tm + "westwall.bmp"), 0, 0, HX_AND);
            break;
        case 11:
            m.Blit(x + 8, y + 8, 16, 16, pic.get(tm + "ouvrage.bmp"), 0, 0, HX_AND);
            break;
        case 14:
            m.Blit(x + 14, y + 14, 4, 4, pic.get(tm + "point_city.bmp"), 0, 0, HX_AND);
            break;
        case 15:
            m.Blit(x + 13, y + 13, 5, 5, pic.get(tm + "refpoint.bmp"), 0, 0, HX_AND);
            break;
        case 17:
            m.Blit(x + 10, y + 10, 12, 12, pic.get(tm + "ironrefpt.bmp"), 0, 0, HX_AND);
            break;
        case 18:
            m.Blit(x + 10, y + 10, 12, 12, pic.get(tm + "coalrefpt.bmp"), 0, 0, HX_AND);
            break;
        case 19:
            plain(pic.get(tm + "oasis.bmp"), x + 10, y + 10);
            break;
        case 20:
            m.Blit(x + 8, y + 8, 16, 16, pic.get(tm + "oldfortress.bmp"), 0, 0, HX_AND);
            break;
        case 22:
            m.Blit(x + 8, y + 8, 16, 16, pic.get(tm + "greatfortress.bmp"), 0, 0, HX_AND);
            break;
        default:
            break;
        }
    });
    // Ports (drawn here without a direction offset).
    each([&](const PHex &h, int x, int y) {
        static const char *files[7] = {"", "port_zanthminor", "port_standard", "port_major", "port_great",
                                       "port_anchorage", "port_marginal"};
        // Only port types 1 to 6 have a picture; any other value draws nothing.
        if (h.port < 1 || h.port > 6)
            return;
        // Types 1 and 6 sit one pixel further left than the others.
        int px = h.port == 1 || h.port == 6 ? x + 9 : x + 10;
        plain(pic.get(tm + files[h.port] + ".bmp"), px, y + 3);
    });
    // Broken bridges.
    each([&](const PHex &h, int x, int y) {
        const int hx[3] = {-3, 4, 19}, hy[3] = {12, 28, 28};
        for (int s = 0; s < 3; ++s)
            if (has(h, s, 'x'))
                plain(pic.get(fm + "hit.bmp"), x + hx[s], y + hy[s]);
    });
}

// A counter as the ground unit picture draws it: background, the symbol in
// the symbol colour (XOR, AND, XOR), the size mark the same way.
void draw_counter(HxCanvas &m, int x, int y, const HxCanvas &sym, const HxCanvas &size, Col bg, Col ink) {
    // Counter is 28 x 27. With bitwise raster operations, XOR with ink, AND with the symbol, then
    // XOR with ink again leaves ink where the symbol is black and the ground where it is white.
    Fill(m, x, y, 28, 27, bg);
    Frame(m, x, y, 28, 27, Col(0, 0, 0));
    // 15 wide, so the same block covers both the 13-wide symbol and a 15-wide size mark.
    HxCanvas block(15, 11, ink);
    m.Blit(x + 7, y + 6, 13, 11, block, 0, 0, HX_XOR);
    m.Blit(x + 7, y + 6, 13, 11, sym, 0, 0, HX_AND);
    m.Blit(x + 7, y + 6, 13, 11, block, 0, 0, HX_XOR);
    int sw = size.GetWidth();
    // A 15-wide size mark starts two pixels left of a narrower one.
    int sx = sw == 15 ? x + 6 : x + 8;
    m.Blit(sx, y + 1, sw, 4, block, 0, 0, HX_XOR);
    m.Blit(sx, y + 1, sw, 4, size, 0, 0, HX_AND);
    m.Blit(sx, y + 1, sw, 4, block, 0, 0, HX_XOR);
    Text(m, x + 9, y + 19, "4-4", ink);
}

// A 6 x 9 grid that starts as all sea, then gets types by row and side letters, symbols, ports and
// bits chosen so each kind of overlay appears at least once. Several letters in one string combine
// features, such as "rx" for a river with a broken bridge and "bg" for a border with a glacier.
std::vector<std::vector<PHex>> preview_hexes() {
    // Terrain codes by row, with sides and symbols.
    const PHex S = {8, {"", "", ""}, 0, 0, 0, 0};
    std::vector<std::vector<PHex>> m(6, std::vector<PHex>(9, S));
    const int types[6][9] = {
        {8, 8, 1, 1, 3, 5, 5, 6, 6},     {8, 1, 1, 2, 3, 5, 4, 6, 13},   {8, 9, 1, 11, 1, 7, 22, 2, 6},
        {8, 1, 12, 1, 1, 7, 10, 1, 14},  {8, 20, 21, 17, 18, 19, 15, 27, 31}, {32, 28, 29, 23, 24, 25, 26, 30, 16},
    };
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 9; ++c)
            m[r][c].type = types[r][c];
    // Coast: the land hexes next to the sea carry the water sides.
    m[0][2].side[0] = "w";
    m[1][1].side[0] = "w";
    m[1][1].side[1] = "w";
    m[0][2].side[1] = "w";
    m[2][1].side[0] = "w";
    m[3][1].side[0] = "w";
    m[3][1].side[1] = "w";
    m[1][1].port = 2;
    m[3][1].port = 3;
    m[2][1].port = 6;
    // A river down the middle, a major river, a canal.
    m[0][3].side[2] = "r";
    m[1][3].side[1] = "rx";
    m[2][2].side[2] = "R";
    m[2][3].side[0] = "R";
    m[3][3].side[1] = "R";
    m[0][4].side[0] = "B";
    m[3][2].side[2] = "c";
    m[4][2].side[0] = "n";
    // Roads and cities.
    m[1][2].side[2] = "o";
    m[1][2].side[0] = "o";
    m[2][2].side[1] = "o";
    m[1][2].city = 4;
    m[2][3].city = 3;
    m[0][3].city = 1;
    m[3][4].city = 2;
    m[3][3].city = 14;
    m[0][4].city = 15;
    m[4][3].city = 5;
    m[4][4].city = 19;
    m[3][7].city = 17;
    m[4][2].city = 18;
    m[2][7].city = 20;
    m[1][4].city = 22;
    m[3][2].city = 7;
    m[4][1].city = 11;
    // Relief sides, borders, blends, escarpments, forts.
    m[0][6].side[2] = "m";
    m[1][6].side[0] = "m";
    m[1][6].side[2] = "h";
    m[1][7].side[1] = "p";
    m[2][7].side[0] = "k";
    m[2][6].side[2] = "bg";
    m[3][6].side[0] = "b";
    m[3][5].side[2] = "i";
    m[4][5].side[0] = "i";
    m[2][4].side[2] = "d";
    m[4][6].side[1] = "s";
    m[1][8].side[0] = "g";
    m[0][5].side[0] = "W";
    m[1][5].side[1] = "F";
    m[2][4].side[0] = "G";
    m[3][4].side[1] = "C";
    // All six escarpment bits on one hex; the hex at 388 has all six fort bits, which hide
    // escarpments only on that hex.
    m[2][5].esc = 0x3f;
    m[3][8].fort = 0x3f;
    return m;
}

}  // namespace

HxCanvas ContactSheet(const std::vector<ArtFile> &files, const SheetOptions &opt) {
    // width and zoom come straight from the options.
    const int width = opt.width, margin = 12, z = opt.zoom;
    const std::string &filter = opt.filter;
    const bool previews = opt.previews;
    struct Item {
        const ArtFile *f;
        int x, y;
    };
    struct Head {
        std::string text;
        int y;
    };
    std::vector<Item> items;
    std::vector<Head> heads;
    int x = margin, y = margin, row_h = 0;
    std::string folder;
    // The first pass only records positions. A folder heading is added whenever the folder
    // changes, so a folder whose files are not contiguous gets more than one heading.
    for (const ArtFile &f : files) {
        // Prefix test; an empty filter matches every file.
        if (f.path.compare(0, filter.size(), filter) != 0)
            continue;
        std::string fo = folder_of(f.path);
        if (fo != folder) {
            // Closes the previous folder's last row and leaves a 16-pixel gap; the heading itself
            // takes another 16.
            if (!folder.empty())
                y += row_h + 16;
            heads.push_back({fo, y});
            y += 16;
            x = margin;
            row_h = 0;
            folder = fo;
        }
        std::string name = name_of(f.path);
        // At z = 2 a 32 x 32 picture whose name is narrower than 64 pixels takes a 74 x 77 cell:
        // 64 + 10 wide, 64 + 4 + 9 high.
        int cw = std::max(z * f.w, TextWidth(name)) + 10;
        int ch = z * f.h + 4 + 9;
        // Wraps when the cell would pass the right margin. A cell wider than the whole row wraps
        // to an empty row, which adds no height, so it stays at the margin and overflows.
        if (x + cw > width - margin) {
            x = margin;
            y += row_h;
            row_h = 0;
        }
        items.push_back({&f, x, y});
        x += cw;
        row_h = std::max(row_h, ch);
    }
    // Closes the last row; preview_y keeps this height as the top of the preview block.
    y += row_h + 16;
    // 320 x 200: nine 32-pixel cells plus the 16-pixel shift of odd rows plus a spill margin, and
    // six rows plus 8.
    const int map_w = 9 * 32 + 16 + 16, map_h = 6 * 32 + 8;
    // At the defaults, (1500 - 24) / (56 + 4) gives 24 counters per row.
    const int per_row = (width - 2 * margin) / (28 * z + 4);
    int symbols = 0;
    // Unit symbols are the files under bitmaps/units/ that are 13 wide, the same test the counter
    // loop uses below.
    for (const ArtFile &f : files)
        if (f.path.compare(0, 14, "bitmaps/units/") == 0 && f.w == 13)
            ++symbols;
    // Three colour sets, each taking ceil(symbols / per_row) rows; 50 symbols at 24 per row gives
    // 9 rows.
    const int counter_rows = 3 * ((symbols + per_row - 1) / per_row);
    int preview_y = y;
    if (previews)
        y += 16 + (z * map_h + 20) * 2 + 16 + counter_rows * (z * 27 + 8) + 16;

    HxCanvas sheet(width, y, kSheetBg);
    for (const Head &h : heads) {
        Text(sheet, margin, h.y, h.text, Col(20, 60, 140), 2);
        Fill(sheet, margin, h.y + 12, width - 2 * margin, 1, Col(180, 190, 210));
    }
    for (const Item &it : items) {
        // Each picture is painted fresh at its native size here; the Pictures cache is used only
        // by the previews.
        HxCanvas pic(it.f->w, it.f->h);
        it.f->paint(pic);
        // The frame sits one pixel outside the scaled picture.
        Frame(sheet, it.x - 1, it.y - 1, z * it.f->w + 2, z * it.f->h + 2, kFrameCol);
        stretch(sheet, it.x, it.y, pic, z);
        Text(sheet, it.x, it.y + z * it.f->h + 3, name_of(it.f->path), kNameCol);
    }
    if (!previews)
        return sheet;

    Pictures pic(files);
    Text(sheet, margin, preview_y, "previews", Col(20, 60, 140), 2);
    auto hexes = preview_hexes();
    struct View {
        const char *set, *weather, *title;
        bool ice;
    };
    const View views[4] = {{"", "clear", "standard clear", false},
                           {"", "snow", "standard snow, ice", true},
                           {"-vkr", "clear", "vkr clear", false},
                           {"-vkr", "mud", "vkr mud", false}};
    for (int k = 0; k < 4; ++k) {
        HxCanvas m(map_w, map_h);
        draw_map(m, pic, hexes, views[k].set, views[k].weather, views[k].ice);
        // Views fill a 2 x 2 grid: 0 and 1 on the first row, 2 and 3 on the second.
        int px = margin + (k % 2) * (z * map_w + 20), py = preview_y + 16 + (k / 2) * (z * map_h + 20);
        Text(sheet, px, py, views[k].title, kNameCol);
        stretch(sheet, px, py + 8, m, z);
    }
    // Every unit symbol on a counter, in three nationalities' colours.
    int cy = preview_y + 16 + 2 * (z * map_h + 20) + 8;
    const Col bgs[3] = {Col(149, 162, 116), Col(205, 133, 63), Col(88, 89, 57)};
    const Col inks[3] = {Col(0, 0, 0), Col(0, 0, 0), Col(255, 255, 255)};
    static const char *sizes[] = {"division", "corps", "brigade", "regiment", "battalion", "army", "company",
                                  "divisional", "regiment_grp", "cadre", "divisiongruppe", "brigade_grp"};
    // Each colour set starts its own row at the left margin.
    for (int n = 0; n < 3; ++n) {
        int cx = margin, k = 0;
        for (const ArtFile &f : files) {
            if (f.path.compare(0, 14, "bitmaps/units/") != 0 || f.w != 13)
                continue;
            if (cx + 28 * z + 4 > width - margin) {
                cx = margin;
                cy += z * 27 + 8;
            }
            // k restarts for each colour set, so a given symbol gets the same size mark in all
            // three rows, cycling through the twelve names.
            std::string size = std::string("bitmaps/images/") + sizes[k++ % 12] + ".bmp";
            // Composed at native size, then scaled like every other picture.
            HxCanvas counter(28, 27);
            draw_counter(counter, 0, 0, pic.get(f.path), pic.get(size), bgs[n], inks[n]);
            stretch(sheet, cx, cy, counter, z);
            cx += 28 * z + 4;
        }
        cy += z * 27 + 8;
    }
    return sheet;
}

}  // namespace paint
