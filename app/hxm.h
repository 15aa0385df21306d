// The application object and the main frame.
#pragma once

#include "mapview/frameservices.h"

#include <wx/app.h>
#include <wx/frame.h>

class MyInfoBar;
class MyMap;
class MyUnitWindow;
class wxToolBar;

// The five most recently opened scenarios, newest first; "-" marks an
// empty entry.
extern wxString RecentFile1, RecentFile2, RecentFile3, RecentFile4, RecentFile5;

// The program's home page, opened by Help > Hxm Home Page.
extern const char *const HomePageAddress;

class MyFrame : public wxFrame {
  public:
    MyFrame(const wxString &title, const wxPoint &pos, const wxSize &size);
    ~MyFrame() override;

    // The scenario file name shown in the title; the scenario writer gives
    // a newly chosen name here.
    void SetFileName(const char *path);
    const wxString &GetFileName() const { return fileName; }

    MyMap *GetMap() const { return map; }
    MyInfoBar *GetInfoBar() const { return infoBar; }
    MyUnitWindow *GetUnitWindow() const { return unitWindow; }

    // Menu bar (built once), its enabling for the current phase, and the
    // check marks of the view toggles.
    void CreateMenuBar();
    void EnableMenus();
    void UpdateViewChecks();
    // Tool bar: created on the first call, refilled for the current phase.
    void SetupToolBar();
    // Presses exactly the tool and checks exactly the menu item of the
    // current movement mode, and tells the map window.
    void UpdateMovementModeTools();
    // Presses or releases the Teleport tool as TeleportMode says.
    void PressTeleportTool();

    // ---- phase sequence and scenario files ----
    // Ends the phase: checks, asks, hands over, advances the date, offers to
    // save and quit, and starts the next phase.
    void EndPhase();
    // "HXM - <file> - Axis playing".
    void UpdateTitle();
    // The date and phase texts to the info bar.
    void ShowStateTexts();
    // 1 when the scenario was loaded.
    int OpenScenario(const char *path);
    // The Save As selector and the writer; 1 when the scenario was saved.
    int SaveAs();


    // The user settings (app/settings.h): read while the frame is built,
    // written after the Settings dialog and after each scenario opened.
    static void LoadSettings();
    static void SaveSettings();

