// The map window: the scrolled window on the right of the main frame that
// shows the game map. It owns the map (one MyHex and one MySit for every
// hex), the pens and bitmaps the map is drawn with, the tables of losses and
// the names of the files in use, and the game operations of the rest of the
// program are its methods.
//
// Drawing goes to a back buffer the size of the client area (window pixels);
// the paint handler only copies the parts the toolkit asks for. Whatever
// asks the window to repaint an area (Refresh, RefreshRect) marks that area
// for the painter, which draws it into the buffer before it is shown.
// Outlines and the progress box are drawn into the buffer and shown without
// repainting the map under them.
#pragma once

#include "gfx/canvas.h"
#include "mapview/mappens.h"
#include "model/tec.h"
#include "model/crt.h"

#include <wx/region.h>
#include <wx/scrolwin.h>

#include <functional>
#include <string>
#include <vector>

struct MapBitmaps;
class Counter;
class MyUnit;
class MyHex;
class MySit;
class UnitListView;
class InfoBarView;
class TokenReader;
class wxMenu;
class wxTimer;
class wxTimerEvent;
class MapPainter;
struct HexRange;
struct CombatTotals;
struct CombatDieChoice;
struct AAShot;

// Largest number of rows or columns a map file may give.
const int MAX_MAP_SIDE = 1000;
// Whether a map of this size can be made (1 to MAX_MAP_SIDE each way).
bool IsValidMapSize(int width, int height);

// The seven zoom factors; the map is shown at 1 / factor of its size.
const int ZOOM_STEPS = 7;
extern const float ZoomSteps[ZOOM_STEPS];

const int MAP_TIMER_ID = 12345;
const int NO_RANGE_BUDGET = 9999;
// Parts of a hex's reach word (MySit::GetMoveCost).
const int REACH_REACHED = 0x8000;
const int REACH_EXPANDED = 0x4000;
const int REACH_FLAGS = REACH_REACHED | REACH_EXPANDED;
const int REACH_COST = 0x3fff;  // costs saturate here
// The last range budgets, one per kind of fill.
enum { RANGE_TACTICAL = 0, RANGE_TRAIN = 1, RANGE_ADMIN_AIR = 2, RANGE_STRATEGIC = 3 };

// Losses by year within the century, month, turn slot and side.
const int LOSS_YEARS = 100;
typedef int LossTable[LOSS_YEARS][12][2][2];

class MyMap : public wxScrolledWindow {
  public:
    // The style is ignored: the window always has both scroll bars.
    MyMap(wxWindow *parent, wxWindowID id, const wxPoint &pos, const wxSize &size, long style);
    ~MyMap() override;
    MyMap(const MyMap &) = delete;
    MyMap &operator=(const MyMap &) = delete;

    // ---- map storage ----
    // Makes the rows of empty hexes and situations for width x height; ends
    // the program when memory runs out.
    void AllocMap();
    // Destroys every hex, city, situation and counter and the rows; width
    // and height stay as they were. The selection goes back into its hex
    // first, and the selected and highlighted hex are forgotten.
    void FreeMap();
    int IsOnMap(int c, int r) const { return c >= 0 && c < width && r >= 0 && r < height; }
    // Null off the map.
    MyHex *GetHex(int c, int r) const;
    MySit *GetSit(int c, int r) const;

    void SetUnitWindow(UnitListView *w) { unitWindow = w; }
    void SetInfoBar(InfoBarView *b) { infoBar = b; }
    void SetMovementMode(int mode) { movementMode = mode; }

    // ---- geometry (view positions are map pixels from the client area's
    // top-left corner: a window pixel times the zoom factor) ----
    void PixelToHex(int &x, int &y) const;
    void HexToPixel(int &c, int &r) const;
    int GetHexsideAt(int x, int y) const;
    // Writes the neighbour across the hexside also when it lies off the map;
    // 1 when it is on the map. A value that is no direction bit returns 0
    // and writes nothing.
    int GetAdjacentHex(int dir, int c, int r, int *nc, int *nr) const;
    static int OppositeDir(int dir);
    static int ReverseDir(int dir) { return OppositeDir(dir); }

    // ---- zoom and scrolling ----
    // Scroll range for the map at the current zoom and the view start at map
    // pixel (x, y); a negative x or y keeps the view where it is. No repaint.
    void SetMapScrollbars(int x, int y);
    void SetZoom(float factor);
    // step < 0 zooms in, > 0 out, 0 back to full size.
    void Zoom(int step);
    float GetZoom() const { return zoom; }
    void CenterOnHex(int c, int r);
    // The scroll commands (code 8 up, 2 down, 4 left, 6 right) are not
    // there yet: they say so.
    void CmScroll(int code);

    // ---- outlines ----
    // Outlines the hex: the selection outline, which the painter draws again
    // after each paint, or with mark set a red outline that lasts until its
    // area is painted again.
    void HiliteHex(int c, int r, int mark);
    // Erases the outline of the selected hex `cur` and forgets the
    // highlighted hex.
    void UnhiliteHex();
    void GetHighlightedHex(int *c, int *r) const {
        *c = hiliteX;
        *r = hiliteY;
    }

    // ---- map file ----
    // Starts a new game's map from a map file: 1 on success.
    int LoadMap(const char *path);
    // Reads the map file named by the map file name into the map, whose size
    // must be the file's. A name taken from a scenario file (plainName) is a
    // bare file name; one with a folder part is treated as missing. 1 on
    // success.
    int ReadMapFile(bool plainName);
    // The progress box of the file readers, drawn and shown at once; its
    // bar is filled by ProgressRow.
    void DrawProgress(const char *caption);
    // Moves the progress bar on after a row of `rows` was read.
    void ProgressRow(int row, int rows);

