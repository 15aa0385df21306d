// Moving the selected units one hex from the main window: the direction
// commands, the numeric keypad in both Num Lock states, and the unit mover
// panel with its buttons.
#include "framefixture.h"

#include "common/messagelog.h"
#include "dialogs/unitmover.h"
#include "model/hex.h"
#include "model/hextype.h"
#include "model/unit.h"

#include <wx/button.h>

namespace {

class UnitMoverTest : public FrameTest {
  protected:
    // Every hex is made clear, weather zone 1 and Axis-owned, so each one-hex step in these tests
    // costs one MP, as the expected 5 and 4 show.
    void SetUp() override {
        FrameTest::SetUp();
        MakeFrame();
        map = frame->GetMap();
        // At least 6 by 6 hexes, so (2, 2) has neighbours on all six sides and (3, 2) lies on the
        // map.
        ASSERT_GE(map->width, 6);
        ASSERT_GE(map->height, 6);
        for (int r = 0; r < map->height; ++r)
            for (int c = 0; c < map->width; ++c) {
                map->GetHex(c, r)->SetTerrainType(TERRAIN_CLEAR);
                map->GetHex(c, r)->SetWeatherZone(1);
                map->GetSit(c, r)->SetOwner(SIDE_AXIS);
            }
        Phase = PHASE_MOVEMENT;
        CurrentPlayer = PhasingPlayer = SIDE_AXIS;
    }
    void TearDown() override {
        // Puts any selection back into the map before the frame is taken down.
        frame->GetUnitWindow()->UnselectAll();
        FrameTest::TearDown();
    }
    // An Axis infantry division with 6 MP, listed in (2, 2) and selected.
    MyUnit *SelectUnit() {
        auto *u = new MyUnit;
        u->SetType(20);
        u->SetSize(SIZE_DIVISION);
        u->SetSide(SIDE_AXIS);
        u->SetMA(6);
        u->SetMP(6);
        u->SetPosition(2, 2);
        ListHex(2, 2, {u});
        frame->GetUnitWindow()->SelectRow(0, 1);
        return u;
    }
    // True when the application's key handler took the key, that is, did not skip the event.
    static bool Press(int key) {
        wxKeyEvent ev(wxEVT_KEY_DOWN);
        ev.m_keyCode = key;
        wxGetApp().OnKeyDown(ev);
        return !ev.GetSkipped();
    }
    // Null until the first CM_UNITMOVER makes the panel.
    MoveUnits *Panel() { return dynamic_cast<MoveUnits *>(map->unitMover); }
    // Sends the button's command event to the panel's handler, from the button with that id, as a
    // real click would.
    void Click(int id) {
        wxCommandEvent ev(wxEVT_BUTTON, id);
        ev.SetEventObject(Panel()->FindWindow(id));
        Panel()->GetEventHandler()->ProcessEvent(ev);
    }

