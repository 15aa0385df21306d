// What the map window reaches in the frame around it, without knowing the
// frame: the unit list beside the map, the info bar above it, and a few
// services of the application. The frame's own windows implement the views;
// the application installs its services at start-up. Without an installed
// implementation (a map window on its own, as the tools and benchmarks make)
// the services do nothing.
#pragma once

class Counter;

// The unit list: one row per counter of the selected hex.
class UnitListView {
  public:
    // Lists the counters of a chain in chain order.
    virtual void AddUnits(Counter *head) = 0;
    // Lists one counter.
    virtual void AddUnit(Counter *cnt) = 0;
    // Empties every row; the chains stay as they are.
    virtual void Clear() = 0;
    virtual void RemoveUnselectedUnits() = 0;
    // Every selected counter back into the selected hex's stack.
    virtual void UnselectAll() = 0;
    // The counter, when selected, back into the selected hex's stack.
    virtual void UnselectUnit(Counter *cnt) = 0;
    // The counter's row, when it has one, leaves the list.
    virtual void ForgetUnit(Counter *cnt) = 0;
    // Draws the rows again.
    virtual void RefreshList() = 0;

  protected:
    ~UnitListView() = default;
};

// The info bar: what lies under the mouse pointer. Every text is bytes.
class InfoBarView {
  public:
    virtual void SetHexInfo(const char *mapId, const char *hexNumber, const char *terrain, const char *hexside,
                            const char *other, const char *road, const char *city, const char *zone,
                            const char *weather) = 0;

  protected:
    ~InfoBarView() = default;
};

class FrameServices {
  public:
    // Teleport mode ends: the tool bar's button comes up again.
    virtual void ClearTeleportMode() = 0;
    // The scenario now has this file (bytes): the frame's title names it.
    virtual void SetFileName(const char *path) = 0;

  protected:
    ~FrameServices() = default;
};

// Installs the services (null: none); the installer keeps them alive.
void InstallFrameServices(FrameServices *services);
// The installed services, or ones that do nothing.
FrameServices &Frame();