    // ---- scenario file (mapview/scenario*.cpp) ----
    // Reads a scenario, replacing the game in play once its header is
    // accepted: 1 on success. A failed read leaves no name to save under.
    int LoadScenario(const char *path);
    // Writes the scenario to `path` (Save As) or, with null, under its
    // stored name. The old file is replaced only by a complete, checked
    // write: 1 on success, 0 after a message. With makeBackup the file it
    // replaces is kept as its ".bak" first.
    int SaveScenario(const char *path, int makeBackup);
    // Copies the hex situations of a scenario file into the map at a column
    // and row offset (either may be negative): 1 when inserted.
    int InsertScenario(const char *path, int dc, int dr);
    // The loss table entry of the side (0 Axis, 1 Allied) at the current
    // date; null for a date the tables don't reach.
    int *CurrentLossEntry(int side, int isolated);
    // Brings the hit-marker counters of the hex in step with its damage and
    // mine values (app/hitmarkers.cpp).
    void UpdateHitMarkers(int c, int r);

    // ---- combat results table and terrain effects chart ----
    void LoadBuiltInCRT() { crt.LoadBuiltInCRT(); }
    int LoadCRT() { return crt.LoadCRT(); }
    int LoadCRTFile(const char *name) { return crt.LoadCRTFile(name); }
    void ShowCRT() const { crt.ShowCRT(); }
    void LoadBuiltInTEC() { tec.LoadBuiltInTEC(); }
    int LoadTEC(const char *path) { return tec.LoadTEC(path); }
    int LoadTECFile(const char *name) { return tec.LoadTECFile(name); }

    // ---- phase checks, start-of-phase work, ownership and damage ----
    // 1 when the current phase may end; 0 after the reason was shown.
    // Every selected counter goes back into its hex first.
    int CanEndPhase();
    // The bookkeeping of the phase that has just begun (Phase).
    void StartPhase();
    // Refills the movement points of every counter in a hex stack; the flag
    // is set for the exploitation phase.
    void ResetMovementPoints(int exploitation);
    // Does nothing yet (app/ownership_reset.cpp): the place for work due when
    // movement is over. Called when the Movement phase ends, and by the
    // scenario reader and the inserter before they discard the selection.
    void EndMovementHook();
    void CmRegaugeRail();
    void CmChangeHexOwner();
    // Makes the selected hex the owner's (0 Axis, 1 Allied, 2 neutral).
    void SetOwner(int owner);
    void CmSetOwnerAll(int owner);
    void CmSetOwnerVisible(int owner);
    void CmBreakRailroad();
    void CmDamageAirbase();
    void CmRestoreAFCapacity();
    // Every selected counter of the unit list back into its hex.
    void UnselectAllUnits();

    // ---- repairs, hex values, supply and bridges (app/repairs.cpp,
    // app/hexvalues.cpp, app/supply.cpp, app/combatmarkers.cpp) ----
    // Each works on the selected hex `cur` or the selected counters and
    // marks the map modified when it changed anything of the scenario.
    void CmRepair();
    void CmRebuildPort();
    void CmCancelAttack();
    void CmCancelAirAttack();
    // Ground units of the hex's stack attacking in dir stop attacking.
    void ClearAttackDir(int c, int r, int dir);
    void CmAirbaseHits();
    void CmAirbaseUsage();
    void CmPortHits();
    void CmPortUsage();
    void CmCDHits();
    void CmAxisMines();
    void CmAlliedMines();
    void CmHarassmentHits();
    void CmDestroyPort();
    void CmLayMine();
    void CmSweepMine();
    void CmNewAttackMarker();
    void CmNewDefenceMarker();
    void CmMinus30MP();
    void CmBreakBridge();
    void CmRepairBridge();
    void CmToggleUnsupplied();
    void CmToggleSpecialSupply();
    void CmToggleIsolated();
    // Every ground unit on the map takes its hex's supply (isolation) mark;
    // the turn start runs the supply update too.
    void CmUpdateSupplyStatus();
    void CmUpdateIsolationStatus();
    // Hides the combat markers behind a password, or shows them again.
    void CmToggleCombatMarkers();
    // ---- status markers, notes, side changes and search (app/markers.cpp,
    // app/sidechange.cpp, app/search.cpp) ----
    // A new marker or note for the selected hex through its dialog.
    void CmStatusMarker();
    void CmTextNote();
    // Retired: says to use Remove Unit instead.
    void CmRemoveCounter();
    // Every ground unit of a nation in the hex stacks goes over to `side`
    // (0 Axis, 1 Allied) with the same nation's nationality there.
    void CmConvertNationality(int side);
    // Each selected counter goes over to the other side, when its nation
    // has a nationality there.
    void CmChangeUnitSide();
    // kind 0 hex id, 1 city name, 2 unit id or ship name; -1 goes on with
    // the last search.
    void CmSearch(int kind);
    // Every combat, air combat, bombing and naval combat report note.
    void CmRemoveAllCombatReports();

    // ---- hex, unit and map information; new counters and construction
    // (app/hexinfo.cpp, app/unitinfo.cpp, app/newcounters.cpp,
    // app/construction.cpp) ----
    // The report of the selected hex in a message box; it also fills the
    // fields the hex info dialog shows.
    void CmHexInfo();
    // The long texts of the selected counters, the most recent first.
    void CmUnitInfo();
    void CmToggleAttackSupply();
    // A new counter of the current player's side in the selected hex,
    // through its property dialog; Cancel leaves nothing behind.
    void CmNewUnit();
    void CmNewAirGroup();
    void CmNewResourcePoints();
    // The class the frame passes is not used: the dialog chooses it.
    void CmNewShip(int shipClass);
    // A marker of the construct type (MyMisc types 1, 2, 6, 12, 16, 18).
    // The three markers are placed at once; forts and airfields are placed
    // freely in Setup and otherwise ordered to the selected engineer.
    void AddMisc(int type);
    void ShowMapInfo();
    void CmMapInfo() { ShowMapInfo(); }
    // Step 4 of every creation: the counter into the stack of `cur`, its
    // row into the unit list, the hex repainted, the map modified. With
    // takeHex the hex becomes the current player's (unless ground units
    // hold it).
    void PlaceNewCounter(Counter *cnt, bool takeHex);