    MyMap *map = nullptr;
};

// Each command and its two keypad keys move the selection one hex and
// charge its MP.
TEST_F(UnitMoverTest, CommandsAndKeypadMoveOneHex) {
    const struct {
        int command, numLockOn, numLockOff, dir;
    } cases[] = {
        {CM_MOVEEAST, WXK_NUMPAD6, WXK_NUMPAD_RIGHT, DIR_E},
        {CM_MOVEWEST, WXK_NUMPAD4, WXK_NUMPAD_LEFT, DIR_W},
        {CM_MOVENORTHEAST, WXK_NUMPAD9, WXK_NUMPAD_PAGEUP, DIR_NE},
        {CM_MOVENORTHWEST, WXK_NUMPAD7, WXK_NUMPAD_HOME, DIR_NW},
        {CM_MOVESOUTHEAST, WXK_NUMPAD3, WXK_NUMPAD_PAGEDOWN, DIR_SE},
        {CM_MOVESOUTHWEST, WXK_NUMPAD1, WXK_NUMPAD_END, DIR_SW},
    };
    for (const auto &k : cases) {
        // Way 0 is the menu command, way 1 the keypad digit with Num Lock on, and way 2 the keypad
        // arrow key with Num Lock off.
        for (int way = 0; way < 3; ++way) {
            MyUnit *u = SelectUnit();
            if (way == 0)
                Send(k.command);
            else
                EXPECT_TRUE(Press(way == 1 ? k.numLockOn : k.numLockOff));
            int nc, nr;
            // The expected hex comes from the map's own neighbour lookup for that direction from
            // (2, 2).
            map->GetAdjacentHex(k.dir, 2, 2, &nc, &nr);
            EXPECT_EQ(wxPoint(nc, nr), cur) << k.command << " way " << way;
            EXPECT_EQ(5, u->GetMP()) << k.command << " way " << way;
            // The unit's first replay entry records the direction it moved in.
            EXPECT_EQ(dir2replay(k.dir), u->GetReplay(0));
            // Unselecting puts the unit back on the map, so the next round's fresh unit is listed
            // on its own.
            frame->GetUnitWindow()->UnselectAll();
        }
    }
}

TEST_F(UnitMoverTest, PanelIsMadeOnceAndToggled) {
    EXPECT_EQ(nullptr, map->unitMover);
    Send(CM_UNITMOVER);
    MoveUnits *panel = Panel();
    ASSERT_NE(nullptr, panel);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ("Unit mover", panel->GetTitle());
    EXPECT_EQ(map, panel->GetParent());
    const struct {
        int id;
        const char *label;
    } buttons[] = {{UM_EAST, "E"},      {UM_NORTHEAST, "NE"}, {UM_NORTHWEST, "NW"}, {UM_SOUTHEAST, "SE"},
                   {UM_SOUTHWEST, "SW"}, {UM_WEST, "W"},       {UM_HOME, "Hm"},      {UM_CLOSE, "Close"}};
    for (const auto &b : buttons) {
        auto *button = dynamic_cast<wxButton *>(panel->FindWindow(b.id));
        ASSERT_NE(nullptr, button) << b.label;
        EXPECT_EQ(b.label, button->GetLabel());
        if (b.id != UM_CLOSE) {
            // The six direction buttons and Hm are each 30 pixels wide; Close's width is not
            // checked.
            EXPECT_EQ(30, button->GetSize().GetWidth()) << b.label;
        }
    }
    // Later commands only hide and show the same panel; Panel() still returns the first one.
    Send(CM_UNITMOVER);
    EXPECT_FALSE(panel->IsShown());
    Send(CM_UNITMOVER);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel, Panel());
    // Showing the panel leaves DialogActive at 0.
    EXPECT_EQ(0, DialogActive);
}

TEST_F(UnitMoverTest, ButtonsMoveCloseHides) {
    Send(CM_UNITMOVER);
    MyUnit *u = SelectUnit();
    Click(UM_EAST);
    EXPECT_EQ(wxPoint(3, 2), cur);
    Click(UM_WEST);
    EXPECT_EQ(wxPoint(2, 2), cur);
    // East and then West return to (2, 2), and the two steps cost 2 MP, from 6 to 4.
    EXPECT_EQ(4, u->GetMP());
    // The keypad still works while the panel has the focus.
    Panel()->FindWindow(UM_EAST)->SetFocus();
    EXPECT_TRUE(Press(WXK_NUMPAD6));
    EXPECT_EQ(wxPoint(3, 2), cur);
    Click(UM_CLOSE);
    EXPECT_FALSE(Panel()->IsShown());
    Send(CM_UNITMOVER);
    EXPECT_TRUE(Panel()->IsShown());
    // The close box hides the same window as well.
    Settle();
    // Settle runs the pending events before and after the close, so that the result is checked
    // once the close has been handled.
    Panel()->Close();
    Settle();
    // Closing the panel hides it but does not destroy it, so it is still there for the next
    // CM_UNITMOVER.
    ASSERT_NE(nullptr, Panel());
    EXPECT_FALSE(Panel()->IsShown());
}

TEST_F(UnitMoverTest, ButtonWithoutSelectionMovesNothing) {
    Send(CM_UNITMOVER);
    cur = wxPoint(2, 2);
    MessageLog log;
    Click(UM_NORTHEAST);
    // With nothing selected the button moves nothing and shows no message.
    EXPECT_EQ(wxPoint(2, 2), cur);
    EXPECT_TRUE(log.shown.empty());
}

}  // namespace
