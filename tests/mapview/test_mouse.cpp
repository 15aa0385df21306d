// Synthetic mouse events on a real map window with its unit list, info bar
// and status bar: selection, drag scrolling, click-to-move and teleport,
// double click, the popup menu, Escape and the keyboard's moves.
#include "common/mapwindow.h"

#include "../model/sitcounters.h"

#include "mapview/appstate.h"
#include "mapview/commands.h"
#include "app/infobar.h"
#include "app/settings.h"
#include "mapview/paintsettings.h"
#include "app/unitwindow.h"
#include "mapview/mymap.h"
#include "model/gamestate.h"
#include "model/hex.h"
#include "model/rulevalues.h"
#include "model/sit.h"
#include "model/hextype.h"
#include "model/unit.h"

#include <wx/menu.h>
#include <wx/stattext.h>

#include <vector>

namespace {

using sittest::Unit;

class MouseTest : public MapWindowTest {
  protected:
    void SetUp() override {
        MapWindowTest::SetUp();
        frame->CreateStatusBar();
        infoBar = new MyInfoBar(frame, wxID_ANY, wxPoint(0, 0), wxSize(210, 150));
        unitWindow = new MyUnitWindow(frame, wxID_ANY, wxPoint(0, 150), wxSize(210, 350));
        unitWindow->SetMap(map);
        map->SetInfoBar(infoBar);
        map->SetUnitWindow(unitWindow);
        ResizeMap(20, 20);
        Phase = PHASE_MOVEMENT;
        CurrentPlayer = PhasingPlayer = SIDE_AXIS;
        QScrollEna = 1;
        ClickToMove = 1;
        TeleportMode = 0;
        GrayHexes = 1;
    }
    void TearDown() override {
        TeleportMode = 0;
        MapWindowTest::TearDown();
    }

    // An event at the centre of hex (c, r) (zoom 1, view at the map's corner).
    wxMouseEvent Mouse(wxEventType type, int c, int r, bool leftDown = false) {
        return MouseAt(type, 32 * c + 16 * (r & 1) + 16, 32 * r + 16, leftDown);
    }
    wxMouseEvent MouseAt(wxEventType type, int x, int y, bool leftDown = false) {
        wxMouseEvent e(type);
        e.m_x = x;
        e.m_y = y;
        e.m_leftDown = leftDown;
        e.SetEventObject(map);
        return e;
    }
    void Send(wxMouseEvent e) { map->ProcessWindowEvent(e); }
    void LeftClick(int c, int r) {
        Send(Mouse(wxEVT_LEFT_DOWN, c, r, true));
        Send(Mouse(wxEVT_LEFT_UP, c, r));
    }

    Unit *AddUnit(int c, int r, int side = SIDE_AXIS) {
        auto *u = new Unit(12, 4);
        u->SetSide(side);
        map->GetSit(c, r)->AppendCounter(u);
        return u;
    }
    // The counters the unit list shows, in row order.
    std::vector<Counter *> Rows() {
        std::vector<Counter *> rows;
        for (int i = 0; Counter *c = unitWindow->GetRowCounter(i); ++i)
            rows.push_back(c);
        return rows;
    }
    static std::vector<Counter *> Chain(Counter *head) {
        std::vector<Counter *> v;
        for (Counter *c = head; c; c = c->GetNext())
            v.push_back(c);
        return v;
    }
    std::vector<Counter *> Stack(int c, int r) { return Chain(map->GetSit(c, r)->GetStack()); }
    wxString Status() { return frame->GetStatusBar()->GetStatusText(0); }