    // ---- drawing ----
    // The back buffer, in window pixels.
    HxCanvas &GetBuffer() { return buffer; }
    // Shows the buffer's rectangle as it is, without painting the map there.
    void ShowBufferRect(const wxRect &rect);
    // Any repaint request also marks the area for the painter.
    void Refresh(bool eraseBackground = true, const wxRect *rect = nullptr) override;
    // Scrolling moves what the buffer holds with the view.
    void ScrollWindow(int dx, int dy, const wxRect *rect = nullptr) override;
    // The part of the client area the painter has to draw again.
    const wxRegion &GetDirtyRegion() const { return dirty; }

    // ---- stack maintenance and map recalculation (mapview/stack*.cpp) ----
    // Every change of a hex stack goes through these; each sets the modified
    // flag. A missing counter or a hex off the map is reported and nothing
    // changes.
    int IsCurHexValid() const;
    // The two for `cur` neither recompute nor repaint: the caller does.
    void RemoveUnitFromCurHex(Counter *cnt);
    void InsertUnitToCurHex(Counter *cnt);
    // Remove leaves the hex as it is shown; insert recomputes and repaints.
    void RemoveUnit(int c, int r, Counter *cnt);
    void InsertUnit(int c, int r, Counter *cnt);
    void PaintCurHex();
    // Recomputes the hex's stack summary and repaints its area.
    void PaintHex(int c, int r);
    // The window area (window pixels) that shows the hex at the current
    // zoom, with a pixel to spare on each side.
    wxRect HexPaintRect(int c, int r) const;
    // Rebuilds the stack summary: the strength shown on the top counter and
    // what the painter needs to know of the stack.
    void UpdateHexStack(int c, int r);
    // Recomputes every hex (summary, target marks) and repaints the window.
    void RepaintMap();
    // Hit markers show their hex's damage and never travel: the selected
    // ones go back into the stack of `cur`, their rows unselected, before
    // the rest of the selection moves.
    void LeaveHitMarkers();
    // The selected counter back into the stack of `cur`, through the unit
    // list when it lists the counter.
    void PutBackSelected(Counter *cnt);

    // ---- queries the stack summary and the recalculation need ----
    // 1 when an air group of the hex (or of the selection, for `cur`) has a
    // mission.
    int HasAirMission(int c, int r);
    // ---- end of stack maintenance ----

    // ---- painting (mapview/paint*.cpp) ----
    // The movement-range overlay over rows r0 to r1 and columns c0 to
    // cEnd - 1: the reach numbers and the grey of the hexes out of reach.
    void DrawReachOverlay(MapPainter &painter, int c0, int r0, int cEnd, int r1);
    // Paints the window rectangle into the buffer now, without showing it
    // (the paint handler shows what it paints).
    void PaintBuffer(const wxRect &rect) { PaintMapArea(std::vector<wxRect>(1, rect)); }
    // ---- end of painting ----

    // ==== terrain, hexside, zone-of-control and capacity queries
    // (rules/hexside.cpp, rules/zoc.cpp, rules/hexcapacity.cpp) ====
    // A hexside feature is stored once, on the hex that owns the side, so a
    // side query asks the hex with the direction and its neighbour with the
    // opposite one. Every side query answers 0 when either hex is off the map.
    int IsMajorRiverSide(int c, int r, int dir) const;
    int IsRiverSide(int c, int r, int dir) const;
    int IsMinorCanalSide(int c, int r, int dir) const;
    int IsMountainSide(int c, int r, int dir) const;
    int IsHighMountainSide(int c, int r, int dir) const;
    int IsHighMountainPassSide(int c, int r, int dir) const;
    int IsKarstSide(int c, int r, int dir) const;
    int IsWaterSide(int c, int r, int dir) const;
    int IsSeaSide(int c, int r, int dir) const;
    int IsLakeSide(int c, int r, int dir) const;
    int IsRestrictedWaterSide(int c, int r, int dir) const;
    int IsWadiSide(int c, int r, int dir) const;
    int IsSaltDesertSide(int c, int r, int dir) const;
    int IsGlacierSide(int c, int r, int dir) const;
    // A light railroad is a road and a railroad as well.
    int IsRoadSide(int c, int r, int dir) const;
    int IsTrailSide(int c, int r, int dir) const;
    int IsRailroadSide(int c, int r, int dir) const;
    int IsLightRailroadSide(int c, int r, int dir) const;
    int IsFortifiedSide(int c, int r, int dir) const;
    // Only the neighbour's mark facing back counts: climbing up the
    // escarpment, not down it.
    int IsEscarpmentSide(int c, int r, int dir) const;
    int IsImpEscarpmentSide(int c, int r, int dir) const;
    // Water crossed by a road or railroad.
    int IsNarrowStrait(int c, int r, int dir) const;
    int IsBridgeSide(int c, int r, int dir) const;
    int IsNonClearSide(int c, int r, int dir) const;
    // A side no unit may cross and no ZOC reaches across.
    int IsProhibitedSide(int c, int r, int dir) const;
    // The broken-bridge flag of the side, kept by the hex owning the side.
    int GetBridgeBreak(int c, int r, int dir) const;
    void SetBridgeBreak(int c, int r, int dir, int flag);