    // ---- command handlers (the event table maps the ids to them) ----
    // File
    void CmNew(wxCommandEvent &);
    void CmOpen(wxCommandEvent &);
    void CmInsert(wxCommandEvent &);
    void CmSave(wxCommandEvent &);
    void CmSaveAs(wxCommandEvent &);
    void CmRecentFile1(wxCommandEvent &);
    void CmRecentFile2(wxCommandEvent &);
    void CmRecentFile3(wxCommandEvent &);
    void CmRecentFile4(wxCommandEvent &);
    void CmRecentFile5(wxCommandEvent &);
    void CmExit(wxCommandEvent &);
    // Options
    void CmEndPhase(wxCommandEvent &);
    void CmSetupMode(wxCommandEvent &);
    void CmChangePlayer(wxCommandEvent &);
    void CmTimeJump(wxCommandEvent &);
    void CmRollDie(wxCommandEvent &);
    void CmRepaintMap(wxCommandEvent &);
    void CmRemoveAllCombatReports(wxCommandEvent &);
    void CmReplacementPool(wxCommandEvent &);
    void CmAirReplacementPool(wxCommandEvent &);
    void CmAxisStatistics(wxCommandEvent &);
    void CmAlliedStatistics(wxCommandEvent &);
    void CmLosses(wxCommandEvent &);
    void CmViewCRT(wxCommandEvent &);
    void CmChangeCRT(wxCommandEvent &);
    void CmChangeTEC(wxCommandEvent &);
    void CmSettings(wxCommandEvent &);
    void CmRules(wxCommandEvent &);
    void CmAllREsToDefault(wxCommandEvent &);
    void CmAllZOCsToDefault(wxCommandEvent &);
    // View
    void CmZoomIn(wxCommandEvent &);
    void CmZoomOut(wxCommandEvent &);
    void CmZoom100(wxCommandEvent &);
    void CmSearchUnit(wxCommandEvent &);
    void CmSearchCity(wxCommandEvent &);
    void CmSearchHex(wxCommandEvent &);
    void CmSearchAgain(wxCommandEvent &);
    void CmShowHexOwners(wxCommandEvent &);
    void CmShowPaths(wxCommandEvent &);
    void CmShowCombatMarkers(wxCommandEvent &);
    void CmShowPartisans(wxCommandEvent &);
    void CmShowMotorizedUnits(wxCommandEvent &);
    void CmShowArmoredUnits(wxCommandEvent &);
    void CmShowArtilleryUnits(wxCommandEvent &);
    void CmShowConstructionUnits(wxCommandEvent &);
    void CmShowRailroadEngineers(wxCommandEvent &);
    void CmShowTrucks(wxCommandEvent &);
    void CmShowIllegalStacks(wxCommandEvent &);
    void CmShowCadres(wxCommandEvent &);
    void CmShowPlanes(wxCommandEvent &);
    void CmShowFlyingPlanes(wxCommandEvent &);
    void CmShowAbortedPlanes(wxCommandEvent &);
    void CmShowInoperativePlanes(wxCommandEvent &);
    void CmShowAirbases(wxCommandEvent &);
    void CmShowWeatherZoneA(wxCommandEvent &);
    void CmShowWeatherZoneB(wxCommandEvent &);
    void CmShowWeatherZoneC(wxCommandEvent &);
    void CmShowWeatherZoneD(wxCommandEvent &);
    void CmShowWeatherZoneE(wxCommandEvent &);
    void CmShowWeatherZoneF(wxCommandEvent &);
    void CmShowWeatherZoneG(wxCommandEvent &);
    // Hex
    void CmHexInfo(wxCommandEvent &);
    void CmStackInfo(wxCommandEvent &);
    void CmTextNote(wxCommandEvent &);
    void CmStatusMarker(wxCommandEvent &);
    void CmMulberry(wxCommandEvent &);
    void CmBalloonBarrage(wxCommandEvent &);
    void CmContestedHex(wxCommandEvent &);
    void CmChangeHexOwner(wxCommandEvent &);
    void CmMakeHexNeutral(wxCommandEvent &);
    void CmToggleUnsupplied(wxCommandEvent &);
    void CmToggleSpecialSupply(wxCommandEvent &);
    void CmToggleIsolated(wxCommandEvent &);
    void CmBreakRailroad(wxCommandEvent &);
    void CmRepair(wxCommandEvent &);
    void CmRepairBridge(wxCommandEvent &);
    void CmBreakBridge(wxCommandEvent &);
    void CmAirbaseHits(wxCommandEvent &);
    void CmAirbaseUsage(wxCommandEvent &);
    void CmPortHits(wxCommandEvent &);
    void CmPortUsage(wxCommandEvent &);
    void CmDestroyPort(wxCommandEvent &);
    void CmCDHits(wxCommandEvent &);
    void CmHarassmentHits(wxCommandEvent &);
    void CmAxisMines(wxCommandEvent &);
    void CmAlliedMines(wxCommandEvent &);
    // Units
    void CmNewUnit(wxCommandEvent &);
    void CmNewAirGroup(wxCommandEvent &);
    void CmNewShip(wxCommandEvent &);
    void CmNewResourcePoints(wxCommandEvent &);
    void CmEditUnit(wxCommandEvent &);
    void CmDestroyUnits(wxCommandEvent &);
    void CmMoveToReplPool(wxCommandEvent &);
    void CmRemoveFromPlay(wxCommandEvent &);
    void CmToggleOperative(wxCommandEvent &);
    void CmTeleport(wxCommandEvent &);
    void CmChangeUnitSide(wxCommandEvent &);
    // Move
    void CmUnitMover(wxCommandEvent &);
    void CmTacticalMovement(wxCommandEvent &);
    void CmAdministrativeMovement(wxCommandEvent &);
    void CmStrategicRailMovement(wxCommandEvent &);
    void CmMoveEast(wxCommandEvent &);
    void CmMoveNortheast(wxCommandEvent &);
    void CmMoveSoutheast(wxCommandEvent &);
    void CmMoveWest(wxCommandEvent &);
    void CmMoveNorthwest(wxCommandEvent &);
    void CmMoveSouthwest(wxCommandEvent &);
    void CmEnterOverstack(wxCommandEvent &);
    void CmLeaveOverstack(wxCommandEvent &);
    void CmBoardTrain(wxCommandEvent &);
    void CmLeaveTrain(wxCommandEvent &);
    void CmBoardShip(wxCommandEvent &);
    void CmLeaveShip(wxCommandEvent &);
    void CmIncreaseMP(wxCommandEvent &);
    void CmDecreaseMP(wxCommandEvent &);
    void CmUndoMovement(wxCommandEvent &);
    // Fly
    void CmTakeoff(wxCommandEvent &);
    void CmStage(wxCommandEvent &);
    void CmFightAirCombat(wxCommandEvent &);
    void CmAssignMission(wxCommandEvent &);
    void CmFireAA(wxCommandEvent &);
    void CmResolveBombing(wxCommandEvent &);
    void CmLand(wxCommandEvent &);
    void CmCapToInterception(wxCommandEvent &);
    void CmCapToEscort(wxCommandEvent &);
    // Orders
    void CmCancelOrders(wxCommandEvent &);
    void CmResolveCombat(wxCommandEvent &);
    void CmAdvance(wxCommandEvent &);
    void CmNavalPatrol(wxCommandEvent &);
    void CmDamageAirbase(wxCommandEvent &);
    void CmBuildFort(wxCommandEvent &);
    void CmBuildAirfield(wxCommandEvent &);
    void CmBuildTempAirfield(wxCommandEvent &);
    void CmRegaugeRail(wxCommandEvent &);
    void CmRebuildPort(wxCommandEvent &);
    // Misc
    void CmCombatInfo(wxCommandEvent &);
    void CmCancelAttack(wxCommandEvent &);
    void CmCancelAirAttack(wxCommandEvent &);
    void CmSetWeather(wxCommandEvent &);
    void CmVisibleToAxis(wxCommandEvent &);
    void CmVisibleToAllied(wxCommandEvent &);
    void CmVisibleToNeutral(wxCommandEvent &);
    void CmAllToAxis(wxCommandEvent &);
    void CmAllToAllied(wxCommandEvent &);
    void CmAllToNeutral(wxCommandEvent &);
    void CmToggleAttackSupply(wxCommandEvent &);
    void CmUpdateSupplyStatus(wxCommandEvent &);
    void CmUpdateIsolationStatus(wxCommandEvent &);
    // Help
    void CmHelp(wxCommandEvent &);
    void CmHomePage(wxCommandEvent &);
    void CmAbout(wxCommandEvent &);
    // Sent by a tool or a popup menu only
    void CmRepaint(wxCommandEvent &);
    void CmLayMine(wxCommandEvent &);
    void CmSweepMine(wxCommandEvent &);
    void CmMinus30MP(wxCommandEvent &);
    void CmUnitInfo(wxCommandEvent &);
    void CmSelectAll(wxCommandEvent &);
    void CmUnselectAll(wxCommandEvent &);
    void CmRestoreAFCapacity(wxCommandEvent &);
    // Routed although nothing sends them
    void CmUnitregaugerail(wxCommandEvent &);
    void CmMapInfo(wxCommandEvent &);
    void CmScrollUp(wxCommandEvent &);
    void CmScrollDown(wxCommandEvent &);
    void CmScrollLeft(wxCommandEvent &);
    void CmScrollRight(wxCommandEvent &);
    void CmSelectionUp(wxCommandEvent &);
    void CmSelectionDown(wxCommandEvent &);
    void CmSelectionLeft(wxCommandEvent &);
    void CmSelectionRight(wxCommandEvent &);
    void CmNoOp(wxCommandEvent &);
    void CmTakeoff2(wxCommandEvent &);
    void CmRemoveCounter(wxCommandEvent &);
    void CmNewAttackMarker(wxCommandEvent &);
    void CmNewDefenceMarker(wxCommandEvent &);
    void CmAllREsToDefault2(wxCommandEvent &);
    void CmCheckStacking(wxCommandEvent &);
    void CmConvertNationalityToAxis(wxCommandEvent &);
    void CmConvertNationalityToAllied(wxCommandEvent &);

