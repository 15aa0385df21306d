#include "app/keys.h"

#include "mapview/appstate.h"
#include "app/childwindows.h"
#include "app/mapcalls.h"

namespace {

KeyAction Command(void (MyFrame::*handler)(wxCommandEvent &)) {
    KeyAction a;
    a.kind = KeyAction::COMMAND;
    a.command = handler;
    return a;
}

KeyAction Selection(int direction) {
    KeyAction a;
    a.kind = KeyAction::SELECTION;
    a.direction = direction;
    return a;
}

KeyAction Of(KeyAction::Kind kind) {
    KeyAction a;
    a.kind = kind;
    return a;
}

}  // namespace

KeyAction KeyActionFor(int keyCode, bool ctrl) {
    // The letters work with and without Ctrl; the menu shows Ctrl+O, Ctrl+N,
    // Ctrl+S and Ctrl+I as their accelerators.
    switch (keyCode) {
    case 'I':
        return Command(&MyFrame::CmToggleIsolated);
    case 'N':
        return Command(&MyFrame::CmMakeHexNeutral);
    case 'O':
        return Command(&MyFrame::CmChangeHexOwner);
    case 'S':
        return Command(&MyFrame::CmToggleUnsupplied);
    case 'T':
        return Command(&MyFrame::CmTeleport);
    }
    if (ctrl)
        return Of(KeyAction::PASS);

    // The keypad digits come as digits with Num Lock on and as the keypad's
    // cursor keys with it off; both mean the same direction.
    switch (keyCode) {
    case WXK_ESCAPE:
        return Of(KeyAction::ESCAPE);
    case WXK_LEFT:
        return Selection(4);
    case WXK_UP:
        return Selection(8);
    case WXK_RIGHT:
        return Selection(6);
    case WXK_DOWN:
        return Selection(2);
    case WXK_NUMPAD1:
    case WXK_NUMPAD_END:
        return Command(&MyFrame::CmMoveSouthwest);
    case WXK_NUMPAD3:
    case WXK_NUMPAD_PAGEDOWN:
        return Command(&MyFrame::CmMoveSoutheast);
    case WXK_NUMPAD4:
    case WXK_NUMPAD_LEFT:
        return Command(&MyFrame::CmMoveWest);
    case WXK_NUMPAD5:
    case WXK_NUMPAD_BEGIN:
        return Command(&MyFrame::CmUndoMovement);
    case WXK_NUMPAD6:
    case WXK_NUMPAD_RIGHT:
        return Command(&MyFrame::CmMoveEast);
    case WXK_NUMPAD7:
    case WXK_NUMPAD_HOME:
        return Command(&MyFrame::CmMoveNorthwest);
    case WXK_NUMPAD9:
    case WXK_NUMPAD_PAGEUP:
        return Command(&MyFrame::CmMoveNortheast);
    // Straight up and down are no hex directions.
    case WXK_NUMPAD2:
    case WXK_NUMPAD_DOWN:
    case WXK_NUMPAD8:
    case WXK_NUMPAD_UP:
        return Of(KeyAction::TAKE);
    case WXK_F3:
        return Command(&MyFrame::CmSearchAgain);
    }
    return Of(KeyAction::PASS);
}

// Every key that no window took ends here, those of the dialogs included.
void MyApp::OnKeyDown(wxKeyEvent &event) {
    if (DialogActive) {
        event.Skip();
        return;
    }
    const KeyAction action = KeyActionFor(event.GetKeyCode(), event.ControlDown());
    if (action.kind == KeyAction::PASS || !frame) {
        event.Skip();
        return;
    }
    MyMap *map = frame->GetMap();
    switch (action.kind) {
    case KeyAction::COMMAND: {
        wxCommandEvent command(wxEVT_MENU);
        (frame->*action.command)(command);
        break;
    }
    case KeyAction::ESCAPE:
        MapEscape(map);
        break;
    case KeyAction::SELECTION:
        MapMoveSelection(map, action.direction);
        break;
    default:
        break;
    }
}
