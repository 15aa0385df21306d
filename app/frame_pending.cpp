// Commands whose operations live in the scenario file commands, the phase
// sequence, the settings, the rule editor, the about box, the unit list and
// the map window. The event table routes their ids here already; each body
// is the call of its operation once that operation exists.
#include "app/hxm.h"

#include <wx/event.h>

// clang-format off

// Unit list

// Map window: map commands, movement, air and ground combat
void MyFrame::CmEnterOverstack(wxCommandEvent &) {}
void MyFrame::CmLeaveOverstack(wxCommandEvent &) {}
void MyFrame::CmBoardTrain(wxCommandEvent &) {}
void MyFrame::CmLeaveTrain(wxCommandEvent &) {}
void MyFrame::CmBoardShip(wxCommandEvent &) {}
void MyFrame::CmLeaveShip(wxCommandEvent &) {}
void MyFrame::CmIncreaseMP(wxCommandEvent &) {}
void MyFrame::CmDecreaseMP(wxCommandEvent &) {}
void MyFrame::CmUndoMovement(wxCommandEvent &) {}
// clang-format on