    // Whole hex terrain.
    int HasRiver(int c, int r) const;
    int HasRailroad(int c, int r) const;
    int HasRoad(int c, int r) const;
    int IsCityHex(int c, int r) const;
    // A land hex on the map with at least one water side.
    int IsCoastalHex(int c, int r) const;
    int GetHexWeather(int c, int r) const;
    int HasCoastalCliffs(int c, int r) const;

    // Zones of control. A ZOC follows the hex owner, not the units' sides.
    int HasZOC(int c, int r) const;
    int IsInAxisZOC(int c, int r) const;
    int IsInAlliedZOC(int c, int r) const;
    int IsInFriendlyZOC(int c, int r) const;
    int IsInEnemyZOC(int c, int r) const;
    int HasReducedZOC(int c, int r) const;
    int IsInAxisReducedZOC(int c, int r) const;
    int IsInAlliedReducedZOC(int c, int r) const;
    int IsInEnemyReducedZOC(int c, int r) const;

    // Ownership and presence; "enemy" and "own" are seen from CurrentPlayer.
    int IsAxisHex(int c, int r) const;
    int IsAlliedHex(int c, int r) const;
    int IsEnemyHex(int c, int r) const;
    int IsOccupiedForeignHex(int c, int r) const;
    int IsOccupiedOwnHex(int c, int r) const;
    int IsAdjacentToEnemy(int c, int r) const;
    int IsCurHex(int c, int r) const;
    // Of the first ship or fleet in the hex, or among the selected counters
    // of the selected hex; 0 when there is none.
    int GetShipNationality(int c, int r) const;
    int GetShipSide(int c, int r) const;

    // Capacities and coastal defence; 0 off the map.
    int GetAFCapacity(int c, int r) const;
    int GetFreeAFCapacity(int c, int r) const;
    int GetPortCapacity(int c, int r) const;
    // Negative when the hits exceed the capacity.
    int GetFreePortCapacity(int c, int r) const;
    int CalcCoastalDefence(int c, int r) const;
    // ==== end of the queries ====

    // ==== ground combat (rules/combat*.cpp) ====
    // Strengths are floats: halvings add up before anything is truncated.
    // The attacker's hex is (c, r); the target its neighbour in dir, which
    // must lie on the map. Unsupported units count half unless supported.
    float CalcUnitAttack(MyUnit *u, int c, int r, int dir, int supported);
    // Units of the hex attacking in dir, the selection of `cur` included.
    float CalcHexAttack(int c, int r, int dir);
    float CalcSelectedAttack(int dir);
    // Every selected ground unit, whatever its own attack direction.
    float CalcOverrunStrength(int dir);
    // A unit of the hex that keeps the others supplied with support: dir
    // below 0 asks about any attack direction; with selection set the
    // selected units count whatever their direction.
    int HasSupportingUnit(int c, int r, int dir, int selection);
    // Defence strength of the hex, selected counters of `cur` included,
    // with the limit on artillery stacked beyond the other units' RE.
    float CalcDefenceStrength(int c, int r);
    float CalcSelectedDefence(int supported);
    // RE of the hex's units attacking in dir, added to the two sums.
    void AddArtilleryRE(int c, int r, int dir, float &artillery, float &other);
    void CalcArtilleryRE(int c, int r, float *artillery, float *other);
    // Ground units of the hex whose attack direction is dir; 0 off the map.
    int CountAttackers(int c, int r, int dir);
    // 1 when a neighbour's ground unit attacks the hex and the hex is not
    // owned by the attacking side.
    int IsAttackTarget(int c, int r);
    // The defender's die modifier of terrain, cities, forts and status
    // markers; with `text` the explanation ("Hex: %d, Fort: %d ...").
    int CalcTerrainDieMod(int c, int r, std::string *text);
    // The armour-effects class that terrain and weather of the hex leave.
    int GetTerrainAEC(int c, int r, int cls);
    // The attackers' class before terrain; the hex must be marked a target.
    int CalcRawAECA(int c, int r);
    int HasEngineerBonus(int c, int r);
    // Points of the hex's attack and defence status markers.
    int SumAttackPoints(int c, int r);
    int SumDefensePoints(int c, int r);
    void CmCancelOrders();

    // Resolves the combat against `cur` (0) or only reports it (1).
    void ResolveCombat(int info);
    void CmCombatInfo() { ResolveCombat(1); }
    // Applies a result code to the stack of `cur`, the defending hex.
    void ApplyCombatResult(int code);
    void RetreatUnits();
    // Direction bit of the retreat, 0 when the unit can't retreat.
    int ChooseRetreatDir(MyUnit *u);
    static const char *GetDirName(int dir);
    // Taking counters out of play. A destroyed ground unit or air group
    // goes into its side's replacement pool, anything else is deleted; a
    // full pool leaves the counter where it is (0 returned).
    void ReduceToCadre(Counter *cnt);
    int DestroyUnit(Counter *cnt, int record);
    int DestroyHexUnits(int c, int r);
    void DeleteMaskedUnits(const std::vector<MyUnit *> &units, int mask);
    void ApplyHalfLosses(Counter *first);
    void CmAdvance();
    // mode 1 records losses and makes cadres, 0 moves to the pool.
    void CmDestroyUnits(int mode);
    // The side attacking and defending in the current phase.
    static int AttackingSide();
    static int DefendingSide() { return 1 - AttackingSide(); }

    // Shared message of the commands that need selected counters.
    static void ShowSelectUnitsFirst();
    // ==== end of ground combat ====