  private:
    // ---- phase sequence and scenario files ----
    // The hand-over offer; true when the player chose to save and quit.
    bool OfferHandOver(bool reaction);
    void BeginPhase(bool fromSetup);
    void OpenRecentFile(const wxString &entry);

    void OnSize(wxSizeEvent &event);
    void OnClose(wxCloseEvent &event);
    void LayoutChildren();
    void SetMovementModeCommand(int mode);
    // Presses or releases a toggle tool, when the tool bar holds it.
    void PressTool(int id, bool pressed);

    // Where the three child windows are made; each returns null when the
    // window could not be created.
    MyInfoBar *NewInfoBar(const wxPoint &pos, const wxSize &size);
    MyUnitWindow *NewUnitWindow(const wxPoint &pos, const wxSize &size);
    MyMap *NewMap(const wxPoint &pos, const wxSize &size);
    // Lets the map window and the unit list know each other and the info bar.
    void LinkChildWindows();

    wxString fileName;
    wxToolBar *toolBar = nullptr;
    MyMap *map = nullptr;
    MyInfoBar *infoBar = nullptr;
    MyUnitWindow *unitWindow = nullptr;

    wxDECLARE_EVENT_TABLE();
};

// The application is the map window's way to its frame (mapview/frameservices.h).
class MyApp : public wxApp, public FrameServices {
  public:
    MyApp() { InstallFrameServices(this); }
    ~MyApp() override { InstallFrameServices(nullptr); }

    bool OnInit() override;
    int OnExit() override;

    // Every rule value to its default; Turns and AllowUxAdminMove have none.
    static void SetDefaultRules();

    MyFrame *GetFrame() const { return frame; }
    void SetFrame(MyFrame *f) { frame = f; }

    // Sets the phase and enables the menus for it.
    void SetPhase(int phase);
    // Ends the teleport mode and releases its tool.
    void ClearTeleportMode() override;
    // The frame's title names the scenario's file from now on.
    void SetFileName(const char *path) override;

    // Keys no window took: the map and movement commands of the keyboard.
    void OnKeyDown(wxKeyEvent &event);

  protected:
    MyFrame *frame = nullptr;

  private:
    wxDECLARE_EVENT_TABLE();
};

wxDECLARE_APP(MyApp);

// Debian's toolkit has asserts on and would show each in a modal dialog,
// which stops a run that has no one to answer it; the program logs them.
void HxmAssertHandler(const wxString &file, int line, const wxString &func, const wxString &cond,
                      const wxString &msg);

