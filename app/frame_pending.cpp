// Commands whose operations live in the scenario file commands, the phase
// sequence, the settings, the rule editor, the about box, the unit list and
// the map window. The event table routes their ids here already; each body
// is the call of its operation once that operation exists.
#include "app/hxm.h"

#include <wx/event.h>

// clang-format off

// Unit list

// Map window: map commands, movement, air and ground combat
void MyFrame::CmReplacementPool(wxCommandEvent &) {}
void MyFrame::CmAirReplacementPool(wxCommandEvent &) {}
void MyFrame::CmAxisStatistics(wxCommandEvent &) {}
void MyFrame::CmAlliedStatistics(wxCommandEvent &) {}
void MyFrame::CmLosses(wxCommandEvent &) {}
void MyFrame::CmAllREsToDefault(wxCommandEvent &) {}
void MyFrame::CmAllZOCsToDefault(wxCommandEvent &) {}
void MyFrame::CmShowMotorizedUnits(wxCommandEvent &) {}
void MyFrame::CmShowArmoredUnits(wxCommandEvent &) {}
void MyFrame::CmShowArtilleryUnits(wxCommandEvent &) {}
void MyFrame::CmShowConstructionUnits(wxCommandEvent &) {}
void MyFrame::CmShowRailroadEngineers(wxCommandEvent &) {}
void MyFrame::CmShowTrucks(wxCommandEvent &) {}
void MyFrame::CmShowIllegalStacks(wxCommandEvent &) {}
void MyFrame::CmShowCadres(wxCommandEvent &) {}
void MyFrame::CmShowPlanes(wxCommandEvent &) {}
void MyFrame::CmShowFlyingPlanes(wxCommandEvent &) {}
void MyFrame::CmShowAbortedPlanes(wxCommandEvent &) {}
void MyFrame::CmShowInoperativePlanes(wxCommandEvent &) {}
void MyFrame::CmShowAirbases(wxCommandEvent &) {}
void MyFrame::CmShowWeatherZoneA(wxCommandEvent &) {}
void MyFrame::CmShowWeatherZoneB(wxCommandEvent &) {}
void MyFrame::CmShowWeatherZoneC(wxCommandEvent &) {}
void MyFrame::CmShowWeatherZoneD(wxCommandEvent &) {}
void MyFrame::CmShowWeatherZoneE(wxCommandEvent &) {}
void MyFrame::CmShowWeatherZoneF(wxCommandEvent &) {}
void MyFrame::CmShowWeatherZoneG(wxCommandEvent &) {}
void MyFrame::CmHexInfo(wxCommandEvent &) {}
void MyFrame::CmStackInfo(wxCommandEvent &) {}
void MyFrame::CmMulberry(wxCommandEvent &) {}
void MyFrame::CmBalloonBarrage(wxCommandEvent &) {}
void MyFrame::CmContestedHex(wxCommandEvent &) {}
void MyFrame::CmNewUnit(wxCommandEvent &) {}
void MyFrame::CmNewAirGroup(wxCommandEvent &) {}
void MyFrame::CmNewShip(wxCommandEvent &) {}
void MyFrame::CmNewResourcePoints(wxCommandEvent &) {}
void MyFrame::CmEnterOverstack(wxCommandEvent &) {}
void MyFrame::CmLeaveOverstack(wxCommandEvent &) {}
void MyFrame::CmBoardTrain(wxCommandEvent &) {}
void MyFrame::CmLeaveTrain(wxCommandEvent &) {}
void MyFrame::CmBoardShip(wxCommandEvent &) {}
void MyFrame::CmLeaveShip(wxCommandEvent &) {}
void MyFrame::CmIncreaseMP(wxCommandEvent &) {}
void MyFrame::CmDecreaseMP(wxCommandEvent &) {}
void MyFrame::CmUndoMovement(wxCommandEvent &) {}
void MyFrame::CmFightAirCombat(wxCommandEvent &) {}
void MyFrame::CmFireAA(wxCommandEvent &) {}
void MyFrame::CmBuildFort(wxCommandEvent &) {}
void MyFrame::CmBuildAirfield(wxCommandEvent &) {}
void MyFrame::CmBuildTempAirfield(wxCommandEvent &) {}
void MyFrame::CmToggleAttackSupply(wxCommandEvent &) {}
void MyFrame::CmUnitInfo(wxCommandEvent &) {}
void MyFrame::CmMapInfo(wxCommandEvent &) {}
void MyFrame::CmNoOp(wxCommandEvent &) {}
void MyFrame::CmAllREsToDefault2(wxCommandEvent &) {}
void MyFrame::CmCheckStacking(wxCommandEvent &) {}
// clang-format on
