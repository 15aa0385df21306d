// Commands whose operations live in the scenario file commands, the phase
// sequence, the settings, the rule editor, the about box, the unit list and
// the map window. The event table routes their ids here already; each body
// is the call of its operation once that operation exists.
#include "app/hxm.h"

#include <wx/event.h>

// clang-format off

// Unit list

// Map window: map commands, movement, air and ground combat
void MyFrame::CmHexInfo(wxCommandEvent &) {}
void MyFrame::CmMulberry(wxCommandEvent &) {}
void MyFrame::CmBalloonBarrage(wxCommandEvent &) {}
void MyFrame::CmContestedHex(wxCommandEvent &) {}
void MyFrame::CmNewUnit(wxCommandEvent &) {}
void MyFrame::CmNewAirGroup(wxCommandEvent &) {}
void MyFrame::CmNewShip(wxCommandEvent &) {}
void MyFrame::CmNewResourcePoints(wxCommandEvent &) {}
void MyFrame::CmFightAirCombat(wxCommandEvent &) {}
void MyFrame::CmFireAA(wxCommandEvent &) {}
void MyFrame::CmBuildFort(wxCommandEvent &) {}
void MyFrame::CmBuildAirfield(wxCommandEvent &) {}
void MyFrame::CmBuildTempAirfield(wxCommandEvent &) {}
void MyFrame::CmToggleAttackSupply(wxCommandEvent &) {}
void MyFrame::CmUnitInfo(wxCommandEvent &) {}
void MyFrame::CmMapInfo(wxCommandEvent &) {}
void MyFrame::CmNoOp(wxCommandEvent &) {}
// clang-format on