    MyInfoBar *infoBar = nullptr;
    MyUnitWindow *unitWindow = nullptr;
};

TEST_F(MouseTest, WithoutAGameTheMouseDoesNothing) {
    Phase = PHASE_NOGAME;
    AddUnit(3, 3);
    Send(Mouse(wxEVT_LEFT_DOWN, 3, 3, true));
    EXPECT_EQ(1, map->leftButtonHeld);
    EXPECT_EQ(wxPoint(-1, -1), cur);
    EXPECT_EQ("", Status());
    Send(Mouse(wxEVT_RIGHT_DOWN, 3, 3));
    Send(Mouse(wxEVT_LEFT_DCLICK, 3, 3));
    Send(Mouse(wxEVT_MOTION, 3, 3));
    EXPECT_EQ(wxPoint(-1, -1), cur);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ("", infoBar->GetTerrainField()->GetLabel());
    map->MoveSelection(6);
    EXPECT_EQ(wxPoint(-1, -1), cur);
}

TEST_F(MouseTest, LeftClickSelectsAndASecondClickClears) {
    Unit *a = AddUnit(2, 3), *b = AddUnit(2, 3);
    Send(Mouse(wxEVT_LEFT_DOWN, 2, 3, true));
    EXPECT_EQ(wxPoint(2, 3), cur);
    EXPECT_EQ((std::vector<Counter *>{a, b}), Rows());
    EXPECT_EQ(1, map->leftButtonHeld);
    EXPECT_EQ("Keep left button down and move the mouse to scroll the map", Status());
    int hc, hr;
    map->GetHighlightedHex(&hc, &hr);
    EXPECT_EQ(2, hc);
    EXPECT_EQ(3, hr);
    Send(Mouse(wxEVT_LEFT_UP, 2, 3));
    EXPECT_EQ(0, map->leftButtonHeld);
    EXPECT_EQ("", Status());

    LeftClick(2, 3);
    EXPECT_EQ(wxPoint(-1, -1), cur);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ((std::vector<Counter *>{a, b}), Stack(2, 3));
}

// Every way of selecting another hex puts the selected counters back into
// the hex they came from.
TEST_F(MouseTest, SelectedCountersGoBackToTheirHex) {
    const wxEventType ways[] = {wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN, wxEVT_LEFT_DCLICK};
    map->showPopup = [](wxMenu *, const wxPoint &) {};
    for (wxEventType way : ways) {
        map->FreeMap();
        map->AllocMap();
        Unit *a = AddUnit(2, 3), *b = AddUnit(2, 3);
        Unit *c = AddUnit(7, 4);
        LeftClick(2, 3);
        unitWindow->SelectRow(0, 1);
        ASSERT_EQ(a, LineSelected);
        ASSERT_EQ((std::vector<Counter *>{b}), Stack(2, 3));
        ClickToMove = 0;
        Send(Mouse(way, 7, 4, way == wxEVT_LEFT_DOWN));
        EXPECT_EQ(nullptr, LineSelected) << way;
        EXPECT_EQ(2u, Stack(2, 3).size()) << way;
        EXPECT_EQ(wxPoint(7, 4), cur) << way;
        EXPECT_EQ((std::vector<Counter *>{c}), Rows()) << way;
        ClickToMove = 1;
    }
}

TEST_F(MouseTest, RightClickAndDoubleClickKeepTheSelectedHex) {
    std::vector<int> shown;
    map->showPopup = [&](wxMenu *menu, const wxPoint &) {
        for (size_t i = 0; i < menu->GetMenuItemCount(); ++i)
            shown.push_back(menu->FindItemByPosition(i)->GetId());
    };
    int infos = 0;
    frame->Bind(wxEVT_MENU, [&](wxCommandEvent &) { ++infos; }, CM_HEXINFO);
    map->GetSit(4, 4)->SetOwner(SIDE_AXIS);
    AddUnit(4, 4);
    Send(Mouse(wxEVT_RIGHT_DOWN, 4, 4));
    EXPECT_EQ(wxPoint(4, 4), cur);
    // An own hex with a stack in the movement phase.
    EXPECT_EQ((std::vector<int>{CM_HEXINFO, CM_STACKINFO, wxID_SEPARATOR, CM_SELECTALL}), shown);
    shown.clear();
    Send(Mouse(wxEVT_RIGHT_DOWN, 4, 4));
    EXPECT_EQ(wxPoint(4, 4), cur);
    EXPECT_EQ(1u, Rows().size());
    EXPECT_EQ(4u, shown.size());
    EXPECT_EQ(0, infos);

    // GTK's double click: down, up, down, double click. The second press
    // clears the selection, the double click selects the hex again.
    Send(Mouse(wxEVT_LEFT_DOWN, 6, 6, true));
    Send(Mouse(wxEVT_LEFT_UP, 6, 6));
    Send(Mouse(wxEVT_LEFT_DOWN, 6, 6, true));
    Send(Mouse(wxEVT_LEFT_DCLICK, 6, 6, true));
    EXPECT_EQ(wxPoint(6, 6), cur);
    EXPECT_EQ(1, infos);
}

TEST_F(MouseTest, ClicksOutsideTheMapAreIgnored) {
    LeftClick(3, 3);
    Send(MouseAt(wxEVT_LEFT_DOWN, 32 * 20 + 20, 40, true));
    EXPECT_EQ(wxPoint(3, 3), cur);
    EXPECT_EQ(1, map->leftButtonHeld);
}

TEST_F(MouseTest, TeleportCarriesTheSelection) {
    Unit *a = AddUnit(2, 3, SIDE_ALLIED);
    Unit *b = AddUnit(2, 3, SIDE_ALLIED);
    map->GetSit(9, 9)->SetOwner(SIDE_AXIS);
    LeftClick(2, 3);
    unitWindow->SelectRow(0, 1);
    TeleportMode = 1;
    LeftClick(9, 9);
    EXPECT_EQ(0, TeleportMode);
    EXPECT_EQ(wxPoint(9, 9), cur);
    EXPECT_EQ(a, LineSelected);
    EXPECT_EQ((std::vector<Counter *>{b}), Stack(2, 3));
    EXPECT_EQ(SIDE_ALLIED, map->GetSit(9, 9)->GetOwner());
    EXPECT_EQ((std::vector<Counter *>{a}), Rows());
}

// These counters have no movement points, so no reach is shown and no path
// leads anywhere: whoever is at the controls, the click selects the hex and
// carries nothing (the walks themselves are in test_movemouse.cpp).
TEST_F(MouseTest, ClickToMoveWithoutAPathCarriesNothing) {
    struct Case {
        const char *what;
        int unitSide, phase, nonPhasMove, player;
        bool grayed;
    } cases[] = {
        {"phasing unit", SIDE_AXIS, PHASE_MOVEMENT, 0, SIDE_AXIS, false},
        {"exploitation", SIDE_AXIS, PHASE_EXPLOITATION, 0, SIDE_AXIS, false},
        {"non-phasing unit", SIDE_ALLIED, PHASE_MOVEMENT, 1, SIDE_AXIS, false},
        {"greyed hex", SIDE_AXIS, PHASE_MOVEMENT, 0, SIDE_AXIS, true},
        {"combat phase", SIDE_AXIS, PHASE_COMBAT, 0, SIDE_AXIS, false},
        {"other side at the controls", SIDE_AXIS, PHASE_MOVEMENT, 0, SIDE_ALLIED, false},
        {"other side at the controls, non-phasing moves", SIDE_AXIS, PHASE_MOVEMENT, 1, SIDE_ALLIED, false},
    };
    for (const Case &k : cases) {
        map->FreeMap();
        map->AllocMap();
        Phase = k.phase;
        NonPhasMove = k.nonPhasMove;
        CurrentPlayer = SIDE_AXIS;
        PhasingPlayer = SIDE_AXIS;
        AddUnit(2, 3, k.unitSide);
        AddUnit(2, 3, k.unitSide);
        map->GetSit(5, 5)->SetGrayed(k.grayed);
        map->GetSit(5, 5)->SetOwner(k.unitSide == SIDE_AXIS ? SIDE_ALLIED : SIDE_AXIS);
        LeftClick(2, 3);
        unitWindow->SelectRow(0, 1);
        CurrentPlayer = k.player;
        LeftClick(5, 5);
        EXPECT_EQ(wxPoint(5, 5), cur) << k.what;
        EXPECT_EQ(nullptr, LineSelected) << k.what;
        EXPECT_EQ(2u, Stack(2, 3).size()) << k.what;
        EXPECT_NE(k.unitSide, map->GetSit(5, 5)->GetOwner()) << k.what;
        EXPECT_TRUE(Rows().empty()) << k.what;
    }
}

TEST_F(MouseTest, QuickScroll) {
    struct Case {
        int mirrored, enabled, dx, dy;
        int viewX, viewY;
    } cases[] = {
        {1, 1, -10, -5, 20, 10},
        {0, 1, 10, 5, 20, 10},
        {1, 1, 10, 5, 0, 0},  // held at the map's edge
        {1, 0, -10, -5, 0, 0},
    };
    QScrollVel = 2;
    for (const Case &k : cases) {
        QScrollMir = k.mirrored;
        QScrollEna = k.enabled;
        map->Scroll(0, 0);
        const int x = 32 * 5 + 16, y = 32 * 5 + 16;
        Send(MouseAt(wxEVT_LEFT_DOWN, x, y, true));
        Send(MouseAt(wxEVT_MOTION, x + k.dx, y + k.dy, true));
        int vx, vy;
        map->GetViewStart(&vx, &vy);
        EXPECT_EQ(k.viewX, vx) << k.mirrored << k.enabled << " " << k.dx;
        EXPECT_EQ(k.viewY, vy) << k.mirrored << k.enabled << " " << k.dx;
        Send(MouseAt(wxEVT_LEFT_UP, x + k.dx, y + k.dy));
    }
    // A motion that sees the button up ends the drag.
    QScrollEna = 1;
    map->Scroll(0, 0);
    Send(MouseAt(wxEVT_LEFT_DOWN, 100, 100, true));
    Send(MouseAt(wxEVT_MOTION, 90, 100, false));
    EXPECT_EQ(0, map->leftButtonHeld);
    Send(MouseAt(wxEVT_MOTION, 80, 100, true));
    int vx, vy;
    map->GetViewStart(&vx, &vy);
    EXPECT_EQ(0, vx);
}

TEST_F(MouseTest, MotionFillsTheInfoBar) {
    MyHex *h = map->GetHex(3, 2);
    h->SetMapIdWord(12);
    h->SetHexNumber(45);
    h->SetFeatureByte(HB_RIVER, DIR_W >> 3);  // river on its west side
    h->SetWeatherZone(12);
    Weather[12] = WEATHER_MUD;
    // Near the west edge of the hex, halfway down.
    Send(MouseAt(wxEVT_MOTION, 32 * 3 + 2, 32 * 2 + 16));
    EXPECT_EQ("12:0045", infoBar->GetHexIdField()->GetLabel());
    EXPECT_EQ("Clear", infoBar->GetTerrainField()->GetLabel());
    EXPECT_EQ("River", infoBar->GetHexsideField()->GetLabel());
    EXPECT_EQ("Mud, no ice [2]", infoBar->GetWeatherField()->GetLabel());
    // Near the east edge the side is another.
    Send(MouseAt(wxEVT_MOTION, 32 * 3 + 30, 32 * 2 + 16));
    EXPECT_EQ("", infoBar->GetHexsideField()->GetLabel());
}

TEST_F(MouseTest, EscapePutsTheSelectionBack) {
    Unit *a = AddUnit(2, 3);
    LeftClick(2, 3);
    unitWindow->SelectRow(0, 1);
    ASSERT_EQ(a, LineSelected);
    map->OnEscape();
    EXPECT_EQ(nullptr, LineSelected);
    EXPECT_EQ((std::vector<Counter *>{a}), Stack(2, 3));
    EXPECT_EQ(wxPoint(2, 3), cur);
    map->OnEscape();  // nothing selected: nothing happens
    EXPECT_EQ(wxPoint(2, 3), cur);
}

TEST_F(MouseTest, KeyboardMovesTheSelection) {
    struct Case {
        int c, r, code, toC, toR;
    } cases[] = {
        {5, 5, 2, 5, 6}, {5, 5, 8, 5, 4}, {5, 5, 4, 4, 5}, {5, 5, 6, 6, 5},
        {0, 5, 4, 0, 5},  {19, 5, 6, 19, 5}, {5, 0, 8, 5, 0}, {5, 19, 2, 5, 19},
        {5, 5, 5, 5, 5},
    };
    for (const Case &k : cases) {
        map->Scroll(0, 0);  // the move centred the view on the new hex
        LeftClick(k.c, k.r);
        if (cur != wxPoint(k.c, k.r))
            LeftClick(k.c, k.r);  // the click cleared a selection of the same hex
        ASSERT_EQ(wxPoint(k.c, k.r), cur);
        map->MoveSelection(k.code);
        EXPECT_EQ(wxPoint(k.toC, k.toR), cur) << k.c << "," << k.r << " key " << k.code;
    }
    Unit *a = AddUnit(7, 8);
    map->Scroll(0, 0);
    LeftClick(7, 7);
    map->MoveSelection(2);
    EXPECT_EQ(wxPoint(7, 8), cur);
    EXPECT_EQ((std::vector<Counter *>{a}), Rows());
    // Without a selected hex nothing happens.
    map->Scroll(0, 0);
    LeftClick(7, 8);
    ASSERT_EQ(wxPoint(-1, -1), cur);
    for (int code : {2, 4, 6, 8}) {
        map->MoveSelection(code);
        EXPECT_EQ(wxPoint(-1, -1), cur) << code;
    }
}

}  // namespace

