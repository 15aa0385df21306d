// The keyboard: which key runs what, and keys left alone while a dialog
// takes typed text.
#include "framefixture.h"

#include "app/keys.h"

namespace {

using Handler = void (MyFrame::*)(wxCommandEvent &);

// Every letter in the table must give the same COMMAND action whether or not Ctrl is held, so the
// inner loop runs each case twice, first bare and then with Ctrl.
TEST(KeyTable, LettersWorkWithAndWithoutCtrl) {
    const struct {
        int key;
        // A member-function pointer, compared with == inside EXPECT_TRUE rather than with
        // EXPECT_EQ.
        Handler handler;
    } cases[] = {
        {'I', &MyFrame::CmToggleIsolated},   {'N', &MyFrame::CmMakeHexNeutral}, {'O', &MyFrame::CmChangeHexOwner},
        {'S', &MyFrame::CmToggleUnsupplied}, {'T', &MyFrame::CmTeleport},
    };
    for (const auto &c : cases) {
        for (bool ctrl : {false, true}) {
            KeyAction a = KeyActionFor(c.key, ctrl);
            // The key is streamed as a character, with the Ctrl flag, so a failure names the case
            // that broke.
            EXPECT_EQ(KeyAction::COMMAND, a.kind) << char(c.key) << " ctrl " << ctrl;
            EXPECT_TRUE(a.command == c.handler) << char(c.key) << " ctrl " << ctrl;
        }
    }
}

// Each key is checked bare for its kind, handler and direction, and then with Ctrl, where every
// one must come back PASS, unlike the letters above.
TEST(KeyTable, KeysWithoutCtrl) {
    const struct {
        int key;
        KeyAction::Kind kind;
        Handler handler;
        // Only the SELECTION rows expect a nonzero direction; every other row expects 0.
        int direction;
    } cases[] = {
        {WXK_ESCAPE, KeyAction::ESCAPE, nullptr, 0},
        {WXK_LEFT, KeyAction::SELECTION, nullptr, 4},
        {WXK_UP, KeyAction::SELECTION, nullptr, 8},
        {WXK_RIGHT, KeyAction::SELECTION, nullptr, 6},
        {WXK_DOWN, KeyAction::SELECTION, nullptr, 2},
        // The keypad with Num Lock on, then off.
        {WXK_NUMPAD1, KeyAction::COMMAND, &MyFrame::CmMoveSouthwest, 0},
        {WXK_NUMPAD2, KeyAction::TAKE, nullptr, 0},
        {WXK_NUMPAD3, KeyAction::COMMAND, &MyFrame::CmMoveSoutheast, 0},
        {WXK_NUMPAD4, KeyAction::COMMAND, &MyFrame::CmMoveWest, 0},
        {WXK_NUMPAD5, KeyAction::COMMAND, &MyFrame::CmUndoMovement, 0},
        {WXK_NUMPAD6, KeyAction::COMMAND, &MyFrame::CmMoveEast, 0},
        {WXK_NUMPAD7, KeyAction::COMMAND, &MyFrame::CmMoveNorthwest, 0},
        {WXK_NUMPAD8, KeyAction::TAKE, nullptr, 0},
        {WXK_NUMPAD9, KeyAction::COMMAND, &MyFrame::CmMoveNortheast, 0},
        {WXK_NUMPAD_END, KeyAction::COMMAND, &MyFrame::CmMoveSouthwest, 0},
        {WXK_NUMPAD_DOWN, KeyAction::TAKE, nullptr, 0},
        {WXK_NUMPAD_PAGEDOWN, KeyAction::COMMAND, &MyFrame::CmMoveSoutheast, 0},
        {WXK_NUMPAD_LEFT, KeyAction::COMMAND, &MyFrame::CmMoveWest, 0},
        {WXK_NUMPAD_BEGIN, KeyAction::COMMAND, &MyFrame::CmUndoMovement, 0},
        {WXK_NUMPAD_RIGHT, KeyAction::COMMAND, &MyFrame::CmMoveEast, 0},
        {WXK_NUMPAD_HOME, KeyAction::COMMAND, &MyFrame::CmMoveNorthwest, 0},
        {WXK_NUMPAD_UP, KeyAction::TAKE, nullptr, 0},
        {WXK_NUMPAD_PAGEUP, KeyAction::COMMAND, &MyFrame::CmMoveNortheast, 0},
        {WXK_F3, KeyAction::COMMAND, &MyFrame::CmSearchAgain, 0},
        // Unmapped keys, and the number row's digits, are left alone.
        {'A', KeyAction::PASS, nullptr, 0},
        {'8', KeyAction::PASS, nullptr, 0},
        {WXK_F4, KeyAction::PASS, nullptr, 0},
        {WXK_HOME, KeyAction::PASS, nullptr, 0},
    };
    for (const auto &c : cases) {
        KeyAction a = KeyActionFor(c.key, false);
        EXPECT_EQ(c.kind, a.kind) << "key " << c.key;
        EXPECT_TRUE(a.command == c.handler) << "key " << c.key;
        EXPECT_EQ(c.direction, a.direction) << "key " << c.key;
        // With Ctrl every one of them is left alone.
        EXPECT_EQ(KeyAction::PASS, KeyActionFor(c.key, true).kind) << "ctrl key " << c.key;
    }
}

using KeyTest = FrameTest;

// Sends a key down to the application's handler; true when it was taken.
bool Press(int key, bool ctrl = false) {
    // A bare key-down event, with only the key code and the Ctrl flag set.
    wxKeyEvent ev(wxEVT_KEY_DOWN);
    ev.m_keyCode = key;
    ev.SetControlDown(ctrl);
    // This calls the application's handler directly and skips window routing, so only the key
    // logic is tested.
    wxGetApp().OnKeyDown(ev);
    // A wx event starts out not skipped, so a key counts as passed on only when the handler calls
    // Skip on it.
    return !ev.GetSkipped();
}

// The first plain T turns teleport on and presses its toolbar tool. The Ctrl+T that follows turns
// both back off, which shows Ctrl toggles the same command.
TEST_F(KeyTest, TTogglesTeleportAndItsTool) {
    Phase = PHASE_SETUP;
    MakeFrame();
    EXPECT_TRUE(Press('T'));
    EXPECT_EQ(1, TeleportMode);
    EXPECT_TRUE(Tools()->GetToolState(CM_TELEPORT));
    EXPECT_TRUE(Press('T', true));
    EXPECT_EQ(0, TeleportMode);
    EXPECT_FALSE(Tools()->GetToolState(CM_TELEPORT));
}

TEST_F(KeyTest, KeysArePassedOnWhileADialogTakesText) {
    MakeFrame();
    // While DialogActive is nonzero, every key in the list is passed on, mapped ones included, and
    // none of them runs: TeleportMode stays 0.
    DialogActive = 1;
    for (int key : {int('T'), int('N'), int(WXK_ESCAPE), int(WXK_NUMPAD8), int(WXK_F3)})
        EXPECT_FALSE(Press(key)) << key;
    EXPECT_EQ(0, TeleportMode);
    DialogActive = 0;
    // Once the flag is cleared, numpad 8 is taken as a TAKE key, 'A' is unmapped and Ctrl+Left
    // passes, as in the table test.
    EXPECT_TRUE(Press(WXK_NUMPAD8));
    EXPECT_FALSE(Press('A'));
    EXPECT_FALSE(Press(WXK_LEFT, true));
}

TEST_F(KeyTest, KeysReachTheApplicationFromTheMapWindow) {
    MakeFrame();
    wxKeyEvent ev(wxEVT_KEY_DOWN);
    ev.m_keyCode = 'T';
    ev.SetEventObject(frame->GetMap());
    // The key goes to the map window's own handler chain, and TeleportMode reaching 1 proves it
    // got through to the application's key handling.
    frame->GetMap()->GetEventHandler()->ProcessEvent(ev);
    EXPECT_EQ(1, TeleportMode);
}

}  // namespace