    // ==== the combat die dialog (dialogs/diedlg_open.cpp) ====
    // Shows the Resolve Combat dialog filled with the strengths and the die
    // modifier; 1 after OK with what the player chose there.
    int AskCombatDie(const CombatTotals &totals, int dieMod, CombatDieChoice *choice);
    // ==== end of the combat die dialog ====

    // ==== movement costs, stacking and air support points
    // (rules/movecost.cpp, rules/hexsidecost.cpp, rules/stacking.cpp,
    // rules/airpoints.cpp) ====
    // They change nothing and allocate nothing: the reach display asks for
    // a cost once per hex and direction it explores.
    // Movement points of the unit's step from (c, r) into its neighbour in
    // dir; 99 and more mark a step that can't be made. 30 for a counter
    // that is no ground unit and for a step that leaves the map.
    int CalcMoveCost(Counter *unit, int c, int r, int dir) const;
    // The part of that step the hexside adds; 99 for a counter that is no
    // ground unit.
    int CalcHexsideCost(Counter *unit, int c, int r, int dir) const;
    // Movement points an overrun from (c, r) into its neighbour in dir gives
    // back for the zones of control it leaves.
    int CalcOverrunZOCAdjust(Counter *unit, int c, int r, int dir) const;
    // Whether the ground units of the hex's own stack (not the selection)
    // exceed a stacking limit of the hex; 0 off the map.
    int IsIllegalStack(int c, int r) const;
    int IsLegalStack(int c, int r) const { return !IsIllegalStack(c, r); }
    // An interceptor over a hex marked as an air target; the selection
    // counts for `cur`.
    int HasInterception(int c, int r) const;
    // Ground support and defensive air support points of the hex, the
    // selection counted for `cur`; 0 off the map.
    float CalcGSPoints(int c, int r) const;
    float CalcDASPoints(int c, int r) const;
    // ==== end of movement costs, stacking and air support points ====

    // ==== air operations (rules/air*.cpp) ====
    // They work on the selected planes (LineSelected) over `cur`.
    // 1 when every selected counter flies afterwards (also when all flew
    // already or none is selected); 0 when the takeoff was refused or
    // cancelled, with nothing changed.
    int CmTakeoff();
    // One hex of flight in dir for the selected planes, taking them off
    // first; the selection and `cur` move along.
    void AirMove(int dir);
    void CmStage();
    void CmLand();
    // The selected planes intercept the enemy planes of `cur`.
    void AssignInterception();
    void CmAssignMission();
    // The escort code (23 + mission) for the selected fighters, or 0.
    int ChooseEscortMission();
    void CmCapToEscort();
    void CmCapToInterception();
    void CmNavalPatrol();
    void CmToggleOperative();
    // One combined attack of the selected planes on `cur`.
    void CmResolveBombing();
    // ==== end of air operations ====

    // ==== anti-aircraft fire and air combat (rules/antiaircraft.cpp,
    // rules/aircombat_command.cpp) ====
    // AA points of the hex's defenders (the selection counted for `cur`),
    // the heavy AA fired at heavy bombers, and the AA of the ground units
    // attacking the hex, fired at planes flying defensive air support.
    int CalcHexAA(int c, int r) const;
    int CalcHexHeavyAA(int c, int r) const;
    int CalcAttackersAA(int c, int r) const;
    // AA fire at each plane flying a mission over `cur`.
    void FireAA();
    // The selected planes intercept one mission flown over `cur`.
    void CmFightAirCombat();
    // ==== end of anti-aircraft fire and air combat ====

    // ==== air operation dialogs (dialogs/*_open.cpp) ====
    // The Takeoff dialog with no task chosen: 1 after OK with the mission of
    // the chosen task (0 when none) and the three flags.
    int AskTakeoffTask(int *mission, int *extended, int *night, int *jettison);
    // The Air Mission dialog preset from the mission: 1 after OK with the
    // chosen mission and whether fighters jettison their bombs.
    int AskAirMission(int preset, int *mission, int *jettison);
    // The target dialog with the counters (the first 50): the chosen one,
    // null after Cancel or without a chosen row.
    Counter *AskBombingTarget(const std::vector<Counter *> &targets);
    // The one-die dialog with the description: 1 after OK with the die.
    int AskBombingDie(const std::string &description, int *die);
    // The Fire AA dialog for one plane (its text, the AA points and the die
    // modifier offered): 1 after OK with what the player settled.
    int AskAAShot(const std::string &target, int points, int modifier, AAShot *shot);
    // The Air Combat dialog with the three groups: its end code, with the
    // planes it shot down or sent to the pool, in the order recorded.
    int RunAirCombat(const std::vector<Counter *> &missionForce, const std::vector<Counter *> &escorts,
                     const std::vector<Counter *> &interceptors, std::vector<Counter *> *removed);
    // ==== end of air operation dialogs ====
    // ==== highlights, replacement pools and reports (app/highlights.cpp,
    // app/pools.cpp, app/reports.cpp) ====
    // The hexes the window shows: from the hex under its top-left pixel to
    // the hex under its bottom-right pixel, converted as a mouse position
    // is, clamped to the map; both ends included. c1 < c0 when none.
    void GetVisibleRange(int *c0, int *r0, int *c1, int *r1) const;
    // Whether the hex's own stack (the selection not counted) holds what the
    // highlight of the kind (1 to 13) looks for; 0 off the map.
    int HexHasKind(int kind, int c, int r) const;
    // Marks each visible hex of the kind or weather zone (0 to 6) with the
    // mark outline; marks stay until their hexes are painted again.
    void CmShowHexesWith(int kind);
    void CmShowWeatherZone(int zone);
    // The pool window of the current player; the chosen counter is placed
    // on `cur` and only then leaves the pool.
    void CmReplacementPool();
    void CmAirReplacementPool();
    void CmStatistics(int side);
    void CmLosses(int unused);
    void CmStackInfo();
    void CmAllREsToDefault();
    void CmAllZOCsToDefault();
    // ==== end of highlights, replacement pools and reports ====