namespace {

// Click-to-move with real units on a clear map: their reach is shown when
// they are selected, the preview follows the mouse, a click walks them.
class WalkTest : public MouseTest {
  protected:
    void SetUp() override {
        MouseTest::SetUp();
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < 20; ++c) {
                map->GetHex(c, r)->SetTerrainType(TERRAIN_CLEAR);
                map->GetHex(c, r)->SetWeatherZone(1);
                map->GetSit(c, r)->SetOwner(SIDE_AXIS);
            }
        for (int z = 0; z < WEATHER_ZONES; ++z)
            Weather[z] = WEATHER_CLEAR;
        ShowPaths = 1;
    }
    MyUnit *Inf(int mp, int c, int r, int side = SIDE_AXIS) {
        auto *u = new MyUnit;
        u->SetType(20);
        u->SetSize(SIZE_DIVISION);
        u->SetSide(side);
        u->SetAttack(4);
        u->SetDefense(4);
        u->SetMA(6);
        u->SetMP(mp);
        u->SetPosition(c, r);
        map->GetSit(c, r)->AppendCounter(u);
        return u;
    }
    // Selects the hex and its first row, which shows the reach.
    void SelectFirst(int c, int r) {
        LeftClick(c, r);
        unitWindow->SelectRow(0, 0);
    }
};

