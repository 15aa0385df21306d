#include "mapview/frameservices.h"

#include "mapview/appstate.h"

namespace {

// Without a frame the mode still ends; there is no button to raise.
class NoFrame final : public FrameServices {
  public:
    void ClearTeleportMode() override { TeleportMode = 0; }
    void SetFileName(const char *) override {}
};

NoFrame noFrame;
FrameServices *installed = nullptr;

}  // namespace

void InstallFrameServices(FrameServices *services) { installed = services; }

FrameServices &Frame() { return installed ? *installed : noFrame; }
