// A picture of a real map window with the sample art, written to the build
// folder for review: the sample map with units, air groups, ships and
// markers of both sides, a selected hex, weather and ice in one zone.
#include "common/mapwindow.h"

#include "mapview/mymap.h"
#include "model/airunit.h"
#include "model/gamestate.h"
#include "model/misc.h"
#include "model/ship.h"
#include "model/sit.h"
#include "model/unit.h"

#include <wx/image.h>
#include <wx/imagpng.h>

#include <cstdlib>
#include <string>

namespace {

class PaintScreenshotTest : public MapWindowTest {};

MyUnit *Unit(int side, int type, int attack, int defence, int nat) {
    MyUnit *u = new MyUnit;
    u->SetSide(side);
    u->SetType(type);
    u->SetAttack(attack);
    u->SetDefense(defence);
    u->SetNationality(nat);
    return u;
}

TEST_F(PaintScreenshotTest, WritesTheSampleMapForReview) {
    if (!RuntimeHasArt() || !wxFileExists("kald.map"))
        GTEST_SKIP() << "the runtime folder has no art or no sample map";
    ASSERT_EQ(1, map->LoadMap("kald.map"));
    Phase = PHASE_MOVEMENT;
    Weather[1] = WEATHER_SNOW;
    Ice[1] = 1;
    frame->SetSize(1000, 700);
    map->SetSize(760, 560);
    // Units of both sides along a front, a stack, planes, ships, markers.
    const int types[] = {20, 3, 27, 30, 20, 3};
    for (int i = 0; i < 6; ++i) {
        map->GetSit(3 + i, 4)->SetOwner(SIDE_AXIS);
        map->InsertUnit(3 + i, 4, Unit(SIDE_AXIS, types[i], 4 + i, 3 + i, i % 3));
        map->GetSit(3 + i, 6)->SetOwner(SIDE_ALLIED);
        map->InsertUnit(3 + i, 6, Unit(SIDE_ALLIED, types[5 - i], 3 + i, 5, i % 3));
    }
    map->InsertUnit(5, 4, Unit(SIDE_AXIS, 20, 6, 6, 0));
    MyAirUnit *plane = new MyAirUnit;
    plane->SetSide(SIDE_AXIS);
    map->InsertUnit(10, 3, plane);
    MyShip *ship = new MyShip;
    ship->SetSide(SIDE_ALLIED);
    map->InsertUnit(12, 8, ship);
    map->InsertUnit(11, 5, new MyMisc(MISC_FORT));
    map->InsertUnit(13, 5, new MyMisc(MISC_PERM_AF6));
    map->GetSit(6, 5)->SetTarget(1);
    map->GetSit(7, 5)->SetAirTarget(1);
    map->GetSit(4, 6)->SetSupply(2);
    map->GetSit(5, 6)->SetIsolated(1);
    cur = wxPoint(5, 4);
    map->HiliteHex(5, 4, 0);
    PaintNow();
    map->Refresh(false);
    map->Update();

    wxImage img;
    map->GetBuffer().ToImage(img);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const std::string out = std::string(getenv("HXM_RUNTIME")) + "/../map-screenshot.png";
    EXPECT_TRUE(img.SaveFile(out, wxBITMAP_TYPE_PNG)) << out;
    map->UnhiliteHex();
    cur = wxPoint(-1, -1);
}

}  // namespace
