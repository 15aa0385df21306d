// Checks a laid-out window the way a player's eye does: every shown control
// shows its text whole, no two shown controls cover each other, and none
// lies outside its parent. Dialog sizes made for a smaller font cut text
// under GTK; these checks find that without a screenshot.
#pragma once

#include <wx/window.h>

#include <string>
#include <vector>

// One fault a line: the control (class, id and label or value) and what is
// wrong with it. Empty when the window is laid out cleanly. Hidden controls
// (and everything inside a hidden window) are not judged, nor the parts a
// control is made of; a report list's columns are judged by their cells'
// texts.
std::vector<std::string> LayoutFaults(wxWindow *top);

// The width a control needs to show its present text whole: the text's
// extent plus the control's own frame (for a text field or a combo box,
// what GTK adds around the text). Other controls: their best width.
int NeededTextWidth(wxWindow *control);
