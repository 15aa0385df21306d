// Resource points: a number of points a player keeps in a hex.
#pragma once

#include "model/counter.h"

#include <cstdint>
#include <iosfwd>

class TokenReader;

class MyRP : public Counter {
  public:
    MyRP();

    // Opens the resource point dialog (defined in dialogs/).
    int Edit() override;
    void GetShortText(char *str) override;
    void GetLongText(char *str, int detail) override;
    void Draw(HxCanvas *dc, int x, int y, int outline) override;

    int GetPoints() const { return points; }
    void SetPoints(int p) { points = (uint8_t)p; }

  private:
    uint8_t points = 1;
};

// The marker's record in the hex line: the points. The reader fails (false)
// on a missing or malformed token and leaves the marker as it was.
bool ReadRPRecord(TokenReader &in, MyRP &rp);
std::ostream &operator<<(std::ostream &out, MyRP &rp);
