// Commands whose operations live in the scenario file commands, the phase
// sequence, the settings, the rule editor, the about box, the unit list and
// the map window. The event table routes their ids here already; each body
// is the call of its operation once that operation exists.
#include "app/hxm.h"

#include <wx/event.h>

// clang-format off

// Phase sequence and game state
void MyFrame::CmTimeJump(wxCommandEvent &) {}
void MyFrame::CmSetWeather(wxCommandEvent &) {}

// Settings, rules and the about box
void MyFrame::CmSettings(wxCommandEvent &) {}
void MyFrame::CmRules(wxCommandEvent &) {}

// Unit list

// Map window: map commands, movement, air and ground combat
void MyFrame::CmRemoveAllCombatReports(wxCommandEvent &) {}
void MyFrame::CmZoomIn(wxCommandEvent &) {}
void MyFrame::CmZoomOut(wxCommandEvent &) {}
void MyFrame::CmZoom100(wxCommandEvent &) {}
void MyFrame::CmSearchUnit(wxCommandEvent &) {}
void MyFrame::CmSearchCity(wxCommandEvent &) {}
void MyFrame::CmSearchHex(wxCommandEvent &) {}
void MyFrame::CmSearchAgain(wxCommandEvent &) {}
void MyFrame::CmHexInfo(wxCommandEvent &) {}
void MyFrame::CmTextNote(wxCommandEvent &) {}
void MyFrame::CmStatusMarker(wxCommandEvent &) {}
void MyFrame::CmMulberry(wxCommandEvent &) {}
void MyFrame::CmBalloonBarrage(wxCommandEvent &) {}
void MyFrame::CmContestedHex(wxCommandEvent &) {}
void MyFrame::CmToggleUnsupplied(wxCommandEvent &) {}
void MyFrame::CmToggleSpecialSupply(wxCommandEvent &) {}
void MyFrame::CmToggleIsolated(wxCommandEvent &) {}
void MyFrame::CmRepair(wxCommandEvent &) {}
void MyFrame::CmRepairBridge(wxCommandEvent &) {}
void MyFrame::CmBreakBridge(wxCommandEvent &) {}
void MyFrame::CmAirbaseHits(wxCommandEvent &) {}
void MyFrame::CmAirbaseUsage(wxCommandEvent &) {}
void MyFrame::CmPortHits(wxCommandEvent &) {}
void MyFrame::CmPortUsage(wxCommandEvent &) {}
void MyFrame::CmDestroyPort(wxCommandEvent &) {}
void MyFrame::CmCDHits(wxCommandEvent &) {}
void MyFrame::CmHarassmentHits(wxCommandEvent &) {}
void MyFrame::CmAxisMines(wxCommandEvent &) {}
void MyFrame::CmAlliedMines(wxCommandEvent &) {}
void MyFrame::CmNewUnit(wxCommandEvent &) {}
void MyFrame::CmNewAirGroup(wxCommandEvent &) {}
void MyFrame::CmNewShip(wxCommandEvent &) {}
void MyFrame::CmNewResourcePoints(wxCommandEvent &) {}
void MyFrame::CmToggleOperative(wxCommandEvent &) {}
void MyFrame::CmChangeUnitSide(wxCommandEvent &) {}
void MyFrame::CmUnitMover(wxCommandEvent &) {}
void MyFrame::CmMoveEast(wxCommandEvent &) {}
void MyFrame::CmMoveNortheast(wxCommandEvent &) {}
void MyFrame::CmMoveSoutheast(wxCommandEvent &) {}
void MyFrame::CmMoveWest(wxCommandEvent &) {}
void MyFrame::CmMoveNorthwest(wxCommandEvent &) {}
void MyFrame::CmMoveSouthwest(wxCommandEvent &) {}
void MyFrame::CmEnterOverstack(wxCommandEvent &) {}
void MyFrame::CmLeaveOverstack(wxCommandEvent &) {}
void MyFrame::CmBoardTrain(wxCommandEvent &) {}
void MyFrame::CmLeaveTrain(wxCommandEvent &) {}
void MyFrame::CmBoardShip(wxCommandEvent &) {}
void MyFrame::CmLeaveShip(wxCommandEvent &) {}
void MyFrame::CmIncreaseMP(wxCommandEvent &) {}
void MyFrame::CmDecreaseMP(wxCommandEvent &) {}
void MyFrame::CmUndoMovement(wxCommandEvent &) {}
void MyFrame::CmTakeoff(wxCommandEvent &) {}
void MyFrame::CmStage(wxCommandEvent &) {}
void MyFrame::CmFightAirCombat(wxCommandEvent &) {}
void MyFrame::CmAssignMission(wxCommandEvent &) {}
void MyFrame::CmFireAA(wxCommandEvent &) {}
void MyFrame::CmResolveBombing(wxCommandEvent &) {}
void MyFrame::CmLand(wxCommandEvent &) {}
void MyFrame::CmCapToInterception(wxCommandEvent &) {}
void MyFrame::CmCapToEscort(wxCommandEvent &) {}
void MyFrame::CmNavalPatrol(wxCommandEvent &) {}
void MyFrame::CmBuildFort(wxCommandEvent &) {}
void MyFrame::CmBuildAirfield(wxCommandEvent &) {}
void MyFrame::CmBuildTempAirfield(wxCommandEvent &) {}
void MyFrame::CmRebuildPort(wxCommandEvent &) {}
void MyFrame::CmCancelAttack(wxCommandEvent &) {}
void MyFrame::CmCancelAirAttack(wxCommandEvent &) {}
void MyFrame::CmToggleAttackSupply(wxCommandEvent &) {}
void MyFrame::CmUpdateSupplyStatus(wxCommandEvent &) {}
void MyFrame::CmUpdateIsolationStatus(wxCommandEvent &) {}
void MyFrame::CmLayMine(wxCommandEvent &) {}
void MyFrame::CmSweepMine(wxCommandEvent &) {}
void MyFrame::CmMinus30MP(wxCommandEvent &) {}
void MyFrame::CmUnitInfo(wxCommandEvent &) {}
void MyFrame::CmMapInfo(wxCommandEvent &) {}
void MyFrame::CmScrollUp(wxCommandEvent &) {}
void MyFrame::CmScrollDown(wxCommandEvent &) {}
void MyFrame::CmScrollLeft(wxCommandEvent &) {}
void MyFrame::CmScrollRight(wxCommandEvent &) {}
void MyFrame::CmNoOp(wxCommandEvent &) {}
void MyFrame::CmTakeoff2(wxCommandEvent &) {}
void MyFrame::CmRemoveCounter(wxCommandEvent &) {}
void MyFrame::CmNewAttackMarker(wxCommandEvent &) {}
void MyFrame::CmNewDefenceMarker(wxCommandEvent &) {}
void MyFrame::CmConvertNationalityToAxis(wxCommandEvent &) {}
void MyFrame::CmConvertNationalityToAllied(wxCommandEvent &) {}
// clang-format on