    // ==== mouse and keyboard on the map (mapview/mouse*.cpp) ====
    void OnMotion(wxMouseEvent &event);
    // The map search selects a found hex with a left press of its own.
    void OnLeftDown(wxMouseEvent &event);
    void OnLeftUp(wxMouseEvent &event);
    void OnLeftDClick(wxMouseEvent &event);
    void OnRightDown(wxMouseEvent &event);
    // Escape: the selected counters go back into their hex.
    void OnEscape();
    // Moves the selection one hex: 2 down, 4 left, 6 right, 8 up.
    void MoveSelection(int code);
    // Field 0 of the main frame's status bar (bytes).
    void SetStatusText(const char *text);
    // Shows the popup menu; tests put something else here to look at it.
    std::function<void(wxMenu *menu, const wxPoint &pos)> showPopup;
    // ==== end of mouse and keyboard ====

    // ==== movement reach and paths (rules/moverange*.cpp, rules/movepath.cpp,
    // rules/unitpaths.cpp) ====
    // The reach word of a hex (MySit::GetMoveCost): the cost from `cur` in
    // the low 14 bits, REACH_REACHED once reached, REACH_EXPANDED as well
    // once its neighbours were tried; 0 for a hex no fill visited.
    // Computes the reach of the selection, greys what lies beyond it and
    // repaints: with refreshArea 1 a square around `cur`, else the window.
    void ShowMoveRange(int refreshArea);
    // Every reach word 0 and every grey mark cleared.
    void ClearMoveRange();
    // 1 when no selected counter has used a kind of movement that excludes
    // the mode (0 tactical, 1 administrative, 2 strategic rail).
    int CanUseMoveMode(int mode);
    void CalcTacticalRange(int refreshArea);
    void CalcAdminRange(int refreshArea);
    void CalcTrainRange(int refreshArea);
    void CalcStrategicRange(int refreshArea);
    void CalcAirRange(int refreshArea);
    void ExpandTacticalStep(Counter *unit, int c, int r, int dir, int mark);
    void ExpandAdminStep(Counter *unit, int c, int r, int dir, int mark);
    // The cheapest way from `cur` to the hex as replay letters, the last
    // step first; "" when nothing is selected or the way does not lead back
    // to `cur`. The text lives until the next call.
    const char *FindPath(int c, int r);
    // The line of the path from (c0, r0) back to (c1, r1) into the buffer;
    // the window rectangle it covers.
    wxRect DrawPathPreview(HxCanvas &dc, int c0, int r0, int c1, int r1);
    // The preview follows the mouse over the hex (c, r).
    void ShowPathPreview(int c, int r);
    void ErasePathPreview();
    // Unit paths from the replay records, drawn over the map while
    // ShowPaths is on.
    void DrawUnitPath(HxCanvas &dc, int c, int r, Counter *cnt);
    void RepaintUnitPath(int c, int r, Counter *cnt);
    void DrawSelectedPaths();
    void UpdatePaths();
    // What every paint draws last: the unit paths and the preview.
    void PaintPathOverlays();
    // ==== end of movement reach and paths ====

    // ==== one-hex moves (rules/movekind.cpp, rules/moveunits.cpp,
    // rules/moveadmin.cpp, rules/moverail.cpp, rules/moveship.cpp) ====
    // Kinds of move GetMoveKind tells apart.
    enum MoveKind {
        MOVE_REFUSED = 0,
        MOVE_KIND_TACTICAL = 1,
        MOVE_KIND_ADMIN = 2,
        MOVE_KIND_STRATEGIC = 3,
        MOVE_KIND_TRAIN = 4,
        MOVE_KIND_SHIP = 5,
        MOVE_KIND_AIR = 6,
        MOVE_KIND_NAVAL = 7
    };
    // Moves the selection one hex in dir through the mover of its kind.
    void MoveUnits(int dir);
    // The kind of move the selection makes in dir; refusals say why.
    int GetMoveKind(int dir);
    void AdminMove(int dir);
    void TrainMove(int dir);
    void StrategicMove(int dir);
    void ShipMove(int dir);
    // The end every mover shares: the unit list shows the selection and the
    // new hex's stack, `cur` becomes (c, r), and the reach is shown again
    // (or, while a path is walked, a short pause). repaintOld repaints the
    // hex left.
    void ShowMovedUnits(int c, int r, int repaintOld);
    // 0 for a counter of the side not at the controls.
    int IsOwnCounter(Counter *cnt) const;
    int HasLandedEnemyPlanes(int c, int r) const;
    int HasShip(int c, int r) const;
    static void ShowMovementFailed(const char *text);
    static void ShowSelectHexFirst();
    static void ShowWrongSide();
    void CmMoveNortheast() { MoveUnits(2); }
    void CmMoveNorthwest() { MoveUnits(1); }
    void CmMoveSoutheast() { MoveUnits(8); }
    void CmMoveSouthwest() { MoveUnits(16); }
    void CmMoveEast() { MoveUnits(4); }
    void CmMoveWest() { MoveUnits(32); }
    // ==== end of one-hex moves ====

    // ==== movement commands on the selected counters (rules/moveundo.cpp,
    // rules/trains.cpp, rules/shipping.cpp, rules/moveadjust.cpp) ====
    // Each selected counter back to its home hex with its movement state
    // as it was at the start of the phase.
    void CmUndoMovement();
    void CmBoardTrain();
    void CmLeaveTrain();
    void CmBoardShip();
    void CmLeaveShip();
    void CmEnterOverstack();
    void CmLeaveOverstack();
    // One MP more or less for every selected counter, never past the
    // range its MP field holds.
    void CmIncreaseMP();
    void CmDecreaseMP();
    // ==== end of movement commands ====

