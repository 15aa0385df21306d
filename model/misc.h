// Construction and hex-feature markers: forts, airfields, a Mulberry
// harbour, fieldworks, entrenchments, balloon barrages, zeppelin bases and
// contested hexes.
#pragma once

#include "model/counter.h"
#include "model/sitkinds.h"

#include <cstdint>
#include <iosfwd>

class TokenReader;

enum MiscType {
    MISC_FORT = 1,
    MISC_PERM_AF3 = 2,
    MISC_PERM_AF6 = 3,
    MISC_PERM_AF9 = 4,
    MISC_PERM_AF12 = 5,
    MISC_TEMP_AF = 6,
    MISC_MULBERRY = 12,
    MISC_FIELDWORKS = 13,
    MISC_ENTRENCHMENT = 14,
    MISC_IMPROVED_FORT = 15,
    MISC_BALLOON_BARRAGE = 16,
    MISC_ZEPPELIN_BASE = 17,
    MISC_CONTESTED = 18
};

// The choices of the construct dialog, in the order of its transfer record;
// non-zero means chosen. The temporary airfield has no control of its own:
// it only carries a temporary airfield's type through the dialog.
struct MiscChoices {
    int fort = 0;
    int permAF3 = 0;
    int tempAF = 0;
    int permAF12 = 0;
    int permAF6 = 0;
    int permAF9 = 0;
    int fieldworks = 0;
    int entrenchment = 0;
    int improvedFort = 0;
    int zeppelinBase = 0;
};

class MyMisc : public Counter, public SitMarker {
  public:
    MyMisc() : MyMisc(MISC_FORT) {}
    explicit MyMisc(int type);

    // Opens the construct dialog; a Mulberry has nothing to edit (defined
    // in dialogs/).
    int Edit() override;
    void GetShortText(char *str) override;
    void GetLongText(char *str, int detail) override;
    void Draw(HxCanvas *dc, int x, int y, int outline) override;

    int GetType() const override { return type; }
    void SetType(int t) { type = (uint8_t)t; }

    // What the construct dialog shows for this marker: only its own type
    // chosen (balloon barrages and contested hexes have no choice).
    MiscChoices GetChoices() const;
    // The type the confirmed dialog gives; with nothing chosen the marker
    // keeps its type.
    void TakeChoices(const MiscChoices &c);

  private:
    uint8_t type;
};

// The marker's record in the hex line: its type. The reader fails (false)
// on a missing or malformed token and leaves the marker as it was.
bool ReadMiscRecord(TokenReader &in, MyMisc &m);
std::ostream &operator<<(std::ostream &out, MyMisc &m);
