// The keyboard: what a key that no window took does.
#pragma once

#include "app/hxm.h"

struct KeyAction {
    enum Kind {
        PASS,       // left to the toolkit
        TAKE,       // swallowed, nothing happens
        COMMAND,    // runs a frame command
        ESCAPE,     // unselects the selected units
        SELECTION,  // moves the selected hex one step
    };
    Kind kind = PASS;
    void (MyFrame::*command)(wxCommandEvent &) = nullptr;
    int direction = 0;  // SELECTION: 4 left, 6 right, 8 up, 2 down
};

// The action of a key code with or without Ctrl held. Letters are matched
// by their key code, so case, Shift and Alt don't matter.
KeyAction KeyActionFor(int keyCode, bool ctrl);