    // ==== the unit mover panel (dialogs/unitmover.cpp) ====
    // Makes the panel on first use, then shows or hides it.
    void CmUnitMover();
    // ==== end of the unit mover panel ====

    // ---- fields ----
    int previewDrawn = 0;  // a path preview line is on the window
    int previewEndX = -1, previewEndY = -1;
    int rangeRedraw = 0;  // set before a repaint by the range display (1) or takeoff (2)
    int lastRangeBudget[4] = {NO_RANGE_BUDGET, NO_RANGE_BUDGET, NO_RANGE_BUDGET, NO_RANGE_BUDGET};
    int scenarioNamed = 0;  // the scenario has a file name to be saved under
    int modified = 0;       // changed since it was loaded or saved
    int showHexOwners = 0;
    int width = 0, height = 0;
    std::string scenarioFileName;
    std::string mapFileName;
    int movementMode = 0;  // 0 tactical, 1 administrative, 2 strategic rail
    int leftButtonHeld = 0;
    std::string cmPassword;  // hides the combat markers; empty when none
    int drawingPath = 0;
    int dragStart[4] = {0, 0, 0, 0};
    LossTable losses = {};          // units that were not isolated
    LossTable isolatedLosses = {};  // isolated units
    int pathWalking = 0;
    wxWindow *unitMover = nullptr;
    CombatResultsTable crt;   // with the name of the table in use
    TerrainEffectsChart tec;  // with the hexside crossing costs and the chart's name
    MapPens pens;
    MapBitmaps *bitmaps = nullptr;  // the map symbol, hexside, marker and image bitmaps

  protected:
    UnitListView *unitWindow = nullptr;
    InfoBarView *infoBar = nullptr;

  private:
    // ---- phase work and the unit list ----
    // Every counter of every hex stack, columns outer.
    void ForEachCounter(const std::function<void(int, int, Counter *)> &visit);
    void StartPlayerTurn();
    void WorkOnConstruction(int c, int r, MyUnit *u);
    // ---- map command helpers (app/hexvalues.cpp, app/supply.cpp) ----
    // The selected hex's hit markers, the unit list and the hex brought in
    // step with its values.
    void ShowCurHexValues();
    // Prompts for a number for a value of the selected hex and hands it,
    // held within lo..hi, to the value's setter; with markers the hex's
    // values are shown again afterwards.
    void EditCurHexValue(const char *prompt, int (MySit::*get)() const, void (MySit::*set)(int), int lo, int hi,
                         bool markers);
    // A new status marker of the kind into the selected hex after its dialog.
    void NewPointsMarker(int kind);
    // Ground units of every hex stack take the value the hex gives them.
    void UpdateGroundUnits(const std::function<bool(MySit *, MyUnit *)> &update);
    // The bridge question for each fitting side; broken says what to set.
    void AskBridgeSides(int broken);
    void RefreshUnitList();
    // The counter leaves the selection (back into the stack of `cur`) and
    // its row the unit list, without a word when it has none.
    void ForgetListedCounter(Counter *cnt);
    // A selected counter goes back into the stack of `cur`; its row stays.
    void UnselectListedCounter(Counter *cnt);
    // ==== ground combat helpers (rules/combat*.cpp) ====
    void ApplyDefenderLoss(int code);
    void RetreatUnit(MyUnit *u);
    // Attack points lost by the unit's side at the current date.
    void RecordLoss(MyUnit *u, int points);
    // ==== mouse helpers (mapview/mouse.cpp) ====
    // View position of a mouse event (window position times the zoom).
    void ViewPosition(const wxMouseEvent &event, int *x, int *y) const;
    // View position and hex of the event; false while there is no game or
    // when the hex is off the map.
    bool MouseHex(const wxMouseEvent &event, int *x, int *y, int *c, int *r) const;
    // The selected counters back into `cur`, and the unit list emptied.
    void EmptyUnitList();
    // Selection by the right button, a double click or the keyboard.
    void SelectHex(int c, int r);
    // Click-to-move along a path of replay letters.
    void WalkPath(const std::string &path);
    // ==== end of mouse helpers ====

    // ==== air operation helpers (rules/bombing.cpp) ====
    // The effect of a bombing hit of the mission on `cur` and the target;
    // a ship or fleet the hit sinks is returned, to be destroyed once the
    // planes are back in the stack.
    Counter *ApplyBombHit(int mission, Counter *target);
    // ==== end of air operation helpers ====

    // ==== query helpers (rules/hexcapacity.cpp) ====
    Counter *FirstShipOf(int c, int r) const;
    // ==== end of query helpers ====

    void OnPaint(wxPaintEvent &event);
    void OnEraseBackground(wxEraseEvent &event);
    void OnTimer(wxTimerEvent &event);
    void OnSize(wxSizeEvent &event);

    // The painter: draws the rectangles (window pixels) into the buffer.
    void PaintMapArea(const std::vector<wxRect> &rects);
    // Gives the selected counters back to their hex and empties the unit
    // list, when there is one.
    void ReleaseSelection();
    // The unit list, when there is one: unselect, empty and list the
    // selected hex's stack again; redraw.
    void ReloadUnitList();
    // The reading part of InsertScenario, which shows the list again
    // whatever came of it.
    int InsertScenarioFile(const char *path, int dc, int dr);
    // Loads the four weather tiles of every terrain type from the tile set.
    void LoadTerrainTiles();
    // Makes the buffer the size of the client area; a new buffer is all to
    // be painted. True when it was made anew.
    bool SizeBuffer();

