#include "mapview/paintfixture.h"

#include "mapview/mymap.h"
#include "mapview/paintsettings.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/sit.h"
#include "tools/paint/probe.h"

#include <cstdlib>
#include <ostream>

void PaintTest::SetUp() {
    // The map window takes its art from the folder HXM_RUNTIME names.
    const char *probe = getenv("HXM_PROBE");
    const char *runtime = getenv("HXM_RUNTIME");
    const std::string saved = runtime ? runtime : "";
    if (probe)
        setenv("HXM_RUNTIME", probe, 1);
    MapWindowTest::SetUp();
    if (runtime)
        setenv("HXM_RUNTIME", saved.c_str(), 1);
    ASSERT_NE(nullptr, probe) << "HXM_PROBE names the probe art set";
    Phase = PHASE_MOVEMENT;
    ShowWeather = 1;
    OldMapSymbols = TransparentText = UseCorpsMarkers = ShowMpsOnMap = 0;
    GrayHexes = 1;
    map->SetSize(1000, 500);
}

void PaintTest::TearDown() {
    cur = wxPoint(-1, -1);
    LineSelected = nullptr;
    ShowWeather = GrayHexes = 1;
    OldMapSymbols = TransparentText = UseCorpsMarkers = ShowMpsOnMap = 0;
    MapWindowTest::TearDown();
}

void PaintTest::PaintAll() {
    PaintNow();
    map->Refresh(false);
    map->Update();
}

HxColour PaintTest::Probe(const std::string &path) { return paint::ProbeColour(path); }

HxColour PaintTest::ClearTile() { return Probe("bitmaps/clear/clear.bmp"); }

HxColour PaintTest::At(int x, int y) { return map->GetBuffer().GetPixel(x, y); }

MyHex *PaintTest::Hex(int c, int r) { return map->GetHex(c, r); }

MySit *PaintTest::Sit(int c, int r) { return map->GetSit(c, r); }

std::ostream &operator<<(std::ostream &os, const HxColour &c) {
    return os << "(" << (int)c.r << "," << (int)c.g << "," << (int)c.b << ")";
}