TEST_F(WalkTest, PreviewFollowsTheMouseAndAClickWalks) {
    MyUnit *u = Inf(6, 2, 3);
    Inf(6, 2, 3);
    SelectFirst(2, 3);
    ASSERT_EQ(u, LineSelected);
    EXPECT_FALSE(map->GetSit(8, 3)->IsGrayed());
    EXPECT_TRUE(map->GetSit(9, 3)->IsGrayed());
    EXPECT_EQ("Click target hex to move units. Click home hex or grayed hex to cancel.", Status());

    Send(Mouse(wxEVT_MOTION, 5, 3));
    EXPECT_EQ(1, map->previewDrawn);
    EXPECT_EQ(5, map->previewEndX);
    EXPECT_TRUE(map->GetCursor().IsOk());
    // Back onto the same hex: nothing changes; onto a greyed hex: gone.
    Send(Mouse(wxEVT_MOTION, 5, 3));
    EXPECT_EQ(1, map->previewDrawn);
    Send(Mouse(wxEVT_MOTION, 12, 3));
    EXPECT_EQ(0, map->previewDrawn);
    EXPECT_FALSE(map->GetCursor().IsOk());

    Send(Mouse(wxEVT_MOTION, 5, 3));
    LeftClick(5, 3);
    EXPECT_EQ(0, map->previewDrawn);
    EXPECT_EQ(wxPoint(5, 3), cur);
    EXPECT_EQ(u, LineSelected);
    EXPECT_EQ(3, u->GetMP());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dir2replay(DIR_E), u->GetReplay(i)) << i;
    EXPECT_EQ(1u, Stack(2, 3).size());
    EXPECT_EQ(1, unitWindow->IsRowSelected(0));
    // The reach is shown again from where the walk ended.
    EXPECT_FALSE(map->GetSit(8, 3)->IsGrayed());
    EXPECT_TRUE(map->GetSit(9, 3)->IsGrayed());
    // Its path is drawn after the paint.
    PathsShown = 0;
    PaintNow();
    EXPECT_EQ(1, PathsShown);
}