    // The outline of a hex whose cell corner is at view position (x, y), in
    // the pen, drawn into the buffer; returns the window rectangle it covers.
    wxRect DrawOutline(int x, int y, const HxPen &pen);

    // Painting: the no-game picture, one window rectangle (the map pixel
    // at the window's top-left corner given), and the layers of a range.
    void PaintNoGame(const std::vector<wxRect> &rects);
    void PaintWindowRect(const wxRect &rect, int originX, int originY);
    void PaintRange(MapPainter &painter, const HexRange &range);
    HxCanvas scratch;  // the layers at full size, before scaling

    // Stack maintenance: the stack of an on-map hex for a change by the
    // caller, with the modified flag set; null, after the caller's message,
    // for a null counter or a hex off the map.
    MySit *CheckedStack(const char *caption, Counter *cnt, int c, int r, bool isCur);

    // Reads a map file whose size must be the map's.
    int ReadMapRecords(TokenReader &in);
    // What follows the size, the extension section and the hex records of
    // a w x h map, read into new rows beside the map in play. Null after the
    // message on a file that is damaged or ends early (`name` is the file's).
    MyHex **ReadHexRows(TokenReader &in, int version, int w, int h, const std::string &name);
    // Says once when a hex holds more cities than the painter shows.
    void ReportCrowdedHexes();
    // Rows of w x h empty hexes; the program ends when memory runs out.
    static MyHex **NewHexRows(int w, int h);
    // The rows of h hexes go, with their cities.
    static void DeleteHexRows(MyHex **rows, int h);
    // The rows (of the map's size) replace the map's hexes.
    void AdoptHexRows(MyHex **rows);

    // ==== one-hex move helpers (rules/moveunits.cpp) ====
    void TacticalMove(int dir);
    // The attack part of a move into the enemy hex (tc, tr): false when the
    // move ends there (an attack designated, a refusal, a No); an overrun
    // takes its cost off newMP, one entry per selected counter.
    bool AttackOnTheWay(int dir, int tc, int tr, std::vector<int> &newMP);
    // The hex (tc, tr) becomes the target of the selection attacking in dir.
    void DesignateAttack(int dir, int tc, int tr);
    // Asks to cancel the counter's attack order; true when cancelled.
    bool CancelAttackOrder(Counter *c);
    // The current side owns the hex (unless a ground unit stands there),
    // supplied.
    void TakeHex(int c, int r);
    // The neighbour of `cur` in dir; false after "Plese stay on the map!"
    // when it lies off the map.
    bool TargetOnMap(int dir, int *tc, int *tr);
    // ==== movement command helpers (rules/shipping.cpp, rules/movekind.cpp) ====
    // Board (1) or leave (0) ship through a port or a beach of `cur`.
    void BoardOrLeaveShip(int boarding);
    // One MP more or less for each selected counter (rules/moveadjust.cpp).
    void StepSelectedMP(int step);
    // The first selected counter's side may act: false after the message
    // (none selected, or of the other side).
    bool CanCommandSelection();

    // ==== reach helpers (rules/moverange*.cpp) ====
    // Runs the passes of a fill from `cur` with budget B: step(c, r, dir)
    // for each direction of every hex reached and not yet expanded; a pass
    // that expands nothing ends the fill early.
    void RunReachPasses(int budget, const std::function<void(int, int, int)> &step);
    // Rail step of the train (limit 98, blocked 99) and strategic (255, 256)
    // fills.
    void ExpandRailStep(int c, int r, int dir, int limit);
    // Greys what the fill left beyond the budget and repaints; kind is the
    // index of the last range budget.
    void FinishRange(int budget, int kind, int refreshArea);
    // Hexes a rail fill blocked: greyed whatever their cost.
    std::vector<unsigned char> reachBlocked;
    std::string pathText;  // FindPath's answer
    // The hex the path leads back from (cx, cy) toward `cur`, with the
    // direction of the step from it into (cx, cy); false when none is
    // cheaper than `best`. preview wants an air step exactly 1 cheaper.
    bool PathStepBack(int cx, int cy, int best, bool preview, int *nc, int *nr, int *dir);
    // The selected counters' paths drawn into the buffer; the area covered.
    wxRect PaintSelectedPaths();
    wxRect DrawUnitPathArea(HxCanvas &dc, int c, int r, Counter *cnt);
    wxRect previewArea;  // window area of the preview drawn

    MyHex **hexRows = nullptr;
    MySit **sitRows = nullptr;
    float zoom = 1.0f;
    int hiliteX = -1, hiliteY = -1;
    HxCanvas buffer;
    wxRegion dirty;
    wxTimer *timer = nullptr;
    // Progress box: where its bar starts and the last position drawn.
    int progressLeft = 0, progressTop = 0, progressX = -1;

    wxDECLARE_EVENT_TABLE();
};

// The one map window, set by its construction.
extern MyMap *TheMap;

// The selected hex (column, row); (-1, -1) when none.
extern wxPoint cur;

// 1 while unit paths are drawn on the map.
extern int PathsShown;
// Draws the step from the point (x, y), a hex centre in view positions, to
// the centre of its neighbour in dir with the replay pen, at the zoom; the
// point moves there. The window area the line covers.
wxRect DrawPathStep(HxCanvas &dc, int &x, int &y, int dir, float zoom);

// The letters of the replay record for the six directions and back.
char dir2replay(int dir);
int replay2dir(char letter);

// Stack maintenance: the selected counters, out of the stack of `cur`
// while they are selected; null when none. Only the unit list changes it.
extern Counter *LineSelected;
