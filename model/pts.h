// Status markers: a caption and a number of points that a player places in a
// hex to add to a total the rules compute there.
#pragma once

#include "model/counter.h"

#include <cstdint>
#include <iosfwd>

class TokenReader;

const int PTS_CAPTION_LEN = 19;

// What the points add to.
enum PtsKind {
    PTS_NONE = 0,
    PTS_ATTACK = 1,
    PTS_DEFENCE = 2,
    PTS_AA = 3,
    PTS_COASTAL = 4,
    PTS_DIE_MODIFIER = 5,
    PTS_KINDS = 6
};

class MyPts : public Counter {
  public:
    MyPts() : MyPts(PTS_NONE) {}
    explicit MyPts(int kindOfPoints);

    // Opens the status marker dialog (defined in dialogs/).
    int Edit() override;
    void GetShortText(char *str) override;
    // With a non-zero detail the line of what the points add to follows.
    void GetLongText(char *str, int detail) override;
    void Draw(HxCanvas *dc, int x, int y, int outline) override;

    int GetPoints() const { return points; }
    void SetPoints(int p) { points = p; }
    int GetType() const { return kindOfPoints; }
    void SetType(int k) { kindOfPoints = (uint8_t)k; }
    const char *GetCaption() const { return caption; }
    // Keeps the first PTS_CAPTION_LEN characters.
    void SetCaption(const char *text);

  private:
    char caption[PTS_CAPTION_LEN + 1] = {};
    uint8_t kindOfPoints;
    int32_t points = 1;
};

// The marker's record in the hex line; the kind of points only in files of
// ScenarioVersion 3 or later. The reader fails (false) on a missing or
// malformed token and leaves the marker as it was. The writer leaves the
// marker as it is.
bool ReadPtsRecord(TokenReader &in, MyPts &p);
std::ostream &operator<<(std::ostream &out, MyPts &p);