// An enemy hex within reach has no way back to `cur`: the click selects it
// and moves nothing.
TEST_F(WalkTest, NoPathSelectsWithoutMoving) {
    MyUnit *u = Inf(20, 2, 3);
    map->GetSit(3, 3)->SetOwner(SIDE_ALLIED);
    Inf(6, 3, 3, SIDE_ALLIED);
    SelectFirst(2, 3);
    ASSERT_FALSE(map->GetSit(3, 3)->IsGrayed());
    LeftClick(3, 3);
    EXPECT_EQ(wxPoint(3, 3), cur);
    EXPECT_EQ(nullptr, LineSelected);
    EXPECT_EQ((std::vector<Counter *>{u}), Stack(2, 3));
    EXPECT_EQ(20, u->GetMP());
}

// A teleport pays nothing; the reach is shown again from the new hex.
TEST_F(WalkTest, TeleportShowsTheReachFromTheNewHex) {
    MyUnit *u = Inf(2, 2, 3);
    SelectFirst(2, 3);
    ASSERT_TRUE(map->GetSit(9, 9)->IsGrayed());
    TeleportMode = 1;
    LeftClick(9, 9);
    EXPECT_EQ(wxPoint(9, 9), cur);
    EXPECT_EQ(u, LineSelected);
    EXPECT_EQ(2, u->GetMP());
    EXPECT_FALSE(map->GetSit(9, 9)->IsGrayed());
    EXPECT_FALSE(map->GetSit(11, 9)->IsGrayed());
    EXPECT_TRUE(map->GetSit(12, 9)->IsGrayed());
    EXPECT_TRUE(map->GetSit(2, 3)->IsGrayed());
}

}  // namespace
