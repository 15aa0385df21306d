// Hit markers: the visible form of a hex's damage and mine values. The
// values live in the hex; the markers only mirror them and are never
// written to the scenario file.
#pragma once

#include "model/counter.h"
#include "model/sitkinds.h"

#include <cstdint>

enum HitType {
    HIT_RAIL = 1,      // railroad broken
    HIT_AIRFIELD = 2,  // airfield hits
    HIT_PORT = 3,
    HIT_COASTAL = 4,  // coastal-defence hits
    HIT_HARASSMENT = 5,
    HIT_AXIS_MINES = 6,
    HIT_PORT_DESTROYED = 7,
    HIT_ALLIED_MINES = 10
};

class MyHit : public Counter, public SitMarker {
  public:
    explicit MyHit(int type);

    // Hit markers change only with the hex's values: editing one refuses.
    int Edit() override;
    // For a type of no hit the buffer is left as it was.
    void GetShortText(char *str) override;
    void GetLongText(char *str, int detail) override;
    void Draw(HxCanvas *dc, int x, int y, int outline) override;

    int GetType() const override { return type; }
    int GetCount() const { return count; }
    void SetCount(int n) { count = n; }

  private:
    uint8_t type;
    int32_t count = 1;
};
